// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

#include <QPointF>
#include <array>

// The picture bar along the bottom of the page editor: its background and
// the six picture buttons of one category. Scaled so that its bounds are
// 1024 × 150 by its background's own size. A new bar shows "Animals".
class BottomBar : public rt::Container {
public:
    static std::shared_ptr<BottomBar> create();

    static constexpr double WIDTH = 1024;
    static constexpr double HEIGHT = 150;
    static constexpr std::array<QPointF, 6> Slots { { { 154, 7 }, { 283, 7 }, { 414, 7 }, { 545, 7 }, { 681, 7 }, { 830, 7 } } };

    // Shows the six buttons of the category named exactly `name`; any other
    // name leaves the background alone.
    void changeIcons(QString const& name);

private:
    BottomBar() = default;
    void initializeUI();
    void clearBar();
    void addCategory(QString const& name);
    void cateTechnology() { addCategory(QStringLiteral("Technology")); }
    void cateAnimals() { addCategory(QStringLiteral("Animals")); }
    void catePeople() { addCategory(QStringLiteral("People")); }
    void cateToys() { addCategory(QStringLiteral("Toys")); }
    void cateScenery() { addCategory(QStringLiteral("Scenery")); }
    void cateOther() { addCategory(QStringLiteral("Other")); }
};
