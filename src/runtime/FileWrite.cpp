// SPDX-License-Identifier: MIT
#include "runtime/FileWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>

namespace rt {

namespace writeTesting {
void (*started)() = nullptr;
bool nameless = true;
bool copyRange = true;
bool kernelEverywhere = false;
std::atomic<int> closingAside { 0 };
qint64 carried = 0;
}

void writeTesting::awaitClosedAside()
{
    while (closingAside > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

namespace {

thread_local FileStamp t_lastWritten;

FileStamp stampOf(struct stat const& st)
{
    return { static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size),
        static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec };
}

// Written by hand rather than through QSaveFile: Qt 6.4's commit() reports
// success after a flush that failed on a full disk, and its messages lose
// the errno ("Unknown error") that says what a parent can do about it.

// Every byte, or the errno of the write that stopped short.
int writeAll(int fd, char const* data, std::size_t size)
{
    while (size > 0) {
        ssize_t const n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Whether the kernel's copy between two files on the file system of `fd`
// saves work: where the blocks can be shared (btrfs, XFS) or the server
// copies (NFS, SMB). Elsewhere (ext4, tmpfs) the kernel copies page by page
// through its pipe, which takes longer than a read and a write through a
// large buffer.
bool kernelCopies(int fd)
{
    struct statfs fs { };
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x9123683eUL: // btrfs
    case 0x58465342UL: // XFS
    case 0x6969UL: // NFS
    case 0xfe534d42UL: // SMB2
    case 0xff534d42UL: // CIFS
        return true;
    default:
        return false;
    }
}

// `length` bytes of `from` at `offset`, appended to `fd`: inside the kernel
// where that saves work, otherwise through a buffer. ESTALE when the source
// holds fewer bytes than it did when measured.
int copyRun(int from, qint64 offset, qint64 length, int fd)
{
    off_t in = static_cast<off_t>(offset);
    std::size_t left = static_cast<std::size_t>(length);
    bool kernel = writeTesting::copyRange && (writeTesting::kernelEverywhere || kernelCopies(fd));
    // A long run goes in pieces, each sent on its way to the disk as soon
    // as it is in: the disk writes one while the next is copied, and the
    // sync at the end waits for the last alone.
    constexpr std::size_t Piece = 4 << 20;
    off_t at = ::lseek(fd, 0, SEEK_CUR);
    auto sent = [&](ssize_t n) {
        if (at >= 0) {
            (void)::sync_file_range(fd, at, n, SYNC_FILE_RANGE_WRITE);
            at += n;
        }
    };
    while (left > 0 && kernel) {
        ssize_t const n = ::copy_file_range(from, &in, fd, nullptr, std::min(left, Piece), 0);
        if (n > 0)
            sent(n);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A kernel or a pair of file systems that cannot: the buffer.
            if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM || errno == EBADF)
                kernel = false;
            else
                return errno;
        } else if (n == 0) {
            return ESTALE;
        } else {
            left -= static_cast<std::size_t>(n);
        }
    }
    if (left == 0)
        return 0;
    // A megabyte at a time: large enough that the calls cost nothing beside
    // the copying, small enough to stay in the caches.
    std::size_t const size = std::min<std::size_t>(left, 1 << 20);
    std::unique_ptr<char[]> const buf(new (std::nothrow) char[size]);
    if (!buf)
        return ENOMEM;
    while (left > 0) {
        ssize_t const n = ::pread(from, buf.get(), std::min(left, size), in);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ESTALE;
        if (int error = writeAll(fd, buf.get(), static_cast<std::size_t>(n)))
            return error;
        sent(n);
        in += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// An open descriptor, closed when it goes.
struct Fd {
    int fd { -1 };
    Fd() = default;
    explicit Fd(int f)
        : fd(f)
    {
    }
    Fd(Fd&& o) noexcept
        : fd(std::exchange(o.fd, -1))
    {
    }
    Fd& operator=(Fd&& o) noexcept
    {
        if (this != &o) {
            reset();
            fd = std::exchange(o.fd, -1);
        }
        return *this;
    }
    ~Fd() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// Where a write lands: an open folder, a name in it that is no link, and
// what lies there now, if anything.
struct Place {
    Fd folder;
    QByteArray name;
    bool exists { false };
    struct stat st { };
};

// The new file as a device that a producer writes into, in blocks, which
// keeps the first error.
class NewFile final : public QIODevice {
public:
    explicit NewFile(int fd)
        : m_fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Writes what is held; the errno of the first failed write, or 0.
    int finish()
    {
        flushBlock();
        return m_error;
    }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(char const* data, qint64 size) override
    {
        if (m_error)
            return -1;
        m_block.append(data, size);
        m_written += size;
        if (m_block.size() >= BlockSize)
            flushBlock();
        return m_error ? -1 : size;
    }

private:
    static constexpr qsizetype BlockSize = 1 << 16;
    void flushBlock()
    {
        if (!m_error && !m_block.isEmpty())
            m_error = writeAll(m_fd, m_block.constData(), static_cast<std::size_t>(m_block.size()));
        m_block.clear();
    }
    int m_fd;
    int m_error { 0 };
    qint64 m_written { 0 };
    QByteArray m_block;
};

QString notAFile()
{
    return QCoreApplication::translate("FileWrite", "This is not a file: choose another name.");
}

// Whether following the link `link` in the folder `folder` is what the
// kernel's protection of shared folders refuses: a link of someone else's
// (neither the writer's nor the folder owner's) in a sticky folder that
// everyone may write, such as /tmp. Checked here too, since a machine may
// have that protection off.
bool plantedLink(int folder, struct stat const& link)
{
    struct stat dir { };
    if (::fstat(folder, &dir) != 0)
        return true;
    bool const shared = (dir.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid;
}

QString plantedReason()
{
    return QCoreApplication::translate("FileWrite", "This link belongs to someone else: choose another name.");
}

// Opens the folder `path` one name at a time, so that each link on the way
// is looked at before the kernel follows it. Empty on success, with the
// descriptor in `fd`.
QString openFolder(QByteArray const& path, Fd& fd)
{
    int at = ::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (at < 0)
        return writeFailureReason(errno);
    Fd here(at);
    for (QByteArray const& name : path.split('/')) {
        if (name.isEmpty() || name == ".")
            continue;
        int next = ::openat(here.fd, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && (errno == ENOTDIR || errno == ELOOP)) {
            int const error = errno;
            struct stat st { };
            if (::fstatat(here.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
                return writeFailureReason(error);
            if (plantedLink(here.fd, st))
                return plantedReason();
            next = ::openat(here.fd, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        if (next < 0)
            return writeFailureReason(errno);
        here = Fd(next);
    }
    // Read and synced, which a descriptor of a path alone cannot be.
    int const dir = ::openat(here.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return writeFailureReason(errno);
    fd = Fd(dir);
    return {};
}

// Finds the place for `path`. The folder is opened name by name; a link on
// the way, or at the name itself, is refused where the kernel's protection
// of shared folders would refuse it, and is otherwise followed by the
// kernel, a link at the name to the end of its chain, whose folder is then
// opened in turn: what is replaced is the file the whole chain ends at, and
// never the link.
QString locate(QByteArray const& path, Place& place, int depth)
{
    qsizetype const slash = path.lastIndexOf('/');
    QByteArray const folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    place.name = slash < 0 ? path : path.mid(slash + 1);
    if (place.name.isEmpty() || place.name == "." || place.name == "..")
        return writeFailureReason(EISDIR);
    if (QString reason = openFolder(folderPath, place.folder); !reason.isEmpty())
        return reason;
    int const dir = place.folder.fd;
    if (::fstatat(dir, place.name.constData(), &place.st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return writeFailureReason(errno);
        place.exists = false;
        return {};
    }
    place.exists = true;
    if (!S_ISLNK(place.st.st_mode))
        return {};

    if (plantedLink(dir, place.st))
        return plantedReason();
    int const end = ::openat(dir, place.name.constData(), O_PATH | O_CLOEXEC);
    if (end < 0) {
        if (errno == ELOOP)
            return QCoreApplication::translate("FileWrite", "This name leads round in a circle: choose another name.");
        if (errno == ENOENT)
            return QCoreApplication::translate("FileWrite", "This link leads nowhere: choose another name.");
        return writeFailureReason(errno);
    }
    Fd const target(end);
    struct stat at { };
    if (::fstat(end, &at) != 0)
        return writeFailureReason(errno);
    if (S_ISDIR(at.st_mode))
        return QCoreApplication::translate("FileWrite", "This link leads to a folder: choose another name.");
    if (!S_ISREG(at.st_mode))
        return notAFile();
    // The kernel names where the chain ended; that name is looked at afresh
    // and must still be the file the chain ended at.
    char buf[PATH_MAX];
    QByteArray const self = "/proc/self/fd/" + QByteArray::number(end);
    ssize_t const n = ::readlink(self.constData(), buf, sizeof buf);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf || buf[0] != '/' || depth > 0)
        return QCoreApplication::translate("FileWrite", "This link cannot be followed here: choose another name.");
    Place real;
    if (QString reason = locate(QByteArray(buf, n), real, depth + 1); !reason.isEmpty())
        return reason;
    if (!real.exists || real.st.st_dev != at.st_dev || real.st.st_ino != at.st_ino)
        return QCoreApplication::translate("FileWrite", "The file changed while it was being saved: try again.");
    place = std::move(real);
    return {};
}

// Why an existing file must not be replaced, if it must not.
QString refusal(int folder, QByteArray const& name, struct stat const& st)
{
    if (S_ISDIR(st.st_mode))
        return writeFailureReason(EISDIR);
    if (!S_ISREG(st.st_mode))
        return notAFile();
    // Root may write anything; a file that no one may write is read-only
    // all the same.
    if ((st.st_mode & 0222) == 0)
        return QCoreApplication::translate("FileWrite", "This book is read-only.");
    if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM)
            return QCoreApplication::translate("FileWrite", "This book is read-only.");
        if (errno == EROFS)
            return writeFailureReason(EROFS);
    }
    // The new file would take the place of this name alone and split the
    // book from its other names, which would go on showing the old one.
    if (st.st_nlink > 1)
        return QCoreApplication::translate("FileWrite", "This file has other names (hard links): choose another name.");
    return {};
}

// How old an unlocked part file must be before a save takes it away.
constexpr std::time_t StalePartSeconds = 60;

bool isPartName(char const* name)
{
    std::size_t const n = std::strlen(name);
    return n > 16 && std::strncmp(name, ".fablewick-", 11) == 0 && std::strcmp(name + n - 5, ".part") == 0;
}

// A new file under a hidden name beside the book, locked for as long as it
// is written, so that a later save tells a killed save's leftover from one
// still being written.
int openPart(int folder, QByteArray& temp)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = ".fablewick-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
        int const fd = ::openat(folder, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            return -errno;
    }
    return -EEXIST;
}

// Takes away the part files that saves killed in the middle left in this
// folder: ours, unlocked (no one writes them), and not just made (a writer
// locks its part a moment after making it).
void removeStaleParts(int folder)
{
    int const listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    std::time_t const now = std::time(nullptr);
    while (dirent* e = ::readdir(dir)) {
        if (!isPartName(e->d_name))
            continue;
        Fd part(::openat(folder, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st { }, there { };
        if (part.fd < 0 || ::fstat(part.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
            || now - st.st_mtime < StalePartSeconds || ::flock(part.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::fstatat(folder, e->d_name, &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == st.st_dev && there.st_ino == st.st_ino)
            ::unlinkat(folder, e->d_name, 0);
    }
    ::closedir(dir);
}

// A size limit names what is too big, and by how much.
QString tooBigReason(QString const& what, qsizetype size)
{
    if (what.isEmpty())
        return writeFailureReason(EFBIG);
    rlimit limit { };
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(size) > limit.rlim_cur)
        return QCoreApplication::translate("FileWrite", "%1 is too big: %2 bytes, more than the %3 a file may hold here.").arg(what).arg(size).arg(limit.rlim_cur);
    return QCoreApplication::translate("FileWrite", "%1 is too big for this disk: %2 bytes. Choose another folder.").arg(what).arg(size);
}

}

QString writeFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("FileWrite", "The disk is full: free some space or choose another folder.");
    case EFBIG:
        return QCoreApplication::translate("FileWrite", "The book is too big for this disk: choose another folder.");
    case EROFS:
        return QCoreApplication::translate("FileWrite", "This disk cannot be written to: choose another folder.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileWrite", "You may not save in this folder: choose another folder.");
    case ENOENT:
        return QCoreApplication::translate("FileWrite", "This folder is not there: choose another folder.");
    case ENOTDIR:
        return QCoreApplication::translate("FileWrite", "This place is a file, not a folder: choose another folder.");
    case EISDIR:
        return QCoreApplication::translate("FileWrite", "A folder has this name: choose another name.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileWrite", "The name is too long: choose a shorter name.");
    case ELOOP:
        return QCoreApplication::translate("FileWrite", "This place leads round in a circle: choose another folder.");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("FileWrite", "The file is in use: close it elsewhere or choose another name.");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return QCoreApplication::translate("FileWrite", "The computer is too busy: close another app and try again.");
    case EIO:
        return QCoreApplication::translate("FileWrite", "The disk could not be written: check it or choose another folder.");
    default:
        return QCoreApplication::translate("FileWrite", "%1: try again or choose another folder.").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

namespace {
// The safe write, the new file filled by `fill`: the errno of a write that
// failed, or 0 and maybe a producer's reason to give up, with the size
// written so far.
QString writeNewFile(QString const& path, QString const& what, std::function<int(int fd, qint64& size, QString& refusal)> const& fill);
}

QString checkWritable(QString const& path)
{
    Place place;
    if (QString reason = locate(QFile::encodeName(path), place, 0); !reason.isEmpty())
        return reason;
    return place.exists ? refusal(place.folder.fd, place.name, place.st) : QString();
}

QString writeFile(QString const& path, QByteArray const& bytes)
{
    return writeFile(path, bytes, QString());
}

QString writeFile(QString const& path, QByteArray const& bytes, QString const& what)
{
    return writeFile(path, FileContent(bytes), what);
}

FileStamp lastWritten()
{
    return t_lastWritten;
}

// A carried run's earlier file, once the write is done with it. When it was
// the file the write replaced, it leaves the disk only as this closes, and
// giving back its blocks takes about as long as copying them did: that is
// done beside the app, which need not wait for it.
void closeAside(Fd file)
{
    int const fd = std::exchange(file.fd, -1);
    if (fd < 0)
        return;
    ++writeTesting::closingAside;
    try {
        std::thread([fd] {
            ::close(fd);
            --writeTesting::closingAside;
        }).detach();
    } catch (std::system_error const&) {
        ::close(fd);
        --writeTesting::closingAside;
    }
}

// The earlier file of a carried run, open, if it is still as it was measured.
Fd openCarried(FileContent const& content)
{
    Fd from(::open(QFile::encodeName(content.carriedFrom).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st { };
    if (from.fd < 0 || ::fstat(from.fd, &st) != 0 || !S_ISREG(st.st_mode) || stampOf(st) != content.carriedStamp
        || content.carriedOffset < 0 || content.carriedOffset + content.carriedLength > static_cast<qint64>(st.st_size))
        return {};
    return from;
}

QByteArray FileContent::bytes() const
{
    if (!carries())
        return head + tail;
    Fd const from = openCarried(*this);
    if (from.fd < 0)
        return whole ? whole() : QByteArray();
    QByteArray out = head;
    out.resize(head.size() + carriedLength);
    char* at = out.data() + head.size();
    qint64 left = carriedLength;
    off_t in = static_cast<off_t>(carriedOffset);
    while (left > 0) {
        ssize_t const n = ::pread(from.fd, at, static_cast<std::size_t>(left), in);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return whole ? whole() : QByteArray();
        at += n;
        in += n;
        left -= n;
    }
    return out + tail;
}

QString writeFile(QString const& path, FileContent const& given, QString const& what)
{
    // The earlier file of a carried run is opened before anything is
    // written, so that the run is read from the file that was measured even
    // when it is the one about to be replaced. One that has changed since
    // is not trusted: the content is then made whole.
    Fd carried;
    FileContent made;
    FileContent const* content = &given;
    if (given.carries()) {
        carried = openCarried(given);
        if (carried.fd < 0) {
            if (!given.whole)
                return QStringLiteral("The file changed while it was being saved: try again.");
            made.head = given.whole();
            content = &made;
        }
    }
    QString const reason = writeNewFile(path, what, [&](int fd, qint64& size, QString&) {
        QByteArray const& head = content->head;
        size = content->size();
        std::size_t const first = std::min<std::size_t>(static_cast<std::size_t>(head.size()), 4096);
        if (int error = writeAll(fd, head.constData(), first))
            return error;
        if (writeTesting::started)
            writeTesting::started();
        if (int error = writeAll(fd, head.constData() + first, static_cast<std::size_t>(head.size()) - first))
            return error;
        if (content->carries()) {
            if (int error = copyRun(carried.fd, content->carriedOffset, content->carriedLength, fd))
                return error;
        }
        return writeAll(fd, content->tail.constData(), static_cast<std::size_t>(content->tail.size()));
    });
    closeAside(std::move(carried));
    if (reason.isEmpty())
        writeTesting::carried = content->carriedLength;
    return reason;
}

QString writeFile(QString const& path, std::function<QString(QIODevice&)> const& produce, QString const& what)
{
    return writeNewFile(path, what, [&produce](int fd, qint64& size, QString& refusal) {
        NewFile file(fd);
        refusal = produce(file);
        int const error = file.finish();
        size = file.written();
        if (writeTesting::started && refusal.isEmpty() && error == 0)
            writeTesting::started();
        return error;
    });
}

namespace {

QString writeNewFile(QString const& path, QString const& what, std::function<int(int fd, qint64& size, QString& refusal)> const& fill)
{
    Place place;
    if (QString reason = locate(QFile::encodeName(path), place, 0); !reason.isEmpty())
        return reason;
    int const folder = place.folder.fd;
    if (place.exists) {
        if (QString reason = refusal(folder, place.name, place.st); !reason.isEmpty())
            return reason;
    }

    // The new file lies beside the old one, so that the rename is atomic.
    // Where the file system allows it, it has no name until it is whole, so
    // that a save killed in the middle leaves nothing; elsewhere a short
    // hidden name, so that it fits wherever the book's name fits and never
    // shows in a folder's listing, and a later save takes it away.
    removeStaleParts(folder);
    QByteArray temp;
    // A nameless file is named through /proc, which a bare system may lack.
    static bool const canName = ::access("/proc/self/fd", X_OK) == 0;
    int fd = writeTesting::nameless && canName ? ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    bool const nameless = fd >= 0;
    if (!nameless) {
        fd = openPart(folder, temp);
        if (fd < 0)
            return writeFailureReason(-fd);
    }

    // From here on, a failure takes the new file away again.
    qint64 size = 0;
    auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        if (!temp.isEmpty())
            ::unlinkat(folder, temp.constData(), 0);
        if (error == ESTALE)
            return QStringLiteral("The file changed while it was being saved: try again.");
        return error == EFBIG ? tooBigReason(what, size) : writeFailureReason(error);
    };
    if (place.exists) {
        // The book stays its owner's, in its group, where this writer may
        // say so (root may; a user may keep a group of theirs); then its
        // rights, which a change of owner would have cut.
        if (::fchown(fd, place.st.st_uid, place.st.st_gid) != 0) {
            // Not root: the group alone, if it is one of the writer's; else
            // the new file stays the writer's.
            [[maybe_unused]] int const grouped = ::fchown(fd, static_cast<uid_t>(-1), place.st.st_gid);
        }
        (void)::fchmod(fd, place.st.st_mode & 07777);
    }
    QString refusal;
    if (int error = fill(fd, size, refusal))
        return fail(error);
    if (!refusal.isEmpty()) {
        fail(0);
        return refusal;
    }
    // On the disk before it takes the earlier file's place: a power cut after
    // the rename must not leave an empty book. A file system that cannot sync
    // (EINVAL) has nothing more to write. The data and the size are what
    // reading the book back needs; its times can wait for the system.
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return fail(errno);
    // What the file is once named: its stamp, as a later save that carries
    // its bytes over will find it.
    struct stat written { };
    FileStamp const stamp = ::fstat(fd, &written) == 0 ? stampOf(written) : FileStamp {};
    if (nameless) {
        // Named only now, whole and on the disk; locked, as a part file is
        // while it is written, for the moment before the rename.
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        QByteArray const self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; attempt < 64 && temp.isEmpty(); ++attempt) {
            QByteArray const name = ".fablewick-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
            if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                temp = name;
            else if (errno != EEXIST)
                return fail(errno);
        }
        if (temp.isEmpty())
            return fail(EEXIST);
    }
    int const closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    // What lies at the name is still what was looked at: nothing, or the
    // same regular file. Anything put there since is not replaced.
    struct stat now { };
    bool const there = ::fstatat(folder, place.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (there != place.exists || (there && (now.st_dev != place.st.st_dev || now.st_ino != place.st.st_ino))) {
        ::unlinkat(folder, temp.constData(), 0);
        return QCoreApplication::translate("FileWrite", "The file changed while it was being saved: try again.");
    }
    if (::renameat(folder, temp.constData(), folder, place.name.constData()) != 0)
        return fail(errno);
    // The rename lasts once the folder is on the disk too; the book is whole
    // either way, so a folder that cannot sync says nothing.
    (void)::fsync(folder);
    t_lastWritten = stamp;
    return {};
}

}

}
