// SPDX-License-Identifier: MIT
#include "runtime/FileRead.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

QString readFailureReason(int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("FileRead", "This file is not there.");
    case ENOTDIR:
        return QCoreApplication::translate("FileRead", "This place is a file, not a folder.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileRead", "You may not read this file.");
    case ELOOP:
        return QCoreApplication::translate("FileRead", "This place leads round in a circle.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileRead", "The name is too long.");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return QCoreApplication::translate("FileRead", "The computer is too busy: close another app and try again.");
    case EIO:
        return QCoreApplication::translate("FileRead", "The disk could not be read.");
    // A socket, or a device with nothing behind it, cannot even be opened.
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("FileRead", "This is not a file.");
    default:
        return QStringLiteral("%1.").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

FileRead readFile(QString const& path, qint64 maxBytes)
{
    FileRead out;
    auto fail = [&](QString reason) {
        out.bytes.clear();
        out.reason = std::move(reason);
        return out;
    };
    // Without O_NONBLOCK a FIFO with no writer would hold the open for ever;
    // O_NOCTTY keeps a terminal given by mistake from becoming ours. What is
    // opened is looked at before a byte is read from it.
    QByteArray const name = QFile::encodeName(path);
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(readFailureReason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer { fd };

    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return fail(readFailureReason(errno));
    if (!S_ISREG(st.st_mode))
        return fail(QCoreApplication::translate("FileRead", "This is not a file."));
    // A regular file never blocks; reads wait for the disk as usual.
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (st.st_size > maxBytes) {
        out.tooBig = true;
        out.size = st.st_size;
        return fail(QCoreApplication::translate("FileRead", "The file is too big: %1 bytes, more than %2.").arg(st.st_size).arg(maxBytes));
    }
    // A file that grows while it is read stops at one byte past the limit.
    out.bytes.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, maxBytes) + 1));
    qint64 got = 0;
    for (;;) {
        if (got == out.bytes.size()) {
            if (got > maxBytes)
                break;
            out.bytes.resize(static_cast<qsizetype>(std::min<qint64>(got * 2 + 4096, maxBytes + 1)));
        }
        ssize_t const n = ::read(fd, out.bytes.data() + got, static_cast<std::size_t>(out.bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(readFailureReason(errno));
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        out.tooBig = true;
        out.size = got;
        return fail(QCoreApplication::translate("FileRead", "The file is too big: more than %1 bytes.").arg(maxBytes));
    }
    out.bytes.resize(static_cast<qsizetype>(got));
    return out;
}

}
