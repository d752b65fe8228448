// The filters of one channel (its bands, then high-pass, then low-pass) and their summed curve in the graph's
// coordinates. References to filters stay valid until DeleteAll or Build, also across copy assignment.
#pragma once

#include <span>
#include <vector>

#include "model/Filter.h"

namespace sonavel {

class CEQ {
public:
    /// Appends `count` filters, of which the last two are the crossovers.
    void Build(Side side, int count);
    void DeleteAll() { m_filters.clear(); }

    int GetCount() const { return static_cast<int>(m_filters.size()); }
    CFilter& GetFilter(int position) { return m_filters.at(position); }
    const CFilter& GetFilter(int position) const { return m_filters.at(position); }
    std::span<CFilter> GetFilters() { return m_filters; }
    std::span<CFilter> GetBands() { return GetFilters().first(BandCount()); }
    std::span<const CFilter> GetBands() const { return std::span(m_filters).first(BandCount()); }
    CFilter& GetHPF() { return GetFilter(GetCount() - 2); }
    const CFilter& GetHPF() const { return GetFilter(GetCount() - 2); }
    CFilter& GetLPF() { return GetFilter(GetCount() - 1); }
    const CFilter& GetLPF() const { return GetFilter(GetCount() - 1); }

    /// The curve means nothing before this has been called.
    void SetRect(const Rect& plot);
    void CurveBands() { Sum(GetBands()); }
    void CurveAll() { Sum(m_filters); }
    const Curve& GetCurve() const { return m_curve; }

    /// `other` must have at least as many filters.
    void CopyFrom(const CEQ& other);
    void Serialize(CArchive& archive);

private:
    int BandCount() const { return std::max(GetCount() - 2, 0); }
    void Sum(std::span<const CFilter> filters);

    std::vector<CFilter> m_filters;
    Curve m_curve;
    int m_plotHeight = 0;
};

}  // namespace sonavel
