// SPDX-License-Identifier: MIT
#include "save/BookFormat.h"

#include "AppSetup.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"

#include <gtest/gtest.h>

namespace {

using BookFormat::Item;
using BookFormat::Property;

// A page never shown is written from the table's initial values where its
// element has none to give: they are what a new item holds.
TEST(BookFormatTest, ANewItemHoldsItsFieldsInitialValues)
{
    AppSetup::init();
    struct Case {
        Item kind;
        rt::DisplayObjectPtr item;
        std::vector<std::string_view> names;
    };
    Case const cases[] = {
        { Item::Text, Text::create(), { "x", "y", "text" } },
        { Item::Picture, PictureIcon::create(QStringLiteral("Dog")), { "x", "y", "scaleX", "scaleY", "rotation" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.item->name().toStdString());
        auto const fields = BookFormat::fieldsOf(c.kind);
        ASSERT_EQ(fields.size(), c.names.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].name, c.names[i]);
            if (fields[i].property != Property::Text) {
                EXPECT_EQ(BookFormat::valueOf(*c.item, fields[i].property), fields[i].initial) << c.names[i];
            }
        }
    }
}

}
