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

// Writes a document as it goes, in the layout write() gives a tree, for
// text as large as a book built straight from what it describes. Texts are
// trimmed and escaped as write() does; names are written as they are.
class Writer {
public:
    // Its first element at `depth` levels of indent, as a child of an
    // element written elsewhere would be; room for `sizeHint` bytes is
    // taken at once.
    explicit Writer(std::size_t depth = 0, std::size_t sizeHint = 4096);
    ~Writer();
    Writer(Writer const&) = delete;
    Writer& operator=(Writer const&) = delete;

    // A start tag on a line of its own; its children follow, up to end().
    void start(std::string_view name);
    // "<name>text</name>" on one line.
    void leaf(std::string_view name, std::string_view text);
    void number(std::string_view name, double v);
    // The end tag of the element started last and not yet ended.
    void end();

    // The text so far, every element ended; the writer is then empty.
    std::string take();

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
