// SPDX-License-Identifier: MIT
#include "runtime/DisplayObject.h"

#include "runtime/Container.h"
#include "runtime/Rotation.h"
#include "runtime/Stage.h"

#include <cmath>

namespace rt {

// Keeps a scene node's place, shape and opacity, turns them into transforms, and reports to the
// stage what has to be repainted. The stage is found by walking up the parents, so off a stage the
// repaint, drag and press-hold calls do nothing. Setters that move or reshape the node mark the
// old area, change the value, drop the cached transform, then mark the new area. Focus, press and
// screen reader queries read the same tree and stage.
DisplayObject::~DisplayObject() = default;

// Nothing is cached, so a branch that moves to another parent needs no update; the cost is one
// step per ancestor.
Stage* DisplayObject::stage() const
{
    DisplayObject const* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o->m_rootOf;
}

void DisplayObject::setX(double x)
{
    if (x == m_x)
        return;
    // Must come before the change: it measures with the old transform, and what was drawn there
    // would otherwise stay on the screen.
    invalidateBounds();
    m_x = x;
    // Has to be set before the second call, which would otherwise mark the old area again.
    m_transformStale = true;
    invalidateBounds();
}

void DisplayObject::setY(double y)
{
    if (y == m_y)
        return;
    invalidateBounds();
    m_y = y;
    m_transformStale = true;
    invalidateBounds();
}

void DisplayObject::setPosition(double x, double y)
{
    // Both coordinates change between one pair of repaint requests, where setX() and setY() would
    // make two.
    if (x == m_x && y == m_y)
        return;
    invalidateBounds();
    m_x = x;
    m_y = y;
    m_transformStale = true;
    invalidateBounds();
}

void DisplayObject::setScaleX(double s)
{
    if (s == m_scaleX)
        return;
    invalidateBounds();
    m_scaleX = s;
    m_transformStale = true;
    invalidateBounds();
}

void DisplayObject::setScaleY(double s)
{
    if (s == m_scaleY)
        return;
    invalidateBounds();
    m_scaleY = s;
    m_transformStale = true;
    invalidateBounds();
}

double DisplayObject::normalizedRotation(double degrees)
{
    // The qualifier picks the free function; without it this member would call itself.
    return rt::normalizedRotation(degrees);
}

void DisplayObject::setRotation(double degrees)
{
    double r = normalizedRotation(degrees);
    // Compared after normalizing, so 195 on an object already at -165 changes nothing.
    if (r == m_rotation)
        return;
    invalidateBounds();
    m_rotation = r;
    m_transformStale = true;
    invalidateBounds();
}

void DisplayObject::setAlpha(double a)
{
    if (a == m_alpha)
        return;
    m_alpha = a;
    // Once is enough, as opacity does not change the area covered.
    invalidateBounds();
}

void DisplayObject::setVisible(bool v)
{
    if (v == m_visible)
        return;
    invalidateBounds();
    m_visible = v;
    invalidateBounds();
}

QTransform DisplayObject::transform() const
{
    // Painting and hit testing ask for it many times a frame; the sine and
    // cosine of a rotation are worth keeping.
    if (m_transformStale) {
        // Scale first, then rotate (clockwise on a y-down screen), then move.
        QTransform t;
        // Each call goes in front of the earlier ones, so the last meets a point first: with scale
        // 2, rotation 90 and x 10, (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
        t.translate(m_x, m_y);
        if (m_rotation != 0)
            t.rotate(m_rotation);
        if (m_scaleX != 1 || m_scaleY != 1)
            t.scale(m_scaleX, m_scaleY);
        m_transform = t;
        m_transformStale = false;
    }
    return m_transform;
}

QTransform DisplayObject::stageTransform() const
{
    QTransform t = transform();
    // The left factor applies first: the origin of a child at x 10, in a parent at x 5 with scale
    // 2, lands at 25.
    for (DisplayObject const* p = m_parent; p; p = p->m_parent)
        t = t * p->transform();
    return t;
}

QPointF DisplayObject::stageToLocal(QPointF p) const
{
    bool invertible = false;
    QTransform inv = stageTransform().inverted(&invertible);
    // A scale of 0 here or in an ancestor has no inverse; the result is then (0, 0), which callers
    // can't tell from a real hit on the origin.
    return invertible ? inv.map(p) : QPointF();
}

void DisplayObject::invalidateBounds()
{
    Stage* s = stage();
    if (!s)
        return;
    // Opacity and visibility of the ancestors do not matter here: a larger
    // repaint is harmless.
    QTransform t = stageTransform();
    QRectF r = t.mapRect(localBounds());
    s->invalidate(r.adjusted(-2, -2, 2, 2));
}

void DisplayObject::invalidate()
{
    invalidateBounds();
}

void DisplayObject::startDrag(QRectF bounds)
{
    // shared_from_this() needs a shared_ptr that already owns the object, so this can't be called
    // from a constructor on the stage.
    if (Stage* s = stage())
        s->startDrag(shared_from_this(), bounds);
}

void DisplayObject::stopDrag()
{
    // Another object's drag is left running.
    if (Stage* s = stage(); s && s->dragTarget().get() == this)
        s->stopDrag();
}

void DisplayObject::holdPresses()
{
    if (Stage* s = stage()) {
        m_pressesRefusedUntil = s->now() + Stage::PressGuardMs;
        s->wake();
    }
}

Connection FrameSignal::connect(Handler handler)
{
    Connection c = Signal<>::connect(std::move(handler));
    // Off the stage there is nothing to wake; Container::notifyAddedToStage() does it when the
    // object joins.
    if (Stage* s = m_owner.stage())
        s->wake();
    return c;
}

bool DisplayObject::takesPresses() const
{
    Stage* s = stage();
    // The end is exclusive: presses are taken again once now() reaches the stored time. The
    // initial minimum refuses none.
    return !s || s->now() >= m_pressesRefusedUntil;
}

bool DisplayObject::takesPressesHere() const
{
    for (DisplayObject const* o = this; o; o = o->parent())
        if (!o->takesPresses())
            return false;
    return true;
}

bool DisplayObject::keepsFocusHere() const
{
    for (DisplayObject const* o = this; o; o = o->parent())
        if (o->m_keepsFocus)
            return true;
    return false;
}

bool DisplayObject::hasFocus() const
{
    Stage* s = stage();
    return s && s->focus().get() == this;
}

QVariant DisplayObject::inputMethodQuery(Qt::InputMethodQuery) const
{
    return {};
}

AccessibleRole DisplayObject::accessibleRole() const
{
    // A role set to None still counts as set and hides the default.
    if (m_accessible && m_accessible->role)
        return *m_accessible->role;
    return defaultAccessibleRole();
}

void DisplayObject::setAccessibleRole(AccessibleRole role)
{
    if (!m_accessible)
        m_accessible = std::make_unique<AccessibleText>();
    m_accessible->role = role;
    // What a screen reader is shown is looked at again after a change.
    invalidate();
}

QString DisplayObject::accessibleName() const
{
    // Likewise, a name set to an empty string replaces the default one.
    if (m_accessible && m_accessible->name)
        return *m_accessible->name;
    return defaultAccessibleName();
}

void DisplayObject::setAccessibleName(QString name)
{
    if (!m_accessible)
        m_accessible = std::make_unique<AccessibleText>();
    m_accessible->name = std::move(name);
    invalidate();
}

QString DisplayObject::accessibleDescription() const
{
    return m_accessible ? m_accessible->description : QString();
}

void DisplayObject::setAccessibleDescription(QString description)
{
    if (!m_accessible)
        m_accessible = std::make_unique<AccessibleText>();
    m_accessible->description = std::move(description);
    invalidate();
}

}
