// How a numeric field turns its step index into text, and typed text back into an index.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Numbers.h"

namespace sonavel {

enum class ValueKind {
    LongDelayTime = 0,
    LongDelayMetres = 1,
    LongDelayFeet = 2,
    Integer = 4,
    Attack = 5,
    OwnerText = 6,  ///< The field's owner writes the text.
    FineOctaves = 7,
    HighPassHz = 8,
    LowPassHz = 9,
    Scaled = 10,
    FineQ = 11,
    ShortDelayTime = 12,
    ShortDelayMetres = 13,
    ShortDelayFeet = 14,
    CoarseQ = 15,
    CoarseOctaves = 16,
    Slope = 17,
    Ratio = 18,
};

struct ValueScale {
    ValueKind kind = ValueKind::LongDelayTime;
    Range range;
    double step = 0;  ///< A scaled value is index * step - offset.
    double offset = 0;
    int temperature = 0;  ///< Degrees Celsius, for the distances.
};

struct Reading {
    std::optional<int> index;  ///< Always within the scale's range. Without one, the field keeps its own.
    bool outOfRange = false;   ///< The operator is to be told.

    friend bool operator==(const Reading&, const Reading&) = default;
};

bool IsDelay(ValueKind kind);
bool IsDistance(ValueKind kind);
bool IsInteger(ValueKind kind);

std::optional<std::string> DisplayText(const ValueScale& scale, int index);

/// For a field that loses the focus: clamps. Nothing at all if this kind, or this text, is not to be read.
std::optional<Reading> ReadOnFocusLoss(const ValueScale& scale, std::string_view text);

/// For text that is still being typed: what is out of range is mostly just passed over.
Reading ReadSilently(const ValueScale& scale, std::string_view text);

}  // namespace sonavel
