// SPDX-License-Identifier: MIT
#include "Icons/PictureIcon.h"

#include "PageEditor.h"
#include "book/Catalog.h"
#include "runtime/Art.h"
#include "runtime/Stage.h"

std::shared_ptr<PictureIcon> PictureIcon::create(QString const& picture)
{
    if (!Catalog::isPicture(picture))
        return nullptr;
    auto item = std::shared_ptr<PictureIcon>(new PictureIcon(picture));
    item->addChild(rt::Art::make(picture));
    PictureIcon* self = item.get();
    item->pressed.connect([self](rt::PointerEvent const&) { self->startdrag(); });
    item->released.connect([self](rt::PointerEvent const&) { self->stopdrag(); });
    item->removedFromStage.connect([self] { self->m_releaseWatch.disconnect(); });
    return item;
}

PictureIcon::PictureIcon(QString picture)
    : m_picture(std::move(picture))
{
    setName(iconName());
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
        PictureIcon* self = this;
        m_releaseWatch = s->pointerReleased.connect([self](QPointF) { self->stopdrag(); });
    }
}

void PictureIcon::stopdrag()
{
    m_releaseWatch.disconnect();
    if (auto* s = stage(); s && s->dragTarget())
        s->stopDrag();
    bringToTop();
}

void PictureIcon::bringToTop()
{
    auto page = PageEditor::currentPage();
    if (page && parent() == page.get())
        page->setChildIndex(shared_from_this(), page->numChildren() - 1);
}
