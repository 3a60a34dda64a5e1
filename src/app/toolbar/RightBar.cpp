// SPDX-License-Identifier: MIT
#include "toolbar/RightBar.h"

#include <QCoreApplication>

#include "Icons/PictureIcon.h"
#include "PageEditor.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "runtime/Art.h"
#include "runtime/TextField.h"
#include "toolbar/BottomBar.h"

// Lays out the category labels and the four picture controls, and wires their clicks. A label's
// click goes through the bar to the bottom bar it shares; a control's click calls a static
// function that asks target() afresh for the picture to change. No selection is stored, so the
// controls follow the current page and whatever lies on top of it.
std::shared_ptr<RightBar> RightBar::create(std::shared_ptr<BottomBar> bottomBar)
{
    auto r = std::shared_ptr<RightBar>(new RightBar);
    r->setName(QStringLiteral("RightBar"));
    r->m_bBarRef = std::move(bottomBar);
    r->initializeUI();
    return r;
}

void RightBar::initializeUI()
{
    addChild(rt::Art::make(QStringLiteral("Rightscroll")));

    // The labels run downwards in catalogue order: the first at 150, the second at 182, and so on.
    double y = LabelTop;
    for (auto const& c : Catalog::categories()) {
        auto label = rt::TextField::create();
        label->setName(c.name);
        label->setType(rt::TextField::Type::Dynamic);
        label->setSelectable(false);
        label->setSize(LabelWidth, 28);
        label->setDefaultTextFormat({ .font = QStringLiteral("COMIC SANS MS"), .size = 18, .align = Qt::AlignHCenter });
        label->setFontSource(rt::FontSource::Device);
        QString const shown = Catalog::shownCategory(c.name);
        label->setText(shown);
        // A long name in another language is a size smaller, a pixel at a
        // time, until it fits its pill.
        QRectF const room = shown == c.name ? label->contentBounds() : label->contentBounds().adjusted(PillInset, 0, -PillInset, 0);
        // Size 18 is tested first, and each pass sets the next size down before the test runs
        // again. The last size set is 11, which is kept whether or not the text fits. The half
        // pixel on each side keeps rounding from shrinking a name that fits.
        for (double size = 17; size >= 11 && !room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label->textBounds()); --size) {
            rt::TextFormat format = label->defaultTextFormat();
            format.size = size;
            label->setDefaultTextFormat(format);
        }
        label->setPosition(0, y);
        label->setAccessibleRole(rt::AccessibleRole::Button);
        label->setTabStop(true);
        // A copy for the handler, which outlives this loop; the untranslated name is the one
        // BottomBar::changeIcons() compares.
        QString name = c.name;
        m_connections += label->clicked.connect(rt::weakly(this, [name](RightBar& bar) { bar.changeIcons(name); }));
        addChild(label);
        y += LabelStep;
    }

    auto box = rt::Art::make(QStringLiteral("Controlbox"));
    box->setPosition(8, 345);
    addChild(box);

    struct Control {
        char const* name;
        QPointF at;
        void (*action)();
    };
    // The names serve twice: untranslated they pick the art, and translated they are what a screen
    // reader says. The context "RightBar" must be the same here and in translate(), or the
    // translation is not found.
    Control const controls[] = {
        { QT_TRANSLATE_NOOP("RightBar", "Plus"), { 14, 352 }, &RightBar::changeScaleUp },
        { QT_TRANSLATE_NOOP("RightBar", "Minus"), { 62, 352 }, &RightBar::changeScaleDown },
        { QT_TRANSLATE_NOOP("RightBar", "Rotate"), { 14, 410 }, &RightBar::changeRotate },
        { QT_TRANSLATE_NOOP("RightBar", "Delete"), { 62, 410 }, &RightBar::changeDelete },
    };
    for (auto const& c : controls) {
        auto b = rt::Art::make(QString::fromLatin1(c.name));
        b->setPosition(c.at.x(), c.at.y());
        b->setAccessibleRole(rt::AccessibleRole::Button);
        b->setAccessibleName(QCoreApplication::translate("RightBar", c.name));
        b->setTabStop(true);
        // Copied because `c` refers to a local array that is gone when the click comes.
        auto action = c.action;
        m_connections += b->clicked.connect([action](rt::PointerEvent const&) { action(); });
        addChild(b);
    }
}

void RightBar::changeIcons(QString const& category)
{
    if (m_bBarRef)
        m_bBarRef->changeIcons(category);
}

rt::DisplayObjectPtr RightBar::target()
{
    auto page = PageEditor::currentPage();
    // The first two children do not count as pictures, as in PictureBtn::addtoPage().
    if (!page || page->numChildren() <= 2)
        return nullptr;
    auto top = page->childAt(page->numChildren() - 1);
    // A book file may list a page's text after its pictures; the text box
    // is never scaled, turned or deleted.
    if (!dynamic_cast<PictureIcon*>(top.get()))
        return nullptr;
    return top;
}

void RightBar::changeScaleUp()
{
    // The limit is tested before the step, so a scale just at plusUpTo still grows once more. Only
    // the x scale is tested, while both take the same step.
    auto t = target();
    if (!t || t->scaleX() > BookLimits::plusUpTo)
        return;
    t->setScaleX(t->scaleX() + BookLimits::scaleStep);
    t->setScaleY(t->scaleY() + BookLimits::scaleStep);
}

void RightBar::changeScaleDown()
{
    auto t = target();
    if (!t || t->scaleX() < BookLimits::minusDownTo)
        return;
    t->setScaleX(t->scaleX() - BookLimits::scaleStep);
    t->setScaleY(t->scaleY() - BookLimits::scaleStep);
}

void RightBar::changeRotate()
{
    auto t = target();
    if (!t)
        return;
    // 165 goes to 180, 180 to -180, and the next click to -165, so that turning in steps of 15
    // stays within -180 to 180.
    if (t->rotation() == 180)
        t->setRotation(-180);
    else
        t->setRotation(t->rotation() + 15);
}

void RightBar::changeDelete()
{
    auto t = target();
    if (!t)
        return;
    // The child below then becomes the last one, so repeated clicks delete from the top down until
    // target() gives null.
    if (auto page = PageEditor::currentPage())
        page->removeChild(t);
}
