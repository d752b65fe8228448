/*
 * Converts between parameter steps, physical values, texts and graph pixels, and fills the tables
 * that the filters and curves read. The Q tables and BandwidthOctaves share one index scale, fine
 * or coarse, and the reverse lookups search those tables. Each delay scale has a pair of functions
 * that must agree on the knee where the step width changes.
 */
#include "model/DataDefine.h"

#include <cmath>
#include <span>

namespace sonavel {
namespace {

constexpr double kPlotTopDb = 20.0;
constexpr double kPlotSpanDb = 60.0;

constexpr int kLongDelayKnee = 9616;
// This is 9616 steps of 0.0104 ms, so the two parts of the scale meet without a jump.
constexpr double kLongDelayKneeMs = 100.0064;
constexpr double kFinestDelayStep = 0.0104;
constexpr double kDelayStep = 0.021;

double PlotDecades() {
    return std::log10(30000.0) - 1.0;
}

std::array<double, kCurvePoints> MakeFreqGrid() {
    constexpr double kPointsPerDecade = 69.3;
    std::array<double, kCurvePoints> grid{};
    // Point 0 is 10 Hz, and values are rounded to a tenth: point 1 is 10.3 Hz.
    for (int k = 0; k < kCurvePoints; ++k) grid[k] = std::round(100.0 * std::pow(10.0, k / kPointsPerDecade)) / 10.0;
    grid.back() = kFrequencyRange.max;
    return grid;
}

template <int Size>
std::array<double, Size> MakeQTable(bool fineSteps) {
    std::array<double, Size> table{};
    for (int i = 0; i < Size; ++i) {
        const double ratio = std::exp2(BandwidthOctaves(i, fineSteps));
        // Q follows from the ratio of the band's edge frequencies. One octave gives a ratio of 2
        // and a Q of 1.414, at fine index 95 and coarse index 19.
        table[i] = std::round(1000.0 * std::sqrt(ratio) / (ratio - 1.0)) / 1000.0;
    }
    return table;
}

int QToIndex(std::span<const double> table, double q) {
    // The search stops before the last entry, so a Q below the whole table yields the last index.
    // In the coarse table 1.5 gives index 18, whose Q is 1.492.
    const auto found = std::find_if(table.begin(), table.end() - 1, [q](double entry) { return entry <= q; });
    return static_cast<int>(found - table.begin());
}

}  // namespace

// These are filled at program start, so static objects in other source files must not rely on them
// while being constructed.
const std::array<double, kCurvePoints> FreqGrid = MakeFreqGrid();
const std::array<double, 296> QTableFine = MakeQTable<296>(true);
const std::array<double, 60> QTableCoarse = MakeQTable<60>(false);

int QToIndexFine(double q) {
    return QToIndex(QTableFine, q);
}

int QToIndexCoarse(double q) {
    return QToIndex(QTableCoarse, q);
}

int DbToY(double db, int height) {
    return Truncate(height / kPlotSpanDb * (kPlotTopDb - db) + 0.5);
}

double YToDb(int y, int height) {
    const double db = kPlotTopDb - y * kPlotSpanDb / height;
    // The half is added away from zero because the cut goes towards zero: -2.6 becomes -3.
    return Truncate(db > 0 ? db + 0.5 : db - 0.5);
}

int FreqToX(double frequency, int width) {
    // The frequency must be above 0 for the logarithm.
    return Truncate((std::log10(frequency) - 1.0) * (width / PlotDecades()));
}

int XToFreq(int x, int width) {
    return Truncate(std::pow(10.0, PlotDecades() * x / width + 1.0));
}

double BandwidthOctaves(int index, bool fineSteps) {
    return index * (fineSteps ? 0.01 : 0.05) + kMinBandwidth;
}

double LongDelayMs(int steps) {
    if (steps <= kLongDelayKnee) return steps * kFinestDelayStep;
    return kLongDelayKneeMs + (steps - kLongDelayKnee) * kDelayStep;
}

int LongDelaySteps(double ms) {
    // The small addend keeps a quotient just under a whole number from losing a step.
    if (ms <= kLongDelayKneeMs) return Truncate(ms / kFinestDelayStep + 0.0005);
    return Truncate((ms - kLongDelayKneeMs) / kDelayStep + kLongDelayKnee + 0.0005);
}

double ShortDelayMs(int steps) {
    return steps <= kShortDelayKnee ? steps * kDelayStep : 10.0 + (steps - (kShortDelayKnee + 1));
}

int ShortDelaySteps(double ms) {
    constexpr double kKneeMs = 9.996;
    // Step 476 is 10 ms. Subtracting 9.996 instead of 10 leaves a surplus of 0.004, so 11 ms gives
    // 477.004 and is cut to 477.
    return Truncate(ms <= kKneeMs ? ms / kDelayStep + 0.5 : ms - kKneeMs + (kShortDelayKnee + 1));
}

std::string LongDelayText(int steps) {
    return FormatFixed(LongDelayMs(steps), steps >= kAnyDelayRange.max ? 0 : 4);
}

std::string ShortDelayText(int steps) {
    return FormatFixed(ShortDelayMs(steps), steps <= kShortDelayKnee ? 3 : 1);
}

std::string AttackText(int index) {
    // Index 0 gives 0.3, index 6 gives 0.9 and index 7 gives 1.
    if (index <= kLastFractionalAttack) return FormatFixed((index + 3) * 0.1, 1);
    return std::to_string(index - kLastFractionalAttack);
}

std::string ChannelSymbol(Side side, int index) {
    return {static_cast<char>((side == Side::Input ? 'A' : '1') + index)};
}

}  // namespace sonavel
