// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "save/SaveXML.h"

namespace {

// The menu's items from bottom to top, as they follow the app's three lower layers once the menu
// is up.
QStringList const menu { "MainBG", "CreateBtn", "LoadBtn", "ReadBtn", "InstructionsBtn", "AboutBtn" };

// What a page shows: its text and each item's kind, place, scales and
// turn, bottom to top.
struct Look {
    QString text;
    QStringList items;
    bool operator==(Look const&) const = default;
};

// Writes each child as one line, so that two pages compare as plain strings and a failure can be
// read. An unscaled, unturned picture at 80,200 gives "SunIcon 80,200 1x1 0°". The lines keep the
// child order, so a change of stacking alone makes two looks differ.
Look lookOf(PagePic const& page)
{
    Look out;
    for (auto const& child : page.children()) {
        out.items << QStringLiteral("%1 %2,%3 %4x%5 %6°").arg(child->name()).arg(child->x()).arg(child->y()).arg(child->scaleX()).arg(child->scaleY()).arg(child->rotation());
        if (auto t = std::dynamic_pointer_cast<Text>(child))
            out.text = t->text();
    }
    return out;
}

// Each test starts with a new book open in the editor on page 1. expectShowing() is the check they
// share after a turn of the page.
class PageEditorTest : public EditorFixture {
protected:
    void SetUp() override
    {
        // The base sets up the app that openNewBook() then works on, so it has to come first.
        EditorFixture::SetUp();
        openNewBook();
        ASSERT_TRUE(editor().isOnStage());
    }
    // Page `pageNum` is at index 2, and nothing else there is a page.
    void expectShowing(int n)
    {
        ASSERT_EQ(PageEditor::pageNum, n);
        ASSERT_NE(PageEditor::page(n), nullptr);
        EXPECT_EQ(editor().childAt(2), PageEditor::page(n));
        // Counted by type over the whole child list: a page put in without taking out the one
        // before would give two, even with the right page at index 2.
        int pagesShown = 0;
        for (auto const& c : editor().children())
            pagesShown += std::dynamic_pointer_cast<PagePic>(c) != nullptr;
        EXPECT_EQ(pagesShown, 1);
    }
};

// Other code and tests reach the bars, page and buttons by their index, so their order in the list
// is fixed here along with their places.
TEST_F(PageEditorTest, TheChildListHoldsBarsPageAndButtonsInPlace)
{
    EXPECT_EQ(names(editor()), QStringList({ "BottomBar", "RightBar", "PagePic", "QuittomenBtn", "PrevPage", "NextPage", "SaveBtn" }));
    EXPECT_EQ(editor().position(), QPointF(0, 0));
    EXPECT_EQ(editor().childAt(0), editor().bBar());
    EXPECT_EQ(editor().childAt(1), editor().rBar());
    EXPECT_EQ(editor().childAt(0)->position(), QPointF(0, 527));
    EXPECT_EQ(editor().childAt(1)->position(), QPointF(903, -5));
    EXPECT_EQ(editor().childAt(2)->position(), QPointF(10, 88));
    EXPECT_EQ(editor().childAt(4), editor().prevPage());
    EXPECT_EQ(editor().childAt(6), editor().saveBtn());
    // Along the top edge, left to right: Main Menu, Page back, Save, Page next.
    auto box = [&](int i) { return editor().childAt(i)->bounds(); };
    // The list order is not the order on the screen: Save is last in the list, at index 6, but
    // lies between Page back (4) and Page next (5).
    EXPECT_LT(box(3).right(), box(4).left());
    EXPECT_LT(box(4).right(), box(6).left());
    EXPECT_LT(box(6).right(), box(5).left());
    for (int i = 3; i <= 6; ++i)
        EXPECT_LT(box(i).bottom(), 88) << names(editor())[i].toStdString();
    // The text item of page 1 lies at its default place, (529, 113) on the screen.
    EXPECT_EQ(page()->childAt(1)->position(), QPointF(519, 25));
    // The page lies at (10, 88), so 10 + 519 = 529 and 88 + 25 = 113.
    EXPECT_EQ(page()->localToStage(page()->childAt(1)->position()), QPointF(529, 113));
}

TEST_F(PageEditorTest, PageNextNeedsAPictureAndThenAddsAFreshPage)
{
    auto first = page();
    pageNext();
    expectShowing(1);
    // Pages count from 1 and the list has a slot before them, so one page makes a size of 2. The
    // refused tap added nothing.
    EXPECT_EQ(PageEditor::pages.size(), 2u);

    addPicture("Tree");
    pageNext();
    expectShowing(2);
    EXPECT_EQ(PageEditor::pages.size(), 3u);
    // The page turned away has left the editor, but the book's list still keeps it.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" }));
    EXPECT_EQ(page()->position(), QPointF(10, 88));
    EXPECT_EQ(textOf(page()->childAt(1)), "\n\n\nYOUR TEXT HERE");
    EXPECT_NE(page()->childAt(1), first->childAt(1));

    // The new page has no picture yet, so it leads nowhere.
    pageNext();
    expectShowing(2);
}

TEST_F(PageEditorTest, PageBackOnTheFirstPageChangesNothing)
{
    addPicture("Dog");
    auto before = names(editor());
    auto shown = page();
    for (int i = 0; i < 3; ++i) {
        pageBack();
        expectShowing(1);
        EXPECT_EQ(names(editor()), before);
        // The same object must still be there, not a new page that merely looks alike.
        EXPECT_EQ(editor().childAt(2), shown);
    }
}

// Fills three pages differently, notes how each looks just before it is left, then walks back to
// page 1 and forward again, comparing at each stop.
TEST_F(PageEditorTest, EachPageShowsAgainAsItWasLeft)
{
    std::vector<Look> left;
    struct Fill {
        char const* text;
        // A null marks an empty place, so a page can have fewer than three pictures.
        char const* pictures[3];
        int plus, turns;
        bool tapFirst;
    };
    Fill const fills[] = {
        { "A dragon", { "Dragon", "Sun", "Tree" }, 3, 2, true },
        { "flew off", { "Airplane", "Sky", nullptr }, 0, 5, false },
        { "The end", { "Santa", "Bike", "Curve" }, 7, 13, true },
    };
    for (std::size_t n = 0; n < std::size(fills); ++n) {
        auto const& f = fills[n];
        typeInto(page()->childAt(1), QString::fromLatin1(f.text));
        std::vector<PictureIconPtr> added;
        double x = 80;
        for (char const* p : f.pictures) {
            if (!p)
                continue;
            // Spreads the pictures over the page: x runs 80, 220, 360, and y follows at about 227,
            // 273 and 320. Different places let the comparison notice pictures that were swapped.
            added.push_back(placePicture(QString::fromLatin1(p), { x, 200 + x / 3 }));
            x += 140;
        }
        press("Plus", f.plus);
        press("Rotate", f.turns);
        // Brings the bottom picture to the top, changing the stacking order.
        if (f.tapFirst)
            tap(added.front());
        left.push_back(lookOf(*page()));
        // No turn after the last page, which would add a fourth and upset the counts below.
        if (n + 1 < std::size(fills))
            pageNext();
    }
    ASSERT_EQ(PageEditor::pageNum, 3);
    EXPECT_EQ(left[0].text, "A dragon");
    // The first picture was tapped, so it is now last in the list, which is the top. Its line
    // starts with its name, ten letters long.
    EXPECT_EQ(left[0].items.last().left(10), "DragonIcon");

    for (int n : { 2, 1 }) {
        pageBack();
        expectShowing(n);
        EXPECT_EQ(lookOf(*page()), left[size_t(n - 1)]);
    }
    for (int n : { 2, 3 }) {
        pageNext();
        expectShowing(n);
        EXPECT_EQ(lookOf(*page()), left[size_t(n - 1)]);
    }
    // Three pages and the slot before them: walking over pages that exist adds none.
    EXPECT_EQ(PageEditor::pages.size(), 4u);
}

TEST_F(PageEditorTest, APageEmptiedOfPicturesHoldsBackPageNextUntilOneIsAdded)
{
    addPicture("Fish");
    addPicture("Cat");
    pageNext();
    addPicture("Beach");
    auto second = page();
    auto secondLook = lookOf(*second);
    pageBack();
    // One press for each of the two pictures. The background and the text stay.
    press("Delete", 2);
    ASSERT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" }));
    pageNext();
    expectShowing(1);

    addPicture("Square");
    pageNext();
    expectShowing(2);
    // Page 2 was kept while page 1 held it back, so the turn brings back the same object and not a
    // fresh page.
    EXPECT_EQ(page(), second);
    EXPECT_EQ(lookOf(*page()), secondLook);
    // Both pages go into the book file.
    save();
    ASSERT_FALSE(dialogs->saves.empty());
    QString const written = dialogs->saves.back().text();
    EXPECT_TRUE(written.contains("<SquareIcon>")) << written.toStdString();
    EXPECT_TRUE(written.contains("<BeachIcon>")) << written.toStdString();
}

TEST_F(PageEditorTest, SaveOffersTheBookWithItsPagesAndLeavesTheEditorAlone)
{
    ASSERT_EQ(dialogs->saves.size(), 1u); // the cover, at OPEN
    addPicture("Girl");
    auto before = names(editor());
    auto look = lookOf(*page());
    save();
    ASSERT_EQ(dialogs->saves.size(), 2u);
    EXPECT_EQ(dialogs->saves[1].proposedName, "My Book.xml");
    auto doc = SaveXML::parseBook(dialogs->saves[1].bytes);
    ASSERT_TRUE(doc);
    // Asserted before the indexing below, which would otherwise read past the end of a shorter
    // book.
    ASSERT_EQ(doc->children.size(), 4u);
    EXPECT_EQ(doc->children[3].name, "pages");
    ASSERT_EQ(doc->children[3].children.size(), 1u);
    EXPECT_EQ(doc->children[3].children[0].children.size(), 2u); // the text and the girl
    // Saving must only read the book: the child list, the look of the page and the page number are
    // as before.
    EXPECT_EQ(names(editor()), before);
    EXPECT_EQ(lookOf(*page()), look);
    expectShowing(1);
}

TEST_F(PageEditorTest, MainMenuShowsTheMenuAndLeavesTheCreatorEmpty)
{
    addPicture("Police");
    pageNext();
    // Held from before the tap, to show below that the same creator is still in the app and was
    // emptied, not replaced.
    auto cc = creator();
    mainMenu();
    QStringList expected { "FullBG", "PageEditorBG", "CoverCreator" };
    expected << menu;
    EXPECT_EQ(names(*app), expected);
    EXPECT_EQ(app->childAt(2), cc);
    EXPECT_EQ(cc->numChildren(), 0);
    EXPECT_EQ(Fablewick::pgedt->parent(), nullptr);
    // The book stays in memory until the next flow.
    EXPECT_EQ(PageEditor::pageNum, 2);
    // The background, the text and the one picture of page 1.
    EXPECT_EQ(PageEditor::page(1)->numChildren(), 3);

    // The menu works: Create starts the next book from page 1.
    openNewBook("green");
    ASSERT_TRUE(editor().isOnStage());
    expectShowing(1);
    // Back to one page and the slot before it, though the old book had two: nothing of it is
    // carried over.
    EXPECT_EQ(PageEditor::pages.size(), 2u);
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" }));
}

TEST_F(PageEditorTest, PageBackFillsAGapThatABookFileLeft)
{
    // Page 2 missing from the list, as a file with an empty page element
    // leaves it, while page 3 exists.
    addPicture("Dog");
    pageNext();
    addPicture("Cat");
    pageNext();
    addPicture("Lion");
    // Only the slot is emptied. The list keeps its length, so page 3, which is showing, keeps its
    // number.
    PageEditor::pages[2] = nullptr;
    pageBack();
    expectShowing(2);
    // The gap is filled with a fresh page of background and text. The cat went with the old page
    // 2.
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" }));
    pageBack();
    expectShowing(1);
}

}
