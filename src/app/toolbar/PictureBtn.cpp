// SPDX-License-Identifier: MIT
#include "toolbar/PictureBtn.h"

#include "Icons/PictureIcon.h"
#include "PageEditor.h"
#include "art/Hint.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "codec/XmlReader.h"
#include "runtime/Art.h"

// Makes a button out of a catalogue picture and, on a click, puts a new item of that picture on
// the current page. The button keeps only the picture's name, from which the art, the labels and
// the item are made.
std::shared_ptr<PictureBtn> PictureBtn::create(QString const& picture)
{
    if (!Catalog::isPicture(picture))
        return nullptr;
    auto b = std::shared_ptr<PictureBtn>(new PictureBtn(picture));
    b->addChild(rt::Art::make(picture));
    b->m_connections += b->clicked.connect(rt::weakly(b.get(), &PictureBtn::addtoPage));
    return b;
}

PictureBtn::PictureBtn(QString picture)
    : m_picture(std::move(picture))
{
    setName(m_picture + QStringLiteral("Btn"));
    setAccessibleRole(rt::AccessibleRole::Button);
    setAccessibleName(Catalog::shownPicture(m_picture));
    setTabStop(true);
}

QRectF PictureBtn::contentBounds() const
{
    // Child 0 is the art that create() adds; before that the bounds are empty.
    return numChildren() > 0 ? childAt(0)->bounds() : QRectF();
}

void PictureBtn::addtoPage()
{
    auto page = PageEditor::currentPage();
    if (!page)
        return;
    // A page holds no more pictures than a book file keeps.
    if (page->numChildren() - 2 >= BookLimits::maxPicturesPerPage) {
        // The hint goes with the editor that the button lies in.
        rt::DisplayObject* screen = this;
        // Ends at the topmost ancestor if no editor is found, so `screen` is never null.
        while (screen->parent() && !dynamic_cast<PageEditor*>(screen))
            screen = screen->parent();
        Hint::show(*screen, Hint::Kind::PageFull);
        return;
    }
    auto item = PictureIcon::create(m_picture);
    item->setPosition(200, 200);
    item->setScale(0.75);
    // Added last, the item becomes the topmost child, the one RightBar::target() picks.
    page->addChild(item);
}
