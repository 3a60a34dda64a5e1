// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"
#include "codec/XmlWriter.h"
#include "runtime/DisplayObject.h"
#include "save/BookFields.h"

#include <string_view>

class Text;

// What the app's items hold of the book file's form (BookFields.h): their
// numbers read into an item and written from one. Making items from a
// file and both page writers go by it.
namespace BookFormat {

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
