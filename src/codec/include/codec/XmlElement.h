// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace xml {

// One element of a book file: its name, its own text and its children in
// document order. A book carries no attributes and no mixed content worth
// keeping, so this is the whole model. The reader hands out text already
// trimmed; the writer trims whatever it is given.
struct Element {
    std::string name;
    std::string text;
    std::vector<Element> children;

    // nullptr when `i` is out of range, so that a lookup in a damaged book
    // can be checked instead of trusted.
    Element const* child(std::size_t i) const { return i < children.size() ? &children[i] : nullptr; }
    Element* child(std::size_t i) { return i < children.size() ? &children[i] : nullptr; }
    std::size_t numChildren() const { return children.size(); }

    friend bool operator==(Element const&, Element const&) = default;
};

}
