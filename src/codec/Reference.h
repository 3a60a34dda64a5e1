// SPDX-License-Identifier: MIT
// Entity and character references in text.
#pragma once

#include <string>

namespace xml::reader {

// At '&', with the text going on up to `end`: one of the five predefined
// entities or a character reference, decoded onto `out`. Anything else is an
// error, whatever a doctype may have defined. Returns the position after the
// ';', or nullptr with `error` saying what was wrong.
char const* readReference(char const* at, char const* end, std::string& out, std::string& error);

}
