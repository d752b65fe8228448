// The arithmetic of faders and knobs.
#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"

namespace sonavel {

/// The log-frequency scale runs from 10 Hz to 30 kHz. Both conversions cut toward zero, so a round trip loses a step,
/// and up to three at the low end.
inline constexpr Range kLogSteps{0, 240};
int LogStepToFreq(int step);
int FreqToLogStep(int frequency);

/// A fader along its direction of travel. Pixels are those of the thumb's centre.
struct FaderTrack {
    Range positions;
    int length = 0;
    int startMargin = 0;
    int endMargin = 0;
    int thumbLength = 0;

    int PosToPixel(int position) const;
    int PixelToPos(int pixel) const;
    Range Pixels() const { return {startMargin + thumbLength / 2, length - endMargin - thumbLength / 2}; }
};

/// Angles are whole degrees, clockwise from straight up. A knob sweeps from 245 through 0 to 115.
struct KnobDial {
    static constexpr int kDotRadius = 4;

    explicit KnobDial(int side) : centre{side / 2, side / 2}, radius(side / 2 - kDotRadius + 1) {}

    int PointToAngle(Point point) const;
    Point AngleToPoint(int angle) const;
    static int AngleToPos(int angle, Range positions);
    static int PosToAngle(int position, Range positions);
    static bool IsInGap(int angle) { return angle > 120 && angle < 240; }

    bool InDeadSector(Point point) const;
    bool InCentreZone(Point point) const { return Within(point, 2 * radius / 4); }
    bool InInnerZone(Point point) const { return Within(point, 3 * radius / 4); }

    Point centre;
    int radius;

private:
    bool Within(Point point, int distance) const;
};

/// Whether a navigation key was pressed. Faders and knobs report these without moving.
bool IsNavigationKey(int key);

}  // namespace sonavel
