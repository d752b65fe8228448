#include "model/Audio_Data.h"

#include <utility>

namespace sonavel {
namespace {

// Inputs, then outputs.
constexpr std::array<Color, kInputCount + kOutputCount> kCurveColors{{
    {255, 0, 0},
    {255, 255, 0},
    {0, 255, 0},
    {34, 188, 211},
    {6, 100, 221},
    {255, 0, 255},
    {255, 255, 196},
    {255, 128, 128},
    {128, 255, 255},
    {128, 128, 255},
    {255, 128, 192},
    {255, 128, 64},
}};

constexpr int kThirdOctaveIndex = 28;
constexpr Range kSystemValueRange{20, 20000};

}  // namespace

CAudio_Data::CAudio_Data() {
    auto color = kCurveColors.begin();
    for (const Side side : kSides) {
        for (int index = 0; index < ChannelCount(side); ++index) {
            CAudio_Channel& channel = GetChannel(side, index);
            channel.SetColor(*color++);
            channel.SetName(ChannelSymbol(side, index));
            channel.SetChannelIndex(index);
        }
    }
    SetModel(ModelKind::Model4x8);
}

CAudio_Channel& CAudio_Data::GetChannel(Side side, int index) {
    return const_cast<CAudio_Channel&>(std::as_const(*this).GetChannel(side, index));
}

const CAudio_Channel& CAudio_Data::GetChannel(Side side, int index) const {
    if (side == Side::Input) return GetInput(index);
    return GetOutput(index);
}

std::array<CAudio_Channel*, kInputCount + kOutputCount> CAudio_Data::AllChannels() {
    std::array<CAudio_Channel*, kInputCount + kOutputCount> channels{};
    auto next = channels.begin();
    for (CAudio_InData& input : m_inputs) *next++ = &input;
    for (CAudio_OutData& output : m_outputs) *next++ = &output;
    return channels;
}

void CAudio_Data::SetModel(ModelKind kind) {
    m_model = kind;
    if (kind == ModelKind::Model4x8) ApplyModel4x8();
    HideMissingChannels();
    for (CAudio_Channel* channel : AllChannels()) {
        channel->SetModel(kind);
        for (CFilter& filter : channel->GetEQ().GetFilters()) filter.SetScale(kind);
    }
}

// Every program starts as a 4x8 one, so the smaller models have these bands too.
void CAudio_Data::ApplyModel4x8() {
    for (CAudio_InData& input : m_inputs) {
        input.RebuildEQ();
        for (int position = 0; position < kGraphicBandCount; ++position) {
            CFilter& band = input.GetFilter(position);
            band.SetFreq(GeqCenterFreqs[position]);
            band.SetBWIndex(kThirdOctaveIndex);
            band.SetBlockId(position / kBandsPerGroup);
        }
    }
}

void CAudio_Data::HideMissingChannels() {
    const ModelInfo& model = GetModelInfo();
    for (CAudio_Channel* channel : AllChannels()) {
        if (channel->GetChannelIndex() >= model.Channels(channel->GetSide())) channel->SetVisible(false);
        for (int input = model.inputs; input < kInputCount; ++input) channel->SetInputOverlay(input, false);
        for (int output = model.outputs; output < kOutputCount; ++output) channel->SetOutputOverlay(output, false);
    }
}

void CAudio_Data::SetSystemValue(int value) {
    m_systemValue = kSystemValueRange.Clamp(value);
}

void CAudio_Data::CopySettingsFrom(const CAudio_Data& other) {
    m_textA = other.m_textA;
    m_textB = other.m_textB;
    m_shortText = other.m_shortText;
    m_backlight = other.m_backlight;
    m_spare = other.m_spare;
    m_temperature = other.m_temperature;
    m_inputSource = other.m_inputSource;
    m_systemValue = other.m_systemValue;
    m_sub4Value = other.m_sub4Value;
    m_name = other.m_name;
}

void CAudio_Data::SetGraphRect(const Rect& plot) {
    for (CAudio_Channel* channel : AllChannels()) channel->SetGraphRect(plot);
}

void CAudio_Data::ClearChangeFlags() {
    for (CAudio_InData& input : m_inputs) input.SetGateFlag(false);
    for (CAudio_OutData& output : m_outputs) output.SetCompFlag(false);
    for (CAudio_Channel* channel : AllChannels()) {
        channel->SetNameFlag(false);
        channel->SetMainFlag(false);
        for (CFilter& filter : channel->GetEQ().GetFilters()) filter.StepSent(false);
    }
}

void CAudio_Data::EndCrossoverSweeps() {
    for (CAudio_Channel* channel : AllChannels()) {
        channel->GetHPF().EndSweep();
        channel->GetLPF().EndSweep();
    }
}

void CAudio_Data::LoadFromBankRecord(const BankRecord& record) {
    m_name = record.name;
    for (int index = 0; index < kInputCount; ++index) m_inputs[index].LoadFromBankRecord(record.inputs[index]);
    for (int index = 0; index < kOutputCount; ++index) m_outputs[index].LoadFromBankRecord(record.outputs[index]);
}

void CAudio_Data::Serialize(CArchive& archive) {
    archive.Text(m_name);
    for (CAudio_InData& input : m_inputs) input.Serialize(archive);
    for (CAudio_OutData& output : m_outputs) output.Serialize(archive);
}

}  // namespace sonavel
