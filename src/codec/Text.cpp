// SPDX-License-Identifier: MIT
#include "Text.h"

namespace xml::reader {

// Judges by the first four bytes alone, byte-order marks before NUL patterns; the parser refuses
// input that gets a name here.
std::string_view wideEncoding(std::string_view bytes)
{
    // Past the end this yields 0x100, which equals no byte, so short input needs no length checks.
    auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100u; };
    if ((at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) || (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF))
        return "UTF-32";
    // Must follow the UTF-32 test, as FF FE 00 00 also begins with FF FE.
    if ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF))
        return "UTF-16";
    auto ascii = [](unsigned c) { return c != 0 && c < 0x80; };
    if ((ascii(at(0)) && at(1) == 0 && at(2) == 0 && at(3) == 0) || (at(0) == 0 && at(1) == 0 && at(2) == 0 && ascii(at(3))))
        return "UTF-32";
    if ((ascii(at(0)) && at(1) == 0) || (at(0) == 0 && ascii(at(1))))
        return "UTF-16";
    return {};
}

std::string quoted(std::string_view name)
{
    constexpr std::size_t longest = 40;
    bool const cut = name.size() > longest;
    if (cut)
        name = name.substr(0, longest);
    std::string out = "\"";
    // A character split by the cut becomes U+FFFD here.
    appendData(out, name.data(), name.data() + name.size());
    if (cut)
        out += "...";
    out += '"';
    return out;
}

}
