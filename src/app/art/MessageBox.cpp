// SPDX-License-Identifier: MIT
#include "art/MessageBox.h"

#include "art/LabelledButton.h"
#include "runtime/Art.h"
#include "runtime/LabelLayer.h"
#include "runtime/Stage.h"

#include <QKeyEvent>

bool MessageBox::keyEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        if (rt::Stage* stage = this->stage())
            return stage->activate(m_ok);
        return false;
    default:
        return false;
    }
}

std::shared_ptr<MessageBox> MessageBox::create(QString const& headline, QString const& reason)
{
    auto m = std::shared_ptr<MessageBox>(new MessageBox);
    m->setName(QStringLiteral("MessageBox"));
    // A double tap on OK must not press what the message lay over.
    m->setGuardsUncovered(true);
    m->addChild(rt::Art::make(QStringLiteral("MessageDim")));
    auto panel = rt::Art::make(QStringLiteral("MessagePanel"));
    panel->setPosition(212, 170);
    m->addChild(panel);

    rt::TextFormat f;
    f.font = QStringLiteral("Comic Sans MS");
    f.size = 30;
    f.bold = true;
    f.align = Qt::AlignHCenter;
    f.letterSpacing = 30 * 0.04;
    // The headline keeps to one line between the panel's corners, a size
    // smaller at a time, so that it never runs into the reason beneath it.
    f = rt::LabelLayer::fitted(headline, f, { { HeadlineRoom, rt::LabelLayer::AnyHeight }, 18, 1, [](rt::TextFormat& g) { g.letterSpacing = g.size * 0.04; } });
    auto head = rt::LabelLayer::create(headline, f, 560);
    head->setPosition(232, 200);
    m->addChild(head);

    f.size = 20;
    f.bold = false;
    f.letterSpacing = 0;
    f.colour = QColor(0x44, 0x44, 0x44);
    // One line: a long system message is cut rather than spilling out.
    QString line = reason.section(u'\n', 0, 0);
    if (line.size() > 70)
        line = line.left(67) + QStringLiteral("...");
    auto why = rt::LabelLayer::create(line, f, 560);
    why->setPosition(232, 262);
    m->addChild(why);
    // Spoken as it comes, the headline and its reason as one alert.
    head->setAccessibleRole(rt::AccessibleRole::Alert);
    bool const stopped = !headline.isEmpty() && headline.back().isPunct();
    head->setAccessibleName(headline + (stopped ? QStringLiteral(" ") : QStringLiteral(". ")) + line);
    why->setAccessibleRole(rt::AccessibleRole::None);

    LabelledButton::Design ok { "MessageOK", QT_TRANSLATE_NOOP("LabelledButton", "OK"), 36, false, LabelledButton::Style::Shadowed, "ButtonSave", QPointF(2, 2), {} };
    m->m_ok = LabelledButton::create(ok);
    m->m_ok->setPosition(432, 330);
    m->m_connections += m->m_ok->clicked.connect(rt::weakly(m.get(), [](MessageBox& box) {
        rt::Stage* stage = box.stage();
        // NOTE: Leaving the parent may drop the last owner of the box.
        auto protector = box.shared_from_this();
        if (auto* p = box.parent())
            p->removeChild(protector);
        // A switch user goes on from the control the message came over.
        if (auto before = box.m_focusBefore.lock(); stage && before && before->isOnStage() && !stage->focus())
            stage->setFocus(before);
    }));
    m->addChild(m->m_ok);
    m->setFocusScope(true);
    // OK has the focus from the start, not yet shown, so Return takes the
    // message away.
    m->m_connections += m->addedToStage.connect(rt::weakly(m.get(), [](MessageBox& box) {
        if (rt::Stage* stage = box.stage()) {
            box.m_focusBefore = stage->focus();
            stage->setFocus(box.m_ok);
        }
    }));
    return m;
}
