// SPDX-License-Identifier: MIT
#include "art/Hint.h"

#include "runtime/Art.h"
#include "runtime/LabelLayer.h"
#include "runtime/Stage.h"
#include <QCoreApplication>

#include <cmath>
#include <numbers>

QString Hint::text(Kind kind)
{
    switch (kind) {
    case Kind::PutPicture:
        return QCoreApplication::translate("Hint", "Put a picture on this page first");
    case Kind::PageFull:
        return QCoreApplication::translate("Hint", "This page is full");
    case Kind::BookFull:
        return QCoreApplication::translate("Hint", "This book is full");
    }
    return {};
}

std::shared_ptr<Hint> Hint::show(rt::DisplayObject& screen, Kind kind, rt::DisplayObjectPtr const& bar)
{
    rt::Stage* stage = screen.stage();
    if (!stage)
        return nullptr;
    auto root = stage->root();
    // One hint at a time: a newer one takes the older one's place.
    for (int i = root->numChildren() - 1; i >= 0; --i)
        if (auto older = std::dynamic_pointer_cast<Hint>(root->childAt(i)))
            older->leave();

    auto h = std::shared_ptr<Hint>(new Hint(kind));
    h->setName(QStringLiteral("Hint"));
    // Seen, never in the way: presses go to what lies beneath.
    h->setMouseEnabled(false);
    auto bubble = rt::Art::make(QStringLiteral("HintBubble"));
    h->addChild(bubble);
    rt::TextFormat f;
    f.font = QStringLiteral("Comic Sans MS");
    f.size = 26;
    f.bold = true;
    f.align = Qt::AlignHCenter;
    f.colour = QColor(0x8a, 0x4b, 0x0f);
    // The bubble's face, without its shadow.
    QRectF const face(2, 2, 408, 92);
    // Words longer than the face, as some languages' are, shrink in steps
    // until they fit it with a little room at its ends.
    auto words = rt::LabelLayer::create(text(kind), rt::LabelLayer::fitted(text(kind), f, { { face.width() - 24, rt::LabelLayer::AnyHeight }, 14, 2 }));
    words->setName(QStringLiteral("HintText"));
    words->setAccessibleRole(rt::AccessibleRole::Alert);
    QSizeF const box = words->boxSize();
    words->setPosition(std::round(face.center().x() - box.width() / 2), std::round(face.center().y() - box.height() / 2));
    h->addChild(words);

    QPointF const at = kind == Kind::BookFull ? NearNextAt : NearBarAt;
    h->setPosition(at.x(), at.y());
    if (kind == Kind::PutPicture) {
        h->m_arrow = rt::Art::make(QStringLiteral("HintArrow"));
        h->m_arrow->setPosition(ArrowTipAt.x() - at.x(), ArrowTipAt.y() - at.y());
        h->addChild(h->m_arrow);
        if (bar) {
            h->m_bar = bar;
            h->m_barY = bar->y();
        }
    }
    h->m_ticking = h->enterFrame.connect(rt::weakly(h.get(), &Hint::tick));
    h->m_screenGone = screen.removedFromStage.connect(rt::weakly(h.get(), &Hint::leave));
    root->addChild(h);
    return h;
}

void Hint::tick()
{
    ++m_age;
    // Two hops of the bar and the arrow, then both at rest.
    double const hop = m_age < BounceTicks ? std::abs(std::sin(std::numbers::pi * m_age / (BounceTicks / 2.0))) : 0;
    if (m_arrow)
        m_arrow->setY(ArrowTipAt.y() - y() - ArrowHop * hop);
    if (auto bar = m_bar.lock())
        bar->setY(m_barY - BarHop * hop);
    if (m_age > ShownTicks - FadeTicks)
        setAlpha(std::max(0.0, double(ShownTicks - m_age) / FadeTicks));
    if (m_age >= ShownTicks)
        leave();
}

void Hint::leave()
{
    m_ticking.disconnect();
    m_screenGone.disconnect();
    if (auto bar = m_bar.lock())
        bar->setY(m_barY);
    m_bar.reset();
    // NOTE: Leaving the stage may drop the last reference to this hint.
    auto protector = shared_from_this();
    if (auto* p = parent())
        p->removeChild(protector);
}
