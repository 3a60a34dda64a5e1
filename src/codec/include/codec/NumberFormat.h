// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace xml {

// The shortest text that reads back as exactly `v`: "200", "0.75", "-165",
// "1.1500000000000001". Plain decimals for every magnitude from 1e-7 up to
// 1e21, scientific notation outside that, where plain digits would run into
// the hundreds. Non-finite values, which no book can hold, become "0".
std::string formatNumber(double v);
// The same into `out`, which has room for maxNumberBytes; returns the end.
inline constexpr std::size_t maxNumberBytes = 64;
char* formatNumber(double v, char* out);

// Reads a number in the form formatNumber() writes, or any decimal with an
// optional sign, fraction and exponent, with white space around it. An empty
// (or blank) text reads as 0, the way an empty element means zero. Anything
// else, including "nan", "inf", hex and values too large for a double, gives
// nullopt; values too small for a double read as zero.
std::optional<double> parseNumber(std::string_view text);

}
