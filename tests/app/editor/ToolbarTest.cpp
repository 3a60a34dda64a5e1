// SPDX-License-Identifier: MIT
#include "app/editor/EditorFixture.h"

#include "toolbar/PictureBtn.h"

namespace {

// Drives the editor's two toolbars and checks what each press or click does to the page. The
// fixture opens a new book first, so a page starts as PageBgImg and Text, and pictures stack above
// them in child order. Most checks compare whole ordered lists of child names, so a wrong stacking
// order fails as surely as a missing item. Expected buttons come from the Catalog rather than from
// the bar under test. The BottomBarTest cases at the end need no book and build a bar of their
// own.
QStringList childNames(rt::Container const& c)
{
    QStringList out;
    for (auto const& child : c.children())
        out << child->name();
    return out;
}

class ToolbarTest : public EditorFixture {
protected:
    // The base set-up has to run before a book can be opened. A failed assertion here makes gtest
    // skip the test body, so no test runs without an editor on stage.
    void SetUp() override
    {
        EditorFixture::SetUp();
        openNewBook();
        ASSERT_TRUE(editor().isOnStage());
    }
    static QStringList buttonsOf(QString const& category)
    {
        QStringList out { "Bottomscroll" };
        // The result is dereferenced unchecked, so the word passed in must be a category the
        // catalogue has. For Animals the list becomes Bottomscroll, DogBtn, CatBtn and so on, in
        // catalogue order.
        auto const c = Catalog::category(category);
        for (auto const& p : c->pictures)
            out << p + "Btn";
        return out;
    }
};

TEST_F(ToolbarTest, PlusAndMinusStepByATenthWithinTheirLimits)
{
    struct Case {
        char const* control;
        int presses;
        double step;
        double last;
    };
    // From 0.75, 23 steps up give 3.05 and six steps down give 0.15. One step more would give 3.15
    // or 0.05, and the control refuses it instead of stopping at a rounder limit.
    for (auto const& c : { Case { "Plus", 23, 0.1, 3.05 }, Case { "Minus", 6, -0.1, 0.15 } }) {
        SCOPED_TRACE(c.control);
        auto p = addPicture("Dog");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->scaleX(), 0.75);
        // The scale is summed step by step in doubles, residue and all.
        double expected = 0.75;
        for (int i = 0; i < c.presses; ++i) {
            press(c.control);
            expected += c.step;
            // Exact equality works because the test adds the same step in the same order as the
            // control. Computing 0.75 + 23 * 0.1 in one go could differ in the last bits.
            ASSERT_EQ(p->scaleX(), expected) << "press " << i + 1;
            ASSERT_EQ(p->scaleY(), p->scaleX());
        }
        EXPECT_NEAR(p->scaleX(), c.last, 1e-9);
        // Five presses past the limit must leave the very same double, not one clamped to some
        // nearby value.
        press(c.control, 5);
        EXPECT_EQ(p->scaleX(), expected);
        EXPECT_EQ(p->scaleY(), expected);
        press("Delete");
    }
}

TEST_F(ToolbarTest, FourPressesOfPlusCarryTheResidueOfDecimalSteps)
{
    auto p = addPicture("Cat");
    press("Plus", 4);
    // The nearest double to 1.15 is a different number, one bit lower, so a control that rounded
    // its result or multiplied the step would fail here.
    EXPECT_EQ(p->scaleX(), 1.1500000000000001);
}

TEST_F(ToolbarTest, RotateStepsFifteenDegreesAndWrapsPastHalfATurn)
{
    struct Case {
        double start;
        int presses;
        double expected;
    };
    // A press at exactly 180 goes to -180 without adding a step, while 170 goes to 185, which is
    // held as -175. That makes a full round 25 presses: twelve to 180, one to -180 and twelve more
    // to 0.
    Case const cases[] = { { 0, 12, 180 }, { 0, 13, -180 }, { 0, 25, 0 }, { 0, 1, 15 }, { 170, 1, -175 }, { -180, 1, -165 }, { 180, 1, -180 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.presses);
        auto p = addPicture("Rocket");
        // As the book file's loader sets it.
        p->setRotation(c.start);
        press("Rotate", c.presses);
        EXPECT_EQ(p->rotation(), c.expected);
        press("Delete");
    }
}

TEST_F(ToolbarTest, DeleteTakesPicturesFromTheTopDownAndNeverTheText)
{
    auto text = page()->childAt(1);
    auto sun = placePicture("Sun", { 120, 200 });
    auto car = placePicture("Car", { 260, 260 });
    auto boy = placePicture("Boy", { 400, 330 });
    QStringList expected { "PageBgImg", "Text", "SunIcon", "CarIcon", "BoyIcon" };
    ASSERT_EQ(names(*page()), expected);
    // The last child is the topmost, so the names leave from the end of the list: BoyIcon, then
    // CarIcon, then SunIcon.
    for (int i = 0; i < 3; ++i) {
        press("Delete");
        expected.removeLast();
        ASSERT_EQ(names(*page()), expected);
    }
    // With the pictures gone, the text is the topmost child, and further presses must not take it.
    press("Delete", 3);
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" }));
    EXPECT_EQ(page()->childAt(1), text);
    // The local pointers keep the removed pictures alive, so their parent can still be asked for.
    EXPECT_FALSE(sun->parent() || car->parent() || boy->parent());
}

TEST_F(ToolbarTest, ModifiersDoNothingOnAPageWithoutPictures)
{
    auto text = std::dynamic_pointer_cast<Text>(page()->childAt(1));
    ASSERT_NE(text, nullptr);
    QPointF at = text->position();
    for (char const* control : { "Plus", "Minus", "Rotate", "Delete" }) {
        press(control, 2);
        ASSERT_EQ(names(*page()), QStringList({ "PageBgImg", "Text" })) << control;
        EXPECT_EQ(text->scaleX(), 1);
        EXPECT_EQ(text->rotation(), 0);
        EXPECT_EQ(text->position(), at);
    }
}

TEST_F(ToolbarTest, ATextListedAfterThePicturesIsNeverTheTarget)
{
    // A book file may put a page's text item above its pictures.
    auto dog = addPicture("Dog");
    // Moves the text from index 1 to the end, which puts the dog at index 1, directly under it.
    page()->setChildIndex(page()->childAt(1), page()->numChildren() - 1);
    ASSERT_EQ(names(*page()), QStringList({ "PageBgImg", "DogIcon", "Text" }));
    for (char const* control : { "Plus", "Minus", "Rotate", "Delete" })
        press(control);
    // Delete did not reach past the text to the dog below: with a text topmost, the controls have
    // no target.
    EXPECT_EQ(names(*page()), QStringList({ "PageBgImg", "DogIcon", "Text" }));
    EXPECT_EQ(page()->childAt(2)->scaleX(), 1);
    EXPECT_EQ(dog->scaleX(), 0.75);
}

TEST_F(ToolbarTest, ATapOnAnOlderPictureMakesItTheTarget)
{
    auto dog = placePicture("Dog", { 100, 200 });
    auto cat = placePicture("Cat", { 400, 350 });
    ASSERT_EQ(page()->childAt(3), cat);
    tap(dog);
    // The tap swapped the two in the child order, and Plus then acts on the dog because it is now
    // the last child.
    EXPECT_EQ(page()->childAt(3), dog);
    press("Plus");
    EXPECT_EQ(dog->scaleX(), 0.75 + 0.1);
    EXPECT_EQ(cat->scaleX(), 0.75);
}

TEST_F(ToolbarTest, TwoClicksOnOneButtonStackTwoPictures)
{
    auto button = childNamed(bottomBar(), "LionBtn");
    ASSERT_NE(button, nullptr);
    click(button);
    click(button);
    ASSERT_EQ(names(*page()), QStringList({ "PageBgImg", "Text", "LionIcon", "LionIcon" }));
    auto first = page()->childAt(2), second = page()->childAt(3);
    EXPECT_NE(first, second);
    // Both land on the same spot with the same scale, so the second hides the first and only their
    // places in the list tell them apart.
    for (auto const& p : { first, second }) {
        EXPECT_EQ(p->position(), QPointF(200, 200));
        EXPECT_EQ(p->scaleX(), 0.75);
        EXPECT_EQ(p->scaleY(), 0.75);
        EXPECT_EQ(p->rotation(), 0);
    }
    // Shows that the two are separate objects: the turn reaches the upper one alone.
    press("Rotate");
    EXPECT_EQ(second->rotation(), 15);
    EXPECT_EQ(first->rotation(), 0);
}

TEST_F(ToolbarTest, EachCategoryWordShowsItsSixButtonsAtTheSlots)
{
    for (auto const& c : Catalog::categories()) {
        SCOPED_TRACE(c.name.toStdString());
        showCategory(c.name);
        ASSERT_EQ(names(bottomBar()), buttonsOf(c.name));
        // Child 0 is the background, so the button for slot i is child i + 1.
        for (int i = 0; i < 6; ++i) {
            auto b = std::dynamic_pointer_cast<PictureBtn>(bottomBar().childAt(i + 1));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->position(), BottomBar::Slots[size_t(i)]);
            // The button looks like its picture: the art at its origin.
            ASSERT_EQ(b->numChildren(), 1);
            EXPECT_EQ(b->childAt(0)->name(), c.pictures[i]);
            EXPECT_EQ(b->childAt(0)->position(), QPointF(0, 0));
        }
        // A button adds its own picture.
        click(bottomBar().childAt(3));
        // Child 3 is the third button, which is why it matches pictures[2]. The new picture is the
        // page's last child.
        EXPECT_EQ(page()->childAt(page()->numChildren() - 1)->name(), c.pictures[2] + "Icon");
    }
}

TEST_F(ToolbarTest, EveryPictureButtonTakesATapAnywhereOnItsSquare)
{
    for (auto const& c : Catalog::categories()) {
        showCategory(c.name);
        for (int i = 1; i <= 6; ++i) {
            auto b = bottomBar().childAt(i);
            // The corners are the hard case, since a picture's art need not reach them. The inset
            // of 3 keeps the points clear of the edge itself, where rounding could decide the hit.
            QRectF box = b->bounds().adjusted(3, 3, -3, -3);
            for (QPointF corner : { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() }) {
                int before = page()->numChildren();
                // The bounds are in the bar's coordinates, so it is the bar, not the button, that
                // maps the corner to the stage.
                stage.click(bottomBar().localToStage(corner));
                ASSERT_EQ(page()->numChildren(), before + 1) << b->name().toStdString();
                // The pictures are left to pile up on the page. As a new one goes on the end, the
                // old count is its index.
                EXPECT_EQ(page()->childAt(before)->name(), c.pictures[i - 1] + "Icon");
            }
        }
    }
}

TEST_F(ToolbarTest, TheCategoryAlreadyShownGetsNewButtons)
{
    // Holding the old buttons keeps them alive, so a new button cannot reuse an old address and
    // pass for the same one.
    std::vector<rt::DisplayObjectPtr> before(bottomBar().children().begin() + 1, bottomBar().children().end());
    auto background = bottomBar().childAt(0);
    showCategory("Animals");
    EXPECT_EQ(names(bottomBar()), buttonsOf("Animals"));
    // The buttons are replaced but the background object stays, still at index 0.
    EXPECT_EQ(bottomBar().childAt(0), background);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(bottomBar().childAt(i + 1), before[size_t(i)]);
        EXPECT_EQ(before[size_t(i)]->parent(), nullptr);
    }
}

TEST_F(ToolbarTest, TheRightBarHoldsItsWordsAndControlsInOrder)
{
    // The indices used below rest on this order: words at 1 to 6, the box at 7, the controls at 8
    // to 11.
    QStringList expected { "Rightscroll", "Technology", "Animals", "People", "Toys", "Scenery", "Other", "Controlbox", "Plus", "Minus", "Rotate", "Delete" };
    EXPECT_EQ(names(rightBar()), expected);
    EXPECT_EQ(editor().rBar()->bBarRef(), editor().bBar());
    // The words run down the bar from about a quarter of its height; the
    // control box lies below them, past the middle.
    double barHeight = rightBar().childAt(0)->height();
    // Starting from a fifth of the height makes the first word prove it lies below that line. Each
    // later word must then lie below the one before, as y grows downwards.
    double previous = barHeight / 5;
    for (int i = 1; i <= 6; ++i) {
        auto label = std::dynamic_pointer_cast<rt::TextField>(rightBar().childAt(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->type(), rt::TextField::Type::Dynamic);
        EXPECT_FALSE(label->isSelectable());
        EXPECT_EQ(label->fontSource(), rt::FontSource::Device);
        EXPECT_EQ(label->defaultTextFormat().size, 18);
        EXPECT_EQ(label->defaultTextFormat().font, "COMIC SANS MS");
        EXPECT_GT(label->y(), previous);
        previous = label->y();
    }
    auto box = rightBar().childAt(7);
    EXPECT_GT(box->y(), previous);
    EXPECT_GT(box->y(), barHeight / 2);
    auto at = [&](int i) { return rightBar().childAt(i)->position(); };
    EXPECT_LT(at(8).x(), at(9).x()); // Plus left of Minus
    EXPECT_EQ(at(8).y(), at(9).y());
    EXPECT_LT(at(10).x(), at(11).x()); // Rotate left of Delete
    EXPECT_LT(at(8).y(), at(10).y()); // and below them
}

TEST(BottomBarTest, ANewBarShowsAnimalsAndMeasuresTheScreenWidth)
{
    AppSetup::init();
    auto bar = BottomBar::create();
    EXPECT_EQ(childNames(*bar), QStringList({ "Bottomscroll", "DogBtn", "CatBtn", "LionBtn", "DragonBtn", "FishBtn", "UnicornBtn" }));
    // The background sits at half the width while the bar measures exactly WIDTH, so its art
    // extends equally to both sides of its position.
    EXPECT_EQ(bar->childAt(0)->position(), QPointF(BottomBar::WIDTH / 2, 0));
    EXPECT_NEAR(bar->width(), BottomBar::WIDTH, 1e-9);
    EXPECT_NEAR(bar->height(), BottomBar::HEIGHT, 1e-9);
}

TEST(BottomBarTest, ANameThatIsNoCategoryLeavesTheBackgroundAlone)
{
    AppSetup::init();
    auto bar = BottomBar::create();
    for (char const* name : { "animals", "Animals ", "", "Sky", "ANIMALS" }) {
        // Puts six buttons in place first, so the check shows that an unknown name removes them
        // and does not just leave an empty bar empty.
        bar->changeIcons("People");
        bar->changeIcons(QString::fromLatin1(name));
        EXPECT_EQ(childNames(*bar), QStringList({ "Bottomscroll" })) << '"' << name << '"';
    }
    // A bar emptied by a wrong name still takes a right one: the background and six buttons make
    // 7.
    bar->changeIcons("Toys");
    EXPECT_EQ(bar->numChildren(), 7);
}

}
