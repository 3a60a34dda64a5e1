// SPDX-License-Identifier: MIT
#include "runtime/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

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

}

QString writeFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk is full: free some space or choose another folder.");
    case EFBIG:
        return QStringLiteral("The book is too big for this disk: choose another folder.");
    case EROFS:
        return QStringLiteral("This disk cannot be written to: choose another folder.");
    case EACCES:
    case EPERM:
        return QStringLiteral("You may not save in this folder: choose another folder.");
    case ENOENT:
        return QStringLiteral("This folder is not there: choose another folder.");
    case ENOTDIR:
        return QStringLiteral("This place is a file, not a folder: choose another folder.");
    case EISDIR:
        return QStringLiteral("A folder has this name: choose another name.");
    case ENAMETOOLONG:
        return QStringLiteral("The name is too long: choose a shorter name.");
    case ELOOP:
        return QStringLiteral("This place leads round in a circle: choose another folder.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("The file is in use: close it elsewhere or choose another name.");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return QStringLiteral("The computer is too busy: close another app and try again.");
    case EIO:
        return QStringLiteral("The disk could not be written: check it or choose another folder.");
    default:
        return QStringLiteral("%1: try again or choose another folder.").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString writeFile(QString const& path, QByteArray const& bytes)
{
    // A link is written through: the file it points at is replaced, and the
    // link stays a link.
    QFileInfo const info(path);
    QFileInfo const target(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
    QByteArray const finalName = QFile::encodeName(target.absoluteFilePath());
    QByteArray const folder = QFile::encodeName(target.absolutePath());

    struct stat earlier { };
    bool const existed = ::stat(finalName.constData(), &earlier) == 0;
    if (existed && S_ISDIR(earlier.st_mode))
        return writeFailureReason(EISDIR);

    // The new file lies beside the old one, so that the rename is atomic; a
    // short hidden name, so that it fits wherever the book's name fits and
    // never shows in a folder's listing.
    int fd = -1;
    QByteArray temp;
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temp = folder + "/.fablewick-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return writeFailureReason(errno);
    }
    if (fd < 0)
        return writeFailureReason(EEXIST);

    // From here on, a failure takes the new file away again.
    auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return writeFailureReason(error);
    };
    // The book keeps the rights its earlier file had.
    if (existed)
        (void)::fchmod(fd, earlier.st_mode & 07777);
    if (int error = writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return fail(error);
    // On the disk before it takes the earlier file's place: a power cut after
    // the rename must not leave an empty book. A file system that cannot sync
    // (EINVAL) has nothing more to write. The data and the size are what
    // reading the book back needs; its times can wait for the system.
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return fail(errno);
    int const closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(temp.constData(), finalName.constData()) != 0)
        return fail(errno);
    // The rename lasts once the folder is on the disk too; the book is whole
    // either way, so a folder that cannot sync says nothing.
    if (int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {};
}

}
