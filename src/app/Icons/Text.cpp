// SPDX-License-Identifier: MIT
#include "Icons/Text.h"

#include "BookReader.h"
#include "art/StoryFit.h"

#include <QCoreApplication>

#include <algorithm>

// Whatever fits the story's room shows whole here and in the reader.
static_assert(StoryFit::Room.width() <= std::min(Text::Width, BookReader::PageTextWidth));
static_assert(StoryFit::Room.height() <= std::min(Text::Height, BookReader::PageTextHeight));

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
    f->setDefaultTextFormat(StoryFit::format(StoryFit::Size));
    f->setFontSource(rt::FontSource::Embedded);
    f->setText(initialText());
    f->setRoomCheck(&StoryFit::fits);
    // The story is written from the keys too.
    f->setTabStop(true);
    f->setAccessibleName(QCoreApplication::translate("Text", "Story"));
    t->m_field = f;
    t->addChild(f);
    t->m_clearBox = f->focusIn.connect(rt::weakly(t.get(), &Text::clearBox));
    t->m_connections += f->changed.connect(rt::weakly(t.get(), &Text::fitStory));
    t->m_connections += f->addedToStage.connect(rt::weakly(t.get(), &Text::fitStory));
    return t;
}

void Text::setText(QString const& text)
{
    m_field->setText(text);
    if (m_field->isOnStage())
        fitStory();
}

void Text::fitStory()
{
    StoryFit::apply(*m_field);
}

void Text::clearBox()
{
    m_clearBox.disconnect();
    // Only the placeholder goes: a story typed earlier or read from a book
    // file stays, with the caret where the tap put it.
    QString t = m_field->text().trimmed();
    // A book begun in another language holds its placeholder in that one.
    if (t == initialText().trimmed() || t == QStringLiteral("YOUR TEXT HERE"))
        setText(QString());
}
