// SPDX-License-Identifier: MIT
// What the window asks before it goes, and who hears Escape first.
#include "runtime/Stage.h"
#include "runtime/StageWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// Takes focus and claims Escape, as a sheet on the screen does.
class EscapeTaker : public DisplayObject {
public:
    static std::shared_ptr<EscapeTaker> create() { return std::shared_ptr<EscapeTaker>(new EscapeTaker); }
    bool acceptsFocus() const override { return true; }
    bool keyEvent(QKeyEvent* e) override
    {
        if (e->key() != Qt::Key_Escape)
            return false;
        ++escapes;
        return true;
    }
    int escapes { 0 };

private:
    EscapeTaker() = default;
};

TEST(StageWindowLeave, TheCloseGuardKeepsTheWindowWhenItSaysNo)
{
    Stage stage;
    StageWindow window(stage);
    window.start(false);
    int asked = 0;
    bool allow = false;
    window.setCloseGuard([&] {
        ++asked;
        return allow;
    });
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    allow = true;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked, 2);
}

TEST(StageWindowLeave, EscapeGoesToWhatClaimsItBeforeItLeavesFullScreen)
{
    Stage stage;
    auto taker = EscapeTaker::create();
    stage.root()->addChild(taker);
    StageWindow window(stage);
    window.start(true);
    QCoreApplication::processEvents();
    stage.setFocus(taker);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    EXPECT_EQ(taker->escapes, 1);
    EXPECT_TRUE(window.windowStates() & Qt::WindowFullScreen);
    // With nothing to claim it, Escape leaves full screen as before.
    stage.setFocus(nullptr);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &again);
    EXPECT_EQ(taker->escapes, 1);
    EXPECT_FALSE(window.windowStates() & Qt::WindowFullScreen);
}

}
