// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

class BottomBar;

// The category bar at the right of the page editor: six category words that
// switch the picture bar, and Plus, Minus, Rotate and Delete, which act on
// the topmost picture of the current page.
class RightBar : public rt::Container {
public:
    static std::shared_ptr<RightBar> create(std::shared_ptr<BottomBar> bottomBar);

    // Places within the bar.
    static constexpr double LabelTop = 150;
    static constexpr double LabelStep = 32;
    static constexpr double LabelWidth = 121;

    std::shared_ptr<BottomBar> const& bBarRef() const { return m_bBarRef; }

    // The modifiers, public so that gestures and tests can use them.
    static void changeScaleUp();
    static void changeScaleDown();
    static void changeRotate();
    static void changeDelete();

private:
    RightBar() = default;
    void initializeUI();
    void changeIcons(QString const& category);
    // The topmost child of the current page when it holds a picture.
    static rt::DisplayObjectPtr target();

    std::shared_ptr<BottomBar> m_bBarRef;
};
