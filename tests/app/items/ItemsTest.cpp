// SPDX-License-Identifier: MIT
#include "support/AppFixture.h"

#include "Icons/Items.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "support/PageSupport.h"
#include "book/Catalog.h"
#include "runtime/TextField.h"

#include <QKeyEvent>

namespace {

// A page on the stage at its editor place, as page `pageNum`.
class ItemsTest : public ::testing::Test {
protected:
    // The text goes in at index 1, just above the background, so the first picture a test adds
    // gets index 2.
    void SetUp() override
    {
        AppSetup::init();
        page = freshPageOne();
        stage.root()->addChild(page);
        text = Text::create();
        page->addChildAt(text, 1);
    }
    // The page list is static and outlives the fixture, so it is reset to a single empty slot for
    // the next test.
    void TearDown() override { PageEditor::pages.assign(1, nullptr); }
    PictureIconPtr addPicture(QString const& name, QPointF at)
    {
        auto p = PictureIcon::create(name);
        p->setPosition(at.x(), at.y());
        page->addChild(p);
        return p;
    }
    // Items keep their position in page coordinates, while the stage's pointer calls take stage
    // coordinates.
    QPointF onStage(rt::DisplayObjectPtr const& o) const { return page->localToStage(o->position()); }

    rt::Stage stage;
    PagePicPtr page;
    TextPtr text;
};

TEST(CatalogTest, NamesFollowTheRule)
{
    auto const& pictures = Catalog::pictureNames();
    ASSERT_EQ(pictures.size(), 36);
    QStringList inCategories;
    for (auto const& c : Catalog::categories())
        inCategories << c.pictures;
    // Only the list gathered from the categories is sorted, so this also requires pictureNames()
    // to be in sorted order already. A picture in two categories or in none would fail it too.
    inCategories.sort();
    EXPECT_EQ(inCategories, pictures);
    for (auto const& p : pictures) {
        EXPECT_FALSE(p.contains("Icon"));
        EXPECT_EQ(Catalog::pictureOfItem(Catalog::itemName(p)), p);
        EXPECT_TRUE(Catalog::isItemName(p + "Icon"));
        auto item = Items::makeItem(p + "Icon");
        ASSERT_NE(item, nullptr) << p.toStdString();
        EXPECT_EQ(Items::iconNameOf(*item), p + "Icon");
        EXPECT_NE(Items::makeReadOnlyPicture(p), nullptr);
    }
    // An item name needs the exact case and the suffix exactly once. "Text" is accepted without a
    // suffix.
    for (auto bad : { "dogIcon", "Dog", "Text2", "DogIconIcon", "" })
        EXPECT_EQ(Items::makeItem(bad), nullptr) << bad;
    EXPECT_NE(Items::makeItem("Text"), nullptr);
    // The read-only maker takes the bare picture name, the reverse of makeItem, so the item name
    // gets nothing.
    EXPECT_EQ(Items::makeReadOnlyPicture("DogIcon"), nullptr);
}

TEST(CatalogTest, ColourKeysCompareExactly)
{
    QStringList keys;
    for (auto const& c : Catalog::colours())
        keys << c.key;
    EXPECT_EQ(keys, QStringList({ "blue", "green", "pink", "red", "yellow", "rainbow" }));
    // Neither case nor a leading blank is forgiven. An unknown key gives an empty optional, not a
    // default colour.
    for (auto bad : { "Blue", "BLUE", "none", "", " blue" })
        EXPECT_FALSE(Catalog::colour(bad).has_value()) << bad;
    EXPECT_EQ(Catalog::colour("green")->editClip, "greenbookopen");
    EXPECT_EQ(Catalog::colour("blue")->pageArt, "Openbookread");
}

TEST_F(ItemsTest, ANewPageHoldsItsBackgroundOnly)
{
    auto p = PagePic::create();
    ASSERT_EQ(p->numChildren(), 1);
    EXPECT_EQ(p->childAt(0)->name(), "PageBgImg");
}

TEST_F(ItemsTest, TextItemDefaults)
{
    EXPECT_EQ(text->position(), QPointF(519, 25));
    EXPECT_EQ(text->text(), "\n\n\nYOUR TEXT HERE");
    auto f = text->field();
    EXPECT_EQ(f->boxWidth(), 336);
    EXPECT_EQ(f->boxHeight(), 318);
    EXPECT_EQ(f->maxChars(), 210);
    EXPECT_TRUE(f->isMultiline());
    EXPECT_TRUE(f->wordWrap());
    EXPECT_EQ(f->defaultTextFormat().font, "dandelion");
    EXPECT_EQ(f->defaultTextFormat().size, 24);
    EXPECT_EQ(f->fontSource(), rt::FontSource::Embedded);
}

TEST_F(ItemsTest, FirstFocusClearsOnlyThePlaceholder)
{
    struct Case {
        QString before;
        QString afterFirstTap;
    };
    // The placeholder is recognised with or without its three leading line breaks. Other text
    // survives the first tap untouched.
    Case const cases[] = {
        { "\n\n\nYOUR TEXT HERE", "" },
        { "YOUR TEXT HERE", "" },
        { "Once upon a time", "Once upon a time" },
    };
    for (auto const& c : cases) {
        text->setText(c.before);
        // The item remembers that it has been focused, so each case needs a new one to have a
        // first tap at all.
        auto fresh = Text::create();
        fresh->setText(c.before);
        page->removeChildAt(1);
        page->addChildAt(fresh, 1);
        // About the middle of the 336 by 318 text box.
        QPointF at = fresh->localToStage(QPointF(168, 160));
        stage.click(at);
        EXPECT_EQ(fresh->text(), c.afterFirstTap);
        stage.typeText("ab");
        // Read back instead of spelled out, because for the third case the place of "ab" depends
        // on where the tap put the caret.
        QString typed = fresh->text();
        stage.click(QPointF(1000, 10)); // elsewhere: focus goes
        stage.click(at);                // a second tap leaves the text alone
        EXPECT_EQ(fresh->text(), typed);
        EXPECT_TRUE(fresh->hasBeenFocused());
        text = fresh;
    }
}

TEST_F(ItemsTest, TypingStopsAtTheLimitButProgramTextStaysWhole)
{
    stage.click(text->localToStage(QPointF(168, 160)));
    // The tap has cleared the placeholder, so the whole limit is free: 210 of the 250 letters go
    // in and 40 are dropped.
    stage.typeText(QString(250, u'a'));
    EXPECT_EQ(text->text().size(), 210);
    QString longText(300, u'b');
    // Setting the text from code may pass the limit. A key typed after that is refused, and the
    // 300 letters are not cut back to 210.
    text->setText(longText);
    stage.typeText("c");
    EXPECT_EQ(text->text(), longText);
}

TEST_F(ItemsTest, DragRectangleFollowsTheShownSize)
{
    auto p = addPicture("Dog", { 200, 200 });
    // Scale the 96 × 96 art to 100 × 80.
    p->setScaleX(100.0 / 96);
    p->setScaleY(80.0 / 96);
    ASSERT_NEAR(p->width(), 100, 1e-9);
    ASSERT_NEAR(p->height(), 80, 1e-9);
    // The rectangle limits the position, not the edges. Half the shown size is 50 by 40, so with
    // the art centred on its position, the left edge stops at 61 - 50 = 11 and the right edge at
    // 454 + 50 = 504.
    QRectF r = p->dragBounds();
    EXPECT_NEAR(r.left(), 61, 1e-9);
    EXPECT_NEAR(r.right(), 454, 1e-9);
    EXPECT_NEAR(r.top(), 49, 1e-9);
    EXPECT_NEAR(r.bottom(), 349, 1e-9);

    // Dragged far past every edge, the position stops at the rectangle.
    QPointF start = onStage(p);
    stage.pointerMove(start);
    stage.pointerPress(start);
    stage.pointerMove(start + QPointF(-1000, -1000));
    EXPECT_NEAR(p->x(), 61, 1e-9);
    EXPECT_NEAR(p->y(), 49, 1e-9);
    // Still the same drag, now pulled to the opposite corner without a release in between.
    stage.pointerMove(start + QPointF(1000, 1000));
    EXPECT_NEAR(p->x(), 454, 1e-9);
    EXPECT_NEAR(p->y(), 349, 1e-9);
    stage.pointerRelease(start + QPointF(1000, 1000));
}

TEST_F(ItemsTest, DragKeepsTheOffsetAndAReleaseAnywhereEndsIt)
{
    auto p = addPicture("Cat", { 200, 200 });
    // Grabbing off the middle tells the two ways of dragging apart: a picture that jumped to the
    // pointer would end at (240, 225) instead of (230, 220).
    QPointF grab = onStage(p) + QPointF(10, 5);
    stage.pointerMove(grab);
    stage.pointerPress(grab);
    stage.pointerMove(grab + QPointF(30, 20));
    EXPECT_DOUBLE_EQ(p->x(), 230);
    EXPECT_DOUBLE_EQ(p->y(), 220);
    // Released off the picture (far outside the band, where the clamp left
    // the picture behind): the drag ends all the same.
    stage.pointerMove(QPointF(1010, 590));
    stage.pointerRelease(QPointF(1010, 590));
    EXPECT_EQ(stage.dragTarget(), nullptr);
    QPointF left = p->position();
    // A move after the release must have no effect, which shows that the drag really ended and not
    // just that its target was cleared.
    stage.pointerMove(QPointF(100, 300));
    EXPECT_EQ(p->position(), left);
    EXPECT_EQ(page->childAt(page->numChildren() - 1), p);
}

TEST_F(ItemsTest, ATapBringsAPictureToTheTopWithoutMovingIt)
{
    auto under = addPicture("Dog", { 150, 200 });
    auto over = addPicture("Lion", { 300, 200 });
    ASSERT_EQ(page->indexOf(under), 2);
    // A press and release without a move still counts as a touch of the picture: it changes the
    // order, 2 to 3, but not the position.
    stage.click(onStage(under));
    EXPECT_EQ(under->position(), QPointF(150, 200));
    EXPECT_EQ(page->indexOf(under), 3);
    EXPECT_EQ(page->indexOf(over), 2);
    EXPECT_EQ(page->indexOf(text), 1);
}

TEST_F(ItemsTest, APictureDraggedFromUnderAnotherStaysUnderUntilReleased)
{
    // Squares fill their box, so the press lands on the lower one.
    auto under = addPicture("Square", { 200, 200 });
    auto over = addPicture("Square", { 230, 200 });
    // The press lands at x 170. At the art's full width of 96 the lower square spans 152 to 248
    // and the upper one starts at 182, so only the lower one is hit.
    QPointF grab = onStage(under) + QPointF(-30, 0);
    stage.pointerMove(grab);
    stage.pointerPress(grab);
    stage.pointerMove(grab + QPointF(0, 40));
    // The order changes on release, not on press, so mid-drag the picture is still below the
    // other.
    EXPECT_EQ(page->indexOf(under), 2);
    stage.pointerRelease(grab + QPointF(0, 40));
    EXPECT_EQ(page->indexOf(under), 3);
    EXPECT_EQ(page->indexOf(over), 2);
}

TEST_F(ItemsTest, RotationIsHeldWithinAHalfTurn)
{
    auto p = addPicture("Dog", { 200, 200 });
    struct Case {
        double set;
        double held;
    };
    // Values beyond a half turn are brought back by a whole one: 195 - 360 = -165 and -195 + 360 =
    // 165. Both 180 and -180 are kept as set, not folded into one.
    for (auto [set, held] : { Case { 195, -165 }, Case { 180, 180 }, Case { -180, -180 }, Case { -195, 165 }, Case { 370, 10 } }) {
        p->setRotation(set);
        EXPECT_DOUBLE_EQ(p->rotation(), held) << set;
    }
}

}
