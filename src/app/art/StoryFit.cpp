// SPDX-License-Identifier: MIT
#include "art/StoryFit.h"

#include "art/TextFit.h"
#include "runtime/TextField.h"

namespace StoryFit {

namespace {

// The face's own line spacing is generous; a shrunk story keeps its lines
// closer, so that more of them fit at a size still large.
constexpr double ShrunkLineSpacing = 0.8;

// A text longer than this fits not even at the floor, however it breaks:
// it is not laid out to find that out (a file can hold ten thousand
// characters on a page).
constexpr qsizetype MostThatFits = 1200;

// Measured in a field of its own the size of the room, never shown; made
// once and kept to the end, as the fonts are.
rt::TextField& measure()
{
    static auto* const field = [] {
        auto* f = new std::shared_ptr<rt::TextField>(rt::TextField::create());
        (*f)->setType(rt::TextField::Type::Dynamic);
        (*f)->setMultiline(true);
        (*f)->setWordWrap(true);
        (*f)->setFontSource(rt::FontSource::Embedded);
        (*f)->setSize(Room.width(), Room.height());
        return f;
    }();
    return **field;
}

// The caret keeps the field's inset of 2 from the box's lower edge, or an
// editor's box scrolls to show it.
QRectF room()
{
    return QRectF(0, 0, Room.width(), Room.height() - 2);
}

void resize(rt::TextField& f, double size)
{
    f.setDefaultTextFormat(format(size));
}

// The caret's lines count: an editor's box never scrolls to show them.
constexpr auto Lines = TextFit::Lines::All;

}

rt::TextFormat format(double size)
{
    rt::TextFormat f { .font = QStringLiteral("dandelion"), .size = size, .align = Qt::AlignHCenter };
    if (size < Size)
        f.lineSpacing = ShrunkLineSpacing;
    return f;
}

namespace {

struct Measured {
    double size;
    bool fits;
};

Measured measured(QString const& text)
{
    if (text.size() > MostThatFits)
        return { Floor, false };
    // The editor asks of each key whether the text it leaves fits, then
    // for that text's size: measured once.
    static auto* const last = new std::pair<QString, Measured>(QString(), { Size, true });
    if (last->first == text)
        return last->second;
    rt::TextField& f = measure();
    f.setText(text);
    Measured m { Size, true };
    // Most stories fit at once; one that fits not even at the floor is
    // found without the steps between. The size follows from the text
    // alone, never from what was measured before, so that the editor and
    // the reader, whatever each showed last, choose the same.
    resize(f, Size);
    if (!TextFit::fits(f, room(), Lines)) {
        resize(f, Floor);
        if (!TextFit::fits(f, room(), Lines))
            m = { Floor, false };
        else if (TextFit::shrink(f, { Size - Step, Floor, Step }, room(), Lines, resize))
            m.size = f.defaultTextFormat().size;
    }
    *last = { text, m };
    return m;
}

}

double sizeFor(QString const& text)
{
    return measured(text).size;
}

bool fits(QString const& text)
{
    return measured(text).fits;
}

void apply(rt::TextField& field)
{
    double const size = sizeFor(field.text());
    if (field.defaultTextFormat().size != size || field.defaultTextFormat().lineSpacing != format(size).lineSpacing)
        field.setDefaultTextFormat(format(size));
}

}
