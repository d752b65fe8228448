/*
 * Builds a channel's filter list and adds up the filters' responses into one curve. SetRect has to
 * come before a summation, since it supplies the x coordinates and the height, while Sum writes
 * just the y values.
 */
#include "model/EQ.h"

namespace sonavel {
namespace {

constexpr int kInputCrossoverBlock = 9;
constexpr int kOutputCrossoverBlock = 7;

CFilter MakeCrossover(BandType type, int frequency, Side side) {
    CFilter filter;
    // This comes first because the following setters refresh the filter, which places a different
    // handle for a band than for a crossover.
    filter.SetIsBand(false);
    filter.SetFreq(frequency);
    filter.SetBandType(type);
    filter.SetBlockId(side == Side::Input ? kInputCrossoverBlock : kOutputCrossoverBlock);
    return filter;
}

}  // namespace

void CEQ::Build(Side side, int count) {
    // Build appends without clearing, so a rebuild needs DeleteAll first.
    m_filters.reserve(m_filters.size() + count);
    for (int i = 0; i < count - 2; ++i) {
        CFilter& band = m_filters.emplace_back();
        band.SetBlockId(i);
        band.SetGainRange(side == Side::Output);
    }
    m_filters.push_back(MakeCrossover(BandType::HighPass, kFrequencyRange.min, side));
    m_filters.push_back(MakeCrossover(BandType::LowPass, kFrequencyRange.max, side));
}

void CEQ::SetRect(const Rect& plot) {
    m_plotHeight = plot.Height();
    for (int k = 0; k < kCurvePoints; ++k) {
        m_curve[k] = {FreqToX(FreqGrid[k], plot.Width()) + kPlotOrigin.x, m_plotHeight / 2};
    }
    for (CFilter& filter : m_filters) filter.SetRect(plot);
}

void CEQ::Sum(std::span<const CFilter> filters) {
    Response sum{};
    for (const CFilter& filter : filters) {
        // The responses are in decibels, so adding them equals passing the signal through the
        // filters in series.
        for (int k = 0; k < kCurvePoints; ++k) sum[k] += filter.GetResponse()[k];
    }
    for (int k = 0; k < kCurvePoints; ++k) m_curve[k].y = DbToY(sum[k], m_plotHeight) + kPlotOrigin.y;
}

void CEQ::CopyFrom(const CEQ& other) {
    for (int i = 0; i < GetCount(); ++i) m_filters[i].CopyFrom(other.GetFilter(i));
}

void CEQ::Serialize(CArchive& archive) {
    // No count is stored, so the list must be built before loading.
    for (CFilter& filter : m_filters) filter.Serialize(archive);
}

}  // namespace sonavel
