// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRectF;
class QTextDocument;

namespace rt {

// Whether the painter writes vectors that are printed or scaled later (a
// PDF, a picture, an SVG file) rather than pixels.
bool paintsVectors(QPainter const& p);

// Qt's vector outputs draw each glyph as its outline, and the glyphs of a
// colour face (emoji) have none: they would be left out. Draws those glyphs
// of `doc`, as laid out and drawn with `p`'s transform, as images rendered
// finer than the page, over where the text put nothing. For vector
// painters only; `clip` is in the document's coordinates.
void paintColourGlyphs(QPainter& p, QTextDocument const& doc, QRectF const& clip);

}
