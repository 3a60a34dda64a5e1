// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/Container.h"
#include "runtime/TextField.h"

#include <QRectF>

// The cover as the preview, the reader's cover and the opening clips show
// it: the colour's cover art, the title line and the "By:  " line, each in
// screen coordinates of a cover whose art lies at (53, 44).
namespace CoverLayout {

inline constexpr QPointF ArtAt { 53, 44 };
inline constexpr QRectF TitleBox { 194, 130, 283, 160 };
inline constexpr QRectF AuthorBox { 238, 270, 278, 77 };
// The cover art's label, the light panel that the two lines are written
// on.
inline constexpr QRectF Label { 165, 112, 340, 254 };

inline constexpr double TitleSize = 36;
inline constexpr double AuthorSize = 25;
// The sizes below which the lines do not shrink: past them the text is cut
// with an ellipsis (the book keeps it whole).
inline constexpr double TitleFloor = 18;
inline constexpr double AuthorFloor = 14;

// Where each line's text may lie: the title above the author line and
// within the label; the author's name, centred in its box, within the
// label as well.
QRectF titleRoom();
QRectF authorRoom();

// The title and author lines for these texts, sized to fit their rooms.
std::shared_ptr<rt::TextField> titleLine(QString const& title);
std::shared_ptr<rt::TextField> authorLine(QString const& author);

// Adds the cover art, the title line and the author line, bottom to top.
// Adds nothing and returns false when the key has no art.
bool add(rt::Container& into, QString const& colour, QString const& title, QString const& author);

}
