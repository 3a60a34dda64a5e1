// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/PointerEvent.h"
#include "runtime/Signal.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVariant>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

class QPainter;
class QKeyEvent;
class QInputMethodEvent;

namespace rt {

class Container;
class Stage;

// What a screen reader is told that an object is. An object with a role is
// shown to it whole, its descendants inside it; one without (the default for
// most art) is passed over, and its children are looked at. An alert is a
// text that a screen reader speaks as it comes ("Saved!"); a paragraph, a
// text that is read as a whole (a page of a story).
enum class AccessibleRole : std::uint8_t { None, Button, StaticText, EditableText, Graphic, Alert, Paragraph };

class DisplayObject;

// The tick's signal: a handler bound to it asks the stage for ticks, and
// wakes a stage that sleeps.
class FrameSignal : public Signal<> {
public:
    explicit FrameSignal(DisplayObject& owner)
        : m_owner(owner)
    {
    }
    [[nodiscard]] Connection connect(Handler handler);

private:
    DisplayObject& m_owner;
};

// A node of the scene tree: a position, scale, rotation, opacity and
// visibility, and whatever it draws. Notifies pointer events that reach it
// (its own or bubbled up from its descendants), each frame tick while it is on
// the stage, and its leaving the stage.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();

    DisplayObject(DisplayObject const&) = delete;
    DisplayObject& operator=(DisplayObject const&) = delete;

    // A name for tests and debugging; art symbols use their class name.
    QString const& name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    QPointF position() const { return { m_x, m_y }; }

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s) { setScaleX(s), setScaleY(s); }

    // Degrees, clockwise; a value outside -180…180 is brought into it by
    // adding or subtracting 360 (195 becomes -165; 180 stays 180).
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    static double normalizedRotation(double degrees);

    double alpha() const { return m_alpha; }
    void setAlpha(double a);

    bool isVisible() const { return m_visible; }
    void setVisible(bool v);

    // Whether the pointer can hit this object (and, for a container, its children).
    bool isMouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool e) { m_mouseEnabled = e; }

    Container* parent() const { return m_parent; }
    Stage* stage() const;
    bool isOnStage() const { return stage() != nullptr; }

    // From this object's coordinates to its parent's.
    QTransform transform() const;
    // From this object's coordinates to the stage's.
    QTransform stageTransform() const;
    QPointF localToStage(QPointF p) const { return stageTransform().map(p); }
    QPointF stageToLocal(QPointF p) const;

    // The box around what this object draws, children excluded, in its own
    // coordinates. Empty for an object that draws nothing.
    virtual QRectF contentBounds() const { return {}; }
    // The box around content and children in this object's own coordinates.
    virtual QRectF localBounds() const { return contentBounds(); }
    // The axis-aligned box, in the parent's coordinates, around the object's
    // content and children after its own scale and rotation.
    QRectF bounds() const { return transform().mapRect(localBounds()); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }

    // Whether a point in this object's own coordinates lies on something
    // that it draws (children excluded).
    virtual bool hitTestContent(QPointF local) const { return contentBounds().contains(local); }

    // Draws the content (children excluded) with the painter set to the
    // given stage-to-device transform and opacity already applied.
    virtual void paintContent(QPainter&, QTransform const& toDevice) const { (void)toDevice; }

    // Asks the stage to repaint this object's area before the next frame.
    void invalidate();

    // Starts dragging this object: it follows the pointer, keeping its offset,
    // with its position clamped into `bounds` (parent coordinates).
    void startDrag(QRectF bounds);
    void stopDrag();


    // Called by the stage on every tick before enterFrame handlers run.
    virtual void advanceFrame() { }

    // Keyboard focus. An object that accepts focus gets it on a press on it
    // and loses it on a press elsewhere; keys and input-method events go to
    // the focused object, and a key it does not take goes on to its
    // ancestors (true: taken).
    virtual bool acceptsFocus() const { return m_tabStop; }
    bool hasFocus() const;
    virtual void focusChanged(bool focused) { (void)focused; }
    virtual bool keyEvent(QKeyEvent*) { return false; }
    // A control that Tab reaches (Shift+Tab going back), in the order of
    // the tree, and that Return or Space presses as a click would.
    bool isTabStop() const { return m_tabStop; }
    void setTabStop(bool stop) { m_tabStop = stop; }
    // A part of an on-screen keyboard: a press on it or inside it leaves
    // focus where it is, so its keys type into the field that has it, and
    // focus moved onto it by Tab keeps the field's input panel.
    bool keepsFocus() const { return m_keepsFocus; }
    void setKeepsFocus(bool keeps) { m_keepsFocus = keeps; }
    // Whether this object or one of its ancestors keeps focus.
    bool keepsFocusHere() const;
    // The wheel (or two fingers on a touchpad) over this object or below
    // it: `delta` in stage pixels, positive towards the top and the left.
    // True: taken; otherwise it goes on to the ancestors.
    virtual bool wheelEvent(QPointF delta) { (void)delta; return false; }
    virtual void inputMethodEvent(QInputMethodEvent*) { }
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery) const;

    // The second tap of a double tap must not land on what the first one
    // brought up. An object guarded on arrival refuses presses in its first
    // Stage::PressGuardMs on the stage (buttons are, and the app's text
    // fields); holdPresses() makes it refuse them for as long from now (a
    // control that has just acted). A press on an object that refuses
    // presses, or on anything inside it, is dropped whole: nothing hears it,
    // and its release clicks nothing. An object taken off and put back in
    // the same frame has not arrived: it keeps taking presses as it did.
    void setGuardedOnArrival(bool guarded) { m_guardedOnArrival = guarded; }
    // An overlay that a tap closes: when it leaves its parent, the parent
    // (what it uncovers) refuses presses for Stage::PressGuardMs, so the
    // second tap of a double tap on its close lands on nothing.
    void setGuardsUncovered(bool guards) { m_guardsUncovered = guards; }
    void holdPresses();
    bool takesPresses() const;
    // Whether a press on this object is taken: neither it nor any of its
    // ancestors refuses presses just now.
    bool takesPressesHere() const;

    // What a screen reader is told of this object. Unset, the role and the
    // name are the object's own: a button is a button named by the words on
    // it, a box of text is its text, art is passed over.
    AccessibleRole accessibleRole() const;
    void setAccessibleRole(AccessibleRole role);
    QString accessibleName() const;
    void setAccessibleName(QString name);
    QString accessibleDescription() const;
    void setAccessibleDescription(QString description);

    // Raw pointer phases on the object under the press, in its own
    // coordinates (moves and the release keep going to the pressed object).
    enum class PointerPhase { Press, Move, Release };
    virtual void pointerInput(PointerPhase, QPointF local, Qt::KeyboardModifiers) { (void)local; }

protected:
    DisplayObject() = default;
    virtual AccessibleRole defaultAccessibleRole() const { return AccessibleRole::None; }
    virtual QString defaultAccessibleName() const { return {}; }
    // The area that the object covered when last painted, in stage coordinates.
    void invalidateBounds();
    // Called as the object leaves the stage, before removedFromStage is
    // emitted: what it keeps only for being drawn can be given back.
    virtual void leftStage() { }

private:
    // The place and shape first, next to the object's type: a walk over a
    // long book's items reads little else.
    double m_x { 0 }, m_y { 0 };
    double m_scaleX { 1 }, m_scaleY { 1 };
    double m_rotation { 0 };

public:
    Signal<PointerEvent const&> pressed;
    Signal<PointerEvent const&> released;
    Signal<PointerEvent const&> clicked;
    Signal<PointerEvent const&> over;
    Signal<PointerEvent const&> out;
    // A two-finger gesture begun on this object or below it.
    Signal<GestureEvent const&> gestured;
    FrameSignal enterFrame { *this };
    Signal<> removedFromStage;
    Signal<> addedToStage;

private:
    friend class Container;
    friend class Stage;
    void setParent(Container* p) { m_parent = p; }

    QString m_name;
    // Set for the few objects that the app describes to screen readers.
    struct AccessibleText {
        std::optional<AccessibleRole> role;
        std::optional<QString> name;
        QString description;
    };
    std::unique_ptr<AccessibleText> m_accessible;
    mutable QTransform m_transform;
    mutable bool m_transformStale { false };
    double m_alpha { 1 };
    bool m_visible { true };
    bool m_mouseEnabled { true };
    bool m_guardedOnArrival { false };
    bool m_guardsUncovered { false };
    bool m_tabStop { false };
    bool m_keepsFocus { false };
    // Stage time before which presses are refused.
    std::int64_t m_pressesRefusedUntil { std::numeric_limits<std::int64_t>::min() };
    // The stage and tick in which this object last left the stage.
    Stage const* m_leftStage { nullptr };
    std::uint64_t m_leftAtTick { 0 };
    Container* m_parent { nullptr };
    Stage* m_rootOf { nullptr }; // set on the stage's root only
    // Whether this object was last told that it joined the stage (and not
    // yet that it left it), so that each arrival and departure is told once.
    bool m_toldOnStage { false };

protected:
    // The object's bindings to signals, its own or others': they end with
    // it (see Connection). Last, away from what a paint reads.
    Connections m_connections;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}
