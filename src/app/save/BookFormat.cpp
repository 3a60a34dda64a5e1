// SPDX-License-Identifier: MIT
#include "save/BookFormat.h"

#include "Icons/Text.h"
#include "book/BookLimits.h"
#include "codec/NumberFormat.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace BookFormat {

namespace {

// The text box stands where a new text item's fields say.
static_assert(textFields[0].initial == Text::DefaultX && textFields[1].initial == Text::DefaultY);

constexpr std::size_t mostFields = std::max(std::size(textFields), std::size(pictureFields));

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
