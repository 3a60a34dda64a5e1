// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlReader.h"

// What a book may hold, beside what a file may cost. A real book never
// comes near these; a file that goes past one is read as far as it and
// stops there, as at an element the book does not know. The app keeps to
// them too, and a book within them, however full, always writes to a file
// within Limits: at most about 104 KB and 1,205 elements a page (a text of
// ten thousand "&", two hundred pictures with the longest names and
// numbers), which is some 52 MB and 603,000 elements for the whole book.
struct BookLimits {
    static constexpr int maxPages = 500;
    static constexpr int maxPicturesPerPage = 200;
    // Characters (code points) of a page's text, and of a cover field.
    static constexpr int maxPageTextChars = 10'000;
    static constexpr int maxCoverFieldChars = 1'000;
    // A coordinate read beyond this is brought back to it: the editor never
    // goes near it.
    static constexpr double maxCoordinate = 100'000;
    // A picture's scale: Plus adds a step while the scale is at most
    // `plusUpTo`, Minus takes one away while it is at least `minusDownTo`,
    // so the editor keeps it within [minScale, maxScale]; a pinch and a
    // book file are held to the same range.
    static constexpr double scaleStep = 0.1;
    static constexpr double plusUpTo = 3;
    static constexpr double minusDownTo = 0.2;
    static constexpr double minScale = minusDownTo - scaleStep;
    static constexpr double maxScale = plusUpTo + scaleStep;
};
// A text the reader cuts is one the book takes as too long in any case.
static_assert(xml::Limits {}.maxTextBytes > 4 * BookLimits::maxPageTextChars);
