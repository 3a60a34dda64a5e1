// SPDX-License-Identifier: MIT
#pragma once

#include "book/BookLimits.h"
#include "codec/XmlElement.h"

#include <QString>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

// The book file's form: where the cover and the pages stand in the root,
// and the one table of an item element's fields (their names in order,
// what a new item holds, what a missing or unreadable value reads as, the
// range a value read is brought into), with how a value is read. Qt Core
// and the codec alone: the app's items (BookFormat.h) and the command-line
// tool's report, which starts no GUI, both go by it.
namespace BookFormat {

// The root's children: the cover fields, then every "pages" element, the
// newest first.
inline constexpr char const* rootName = "book";
inline constexpr char const* coverFieldNames[] = { "title", "author", "color" };
inline constexpr char const* pagesName = "pages";
inline constexpr std::size_t pagesAt = std::size(coverFieldNames);
inline constexpr char const* textItemName = "Text";

enum class Item { Text, Picture };
// What a field holds of its item.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Text };

struct Field {
    std::string_view name;
    Property property;
    // What a new item holds.
    double initial;
    // What a missing child, or a text that is no finite number, reads as.
    double fallback;
    // Where a number read is brought into; the text's `high` is its most
    // characters.
    double low, high;
};

namespace detail {
constexpr double far = BookLimits::maxCoordinate;
}

// An item element's fields, each at its position: "Text" holds x, y and
// text; a picture x, y, scaleX, scaleY and rotation. The text's initial is
// the text box's placeholder, Text::initialText(), and its place the text
// box's own (Text::DefaultX, Text::DefaultY).
inline constexpr Field textFields[] = {
    { "x", Property::X, 519, 0, -detail::far, detail::far },
    { "y", Property::Y, 25, 0, -detail::far, detail::far },
    { "text", Property::Text, 0, 0, 0, BookLimits::maxPageTextChars },
};
inline constexpr std::size_t storyAt = 2;
static_assert(textFields[storyAt].property == Property::Text);

// A picture item is made at its art's own size, unturned, at its page's
// origin; the picture button then puts it where it goes.
inline constexpr Field pictureFields[] = {
    { "x", Property::X, 0, 0, -detail::far, detail::far },
    { "y", Property::Y, 0, 0, -detail::far, detail::far },
    { "scaleX", Property::ScaleX, 1, 1, BookLimits::minScale, BookLimits::maxScale },
    { "scaleY", Property::ScaleY, 1, 1, BookLimits::minScale, BookLimits::maxScale },
    // Any finite turn is taken, and brought into -180...180 as the item
    // holds it.
    { "rotation", Property::Rotation, 0, 0, -1e9, 1e9 },
};
inline constexpr std::size_t rotationAt = 4;
static_assert(pictureFields[rotationAt].property == Property::Rotation);

std::span<Field const> fieldsOf(Item item);

// A book file's text as the app holds it: every character as the file has
// it, a U+FEFF at the start included (only the file's own byte-order mark
// is not one, and the reader has skipped that).
QString qstr(std::string_view s);
// A text value as the book document holds it: UTF-8, trimmed of white
// space at both ends, without NUL characters.
std::string bookText(QString const& s);

// The text of `e`'s child at position `i`, of at most `limit` characters;
// `cut` tells whether it held more.
QString textOf(xml::Element const& e, std::size_t i, int limit, bool* cut = nullptr);
// The number of field `f` of item element `e`, at its position.
double numberOf(xml::Element const& e, std::size_t i, Field const& f);
// The page text of a "Text" element, cut at a page text's limit.
QString storyOf(xml::Element const& textElement, bool* cut = nullptr);
// Whether that text goes past the limit, asked cheaply of every text.
bool storyTooLong(xml::Element const& textElement);

}
