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
    // The coloured pill behind a name is narrower than the name's field.
    static constexpr double PillInset = 14;

    std::shared_ptr<BottomBar> const& bBarRef() const { return m_bBarRef; }

    // The topmost child of the current page, which the modifiers act on,
    // when it is a picture; null otherwise.
    static rt::DisplayObjectPtr target();

private:
    RightBar() = default;
    void initializeUI();
    void changeIcons(QString const& category);
    static void changeScaleUp();
    static void changeScaleDown();
    static void changeRotate();
    static void changeDelete();

    std::shared_ptr<BottomBar> m_bBarRef;
};
