/*
 * Holds one band or crossover and keeps its handle and response in step with its parameters.
 * Setters store a value and go through Edited, which refreshes the filter and marks it as changed;
 * copying and loading from a file refresh without that mark. For a crossover, the frequency last
 * sent is kept apart from the wanted one, and StepSent brings it closer call by call.
 */
#include "model/Filter.h"

#include <cmath>

namespace sonavel {
namespace {

// The unit's crossover may move by one octave per frame at most, so a long jump goes out as a sweep.
int NextSentFrequency(int sent, int target) {
    // From 100 to 1000 the steps are 200, 400, 800, 1000; from 1000 to 100 they are 500, 250, 125,
    // 100. The sent value must be above 0, since doubling 0 gets nowhere.
    if (target >= 2 * sent) return 2 * sent;
    if (2 * target <= sent) return sent / 2;
    return target;
}

}  // namespace

void CFilter::SetFreq(int frequency) {
    m_frequency = frequency;
    Edited();
}

void CFilter::SetBandType(BandType type) {
    m_type = type;
    // A low-pass counts as last sent fully open, so one that stays at the top of the range needs
    // no sweep.
    if (type == BandType::LowPass) m_sentFrequency = kFrequencyRange.max;
    Edited();
}

void CFilter::SetSlope(int slope) {
    m_slope = slope;
    Edited();
}

void CFilter::SetCharacteristic(Characteristic characteristic) {
    m_characteristic = characteristic;
    Edited();
}

void CFilter::SetGainIndex(int index) {
    StoreGainIndex(index);
    Edited();
}

void CFilter::SetBWIndex(int index) {
    // The index is read in the current model's steps: 19 means 1.00 octave in coarse steps but
    // 0.24 in fine ones.
    SetBW(BandwidthOctaves(index, InfoOf(m_scale).fineSteps));
}

void CFilter::SetFlat(bool flat) {
    // The gain is kept, so clearing the flag brings it back.
    m_flat = flat;
    Edited();
}

void CFilter::SetGain(double db) {
    m_gain = db;
    Edited();
}

void CFilter::SetBW(double octaves) {
    m_bandwidth = octaves;
    Edited();
}

void CFilter::SetRect(const Rect& plot) {
    m_plotWidth = plot.Width();
    m_plotHeight = plot.Height();
    Refresh();
}

void CFilter::StoreGainIndex(int index) {
    // Nothing is refreshed here; callers do that once their other fields are set.
    m_gain = index * kDbPerStep - GainOffset();
    m_flat = m_gain == 0.0;
}

void CFilter::Edited() {
    Refresh();
    m_changed = true;
}

void CFilter::Refresh() {
    if (m_isBand) {
        PlaceBandHandle();
    } else {
        PlaceCrossoverHandle();
    }
    Recalc();
}

int CFilter::GetGainIndex() const {
    // The half rounds away binary errors in the tenths. With an offset of 15, -3.2 dB gives 118.
    return Truncate((m_gain + GainOffset()) * 100 / 10 + 0.5);
}

int CFilter::GetBWIndex() const {
    // The subtraction removes the minimum of 0.05 octave: 1.00 octave is 100 - 5 = 95 here and 20
    // - 1 = 19 in coarse steps.
    if (InfoOf(m_scale).fineSteps) return Truncate(std::round(m_bandwidth * 100) - 5);
    return Truncate(std::round(m_bandwidth * 20) - 1);
}

std::string CFilter::GetFreqText() const {
    return std::to_string(m_frequency);
}

std::string CFilter::GetGainText() const {
    return FormatFixed(m_flat ? 0.0 : m_gain, 1);
}

std::string CFilter::GetBWText() const {
    return FormatFixed(m_bandwidth, 2);
}

std::string CFilter::GetQText() const {
    const ModelInfo& model = InfoOf(m_scale);
    // A bank of the 4x8 model can bring indexes beyond the coarse table.
    const int index = model.bandwidth.Clamp(GetBWIndex());
    return FormatFixed(model.fineSteps ? QTableFine[index] : QTableCoarse[index], 3);
}

std::string CFilter::GetCharacteristicText() const {
    return NameOf(kCharacteristicNames, static_cast<int>(m_characteristic));
}

std::string CFilter::GetSlopeText() const {
    return NameOf(kSlopeNames, m_slope);
}

std::string CFilter::GetShelfSlopeText() const {
    // A shelf has its own slope names: index 0 is 6dB here but 12dB for a crossover.
    return NameOf(std::array{"6dB", "12dB"}, m_slope);
}

std::string CFilter::GetBandTypeText() const {
    switch (m_type) {
        case BandType::Parametric: return "PEQ";
        case BandType::LowShelf: return "Lo_Shf " + GetShelfSlopeText();
        case BandType::HighShelf: return "Hi_Shf " + GetShelfSlopeText();
        default: return {};
    }
}

void CFilter::StepSent(bool changed) {
    // This is decided before the step, so the call that reaches the target still marks the filter
    // as changed. The next call then takes over the argument.
    const bool sweeping = !m_isBand && m_sentFrequency != m_frequency;
    if (sweeping) m_sentFrequency = NextSentFrequency(m_sentFrequency, m_frequency);
    m_changed = sweeping || changed;
}

void CFilter::CopyFrom(const CFilter& other) {
    m_type = other.m_type;
    m_frequency = other.m_frequency;
    m_gain = other.m_gain;
    m_flat = other.m_flat;
    m_bandwidth = other.m_bandwidth;
    m_characteristic = other.m_characteristic;
    m_slope = other.m_slope;
    // This must follow the copying of the frequency, which the sweep is measured against.
    EndSweep();
    Refresh();
}

void CFilter::LoadBand(const BankBand& band) {
    m_type = BandType{band.type};
    m_frequency = band.frequency;
    m_slope = band.slope;
    StoreGainIndex(band.gainIndex);
    // This stays last because it refreshes the filter, which needs the fields above.
    SetBWIndex(band.bandwidthIndex);
}

// A bank may hold leftovers in an input's crossover fields. They must not reach a unit: the filter goes out as off.
void CFilter::LoadCrossover(const BankInputRecord& record) {
    // A fresh record supplies the defaults: high-pass at the bottom of the range, low-pass at the
    // top. Each is replaced on its own, so one bad crossover does not discard the other.
    const BankInputRecord off;
    LoadOwnCrossover(record.highPass.IsValid() ? record.highPass : off.highPass,
                     record.lowPass.IsValid() ? record.lowPass : off.lowPass);
}

void CFilter::LoadCrossover(const BankOutputRecord& record) {
    LoadOwnCrossover(record.highPass, record.lowPass);
}

void CFilter::LoadOwnCrossover(const BankCrossover& highPass, const BankCrossover& lowPass) {
    // Bands ignore crossover data.
    if (m_type != BandType::HighPass && m_type != BandType::LowPass) return;
    const BankCrossover& own = m_type == BandType::HighPass ? highPass : lowPass;
    // The sent frequency is left alone, so StepSent can still approach a distant new value
    // gradually.
    m_frequency = own.frequency;
    m_characteristic = Characteristic{own.characteristic};
    m_slope = own.slope;
}

void CFilter::Serialize(CArchive& archive) {
    using std::int32_t;
    // Only an output's bands can change their type. Existing files have crossover slopes in graphic bands too.
    const bool outputBand = m_isBand && m_deepCut;
    const int ownType = static_cast<int>(m_type);

    // Other filters accept just the type they were built with, so a file cannot turn a high-pass
    // into a band.
    archive.Field<int32_t>(m_type, outputBand ? kBandTypeRange : Range{ownType, ownType});
    archive.Field<int32_t>(m_frequency, kFrequencyRange);
    archive.Field<int32_t>(m_sentFrequency, kFrequencyRange);
    archive.Real(m_gain, -GainOffset(), kMaxBandGain);
    archive.Field<int32_t>(m_flat, kFlagRange);
    archive.Real(m_bandwidth, kMinBandwidth, kMaxBandwidth);
    archive.Field<int32_t>(m_characteristic, kCharacteristicRange);
    archive.Field<int32_t>(m_slope, outputBand ? kShelfSlopeRange : kCrossoverSlopeRange);
    archive.Constant<int32_t>(m_blockId);
    // Loading writes the fields directly, so the handle and response have to be brought up to date
    // here.
    if (archive.IsLoading()) Refresh();
}

}  // namespace sonavel
