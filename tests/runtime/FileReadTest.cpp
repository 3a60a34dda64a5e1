// SPDX-License-Identifier: MIT
// The one way book files are read: only a regular file, whatever else
// stands at the path, and never a wait for a FIFO's writer.
#include "runtime/FileRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace rt;

namespace {

QString const notAFile = QStringLiteral("This is not a file.");

bool put(QString const& path, QByteArray const& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST(FileReadTest, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray const book = "<book><title>Tide</title></book>\n";
    int socketFd = -1;
    struct Case {
        char const* what;
        // Makes what stands at the path; "skip: WHY" where it cannot be made.
        std::function<std::string(QString const&)> make;
        QString reason; // empty: read whole
        QByteArray content = {};
    };
    Case const cases[] = {
        { "a book", [&](QString const& p) { return put(p, book) ? "" : "no file"; }, {}, book },
        { "an empty file", [&](QString const& p) { return put(p, {}) ? "" : "no file"; }, {} },
        { "a link to a book", [&](QString const& p) { return put(p + ".real", book) && QFile::link(p + ".real", p) ? "" : "no link"; }, {}, book },
        // No writer: an open without O_NONBLOCK would never return.
        { "a FIFO with no writer", [](QString const& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0 ? "" : "no FIFO"; }, notAFile },
        { "a link to a FIFO", [](QString const& p) {
             return ::mkfifo(QFile::encodeName(p + ".fifo").constData(), 0600) == 0 && QFile::link(p + ".fifo", p) ? "" : "no FIFO";
         }, notAFile },
        // A device of the test's own, as /dev/zero is: it never ends.
        { "a device", [](QString const& p) -> std::string {
             if (::geteuid() != 0)
                 return "skip: only root makes a device node";
             return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0 ? "" : "no device";
         }, notAFile },
        { "a socket", [&](QString const& p) -> std::string {
             sockaddr_un at {};
             at.sun_family = AF_UNIX;
             QByteArray const name = QFile::encodeName(p);
             if (static_cast<std::size_t>(name.size()) >= sizeof at.sun_path)
                 return "skip: the folder's name is too long for a socket";
             std::memcpy(at.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
             socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             return socketFd >= 0 && ::bind(socketFd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 ? "" : "no socket";
         }, notAFile },
        { "a folder", [](QString const& p) { return QDir().mkdir(p) ? "" : "no folder"; }, notAFile },
        { "nothing", [](QString const&) { return ""; }, QStringLiteral("This file is not there.") },
        { "a loop of links", [](QString const& p) { return QFile::link(p + ".b", p) && QFile::link(p, p + ".b") ? "" : "no links"; },
            QStringLiteral("This place leads round in a circle.") },
        { "a file past the limit", [](QString const& p) { return put(p, QByteArray(65, 'x')) ? "" : "no file"; },
            QStringLiteral("The file is too big: 65 bytes, more than 64.") },
    };
    int n = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        QString const path = dir.filePath(QString::number(++n));
        std::string const made = c.make(path);
        if (made.rfind("skip:", 0) == 0) {
            std::printf("[ SKIPPED  ] %s: %s\n", c.what, made.c_str());
            continue;
        }
        ASSERT_EQ(made, "");
        FileRead const read = readFile(path, 64);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.ok(), c.reason.isEmpty());
        EXPECT_EQ(read.bytes, c.content);
    }
    if (socketFd >= 0)
        ::close(socketFd);
}

// A file that holds more than its size says (one growing while it is read,
// or one of /proc, which says 0) is read no further than one byte past the
// limit, and refused; one of just the limit is read whole.
TEST(FileReadTest, AFileHoldingMoreThanItsSizeStopsPastTheLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileRead const proc = readFile(QStringLiteral("/proc/self/status"), 16);
    EXPECT_FALSE(proc.ok());
    EXPECT_TRUE(proc.tooBig);
    EXPECT_EQ(proc.size, 17);
    EXPECT_TRUE(proc.bytes.isEmpty());
    QString const path = dir.filePath("ten.xml");
    ASSERT_TRUE(put(path, QByteArray(10, 'x')));
    FileRead const whole = readFile(path, 10);
    EXPECT_TRUE(whole.ok());
    EXPECT_EQ(whole.bytes, QByteArray(10, 'x'));
}

}
