// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/Signal.h"

#include <memory>
#include <vector>

// Where a child saves a book: over the whole screen, a dimmed backdrop that
// takes every press and a panel with the book's cover, the name it will be
// saved under, a big Save, "Another place…" and Back. Notifies the choice
// and leaves the stage. It holds the keys while it is up: Tab and Shift+Tab
// go round its buttons, Return or Space press the focused one (Save at
// first; Return saves when none is), and Escape is Back.
class SaveSheet : public rt::Container {
public:
    // `shownName`: the file name the book will get, shown without ".xml".
    static std::shared_ptr<SaveSheet> create(QString const& colour, QString const& title, QString const& author, QString const& shownName);

    rt::Signal<> saveChosen;
    rt::Signal<> elsewhereChosen;
    rt::Signal<> backChosen;

    rt::DisplayObjectPtr const& saveBtn() const { return m_save; }
    rt::DisplayObjectPtr const& elsewhereBtn() const { return m_elsewhere; }
    rt::DisplayObjectPtr const& backBtn() const { return m_back; }
    // The button that Return presses.
    rt::DisplayObjectPtr focusedButton() const;
    QString shownName() const { return m_shownName; }

    bool keyEvent(QKeyEvent*) override;

    static constexpr QRectF PanelBox { 82, 50, 860, 500 };

private:
    SaveSheet() = default;
    enum class Choice { Save, Elsewhere, Back };
    void choose(Choice choice);

    rt::DisplayObjectPtr m_save, m_elsewhere, m_back;
    bool m_chosen { false };
    QString m_shownName;
};
