// SPDX-License-Identifier: MIT
#pragma once

#include "keyboard/KeyLayouts.h"
#include "runtime/Container.h"
#include "runtime/PushButton.h"

#include <QString>
#include <memory>
#include <vector>

namespace rt {
class Stage;
class TextField;
}

// The app's own keyboard, for a tablet that shows none: it slides up from
// the bottom of the stage when a text field taken by a touch asks for an
// input panel and the platform shows none (or always, or never, as its mode
// says), moves the screen up so the field stays in sight, and slides away
// when the field loses focus, on its Hide key, or (in the automatic mode)
// at the first key typed on a hardware keyboard, for good. Its keys type
// into the field through the stage's key path, in the frame they are
// pressed; each is a button named by what it types and a tab stop, so two
// switches can type as well.
class Keyboard : public rt::Container {
public:
    enum class Mode { Off, On, Auto };
    // The screen content that moves up to make room: the main object.
    static std::shared_ptr<Keyboard> create(rt::DisplayObjectPtr const& content, Mode mode);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // Whether it is up, or on its way up.
    bool isUp() const { return m_wanted; }
    // Whether it has come all the way up and stands still.
    bool isSettled() const;

    KeyLayouts::Script script() const { return m_script; }
    // The alphabet on show, on its letters; the first follows the
    // system's language.
    void setScript(KeyLayouts::Script script);
    KeyLayouts::Page page() const { return m_page; }
    enum class ShiftState { Off, Once, Caps };
    ShiftState shiftState() const { return m_shift; }

    // The keys on show, in reading order, and the row of accented letters
    // when a long press has opened it.
    std::vector<std::shared_ptr<rt::PushButton>> const& keys() const { return m_keys; }
    std::vector<std::shared_ptr<rt::PushButton>> const& accentKeys() const { return m_accentKeys; }
    // The key named `name` (its accessible name, or for a key that types
    // nothing its English one), or null.
    std::shared_ptr<rt::PushButton> key(QString const& name) const;

    // A hardware key while a key has focus: Escape hides, what types goes
    // to the field.
    bool keyEvent(QKeyEvent*) override;

    // Where it stands when up, and how tall it is, in stage pixels.
    static constexpr double Height = 274;
    static constexpr double Top = 600 - Height;
    // A key's height; its width depends on the row that is widest.
    static constexpr double KeyHeight = 60;
    // How long a press is held before it repeats (Backspace) or opens
    // more (accents, Caps), and how often Backspace repeats, in ticks.
    static constexpr int HoldTicks = 12;
    static constexpr int RepeatTicks = 2;
    // Ticks of the slide up or down.
    static constexpr int SlideTicks = 6;
    // Two taps on Shift within this many milliseconds are Caps.
    static constexpr int CapsTapMs = 500;

private:
    Keyboard() = default;
    void construct(rt::DisplayObjectPtr const& content, Mode mode);
    void attach(rt::Stage& stage);
    // The field asked for, the platform's panel or the hardware keys changed.
    void reconsider();
    bool wanted(rt::Stage const& stage) const;
    void slideUp();
    void slideDown();
    void animate();
    // How far the screen moves up so that `field` stays above the keys.
    double roomFor(rt::DisplayObject const& field) const;
    void build();
    std::shared_ptr<rt::PushButton> makeKey(KeyLayouts::Key const& key, double width);
    QString typed(KeyLayouts::Key const& key) const;
    QString nameOf(KeyLayouts::Key const& key) const;
    // A key pressed by the pointer, or pressed by Tab and Return.
    void keyPressed(KeyLayouts::Key const& key, std::shared_ptr<rt::PushButton> const& button);
    void act(KeyLayouts::Key const& key, bool byKeys);
    void sendKey(int key, QString const& text);
    void typeText(QString const& text);
    void openAccents(KeyLayouts::Key const& key, std::shared_ptr<rt::PushButton> const& button);
    void closeAccents();
    void hold();
    void rebuildKeepingFocus();
    // Focus moved by Tab onto a field: where nothing says a keyboard is
    // there, a switch user gets ours.
    void focusMoved();
    void hide(bool byKeys);
    bool m_refocusing { false };

    Mode m_mode { Mode::Auto };
    std::weak_ptr<rt::DisplayObject> m_content;
    std::weak_ptr<rt::TextField> m_field;
    bool m_wanted { false };
    // Ticks the platform has had to show its own panel since a field asked.
    int m_platformWait { -1 };
    // The slide: where it goes from and to, and how far along it is.
    double m_fromY { 600 }, m_toY { 600 };
    double m_fromShift { 0 }, m_toShift { 0 };
    int m_slideTick { 0 };
    bool m_sliding { false };
    bool m_dismissedForGood { false };

    KeyLayouts::Script m_script { KeyLayouts::Script::Latin };
    KeyLayouts::Page m_page { KeyLayouts::Page::Letters };
    ShiftState m_shift { ShiftState::Off };
    std::int64_t m_lastShiftTap { -1000000 };

    rt::DisplayObjectPtr m_tray;
    std::vector<std::shared_ptr<rt::PushButton>> m_keys;
    std::vector<KeyLayouts::Key> m_keyDefs;
    std::shared_ptr<rt::Container> m_accentRow;
    std::vector<std::shared_ptr<rt::PushButton>> m_accentKeys;
    // Whether the letter under the open accent row went into the field, so
    // that an accent chosen takes its place.
    bool m_baseTyped { false };
    // The key held down, and for how many ticks.
    std::weak_ptr<rt::PushButton> m_held;
    KeyLayouts::Key m_heldKey { KeyLayouts::Kind::Char, {} };
    int m_heldTicks { 0 };
    // A press typed the key already; its click must not type it again.
    std::weak_ptr<rt::PushButton> m_pressedByPointer;
    rt::Connection m_tick;
};
