// SPDX-License-Identifier: MIT
#include "save/BookFormat.h"

#include "Icons/Text.h"
#include "book/BookLimits.h"
#include "codec/NumberFormat.h"
#include "runtime/TextField.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace BookFormat {

namespace {

using L = BookLimits;
constexpr double far = L::maxCoordinate;

// The text's initial is the text box's placeholder, Text::initialText().
constexpr Field textFields[] = {
    { "x", Property::X, Text::DefaultX, 0, -far, far },
    { "y", Property::Y, Text::DefaultY, 0, -far, far },
    { "text", Property::Text, 0, 0, 0, L::maxPageTextChars },
};
constexpr std::size_t storyAt = 2;
static_assert(textFields[storyAt].property == Property::Text);

// A picture item is made at its art's own size, unturned, at its page's
// origin; the picture button then puts it where it goes.
constexpr Field pictureFields[] = {
    { "x", Property::X, 0, 0, -far, far },
    { "y", Property::Y, 0, 0, -far, far },
    { "scaleX", Property::ScaleX, 1, 1, L::minScale, L::maxScale },
    { "scaleY", Property::ScaleY, 1, 1, L::minScale, L::maxScale },
    // Any finite turn is taken, and brought into -180...180 as the item
    // holds it.
    { "rotation", Property::Rotation, 0, 0, -1e9, 1e9 },
};
constexpr std::size_t mostFields = std::max(std::size(textFields), std::size(pictureFields));

// Whether `s` holds more than `limit` characters; if so, it keeps the first
// `limit` of them.
bool cutToChars(QString& s, int limit)
{
    if (s.size() <= limit)
        return false;
    qsizetype at = 0;
    for (int n = 0; n < limit && at < s.size(); ++n)
        at += s[at].isHighSurrogate() && at + 1 < s.size() && s[at + 1].isLowSurrogate() ? 2 : 1;
    if (at >= s.size())
        return false;
    s.truncate(at);
    return true;
}

// In the language in use, as a new page's text box holds it.
std::string initialStory()
{
    return bookText(Text::initialText());
}

// Field by field over a table known here, each name and property a
// constant, as straight code: a long book writes this a million times.
template <auto const& fields>
void writeFields(xml::Writer& w, rt::DisplayObject const& item, Text const* text)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ([&] {
            constexpr Field f = fields[I];
            if constexpr (f.property == Property::Text)
                w.leaf(f.name, bookText(text->text()));
            else
                w.number(f.name, valueOf(item, f.property));
        }(),
            ...);
    }(std::make_index_sequence<std::size(fields)>());
}

}

std::span<Field const> fieldsOf(Item item)
{
    if (item == Item::Text)
        return textFields;
    return pictureFields;
}

QString qstr(std::string_view s)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

// NUL characters are dropped: the reader refuses any file that holds one,
// so a title pasted with a NUL in it would otherwise make a book that can
// never be opened again.
std::string bookText(QString const& s)
{
    QByteArray bytes = s.toUtf8();
    bytes.removeIf([](char c) { return c == '\0'; });
    return xml::trimmed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// A cut text ends as any text of a book file does, without white space, so
// that it is saved as it is shown.
QString textOf(xml::Element const& e, std::size_t i, int limit, bool* cut)
{
    auto const* c = e.child(i);
    QString text = c ? qstr(c->text) : QString();
    bool const over = cutToChars(text, limit);
    if (over) {
        auto blank = [](QChar ch) { return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r'; };
        while (!text.isEmpty() && blank(text.back()))
            text.chop(1);
    }
    if (cut)
        *cut = over;
    return text;
}

// A text that is not a finite number gives the fallback, so the item stays
// on its page and usable; a finite number outside the range is brought to
// the nearer end. Scales stay within the editor's range, where a picture
// can be seen, tapped, dragged and changed with Plus and Minus.
double numberOf(xml::Element const& e, std::size_t i, Field const& f)
{
    auto const* c = e.child(i);
    if (!c)
        return f.fallback;
    auto v = xml::parseNumber(c->text);
    if (!v || !std::isfinite(*v))
        return f.fallback;
    return std::clamp(*v, f.low, f.high);
}

QString storyOf(xml::Element const& textElement, bool* cut)
{
    return textOf(textElement, storyAt, static_cast<int>(textFields[storyAt].high), cut);
}

bool storyTooLong(xml::Element const& textElement)
{
    auto const* c = textElement.child(storyAt);
    // Bytes are never fewer than characters.
    if (!c || c->text.size() <= static_cast<std::size_t>(textFields[storyAt].high))
        return false;
    bool cut = false;
    storyOf(textElement, &cut);
    return cut;
}

void place(rt::DisplayObject& item, xml::Element const& e, Item kind)
{
    auto const fields = fieldsOf(kind);
    double x = item.x(), y = item.y();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto const& f = fields[i];
        switch (f.property) {
        case Property::X:
            x = numberOf(e, i, f);
            break;
        case Property::Y:
            y = numberOf(e, i, f);
            break;
        case Property::ScaleX:
            item.setScaleX(numberOf(e, i, f));
            break;
        case Property::ScaleY:
            item.setScaleY(numberOf(e, i, f));
            break;
        case Property::Rotation:
            item.setRotation(numberOf(e, i, f));
            break;
        case Property::Text:
            break;
        }
    }
    // The place as one, as the item takes it: x and y are kept only when
    // both are equal to the item's (the sign of a zero, written back).
    item.setPosition(x, y);
}

void writePicture(xml::Writer& w, std::string_view name, rt::DisplayObject const& item)
{
    w.start(name, std::size(pictureFields));
    writeFields<pictureFields>(w, item, nullptr);
    w.end();
}

void writeText(xml::Writer& w, Text const& item)
{
    w.start(textItemName, std::size(textFields));
    writeFields<textFields>(w, item, &item);
    w.end();
}

void writeAsMade(xml::Writer& w, std::string_view name, Item kind, xml::Element const* e)
{
    auto const fields = fieldsOf(kind);
    // The numbers as an item made from `e` holds them. Its setters leave a
    // value equal to the one held as it was, and its place is set as one,
    // x and y together: that is what decides the sign of a zero written.
    std::array<double, mostFields> v {};
    bool placeKept = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto const& f = fields[i];
        if (f.property == Property::Text)
            continue;
        double value = e ? numberOf(*e, i, f) : f.initial;
        if (f.property == Property::Rotation)
            value = rt::DisplayObject::normalizedRotation(value);
        if (f.property == Property::X || f.property == Property::Y)
            placeKept = placeKept && value == f.initial;
        else if (value == f.initial)
            value = f.initial;
        v[i] = value;
    }
    w.start(name, fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto const& f = fields[i];
        if (f.property == Property::Text)
            w.leaf(f.name, e ? bookText(rt::TextField::storedForm(storyOf(*e))) : initialStory());
        else if (placeKept && (f.property == Property::X || f.property == Property::Y))
            w.number(f.name, f.initial);
        else
            w.number(f.name, v[i]);
    }
    w.end();
}

}
