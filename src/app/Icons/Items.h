// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"

#include <QString>
#include <string_view>

// Making the items of a page by their names, over closed tables.
namespace Items {

// "Text" or one of the 36 picture item names ("DogIcon"); null otherwise.
rt::DisplayObjectPtr makeItem(QString const& iconName);
// The bare art symbol of one of the 36 pictures ("Dog"); null otherwise.
rt::DisplayObjectPtr makeReadOnlyPicture(QString const& picture);
// What an item element of a book file makes, told from its name without
// making it: for editing, "Text" or an item name ("DogIcon"); for reading,
// "Text" or a name that is a picture with every "Icon" cut out.
struct ItemKind {
    enum What { None, TextItem, Picture };
    What what { None };
    QString picture; // "Dog", for a picture
};
ItemKind itemKindOf(std::string_view elementName, bool forEditing);

// The iconName of an item ("Text", "DogIcon"); empty for anything else.
QString iconNameOf(rt::DisplayObject const& item);

}
