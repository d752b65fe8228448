// One band or crossover of a channel: its parameters, its response, and its handles in the response graph. Owned by
// the channel's CEQ. Callers keep the values within the ranges of ModelKind.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/Archive.h"
#include "base/Geometry.h"
#include "model/BankRecord.h"
#include "model/DataDefine.h"

namespace sonavel {

enum class BandType { Parametric, LowShelf, HighShelf, HighPass, LowPass };
enum class Characteristic { LinkwitzRiley, Bessel, Butterworth };

/// A place where the pointer can take hold of a filter, in the graph's coordinates.
struct Handle {
    Rect rect;
    bool over = false;  ///< The graph keeps both flags.
    bool grabbed = false;
};

struct Handles {
    Handle main;
    Handle left;  ///< The two edges of a band's bandwidth.
    Handle right;
};

class CFilter {
public:
    // These bring handles and response up to date and raise the changed flag, even if the value stays the same.
    void SetFreq(int frequency);
    void SetBandType(BandType type);
    void SetSlope(int slope);
    void SetCharacteristic(Characteristic characteristic);
    /// Also makes the band flat exactly when the index stands for 0 dB.
    void SetGainIndex(int index);
    void SetBWIndex(int index);
    /// A flat band is bypassed but remembers its gain.
    void SetFlat(bool flat);
    void SetGain(double db);
    void SetBW(double octaves);

    // These say what the filter is for; none of them counts as an edit.
    void SetRect(const Rect& plot);
    void SetIsBand(bool isBand) { m_isBand = isBand; }
    void SetBlockId(int id) { m_blockId = id; }
    void SetScale(ModelKind scale) { m_scale = scale; }
    /// An output's bands cut down to -30 dB, an input's to -15 dB.
    void SetGainRange(bool deep) { m_deepCut = deep; }
    void SetShown(bool shown) { m_shown = shown; }

    int GetFreq() const { return m_frequency; }
    int GetFrequency() const { return GetFreq(); }
    /// The frequency that the unit was last told, which trails a crossover's during a sweep.
    int GetSentFreq() const { return m_sentFrequency; }
    double GetBW() const { return m_bandwidth; }
    Characteristic GetCharacteristic() const { return m_characteristic; }
    int GetSlope() const { return m_slope; }
    BandType GetBandType() const { return m_type; }
    bool GetFlat() const { return m_flat; }
    bool GetChanged() const { return m_changed; }
    bool GetIsBand() const { return m_isBand; }
    bool GetShown() const { return m_shown; }
    ModelKind GetScale() const { return m_scale; }
    int GetGainIndex() const;
    int GetBWIndex() const;
    const Response& GetResponse() const { return m_response; }

    std::uint8_t GetSlopeByte() const { return static_cast<std::uint8_t>(m_slope); }
    std::uint8_t GetCharacteristicByte() const { return static_cast<std::uint8_t>(m_characteristic); }
    std::uint8_t GetBandTypeByte() const { return static_cast<std::uint8_t>(m_type); }
    /// The parameter index of the frame that carries this filter.
    std::uint8_t GetBlockId() const { return static_cast<std::uint8_t>(m_blockId); }

    std::string GetFreqText() const;
    std::string GetGainText() const;
    std::string GetBWText() const;
    std::string GetQText() const;
    std::string GetCharacteristicText() const;
    std::string GetSlopeText() const;
    std::string GetShelfSlopeText() const;
    std::string GetBandTypeText() const;

    /// Acknowledges a change by setting the flag to `changed`. A crossover that has not reached its frequency
    /// instead moves its sent frequency by at most an octave, and stays changed.
    void StepSent(bool changed);
    /// For when the unit has the set frequency already, or must not be swept to it.
    void EndSweep() { m_sentFrequency = m_frequency; }

    /// Takes over the sound, not the role or the changed flag. No sweep follows.
    void CopyFrom(const CFilter& other);
    void LoadBand(const BankBand& band);
    /// Enough to build frames from: the response is not recomputed. A band is left as it is.
    void LoadCrossover(const BankInputRecord& record);
    void LoadCrossover(const BankOutputRecord& record);
    /// Loading accepts only what a filter in this one's role can hold.
    void Serialize(CArchive& archive);

    Handles& GetHandles() { return m_handles; }
    const Handles& GetHandles() const { return m_handles; }
    void GrabHandle(Point pointer);
    void GrabBWHandle(Point pointer);
    // Each drag returns whether the graph has something new to report.
    bool DragBand(Point pointer);
    bool DragGain(Point pointer);
    bool DragBW(Point pointer);
    /// `limit` is the frequency of the channel's other crossover.
    bool DragCrossover(Point pointer, int limit);

private:
    void Edited();
    void Refresh();
    double GainOffset() const { return m_deepCut ? kParametricGainOffset : kGraphicGainOffset; }
    void StoreGainIndex(int index);
    void LoadOwnCrossover(const BankCrossover& highPass, const BankCrossover& lowPass);

    void Recalc();
    Response CurvePeak() const;
    Response CurveShelf() const;
    Response CurveHighPass() const;
    Response CurveLowPass() const;

    void PlaceBandHandle();
    void PlaceBWHandles();
    void PlaceCrossoverHandle();
    void DragLevel(int plotY);

    BandType m_type = BandType::Parametric;
    int m_frequency = kFrequencyRange.min;
    int m_sentFrequency = kFrequencyRange.min;
    double m_gain = 0.0;
    bool m_flat = true;
    double m_bandwidth = kMinBandwidth;
    Characteristic m_characteristic = Characteristic::Butterworth;
    int m_slope = 0;

    int m_blockId = 0;
    bool m_deepCut = false;
    bool m_isBand = true;
    bool m_shown = true;
    bool m_changed = false;
    ModelKind m_scale = ModelKind::Model4x8;

    Response m_response{};
    int m_plotWidth = 0;
    int m_plotHeight = 0;
    Handles m_handles;
    Point m_grabOffset;
};

}  // namespace sonavel
