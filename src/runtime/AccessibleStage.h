// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/Signal.h"

#include <QAccessible>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QWindow;

namespace rt {

class Stage;

// What a screen reader is shown of a stage in a window. The window's
// accessible interface has for children the objects on the stage that have
// a role (DisplayObject::accessibleRole) and can be seen, in reading order:
// each container's children in rows from the top, left to right within a
// row. A button is named by its words and has a press that taps it where a
// tap reaches it; a text gives its text; an input field is editable text
// with its caret and selection.
//
// A screen reader's focus is an object of its own: it follows the stage's
// focus, goes where the app points it (a page's text after a turn), and
// moves to the first control of a screen that comes, or to an alert that
// comes, so that they are spoken; it leaves the keys' focus and the ring as
// they are, so that a child who only touches sees no ring and the first Tab
// lands where it always does.
//
// Nothing is looked at until assistive technology asks: the objects are
// gathered on the first question after the stage has changed. Only while
// assistive technology is active, a change of the stage has the objects
// looked at again a moment later, and assistive technology is told of
// those that came.
class AccessibleStage : private QAccessible::ActivationObserver {
public:
    AccessibleStage(QWindow& window, Stage& stage, std::function<QTransform()> stageToWindow);
    ~AccessibleStage();
    AccessibleStage(AccessibleStage const&) = delete;
    AccessibleStage& operator=(AccessibleStage const&) = delete;

    // How long after a change of the stage, while assistive technology is
    // active, the objects are looked at again.
    static constexpr int CheckDelayMs = 250;

    QWindow& window() const { return m_window; }
    Stage& stage() const { return m_stage; }

    // The objects shown to screen readers, in reading order.
    std::vector<DisplayObjectPtr> objects() const;
    int indexOf(DisplayObject const* object) const;
    // The interface of an object with a role on this stage, made on first
    // demand and kept while the object stays on the stage; null otherwise.
    QAccessibleInterface* interfaceOf(DisplayObjectPtr const& object) const;
    // The object shown to screen readers under a point of the screen.
    DisplayObjectPtr objectAt(QPoint screenPos) const;
    // Where an object lies on the screen.
    QRect screenRect(DisplayObject const& object) const;

    // Taps the object where a tap reaches it, as a finger would. False when
    // no tap reaches it, or while a dialog holds the window.
    bool press(DisplayObjectPtr const& object);

    // What a screen reader's focus is on; null before anything was told.
    DisplayObjectPtr readerFocus() const { return m_readerFocus.lock(); }
    // Looks at the stage at once, as a moment after a change: for tests.
    void checkNow() { check(); }

private:
    void refresh() const;
    void focusChanged();
    void pointedAt(DisplayObjectPtr const& object);
    // Moves the screen reader's focus and tells of it.
    void moveReaderFocus(DisplayObjectPtr const& object);
    void accessibilityActiveChanged(bool active) override;
    void scheduleCheck();
    // Tells assistive technology of the objects shown since it was last told.
    void check();
    // Lets go of the interfaces of objects that have left the stage. Later,
    // never inside a question: the one asking may still hold one.
    void schedulePurge() const;
    void purge();

    QWindow& m_window;
    Stage& m_stage;
    std::function<QTransform()> m_stageToWindow;
    Connection m_focusWatch;
    Connection m_pointWatch;
    std::weak_ptr<DisplayObject> m_readerFocus;
    Connection m_changeWatch;
    // Whether assistive technology listens: told by Qt, as the platform's
    // bridge comes and goes.
    bool m_active { false };
    bool m_checkScheduled { false };
    std::vector<std::weak_ptr<DisplayObject>> m_told;

    mutable std::vector<std::weak_ptr<DisplayObject>> m_objects;
    mutable std::uint64_t m_gatheredAt { 0 };
    mutable bool m_gathered { false };
    mutable bool m_purgeScheduled { false };
    struct Known {
        std::weak_ptr<DisplayObject> object;
        QAccessible::Id id;
    };
    mutable std::unordered_map<DisplayObject const*, Known> m_interfaces;
    // For the purge that is posted for later: gone with this object.
    std::shared_ptr<AccessibleStage*> m_self { std::make_shared<AccessibleStage*>(this) };
};

}
