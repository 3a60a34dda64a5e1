// SPDX-License-Identifier: MIT
#include "sheet/SavedNote.h"

#include "runtime/Art.h"
#include "runtime/LabelLayer.h"

// Builds a panel with its words centred on it, then lets the note count its own frames until it is
// done. create() hooks tick() to enterFrame and keeps the connection in the note, so tick() can
// end it and take the note off its parent.
std::shared_ptr<SavedNote> SavedNote::create()
{
    auto n = std::shared_ptr<SavedNote>(new SavedNote);
    n->setName(QStringLiteral("SavedNote"));
    // Seen, never in the way: presses go to what lies beneath.
    n->setMouseEnabled(false);
    auto panel = rt::Art::make(QStringLiteral("SavedNote"));
    n->addChild(panel);
    rt::TextFormat f;
    f.font = QStringLiteral("Comic Sans MS");
    f.size = 40;
    f.bold = true;
    f.align = Qt::AlignHCenter;
    f.colour = QColor(0x2f, 0x6b, 0x46);
    auto words = rt::LabelLayer::create(text(), f);
    words->setAccessibleRole(rt::AccessibleRole::Alert);
    QSizeF const box = words->boxSize();
    words->setPosition(std::round((panel->width() - box.width()) / 2), std::round((panel->height() - box.height()) / 2));
    n->addChild(words);
    n->setPosition(std::round((1024 - panel->width()) / 2), 250);
    n->m_ticking = n->enterFrame.connect(rt::weakly(n.get(), &SavedNote::tick));
    return n;
}

void SavedNote::tick()
{
    ++m_age;
    int const fade = 6;
    // With 24 ticks shown and a fade of 6, ages up to 18 leave the alpha alone; 19 gives 5/6, 21
    // gives 1/2 and 24 gives 0, the tick on which the note leaves.
    if (m_age > ShownTicks - fade)
        setAlpha(std::max(0.0, double(ShownTicks - m_age) / fade));
    if (m_age < ShownTicks)
        return;
    m_ticking.disconnect();
    // NOTE: Leaving the stage may drop the last reference to this note.
    auto protector = shared_from_this();
    if (auto* p = parent())
        p->removeChild(protector);
}
