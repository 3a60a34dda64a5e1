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
// Texts are trimmed, with every CR LF or lone CR read as LF. One pass, no
// recursion, and decoded text is never longer than three times its source.
// On failure, `error` says what and on which line.
ParseResult parse(std::string_view bytes, Limits limits = {});

}
