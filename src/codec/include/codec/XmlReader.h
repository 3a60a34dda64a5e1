// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"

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
