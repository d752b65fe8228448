// Where a filter's handles sit in the response graph, and how a dragged pointer becomes new parameters.

#include <cmath>
#include <tuple>

#include "model/Filter.h"

namespace sonavel {
namespace {

constexpr int kMainHandleSize = 16;
constexpr int kMainHandleRadius = kMainHandleSize / 2;
constexpr int kEdgeHandleRadius = 4;
constexpr int kEdgeHandleDistance = 10;

// The two markers sit at different heights, so that both can be reached when their frequencies meet.
constexpr double kHighPassMarkerDb = 5.0;
constexpr double kLowPassMarkerDb = -1.0;

// Takes the handle's top left corner, not its centre, in plot coordinates and returns graph
// coordinates.
Rect MainHandleAt(int plotLeft, int plotTop) {
    const int left = plotLeft + kPlotOrigin.x;
    const int top = plotTop + kPlotOrigin.y;
    return {left, top, left + kMainHandleSize, top + kMainHandleSize};
}

}  // namespace

// A flat band sits on the 0 dB line whatever gain it remembers. The edge handles take their height
// from the main one, so they are placed last.
void CFilter::PlaceBandHandle() {
    const int x = Range{0, m_plotWidth}.Clamp(FreqToX(m_frequency, m_plotWidth));
    const int y = Range{kMainHandleRadius, m_plotHeight}.Clamp(DbToY(m_flat ? 0.0 : m_gain, m_plotHeight));
    m_handles.main.rect = MainHandleAt(x - kMainHandleRadius, y - kMainHandleRadius);
    PlaceBWHandles();
}

void CFilter::PlaceBWHandles() {
    const int y = m_handles.main.rect.Centre().y + (m_gain >= 0.0 ? kEdgeHandleDistance : -kEdgeHandleDistance);
    const auto handleAt = [&](double frequency) {
        const int x = FreqToX(frequency, m_plotWidth) + kPlotOrigin.x;
        return Rect{x - kEdgeHandleRadius, y - kEdgeHandleRadius, x + kEdgeHandleRadius, y + kEdgeHandleRadius};
    };
    // The bandwidth reaches this far to each side: half an octave at 1000 Hz puts the edges at
    // about 707 and 1414 Hz. DragBW does the reverse.
    const double ratio = std::pow(2.0, m_bandwidth);
    m_handles.left.rect = handleAt(m_frequency / ratio);
    m_handles.right.rect = handleAt(m_frequency * ratio);
}

void CFilter::PlaceCrossoverHandle() {
    int x = std::max(FreqToX(std::min(m_frequency, kFrequencyRange.max), m_plotWidth), 0);
    // A marker that would stick out on the right snaps to the edge. In a plot 400 wide, 392 stays
    // and 393 becomes 400.
    if (x + kMainHandleRadius > m_plotWidth) x = m_plotWidth;
    const int top = DbToY(m_type == BandType::HighPass ? kHighPassMarkerDb : kLowPassMarkerDb, m_plotHeight);
    m_handles.main.rect = MainHandleAt(x - kMainHandleRadius, top);
}

// Remembers where on the handle the pointer took hold. The drags subtract this, so the handle does
// not jump to centre itself under the pointer.
void CFilter::GrabHandle(Point pointer) {
    m_grabOffset = pointer - m_handles.main.rect.Centre();
}

// These handles are so small that the edge simply follows the pointer.
void CFilter::GrabBWHandle(Point /*pointer*/) {
    m_grabOffset = {};
}

// Sets the level only; the callers bring handles and response up to date afterwards. The gain
// passes through its index so that it ends on a step the unit can be told.
void CFilter::DragLevel(int plotY) {
    const int y = Range{m_plotHeight / 11, 5 * m_plotHeight / 6}.Clamp(plotY);
    m_gain = std::clamp(YToDb(y, m_plotHeight), -GainOffset(), kMaxBandGain);
    StoreGainIndex(GetGainIndex());
}

bool CFilter::DragBand(Point pointer) {
    // The flat flag counts too: a bypassed band dragged to the gain it remembers comes alive, and the unit must hear.
    const auto setting = [this] { return std::tuple(m_frequency, GetGainIndex(), m_flat); };
    const auto before = setting();

    const Point target = pointer - m_grabOffset - kPlotOrigin;
    m_frequency = XToFreq(Range{0, m_plotWidth}.Clamp(target.x), m_plotWidth);
    // CurveShelf doubles the frequency of a gentle low shelf. 20000 Hz becomes 40000 there, still
    // below half the sample rate, 48000.
    if (m_type == BandType::LowShelf) m_frequency = std::min(m_frequency, kMaxLowShelfFrequency);
    DragLevel(target.y);
    Refresh();

    const bool changed = setting() != before;
    if (changed) m_changed = true;
    return changed;
}

bool CFilter::DragGain(Point pointer) {
    const int before = GetGainIndex();
    DragLevel((pointer - m_grabOffset - kPlotOrigin).y);
    Edited();
    return GetGainIndex() != before;
}

bool CFilter::DragBW(Point pointer) {
    // At least 1 Hz, because the edge is a divisor on the left and goes into a logarithm on both
    // sides.
    const double edge = std::max(XToFreq(pointer.x - kPlotOrigin.x, m_plotWidth), 1);
    if (m_handles.left.grabbed) {
        m_bandwidth = std::log10(m_frequency / edge) / std::log10(2.0);
    } else if (m_handles.right.grabbed) {
        m_bandwidth = std::log10(edge / m_frequency) / std::log10(2.0);
    }
    // An edge dragged across the centre gives a negative width, which ends up as the minimum.
    m_bandwidth = std::clamp(m_bandwidth, kMinBandwidth, kMaxBandwidth);
    SetBWIndex(GetBWIndex());
    return true;
}

bool CFilter::DragCrossover(Point pointer, int limit) {
    const bool highPass = m_type == BandType::HighPass;
    if (!highPass && m_type != BandType::LowPass) return false;

    const int x = Range{0, m_plotWidth}.Clamp((pointer - m_grabOffset - kPlotOrigin).x);
    // The left end switches the high-pass off directly, without going through the pixel scale or
    // the limit.
    if (highPass && x == 0) {
        SetFreq(kFrequencyRange.min);
        return true;
    }
    const int frequency = XToFreq(x, m_plotWidth);
    if (frequency == m_frequency) return false;
    // Keeps the crossovers from passing each other. With a limit of 2000 Hz, a high-pass dragged
    // to 3000 and a low-pass dragged to 1500 both stop at 2000.
    SetFreq(highPass ? std::min(frequency, limit) : std::max(frequency, limit));
    return true;
}

}  // namespace sonavel
