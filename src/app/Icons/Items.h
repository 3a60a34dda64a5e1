// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"

#include <QString>

// Making the items of a page by their names, over closed tables.
namespace Items {

// "Text" or one of the 36 picture item names ("DogIcon"); null otherwise.
rt::DisplayObjectPtr makeItem(QString const& iconName);
// The bare art symbol of one of the 36 pictures ("Dog"); null otherwise.
rt::DisplayObjectPtr makeReadOnlyPicture(QString const& picture);
// The iconName of an item ("Text", "DogIcon"); empty for anything else.
QString iconNameOf(rt::DisplayObject const& item);

}
