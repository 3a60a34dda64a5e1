// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"
#include "codec/XmlWriter.h"
#include "runtime/DisplayObject.h"

#include <QString>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

class Text;

// The book file's form: where the cover and the pages stand in the root,
// and the one table of an item element's fields (their names in order,
// what a new item holds, what a missing or unreadable value reads as, the
// range a value read is brought into, how a value is written). Making
// items from a file, both page writers and the command-line tool's report
// all go by it.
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

// An item element's fields, each at its position: "Text" holds x, y and
// text; a picture x, y, scaleX, scaleY and rotation.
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

// What `item` holds of number property `p`.
inline double valueOf(rt::DisplayObject const& item, Property p)
{
    switch (p) {
    case Property::X:
        return item.x();
    case Property::Y:
        return item.y();
    case Property::ScaleX:
        return item.scaleX();
    case Property::ScaleY:
        return item.scaleY();
    case Property::Rotation:
        return item.rotation();
    case Property::Text:
        break;
    }
    return 0;
}
// Gives an item just made the numbers of its element.
void place(rt::DisplayObject& item, xml::Element const& e, Item kind);

// Writes the element of a picture item or of the text item.
void writePicture(xml::Writer& w, std::string_view name, rt::DisplayObject const& item);
void writeText(xml::Writer& w, Text const& item);
// Writes the element that an item made from `e` for the editor writes,
// without making it; with no `e`, that of a new item.
void writeAsMade(xml::Writer& w, std::string_view name, Item kind, xml::Element const* e);

}
