// SPDX-License-Identifier: MIT
#include "art/LabelledButton.h"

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

// One look: the art, then the label layers centred in the label area.
rt::DisplayObjectPtr makeLook(LabelledButton::Design const& s, QString const& art)
{
    auto look = rt::Container::create();
    look->setName(art);
    auto a = rt::Art::make(art);
    look->addChild(a);
    QRectF area = s.labelArea.isEmpty() ? a->bounds() : s.labelArea;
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

}

std::vector<LabelledButton::Design> const& LabelledButton::designs()
{
    using S = Style;
    QPointF const sh(2, 2);
    static std::vector<Design> const table {
        { "CreateBtn", "Create", 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "LoadBtn", "Load", 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "ReadBtn", "Read", 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "InstructionsBtn", "Instructions", 18, false, S::Plain, "ButtonMenu", {}, {} },
        { "AboutBtn", "About", 24, false, S::Plain, "ButtonMenu", {}, {} },
        { "QuittomenBtn", "Main Menu", 24, false, S::Shadowed, "ButtonMainMenu", sh, {} },
        { "OpenCloud", "OPEN", 42, true, S::Shadowed, "ButtonCloud", sh, {} },
        { "EditCloud", "EDIT COVER", 40, true, S::Shadowed, "ButtonCloud", sh, {} },
        { "BackImg", "Back", 40, true, S::Shadowed, "ButtonBack", sh, {} },
        { "PrevPage", "Page", 36, false, S::Shadowed, "ButtonPrev", sh, PageLabelArea },
        { "NextPage", "Page", 36, false, S::Shadowed, "ButtonNext", sh, PageLabelArea },
        { "LastPage", "Finish", 36, false, S::Shadowed, "ButtonFinish", QPointF(-1, 2), {} },
        { "SaveBtn", "Save", 36, false, S::Shadowed, "ButtonSave", sh, {} },
    };
    return table;
}

std::shared_ptr<LabelledButton> LabelledButton::create(Design const& design)
{
    auto b = std::shared_ptr<LabelledButton>(new LabelledButton);
    b->m_design = design;
    b->setName(design.className);
    // Page back and Page next both say "Page"; their arrows tell them apart.
    if (design.className == QStringLiteral("PrevPage"))
        b->setAccessibleDescription(QStringLiteral("Back a page"));
    else if (design.className == QStringLiteral("NextPage"))
        b->setAccessibleDescription(QStringLiteral("On to the next page"));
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
