// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/TextField.h"

// The story text box of a page: an input field 336 × 318 at (519, 25) in its
// page, multi-line with word wrap, "dandelion" 24 centred, at most 210 typed
// characters. A longer story shrinks to show whole, and the box takes no
// more than shows whole at the smallest size (StoryFit). Its first tap
// clears the placeholder "YOUR TEXT HERE", but never a story that someone
// wrote.
class Text : public rt::Container {
public:
    static std::shared_ptr<Text> create();

    static constexpr double DefaultX = 519;
    static constexpr double DefaultY = 25;
    static constexpr double Width = 336;
    static constexpr double Height = 318;
    static constexpr int MaxChars = 210;
    static QString initialText();

    QString iconName() const { return QStringLiteral("Text"); }
    QString text() const { return m_field->text(); }
    void setText(QString const& text);
    std::shared_ptr<rt::TextField> const& field() const { return m_field; }
    // Whether the first gain of focus has happened.
    bool hasBeenFocused() const { return !m_clearBox.isConnected(); }

private:
    Text() = default;
    void clearBox();
    // Sizes the story to show whole. A page that is not on show waits until
    // it is: a book read from a file lays out only the page it shows.
    void fitStory();

    std::shared_ptr<rt::TextField> m_field;
    rt::Connection m_clearBox;
};

using TextPtr = std::shared_ptr<Text>;
