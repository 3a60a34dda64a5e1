// SPDX-License-Identifier: MIT
#include "runtime/PushButton.h"

#include "runtime/Stage.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// A look or a hit area: a rectangle hit wherever it lies.
class Box : public DisplayObject {
public:
    static std::shared_ptr<Box> create(QRectF rect)
    {
        return std::shared_ptr<Box>(new Box(rect));
    }
    QRectF contentBounds() const override { return m_rect; }

private:
    explicit Box(QRectF rect)
        : m_rect(rect)
    {
    }
    QRectF m_rect;
};

class PushButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        button = PushButton::create(Box::create({ 0, 0, 100, 40 }), Box::create({ 0, 0, 100, 40 }),
            Box::create({ 0, 0, 100, 40 }), nullptr);
        button->setPosition(200, 100);
        stage.setClock([this] { return now; });
        stage.root()->addChild(button);
        connections += button->clicked.connect([this](PointerEvent const&) { ++clicks; });
        // Up long enough to take presses.
        now += 1000;
    }

    Stage stage;
    std::int64_t now { 0 };
    std::shared_ptr<PushButton> button;
    int clicks = 0;
    Connections connections;
    QPointF const on { 250, 120 };
    QPointF const off { 600, 400 };
};

TEST_F(PushButtonTest, ShowsItsLookForThePointer)
{
    using Look = PushButton::Look;
    EXPECT_EQ(button->look(), Look::Up);
    EXPECT_EQ(button->numChildren(), 1);
    EXPECT_EQ(button->childAt(0), button->lookObject(Look::Up));

    stage.pointerMove(on);
    EXPECT_EQ(button->look(), Look::Over);
    stage.pointerPress(on);
    EXPECT_EQ(button->look(), Look::Down);
    EXPECT_EQ(button->childAt(0), button->lookObject(Look::Down));
    stage.pointerMove(off);
    EXPECT_EQ(button->look(), Look::Up);
    stage.pointerMove(on); // still held
    EXPECT_EQ(button->look(), Look::Down);
    stage.pointerRelease(on);
    EXPECT_EQ(button->look(), Look::Over);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->numChildren(), 1);
}

TEST_F(PushButtonTest, APressLetGoElsewhereLeavesItUnheld)
{
    using Look = PushButton::Look;
    stage.pointerMove(on);
    stage.pointerPress(on);
    stage.pointerMove(off);
    stage.pointerRelease(off);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->look(), Look::Up);
    stage.pointerMove(on); // merely over it now
    EXPECT_EQ(button->look(), Look::Over);
    stage.pointerPress(off);
    stage.pointerMove(on);
    stage.pointerRelease(on); // pressed elsewhere: no click
    EXPECT_EQ(clicks, 0);
}

TEST_F(PushButtonTest, AClickHandlerThatRemovesTheButton)
{
    // The handler takes the button off the stage and drops the last
    // reference to it: the click ends without a crash, and a second click
    // at the same place finds nothing.
    int heard = 0;
    connections += button->clicked.connect([this, &heard](PointerEvent const&) {
        ++heard;
        stage.root()->removeChild(button);
        button.reset();
    });
    std::weak_ptr<PushButton> watch = button;
    stage.click(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(watch.expired());
    stage.click(on);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(stage.hitTest(on), nullptr);
}

TEST_F(PushButtonTest, TheHitAreaAloneDecides)
{
    // A hit area of two parts, one of them wider than the looks, and a gap.
    auto area = Container::create();
    area->addChild(Box::create({ 0, 0, 30, 40 }));
    auto far = Box::create({ 0, 0, 30, 40 });
    far->setX(150);
    area->addChild(far);
    auto b = PushButton::create(Box::create({ 0, 0, 100, 40 }), nullptr, nullptr, area);
    b->setPosition(200, 300);
    stage.root()->addChild(b);
    EXPECT_EQ(b->lookObject(PushButton::Look::Down), b->lookObject(PushButton::Look::Up));

    EXPECT_EQ(stage.hitTest({ 210, 320 }), b);
    EXPECT_EQ(stage.hitTest({ 260, 320 }), nullptr); // the look, not the area
    EXPECT_EQ(stage.hitTest({ 370, 320 }), b); // the area, past the look
    far->setVisible(false);
    EXPECT_EQ(stage.hitTest({ 370, 320 }), nullptr);
}

TEST_F(PushButtonTest, LeavingTheStageResetsItsLook)
{
    stage.pointerMove(on);
    stage.pointerPress(on);
    stage.root()->removeChild(button);
    EXPECT_EQ(button->look(), PushButton::Look::Up);
    stage.pointerRelease(on);
    stage.root()->addChild(button);
    stage.pointerMove(on + QPointF(1, 0));
    EXPECT_EQ(button->look(), PushButton::Look::Over);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PushButtonTest, TakesNoPressInItsFirstMomentsOnTheStage)
{
    // The second tap of a double tap comes some 100–250 ms after the first.
    struct Case {
        int after;
        int clicks;
    };
    Case const cases[] = { { 0, 0 }, { 150, 0 }, { Stage::PressGuardMs - 1, 0 }, { Stage::PressGuardMs, 1 }, { 1000, 1 } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.after);
        stage.root()->removeChild(button);
        stage.tick();
        stage.root()->addChild(button);
        clicks = 0;
        now += c.after;
        stage.click(on);
        EXPECT_EQ(clicks, c.clicks);
    }
    // A refused press is dropped whole: its release clicks nothing, however
    // late it comes, and the button does not look held.
    stage.root()->removeChild(button);
    stage.tick();
    stage.root()->addChild(button);
    clicks = 0;
    stage.pointerMove(on);
    stage.pointerPress(on);
    EXPECT_NE(button->look(), PushButton::Look::Down);
    now += 1000;
    stage.pointerRelease(on);
    EXPECT_EQ(clicks, 0);
    // Once up, it takes taps as fast as they come.
    for (int i = 0; i < 5; ++i) {
        now += 60;
        stage.click(on);
    }
    EXPECT_EQ(clicks, 5);
    // Taken off and put back in one frame, it has not arrived: it takes a
    // tap at once.
    stage.root()->removeChild(button);
    stage.root()->addChild(button);
    clicks = 0;
    now += 60;
    stage.click(on);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButtonTest, HeldPressesAreRefusedForAMomentAlsoBelowIt)
{
    // A control that has just acted holds its presses; what lies inside a
    // holding container is refused too, and a plain object is never held
    // by arriving.
    auto holder = Container::create();
    auto inside = Box::create({ 0, 0, 50, 50 });
    holder->addChild(inside);
    holder->setPosition(500, 300);
    stage.root()->addChild(holder);
    int presses = 0;
    connections += inside->pressed.connect([&](PointerEvent const&) { ++presses; });
    QPointF const at { 520, 320 };
    stage.click(at);
    EXPECT_EQ(presses, 1);
    holder->holdPresses();
    stage.click(at);
    now += Stage::PressGuardMs - 1;
    stage.click(at);
    EXPECT_EQ(presses, 1);
    now += 1;
    stage.click(at);
    EXPECT_EQ(presses, 2);
    // Held off the stage, nothing is held.
    auto loose = Box::create({ 0, 0, 10, 10 });
    loose->holdPresses();
    EXPECT_TRUE(loose->takesPresses());
}
}
