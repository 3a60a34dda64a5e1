// SPDX-License-Identifier: MIT
// The reader's byte classes and the scans over names, blanks and plain text.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Sixteen bytes at a time with SSE2 where the target has it. Elsewhere, as on
// the ARM tablets, and in a build with FABLEWICK_SCALAR_CODEC (which defines
// FABLEWICK_CODEC_SCALAR), the byte-by-byte loops after each wide one do all
// the work; they must find exactly what the wide loops find.
#if defined(__SSE2__) && !defined(FABLEWICK_CODEC_SCALAR)
#define FABLEWICK_CODEC_SSE2 1
#include <emmintrin.h>
#else
#define FABLEWICK_CODEC_SSE2 0
#endif

namespace xml::reader {

enum CharClass : std::uint8_t {
    NameChar = 1,
    Blank = 2,
    // Bytes that end a plain run of text: markup, references, CRs to fold
    // into LFs, the start of a multi-byte sequence to check, '>', which may
    // be the last byte of the content (see Parser), and NUL, which is never
    // allowed.
    TextStop = 4,
    // The same inside CDATA and names, where only CRs and multi-byte
    // sequences need care.
    DataStop = 8,
};

constexpr std::array<std::uint8_t, 256> makeClasses()
{
    std::array<std::uint8_t, 256> classes {};
    for (int c = 0; c < 256; ++c) {
        std::uint8_t k = 0;
        bool const alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '_' || c == '-' || c == '.' || c == ':' || c >= 0x80)
            k |= NameChar;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            k |= Blank;
        if (c == '<' || c == '>' || c == '&' || c == '\r' || c == 0 || c >= 0x80)
            k |= TextStop;
        if (c == '\r' || c >= 0x80)
            k |= DataStop;
        classes[static_cast<std::size_t>(c)] = k;
    }
    return classes;
}

inline constexpr auto classes = makeClasses();

inline bool is(char c, CharClass k)
{
    return classes[static_cast<unsigned char>(c)] & k;
}

#if FABLEWICK_CODEC_SSE2
// Each gives a mask of those of sixteen bytes that end a run, by the same
// classes as the table.

inline __m128i bytesIn(__m128i v, char low, char high)
{
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(low - 1))),
        _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(high + 1))));
}

inline unsigned notNameMask(__m128i v)
{
    __m128i name = _mm_cmplt_epi8(v, _mm_setzero_si128());
    name = _mm_or_si128(name, bytesIn(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z'));
    name = _mm_or_si128(name, bytesIn(v, '0', ':'));
    name = _mm_or_si128(name, bytesIn(v, '-', '.'));
    name = _mm_or_si128(name, _mm_cmpeq_epi8(v, _mm_set1_epi8('_')));
    return ~static_cast<unsigned>(_mm_movemask_epi8(name)) & 0xFFFFu;
}

inline unsigned notBlankMask(__m128i v)
{
    __m128i const blank = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
    return ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFFu;
}

inline unsigned textStopMask(__m128i v)
{
    __m128i stop = _mm_cmplt_epi8(v, _mm_setzero_si128());
    stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, _mm_set1_epi8('<')));
    stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, _mm_set1_epi8('>')));
    stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, _mm_set1_epi8('&')));
    stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, _mm_setzero_si128()));
    return static_cast<unsigned>(_mm_movemask_epi8(stop));
}

inline __m128i load16(char const* p)
{
    return _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
}
#endif

// The scans go sixteen bytes at a time while sixteen remain before `end`,
// then byte by byte; the wide loop returns at the run's end, so that no byte
// is looked at twice.

inline char const* skipBlanks(char const* p, char const* end)
{
#if FABLEWICK_CODEC_SSE2
    for (; end - p >= 16; p += 16) {
        if (unsigned const m = notBlankMask(load16(p)))
            return p + std::countr_zero(m);
    }
#endif
    while (p < end && is(*p, Blank))
        ++p;
    return p;
}

// Stops at the content's last byte, a '>', at the latest: the byte loop has
// no bound of its own. Tells whether the name is all ASCII, which it nearly
// always is.
inline char const* scanName(char const* p, char const* end, bool& ascii)
{
#if FABLEWICK_CODEC_SSE2
    for (; end - p >= 16; p += 16) {
        __m128i const v = load16(p);
        if (unsigned const m = notNameMask(v)) {
            unsigned const high = static_cast<unsigned>(_mm_movemask_epi8(v)) & (m ^ (m - 1));
            ascii = ascii && high == 0;
            return p + std::countr_zero(m);
        }
        ascii = ascii && _mm_movemask_epi8(v) == 0;
    }
#else
    (void)end;
#endif
    for (; is(*p, NameChar); ++p)
        ascii = ascii && static_cast<unsigned char>(*p) < 0x80;
    return p;
}

// Stops at the content's last byte, a '>', at the latest, as scanName().
inline char const* scanText(char const* p, char const* end)
{
#if FABLEWICK_CODEC_SSE2
    for (; end - p >= 16; p += 16) {
        if (unsigned const m = textStopMask(load16(p)))
            return p + std::countr_zero(m);
    }
#else
    (void)end;
#endif
    while (!is(*p, TextStop))
        ++p;
    return p;
}

// Whether the `n` bytes at `a` and at `b` are the same, where `b` lies
// before `a` in the same buffer, so that eight bytes can be read at `b`
// whenever they can be read at `a`. One masked compare for a short name
// instead of a call to memcmp.
inline bool sameBytes(char const* a, char const* b, std::size_t n, char const* end)
{
    if (std::endian::native == std::endian::little && n <= 8 && end - a >= 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        std::uint64_t const mask = n == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * n)) - 1;
        return ((x ^ y) & mask) == 0;
    }
    return std::memcmp(a, b, n) == 0;
}

}
