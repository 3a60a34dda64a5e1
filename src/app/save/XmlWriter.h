// SPDX-License-Identifier: MIT
#pragma once

#include "save/XmlElement.h"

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

// Escapes &, < and > for element text. Quotes need no escaping, since the
// book file has no attributes.
std::string escape(std::string_view text);

// `text` without spaces, tabs, CRs and LFs at either end.
std::string trimmed(std::string_view text);

}
