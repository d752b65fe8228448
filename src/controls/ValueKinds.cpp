/*
 * Translates between the index that a control holds and the text that the operator sees.
 * DisplayText goes from index to text. ReadOnFocusLoss and ReadSilently go the other way through
 * Read, where ReadByKind parses the number, holds it to the limits of its kind and turns it into
 * an index, which is then held to the control's own range. A Reading may lack an index, and it
 * tells separately whether the typed value was out of range. ReadSilently is the stricter one and
 * drops most readings that had to be clamped.
 */
#include "controls/ValueKinds.h"

#include <cmath>
#include <span>

#include "model/DataDefine.h"

namespace sonavel {
namespace {

using enum ValueKind;

// Display and input do not share all their constants, so a distance that is typed back can move by a few steps.
constexpr double kSoundAtZero = 331;
constexpr double kExactSoundAtZero = 331.4;
constexpr double kFeetPerMetre = 3.28;
constexpr double kExactFeetPerMetre = 3.2808;

/// Keeps a value that was typed exactly on a step from falling to the one below.
constexpr double kOnStep = 0.0005;
constexpr double kShortestAttack = 0.3;

enum class Rule { FocusLoss, Silent };

bool IsLongDelay(ValueKind kind) {
    return kind == LongDelayTime || kind == LongDelayMetres || kind == LongDelayFeet;
}

bool IsFeet(ValueKind kind) {
    return kind == LongDelayFeet || kind == ShortDelayFeet;
}

std::span<const double> QTable(ValueKind kind) {
    if (kind == FineQ) return QTableFine;
    return QTableCoarse;
}

std::string DistanceText(const ValueScale& scale, int index) {
    const bool isLong = IsLongDelay(scale.kind);
    // At 20 degrees sound travels 0.6 * 20 + 331 = 343 metres a second, so 10 ms make 3.43 metres
    // or 11.2504 feet.
    const double speed = (IsFeet(scale.kind) ? kFeetPerMetre : 1) * (0.6 * scale.temperature + kSoundAtZero);
    const double distance = speed * (isLong ? LongDelayMs(index) : ShortDelayMs(index)) / 1000;
    return FormatFixed(distance, isLong ? 4 : (index <= kShortDelayKnee ? 3 : 1));
}

/// Clamps `typed`, and makes an index of what is left.
template <class ToIndex>
Reading Within(double typed, double low, double high, ToIndex toIndex) {
    // The flag looks at the value as typed, so input beyond a limit gives the index of that limit
    // and is still reported.
    return {toIndex(std::max(std::min(typed, high), low)), typed < low || typed > high};
}

Reading ReadTime(const ValueScale& scale, double ms) {
    const bool isLong = IsLongDelay(scale.kind);
    // The last step of the long scale shows as 1000.
    if (isLong && ms == 1000) ms = kLongDelayLimit;
    if (ms < 0) return {scale.range.min, true};
    if (ms > (isLong ? kLongDelayLimit : kShortDelayLimit)) return {scale.range.max, true};
    return {isLong ? LongDelaySteps(ms) : ShortDelaySteps(ms)};
}

Reading ReadDistance(const ValueScale& scale, double typed, Rule rule) {
    const bool isLong = IsLongDelay(scale.kind);
    const double speed = 0.6 * scale.temperature + (isLong ? kExactSoundAtZero : kSoundAtZero);
    double limitFactor = 1;
    double factor = 1;
    if (IsFeet(scale.kind)) {
        limitFactor = isLong ? kExactFeetPerMetre : kFeetPerMetre;
        // For short delays in feet, the limit uses 3.28, while the conversion uses 3.28 only when
        // reading silently and 3.2808 on leaving the field. Long delays use 3.2808 for both.
        factor = rule == Rule::Silent ? limitFactor : kExactFeetPerMetre;
    }
    const double limit = speed * (isLong ? kLongDelayLimit : kShortDelayLimit) / 1000 * limitFactor;
    return Within(typed, 0, limit, [&](double distance) {
        // Undoes DistanceText: 3.43 metres at a speed of 343 are 10 ms again.
        const double ms = 1000 * (distance / factor) / speed;
        return isLong ? LongDelaySteps(ms) : ShortDelaySteps(ms);
    });
}

std::optional<int> AttackIndex(double ms) {
    // From 1 ms on there is one step per millisecond, and fractions are dropped.
    if (ms >= 1) return Truncate(std::trunc(ms) + kLastFractionalAttack);
    // Steps of 0.1 ms, counted from 0.3. For 0.6 the division comes out just under 3, and kOnStep
    // lifts it over. Values between 0.9 and 1, or below 0.3, have no index.
    if (ms >= kShortestAttack && ms <= 0.9) return Truncate((ms - kShortestAttack) / 0.1 + kOnStep);
    return {};
}

Reading ReadScaled(const ValueScale& scale, double typed) {
    const auto shown = [&](int index) { return index * scale.step - scale.offset; };
    // The inverse of `shown`. With a step of 0.5 and an offset of 12, index 30 shows as 3, and
    // typing 3 gives 150 / 5 = 30.
    return Within(typed, shown(scale.range.min), shown(scale.range.max),
                  [&](double value) { return Truncate((value + scale.offset) * 10 / (scale.step * 10) + kOnStep); });
}

Reading ReadOctaves(double typed, int thousandthsPerStep) {
    return Within(typed, kMinBandwidth, kMaxBandwidth, [&](double octaves) {
        // Adding 0.5 rounds to the nearest step. At 10 thousandths a step, 0.027 octaves above the
        // minimum give 2.7 + 0.5, cut to 3.
        return Truncate((octaves - kMinBandwidth) * 1000 / thousandthsPerStep + 0.5);
    });
}

std::optional<Reading> ReadByKind(const ValueScale& scale, std::string_view text, Rule rule) {
    const double typed = LeadingNumber(text);
    switch (scale.kind) {
        case LongDelayTime:
        case ShortDelayTime: return ReadTime(scale, typed);
        case LongDelayMetres:
        case LongDelayFeet:
        case ShortDelayMetres:
        case ShortDelayFeet: return ReadDistance(scale, typed, rule);
        case Integer:
        case HighPassHz:
        case LowPassHz:
            if (text == "OFF") return {};
            return Within(LeadingInteger(text), scale.range.min, scale.range.max, Truncate);
        // The upper limit is the last index turned back into milliseconds, the reverse of what
        // AttackIndex adds.
        case Attack: return Within(typed, kShortestAttack, scale.range.max - kLastFractionalAttack, AttackIndex);
        case FineOctaves: return ReadOctaves(typed, 10);
        case CoarseOctaves: return ReadOctaves(typed, 50);
        case Scaled: return ReadScaled(scale, typed);
        // The Q tables run from the highest value down, so the last entry is the lower limit.
        case FineQ: return Within(typed, QTableFine.back(), QTableFine.front(), QToIndexFine);
        case CoarseQ: return Within(typed, QTableCoarse.back(), QTableCoarse.front(), QToIndexCoarse);
        default: return {};
    }
}

std::optional<Reading> Read(const ValueScale& scale, std::string_view text, Rule rule) {
    auto reading = ReadByKind(scale, text, rule);
    // The limits above belong to the kind, and a control may have a narrower range. Clamping here
    // leaves outOfRange as it was.
    if (reading && reading->index) reading->index = scale.range.Clamp(*reading->index);
    return reading;
}

}  // namespace

bool IsDelay(ValueKind kind) {
    return kind == LongDelayTime || kind == ShortDelayTime || IsDistance(kind);
}

bool IsDistance(ValueKind kind) {
    return kind == LongDelayMetres || kind == ShortDelayMetres || IsFeet(kind);
}

bool IsInteger(ValueKind kind) {
    return kind == Integer || kind == HighPassHz || kind == LowPassHz;
}

std::optional<std::string> DisplayText(const ValueScale& scale, int index) {
    switch (scale.kind) {
        case LongDelayTime: return LongDelayText(index);
        case ShortDelayTime: return ShortDelayText(index);
        case LongDelayMetres:
        case LongDelayFeet:
        case ShortDelayMetres:
        case ShortDelayFeet: return DistanceText(scale, index);
        case Integer:
        case HighPassHz:
        case LowPassHz: return std::to_string(index);
        case Attack: return AttackText(index);
        case FineOctaves:
        case CoarseOctaves: return FormatFixed(BandwidthOctaves(index, scale.kind == FineOctaves), 2);
        case Scaled: return FormatFixed(index * scale.step - scale.offset, 1);
        case FineQ:
        case CoarseQ: {
            const auto table = QTable(scale.kind);
            // An index outside the table gives an empty text, whereas OwnerText gives none at all.
            return index >= 0 && index < std::ssize(table) ? FormatFixed(table[index], 3) : "";
        }
        case Slope: return NameOf(std::array{"12", "18", "24", "48"}, index);
        case Ratio: return NameOf(kRatioNames, index);
        case OwnerText: break;
    }
    return {};
}

std::optional<Reading> ReadOnFocusLoss(const ValueScale& scale, std::string_view text) {
    return Read(scale, text, Rule::FocusLoss);
}

Reading ReadSilently(const ValueScale& scale, std::string_view text) {
    if (scale.kind == HighPassHz || scale.kind == LowPassHz) return {};
    if (scale.kind == Attack) {
        // Goes round the clamping in Read: 0.2 gives no index here, but the index of 0.3 when the
        // field loses focus.
        const auto index = AttackIndex(LeadingNumber(text));
        return index && scale.range.Contains(*index) ? Reading{index} : Reading{};
    }

    const Reading reading = Read(scale, text, Rule::Silent).value_or(Reading{});
    if (!reading.outOfRange) return reading;
    // A long delay time above the limit still counts as the last step; a negative one is dropped.
    if (scale.kind == LongDelayTime && LeadingNumber(text) > 0) return reading;
    // The clamped index is discarded, and only the two Q kinds still report that the value was out
    // of range.
    return {{}, scale.kind == FineQ || scale.kind == CoarseQ};
}

}  // namespace sonavel
