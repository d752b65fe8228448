// The value tables, and the conversions between parameters, their texts and the response graph's pixels.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "model/ModelKind.h"

namespace sonavel {

/// What a unit must answer to an identification request.
inline constexpr std::string_view kIdentificationText = "SONAVEL-1";

inline constexpr int kCurvePoints = 241;
using Response = std::array<double, kCurvePoints>;
using Curve = std::array<Point, kCurvePoints>;

/// The frequencies at which every curve is computed.
extern const std::array<double, kCurvePoints> FreqGrid;

/// Q by bandwidth index, falling, for steps of 0.01 and of 0.05 octave.
extern const std::array<double, 296> QTableFine;
extern const std::array<double, 60> QTableCoarse;

inline constexpr std::array<int, kGraphicBandCount> GeqCenterFreqs{
    20,  25,   32,   40,   50,   63,   80,   100,  125,  160,  200,  250,   315,   400,   500,  630,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

/// The first index whose Q is not above `q`, or the last.
int QToIndexFine(double q);
int QToIndexCoarse(double q);

/// Where the plot starts inside the graph. The four conversions below are relative to this corner.
inline constexpr Point kPlotOrigin{35, 10};

/// The plot shows +20 dB to -40 dB downwards and 10 Hz to 30 kHz to the right. Nothing is clamped to it.
int DbToY(double db, int height);
/// In whole decibels.
double YToDb(int y, int height);
int FreqToX(double frequency, int width);
int XToFreq(int x, int width);

inline constexpr double kMaxBandGain = 15.0;
inline constexpr double kMinBandwidth = 0.05;
inline constexpr double kMaxBandwidth = 3.0;
double BandwidthOctaves(int index, bool fineSteps);

/// Both delay scales have fine steps up to a knee and coarser ones beyond it.
inline constexpr double kLongDelayLimit = 1000.0034;
inline constexpr double kShortDelayLimit = 999.0;
inline constexpr int kShortDelayKnee = 475;
double LongDelayMs(int steps);
int LongDelaySteps(double ms);
double ShortDelayMs(int steps);
int ShortDelaySteps(double ms);

/// Milliseconds, without a unit.
std::string LongDelayText(int steps);
std::string ShortDelayText(int steps);

/// Attack indexes up to this one stand for 0.3 to 0.9 ms, those above for whole milliseconds.
inline constexpr int kLastFractionalAttack = 6;
std::string AttackText(int index);

/// The release time is a multiple of the attack time.
inline constexpr std::array kReleaseFactors{2, 4, 6, 8, 16, 32};
inline constexpr std::array kRatioNames{"1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:maximum"};
inline constexpr std::array kCharacteristicNames{"L_R", "Bessel", "BTWorth"};
inline constexpr std::array kSlopeNames{"12dB", "18dB", "24dB", "48dB"};

/// "A" to "D" and "1" to "8".
std::string ChannelSymbol(Side side, int index);

}  // namespace sonavel
