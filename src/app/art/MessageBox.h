// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"

// A short message over the whole screen: a dimmed backdrop that takes every
// press, a panel with a headline and a one-line reason, and an OK button
// that takes the message away. Keys stay inside it while it is up, and
// focus goes back where it was when it goes.
class MessageBox : public rt::Container {
public:
    static std::shared_ptr<MessageBox> create(QString const& headline, QString const& reason);
    rt::DisplayObjectPtr const& okButton() const { return m_ok; }
    // It holds the keys while it is up: Return, Space and Escape press OK.
    bool keyEvent(QKeyEvent*) override;
    // The width a headline's line keeps to, clear of the panel's corners.
    static constexpr double HeadlineRoom = 470;

private:
    MessageBox() = default;
    rt::DisplayObjectPtr m_ok;
    std::weak_ptr<rt::DisplayObject> m_focusBefore;
};
