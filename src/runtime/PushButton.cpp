// SPDX-License-Identifier: MIT
#include "runtime/PushButton.h"

#include "runtime/Art.h"

#include <QStringList>

namespace rt {

namespace {

// Whether a point in `part`'s parent's coordinates lies on something that
// `part` or any of its visible descendants draws.
bool hitsShape(DisplayObject const& part, QPointF inParent)
{
    bool invertible = false;
    QPointF p = part.transform().inverted(&invertible).map(inParent);
    if (!invertible)
        return false;
    if (!part.contentBounds().isEmpty() && part.hitTestContent(p))
        return true;
    if (auto const* c = dynamic_cast<Container const*>(&part))
        for (auto const& child : c->children())
            if (child->isVisible() && hitsShape(*child, p))
                return true;
    return false;
}

void collectWords(DisplayObject const& part, QStringList& out)
{
    if (!part.isVisible())
        return;
    if (part.accessibleRole() == AccessibleRole::StaticText) {
        if (QString words = part.accessibleName().simplified(); !words.isEmpty() && !out.contains(words))
            out << words;
        return;
    }
    if (auto const* c = dynamic_cast<Container const*>(&part))
        for (auto const& child : c->children())
            collectWords(*child, out);
}

}

std::shared_ptr<PushButton> PushButton::create(DisplayObjectPtr up, DisplayObjectPtr overLook, DisplayObjectPtr downLook, DisplayObjectPtr hitArea)
{
    auto b = std::shared_ptr<PushButton>(new PushButton);
    b->setLooks(std::move(up), std::move(overLook), std::move(downLook), std::move(hitArea));
    return b;
}

void PushButton::setLooks(DisplayObjectPtr up, DisplayObjectPtr overLook, DisplayObjectPtr downLook, DisplayObjectPtr hitArea)
{
    m_up = std::move(up);
    m_over = overLook ? std::move(overLook) : m_up;
    m_down = downLook ? std::move(downLook) : m_over;
    m_hit = hitArea ? std::move(hitArea) : m_up;
    // The looks are drawn, never hit: the hit area alone decides.
    setMouseChildren(false);
    // A button that a tap has just brought up is not pressed by the second
    // tap of a double tap.
    setGuardedOnArrival(true);
    // Every button is reached by Tab, so that two switches drive the app.
    setTabStop(true);
    show(Look::Up);

    // Handlers hold a raw pointer: the button owns its signals and the
    // bindings, so they cannot outlive it.
    auto* self = this;
    m_connections += pressed.connect([self](PointerEvent const&) {
        self->m_pressedHere = true;
        self->show(Look::Down);
    });
    m_connections += released.connect([self](PointerEvent const&) {
        self->m_pressedHere = false;
        self->show(Look::Over);
    });
    m_connections += over.connect([self](PointerEvent const&) { self->show(self->m_pressedHere ? Look::Down : Look::Over); });
    m_connections += out.connect([self](PointerEvent const&) { self->show(Look::Up); });
    m_connections += removedFromStage.connect([self] {
        self->m_pressedHere = false;
        self->show(Look::Up);
    });
}

DisplayObjectPtr PushButton::lookObject(Look l) const
{
    switch (l) {
    case Look::Up:
        return m_up;
    case Look::Over:
        return m_over;
    case Look::Down:
        return m_down;
    }
    return m_up;
}

void PushButton::show(Look l)
{
    m_look = l;
    auto want = lookObject(l);
    if (numChildren() == 1 && childAt(0) == want)
        return;
    // A look put away comes back with the next press or hover: its rasters
    // stay, so that it is never drawn coarse in between.
    Art::KeepRasters const keep;
    while (numChildren() > 0)
        removeChildAt(numChildren() - 1);
    if (want)
        addChild(want);
}

QRectF PushButton::contentBounds() const
{
    return m_hit ? m_hit->bounds() : QRectF();
}

bool PushButton::hitTestContent(QPointF local) const
{
    // A composite hit area counts wherever any of its parts is hit.
    return m_hit && hitsShape(*m_hit, local);
}

QString PushButton::defaultAccessibleName() const
{
    QStringList words;
    if (m_up)
        collectWords(*m_up, words);
    return words.join(u' ');
}

void PushButton::pointerInput(PointerPhase phase, QPointF, Qt::KeyboardModifiers)
{
    // The press target hears its release wherever it lands: a press that
    // ends off the button must not leave it believing it is still held.
    if (phase == PointerPhase::Release) {
        m_pressedHere = false;
        show(Look::Up);
    }
}

}
