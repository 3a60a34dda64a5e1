// SPDX-License-Identifier: MIT
#include "runtime/FocusRing.h"

#include "runtime/Container.h"
#include "runtime/Stage.h"

#include <QPainter>
#include <QPen>

namespace rt {

std::shared_ptr<FocusRing> FocusRing::create(Look look)
{
    auto ring = std::shared_ptr<FocusRing>(new FocusRing(look));
    ring->setName(QStringLiteral("FocusRing"));
    ring->setMouseEnabled(false);
    auto* self = ring.get();
    // Handlers hold a raw pointer: the ring owns its signals and the
    // connections, so they cannot outlive it.
    ring->m_stageWatch.push_back(ring->addedToStage.connect([self] {
        if (Stage* stage = self->stage())
            self->m_focusWatch = stage->focusChanged.connect([self] { self->follow(); });
        self->follow();
    }));
    ring->m_stageWatch.push_back(ring->removedFromStage.connect([self] {
        self->m_focusWatch.disconnect();
        self->m_tickWatch.disconnect();
        self->m_rect = {};
    }));
    return ring;
}

FocusRing::FocusRing(Look look)
    : m_look(look)
{
}

void FocusRing::follow()
{
    QRectF rect;
    Stage* stage = this->stage();
    Container* scope = parent();
    // What is focused may move (a shelf scrolls): the ring looks again on
    // every tick, but only while focus is shown, so that a screen at rest
    // lets the app sleep.
    bool const shown = stage && scope && stage->focusShown();
    if (shown && !m_tickWatch.isConnected()) {
        auto* self = this;
        m_tickWatch = enterFrame.connect([self] { self->follow(); });
    } else if (!shown) {
        m_tickWatch.disconnect();
    }
    if (shown) {
        auto focused = stage->focus();
        if (focused && focused.get() != scope && scope->contains(focused) && focused->isVisible()) {
            QTransform const toScope = focused->stageTransform() * scope->stageTransform().inverted();
            rect = toScope.mapRect(focused->localBounds()).adjusted(-m_look.margin, -m_look.margin, m_look.margin, m_look.margin);
        }
    }
    if (rect == m_rect)
        return;
    invalidateBounds();
    m_rect = rect;
    invalidate();
}

QRectF FocusRing::contentBounds() const
{
    if (m_rect.isEmpty())
        return {};
    double const w = m_look.width + (m_look.halo.isValid() ? 3 : 0);
    return m_rect.adjusted(-w, -w, w, w);
}

void FocusRing::paintContent(QPainter& p, QTransform const&) const
{
    if (!m_rect.isEmpty())
        paintRing(p, m_rect, m_look);
}

void FocusRing::paintRing(QPainter& p, QRectF const& rect, Look const& look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    if (look.halo.isValid()) {
        p.setPen(QPen(look.halo, look.width + 6));
        p.drawRoundedRect(rect, look.radius, look.radius);
    }
    p.setPen(QPen(look.colour, look.width));
    p.drawRoundedRect(rect, look.radius, look.radius);
    p.restore();
}

}
