// SPDX-License-Identifier: MIT
// UTF-8 checks and the pieces a text or a name is decoded from.
#pragma once

#include "Scan.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace xml::reader {

inline constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at `p`, or 0 when there is
// none; then `bad` is the length of the longest start of a sequence that
// went wrong, which becomes one U+FFFD, as Unicode recommends.
inline std::size_t utf8Length(char const* p, char const* end, std::size_t& bad)
{
    unsigned const lead = static_cast<unsigned char>(p[0]);
    std::size_t trail = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        // No overlong forms, no surrogates.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        // No overlong forms, nothing above U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    std::size_t i = 1;
    for (; i <= trail && p + i < end; ++i) {
        unsigned const b = static_cast<unsigned char>(p[i]);
        if (b < low || b > high)
            break;
        low = 0x80;
        high = 0xBF;
    }
    if (i > trail)
        return i;
    bad = i;
    return 0;
}

// The longest start of `piece` that fits in `room` bytes and ends between
// two characters (`piece` is valid UTF-8).
inline std::size_t fitting(std::string_view piece, std::size_t room)
{
    if (piece.size() <= room)
        return piece.size();
    std::size_t n = room;
    while (n > 0 && (static_cast<unsigned char>(piece[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

// Appends what fits of `piece` to a text that may hold `limit` bytes; false
// once something did not fit, after which nothing more is to be kept.
inline bool keepPiece(std::string& out, std::string_view piece, std::size_t limit)
{
    std::size_t const room = out.size() < limit ? limit - out.size() : 0;
    std::size_t const n = fitting(piece, room);
    out.append(piece.data(), n);
    return n == piece.size();
}

// Appends character data in which only CRs and non-ASCII bytes need care,
// as in CDATA and in names, keeping at most `limit` bytes in `out`. False
// once something did not fit.
inline bool appendData(std::string& out, char const* p, char const* end, std::size_t limit = SIZE_MAX)
{
    char const* run = p;
    while (p < end) {
        if (!is(*p, DataStop)) {
            ++p;
            continue;
        }
        std::size_t bad = 0;
        if (*p != '\r') {
            if (std::size_t const n = utf8Length(p, end, bad)) {
                p += n;
                continue;
            }
        }
        if (!keepPiece(out, std::string_view(run, static_cast<std::size_t>(p - run)), limit))
            return false;
        if (*p == '\r') {
            if (!keepPiece(out, "\n", limit))
                return false;
            ++p;
            if (p < end && *p == '\n')
                ++p;
        } else {
            if (!keepPiece(out, replacementCharacter, limit))
                return false;
            p += bad;
        }
        run = p;
    }
    return keepPiece(out, std::string_view(run, static_cast<std::size_t>(p - run)), limit);
}

inline void trim(std::string& s)
{
    std::size_t end = s.size();
    while (end > 0 && is(s[end - 1], Blank))
        --end;
    s.resize(end);
    std::size_t begin = 0;
    while (begin < end && is(s[begin], Blank))
        ++begin;
    if (begin > 0)
        s.erase(0, begin);
}

// "UTF-16" or "UTF-32" for a file in either, told by its byte-order mark or
// by the NULs around its first character, '<' or a blank; empty otherwise.
std::string_view wideEncoding(std::string_view bytes);

// A name for an error message: quoted, valid UTF-8, and short even when the
// file holds a name of a million bytes.
std::string quoted(std::string_view name);

}
