// SPDX-License-Identifier: MIT
// A path that is no book's file (a FIFO with no writer, a device, a folder),
// given on the command line, through the real dialogs' load, which reads
// off the runtime's thread: the read ends, the menu stays as it was, and
// its buttons answer again.
#include "BookFileSupport.h"

#include "runtime/QtFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

class NotAFileTest : public BookFileTest {
protected:
    void TearDown() override
    {
        rt::FileDialogs::setInstance(dialogs);
        BookFileTest::TearDown();
    }

    // The load's answer comes through the event queue; a read that never
    // ends (an open waiting for a FIFO's writer) fails the wait.
    static bool settles()
    {
        QElapsedTimer t;
        t.start();
        while (SaveXML::readUnderway() && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !SaveXML::readUnderway();
    }
};

TEST_F(NotAFileTest, TheReadEndsAndTheMenuAnswersAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList paths;
    QString const fifo = dir.filePath("fifo.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    paths << fifo;
    QString const folder = dir.filePath("folder.xml");
    ASSERT_TRUE(QDir().mkdir(folder));
    paths << folder;
    if (::geteuid() == 0) {
        QString const device = dir.filePath("device.xml");
        ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        paths << device;
    }
    rt::FileDialogs::setInstance(std::make_shared<rt::QtFileDialogs>());
    for (QString const& path : paths) {
        SCOPED_TRACE(path.toStdString());
        beforeRead = names(*app);
        app->readBookAt(path);
        ASSERT_TRUE(settles());
        EXPECT_TRUE(menuUnchanged());
        EXPECT_FALSE(bookShown());
    }
    click(app->createBtn());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
}

}
