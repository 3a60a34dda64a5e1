// SPDX-License-Identifier: MIT
#pragma once

#include "save/XmlElement.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace xml {

// Bounds on the work a single file may cause. Book files come from anywhere,
// so a hostile one must fail cleanly instead of exhausting memory or stack.
struct Limits {
    std::size_t maxBytes = 64u << 20;
    int maxDepth = 64;
    std::size_t maxElements = 1'000'000;
    // A text keeps at most this many bytes, cut between two characters;
    // the rest is read and checked like any text, but not kept. Far above
    // anything a book holds, so that a text cut here is one that the book
    // takes as too long in any case.
    std::size_t maxTextBytes = 64u << 10;
};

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
};
// A text the reader cuts is one the book takes as too long in any case.
static_assert(Limits {}.maxTextBytes > 4 * BookLimits::maxPageTextChars);

struct ParseResult {
    std::optional<Element> root;
    // A short message for people, empty on success.
    std::string error;

    explicit operator bool() const { return root.has_value(); }
};

// Reads a book file: UTF-8 elements whose names may be made of digits alone.
// Comments, processing instructions, the declaration and a doctype are
// skipped; a doctype's entity definitions are never expanded, so only the
// five predefined entities and character references are known, and a
// reference to an invalid code point (0, a surrogate, beyond U+10FFFF) is an
// error. Attributes are tolerated and dropped. Invalid UTF-8 becomes U+FFFD.
// Texts are trimmed, with every CR LF or lone CR read as LF, and kept up to
// maxTextBytes. One pass, no recursion. A file in UTF-16 or UTF-32 is
// refused as such.
// On failure, `error` says what and on which line.
ParseResult parse(std::string_view bytes, Limits limits = {});

}
