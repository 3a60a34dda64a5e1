// SPDX-License-Identifier: MIT
#include "codec/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The rows sit on both sides of the points where the notation changes: 1e20 is written out in full
// and 1e21 with an exponent, 1e-7 as 0.0000001 and 1e-8 as 1e-8. Values that are not finite are
// written as "0", while negative zero keeps its sign.
TEST(NumberFormat, WritesTheShortestText)
{
    // Adding 0.1 four times gathers rounding error, so the sum is a double just above the one
    // nearest to 1.15 and needs 17 digits to be told from it.
    double sum = 0.75;
    for (int i = 0; i < 4; ++i)
        sum += 0.1;
    struct Case {
        double value;
        char const* text;
    } const cases[] = {
        { 200, "200" },
        { 519, "519" },
        { -165, "-165" },
        { 0.75, "0.75" },
        { sum, "1.1500000000000001" },
        { 0.1, "0.1" },
        { 0, "0" },
        { -0.0, "-0" },
        { 100000, "100000" },
        { 999999999999999, "999999999999999" },
        { -999999999999999, "-999999999999999" },
        { 1e15, "1000000000000000" },
        { 4503599627370495.5, "4503599627370495.5" },
        { 1e20, "100000000000000000000" },
        { 1e21, "1e21" },
        { -1.5e22, "-1.5e22" },
        { 1e100, "1e100" },
        { 1e-7, "0.0000001" },
        { 1e-8, "1e-8" },
        { -2.5e-10, "-2.5e-10" },
        { 1e-100, "1e-100" },
        { 5e-324, "5e-324" },
        { std::numeric_limits<double>::max(), "1.7976931348623157e308" },
        { std::numeric_limits<double>::quiet_NaN(), "0" },
        { std::numeric_limits<double>::infinity(), "0" },
        { -std::numeric_limits<double>::infinity(), "0" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(xml::formatNumber(c.value), c.text) << c.value;
}

TEST(NumberFormat, ReadsNumbers)
{
    // nullopt marks a text that must be refused. Blank text counts as 0, and a value too small for
    // a double, such as 1e-999, becomes 0, but one too large, such as 1e999, is refused.
    struct Case {
        char const* text;
        std::optional<double> value;
    } const cases[] = {
        { " 12 ", 12 },
        { "\t7\r\n", 7 },
        { "+1.5", 1.5 },
        { "-2e3", -2000 },
        { "1E+3", 1000 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "-0", -0.0 },
        { "", 0 },
        { " \n ", 0 },
        { "5e-324", 5e-324 },
        { "1e-999", 0 },
        { "0.000e999", 0 },
        { "abc", std::nullopt },
        { "1e999", std::nullopt },
        { "-1e999", std::nullopt },
        { "nan", std::nullopt },
        { "inf", std::nullopt },
        { "-Infinity", std::nullopt },
        { "0x10", std::nullopt },
        { "1e", std::nullopt },
        { "1e+", std::nullopt },
        { ".", std::nullopt },
        { "+", std::nullopt },
        { "--1", std::nullopt },
        { "1 2", std::nullopt },
        { "1.2.3", std::nullopt },
        { "12px", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        auto const value = xml::parseNumber(c.text);
        // ASSERT leaves the test on a mismatch, so *c.value below is read only where a number was
        // expected.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
            // 0.0 == -0.0 holds, so the sign of zero needs a check of its own for the "-0" row.
            EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
        }
    }
}

// Short decimals, read the quick way, are the doubles nearest to them, as
// the general reading gives.
TEST(NumberFormat, ReadsShortDecimalsAsTheNearestDouble)
{
    std::mt19937_64 rng(11);
    for (int i = 0; i < 200000; ++i) {
        // With at most 15 digits, the digits taken as an integer stay below 2^53, so a double
        // holds them exactly.
        int const length = 1 + static_cast<int>(rng() % 15);
        std::string digits;
        for (int d = 0; d < length; ++d)
            digits += static_cast<char>('0' + rng() % 10);
        // The point may fall before, inside or after the digits: "1234" can become ".1234",
        // "12.34", "1234." or, by one more draw, plain "1234".
        std::size_t const point = rng() % (digits.size() + 1);
        std::string text = digits.substr(0, point) + (point < digits.size() || rng() % 2 ? "." : "") + digits.substr(point);
        if (rng() % 3 == 0)
            text = "-" + text;
        double expected = 0;
        // The reference value is read without its sign and negated afterwards, so "-0.0" is
        // expected to be negative zero.
        auto const body = text[0] == '-' ? text.substr(1) : text;
        std::from_chars(body.data(), body.data() + body.size(), expected);
        if (text[0] == '-')
            expected = -expected;
        auto const read = xml::parseNumber(text);
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

TEST(NumberFormat, RoundTripsEveryKindOfDouble)
{
    std::mt19937_64 rng(7);
    for (int i = 0; i < 100000; ++i) {
        // Random bits reach both signs and the whole range of magnitudes, subnormals included. Odd
        // rounds use a 32-bit integer over 64 instead, which a double holds exactly: 48 gives
        // 0.75.
        double value = std::bit_cast<double>(rng());
        if (i % 2)
            value = static_cast<double>(static_cast<std::int32_t>(rng())) / 64;
        // Random bits can also be a NaN or an infinity, which formatNumber writes as "0" and which
        // therefore cannot come back.
        if (!std::isfinite(value))
            continue;
        std::string const text = xml::formatNumber(value);
        auto const back = xml::parseNumber(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

}
