// SPDX-License-Identifier: MIT
#include "codec/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace xml {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}

char* formatNumber(double v, char* out)
{
    char* const end = out + maxNumberBytes;
    if (!std::isfinite(v)) {
        *out = '0';
        return out + 1;
    }
    double const magnitude = std::fabs(v);
    // Whole numbers, most of what a book holds, the quick way; the same
    // digits as below. Not -0, which keeps its sign.
    if (magnitude < 1e15 && v == std::trunc(v) && !(v == 0 && std::signbit(v)))
        return std::to_chars(out, end, static_cast<long long>(v)).ptr;
    // Plain notation at its shortest is at most about thirty characters in
    // this range; scientific notation at its shortest is at most twenty-four.
    bool const plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
    if (plain)
        return std::to_chars(out, end, v, std::chars_format::fixed).ptr;
    char* last = std::to_chars(out, end, v, std::chars_format::scientific).ptr;
    // The exponent as the shortest form writes it: "1e-8" and "1e21", not
    // the "1e-08" and "1e+21" of to_chars.
    char* e = std::find(out, last, 'e');
    if (e == last)
        return last;
    char* digits = e + 1;
    if (*digits == '+')
        std::copy(digits + 1, last--, digits);
    else if (*digits == '-')
        ++digits;
    char* firstNonZero = digits;
    while (firstNonZero + 1 < last && *firstNonZero == '0')
        ++firstNonZero;
    if (firstNonZero != digits) {
        std::copy(firstNonZero, last, digits);
        last -= firstNonZero - digits;
    }
    return last;
}

std::string formatNumber(double v)
{
    char buffer[maxNumberBytes];
    return std::string(buffer, formatNumber(v, buffer));
}

std::optional<double> parseNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return 0.0;

    // Check the whole grammar here: from_chars alone would also take "inf",
    // "nan" and the "0" of "0x10".
    std::size_t i = 0;
    bool const negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-')
        ++i;
    std::size_t const digitsBegin = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    std::size_t const integerEnd = i;
    std::size_t fractionBegin = i;
    if (i < text.size() && text[i] == '.') {
        fractionBegin = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    }
    std::size_t const fractionEnd = i;
    if (integerEnd == digitsBegin && fractionEnd == fractionBegin)
        return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool const negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t const exponentBegin = i;
        while (i < text.size() && isDigit(text[i])) {
            // Saturate: anything this far out is out of range either way.
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == exponentBegin)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // Most of a book's numbers are short decimals ("200", "1.25"): with at
    // most 15 digits the digits are an exact integer, and dividing it by an
    // exact power of ten rounds once, as the longer way does.
    std::size_t const fractionDigits = fractionEnd - fractionBegin;
    if (i == fractionEnd && (integerEnd - digitsBegin) + fractionDigits <= 15) {
        static constexpr double powers[] = { 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
        std::int64_t digits = 0;
        for (std::size_t k = digitsBegin; k < integerEnd; ++k)
            digits = digits * 10 + (text[k] - '0');
        for (std::size_t k = fractionBegin; k < fractionEnd; ++k)
            digits = digits * 10 + (text[k] - '0');
        double const fast = static_cast<double>(digits) / powers[fractionDigits];
        return negative ? -fast : fast;
    }

    double value = 0;
    char const* const first = text.data() + digitsBegin;
    char const* const last = text.data() + text.size();
    auto const [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double. Where the first significant
        // digit sits tells which: a huge value is not a number we can keep,
        // a tiny one is as good as zero.
        long magnitude = 0;
        std::size_t k = digitsBegin;
        while (k < integerEnd && text[k] == '0')
            ++k;
        if (k < integerEnd) {
            magnitude = static_cast<long>(integerEnd - k) - 1;
        } else {
            k = fractionBegin;
            while (k < fractionEnd && text[k] == '0')
                ++k;
            magnitude = -static_cast<long>(k - fractionBegin) - 1;
        }
        if (magnitude + exponent > 0)
            return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

}
