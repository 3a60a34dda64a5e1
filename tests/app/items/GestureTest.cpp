// SPDX-License-Identifier: MIT
#include "AppSetup.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "support/PageSupport.h"
#include "runtime/StageWindow.h"

#include <QPointingDevice>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A page in a real (offscreen) window, touched with synthesized fingers.
class GestureTest : public ::testing::Test {
protected:
    // The page ends up as background, text, picture, other, at indices 0 to 3. The picture under
    // test is deliberately not the topmost, so that a gesture has something to bring it above.
    void SetUp() override
    {
        AppSetup::init();
        page = freshPageOne();
        page->addChild(Text::create());
        other = PictureIcon::create("Square");
        other->setPosition(100, 100);
        page->addChild(other);
        picture = PictureIcon::create("Square");
        picture->setPosition(200, 200);
        picture->setScale(0.75);
        page->addChildAt(picture, 2); // under the other square
        stage.root()->addChild(page);
        window = std::make_unique<rt::StageWindow>(stage);
        window->start(false);
        // Touches are aimed through the window's own mapping, so they wait until it is really
        // showing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Qt keeps touch devices for the life of the process: make one.
        static QPointingDevice* const touch = QTest::createTouchDevice();
        device = touch;
    }
    void TearDown() override
    {
        // The window refers to the stage and goes while that is still whole. The page list is
        // static, so it is cut back to one empty slot or the next test would find this page in it.
        window.reset();
        PageEditor::pages.assign(1, nullptr);
    }
    QPoint onScreen(QPointF pagePos) const
    {
        // Goes from page to stage to window and then rounds to whole pixels, which is why the
        // pinch and twist checks allow a small tolerance.
        return window->stageToWindow().map(page->localToStage(pagePos)).toPoint();
    }
    // Two fingers land either side of the picture's middle, `spread` apart
    // along `angle`, then move to `factor` times the spread turned by `turn`.
    void pinch(double spread, double factor, double turn, double angle = 0)
    {
        QPointF c = picture->position();
        // Each finger is half the spread from the middle. With a spread of 40 at angle 0 and the
        // picture at x 200, they land at 180 and 220.
        auto finger = [&](double s, double a, int side) {
            double r = a * M_PI / 180;
            return onScreen(c + side * QPointF(std::cos(r), std::sin(r)) * s / 2);
        };
        QTest::touchEvent(window.get(), device).press(0, finger(spread, angle, -1));
        // The finger already down has to be reported as stationary, or the event would not
        // describe two touches.
        QTest::touchEvent(window.get(), device).stationary(0).press(1, finger(spread, angle, 1));
        // Four even steps: a factor of 2 passes 1.25, 1.5 and 1.75, and a turn of 120 goes 30
        // degrees at a time, so its direction is never in doubt.
        for (int step = 1; step <= 4; ++step) {
            double f = 1 + (factor - 1) * step / 4.0;
            double a = angle + turn * step / 4.0;
            QTest::touchEvent(window.get(), device).move(0, finger(spread * f, a, -1)).move(1, finger(spread * f, a, 1));
        }
        QTest::touchEvent(window.get(), device).stationary(0).release(1, finger(spread * factor, angle + turn, 1));
        QTest::touchEvent(window.get(), device).release(0, finger(spread * factor, angle + turn, -1));
    }

    rt::Stage stage;
    std::unique_ptr<rt::StageWindow> window;
    QPointingDevice* device { nullptr };
    PagePicPtr page;
    PictureIconPtr picture, other;
};

TEST_F(GestureTest, PinchingScalesBothScalesWithinTheirBand)
{
    struct Case {
        double factor;
        double scale;
    };
    // Each pinch starts from the scale the last one left: 0.75 × 2 is 1.5, halved is 0.75, × 10
    // would be 7.5 but is held at 3.1, and × 0.01 would be 0.031 but is held at 0.1.
    for (auto [factor, scale] : { Case { 2, 1.5 }, Case { 0.5, 0.75 }, Case { 10, 3.1 }, Case { 0.01, 0.1 } }) {
        pinch(40, factor, 0);
        EXPECT_NEAR(picture->scaleX(), scale, 0.02) << factor;
        EXPECT_DOUBLE_EQ(picture->scaleX(), picture->scaleY());
    }
}

TEST_F(GestureTest, TwistingRotatesWithinAHalfTurn)
{
    pinch(60, 1, 90);
    EXPECT_NEAR(picture->rotation(), 90, 1);
    // 90 + 120 is 210, which is held as 210 - 360 = -150.
    pinch(60, 1, 120);
    EXPECT_NEAR(picture->rotation(), -150, 1);
    EXPECT_GE(picture->rotation(), -180);
    EXPECT_LE(picture->rotation(), 180);
    EXPECT_NEAR(picture->position().x(), 200, 1e-9); // a gesture never drags
}

TEST_F(GestureTest, ThePictureComesToTheTopWhenTheFingersLift)
{
    ASSERT_EQ(page->indexOf(picture), 2);
    pinch(30, 1.2, 10, 90); // fingers above and below the middle, clear of the other square
    EXPECT_EQ(page->indexOf(picture), page->numChildren() - 1);
}

TEST_F(GestureTest, OneFingerStillDrags)
{
    QPoint from = onScreen(picture->position());
    QTest::touchEvent(window.get(), device).press(0, from);
    QTest::touchEvent(window.get(), device).move(0, from + QPoint(30, 20));
    QTest::touchEvent(window.get(), device).release(0, from + QPoint(30, 20));
    // The finger moved by (30, 20) from the picture at (200, 200). The expected values count one
    // window pixel as one page unit.
    EXPECT_NEAR(picture->x(), 230, 1e-9);
    EXPECT_NEAR(picture->y(), 220, 1e-9);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 0.75);
    EXPECT_EQ(page->indexOf(picture), page->numChildren() - 1);
}

}
