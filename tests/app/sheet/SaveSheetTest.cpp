// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "art/MessageBox.h"
#include "runtime/SessionEnd.h"
#include "save/BookFile.h"
#include "save/BooksFolder.h"
#include "save/SaveXML.h"
#include "sheet/SaveSheet.h"
#include "sheet/SavedNote.h"
#include "sheet/SheetDialogs.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <csignal>

namespace {

// The editor driven with the app's own sheet in front of the scripted
// dialogs, and a books folder of the test's own.
class SaveSheetTest : public EditorFixture {
protected:
    // The base SetUp has to run first, since the wrapper is built from its dialogs and stage. Once
    // installed as the instance, the app's requests for a file reach the sheet before the scripted
    // dialogs, and dialogs->saves still records what was written or asked.
    void SetUp() override
    {
        EditorFixture::SetUp();
        sheets = std::make_shared<SheetDialogs>(dialogs, stage);
        rt::FileDialogs::setInstance(sheets);
    }
    QString books() const { return BooksFolder::path(); }
    QString inBooks(QString const& name) const { return QDir(books()).filePath(name); }
    // A failed ASSERT returns from this helper but not from the test that called it. The file
    // closes when f goes out of scope, so the bytes are on disk by the time the caller goes on.
    static void put(QString const& path, QByteArray const& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file and an empty one both give an empty array, so only a comparison with
    // non-empty bytes proves that the file exists.
    static QByteArray contentOf(QString const& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::shared_ptr<SaveSheet> sheet() const { return sheets->sheet(); }
    // The pointer may be null, or may hold a sheet that has already left the stage, so both are
    // asked.
    bool sheetUp() const { return sheet() && sheet()->isOnStage(); }
    // Looks among the direct children of the stage root and returns the first note found, or null.
    // A note placed deeper in the tree would be missed.
    std::shared_ptr<SavedNote> note() const
    {
        for (auto const& c : stage.root()->children())
            if (auto n = std::dynamic_pointer_cast<SavedNote>(c))
                return n;
        return nullptr;
    }
    bool messageUp() const
    {
        for (auto const& c : stage.root()->children())
            if (dynamic_cast<MessageBox*>(c.get()))
                return true;
        return false;
    }
    // Sends a press without a release and drops the stage's answer, so tests judge a key by its
    // effect.
    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, mods);
        stage.keyPress(&e);
    }

    std::shared_ptr<SheetDialogs> sheets;
};

TEST_F(SaveSheetTest, TheSheetProposesANameNoOtherBookHoldsAndItsSaveGivesTheBookItsFile)
{
    struct Case {
        char const* what;
        QStringList taken; // files of other books in the folder
        QString shown;
    };
    // The proposal is the lowest free number, and the first book has none: with "My Book.xml" and
    // "My Book 3.xml" taken it is "My Book 2", not "My Book 4".
    Case const cases[] = {
        { "an empty folder", {}, "My Book" },
        { "another book's file", { "My Book.xml" }, "My Book 2" },
        { "two of them", { "My Book.xml", "My Book 2.xml" }, "My Book 3" },
        { "a gap", { "My Book.xml", "My Book 3.xml" }, "My Book 2" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, and the one before left its saved book there. Without
        // clearing, the "My Book.xml" of the first case would push later proposals on.
        for (QString const& f : QDir(books()).entryList(QDir::Files))
            QFile::remove(inBooks(f));
        for (QString const& t : c.taken)
            put(inBooks(t), "another book");
        // The counts of 1 and 2 below are for this case alone.
        dialogs->saves.clear();

        openNewBook("green");
        // This must be an ASSERT, because the lines below dereference sheet().
        ASSERT_TRUE(sheetUp());
        EXPECT_TRUE(dialogs->saves.empty()); // nothing written while it is up
        EXPECT_EQ(sheet()->shownName(), c.shown);
        EXPECT_EQ(sheet()->saveBtn()->accessibleName(), "Save");
        EXPECT_EQ(sheet()->elsewhereBtn()->accessibleName(), "Another place\u2026");
        EXPECT_EQ(sheet()->backBtn()->accessibleName(), "Back");
        // The editor came beneath it, and takes no press meanwhile.
        EXPECT_NE(stage.hitTest(centreOf(editor().saveBtn())), editor().saveBtn());

        click(sheet()->saveBtn());
        EXPECT_FALSE(sheetUp());
        // The sheet shows the name without its extension: "My Book 2" becomes "My Book 2.xml" on
        // disk.
        QString const file = inBooks(c.shown + ".xml");
        ASSERT_EQ(dialogs->saves.size(), 1u);
        EXPECT_EQ(dialogs->saves[0].path, file);
        EXPECT_EQ(contentOf(file), dialogs->saves[0].bytes);
        EXPECT_EQ(BookFile::path(), file);
        // The neighbours' bytes are read back to show that the save replaced none of them.
        for (QString const& t : c.taken)
            EXPECT_EQ(contentOf(inBooks(t)), "another book");

        // From now on Save writes there at once, and says so.
        placePicture("Dog", { 300, 300 });
        save();
        EXPECT_FALSE(sheetUp());
        ASSERT_EQ(dialogs->saves.size(), 2u);
        EXPECT_EQ(dialogs->saves[1].path, file);
        EXPECT_EQ(contentOf(file), dialogs->saves[1].bytes);
        EXPECT_TRUE(note());
        mainMenu();
    }
}

TEST_F(SaveSheetTest, ALoadedBookSavesIntoItsOwnFileWithoutTheSheet)
{
    put(inBooks("Own.xml"), "<book><title>Own</title><author>A</author><color>red</color></book>");
    // The answer is queued before the click, so that it is waiting when Load asks for a file.
    dialogs->browseAnswers.push_back(inBooks("Own.xml"));
    click(app->loadBtn());
    pressOpen();
    // The editor comes on stage some ticks after the book is opened; the ASSERT below confirms
    // that 40 are enough.
    ticks(40);
    ASSERT_TRUE(editor().isOnStage());
    EXPECT_FALSE(sheetUp());
    save();
    EXPECT_FALSE(sheetUp());
    // Exactly one write means that loading itself wrote nothing.
    ASSERT_EQ(dialogs->saves.size(), 1u);
    EXPECT_EQ(dialogs->saves[0].path, inBooks("Own.xml"));
    EXPECT_EQ(contentOf(inBooks("Own.xml")), dialogs->saves[0].bytes);
}

TEST_F(SaveSheetTest, KeysAnswerTheSheet)
{
    // Escape is Back: nothing saved, the book still without a file.
    openNewBook();
    ASSERT_TRUE(sheetUp());
    key(Qt::Key_Escape);
    EXPECT_FALSE(sheetUp());
    EXPECT_TRUE(dialogs->saves.empty());
    EXPECT_TRUE(BookFile::path().isEmpty());

    // The first Save of a book without a file brings the sheet; Return saves.
    save();
    ASSERT_TRUE(sheetUp());
    EXPECT_EQ(sheet()->focusedButton(), sheet()->saveBtn());
    key(Qt::Key_Return);
    EXPECT_FALSE(sheetUp());
    ASSERT_EQ(dialogs->saves.size(), 1u);
    EXPECT_EQ(dialogs->saves[0].path, inBooks("My Book.xml"));

    // Tab to Another place, Space: the platform's dialog, with the name.
    BookFile::newBook();
    // newBook dropped the file that Return had given the book, so this Save brings the sheet up
    // again.
    save();
    ASSERT_TRUE(sheetUp());
    key(Qt::Key_Tab);
    EXPECT_EQ(sheet()->focusedButton(), sheet()->elsewhereBtn());
    // Going backwards is tested both as Tab with Shift and as Backtab, the key Qt commonly reports
    // for that combination. From Save, Backtab wraps round to Back.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(sheet()->focusedButton(), sheet()->saveBtn());
    key(Qt::Key_Backtab);
    EXPECT_EQ(sheet()->focusedButton(), sheet()->backBtn());
    // Two steps forward from Back: the first wraps to Save, the second reaches Another place.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_FALSE(sheetUp());
    ASSERT_EQ(dialogs->saves.size(), 2u);
    // Return has already left a "My Book.xml" in the books folder, yet the platform's dialog is
    // offered that name without a number.
    EXPECT_EQ(dialogs->saves[1].proposedName, "My Book.xml");
    EXPECT_TRUE(dialogs->saves[1].path.isEmpty()); // the dialog chose nothing
}

TEST_F(SaveSheetTest, SavedShowsForASecondAndBlocksNoPress)
{
    openNewBook();
    click(sheet()->saveBtn());
    auto n = note();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->numChildren(), 2);
    EXPECT_EQ(n->childAt(1)->accessibleName(), "Saved!");
    EXPECT_EQ(n->childAt(1)->accessibleRole(), rt::AccessibleRole::Alert);
    // A press where it lies reaches the page beneath.
    QPointF const middle = centreOf(n);
    // The hit may be a child of the note, so the loop climbs through the parents to rule out the
    // note and anything inside it.
    auto hit = stage.hitTest(middle);
    for (auto* p = hit.get(); p; p = p->parent())
        EXPECT_NE(p, n.get());
    // One tick short of the limit and then the last one pin the exact length. Any tick run between
    // the save and this line would shift that boundary.
    ticks(SavedNote::ShownTicks - 1);
    EXPECT_TRUE(n->isOnStage());
    ticks(1);
    EXPECT_FALSE(n->isOnStage());
}

TEST_F(SaveSheetTest, LeavingWritesChangesOnceAndNeverOverAnotherBook)
{
    put(inBooks("My Book.xml"), "another book");
    openNewBook();
    key(Qt::Key_Escape); // no file: the book was never written
    placePicture("Cat", { 200, 300 });
    mainMenu();
    EXPECT_FALSE(editor().isOnStage());
    // Leaving writes without a sheet and picks the name itself: "My Book.xml" is taken, so the
    // book goes to "My Book 2.xml".
    ASSERT_EQ(dialogs->saves.size(), 1u);
    EXPECT_EQ(dialogs->saves[0].path, inBooks("My Book 2.xml"));
    auto doc = SaveXML::parseBook(contentOf(inBooks("My Book 2.xml")));
    ASSERT_TRUE(doc);
    // Four children are the title, the author, the colour and one pages element; a second write
    // into the same document would show as a fifth.
    ASSERT_EQ(doc->children.size(), 4u); // the cover and one pages element
    EXPECT_EQ(contentOf(inBooks("My Book.xml")), "another book");
    EXPECT_FALSE(BookFile::hasUnsavedChanges());
}

TEST_F(SaveSheetTest, OnlyChangesAreWrittenOnLeaving)
{
    struct Case {
        char const* what;
        std::function<void()> reachEditor;
        bool written;
    };
    QString const own = inBooks("Own.xml");
    // Writes the file afresh on each call, since an earlier case may have saved over it. The cover
    // edit has to come before pressOpen, while the cover is still shown. The file's colour is
    // already red, so what differs is the typed title.
    auto load = [&](bool editCover) {
        put(own, "<book><title>Own</title><author>A</author><color>red</color><pages><1><Text><x>519</x><y>25</y><text>Hi</text></Text>"
                 "<DogIcon><x>1</x><y>2</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>0</rotation></DogIcon></1></pages></book>");
        dialogs->browseAnswers.push_back(own);
        click(app->loadBtn());
        if (editCover) {
            pressEditCover();
            click(creator()->titleIn());
            stage.typeText("New");
            chooseColour("red");
        }
        pressOpen();
        ticks(40);
    };
    Case const cases[] = {
        { "a new book saved from the sheet, untouched", [&] { openNewBook(); click(sheet()->saveBtn()); }, false },
        { "a new book saved, then a picture", [&] { openNewBook(); click(sheet()->saveBtn()); addPicture("Dog"); }, true },
        { "a loaded book, untouched", [&] { load(false); }, false },
        { "a loaded book whose cover was edited", [&] { load(true); }, true },
        { "a loaded book, its text typed into", [&] { load(false); typeInto(page()->childAt(1), "!"); }, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        c.reachEditor();
        ASSERT_TRUE(editor().isOnStage());
        // Counted after the editor is reached, because saving from the sheet adds an entry of its
        // own. A new book left untouched thus has the same count before and after leaving.
        auto const before = dialogs->saves.size();
        mainMenu();
        EXPECT_FALSE(editor().isOnStage());
        EXPECT_EQ(dialogs->saves.size(), before + (c.written ? 1 : 0));
    }
}

TEST_F(SaveSheetTest, ALeavingWriteThatFailsKeepsTheEditorAndTheBook)
{
    // The book's file lies in a folder that then becomes a plain file.
    QString const folder = inBooks("shelf");
    ASSERT_TRUE(QDir().mkpath(folder));
    dialogs->saveTo = folder + "/Mine.xml";
    openNewBook();
    click(sheet()->elsewhereBtn());
    ASSERT_EQ(BookFile::path(), dialogs->saveTo);
    // A plain file takes the folder's place, so nothing can be opened beneath that path, whatever
    // rights the test runs with.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    put(folder, "not a folder");

    placePicture("Cat", { 200, 300 });
    // The count is taken after the picture is placed, so the comparison below shows that the
    // failed leave lost nothing from the page.
    int const pictures = page()->numChildren();
    mainMenu();
    EXPECT_TRUE(editor().isOnStage());
    EXPECT_TRUE(messageUp());
    EXPECT_EQ(page()->numChildren(), pictures);
    EXPECT_TRUE(BookFile::hasUnsavedChanges());
    // The file that failed is let go: the next try goes into the books
    // folder, and the editor can be left.
    for (auto const& c : stage.root()->children())
        if (auto m = std::dynamic_pointer_cast<MessageBox>(c)) {
            click(m->okButton());
            break;
        }
    // saveTo still names the lost path, but this write asks no dialog. It takes the first free
    // name in the books folder, where "My Book.xml" is not taken.
    mainMenu();
    EXPECT_FALSE(editor().isOnStage());
    auto doc = SaveXML::parseBook(contentOf(inBooks("My Book.xml")));
    ASSERT_TRUE(doc);
    // The cover and two pages elements: the failed try's stays in the
    // document, as after any failed save.
    EXPECT_EQ(doc->children.size(), 5u);
    EXPECT_EQ(contentOf(folder), "not a folder");
}

TEST_F(SaveSheetTest, ASaveIntoItsOwnFileThatFailsSaysSoAndTheNextAsksWhereTo)
{
    QString const folder = inBooks("stick");
    ASSERT_TRUE(QDir().mkpath(folder));
    dialogs->saveTo = folder + "/Mine.xml";
    openNewBook();
    click(sheet()->elsewhereBtn());
    ASSERT_EQ(BookFile::path(), dialogs->saveTo);
    // Here the folder is simply gone, and a file cannot be created in a directory that does not
    // exist.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    save();
    EXPECT_TRUE(messageUp());
    EXPECT_FALSE(sheetUp());
    // The failed save clears the book's file. That is why the second save below brings up the
    // sheet instead of trying the same path again.
    EXPECT_TRUE(BookFile::path().isEmpty());
    for (auto const& c : stage.root()->children())
        if (auto m = std::dynamic_pointer_cast<MessageBox>(c)) {
            click(m->okButton());
            break;
        }
    save();
    EXPECT_TRUE(sheetUp());
}

// The end of the session, in a process of its own: a book with a change,
// the signal, and the book in the books folder once the loop has ended.
bool const endInAProcess = ChildProcess::add("session-end", [](QStringList const& args) -> std::string {
    // The signal's number arrives as text in the first argument, as the test at the end passes it.
    int const signal = args.value(0).toInt();
    HeadlessApp run;
    run.start();
    run.click(run.app->createBtn());
    // Picks the blue cover by name; the second loop presses the cloud that opens the book.
    for (auto const& c : run.app->coverMngr()->children())
        if (c->name() == "BlueBox") {
            run.click(c);
            break;
        }
    for (auto const& c : run.app->coverMngr()->children())
        if (c->name() == "OpenCloud") {
            run.click(c);
            break;
        }
    run.ticks(40);
    QString const books = BooksFolder::path();
    // Has to be installed before the raise, since the default action of these three signals ends
    // the process. saveBeforeLeaving returns an empty string on success and otherwise the reason,
    // which goes to stderr.
    rt::SessionEnd::watch([](int) {
        if (QString why = BookFile::saveBeforeLeaving(); !why.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(why));
    });
    std::raise(signal);
    // The signal was raised before the loop starts, so it must be kept until the loop can act on
    // it. The file is checked after exec returns, which needs something to end the loop.
    QCoreApplication::exec();
    QFile f(QDir(books).filePath("My Book.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return "no book written";
    auto doc = SaveXML::parseBook(f.readAll());
    if (!doc || doc->children.size() != 4)
        return "not the book with its pages";
    // An empty string means success; the other returns name what went wrong, and the test prints
    // them on a mismatch.
    return "";
});

TEST(SessionEnd, EachSignalWritesTheBookFirst)
{
    // Each signal gets a process of its own, because answering it ends the application.
    for (int signal : { SIGTERM, SIGHUP, SIGINT }) {
        SCOPED_TRACE(signal);
        EXPECT_EQ(ChildProcess::run("session-end", { QString::number(signal) }), "");
    }
}

}
