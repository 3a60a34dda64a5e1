// SPDX-License-Identifier: MIT
#include "Reference.h"

#include "Scan.h"
#include "Text.h"

#include <cstdint>
#include <string_view>

namespace xml::reader {

namespace {

// Decodes one reference in XML text, numeric or named, and appends the result to the output as
// UTF-8. readReference() checks a numeric code point before it hands it to appendUtf8(), which
// checks nothing itself. Output is written only once the whole reference has proved valid, so a
// failure leaves `out` as it was.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 gives 0xC3 from its top bits and 0xA9 from its low six.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}

char const* readReference(char const* at, char const* end, std::string& out, std::string& error)
{
    char const* p = at + 1;
    if (p < end && *p == '#') {
        ++p;
        // Only a small 'x' marks hexadecimal; "&#X41;" finds no digit and is malformed.
        bool const hex = p < end && *p == 'x';
        if (hex)
            ++p;
        char const* const digits = p;
        std::uint32_t cp = 0;
        // "&#x41;" goes from 4 to 4 * 16 + 1 = 65, the letter A, as does "&#65;".
        for (; p < end; ++p) {
            char const c = *p;
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<std::uint32_t>(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            else
                break;
            // Stop growing once out of range, so that a long run of digits
            // cannot wrap around to a valid code point.
            if (cp <= 0x10FFFF)
                cp = cp * (hex ? 16 : 10) + digit;
        }
        if (p == digits || p == end || *p != ';') {
            error = "a malformed character reference";
            return nullptr;
        }
        // Zero is not allowed in XML, and surrogates are no characters of their own, so UTF-8 has
        // no form for them.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            error = "a character reference to an invalid code point";
            return nullptr;
        }
        appendUtf8(out, cp);
        return p + 1;
    }
    char const* const nameBegin = p;
    while (p < end && is(*p, NameChar))
        ++p;
    // Catches a lone '&', as in "a & b", and a name without its ';'. A well-formed but unknown
    // name gets the more exact error below.
    if (p == nameBegin || p == end || *p != ';') {
        error = "an '&' that starts no reference";
        return nullptr;
    }
    std::string_view const name(nameBegin, static_cast<std::size_t>(p - nameBegin));
    if (name == "amp")
        out += '&';
    else if (name == "lt")
        out += '<';
    else if (name == "gt")
        out += '>';
    else if (name == "quot")
        out += '"';
    else if (name == "apos")
        out += '\'';
    else {
        error = "an undefined entity " + quoted(name);
        return nullptr;
    }
    return p + 1;
}

}
