// Conversions between reals, integers and texts. None of them depends on the locale or can overflow.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace sonavel {

/// The whole numbers from `min` to `max`, both included.
struct Range {
    int min = 0;
    int max = 0;

    constexpr bool Contains(long long value) const { return value >= min && value <= max; }
    /// The lower end wins while a range that is being set up is still empty.
    constexpr int Clamp(int value) const { return std::max(std::min(value, max), min); }
    constexpr int Span() const { return max - min; }
};

/// Cuts toward zero and saturates at the ends of int. NaN gives 0.
int Truncate(double value);

std::string FormatFixed(double value, int decimals);

/// The decimal number that `text` starts with, after blanks, or 0. One too large for a double gives infinity.
double LeadingNumber(std::string_view text);

/// The whole number that `text` starts with, after blanks, or 0.
int LeadingInteger(std::string_view text);

/// The name of a code that a unit or a file supplied, and that may therefore have none.
template <class Names>
std::string NameOf(const Names& names, int code) {
    return code >= 0 && code < std::ssize(names) ? std::string(names[code]) : std::string();
}

}  // namespace sonavel
