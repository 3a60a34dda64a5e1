// SPDX-License-Identifier: MIT
// What the reader notes of the elements it has read, and how it makes the
// tree's elements from those notes.
#pragma once

#include "codec/XmlElement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace xml::reader {

// Stands for a name or text in appendElement(), so that the string is made
// straight in its element rather than made empty and then replaced.
struct StringSource {
    static constexpr std::size_t shortest = 15;

    std::string* decoded;
    char const* data;
    std::size_t size;
    // The end of the input.
    char const* end;

    // Every way out is a prvalue, so that the string is made where it goes.
    operator std::string() const
    {
        if (decoded)
            return std::move(*decoded);
        return size <= shortest && static_cast<std::size_t>(end - data) >= shortest ? shortCopy(data, size)
                                                                                    : std::string(data, size);
    }

    // Copies a fixed fifteen bytes and cuts them to `size`, which compiles to
    // a few moves instead of a call to memcpy. The bytes beyond the string
    // are read only where they lie in the input.
    static std::string shortCopy(char const* data, std::size_t size)
    {
        std::string s(data, shortest);
        s.resize(size);
        return s;
    }
};

// Stands for the children vector in appendElement(), for the same reason. A
// leaf's is empty; anything else's was made at its end tag.
struct ChildrenSource {
    Element::Children* children;

    operator Element::Children() const { return children ? std::move(*children) : Element::Children(); }
};

// Makes an element at the end of `elements` from its members, in place. All
// three are given, since GCC zeroes the whole element before constructing it
// from fewer.
inline void appendElement(Element::Children& elements, StringSource name, StringSource text, ChildrenSource children)
{
#if defined(__cpp_aggregate_paren_init)
    elements.emplace_back(name, text, children);
#else
    elements.push_back(Element { name, text, children });
#endif
}

inline constexpr std::uint32_t none = UINT32_MAX;

// An element noted among its parent's children, waiting for the parent's
// end tag: where its name and text lie (in the input, or among its level's
// decoded strings) and, if it has children, where its children vector lies
// among its level's; that vector was made at its own end tag. The element
// itself is made only once its parent's children can be reserved.
struct Finished {
    // A constructor, since GCC builds a braced initialiser's copy on the
    // stack first.
    Finished(std::uint32_t nameOffset, std::uint32_t nameLength, std::uint32_t textOffset, std::uint32_t textLength)
        : nameOffset(nameOffset)
        , nameLength(nameLength)
        , textOffset(textOffset)
        , textLength(textLength)
    {
    }

    std::uint32_t nameOffset;
    std::uint32_t nameLength;
    std::uint32_t textOffset;
    std::uint32_t textLength;
    std::uint32_t decodedName { none };
    std::uint32_t decodedText { none };
    std::uint32_t built { none };
};

// The finished children of one open element, in order. Kept per depth and
// reused by the next sibling, so that their capacity is found once.
struct Level {
    std::vector<Finished> finished;
    std::vector<std::string> decoded;
    std::vector<Element::Children> built;
};

// What is known of an open element until its end tag: its note among its
// parent's finished children, already made, and copies of its name and
// text where they needed decoding. The note is written in place, so that
// the end tag finds it where the start tag and the text left it.
struct OpenElement {
    Finished* note;
    // Where the noted text ended before it was trimmed.
    std::uint32_t textEnd;
    bool hasDecodedName;
    bool hasDecodedText;
    // Whether the decoded text has reached its limit: what follows is read
    // and checked, but no longer kept.
    bool textFull;
    std::string decodedName;
    std::string decodedText;

    bool hasText() const { return note->textLength > 0 || hasDecodedText; }
};

// What the parser works in, kept by each thread from one file to the next.
// Its vectors find their sizes on the first file and keep them, so that the
// next file of the same shape is read with no allocation but for its tree.
// Between files it holds nothing but capacity.
struct Workspace {
    // A level that held more notes than this gives its memory back after
    // the file, so that one huge file does not stay with the thread.
    static constexpr std::size_t keptNotes = std::size_t(1) << 16;

    std::vector<OpenElement> open;
    std::vector<Level> levels;

    // Leaves every level empty, freeing whatever a file that failed left in
    // it.
    void clear()
    {
        for (Level& level : levels) {
            if (level.finished.capacity() > keptNotes) {
                level = Level();
                continue;
            }
            level.finished.clear();
            level.decoded.clear();
            level.built.clear();
        }
    }
};

}
