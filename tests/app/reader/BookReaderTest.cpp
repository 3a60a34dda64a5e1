// SPDX-License-Identifier: MIT
#include "app/reader/ReaderFixture.h"

#include "CoverCreator.h"
#include "Icons/Text.h"
#include "runtime/Art.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"

#include <cmath>
#include <vector>

namespace {

// Drives a reader from its cover, through the opening clip and the pages, to the end screen and
// back to the menu, and checks at each stop what it shows and holds. Tests read a book, click
// buttons or call handlers, and step time by stage ticks. The reader borrows the picture objects
// of the pages kept by PageEditor, so several tests compare a page before, during and after it is
// shown. Page art, text and the page buttons exist once the opening clip has ended, so tests open
// the book before using them.
class BookReaderTest : public ReaderFixture { };

// Expected child names of a reader showing a page, in child order. Six fixed children come first,
// so pictures start at index 6, which is the start the placesFrom calls on the reader use.
QStringList pageViewNames(QString const& pageArt, QStringList const& pictures)
{
    // Hidden buttons stay children, so all three turning buttons are listed whichever of them the
    // page shows.
    QStringList out { pageArt, "pageText", "QuittomenBtn", "NextPage", "PrevPage", "LastPage" };
    out << pictures;
    return out;
}

TEST_F(BookReaderTest, CoverShowsTheLayoutWithOpenAndBackAndNoEditCover)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    EXPECT_EQ(r->parent(), app.get());
    EXPECT_EQ(r->position(), QPointF(0, 0));
    // Cover art, title, author, OPEN and Back are the whole cover, so an extra control would fail
    // here as well as in the search for EditCloud below.
    ASSERT_EQ(r->numChildren(), 5);
    EXPECT_EQ(r->childAt(0)->name(), "Bluebookcover");
    EXPECT_EQ(r->childAt(0)->position(), QPointF(53, 44));
    auto title = std::dynamic_pointer_cast<rt::TextField>(r->childAt(1));
    auto author = std::dynamic_pointer_cast<rt::TextField>(r->childAt(2));
    ASSERT_TRUE(title && author);
    EXPECT_EQ(title->text(), "The Dog Who Walked");
    EXPECT_EQ(author->text(), "By:  Mia");
    EXPECT_EQ(r->childAt(3), r->openBtn());
    EXPECT_EQ(r->openBtn()->name(), "OpenCloud");
    // OPEN at the top right and Back at the bottom right, beside the cover.
    QRectF const open = r->openBtn()->bounds(), back = r->backBtn()->bounds();
    EXPECT_GE(open.left(), 543);
    EXPECT_LT(open.bottom(), 300);
    EXPECT_LE(open.right(), 1024);
    EXPECT_EQ(r->childAt(4), r->backBtn());
    EXPECT_EQ(r->backBtn()->name(), "BackImg");
    EXPECT_GE(back.left(), 543);
    EXPECT_GT(back.top(), 300);
    EXPECT_LE(back.bottom(), 600);
    EXPECT_GT(back.top(), open.bottom());
    EXPECT_EQ(find(*r, "EditCloud"), nullptr);
    EXPECT_EQ(r->pageNum(), 1);
    EXPECT_TRUE(r->inital());
    // The page art and text are null on the cover; they are there once the opening clip has ended.
    EXPECT_EQ(r->page(), nullptr);
    EXPECT_EQ(r->pageText(), nullptr);
}

TEST_F(BookReaderTest, BackOnTheCoverReturnsToTheMenu)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    click(r->backBtn());
    EXPECT_EQ(names(*app), fullBGAndMenu());
    // The local pointer keeps the reader alive after it has left the app, so its detached state
    // can still be examined.
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_EQ(r->numChildren(), 0);
    EXPECT_EQ(r->state(), BookReader::State::Left);
}

TEST_F(BookReaderTest, OpenPlaysTheReadClipAloneThenShowsPageOne)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    // The place is taken before OPEN is clicked, because opening removes the button from the
    // reader.
    QPointF backAt = centreOf(r->backBtn());
    click(r->openBtn());
    ASSERT_EQ(r->numChildren(), 1);
    auto clip = std::dynamic_pointer_cast<rt::Clip>(r->childAt(0));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "readbookopen");
    EXPECT_EQ(clip->position(), QPointF(517, 328));
    EXPECT_EQ(clip->totalFrames(), 41);

    // No controls while it plays: a press where Back was does nothing.
    stage.click(backAt);
    EXPECT_EQ(names(*app), QStringList({ "FullBG", "BookReader" }));
    // This stops one tick short of the change: the clip is on frame 40 of 41 and still the only
    // child. The single tick after it must bring up the page, which pins the length of the opening
    // from both sides.
    ticks(OpeningTicks - 1);
    ASSERT_EQ(r->numChildren(), 1);
    EXPECT_EQ(clip->currentFrame(), 40);
    EXPECT_EQ(r->state(), BookReader::State::Opening);

    stage.tick();
    EXPECT_EQ(r->state(), BookReader::State::Page);
    EXPECT_EQ(r->bookcov(), nullptr);
    EXPECT_EQ(names(*r), pageViewNames("Openbookread", { "Dog", "Tree", "Cat" }));
    EXPECT_FALSE(r->inital());
    EXPECT_EQ(r->page()->position(), QPointF(508, 307));
    auto const& t = r->pageText();
    EXPECT_EQ(t->position(), QPointF(570, 100));
    EXPECT_EQ(t->boxWidth(), 315);
    EXPECT_EQ(t->boxHeight(), 350);
    EXPECT_EQ(t->type(), rt::TextField::Type::Dynamic);
    EXPECT_TRUE(t->isMultiline());
    EXPECT_TRUE(t->wordWrap());
    EXPECT_EQ(t->fontSource(), rt::FontSource::Embedded);
    EXPECT_EQ(t->defaultTextFormat().font, "dandelion");
    EXPECT_EQ(t->defaultTextFormat().size, 24);
    EXPECT_EQ(t->defaultTextFormat().align, Qt::AlignHCenter);

    // More ticks change nothing: the clip's watch has gone with it.
    ticks(5);
    EXPECT_EQ(names(*r), pageViewNames("Openbookread", { "Dog", "Tree", "Cat" }));
}

TEST_F(BookReaderTest, ControlsSitInOneRowBelowTheOpenBook)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    QRectF book = r->page()->bounds();
    QRectF menuBox = r->qtMenu()->bounds(), back = r->prevPage()->bounds(), next = r->nextPage()->bounds();
    for (QRectF const& b : { menuBox, back, next }) {
        // The controls share one top edge, lie below the book art and end within the height of
        // 600. The checks after the loop give the order from left to right: menu, back, next.
        EXPECT_GE(b.top(), book.bottom());
        EXPECT_LE(b.bottom(), 600);
        EXPECT_EQ(b.top(), menuBox.top());
    }
    EXPECT_LT(menuBox.right(), back.left());
    EXPECT_LT(back.right(), next.left());
    EXPECT_LE(next.right(), 1024);
    // The two buttons can share a place because a page shows just one of them: Page next while
    // another page follows, the finishing button otherwise.
    EXPECT_EQ(r->lastPage()->position(), r->nextPage()->position());
}

TEST_F(BookReaderTest, ButtonsFollowThePageOnShow)
{
    struct Case {
        char const* what;
        char const* file;
        int turns; // Page next clicks after page 1
        bool back, next, finish;
    };
    // With three pages, 0, 1 and 2 turns reach the first, middle and last. A lone page and a page
    // before a missing number both count as last, so they show the finishing button and no way on.
    Case const cases[] = {
        { "first of several", "reader-three.xml", 0, false, true, false },
        { "between", "reader-three.xml", 1, true, true, false },
        { "last of several", "reader-three.xml", 2, true, false, true },
        { "the only page", "reader-other.xml", 0, false, false, true },
        { "before a gap", "reader-gap.xml", 0, false, false, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework sets the fixture up once for the whole test, so the loop rebuilds it by
        // hand to give each case a fresh app and stage.
        TearDown();
        SetUp();
        auto r = read(c.file);
        ASSERT_NE(r, nullptr);
        open(*r);
        for (int i = 0; i < c.turns; ++i)
            click(r->nextPage());
        // Page numbers start at 1, so two turns end on page 3.
        EXPECT_EQ(r->pageNum(), c.turns + 1);
        EXPECT_EQ(r->prevPage()->isVisible(), c.back);
        EXPECT_EQ(r->nextPage()->isVisible(), c.next);
        EXPECT_EQ(r->lastPage()->isVisible(), c.finish);
        EXPECT_TRUE(r->qtMenu()->isVisible());
        EXPECT_EQ(r->onLastPage(), c.finish);
    }
}

TEST_F(BookReaderTest, AFileWithoutPagesIsTheEmptyBook)
{
    auto r = read("reader-empty.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    // A book without pages still opens to the normal page view, with its six fixed children and no
    // pictures after them.
    EXPECT_EQ(names(*r), pageViewNames("pinkOpenbookread", {}));
    EXPECT_EQ(r->pageText()->text(), "\nThis book is empty!\n\n\nLooks like it's time to write a story!");
    EXPECT_FALSE(r->prevPage()->isVisible());
    EXPECT_FALSE(r->nextPage()->isVisible());
    EXPECT_TRUE(r->lastPage()->isVisible());

    click(r->lastPage());
    EXPECT_EQ(r->state(), BookReader::State::End);
    // The end screen keeps the page art and the menu button; the text and the turning buttons are
    // gone, and the end graphic is added last.
    EXPECT_EQ(names(*r), QStringList({ "pinkOpenbookread", "QuittomenBtn", "TheEndGraphic" }));
}

TEST_F(BookReaderTest, PageBackOnPageOneChangesNothing)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    QStringList before = names(*r);
    // Objects and positions are recorded along with names, so a picture lent a second time or
    // shifted again would be noticed even if the names stayed the same.
    auto places = placesFrom(*r, 6);
    QString text = r->pageText()->text();

    // Hidden, it takes no click; and its handler holds on page 1 too.
    stage.click(centreOf(r->prevPage()));
    r->prevPageF();
    EXPECT_EQ(r->pageNum(), 1);
    EXPECT_EQ(names(*r), before);
    EXPECT_EQ(placesFrom(*r, 6), places);
    EXPECT_EQ(r->pageText()->text(), text);
    EXPECT_FALSE(r->prevPage()->isVisible());
}

TEST_F(BookReaderTest, PicturesAreLentToTheReaderAndGivenBackAsTheyWere)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    auto page1 = PageEditor::page(1);
    ASSERT_NE(page1, nullptr);
    // In a page with text, the text item is child 1 and the pictures start at 2. The first two
    // children are never lent, which is why two remain while the page is shown.
    auto asRead = placesFrom(*page1, 2);
    ASSERT_EQ(asRead.size(), 3u);
    auto text = page1->childAt(1);

    open(*r);
    // The same objects, in the same order, each 50 right and 90 down.
    auto shown = placesFrom(*r, 6);
    ASSERT_EQ(shown.size(), asRead.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].object, asRead[i].object);
        // A picture at (100, 60) in its page is therefore shown at (150, 150).
        EXPECT_EQ(shown[i].at, asRead[i].at + QPointF(50, 90));
    }
    // Only the pictures moved: the text item stays in its page.
    EXPECT_EQ(page1->numChildren(), 2);
    EXPECT_EQ(page1->childAt(1), text);
    EXPECT_EQ(r->pageText()->text(), "Once upon a time\nthere was a dog\nwho loved to walk.");

    click(r->nextPage());
    // Turning away must undo the shift and restore both the objects and their order in the page.
    EXPECT_EQ(placesFrom(*page1, 2), asRead);
    EXPECT_EQ(page1->childAt(1), text);
    EXPECT_EQ(names(*r), pageViewNames("Openbookread", { "Sun" }));

    click(r->prevPage());
    // Showing the page again gives the same places as the first time, so the shift does not add up
    // over repeated visits.
    EXPECT_EQ(placesFrom(*r, 6), shown);

    // Leaving hands them back too, so the book stays whole.
    click(r->qtMenu());
    EXPECT_EQ(placesFrom(*page1, 2), asRead);
    EXPECT_EQ(names(*app), fullBGAndMenu());
}

TEST_F(BookReaderTest, APageWithoutTextShowsAllItsPicturesAndAnEmptyText)
{
    auto r = read("reader-notext.xml");
    ASSERT_NE(r, nullptr);
    auto page1 = PageEditor::page(1);
    // Without a text item the pictures start at child 1, not 2. Lending from a fixed index of 2
    // would leave the first picture behind.
    auto asRead = placesFrom(*page1, 1);
    ASSERT_EQ(asRead.size(), 2u);
    open(*r);
    EXPECT_EQ(names(*r), pageViewNames("yellowOpenbookread", { "Dog", "Cat" }));
    EXPECT_EQ(r->pageText()->text(), "");
    EXPECT_EQ(page1->numChildren(), 1);

    click(r->nextPage());
    EXPECT_EQ(r->pageText()->text(), "And then some words.");
    EXPECT_EQ(placesFrom(*page1, 1), asRead);
    click(r->prevPage());
    EXPECT_EQ(names(*r), pageViewNames("yellowOpenbookread", { "Dog", "Cat" }));
}

TEST_F(BookReaderTest, AHandMadePageReadsItsTextWhereverTheFileListsIt)
{
    // The text after the pictures, between them, and twice.
    QByteArray const pic1 = "<DogIcon><x>150</x><y>160</y></DogIcon>", pic2 = "<CatIcon><x>300</x><y>200</y></CatIcon>";
    struct Case {
        char const* what;
        QByteArray page;
        QStringList pictures;
        QString text;
    };
    // The text's place in the file must not affect which pictures show or their order. When there
    // are two texts, the first one listed is read.
    Case const cases[] = {
        { "after", pic1 + pic2 + "<Text><x>519</x><y>25</y><text>Last</text></Text>", { "Dog", "Cat" }, "Last" },
        { "between", pic1 + "<Text><x>519</x><y>25</y><text>Mid</text></Text>" + pic2, { "Dog", "Cat" }, "Mid" },
        { "twice", pic1 + "<Text><x>519</x><y>25</y><text>One</text></Text><Text><x>519</x><y>25</y><text>Two</text></Text>" + pic2, { "Dog", "Cat" }, "One" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        run.readBook("<book><title>T</title><author>A</author><color>green</color><pages><1>" + c.page + "</1></pages></book>",
            QStringLiteral("read"), QStringLiteral("/books/hand.xml"));
        auto r = reader();
        ASSERT_NE(r, nullptr);
        auto page1 = PageEditor::page(1);
        ASSERT_NE(page1, nullptr);
        // Wherever the file lists the text, reading the book puts a text item at child 1.
        EXPECT_NE(dynamic_cast<Text*>(page1->childAt(1).get()), nullptr);
        // This count starts at the text item, so it takes in text as well as pictures. It must be
        // the same again once the end screen has handed the pictures back.
        auto asRead = placesFrom(*page1, 1);
        open(*r);
        EXPECT_EQ(r->pageText()->text(), c.text);
        EXPECT_EQ(names(*r), pageViewNames("greenOpenbookread", c.pictures));
        // No text item among what the reader shows.
        for (auto const& child : r->children())
            EXPECT_EQ(dynamic_cast<Text*>(child.get()), nullptr);
        click(r->lastPage());
        EXPECT_EQ(placesFrom(*page1, 1).size(), asRead.size());
        // The fixture is not rebuilt in this loop, so each case goes back to the menu before the
        // next book is read.
        click(r->qtMenu());
    }
}

TEST_F(BookReaderTest, AMissingPageNumberEndsTheBook)
{
    auto r = read("reader-gap.xml");
    ASSERT_NE(r, nullptr);
    // Page 3 exists although page 2 does not, so the book ends at the first missing number and not
    // at the highest page present.
    ASSERT_NE(PageEditor::page(3), nullptr);
    open(*r);
    EXPECT_EQ(r->pageText()->text(), "Page one.");
    click(r->lastPage());
    EXPECT_EQ(r->state(), BookReader::State::End);
    // Finishing moves the number one past the last page shown, here from 1 to 2.
    EXPECT_EQ(r->pageNum(), 2);
    EXPECT_EQ(names(*r), QStringList({ "redOpenbookread", "QuittomenBtn", "TheEndGraphic" }));
}

TEST_F(BookReaderTest, TheEndSlidesDownAndRestsWhileThePageFades)
{
    auto r = read("reader-other.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    click(r->lastPage());
    auto end = r->theEnd();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->position(), QPointF(143, -465));
    EXPECT_EQ(r->page()->alpha(), 1.0);
    // At the bottom left, where it was on the page.
    EXPECT_LT(r->qtMenu()->bounds().left(), 100);
    EXPECT_GT(r->qtMenu()->bounds().top(), 480);
    EXPECT_LE(r->qtMenu()->bounds().bottom(), 600);

    // The slide takes 49 ticks and the fade 20, so running to 60 also proves that both stay at
    // their final values.
    for (int k = 1; k <= 60; ++k) {
        SCOPED_TRACE(k);
        stage.tick();
        // The graphic moves 10 down a tick: -465 + 10 * 49 = 25, where it rests.
        double y = k <= 49 ? -465 + 10 * k : 25;
        ASSERT_EQ(end->y(), y);
        EXPECT_EQ(end->x(), 143);
        double a = r->page()->alpha();
        // The fade loses 0.05 a tick. Up to tick 19 a small tolerance absorbs rounding, but from
        // tick 20 the alpha must be exactly 0, with no tiny remainder.
        if (k < 20)
            ASSERT_NEAR(a, 1 - 0.05 * k, 1e-9);
        else
            ASSERT_EQ(a, 0.0);
    }
    // Main Menu still works once the slide is over.
    click(r->qtMenu());
    EXPECT_EQ(names(*app), fullBGAndMenu());
}

TEST_F(BookReaderTest, MainMenuDuringTheSlideLeavesAtOnce)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    click(r->nextPage());
    click(r->nextPage());
    click(r->lastPage());
    ticks(10);
    // Taken before leaving, since the reader drops its children and the graphic must still be
    // readable afterwards.
    auto end = r->theEnd();
    // Ten ticks into the slide: -465 + 10 * 10 = -365.
    EXPECT_EQ(end->y(), -365);
    click(r->qtMenu());
    EXPECT_EQ(names(*app), fullBGAndMenu());
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_EQ(r->numChildren(), 0);
    // Nothing moves on after the reader has gone.
    ticks(5);
    EXPECT_EQ(end->y(), -365);
}

TEST_F(BookReaderTest, ControlsOfALeftReaderDoNothing)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    auto next = r->nextPage();
    click(r->qtMenu());
    // The button is off the stage by now and a stage click could not reach it, so the signal is
    // emitted directly. The handlers are then called by name as well.
    rt::PointerEvent ev { {}, next };
    next->clicked.emit(ev);
    r->nextPageF();
    r->prevPageF();
    r->openBook();
    // Page 1 of three has a next page, so a handler that ignored the Left state would change this
    // number.
    EXPECT_EQ(r->pageNum(), 1);
    EXPECT_EQ(r->numChildren(), 0);
    EXPECT_EQ(names(*app), fullBGAndMenu());
}

TEST_F(BookReaderTest, LineBreaksOfThePageTextShow)
{
    auto r = read("reader-three.xml");
    ASSERT_NE(r, nullptr);
    open(*r);
    QRectF area(570, 100, 315, 350);
    // Counts runs of consecutive rows with ink, each run being a line of text: rows 10, 11, 12,
    // 30, 31 make two bands. A row starts a new band when it does not directly follow the one
    // before.
    auto bands = [&] {
        auto rows = inkRows(area);
        int n = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (i == 0 || rows[i] != rows[i - 1] + 1)
                ++n;
        return n;
    };
    EXPECT_GE(bands(), 3);
    // The same field with a single line must give one band, which shows that the count above comes
    // from the line breaks.
    r->pageText()->setText(QStringLiteral("Once upon a time"));
    EXPECT_EQ(bands(), 1);
}


// However far a book is read, on and back, the reader holds the rasters of
// the page shown and the next, the items of the pages beside it, and no more.
TEST_F(BookReaderTest, WhatIsHeldIsBoundedByThePagesNearTheOneShown)
{
    constexpr int Pages = 14;
    QStringList const pictures { "Cat", "Dog", "Tree", "Sun", "Rocket" };
    QString xml = QStringLiteral("<book><title>Long</title><author>Ann</author><color>blue</color><pages>");
    // Rotations run from 13 to 24 on page 1, 25 to 36 on page 2 and so on up to 180, so no two
    // pictures in the book share an angle.
    for (int n = 1; n <= Pages; ++n) {
        xml += QStringLiteral("<%1><Text><x>519</x><y>25</y><text>Page %1</text></Text>").arg(n);
        // Each turned its own way: each holds a raster of its own.
        for (int i = 0; i < 12; ++i)
            xml += QStringLiteral("<%1Icon><x>%2</x><y>%3</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>%4</rotation></%1Icon>")
                       .arg(pictures[i % pictures.size()])
                       .arg(30 * i)
                       .arg(20 * i)
                       .arg(n * 12 + i + 1);
        xml += QStringLiteral("</%1>").arg(n);
    }
    xml += QStringLiteral("</pages></book>");
    run.readBook(xml.toUtf8(), QStringLiteral("read"));
    auto r = reader();
    ASSERT_NE(r, nullptr);
    open(*r);
    // A moment on each page: drawn, its neighbours warmed in the ticks.
    auto look = [&] {
        // The order matters: the page is drawn, ticks warm its neighbours, refining finishes, and
        // a last draw settles what is held before the rasters are counted.
        stage.renderToImage(1.0);
        run.ticksUntilWarm(rt::Stage::FramesPerSecond);
        stage.artWarmer().refine(1e9);
        stage.renderToImage(1.0);
    };
    auto madePages = [] {
        int made = 0;
        // Adds one for each page whose children have been made, as a page still pending counts
        // zero.
        for (int n = 1; n <= Pages; ++n)
            made += !PageEditor::page(n)->childrenPending();
        return made;
    };
    look();
    // One count per turn: indexes 0 to 12 are pages 2 to 14 going on, and 13 to 24 are pages 13 to
    // 2 coming back.
    std::vector<int> held;
    for (int n = 2; n <= Pages; ++n) {
        click(r->nextPage());
        look();
        held.push_back(rt::Art::rasterCount());
        // The page shown and one on either side make three at most.
        EXPECT_LE(madePages(), 3) << "on page " << n;
    }
    for (int n = Pages - 1; n >= 2; --n) {
        click(r->prevPage());
        look();
        held.push_back(rt::Art::rasterCount());
        EXPECT_LE(madePages(), 3) << "back on page " << n;
    }
    ASSERT_EQ(r->pageNum(), 2);
    // Page 3 is the first with a page either side: no page after it holds
    // more; nor, on the way back, any after page 13, the first back (where
    // Page back's pressed look joins what is held).
    std::size_t const forward = Pages - 1;
    int const window = held[1], backWindow = held[forward];
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_LE(held[i], i < forward ? window : backWindow) << "after turn " << i + 1;
    // Twelve pictures on the page shown and twelve on the next need at least 24 rasters. This
    // lower bound keeps the test from passing when nothing is rendered ahead.
    EXPECT_GE(window, 2 * 12);
    EXPECT_LE(backWindow, window + 2);

    // A page far behind is made again from the book as it was read.
    auto page9 = PageEditor::page(9);
    // The reader is on page 2, so page 9 is well outside its neighbours and its children have been
    // let go.
    ASSERT_TRUE(page9->childrenPending());
    ASSERT_EQ(page9->numChildren(), 14);
    // Child 13 is the last of twelve pictures, i = 11, as the pictures start at child 2. Its angle
    // is 108 + 11 + 1 = 120 and its place (330, 220).
    EXPECT_EQ(page9->childAt(13)->rotation(), 9 * 12 + 11 + 1);
    EXPECT_EQ(page9->childAt(13)->position(), QPointF(30 * 11, 20 * 11));

    // Leaving gives back the pages' rasters too.
    click(r->qtMenu());
    stage.renderToImage(1.0);
    EXPECT_LT(rt::Art::rasterCount(), window - 12);
}

}

// What a page turn shows first is what was rendered ahead: page 1 while the
// cover is looked at, and the next page while a page is; a first frame of
// either then waits for nothing.
TEST_F(BookReaderTest, PagesAreRenderedAheadWhileTheScreenBeforeIsLookedAt)
{
    // Whether every picture on show has its raster for the screen already.
    auto ready = [](BookReader const& r) {
        int pictures = 0;
        bool all = true;
        for (int i = BookReader::FixedChildren; i < r.numChildren(); ++i)
            if (auto const* pic = dynamic_cast<rt::ArtSymbol const*>(r.childAt(i).get())) {
                ++pictures;
                // The call to prepare comes before the test of all, so short-circuiting cannot
                // skip a picture after one that was not ready. A true result from it counts as not
                // ready.
                all = !pic->prepare(r.stageTransform()) && all;
            }
        // Requiring at least one picture stops an empty page from passing as ready.
        return pictures > 0 && all;
    };
    // Ticks of a still screen, as the window has them: nothing to paint.
    auto still = [this] { run.ticksUntilWarm(rt::Stage::FramesPerSecond, [this] { stage.clearDirty(); }); };
    struct Case {
        char const* what;
        bool ticksOnTheCover;
    };
    for (Case c : { Case { "ticks on the cover", true }, Case { "opened at once", false } }) {
        SCOPED_TRACE(c.what);
        // Rasters left from the first case would make page 1 look ready in the second, which
        // expects it not to be.
        rt::Art::clearCaches();
        auto r = read("reader-three.xml");
        ASSERT_NE(r, nullptr);
        if (c.ticksOnTheCover)
            still();
        r->openBook();
        // Ends the opening at once, so no ticks of the clip can render page 1 in the meantime.
        r->stopVideo();
        // The case without cover ticks must find page 1 not ready, which shows that the ticks on
        // the cover do the work.
        EXPECT_EQ(ready(*r), c.ticksOnTheCover) << "page 1 is rendered while the cover is looked at";
        still();
        r->nextPageF();
        EXPECT_TRUE(ready(*r)) << "page 2 is rendered while page 1 is read";
        r->bcktoMain();
    }
}
