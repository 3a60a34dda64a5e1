// SPDX-License-Identifier: MIT
#pragma once

#include "codec/XmlElement.h"

#include <memory>
#include <string>
#include <string_view>

namespace xml {

// Writes `root` as a book file: no declaration, one element a line, two
// spaces of indent per level, "\n" after every line; an element's text goes
// on its own line before its children. Texts are trimmed and escaped as by
// escape(), and a CR is written as "&#13;", since the reader turns raw CRs
// into LFs. Element names are written as they are and must already be names
// the reader accepts.
std::string write(Element const& root);
// The same for an element written as a descendant of others: every line
// indented by `depth` levels more.
std::string write(Element const& root, std::size_t depth);

// Writes a document as it goes, in the layout write() gives a tree, for
// text as large as a book built straight from what it describes. Texts are
// trimmed and escaped as write() does; names are written as they are.
class Writer {
public:
    // Its first element at `depth` levels of indent, as a child of an
    // element written elsewhere would be; room for `sizeHint` bytes is
    // taken at once.
    explicit Writer(std::size_t depth = 0, std::size_t sizeHint = 4096);
    // The same, and it also builds in `tree` the element that its text
    // reads back as (its first element, with what that holds), so that a
    // caller who needs both writes once and parses nothing.
    Writer(std::size_t depth, std::size_t sizeHint, Element* tree);
    ~Writer();
    Writer(Writer const&) = delete;
    Writer& operator=(Writer const&) = delete;

    // A start tag on a line of its own; its children follow, up to end().
    // `children`, when known, is how many: the tree makes room for them.
    void start(std::string_view name, std::size_t children = 0);
    // "<name>text</name>" on one line.
    void leaf(std::string_view name, std::string_view text);
    void number(std::string_view name, double v);
    // The end tag of the element started last and not yet ended.
    void end();
    // Text written elsewhere, as it is: lines already indented and ended.
    // It adds nothing to the tree and is not counted in elements().
    void raw(std::string_view text);
    // The same for text that another writer wrote at depth(), holding
    // `elements` elements, which are counted.
    void raw(std::string_view text, std::size_t elements);

    // The text so far, every element ended; the writer is then empty.
    std::string take();
    // How many elements the text so far holds, and its bytes.
    std::size_t elements() const;
    std::size_t size() const;
    // The indent, in levels, of the next element; and whether a tree is
    // built beside the text.
    std::size_t depth() const;
    bool buildsTree() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

// Escapes &, < and > for element text. Quotes need no escaping, since the
// book file has no attributes.
std::string escape(std::string_view text);

// `text` without spaces, tabs, CRs and LFs at either end.
std::string trimmed(std::string_view text);

}
