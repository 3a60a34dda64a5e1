// SPDX-License-Identifier: MIT
// The real Qt file dialogs on the offscreen platform: they belong to the
// stage's window and hold it, and never more than one is up.
#include "runtime/QtFileDialogs.h"

#include "runtime/Stage.h"
#include "support/ChildProcess.h"
#include "runtime/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// Drives QtFileDialogs through real QFileDialog widgets: how a dialog sits over and blocks the
// stage's window, that a second request opens nothing, and what a save writes or reports. The
// fixture shows a StageWindow on a Stage whose one child counts clicks, so a tap tells whether the
// window still takes input. Opening a dialog returns at once, so tests run the event loop until a
// condition holds, then accept or reject the dialog themselves. The last test runs the dialogs in
// a child process with its home in an empty folder and looks for anything left there.
class Target : public DisplayObject {
public:
    static std::shared_ptr<Target> create() { return std::shared_ptr<Target>(new Target); }
    QRectF contentBounds() const override { return { 0, 0, 200, 100 }; }
};

class QtFileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        target = Target::create();
        target->setPosition(100, 100);
        connections += target->clicked.connect([this](PointerEvent const&) { ++clicks; });
        stage.root()->addChild(target);
        window = std::make_unique<StageWindow>(stage);
        window->start(false);
        window->setGeometry(60, 50, 680, 460);
        waitFor([&] { return window->isExposed(); });
        dialogs = std::make_unique<QtFileDialogs>(window.get());
    }
    void TearDown() override
    {
        // The dialogs hold a plain pointer to the window, so they go first.
        dialogs.reset();
        window.reset();
    }
    // Gives up after 5 seconds and returns false without failing the test, so callers that depend
    // on the condition must assert it. The last look at done() counts a condition met in the final
    // round.
    static bool waitFor(std::function<bool()> const& done)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    void tapTarget()
    {
        // The middle of the target, which covers 100..300 × 100..200 on the stage. The window has
        // another size than the stage, so the point is mapped before the click.
        QPoint const at = window->stageToWindow().map(QPointF(200, 150)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    static QList<QFileDialog*> shownDialogs()
    {
        // Goes through the application's widgets and not through the fixture's dialogs object, so
        // a dialog which that object had lost track of would be counted as well.
        QList<QFileDialog*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                out << d;
        return out;
    }

    Stage stage;
    std::shared_ptr<Target> target;
    std::unique_ptr<StageWindow> window;
    std::unique_ptr<QtFileDialogs> dialogs;
    int clicks = 0;
    Connections connections;
};

TEST_F(QtFileDialogsTest, ADialogHoldsTheWindowWhileTheTickGoesOn)
{
    // Shows that a tap does reach the target while no dialog is up. Without this, the missing
    // click further down would prove nothing.
    tapTarget();
    ASSERT_EQ(clicks, 1);
    struct Case {
        char const* what;
        std::function<void()> open;
    };
    Case const cases[] = {
        { "open", [&] { dialogs->browse({ "xml", "*.xml" }, {}); } },
        { "save", [&] { dialogs->save("<book/>", "My Book.xml", {}); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        QFileDialog* dialog = dialogs->dialog();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window.get());
        EXPECT_EQ(QGuiApplication::modalWindow(), dialog->windowHandle());
        // Centred on the window, and inside it.
        QRect const frame = dialog->frameGeometry();
        EXPECT_LE((frame.center() - window->geometry().center()).manhattanLength(), 4);
        EXPECT_TRUE(window->geometry().contains(frame));
        // A tap on the window reaches nothing; the display ticks on.
        tapTarget();
        EXPECT_EQ(clicks, 1);
        // Something moves on the stage, so the tick runs.
        Connection const moving = target->enterFrame.connect([] { });
        auto const ticks = stage.tickCount();
        // qWait keeps the event loop running, which the stage's timer needs in order to fire.
        QTest::qWait(200);
        EXPECT_GT(stage.tickCount(), ticks);
        dialog->reject();
        // The window takes taps again only once the dialog is gone, so wait for that before
        // tapping.
        ASSERT_TRUE(waitFor([&] { return !dialogs->dialog(); }));
        tapTarget();
        EXPECT_EQ(clicks, 2);
        // Back to the count the next case starts from.
        clicks = 1;
    }
}

TEST_F(QtFileDialogsTest, OneDialogAtATime)
{
    dialogs->browse({ "xml", "*.xml" }, {});
    ASSERT_TRUE(waitFor([&] { return shownDialogs().size() == 1; }));
    dialogs->save("<book/>", "My Book.xml", {});
    dialogs->browse({ "xml", "*.xml" }, {});
    QCoreApplication::processEvents();
    auto const shown = shownDialogs();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front(), dialogs->dialog());
    // The first request was to open and the second to save, so the mode tells that the first
    // dialog stayed and was not replaced.
    EXPECT_EQ(shown.front()->acceptMode(), QFileDialog::AcceptOpen);
    shown.front()->reject();
}

TEST_F(QtFileDialogsTest, ASaveChosenInTheRealDialogWritesTheBookOrSaysWhyNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const existing = dir.filePath("old.xml");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<book>old</book>");
    }
    QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Read back and not taken from the flags set above, because Qt also reports the current user's
    // rights.
    auto const rights = QFile::permissions(existing);
    // A plain file used as a folder makes a save fail whoever runs the test, while a folder
    // without write permission would not stop root.
    QString const aFile = dir.filePath("plain");
    {
        QFile f(aFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        char const* what;
        QString path;
        bool written;
        QString reason; // a part of it
    };
    Case const cases[] = {
        { "a new file", dir.filePath("My Book.xml"), true, {} },
        { "over a book", existing, true, {} },
        { "through a file", aFile + "/My Book.xml", false, "a file, not a folder" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        QString failure;
        bool failed = false;
        dialogs->save(QStringLiteral("<book>\u00e9t\u00e9</book>").toUtf8(), "My Book.xml", [&](QString const& reason) {
            failed = true;
            failure = reason;
        });
        QFileDialog* dialog = dialogs->dialog();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
        // As a person would: the name typed into the dialog, then Save; the
        // question whether to replace a book is answered yes.
        QTimer::singleShot(300, [] {
            // Set going before accept() is called, because the question box runs an event loop of
            // its own and accept() does not return until it is answered. Where no question comes
            // up, this finds no box and does nothing.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    if (auto* yes = box->button(QMessageBox::Yes))
                        yes->click();
        });
        dialog->selectFile(c.path);
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
        waitFor([&] { return !dialogs->dialog(); });
        // The callback is for failures alone: a save that works must not call it.
        EXPECT_EQ(failed, !c.written);
        if (c.written) {
            QFile f(c.path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QStringLiteral("<book>\u00e9t\u00e9</book>").toUtf8());
        } else {
            EXPECT_TRUE(failure.contains(c.reason)) << failure.toStdString();
        }
    }
    // The book replaced keeps the rights it had; no part file is left.
    EXPECT_EQ(QFile::permissions(existing), rights);
    // The three are "My Book.xml", "old.xml" and "plain". Hidden files are listed too, so a
    // leftover under a dotted name would raise the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

// The dialogs in a process of their own: a book chosen in the open dialog
// and one saved through the save dialog, each dialog closed and deleted, and
// the dialogs let go of, as when the app ends. Qt keeps a file dialog's
// history in the user's settings; the app keeps nothing between runs.
bool const dialogsInAProcess = ChildProcess::add("file-dialogs-used", [](QStringList const& args) -> std::string {
    // An empty result means success. Any other text names the step that failed, and the parent
    // test compares it with "".
    QString const books = args.value(0);
    auto dialogs = std::make_unique<QtFileDialogs>();
    QString chosen;
    dialogs->browse({ QStringLiteral("xml"), QStringLiteral("*.xml") }, [&](QString const& path) { chosen = path; });
    QFileDialog* open = dialogs->dialog();
    if (!open)
        return "no open dialog";
    open->setDirectory(books);
    open->selectFile(QDir(books).filePath(QStringLiteral("old.xml")));
    QMetaObject::invokeMethod(open, "accept");
    QCoreApplication::processEvents();
    if (chosen.isEmpty())
        return "nothing chosen in the open dialog";
    QString failure;
    dialogs->save(QByteArrayLiteral("<book/>"), QStringLiteral("new.xml"), [&](QString const& reason) { failure = reason; });
    QFileDialog* save = dialogs->dialog();
    if (!save)
        return "no save dialog";
    save->selectFile(QDir(books).filePath(QStringLiteral("new.xml")));
    QMetaObject::invokeMethod(save, "accept");
    // processEvents() does not carry out deleteLater(), so the deletions are delivered by hand.
    // The dialogs must really be destroyed here, since QFileDialog writes its settings in its
    // destructor. Repeating it catches deletions posted by earlier ones.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.reset();
    if (!failure.isEmpty() || !QFile::exists(QDir(books).filePath(QStringLiteral("new.xml"))))
        return "the book was not saved: " + failure.toStdString();
    return {};
});

TEST(QtFileDialogsHistoryTest, NothingIsStoredBesidesTheBooks)
{
    QTemporaryDir home;
    QTemporaryDir books;
    ASSERT_TRUE(home.isValid() && books.isValid());
    QFile old(QDir(books.path()).filePath(QStringLiteral("old.xml")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("<book/>");
    old.close();
    // The child's home and every folder of the XDG base directories.
    QHash<QByteArray, QByteArray> saved;
    for (QByteArray const name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        saved[name] = qgetenv(name);
        // Each XDG folder gets a path inside the temporary home, such as xdg_config_home, so one
        // walk over the home finds whatever was written to any of them.
        qputenv(name, name == "HOME" ? home.path().toLocal8Bit() : (home.path() + '/' + QString::fromLatin1(name).toLower()).toLocal8Bit());
    }
    std::string const said = ChildProcess::run("file-dialogs-used", { books.path() });
    // Put back before the first assertion, which could leave the test early with the changed
    // environment. A null value marks a variable that was not set, and it is unset again instead
    // of being left empty.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        it.value().isNull() ? qunsetenv(it.key()) : qputenv(it.key(), it.value());
    ASSERT_EQ(said, "");

    QStringList stored;
    // Folders count as well as files, so even an empty settings folder fails the test.
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        stored << it.next();
    EXPECT_TRUE(stored.isEmpty()) << stored.join(' ').toStdString();
    // entryList() sorts by name, so the order here is fixed.
    EXPECT_EQ(QDir(books.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "new.xml", "old.xml" }));
}

}
