// SPDX-License-Identifier: MIT
#include "Icons/PictureIcon.h"

#include "PageEditor.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

#include <algorithm>

std::shared_ptr<PictureIcon> PictureIcon::create(QString const& picture)
{
    if (!Catalog::isPicture(picture))
        return nullptr;
    auto item = std::shared_ptr<PictureIcon>(new PictureIcon(picture));
    auto art = rt::Art::make(picture);
    // The item is hit by its art's shape, widened a little (see below), so
    // the art itself takes no pointer.
    art->setMouseEnabled(false);
    item->addChild(art);
    item->m_connections += item->pressed.connect(rt::weakly(item.get(), &PictureIcon::startdrag));
    item->m_connections += item->released.connect(rt::weakly(item.get(), &PictureIcon::stopdrag));
    // Off the stage, a drag cannot go on: it no longer waits for the release.
    item->m_connections += item->removedFromStage.connect(rt::weakly(item.get(), [](PictureIcon& p) { p.m_releaseWatch.disconnect(); }));
    item->m_connections += item->gestured.connect(rt::weakly(item.get(), &PictureIcon::pinch));
    return item;
}

std::string const& PictureIcon::elementName() const
{
    if (m_elementName.empty())
        m_elementName = iconName().toStdString();
    return m_elementName;
}

PictureIcon::PictureIcon(QString picture)
    : m_picture(std::move(picture))
{
    setName(iconName());
    setAccessibleRole(rt::AccessibleRole::Graphic);
    setAccessibleName(Catalog::shownPicture(m_picture));
}

QRectF PictureIcon::contentBounds() const
{
    auto art = childAt(0);
    return art ? art->bounds() : QRectF();
}

bool PictureIcon::hitTestContent(QPointF local) const
{
    // A finger is wider than a drawn line: a press within a few pixels of
    // the art counts, so thin pictures (a line, a curve) are easy to grab.
    auto art = childAt(0);
    if (!art)
        return false;
    double reach = Reach / std::max(0.05, std::abs(scaleX()));
    static constexpr QPointF around[] = { { 0, 0 }, { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 },
        { 0.7, 0.7 }, { -0.7, 0.7 }, { 0.7, -0.7 }, { -0.7, -0.7 } };
    QPointF inArt = local - art->position();
    for (QPointF d : around)
        if (art->hitTestContent(inArt + d * reach))
            return true;
    return false;
}

QRectF PictureIcon::dragBounds() const
{
    double w = width();
    double h = height();
    return QRectF(11 + w / 2, 89 - h / 2, 493 - w, 340 - h / 2);
}

bool PictureIcon::isDragging() const
{
    auto* s = stage();
    return s && s->dragTarget().get() == this;
}

void PictureIcon::startdrag()
{
    startDrag(dragBounds());
    // Any release ends the drag, even one off the picture (where the clamp
    // left it behind the finger), so a picture never stays stuck to it.
    if (auto* s = stage(); s && !m_releaseWatch.isConnected()) {
        m_releaseWatch = s->pointerReleased.connect(rt::weakly(this, &PictureIcon::stopdrag));
    }
}

void PictureIcon::stopdrag()
{
    m_releaseWatch.disconnect();
    if (auto* s = stage(); s && s->dragTarget())
        s->stopDrag();
    bringToTop();
}

void PictureIcon::pinch(rt::GestureEvent const& e)
{
    // Both scales together, within the band the right bar keeps them in;
    // the turn is held within a half turn either way by setRotation.
    switch (e.phase) {
    case rt::GestureEvent::Phase::Begin:
        m_pinchScale = scaleX();
        m_pinchRotation = rotation();
        break;
    case rt::GestureEvent::Phase::Update:
    case rt::GestureEvent::Phase::End: {
        double s = std::clamp(m_pinchScale * e.scale, BookLimits::minScale, BookLimits::maxScale);
        setScaleX(s);
        setScaleY(s);
        setRotation(m_pinchRotation + e.rotation);
        if (e.phase == rt::GestureEvent::Phase::End)
            bringToTop();
        break;
    }
    }
}

void PictureIcon::bringToTop()
{
    auto page = PageEditor::currentPage();
    if (page && parent() == page.get())
        page->setChildIndex(shared_from_this(), page->numChildren() - 1);
}
