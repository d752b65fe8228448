/*
 * Turns an output's stored indexes into display texts and moves its settings between objects, bank
 * records and program files. The header's setters raise flags on an edit, while the copy and load
 * paths here write the source mask and the compressor directly. Which texts are shown depends on
 * the mode and the automatic flag. The automatic attack is not stored but derived from the
 * high-pass frequency at each request.
 */
#include "model/Audio_OutData.h"

namespace sonavel {

CAudio_OutData::CAudio_OutData() : CAudio_Channel(Side::Output, kParametricBandCount + 2) {}

int CAudio_OutData::GetAutoAttack() const {
    struct Step {
        int belowHz;
        int attack;
    };
    constexpr std::array<Step, 6> kSteps{{{31, 51}, {63, 22}, {125, 14}, {500, 8}, {1000, 7}, {2000, 2}}};
    // The first limit above the high-pass frequency wins, so the steps must stay in rising order.
    // At 80 Hz, 31 and 63 fail and 125 matches, giving index 14, which AttackText shows as 8. From
    // 2000 Hz up no step matches and the index is 0.
    for (const Step& step : kSteps) {
        if (GetHPF().GetFreq() < step.belowHz) return step.attack;
    }
    return 0;
}

std::string CAudio_OutData::GetThresholdText() const {
    return FormatFixed(GetThreshold() * kDbPerStep - kThresholdOffset, 1);
}

std::string CAudio_OutData::GetAttackText() const {
    return IsCompressor() && IsAutomatic() ? "" : AttackText(GetAttack());
}

std::string CAudio_OutData::GetReleaseText() const {
    // The range is tested before the index reaches the factor table. Index 4 gives "16X".
    if ((IsCompressor() && IsAutomatic()) || !kReleaseRange.Contains(GetRelease())) return {};
    return std::to_string(kReleaseFactors[GetRelease()]) + "X";
}

std::string CAudio_OutData::GetClipLimitText() const {
    return IsCompressor() ? FormatFixed(GetClipLimit() * kDbPerStep - kClipLimitOffset, 1) : "";
}

std::string CAudio_OutData::GetRatioText() const {
    return IsCompressor() ? NameOf(kRatioNames, GetRatio()) : "";
}

std::string CAudio_OutData::GetAutoText() const {
    if (!IsCompressor()) return {};
    return IsAutomatic() ? "Auto" : "Manual";
}

void CAudio_OutData::CopyFrom(const CAudio_OutData& other) {
    CopyMainBlock(other);
    m_reserved1 = other.m_reserved1;
    m_sourceMask = other.m_sourceMask;
    m_compressor = other.m_compressor;
    // Every output is constructed with the same filter count, which meets the precondition of
    // CEQ::CopyFrom.
    GetEQ().CopyFrom(other.GetEQ());
}

void CAudio_OutData::LoadFromBankRecord(const BankOutputRecord& record) {
    LoadMainBlock(record);
    m_sourceMask = record.sourceMask;
    m_compressor = {.threshold = record.threshold,
                    .attack = record.attack,
                    .release = record.release,
                    .clipLimit = record.clipLimit,
                    .ratio = record.ratio,
                    .mode = record.mode,
                    .automatic = record.automatic};
    for (int band = 0; band < kParametricBandCount; ++band) GetFilter(band).LoadBand(record.bands[band]);
    // Each crossover picks its own half of the record by its type.
    GetHPF().LoadCrossover(record);
    GetLPF().LoadCrossover(record);
}

void CAudio_OutData::Serialize(CArchive& archive) {
    using std::int32_t;
    using std::uint8_t;
    // The order and width of these fields are the file format, for loading as well as saving.
    SerializeName(archive);
    archive.Field<int32_t>(m_reserved1);
    archive.Constant<uint8_t>(GetNameIndex());
    archive.Field<uint8_t>(m_on, kFlagRange);
    archive.Field<int32_t>(m_gain, kAnyGainRange);
    archive.Field<uint8_t>(m_inverted, kFlagRange);
    archive.Field<uint8_t>(m_sourceMask);
    archive.Field<int32_t>(m_delay, kAnyDelayRange);
    archive.Constant<uint8_t>(GetMainIndex());
    archive.Field<int32_t>(m_reserved2);
    archive.Field<int32_t>(m_compressor.threshold, kThresholdRange);
    archive.Field<uint8_t>(m_compressor.attack, kAttackRange);
    archive.Field<uint8_t>(m_compressor.release, kReleaseRange);
    for (int* raw : {&m_compressor.clipLimit, &m_compressor.ratio, &m_compressor.mode, &m_compressor.automatic}) {
        archive.Field<int32_t>(*raw, kByteRange);
    }
    archive.Constant<uint8_t>(GetCompIndex());
    archive.Constant<uint8_t>(GetChannelIndex());
    GetEQ().Serialize(archive);
}

}  // namespace sonavel
