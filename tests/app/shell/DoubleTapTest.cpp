// SPDX-License-Identifier: MIT
// A child's double tap: the first tap changes the screen, and the second
// must not press whatever the first one brought to that place.
#include "app/save/BookFileSupport.h"

#include "BookReader.h"
#include "toolbar/BottomBar.h"
#include "toolbar/RightBar.h"

namespace {

class DoubleTapTest : public BookFileTest {
protected:
    // Two taps on one spot, as a double tap gives them.
    void doubleTap(rt::DisplayObjectPtr const& o, int gapMs = 150)
    {
        pause();
        QPointF const at = centreOf(o);
        stage.click(at);
        now += gapMs;
        stage.click(at);
    }
    // Taps as fast as a child can tap.
    void fastTaps(rt::DisplayObjectPtr const& o, int times)
    {
        pause();
        QPointF const at = centreOf(o);
        for (int i = 0; i < times; ++i) {
            stage.click(at);
            now += 80;
        }
    }
    std::shared_ptr<BookReader> reader() const { return run.reader(); }
    // Load of a book of three pages, OPEN, and the clip: the editor on page 1.
    void editThreePages()
    {
        readThroughMenu(fixture("reader-three.xml"), QStringLiteral("cover"));
        click(find(*app->coverMngr(), "OpenCloud"));
        ticks(60);
    }
};

TEST_F(DoubleTapTest, TheSecondTapDoesNotGoOnToTheNextScreen)
{
    struct Case {
        char const* what;
        // Brings the app to the screen and gives what is tapped twice.
        std::function<rt::DisplayObjectPtr()> prepare;
        std::function<void()> check;
    };
    Case const cases[] = {
        { "the rainbow box, under Back: the preview stays",
            [&] {
                click(app->createBtn());
                return find(*app->coverMngr(), "RainbowBox");
            },
            [&] {
                // Still the book's preview, not Back to the menu.
                EXPECT_TRUE(find(*app->coverMngr(), "OpenCloud"));
                EXPECT_EQ(CoverCreator::colorStr, "rainbow");
                EXPECT_EQ(CoverCreator::titleStr, "My Book");
                EXPECT_FALSE(app->contains(app->createBtn().get()));
            } },
        { "Page next in the reader: one page on",
            [&] {
                readThroughMenu(fixture("reader-three.xml"), QStringLiteral("read"));
                click(reader()->openBtn());
                ticks(60);
                return reader()->nextPage();
            },
            [&] { EXPECT_EQ(reader()->pageNum(), 2); } },
        { "Page next in the editor: one page on",
            [&] {
                editThreePages();
                return Fablewick::pgedt->nextPage();
            },
            [&] { EXPECT_EQ(PageEditor::pageNum, 2); } },
        { "Page back in the editor: one page back",
            [&] {
                editThreePages();
                click(Fablewick::pgedt->nextPage());
                click(Fablewick::pgedt->nextPage());
                return Fablewick::pgedt->prevPage();
            },
            [&] { EXPECT_EQ(PageEditor::pageNum, 2); } },
        { "a message's OK, over Load: the menu stays",
            [&] {
                app->showMessage(QStringLiteral("Oops"), QStringLiteral("Something went wrong."));
                return find(*stage.root(), "MessageOK");
            },
            [&] {
                EXPECT_FALSE(find(*stage.root(), "MessageBox"));
                EXPECT_FALSE(find(*stage.root(), "Shelf"));
                EXPECT_TRUE(app->contains(app->loadBtn().get()));
            } },
        { "Create, over the cover's fields: neither is emptied",
            [&] { return app->createBtn(); },
            [&] {
                auto const& cover = *app->coverMngr();
                EXPECT_EQ(cover.titleIn()->text(), QStringLiteral("My Book"));
                EXPECT_FALSE(cover.authorIn()->text().isEmpty());
                EXPECT_FALSE(cover.titleIn()->hasFocus() || cover.authorIn()->hasFocus());
            } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        app->pubShowMenu();
        auto const target = c.prepare();
        ASSERT_TRUE(target);
        doubleTap(target);
        c.check();
    }
}

TEST_F(DoubleTapTest, ATurnHoldsOnlyForAMoment)
{
    readThroughMenu(fixture("reader-three.xml"), QStringLiteral("read"));
    click(reader()->openBtn());
    ticks(60);
    // A child who taps again after a pause turns again.
    doubleTap(reader()->nextPage(), rt::Stage::PressGuardMs);
    EXPECT_EQ(reader()->pageNum(), 3);
    // Finish, where Page next was, is held by the turn too.
    doubleTap(reader()->prevPage());
    EXPECT_EQ(reader()->pageNum(), 2);
    doubleTap(reader()->nextPage());
    EXPECT_EQ(reader()->pageNum(), 3);
    EXPECT_EQ(reader()->state(), BookReader::State::Page);
}

TEST_F(DoubleTapTest, MainMenuAtTheEndIsNotNew)
{
    readThroughMenu(fixture("reader-three.xml"), QStringLiteral("read"));
    click(reader()->openBtn());
    ticks(60);
    click(reader()->nextPage());
    click(reader()->nextPage());
    click(reader()->lastPage());
    ASSERT_EQ(reader()->state(), BookReader::State::End);
    // Taken off and put back as the book ended: it takes a tap at once,
    // while "The End" slides in.
    ticks(2);
    now += 100 - 2 * (1000 / rt::Stage::FramesPerSecond);
    stage.click(centreOf(reader()->qtMenu()));
    EXPECT_TRUE(app->contains(app->createBtn().get()));
}

TEST_F(DoubleTapTest, FastTapsOnTheToolsAllCount)
{
    editThreePages();
    auto& bar = *Fablewick::pgedt->rBar();
    auto tool = [&](char const* name) { return find(bar, QString::fromLatin1(name)); };
    auto top = [] { return PageEditor::currentPage()->childAt(PageEditor::currentPage()->numChildren() - 1); };
    int const pictures = PageEditor::currentPage()->numChildren();
    double const scale = top()->scaleX();
    fastTaps(tool("Plus"), 5);
    EXPECT_NEAR(top()->scaleX(), scale + 0.5, 1e-9);
    fastTaps(tool("Minus"), 3);
    EXPECT_NEAR(top()->scaleX(), scale + 0.2, 1e-9);
    double const turned = top()->rotation();
    fastTaps(tool("Rotate"), 4);
    EXPECT_NEAR(top()->rotation(), rt::DisplayObject::normalizedRotation(turned + 60), 1e-9);
    auto const& bottom = *Fablewick::pgedt->bBar();
    fastTaps(find(bottom, "DogBtn"), 5);
    EXPECT_EQ(PageEditor::currentPage()->numChildren(), pictures + 5);
    fastTaps(tool("Delete"), 2);
    EXPECT_EQ(PageEditor::currentPage()->numChildren(), pictures + 3);
}

}
