// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/TextFormat.h"

#include <QSizeF>
#include <QString>

namespace rt {
class TextField;
}

// The one rule by which a page's story is sized, wherever it is shown: in
// the editor's text box, in the reader and so in every export, which draw
// the reader's page. A story shows whole: it shrinks in steps from the
// page's own 24 pixels to a floor that a child still reads, and the editor
// takes no more than shows whole at the floor. The size follows from the
// text alone, so the editor and the reader choose the same.
namespace StoryFit {

inline constexpr double Size = 24;
// The smallest size a story is set in: still a child's size of print.
inline constexpr double Floor = 16;
inline constexpr double Step = 2;
// The room a story has wherever it is shown: the reader's page text is the
// narrower, the editor's box the lower.
inline constexpr QSizeF Room { 315, 318 };

// The page text's format at a size: "dandelion", centred; shrunk, its lines
// closer together too.
rt::TextFormat format(double size);
// The size `text` is shown at: the largest step at which all of it fits the
// room; the floor for a text that fits not even there (from a file made by
// hand), which the box then cuts.
double sizeFor(QString const& text);
// Whether all of `text` fits the room at the floor: what the editor takes.
bool fits(QString const& text);
// Sets the field's format to the size its text is shown at.
void apply(rt::TextField& field);

}
