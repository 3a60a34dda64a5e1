// SPDX-License-Identifier: MIT
#include "sheet/SaveSheet.h"

#include <QCoreApplication>

#include "art/CoverLayout.h"
#include "art/LabelledButton.h"
#include "runtime/Art.h"
#include "runtime/FocusRing.h"
#include "runtime/LabelLayer.h"
#include "runtime/Stage.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

constexpr double CoverScale = 0.62;

rt::TextFormat words(double size, bool bold, QColor colour = Qt::black)
{
    rt::TextFormat f;
    f.font = QStringLiteral("Comic Sans MS");
    f.size = size;
    f.bold = bold;
    f.align = Qt::AlignHCenter;
    f.colour = colour;
    return f;
}


}

std::shared_ptr<SaveSheet> SaveSheet::create(QString const& colour, QString const& title, QString const& author, QString const& shownName)
{
    auto s = std::shared_ptr<SaveSheet>(new SaveSheet);
    s->setName(QStringLiteral("SaveSheet"));
    // A double tap on Back must not press the cover beneath.
    s->setGuardsUncovered(true);
    s->m_shownName = shownName;
    s->addChild(rt::Art::make(QStringLiteral("MessageDim")));
    auto panel = rt::Art::make(QStringLiteral("SheetPanel"));
    panel->setPosition(PanelBox.x(), PanelBox.y());
    s->addChild(panel);

    // The cover as the preview shows it, smaller, at the panel's left.
    auto cover = rt::Container::create();
    cover->setName(QStringLiteral("SheetCover"));
    CoverLayout::add(*cover, colour, title, author);
    cover->setScale(CoverScale);
    cover->setPosition(120 - CoverLayout::ArtAt.x() * CoverScale, 110 - CoverLayout::ArtAt.y() * CoverScale);
    cover->setMouseEnabled(false);
    s->addChild(cover);

    double const column = 470, width = 440;
    auto head = rt::LabelLayer::create(QCoreApplication::translate("SaveSheet", "Save your book"), words(34, true), width);
    head->setPosition(column, 84);
    s->addChild(head);
    auto called = rt::LabelLayer::create(QCoreApplication::translate("SaveSheet", "Its name:"), words(22, false, QColor(0x55, 0x44, 0x33)), width);
    called->setPosition(column, 150);
    s->addChild(called);
    auto nameBox = rt::Art::make(QStringLiteral("SheetName"));
    nameBox->setPosition(column, 186);
    s->addChild(nameBox);
    // Two lines at most in its box; the file keeps the whole name. The
    // number that sets it apart from another book's stays in sight.
    QString label = shownName;
    if (label.size() > 40) {
        QString number;
        if (qsizetype space = label.lastIndexOf(u' '); space > 0) {
            QString const last = label.mid(space + 1);
            if (!last.isEmpty() && last.size() < 8 && std::all_of(last.begin(), last.end(), [](QChar c) { return c.isDigit(); }))
                number = QStringLiteral(" ") + last;
        }
        qsizetype cut = 38 - number.size();
        if (label.at(cut - 1).isHighSurrogate())
            --cut;
        label = label.left(cut).trimmed() + QChar(0x2026) + number;
    }
    auto name = rt::LabelLayer::create(label, words(label.size() > 22 ? 20 : 28, true), width - 20);
    name->setName(QStringLiteral("SheetFileName"));
    name->setPosition(column + 10, 186 + std::max(0.0, (70 - name->boxSize().height()) / 2));
    s->addChild(name);

    using D = LabelledButton::Design;
    using St = LabelledButton::Style;
    s->m_save = LabelledButton::create(D { "SheetSave", QT_TRANSLATE_NOOP("LabelledButton", "Save"), 44, true, St::Shadowed, "ButtonCloud", QPointF(2, 2), {} });
    s->m_save->setPosition(column + (width - 380) / 2, 282);
    s->m_elsewhere = LabelledButton::create(D { "SheetElsewhere", QT_TRANSLATE_NOOP("LabelledButton", "Another place…"), 20, false, St::Plain, "ButtonMenu", {}, {} });
    s->m_elsewhere->setPosition(column - 20, 436);
    s->m_back = LabelledButton::create(D { "SheetBack", QT_TRANSLATE_NOOP("LabelledButton", "Back"), 40, true, St::Shadowed, "ButtonBack", QPointF(2, 2), {} });
    s->m_back->setPosition(column + width - 214, 420);

    struct Bound {
        rt::DisplayObjectPtr const& button;
        Choice choice;
    };
    // The sheet holds the keys while it is up; Tab goes round its three
    // buttons, Save first, and the ring shows only once keys are used.
    s->setFocusScope(true);
    for (Bound b : { Bound { s->m_save, Choice::Save }, Bound { s->m_elsewhere, Choice::Elsewhere }, Bound { s->m_back, Choice::Back } }) {
        b.button->setTabStop(true);
        s->addChild(b.button);
        Choice const choice = b.choice;
        s->m_connections += b.button->clicked.connect(rt::weakly(s.get(), [choice](SaveSheet& sheet) { sheet.choose(choice); }));
    }
    s->addChild(rt::FocusRing::create({ QColor(0xe9, 0x7a, 0x1b), 5, 16, 6 }));
    // Return saves from the start: Save has the focus, not yet shown.
    s->m_connections += s->addedToStage.connect(rt::weakly(s.get(), [](SaveSheet& sheet) {
        if (auto* stage = sheet.stage())
            stage->setFocus(sheet.m_save);
    }));
    return s;
}

rt::DisplayObjectPtr SaveSheet::focusedButton() const
{
    auto* stage = this->stage();
    auto focused = stage ? stage->focus() : nullptr;
    for (auto const& b : { m_save, m_elsewhere, m_back })
        if (b == focused)
            return b;
    // With no button focused, Return reaches the sheet itself: it saves.
    return m_save;
}

bool SaveSheet::keyEvent(QKeyEvent* e)
{
    // Tab is the stage's. Return and Space press the focused button, and
    // Return saves when none has focus.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        auto const focused = focusedButton();
        choose(focused == m_elsewhere ? Choice::Elsewhere : focused == m_back ? Choice::Back : Choice::Save);
        return true;
    }
    case Qt::Key_Escape:
        choose(Choice::Back);
        return true;
    default:
        return false;
    }
}

void SaveSheet::choose(Choice choice)
{
    // One answer: a second tap or key while it leaves does nothing.
    if (m_chosen)
        return;
    m_chosen = true;
    // NOTE: The handlers may drop the last reference to this sheet.
    auto protector = shared_from_this();
    if (auto* p = parent())
        p->removeChild(protector);
    switch (choice) {
    case Choice::Save:
        saveChosen.emit();
        break;
    case Choice::Elsewhere:
        elsewhereChosen.emit();
        break;
    case Choice::Back:
        backChosen.emit();
        break;
    }
}
