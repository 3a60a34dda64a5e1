// SPDX-License-Identifier: MIT
// The one way files are written. Its failures under real faults (a size
// limit, a full or read-only disk, a folder that is a file) are driven
// through the app's Save, in SaveFailureTest.
#include "runtime/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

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

}
