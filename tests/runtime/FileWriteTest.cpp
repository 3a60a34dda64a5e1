// SPDX-License-Identifier: MIT
// The one way files are written. Its failures under real faults (a size
// limit, a full or read-only disk, a folder that is a file) are driven
// through the app's Save, in SaveFailureTest.
#include "runtime/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rt;

namespace {

QByteArray contentOf(QString const& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList everything(QString const& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(FileWriteTest, ReplacesWholeAndKeepsWhatTheEarlierFileWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const book = dir.filePath("book.xml");
    QByteArray const first = "<book>first</book>\n";
    QByteArray const big(3 << 20, 'x');

    EXPECT_EQ(writeFile(book, first), "");
    EXPECT_EQ(contentOf(book), first);
    // Over it, with the rights it had.
    ASSERT_TRUE(QFile::setPermissions(book, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(writeFile(book, big), "");
    EXPECT_EQ(contentOf(book), big);
    EXPECT_EQ(QFile::permissions(book), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Through a link, which stays one.
    QString const link = dir.filePath("link.xml");
    ASSERT_TRUE(QFile::link(book, link));
    EXPECT_EQ(writeFile(link, first), "");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(book), first);
    // Nothing left beside them.
    EXPECT_EQ(everything(dir.path()), QStringList({ "book.xml", "link.xml" }));
}

// The write end of the pipe on which a child says that its save has begun.
int g_begun = -1;

// A save of `bytes` over `path` in a forked child, killed with SIGKILL once
// the new file holds its first bytes.
void killedSave(QString const& path, QByteArray const& bytes, bool nameless)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t const child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        g_begun = fds[1];
        writeTesting::nameless = nameless;
        writeTesting::started = [] {
            (void)!::write(g_begun, "!", 1);
            for (;;)
                ::pause();
        };
        (void)writeFile(path, bytes);
        ::_exit(0);
    }
    ::close(fds[1]);
    char c = 0;
    EXPECT_EQ(::read(fds[0], &c, 1), 1);
    ::close(fds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

void makeOld(QString const& path)
{
    timespec const times[2] = { { 0, UTIME_OMIT }, { ::time(nullptr) - 3600, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A content in pieces: the run carried from an earlier file (the one being
// replaced, here) lands between the new bytes, in the kernel or through a
// buffer; an earlier file that is no longer as it was measured is not
// trusted, and the content is made whole, or, with no way to, refused.
TEST(FileWriteTest, CarriesARunOfAnEarlierFileWhileItIsAsMeasured)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const book = dir.filePath("book.xml");
    QByteArray const old = "<book>\n  <pages>old</pages>\n</book>\n";
    ASSERT_EQ(writeFile(book, old), "");
    FileStamp const stamp = lastWritten();
    ASSERT_FALSE(stamp.isNull());
    EXPECT_EQ(stamp.size, old.size());

    FileContent content(QByteArray("<book>\n  <pages>new</pages>\n"));
    content.carriedFrom = book;
    content.carriedStamp = stamp;
    content.carriedOffset = 7;
    content.carriedLength = 21;
    content.tail = "</book>\n";
    int made = 0;
    QByteArray const want = "<book>\n  <pages>new</pages>\n  <pages>old</pages>\n</book>\n";
    content.whole = [&] {
        ++made;
        return want;
    };
    EXPECT_EQ(content.bytes(), want);
    auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); };
    qsizetype const opened = openFiles();
    for (bool kernel : { true, false }) {
        writeTesting::copyRange = kernel;
        writeTesting::kernelEverywhere = kernel;
        ASSERT_EQ(writeFile(book, old), "");
        content.carriedStamp = lastWritten();
        EXPECT_EQ(writeFile(book, content), "") << kernel;
        EXPECT_EQ(contentOf(book), want) << kernel;
        EXPECT_EQ(writeTesting::carried, 21) << kernel;
    }
    writeTesting::copyRange = true;
    writeTesting::kernelEverywhere = false;
    EXPECT_EQ(made, 0);
    EXPECT_EQ(everything(dir.path()), QStringList { "book.xml" });
    // The replaced files, closed beside the app, are all let go.
    writeTesting::awaitClosedAside();
    EXPECT_EQ(openFiles(), opened);

    // Changed behind its back: the same size, another time.
    ASSERT_EQ(writeFile(book, old), "");
    content.carriedStamp = lastWritten();
    {
        QFile f(book);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(17);
        f.write("OLD");
    }
    struct timespec const later[2] = { { 0, UTIME_OMIT }, { content.carriedStamp.mtimeNs / 1'000'000'000 + 5, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(book).constData(), later, 0), 0);
    EXPECT_EQ(writeFile(book, content), "");
    EXPECT_EQ(contentOf(book), want);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(writeTesting::carried, 0);
    // Gone, with nothing to make it whole from: refused, the file as it was.
    content.whole = nullptr;
    EXPECT_EQ(writeFile(book, content), "The file changed while it was being saved: try again.");
    EXPECT_EQ(contentOf(book), want);
}

TEST(FileWriteTest, ASaveKilledInTheMiddleLeavesNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const book = dir.filePath("book.xml");
    QByteArray const first = "<book>first</book>\n";
    QByteArray const big(1 << 20, 'x');
    ASSERT_EQ(writeFile(book, first), "");

    // With a nameless new file (where the file system has them), nothing is
    // there to leave.
    killedSave(book, big, true);
    EXPECT_EQ(contentOf(book), first);
    QStringList left = everything(dir.path());
    bool const namelessHere = left == QStringList({ "book.xml" });

    // Without, the part file stays until the next save into the folder,
    // which takes it away, but not one that a live save holds.
    killedSave(book, big, false);
    EXPECT_EQ(contentOf(book), first);
    left = everything(dir.path());
    left.removeAll("book.xml");
    ASSERT_GE(left.size(), namelessHere ? 1 : 2);
    for (QString const& part : left) {
        EXPECT_TRUE(part.startsWith(".fablewick-") && part.endsWith(".part")) << part.toStdString();
        makeOld(dir.filePath(part));
    }
    QString const held = dir.filePath(".fablewick-1234abcd.part");
    ASSERT_EQ(writeFile(held, "being written"), "");
    makeOld(held);
    int const holder = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    QString const other = dir.filePath(".fablewick-notes");
    ASSERT_EQ(writeFile(other, "not ours"), "");

    EXPECT_EQ(writeFile(book, big), "");
    EXPECT_EQ(contentOf(book), big);
    EXPECT_EQ(everything(dir.path()), QStringList({ ".fablewick-1234abcd.part", ".fablewick-notes", "book.xml" }));
    ::close(holder);
    EXPECT_TRUE(namelessHere) << "no O_TMPFILE in " << dir.path().toStdString();
}

TEST(FileWriteTest, AFolderInTheWaySaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("taken.xml")));
    EXPECT_EQ(writeFile(dir.filePath("taken.xml"), "x"), writeFailureReason(EISDIR));
    EXPECT_EQ(everything(dir.path()), QStringList({ "taken.xml" }));
    EXPECT_EQ(writeFile(dir.filePath("missing/book.xml"), "x"), writeFailureReason(ENOENT));
}

TEST(FileWriteTest, EveryReasonSaysWhatToDo)
{
    for (int error : { ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP, EBUSY, EMFILE, EIO, EXDEV }) {
        QString const reason = writeFailureReason(error);
        SCOPED_TRACE(reason.toStdString());
        EXPECT_TRUE(reason.contains(u':'));
        EXPECT_FALSE(reason.contains(QStringLiteral("Unknown")));
        // One line that the message box shows whole.
        EXPECT_LE(reason.size(), 70);
    }
}

QByteArray encoded(QString const& path)
{
    return QFile::encodeName(path);
}

struct stat lstatOf(QString const& path)
{
    struct stat st { };
    if (::lstat(encoded(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

bool put(QString const& path, QByteArray const& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A link made by `user` in a forked child, as another person on the
// machine would make it; only root can be someone else.
bool linkAs(passwd const& user, QString const& target, QString const& link)
{
    pid_t const child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        bool const ok = ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0
            && ::symlink(encoded(target).constData(), encoded(link).constData()) == 0;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What stands at a book's path decides what a write may replace: only a
// regular file, at the end of whatever chain of links leads there, and
// none that is read-only, has other names, or that a link of someone
// else's in a shared folder points at.
TEST(FileWriteTest, OnlyARegularFileIsReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Others may pass through, so that another user can reach a folder in it.
    ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 0755), 0);
    QByteArray const earlier = "<book>earlier</book>\n";
    QByteArray const book = "<book>new</book>\n";
    bool const root = ::geteuid() == 0;
    passwd const* nobody = ::getpwnam("nobody");
    QString const notAFile = QStringLiteral("This is not a file: choose another name.");
    int socketFd = -1;
    // Where the write goes: the book's path, unless the case says otherwise.
    QString target;
    struct Case {
        char const* what;
        // Makes what stands at `p` (and beside it); "skip: WHY" where it
        // cannot be made here.
        std::function<std::string(QString const& p)> make;
        QString reason; // empty: written
        // What must hold afterwards.
        std::function<bool(QString const& p)> after;
    };
    auto isFifo = [](QString const& p) { return S_ISFIFO(lstatOf(p).st_mode); };
    auto isLink = [](QString const& p) { return S_ISLNK(lstatOf(p).st_mode); };
    auto holds = [](QString const& p, QByteArray const& b) { return !S_ISLNK(lstatOf(p).st_mode) && contentOf(p) == b; };
    Case const cases[] = {
        { "nothing yet", [](QString const&) { return ""; }, {}, [&](QString const& p) { return holds(p, book); } },
        { "a FIFO with no reader", [](QString const& p) { return ::mkfifo(encoded(p).constData(), 0600) == 0 ? "" : "no FIFO"; }, notAFile, isFifo },
        { "a device", [&](QString const& p) -> std::string {
             if (!root)
                 return "skip: only root makes a device node";
             return ::mknod(encoded(p).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0 ? "" : "no device";
         }, notAFile, [](QString const& p) { return S_ISCHR(lstatOf(p).st_mode); } },
        { "a socket", [&](QString const& p) -> std::string {
             sockaddr_un at {};
             at.sun_family = AF_UNIX;
             QByteArray const name = encoded(p);
             if (static_cast<std::size_t>(name.size()) >= sizeof at.sun_path)
                 return "skip: the folder's name is too long for a socket";
             std::memcpy(at.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
             socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             return socketFd >= 0 && ::bind(socketFd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 ? "" : "no socket";
         }, notAFile, [](QString const& p) { return S_ISSOCK(lstatOf(p).st_mode); } },
        { "a link to a FIFO", [](QString const& p) {
             return ::mkfifo(encoded(p + ".fifo").constData(), 0600) == 0 && QFile::link(p + ".fifo", p) ? "" : "no FIFO";
         }, notAFile, [&](QString const& p) { return isLink(p) && isFifo(p + ".fifo"); } },
        { "a chain of links", [&](QString const& p) {
             return put(p + ".real", earlier) && QFile::link(p + ".real", p + ".middle") && QFile::link(p + ".middle", p) ? "" : "no chain";
         }, {}, [&](QString const& p) { return isLink(p) && isLink(p + ".middle") && holds(p + ".real", book); } },
        { "a loop of links", [](QString const& p) { return QFile::link(p + ".b", p) && QFile::link(p, p + ".b") ? "" : "no loop"; },
            QStringLiteral("This name leads round in a circle: choose another name."), [&](QString const& p) { return isLink(p) && isLink(p + ".b"); } },
        { "a link to a folder", [](QString const& p) { return QDir().mkdir(p + ".dir") && QFile::link(p + ".dir", p) ? "" : "no folder"; },
            QStringLiteral("This link leads to a folder: choose another name."), [&](QString const& p) { return isLink(p) && everything(p + ".dir").isEmpty(); } },
        { "a link to nothing", [](QString const& p) { return QFile::link(p + ".gone", p) ? "" : "no link"; },
            QStringLiteral("This link leads nowhere: choose another name."), [&](QString const& p) { return isLink(p) && !QFileInfo::exists(p + ".gone"); } },
        { "a read-only book", [&](QString const& p) { return put(p, earlier) && ::chmod(encoded(p).constData(), 0444) == 0 ? "" : "no book"; },
            QStringLiteral("This book is read-only."), [&](QString const& p) { return holds(p, earlier); } },
        { "a book with a second name", [&](QString const& p) {
             return put(p, earlier) && ::link(encoded(p).constData(), encoded(p + ".other").constData()) == 0 ? "" : "no hard link";
         }, QStringLiteral("This file has other names (hard links): choose another name."),
            [&](QString const& p) { return holds(p, earlier) && lstatOf(p).st_ino == lstatOf(p + ".other").st_ino; } },
        { "another user's link in a sticky folder anyone may write", [&](QString const& p) -> std::string {
             if (!root || !nobody)
                 return "skip: only root can make a link as another user";
             QString const shared = p + ".shared";
             if (!QDir().mkdir(shared) || ::chmod(encoded(shared).constData(), 01777) != 0 || !put(p + ".victim", earlier))
                 return "no shared folder";
             target = shared + "/book.xml";
             return linkAs(*nobody, p + ".victim", target) ? "" : "no link as nobody";
         }, QStringLiteral("This link belongs to someone else: choose another name."), [&](QString const& p) { return holds(p + ".victim", earlier); } },
        { "another user's link to a folder, on the way through a sticky folder", [&](QString const& p) -> std::string {
             if (!root || !nobody)
                 return "skip: only root can make a link as another user";
             QString const shared = p + ".shared";
             if (!QDir().mkdir(shared) || ::chmod(encoded(shared).constData(), 01777) != 0 || !QDir().mkdir(p + ".victims"))
                 return "no shared folder";
             target = shared + "/folder/book.xml";
             return linkAs(*nobody, p + ".victims", shared + "/folder") ? "" : "no link as nobody";
         }, QStringLiteral("This link belongs to someone else: choose another name."), [&](QString const& p) { return everything(p + ".victims").isEmpty(); } },
        { "a link to a folder, on the way", [&](QString const& p) {
             target = p + ".link/book.xml";
             return QDir().mkdir(p + ".real") && QFile::link(p + ".real", p + ".link") ? "" : "no folder";
         }, {}, [&](QString const& p) { return holds(p + ".real/book.xml", book) && isLink(p + ".link"); } },
        { "one's own link in a sticky folder anyone may write", [&](QString const& p) -> std::string {
             QString const shared = p + ".shared";
             if (!QDir().mkdir(shared) || ::chmod(encoded(shared).constData(), 01777) != 0 || !put(p + ".mine", earlier))
                 return "no shared folder";
             target = shared + "/book.xml";
             return QFile::link(p + ".mine", target) ? "" : "no link";
         }, {}, [&](QString const& p) { return holds(p + ".mine", book); } },
        { "a user's private book, written by root", [&](QString const& p) -> std::string {
             if (!root || !nobody)
                 return "skip: only root writes another user's book";
             return put(p, earlier) && ::chown(encoded(p).constData(), nobody->pw_uid, nobody->pw_gid) == 0 && ::chmod(encoded(p).constData(), 0600) == 0
                 ? ""
                 : "no book of nobody's";
         }, {}, [&](QString const& p) {
             struct stat const st = lstatOf(p);
             return holds(p, book) && st.st_uid == nobody->pw_uid && st.st_gid == nobody->pw_gid && (st.st_mode & 07777) == 0600;
         } },
    };
    int n = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        QString const folder = dir.filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chmod(encoded(folder).constData(), 0755), 0);
        QString const path = folder + "/book.xml";
        target = path;
        std::string const made = c.make(path);
        if (made.rfind("skip:", 0) == 0) {
            std::printf("[ SKIPPED  ] %s: %s\n", c.what, made.c_str());
            continue;
        }
        ASSERT_EQ(made, "");
        QStringList const before = everything(folder);
        EXPECT_EQ(writeFile(target, book), c.reason);
        EXPECT_TRUE(c.after(path));
        // Nothing left beside it: no new file where the write was refused,
        // no temporary where it was done.
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(everything(folder), before);
        }
        EXPECT_TRUE(everything(folder).filter(QRegularExpression("^\\.")).isEmpty());
        if (QFileInfo(path + ".shared").isDir()) {
            EXPECT_EQ(everything(path + ".shared").size(), 1);
        }
    }
    if (socketFd >= 0)
        ::close(socketFd);
}

}
