// SPDX-License-Identifier: MIT
#include "save/BookFields.h"

#include "codec/NumberFormat.h"
#include "codec/XmlWriter.h"

#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace BookFormat {

namespace {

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

}
