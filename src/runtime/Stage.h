// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/ArtWarmer.h"
#include "runtime/Container.h"
#include "runtime/FocusRing.h"

#include <QMetaObject>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QInputMethodEvent;
class QPainter;

namespace rt {

// The root of the scene: a 1024×600 logical screen. Hit-tests the pointer
// from the top of the tree down and sends press, release, click, over and out
// to the deepest object hit, bubbling to its ancestors; routes keys and input
// method events to the focused object; runs the per-frame tick; drags one
// object at a time; and paints the tree, its art rendered ahead and refined
// in the ticks by its ArtWarmer.
class Stage {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 600;
    static constexpr int FramesPerSecond = 24;
    // How long a button just put on the stage, or a control that has just
    // acted, refuses presses: longer than the gap between the two taps of a
    // double tap, shorter than a child's pause between two meant taps.
    static constexpr int PressGuardMs = 300;

    Stage();
    ~Stage();
    Stage(Stage const&) = delete;
    Stage& operator=(Stage const&) = delete;

    // The object that everything on the stage descends from.
    ContainerPtr const& root() const { return m_root; }

    // Pointer input in stage coordinates.
    void pointerPress(QPointF pos, Qt::KeyboardModifiers = {});
    void pointerMove(QPointF pos, Qt::KeyboardModifiers = {});
    void pointerRelease(QPointF pos, Qt::KeyboardModifiers = {});
    // A two-finger gesture: it goes to what the first finger pressed (or
    // what lies under the fingers' centre) and bubbles to its ancestors. Its
    // beginning ends any drag, so the fingers pinch instead of pulling.
    void gesture(GestureEvent event);
    // Press and release at one place.
    void click(QPointF pos);
    QPointF pointerPosition() const { return m_pointer; }
    // Whether the pointer is pressed (between a press and its release).
    bool isPointerDown() const { return m_pointerDown; }
    // Fired at the end of every pointer release, wherever it lands.
    Signal<QPointF> pointerReleased;

    // The deepest visible object under `pos` that draws something there.
    DisplayObjectPtr hitTest(QPointF pos) const;
    // The same for the eye: the object drawn on top at `pos`, whether or not
    // it takes the pointer.
    DisplayObjectPtr drawnAt(QPointF pos) const;

    // Keyboard and input method. A key goes to the focused object and its
    // ancestors or, with nothing focused, to the topmost focus scope and its
    // ancestors; one that none of them takes is Tab or Shift+Tab, which move
    // focus round the tab stops, or Return or Space, which press the
    // focused tab stop. True when something took it.
    bool keyPress(QKeyEvent*);
    // The wheel at `pos`: to the deepest object there, then its ancestors.
    bool wheel(QPointF pos, QPointF delta);
    // How far one notch of a wheel scrolls, in stage pixels.
    static constexpr double WheelNotch = 60;
    // The tab stops that Tab goes round: those inside the topmost focus
    // scope (Container::setFocusScope), or on the whole stage when there is
    // none, that can be seen and pressed, in the order of the tree.
    std::vector<DisplayObjectPtr> tabStops() const;
    std::shared_ptr<Container> focusScope() const;
    // Moves focus to the next tab stop (or the one before), as Tab does.
    bool focusNext(bool backwards = false);
    // Whether the focus change being told of is Tab's (or an arrow's): what
    // a switch user does, not a screen reader's request.
    bool isTabbing() const { return m_tabbing; }
    // Presses a tab stop as a tap on it would: `clicked`, bubbling up.
    bool activate(DisplayObjectPtr const& object);
    // Whether focus is to be seen: keys moved it last, not the pointer, so
    // that a child who only touches never sees a focus ring. Changes fire
    // focusChanged.
    bool focusShown() const { return m_focusShown; }
    // Focus given by keys, shown.
    void setFocusByKeys(DisplayObjectPtr const& object);
    // A ring of `look` that the stage draws over everything round the
    // focused object while focus is shown, unless a container it lies in
    // draws a FocusRing of its own.
    void setFocusLook(FocusRing::Look look);
    // Where that ring is drawn now, in stage coordinates; empty when not.
    QRectF focusRingRect() const;
    void inputMethodEvent(QInputMethodEvent*);
    QVariant inputMethodQuery(Qt::InputMethodQuery) const;
    // Types text into the focused object as key presses would.
    void typeText(QString const& text);
    // A key that an on-screen keyboard types into `target`: it goes to the
    // target and its ancestors as a key from the hardware goes to the
    // focused object, so every rule of the field holds, but it is no sign
    // of a hardware keyboard. True when something took it.
    bool keyPressOn(DisplayObjectPtr const& target, QKeyEvent*);
    // The object that the key being handled went to first (the focused
    // object, or an on-screen keyboard's field); null between keys.
    DisplayObjectPtr keyTarget() const { return m_keyTarget.lock(); }
    // Whether a key that types (a printable character other than a space,
    // Backspace or Delete) has come from the hardware since the start. Tab,
    // Return, Space, the arrows and Escape do not count: two switches send
    // them, and their user may still need a keyboard on the screen.
    bool typingKeysSeen() const { return m_typingKeysSeen; }
    // Fired at the first of them.
    Signal<> typingKeyTyped;

    // The input panel: a text field taken by a touch or a click asks for
    // the platform's (QInputMethod::show) and lets it go when focus leaves
    // it for anything but another field or a part of an on-screen keyboard
    // (DisplayObject::setKeepsFocus). The field it is asked for, or null.
    std::shared_ptr<DisplayObject> inputPanelField() const { return m_panelField.lock(); }
    void showInputPanel(DisplayObject& field);
    void hideInputPanel();
    // Whether the platform shows its own panel (QInputMethod::isVisible;
    // under Wayland, the compositor's), or what a test has put in its place.
    bool platformPanelShown() const;
    void setPlatformPanelProbe(std::function<bool()> probe) { m_panelProbe = std::move(probe); }
    // Fired when a panel is asked for or let go, and when the platform's
    // own comes or goes.
    Signal<> inputPanelChanged;
    // Hides the focus ring until keys move focus again, as a press does.
    void hideFocus();
    DisplayObjectPtr focus() const { return m_focus.lock(); }
    void setFocus(DisplayObjectPtr const& object);
    // Fired when the focused object changes, so the window can update the
    // input method.
    Signal<> focusChanged;
    // Points a screen reader at `object` so that it is read now (a page's
    // text after a turn): it takes the screen reader's focus, not the keys',
    // until focus moves again.
    void pointScreenReaderAt(DisplayObjectPtr const& object) { screenReaderPointed.emit(object); }
    Signal<DisplayObjectPtr const&> screenReaderPointed;

    // Milliseconds on a steady clock: the machine's, unless a test or a
    // driver that moves time itself has set its own.
    using Clock = std::function<std::int64_t()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }
    std::int64_t now() const;

    // One tick: clips on the stage advance a frame, then enterFrame handlers
    // run, then the art warmer takes its share.
    void tick();
    std::uint64_t tickCount() const { return m_ticks; }
    // Whether anything needs the next tick: a clip on the stage, an
    // enterFrame handler, a drag, a press guard still running, or the art
    // warmer's work. With nothing, the window stops its timer and the app
    // sleeps until tickWanted.
    bool needsTick() const;
    // Fired when something may need ticks again (see wake()).
    Signal<> tickWanted;
    // Tells a sleeping window to tick again: called when an object joins
    // the stage, an enterFrame handler is bound, a drag starts, a guard
    // holds presses, or art is queued to warm or refine.
    void wake() { tickWanted.emit(); }

    // Dragging.
    void startDrag(DisplayObjectPtr const& object, QRectF bounds);
    void stopDrag();
    DisplayObjectPtr dragTarget() const { return m_drag.lock(); }

    // Painting. `clip` is in stage coordinates.
    void render(QPainter&, QTransform const& stageToDevice, QRectF const& clip) const;
    // A still of the whole stage, scaled by `deviceScale` into an image of
    // device pixels.
    QImage renderToImage(double deviceScale = 1.0) const;
    // A still as a window of device pixel ratio `ratio` paints it: the
    // stage untransformed, the painter scaling by the image's ratio.
    QImage renderAtRatio(double ratio) const;
    // The stage-to-device transform of the last paint, in device pixels (the
    // window's scale times its device pixel ratio), for preparing what is
    // about to be shown.
    QTransform deviceTransform() const { return m_deviceTransform; }
    // Renders art ahead of its showing and after its first view.
    ArtWarmer& artWarmer() const { return *m_artWarmer; }

    // What has changed since the last paint, in stage coordinates.
    void invalidate(QRectF const& stageRect);
    void invalidateAll();
    bool isDirty() const { return !m_dirty.isEmpty(); }
    // Counts the calls to invalidate(): what is seen has not changed while
    // it stays the same.
    std::uint64_t changeCount() const { return m_changes; }
    QRectF dirtyRect() const { return m_dirty; }
    void clearDirty() { m_dirty = {}; }
    // Fired whenever the area to repaint grows, so that a window asks for
    // the whole of dirtyRect() and not only for the first change of a frame.
    Signal<> needsPaint;

    // Called by Container when `object` (and everything under it) leaves
    // the stage from `formerParent`, before the objects are told: lets go of
    // whatever pointed at them. The pointer is then over the former parent.
    void objectLeaving(DisplayObject const& object, Container& formerParent);

private:
    enum class Reach { Pointer, Sight };
    DisplayObjectPtr hitTestIn(DisplayObjectPtr const& object, QPointF stagePos, Reach reach) const;
    static std::vector<DisplayObjectPtr> chainOf(DisplayObjectPtr const& target);
    void updateHover(QPointF pos);
    void followDrag();
    static bool anythingTicks(DisplayObject const& object, std::int64_t now);
    QImage still(double deviceScale, double ratio) const;

    ContainerPtr m_root;
    QPointF m_pointer;
    std::weak_ptr<DisplayObject> m_pressTarget;  // the deepest object hit by the press
    std::weak_ptr<DisplayObject> m_hover;
    std::weak_ptr<DisplayObject> m_focus;
    std::weak_ptr<DisplayObject> m_drag;
    std::weak_ptr<DisplayObject> m_gestureTarget;
    std::weak_ptr<DisplayObject> m_keyTarget;
    std::weak_ptr<DisplayObject> m_panelField;
    std::function<bool()> m_panelProbe;
    QMetaObject::Connection m_panelWatch;
    bool m_typingKeysSeen { false };
    bool m_tabbing { false };
    bool dispatchKey(DisplayObjectPtr const& first, QKeyEvent*);
    QRectF m_dragBounds;
    QPointF m_dragOffset;
    bool m_pointerDown { false };
    bool m_focusShown { false };
    std::optional<FocusRing::Look> m_focusLook;
    QRectF m_ringDrawn;
    Connection m_ringWatch;
    void updateFocusRing();
    std::uint64_t m_ticks { 0 };
    Clock m_clock;
    QRectF m_dirty;
    std::uint64_t m_changes { 0 };
    mutable QTransform m_deviceTransform;
    std::unique_ptr<ArtWarmer> m_artWarmer;
};

}
