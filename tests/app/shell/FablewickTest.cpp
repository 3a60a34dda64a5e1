// SPDX-License-Identifier: MIT
#include "support/AppFixture.h"

#include "CoverCreator.h"
#include "PageEditor.h"
#include "functions/Functions.h"
#include "save/SaveXML.h"

#include <optional>

namespace {

// The names of the app's children in order. Tests compare the whole list, so a leftover child, a
// missing one or a changed order fails them.
QStringList const menu { "MainBG", "CreateBtn", "LoadBtn", "ReadBtn", "InstructionsBtn", "AboutBtn" };

// A small book that opens, with one page and one text. Its colour key is in lower case, since a
// book with "Blue" is refused below.
QByteArray const blueBook = "<book><title>Tide</title><author>Ana</author><color>blue</color><pages><1><Text><x>519</x><y>25</y><text>Hello</text></Text></1></pages></book>";

class FablewickTest : public AppFixture { };

TEST_F(FablewickTest, LaunchShowsTheMenuAlone)
{
    EXPECT_EQ(names(*app), menu);
    EXPECT_EQ(app->bgImg()->position(), QPointF(-5, 0));
    EXPECT_EQ(PageEditor::pageNum, 1);
    // Page 1 exists before any book is begun, with a single child; opening a new book puts the
    // story text above it.
    ASSERT_NE(PageEditor::page(1), nullptr);
    EXPECT_EQ(PageEditor::page(1)->numChildren(), 1);
}

TEST_F(FablewickTest, OverlaysOpenAndCloseWithoutLeavingAnything)
{
    struct Case {
        rt::DisplayObjectPtr button;
        char const* overlay;
        // Where the shared Main Menu button has to stand for this overlay; the two overlays place
        // it differently.
        QPointF menuAt;
    };
    for (auto const& c : { Case { app->instructBtn(), "Createinstruct", { 788, 509 } }, Case { app->aboutBtn(), "AboutImg", { 800, 512 } } }) {
        SCOPED_TRACE(c.overlay);
        // Repeated so that anything one round leaves behind shows up in the lists of the next.
        for (int round = 0; round < 5; ++round) {
            click(c.button);
            QStringList expected = menu;
            expected << c.overlay << "QuittomenBtn";
            ASSERT_EQ(names(*app), expected);
            EXPECT_EQ(app->bcktomain()->position(), c.menuAt);
            // The overlay covers the menu: a click on a menu button's place
            // reaches the overlay, not the button.
            click(app->createBtn());
            ASSERT_EQ(names(*app), expected);
            click(app->bcktomain());
            ASSERT_EQ(names(*app), menu);
        }
    }
}

TEST_F(FablewickTest, CreateBackCreateStartsANewForm)
{
    click(app->createBtn());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    auto first = app->coverMngr();
    EXPECT_EQ(first->titleIn()->text(), "My Book");
    EXPECT_EQ(first->authorIn()->text(), "My Name");
    EXPECT_EQ(CoverCreator::colorStr, "none");

    // The form itself has no Back; choosing a colour brings the preview that holds it.
    click(find(*first, "GreenBox"));
    auto back = find(*first, "BackImg");
    ASSERT_NE(back, nullptr);
    click(back);
    // Back leaves FullBG lying beneath the menu, unlike at launch. The next Create must clear it
    // away, or the list would hold two of them.
    QStringList expected { "FullBG" };
    expected << menu;
    EXPECT_EQ(names(*app), expected);

    click(app->createBtn());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    // The second Create has to build another creator, not bring the first one back.
    EXPECT_NE(app->coverMngr(), first);
    EXPECT_EQ(app->coverMngr()->titleIn()->text(), "My Book");
}

TEST_F(FablewickTest, CancelledDialogsLeaveAWorkingMenu)
{
    for (auto mode : { "cover", "read" }) {
        // The nullopt stands for a dialog closed without choosing a file.
        run.chooseFromMenu(QString::fromLatin1(mode), std::nullopt);
        EXPECT_EQ(names(*app), menu);
    }
    // One filter is recorded for each dialog opened, so both modes did ask for a file.
    EXPECT_EQ(dialogs->filters.size(), 2u);
    EXPECT_EQ(dialogs->filters[0].description, "xml");
    EXPECT_EQ(dialogs->filters[0].pattern, "*.xml");
    // The menu ignores clicks while a read is underway, so a cancelled dialog that left one
    // pending would fail from here on.
    click(app->aboutBtn());
    EXPECT_EQ(names(*app).last(), "QuittomenBtn");
    click(app->bcktomain());
    click(app->createBtn());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
}

TEST_F(FablewickTest, FilesThatAreNotBooksLeaveTheMenu)
{
    struct Case {
        char const* what;
        QByteArray content;
    };
    Case const cases[] = {
        { "not XML", "hello, world" },
        { "truncated", "<book><title>A</title>" },
        { "colour in another case", "<book><title>A</title><author>B</author><color>Blue</color></book>" },
        { "no colour", "<book><title>A</title><author>B</author></book>" },
    };
    for (auto const& c : cases) {
        for (auto mode : { "cover", "read" }) {
            SCOPED_TRACE(c.what);
            run.readBook(c.content, QString::fromLatin1(mode), QStringLiteral("/books/x.xml"));
            EXPECT_EQ(names(*app), menu);
            // A failed read must end as fully as a good one: were it still underway, the menu
            // would go on ignoring clicks. All eight rounds run on the same app, so such a
            // leftover would also reach the next round.
            EXPECT_FALSE(SaveXML::readUnderway());
        }
    }
}

TEST_F(FablewickTest, LoadThenBackReturnsToTheMenu)
{
    // The mode decides the screen: "cover" leads to the creator with its preview, "read" to the
    // BookReader.
    run.readBook(blueBook, QStringLiteral("cover"), QStringLiteral("/books/tide.xml"));
    ASSERT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    EXPECT_EQ(CoverCreator::titleStr, "Tide");
    click(find(*app->coverMngr(), "BackImg"));
    QStringList expected { "FullBG" };
    expected << menu;
    EXPECT_EQ(names(*app), expected);
}

TEST_F(FablewickTest, MenuIgnoresClicksWhileABookIsBeingRead)
{
    // Deferred dialogs hold their answers until runPending, which makes the time between choosing
    // a file and receiving its content testable.
    dialogs->deferred = true;
    run.readBook(blueBook, QStringLiteral("read"), QStringLiteral("/books/tide.xml"));
    dialogs->runPending(); // the file is chosen; its content is on its way
    EXPECT_TRUE(SaveXML::readUnderway());
    click(app->createBtn());
    click(app->aboutBtn());
    EXPECT_EQ(names(*app), menu);
    dialogs->runPending(); // the content arrives
    // The two clicks were dropped, not kept for later: neither a form nor the About overlay
    // appears beside the reader.
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
}

TEST_F(FablewickTest, EditorMainMenuThenANewFlowStartsOnAnEmptyScene)
{
    click(app->createBtn());
    auto creator = app->coverMngr();
    click(find(*creator, "BlueBox"));
    click(find(*creator, "OpenCloud"));
    // Lets the opening clip play out; after it the creator holds nothing but the editor.
    ticks(60);
    ASSERT_EQ(names(*app), QStringList({ "FullBG", "PageEditorBG", "CoverCreator" }));
    ASSERT_EQ(names(*creator), QStringList({ "PageEditor" }));

    click(find(*Fablewick::pgedt, "QuittomenBtn"));
    QStringList expected { "FullBG", "PageEditorBG", "CoverCreator" };
    expected << menu;
    EXPECT_EQ(names(*app), expected);
    // Main Menu empties the creator but leaves it on the app beneath the menu, so the next flow
    // has to remove it.
    EXPECT_EQ(creator->numChildren(), 0);

    // The leftover creator's removal lays a menu on top in the middle of the
    // clearing; the clearing removes it too.
    click(app->createBtn());
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "CoverCreator" }));
    EXPECT_EQ(find(*app, "CreateBtn"), nullptr);
}

TEST_F(FablewickTest, ANewBookStartsOnPageOneAfterAnEarlierBookReachedPageThree)
{
    // The page number is static and outlives a book, so setting it to 3 stands for an earlier book
    // left on that page.
    PageEditor::pageNum = 3;
    click(app->createBtn());
    EXPECT_EQ(PageEditor::pageNum, 1);
    EXPECT_EQ(PageEditor::pages.size(), 2u);
    auto creator = app->coverMngr();
    click(find(*creator, "RedBox"));
    click(find(*creator, "OpenCloud"));
    // No ticks are needed: the story text is on the page as soon as OPEN is pressed. The count is
    // asserted first because childAt(1) relies on it.
    ASSERT_EQ(PageEditor::page(1)->numChildren(), 2);
    EXPECT_EQ(PageEditor::page(1)->childAt(1)->name(), "Text");
}

// A book given on the command line goes the way of Read after its dialog:
// the book state is cleared, the file is read for reading, and the reader
// comes up; what is not a book leaves the menu, and no dialog is opened.
TEST_F(FablewickTest, ABookGivenByPathOpensInTheReaderAsRead)
{
    struct Case {
        char const* what;
        std::optional<QByteArray> content; // nullopt: no such file
        bool opens;
    };
    Case const cases[] = {
        { "a book", blueBook, true },
        { "not XML", QByteArray("hello, world"), false },
        { "no colour", QByteArray("<book><title>A</title><author>B</author></book>"), false },
        { "no such file", std::nullopt, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // A restart gives each case the launch menu, without the FullBG that an earlier flow would
        // leave beneath it.
        run.stop();
        run.start();
        // Set away from 1 so that the check below proves the reset, which also happens for the
        // three paths that open nothing.
        PageEditor::pageNum = 3;
        QString const path = QStringLiteral("/books/given.xml");
        // Without content the path is not entered among the files, which makes it a file that does
        // not exist.
        if (c.content)
            dialogs->files[path] = *c.content;
        app->readBookAt(path);
        EXPECT_EQ(SaveXML::loadType, "read");
        EXPECT_EQ(PageEditor::pageNum, 1);
        EXPECT_FALSE(SaveXML::readUnderway());
        // Each dialog opened would have recorded its filter here.
        EXPECT_TRUE(dialogs->filters.empty());
        EXPECT_FALSE(app->editmode());
        if (c.opens) {
            EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
            EXPECT_EQ(CoverCreator::titleStr, "Tide");
        } else {
            EXPECT_EQ(names(*app), menu);
        }
    }
}

// While a book is on its way in, another given path is ignored, as the menu's
// buttons are.
TEST_F(FablewickTest, ABookGivenByPathWaitsForTheReadUnderway)
{
    dialogs->deferred = true;
    dialogs->files["/books/tide.xml"] = blueBook;
    dialogs->files["/books/other.xml"] = "<book><title>Other</title><author>B</author><color>red</color></book>";
    app->readBookAt(QStringLiteral("/books/tide.xml"));
    EXPECT_TRUE(SaveXML::readUnderway());
    app->readBookAt(QStringLiteral("/books/other.xml"));
    // A single pending step: the second path queued nothing, and a given path has no dialog step
    // before its content, whereas a book chosen from the menu takes two.
    EXPECT_EQ(dialogs->runPending(), 1);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    EXPECT_EQ(CoverCreator::titleStr, "Tide");
}

TEST(FunctionsTest, RemoveEverythingEmptiesAContainerWhoseRemovalHandlerAddsAChild)
{
    rt::Connections connections;
    rt::Stage stage;
    auto c = rt::Container::create();
    // The container has to be on a stage, or taking its children out would not raise
    // removedFromStage.
    stage.root()->addChild(c);
    auto a = rt::Container::create();
    auto b = rt::Container::create();
    c->addChild(a);
    c->addChild(b);
    int added = 0;
    connections += a->removedFromStage.connect([&] {
        // Only the first call adds a child. Starting from a and b, removing a brings in a third,
        // so a loop that counted two children beforehand would leave one behind.
        if (added++ == 0)
            c->addChild(rt::Container::create());
    });
    Functions::removeEverything(*c);
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(added, 1);
}

TEST(FunctionsTest, RemoveAllChildrenKeepsTheBottomChild)
{
    struct Case {
        int count;
        int left;
    };
    // An empty container stays empty, a lone child stays, and of seven only the bottom one is
    // left.
    for (auto [count, left] : { Case { 0, 0 }, Case { 1, 1 }, Case { 2, 1 }, Case { 7, 1 } }) {
        auto c = rt::Container::create();
        std::vector<rt::DisplayObjectPtr> kids;
        for (int i = 0; i < count; ++i) {
            kids.push_back(rt::Container::create());
            c->addChild(kids.back());
        }
        Functions::removeAllChildren(*c);
        ASSERT_EQ(c->numChildren(), left);
        if (left) {
            // Compares the object itself, since a count of 1 would also fit if the top child had
            // been kept. With no children there is no kids[0] to compare.
            EXPECT_EQ(c->childAt(0), kids[0]);
        }
    }
}

}
