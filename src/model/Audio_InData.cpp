#include "model/Audio_InData.h"

namespace sonavel {
namespace {

constexpr int kInitialFilterCount = 10;

}  // namespace

CAudio_InData::CAudio_InData() : CAudio_Channel(Side::Input, kInitialFilterCount) {}

std::string CAudio_InData::GetGateText() const {
    return m_gateDisabled != 0 ? "Disable" : FormatFixed(m_gateThreshold - kGateThresholdOffset, 1);
}

void CAudio_InData::RebuildEQ() {
    GetEQ().DeleteAll();
    GetEQ().Build(Side::Input, kGraphicBandCount + 2);
}

void CAudio_InData::CopyFrom(const CAudio_InData& other) {
    CopyMainBlock(other);
    m_auxFlag = other.m_auxFlag;
    m_auxByte = other.m_auxByte;
    m_gateThreshold = other.m_gateThreshold;
    m_gateDisabled = other.m_gateDisabled;
    for (int position = 0; CFilter & band : GetEQ().GetBands()) {
        const CFilter& source = other.GetFilter(position++);
        band.SetGainIndex(source.GetGainIndex());
        band.SetFlat(source.GetFlat());
        band.StepSent(false);
    }
}

void CAudio_InData::LoadFromBankRecord(const BankInputRecord& record) {
    LoadMainBlock(record);
    m_auxFlag = record.auxFlag;
    m_auxByte = record.auxByte;
    m_gateThreshold = record.gateThreshold;
    m_gateDisabled = record.gateDisabled;
    for (int position = 0; CFilter & band : GetEQ().GetBands()) band.SetGainIndex(record.equalizer[position++]);
    GetHPF().LoadCrossover(record);
    GetLPF().LoadCrossover(record);
}

void CAudio_InData::Serialize(CArchive& archive) {
    using std::int32_t;
    using std::uint8_t;
    SerializeName(archive);
    archive.Field<uint8_t>(m_on, kFlagRange);
    archive.Field<uint8_t>(m_inverted, kFlagRange);
    archive.Field<int32_t>(m_delay, kAnyDelayRange);
    archive.Field<int32_t>(m_gain, kAnyGainRange);
    archive.Field<uint8_t>(m_auxFlag);
    archive.Field<int32_t>(m_auxByte);
    archive.Field<uint8_t>(m_gateThreshold);
    archive.Field<uint8_t>(m_gateDisabled);
    archive.Constant<uint8_t>(GetMainIndex());
    archive.Constant<uint8_t>(GetChannelIndex());
    GetEQ().Serialize(archive);
}

}  // namespace sonavel
