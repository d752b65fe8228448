/*
 * Reads the number at the start of a text by cutting it to the characters the caller allows and
 * letting from_chars take the longest valid part.
 */
#include "base/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace sonavel {
namespace {

double ReadNumber(std::string_view text, std::string_view allowed) {
    // A text of blanks alone finds npos; the minimum turns that into an empty text, which gives 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // from_chars would also take "nan", "inf" and a second sign.
    text = text.substr(0, text.find_first_not_of(allowed));
    if (text.starts_with('-')) return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when out of range. A minus within the matched part
        // belongs to the exponent, so 1e-999 gives 0 and 1e999 infinity.
        const bool tiny = std::find(text.data(), end, '-') != end;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // clamp would pass NaN through, and casting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string FormatFixed(double value, int decimals) {
    std::array<char, 2 * std::numeric_limits<double>::max_exponent10> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return {text.data(), result.ptr};
}

double LeadingNumber(std::string_view text) {
    return ReadNumber(text, "0123456789.eE+-");
}

int LeadingInteger(std::string_view text) {
    // Without the point and the exponent, "2.9" gives 2 and "1e3" gives 1.
    return Truncate(ReadNumber(text, "0123456789"));
}

}  // namespace sonavel
