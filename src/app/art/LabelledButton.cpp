// SPDX-License-Identifier: MIT
#include "art/LabelledButton.h"

#include <QCoreApplication>
#include <cmath>

#include "runtime/Art.h"

namespace {

rt::TextFormat labelFormat(LabelledButton::Design const& s, QColor colour)
{
    rt::TextFormat f;
    f.font = QStringLiteral("Comic Sans MS");
    f.size = s.size;
    f.bold = s.bold;
    f.align = s.style == LabelledButton::Style::Plain ? Qt::AlignHCenter : Qt::AlignLeft;
    f.colour = colour;
    f.letterSpacing = s.size * 0.12;
    f.lineHeight = s.size * 1.2;
    return f;
}

QRectF labelRoom(LabelledButton::Design const& s, rt::DisplayObject const& art)
{
    return s.labelArea.isEmpty() ? art.bounds() : s.labelArea;
}

// One look: the art, then the label layers centred in the label area.
rt::DisplayObjectPtr makeLook(LabelledButton::Design const& s, QString const& art)
{
    auto look = rt::Container::create();
    look->setName(art);
    auto a = rt::Art::make(art);
    look->addChild(a);
    QRectF area = labelRoom(s, *a);
    if (s.style == LabelledButton::Style::Shadowed) {
        auto shadow = rt::LabelLayer::create(s.label, labelFormat(s, LabelledButton::shadowColour()));
        QSizeF box = shadow->boxSize();
        QPointF at = area.center() - QPointF(box.width() / 2, box.height() / 2);
        shadow->setPosition(std::round(at.x() + s.shadow.x()), std::round(at.y() + s.shadow.y()));
        look->addChild(shadow);
    }
    auto text = rt::LabelLayer::create(s.label, labelFormat(s, Qt::black));
    QSizeF box = text->boxSize();
    QPointF at = area.center() - QPointF(box.width() / 2, box.height() / 2);
    text->setPosition(std::round(at.x()), std::round(at.y()));
    look->addChild(text);
    return look;
}

// The largest size, from the design's own down in steps of one pixel to
// half of it, at which the label lies within its room; below that it wraps
// between words at the room's width.
void fitLabel(LabelledButton::Design& s)
{
    auto art = rt::Art::make(s.family);
    // The grey copy lies beside the black text, and must fit too; a few
    // pixels at each end keep the word off the art's rim and arrows.
    QSizeF const room = labelRoom(s, *art).size() - QSizeF(std::abs(s.shadow.x()) + 24, std::abs(s.shadow.y()));
    // The spacing and the line height go with the size, as labelFormat gives them.
    auto const resized = [](rt::TextFormat& f) {
        f.letterSpacing = f.size * 0.12;
        f.lineHeight = f.size * 1.2;
    };
    s.size = rt::LabelLayer::fitted(s.label, labelFormat(s, Qt::black), { room, std::round(s.size / 2), 1, resized }).size;
}

}

std::vector<LabelledButton::Design> const& LabelledButton::designs()
{
    using S = Style;
    QPointF const sh(2, 2);
    // The labels are in English here; create() shows them in the language in use.
    static std::vector<Design> const table {
        { "CreateBtn", QT_TRANSLATE_NOOP("LabelledButton", "Create"), 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "LoadBtn", QT_TRANSLATE_NOOP("LabelledButton", "Load"), 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "ReadBtn", QT_TRANSLATE_NOOP("LabelledButton", "Read"), 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "InstructionsBtn", QT_TRANSLATE_NOOP("LabelledButton", "Instructions"), 18, false, S::Plain, "ButtonMenu", {}, {} },
        { "AboutBtn", QT_TRANSLATE_NOOP("LabelledButton", "About"), 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "QuittomenBtn", QT_TRANSLATE_NOOP("LabelledButton", "Main Menu"), 24, false, S::Shadowed, "ButtonMainMenu", sh, {} },
        { "OpenCloud", QT_TRANSLATE_NOOP("LabelledButton", "OPEN"), 42, true, S::Shadowed, "ButtonCloud", sh, {} },
        { "EditCloud", QT_TRANSLATE_NOOP("LabelledButton", "EDIT COVER"), 40, true, S::Shadowed, "ButtonCloud", sh, {} },
        { "BackImg", QT_TRANSLATE_NOOP("LabelledButton", "Back"), 40, true, S::Shadowed, "ButtonBack", sh, {} },
        { "PrevPage", QT_TRANSLATE_NOOP("LabelledButton", "Page"), 36, false, S::Shadowed, "ButtonPrev", sh, PageLabelArea },
        { "NextPage", QT_TRANSLATE_NOOP("LabelledButton", "Page"), 36, false, S::Shadowed, "ButtonNext", sh, PageLabelArea },
        { "LastPage", QT_TRANSLATE_NOOP("LabelledButton", "Finish"), 36, false, S::Shadowed, "ButtonFinish", QPointF(-1, 2), {} },
        { "SaveBtn", QT_TRANSLATE_NOOP("LabelledButton", "Save"), 36, false, S::Shadowed, "ButtonSave", sh, {} },
    };
    return table;
}

std::shared_ptr<LabelledButton> LabelledButton::create(Design const& english)
{
    auto b = std::shared_ptr<LabelledButton>(new LabelledButton);
    Design design = english;
    design.label = QCoreApplication::translate("LabelledButton", english.label.toUtf8().constData());
    if (design.label != english.label)
        fitLabel(design);
    b->m_design = design;
    b->setName(design.className);
    // Page back and Page next both say "Page"; their arrows tell them apart.
    if (design.className == QStringLiteral("PrevPage"))
        b->setAccessibleDescription(QCoreApplication::translate("LabelledButton", "Back a page"));
    else if (design.className == QStringLiteral("NextPage"))
        b->setAccessibleDescription(QCoreApplication::translate("LabelledButton", "On to the next page"));
    b->setLooks(makeLook(design, design.family), makeLook(design, design.family + QStringLiteral("Over")),
        makeLook(design, design.family + QStringLiteral("Down")), rt::Art::make(design.family));
    return b;
}

void LabelledButton::registerAll()
{
    for (auto const& s : designs())
        rt::Art::registerFactory(s.className, [s] { return create(s); });
}

std::vector<std::shared_ptr<rt::LabelLayer>> LabelledButton::labelLayers(Look look) const
{
    std::vector<std::shared_ptr<rt::LabelLayer>> out;
    if (auto* c = dynamic_cast<rt::Container*>(lookObject(look).get()))
        for (auto const& child : c->children())
            if (auto l = std::dynamic_pointer_cast<rt::LabelLayer>(child))
                out.push_back(l);
    return out;
}
