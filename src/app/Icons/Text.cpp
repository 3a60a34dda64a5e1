// SPDX-License-Identifier: MIT
#include "Icons/Text.h"

#include <QCoreApplication>

QString Text::initialText()
{
    return QStringLiteral("\n\n\n") + QCoreApplication::translate("Text", "YOUR TEXT HERE");
}

std::shared_ptr<Text> Text::create()
{
    auto t = std::shared_ptr<Text>(new Text);
    t->setName(QStringLiteral("Text"));
    t->setPosition(DefaultX, DefaultY);
    auto f = rt::TextField::create();
    f->setType(rt::TextField::Type::Input);
    f->setMultiline(true);
    f->setWordWrap(true);
    f->setSize(Width, Height);
    f->setMaxChars(MaxChars);
    f->setDefaultTextFormat({ .font = QStringLiteral("dandelion"), .size = 24, .align = Qt::AlignHCenter });
    f->setFontSource(rt::FontSource::Embedded);
    f->setText(initialText());
    // The story is written from the keys too.
    f->setTabStop(true);
    t->m_field = f;
    t->addChild(f);
    t->m_clearBox = f->focusIn.connect(rt::weakly(t.get(), &Text::clearBox));
    return t;
}

void Text::clearBox()
{
    m_clearBox.disconnect();
    // Only the placeholder goes: a story typed earlier or read from a book
    // file stays, with the caret where the tap put it.
    QString t = m_field->text().trimmed();
    // A book begun in another language holds its placeholder in that one.
    if (t == initialText().trimmed() || t == QStringLiteral("YOUR TEXT HERE"))
        m_field->setText(QString());
}
