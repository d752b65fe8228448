/*
 * Converts positions to pixels or angles and back, for straight faders and round knobs, and steps
 * to frequencies on a logarithmic scale. The thumb's centre moves over what Travel leaves of the
 * track; a knob's angle is first counted from the start of its sweep.
 */
#include "controls/SliderGeometry.h"

#include <Qt>
#include <array>

#include <cmath>
#include <numbers>

namespace sonavel {
namespace {

constexpr double kLowestFrequency = 10.0;
constexpr double kStepRatio = 1.0339225446986289;  // 3000^(1/240)

constexpr int kFirstAngle = 245;
constexpr int kSweep = 230;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// With a length of 100, margins of 4 and 2 and a thumb of 20, the centre can travel 74 pixels,
// from 14 to 88.
double Travel(const FaderTrack& track) {
    return track.length - track.startMargin - track.endMargin - track.thumbLength;
}

}  // namespace

int LogStepToFreq(int step) {
    return Truncate(kLowestFrequency * std::pow(kStepRatio, step));
}

int FreqToLogStep(int frequency) {
    return std::max(Truncate(std::log10(frequency / kLowestFrequency) / std::log10(kStepRatio)), 0);
}

int FaderTrack::PosToPixel(int position) const {
    const double share = static_cast<double>(position - positions.min) / std::max(positions.Span(), 1);
    return Truncate(Travel(*this) * share) + Pixels().min;
}

int FaderTrack::PixelToPos(int pixel) const {
    return Truncate(positions.min + (pixel - Pixels().min) / Travel(*this) * positions.Span());
}

int KnobDial::PointToAngle(Point point) const {
    const auto [dx, dy] = point - centre;
    double angle = dx != 0 ? 90 - std::atan(-static_cast<double>(dy) / dx) / kRadiansPerDegree : 0;
    // The arctangent alone covers just the right half. A point 10 left and 10 up gives 90 + 45 =
    // 135, and the added 180 makes it 315.
    if (dx < 0 || (dx == 0 && dy >= 0)) angle += 180;
    return Truncate(angle) % 360;
}

Point KnobDial::AngleToPoint(int angle) const {
    const double radians = angle * kRadiansPerDegree;
    return {Truncate(centre.x + std::sin(radians) * radius), Truncate(centre.y - std::cos(radians) * radius)};
}

int KnobDial::AngleToPos(int angle, Range positions) {
    // Counts degrees from the start of the sweep: 300 gives 55, and 0 gives 360 - 245 = 115, the
    // middle. Just past the end, 118 gives 233, which is cut to 230.
    if (!IsInGap(angle)) angle += (angle < 180 ? 360 : 0) - kFirstAngle;
    return Range{0, kSweep}.Clamp(angle) * positions.Span() / kSweep + positions.min;
}

int KnobDial::PosToAngle(int position, Range positions) {
    return ((position - positions.min) * kSweep / std::max(positions.Span(), 1) + kFirstAngle) % 360;
}

bool KnobDial::InDeadSector(Point point) const {
    const auto [dx, dy] = point - centre;
    // True for points more than 30 degrees below the horizontal, which is the sector around
    // straight down.
    return dy > Truncate(std::hypot(dx, dy)) / 2;
}

bool KnobDial::Within(Point point, int distance) const {
    const auto [dx, dy] = point - centre;
    return std::hypot(dx, dy) < distance;
}

bool IsNavigationKey(int key) {
    constexpr std::array kKeys{Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,   Qt::Key_Home,
                               Qt::Key_Left,   Qt::Key_Up,       Qt::Key_Right, Qt::Key_Down};
    return std::ranges::find(kKeys, key) != kKeys.end();
}

}  // namespace sonavel
