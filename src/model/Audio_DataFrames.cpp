// The change scan and the frame builders. A whole channel block is its single blocks laid end to end, so each piece
// is written once. See docs/protocol.md.
//
// A file of another model can bring gains, delays and bandwidths that this unit does not have. The program keeps them,
// but the unit is sent its own limit.

#include "model/Audio_Data.h"

namespace sonavel {
namespace {

constexpr std::size_t kSingleBlockSize = 8;

class Payload {
public:
    operator ByteView() const { return m_bytes; }

    Payload& Byte(int value) { return Fill(1, value); }
    Payload& Word(int value) { return Byte(value).Byte(value >> 8); }

    Payload& Fill(std::size_t count, int value) {
        m_bytes.insert(m_bytes.end(), count, static_cast<std::uint8_t>(value));
        return *this;
    }

    Payload& Append(ByteView bytes) {
        for (const std::uint8_t byte : bytes) Byte(byte);
        return *this;
    }

    /// Cut or padded with spaces to exactly `size` bytes.
    Payload& Text(std::string text, std::size_t size) {
        text.resize(size, ' ');
        for (const char character : text) Byte(character);
        return *this;
    }

private:
    Bytes m_bytes;
};

int GraphicWord(const CAudio_InData& input, int band) {
    if (band >= kGraphicBandCount || input.GetFilter(band).GetFlat()) return kFlatBandWord;
    return kGraphicWordOffset + input.GetFilter(band).GetGainIndex();
}

Payload MainBlock(const CAudio_Channel& channel, const ModelInfo& model, int sourceMask = 0) {
    return Payload()
        .Byte(channel.GetOn())
        .Byte(channel.GetPolarity())
        .Word(model.Gain(channel.GetSide()).Clamp(channel.GetGain()) + GainWordOffset(model))
        .Word(model.delay.Clamp(channel.GetDelay()))
        .Byte(sourceMask)
        .Byte(0);
}

Payload GateBlock(int threshold, int disabled) {
    return Payload().Byte(threshold).Byte(disabled).Fill(kGatePaddingSize, 0);
}

Payload BandBlock(const CFilter& band, const ModelInfo& model) {
    return Payload()
        .Word(band.GetFreq())
        .Word(band.GetFlat() ? kFlatBandWord : kParametricWordOffset + band.GetGainIndex())
        .Word(model.bandwidth.Clamp(band.GetBWIndex()) * BandwidthWordStep(model))
        .Byte(band.GetSlopeByte())
        .Byte(band.GetBandTypeByte());
}

Payload CrossoverBlock(const CAudio_Channel& channel, int (CFilter::*frequency)() const) {
    Payload payload;
    for (const CFilter* filter : {&channel.GetHPF(), &channel.GetLPF()}) {
        payload.Word((filter->*frequency)()).Byte(filter->GetCharacteristicByte()).Byte(filter->GetSlopeByte());
    }
    return payload;
}

Payload CompressorBlock(const CAudio_OutData& output) {
    return Payload()
        .Word(output.GetThreshold())
        .Byte(output.GetEffectiveAttack())
        .Byte(output.GetEffectiveRelease())
        .Byte(output.GetClipLimit())
        .Byte(output.GetRatio())
        .Byte(output.GetMode())
        .Byte(output.GetAuto());
}

Payload CentredLines(const CAudio_Data::TextBlock& lines, std::size_t width) {
    Payload payload;
    for (const std::string& line : lines) {
        const std::string shown = line.substr(0, width);
        payload.Text(std::string((width - shown.size()) / 2, ' ') + shown, kTextLineSize);
    }
    return payload;
}

/// Whether the filter has something to send; if so, it counts as sent from here on.
bool TakeChange(CFilter& filter) {
    if (!filter.GetChanged()) return false;
    filter.StepSent(false);
    return true;
}

CSendData MakeItem(const FrameHeader& header, ByteView payload) {
    return CSendData(EncodeFrame(header, payload));
}

}  // namespace

CSendData CAudio_Data::GetNextChangeFrame() {
    for (int index = 0; index < kInputCount; ++index) {
        if (auto frame = NextInputChange(index)) return *frame;
    }
    for (int index = 0; index < kOutputCount; ++index) {
        if (auto frame = NextOutputChange(index)) return *frame;
    }
    return BuildLevelRequestFrame();
}

std::optional<CSendData> CAudio_Data::NextInputChange(int index) {
    CAudio_InData& input = GetInput(index);
    if (input.GetNameFlag()) {
        input.SetNameFlag(false);
        return BuildInputNameFrame(index);
    }
    if (input.GetMainFlag()) {
        input.SetMainFlag(false);
        return BuildInputMainFrame(index);
    }
    if (input.GetGateFlag()) {
        input.SetGateFlag(false);
        return BuildInputGateFrame(index);
    }
    for (int band = 0; band < kGraphicBandCount; ++band) {
        if (TakeChange(input.GetFilter(band))) return BuildInputGeqFrame(index, band);
    }
    return {};
}

std::optional<CSendData> CAudio_Data::NextOutputChange(int index) {
    CAudio_OutData& output = GetOutput(index);
    if (output.GetNameFlag()) {
        output.SetNameFlag(false);
        return BuildOutputNameFrame(index);
    }
    if (output.GetMainFlag()) {
        output.SetMainFlag(false);
        return BuildOutputMainFrame(index);
    }
    for (int band = 0; band < kParametricBandCount; ++band) {
        if (TakeChange(output.GetFilter(band))) return BuildOutputBandFrame(index, band);
    }
    if (TakeChange(output.GetHPF()) || TakeChange(output.GetLPF())) return BuildOutputCrossoverFrame(index);
    if (output.GetCompFlag()) {
        output.SetCompFlag(false);
        return BuildOutputCompressorFrame(index);
    }
    return {};
}

CSendData CAudio_Data::WriteChannel(const CAudio_Channel& channel, int parameter, ByteView payload, int program) const {
    const FrameGroup group = channel.GetSide() == Side::Input ? FrameGroup::Input : FrameGroup::Output;
    return MakeItem({FrameKind::Write, m_deviceId, program, group, channel.GetChannelIndex(), parameter}, payload);
}

CSendData CAudio_Data::WriteSystem(SubCode code, ByteView payload, int program) const {
    return MakeItem({FrameKind::Write, m_deviceId, program, FrameGroup::System, static_cast<int>(code)}, payload);
}

CSendData CAudio_Data::BuildInputNameFrame(int input) const {
    return WriteChannel(GetInput(input), CAudio_InData::GetNameIndex(), GetInput(input).GetNameBytes());
}

CSendData CAudio_Data::BuildInputMainFrame(int input) const {
    return WriteChannel(GetInput(input), CAudio_InData::GetMainIndex(), MainBlock(GetInput(input), GetModelInfo()));
}

CSendData CAudio_Data::BuildInputGateFrame(int input) const {
    const CAudio_InData& channel = GetInput(input);
    return WriteChannel(channel, CAudio_InData::GetGateIndex(),
                        GateBlock(channel.GetGateThreshold(), channel.GetGateDisabled()));
}

CSendData CAudio_Data::BuildInputGeqFrame(int input, int band) const {
    const CAudio_InData& channel = GetInput(input);
    const int group = channel.GetFilter(band).GetBlockId();
    Payload payload;
    for (int i = 0; i < kBandsPerGroup; ++i) payload.Word(GraphicWord(channel, group * kBandsPerGroup + i));
    return WriteChannel(channel, group, payload);
}

CSendData CAudio_Data::BuildInputBlockFrame(int program, int input) const {
    const CAudio_InData& channel = GetInput(input);
    const int disabled = channel.GetGateDisabled();
    Payload payload;
    for (int band = 0; band < kGraphicBandCount; ++band) payload.Word(GraphicWord(channel, band));
    payload.Word(0)
        .Append(MainBlock(channel, GetModelInfo()))
        .Append(CrossoverBlock(channel, &CFilter::GetFreq))
        .Append(GateBlock(disabled != 0 ? 0 : channel.GetGateThreshold(), disabled))
        .Append(channel.GetNameBytes());
    return WriteChannel(channel, kWholeChannel, payload, program);
}

CSendData CAudio_Data::BuildOutputNameFrame(int output) const {
    return WriteChannel(GetOutput(output), CAudio_OutData::GetNameIndex(), GetOutput(output).GetNameBytes());
}

CSendData CAudio_Data::BuildOutputMainFrame(int output) const {
    const CAudio_OutData& channel = GetOutput(output);
    return WriteChannel(channel, CAudio_OutData::GetMainIndex(),
                        MainBlock(channel, GetModelInfo(), channel.GetSourceMask()));
}

CSendData CAudio_Data::BuildOutputBandFrame(int output, int band) const {
    const CFilter& filter = GetOutput(output).GetFilter(band);
    return WriteChannel(GetOutput(output), filter.GetBlockId(), BandBlock(filter, GetModelInfo()));
}

CSendData CAudio_Data::BuildOutputCrossoverFrame(int output) const {
    const CAudio_OutData& channel = GetOutput(output);
    return WriteChannel(channel, channel.GetCrossoverIndex(), CrossoverBlock(channel, &CFilter::GetSentFreq));
}

CSendData CAudio_Data::BuildOutputCompressorFrame(int output) const {
    return WriteChannel(GetOutput(output), CAudio_OutData::GetCompIndex(), CompressorBlock(GetOutput(output)));
}

CSendData CAudio_Data::BuildOutputBlockFrame(int program, int output) const {
    const CAudio_OutData& channel = GetOutput(output);
    Payload payload;
    for (const CFilter& band : channel.GetEQ().GetBands()) payload.Append(BandBlock(band, GetModelInfo()));
    payload.Append(MainBlock(channel, GetModelInfo(), channel.GetSourceMask()))
        .Append(CrossoverBlock(channel, &CFilter::GetFreq))
        .Append(CompressorBlock(channel))
        .Append(channel.GetNameBytes());
    return WriteChannel(channel, kWholeChannel, payload, program);
}

CSendData CAudio_Data::BuildChannelReadFrame(int program, FrameGroup group, int channel, int parameter) const {
    return MakeItem({FrameKind::Read, m_deviceId, program, group, channel, parameter}, Bytes(kSingleBlockSize));
}

CSendData CAudio_Data::BuildSystemReadFrame(SubCode code, int program) const {
    return BuildChannelReadFrame(program, FrameGroup::System, static_cast<int>(code), 0);
}

CSendData CAudio_Data::BuildLevelRequestFrame() const {
    return BuildSystemReadFrame(SubCode::Levels, kLiveProgram);
}

CSendData CAudio_Data::BuildProgramNameFrame(int program) const {
    return WriteSystem(SubCode::ProgramName, Payload().Text(m_name, kProgramNameSize), program);
}

CSendData CAudio_Data::BuildSourceFrame() const {
    return WriteSystem(SubCode::InputSource, Payload().Byte(m_inputSource).Word(m_systemValue).Fill(5, 0));
}

CSendData CAudio_Data::BuildSystemFillFrame(SubCode code, int value, int program) const {
    return WriteSystem(code, Payload().Fill(kSingleBlockSize, value), program);
}

CSendData CAudio_Data::BuildTextAFrame() const {
    return WriteSystem(SubCode::TextA, CentredLines(m_textA, kTextLineSize));
}

CSendData CAudio_Data::BuildTextBFrame() const {
    return WriteSystem(SubCode::TextB, CentredLines(m_textB, GetModelInfo().displayWidth));
}

CSendData CAudio_Data::BuildShortTextFrame() const {
    return WriteSystem(SubCode::ShortText, Payload().Text(m_shortText, kShortTextSize));
}

CSendData CAudio_Data::BuildBacklightFrame() const {
    return WriteSystem(SubCode::Backlight, Payload().Byte(m_backlight));
}

CSendData CAudio_Data::BuildTemperatureFrame() const {
    return WriteSystem(SubCode::Temperature, Payload().Byte(m_temperature));
}

CSendData CAudio_Data::BuildDeviceIdFrame(int id, bool read) const {
    const FrameHeader header{.kind = read ? FrameKind::Read : FrameKind::Write,
                             .deviceId = read ? id : m_deviceId,
                             .channel = static_cast<int>(SubCode::DeviceId)};
    return MakeItem(header, Payload().Byte(id).Byte(static_cast<int>(m_model)));
}

}  // namespace sonavel
