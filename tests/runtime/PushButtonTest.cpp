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
        stage.root()->addChild(button);
        button->clicked.connect([this](PointerEvent const&) { ++clicks; });
    }

    Stage stage;
    std::shared_ptr<PushButton> button;
    int clicks = 0;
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
    button->clicked.connect([this, &heard](PointerEvent const&) {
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

}
