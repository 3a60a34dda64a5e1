// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

#include <QCoreApplication>
#include "runtime/Signal.h"

#include <QCoreApplication>

// "Saved!" for about a second over the middle of the screen: it takes no
// press, fades in its last ticks and leaves the stage by itself. A screen
// reader is told of its words as it comes.
class SavedNote : public rt::Container {
public:
    static std::shared_ptr<SavedNote> create();
    static constexpr int ShownTicks = 24;
    static QString text() { return QCoreApplication::translate("SavedNote", "Saved!"); }

private:
    SavedNote() = default;
    void tick();
    int m_age { 0 };
    rt::Connection m_ticking;
};
