// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Tells the art library how the app's symbols are drawn: the catalogue
// pictures with their origin at their centre, and the colour families
// (colour boxes, covers, the reader's page art, the clips' pieces) drawn
// once and coloured for each key.
namespace ArtCatalog {

void registerAll();

// The size at which a picture is drawn at scale 1.
constexpr double PictureSize = 96;

// The name under which a family piece of a colour is defined, e.g.
// familyName("BookCover", "green") == "BookCover_green".
QString familyName(QString const& family, QString const& key);

}
