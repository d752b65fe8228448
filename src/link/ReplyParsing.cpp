/*
 * Works in two steps: a payload becomes a plain record, and a record becomes a series of setter
 * calls on a channel. The parsing functions pass one reader along, and each read moves it forward,
 * so the order of the statements is the layout of the block. Swapping two reads or leaving one out
 * shifts everything behind it. The second step works on the record alone and never sees the
 * payload.
 */
#include "link/ReplyParsing.h"

#include "base/Trim.h"

namespace sonavel {
namespace {

void ParseMainBlock(PayloadReader& reader, BankChannelRecord& channel, const ModelInfo& model, Side side) {
    channel.on = reader.Byte() != 0;
    channel.polarity = reader.Byte() != 0;
    // The offset is taken off before clamping, so a word smaller than the offset gives a negative
    // gain, which the range of this side then limits.
    channel.gain = model.Gain(side).Clamp(reader.Word() - GainWordOffset(model));
    channel.delay = model.delay.Clamp(reader.Word());
}

BankCrossover ParseCrossover(PayloadReader& reader) {
    BankCrossover crossover;
    crossover.frequency = kFrequencyRange.Clamp(reader.Word());
    crossover.characteristic = kCharacteristicRange.Clamp(reader.Byte());
    crossover.slope = kCrossoverSlopeRange.Clamp(reader.Byte());
    return crossover;
}

BankBand ParseBand(PayloadReader& reader, const ModelInfo& model) {
    BankBand band;
    band.frequency = kFrequencyRange.Clamp(reader.Word());
    band.gainIndex = kParametricGainRange.Clamp(reader.Word() - kParametricWordOffset);
    // The step between two indexes depends on the model. The division drops any remainder, so a
    // word between two steps gives the lower index.
    band.bandwidthIndex = model.bandwidth.Clamp(reader.Word() / BandwidthWordStep(model));
    band.slope = kShelfSlopeRange.Clamp(reader.Byte());
    band.type = kBandTypeRange.Clamp(reader.Byte());
    return band;
}

void ApplyMainBlock(const BankChannelRecord& record, CAudio_Channel& channel) {
    channel.SetName(record.name);
    channel.SetOn(record.on);
    channel.SetPolarity(record.polarity);
    channel.SetDelay(record.delay);
    channel.SetGain(record.gain);
}

void ApplyCrossover(const BankCrossover& crossover, CFilter& filter) {
    filter.SetFreq(crossover.frequency);
    filter.SetCharacteristic(Characteristic{crossover.characteristic});
    filter.SetSlope(crossover.slope);
}

}  // namespace

std::uint8_t PayloadReader::Byte() {
    const std::uint8_t byte = m_unread.empty() ? 0 : m_unread.front();
    // At the end of the payload this does nothing, so further reads keep giving 0.
    Skip(1);
    return byte;
}

int PayloadReader::Word() {
    // The low byte comes first: 0x34, 0x12 gives 0x1234. It is read in a statement of its own
    // because the operands of | may be evaluated in either order.
    const int low = Byte();
    return low | Byte() << 8;
}

void PayloadReader::Skip(std::size_t count) {
    // subspan must not start beyond the end, hence the limit.
    m_unread = m_unread.subspan(std::min(count, m_unread.size()));
}

// The result always has `size` characters. Zeros are kept, and missing bytes become zeros too.
std::string PayloadReader::RawText(std::size_t size) {
    std::string text(size, '\0');
    for (char& character : text) character = static_cast<char>(Byte());
    return text;
}

std::string PayloadReader::Text(std::size_t size) {
    std::string text = RawText(size);
    // The parameter is unsigned because a plain char may be negative from 0x80 on and would then
    // pass for a control character. Zeros also become spaces, so a name padded with them loses its
    // padding in the trim.
    std::ranges::replace_if(
        text, [](std::uint8_t byte) { return byte < 0x20 || byte > 0x7F; }, ' ');
    return TrimRight(text);
}

BankInputRecord ParseInputBlock(ByteView payload, const ModelInfo& model) {
    PayloadReader reader(payload);
    BankInputRecord input;
    for (std::int16_t& word : input.equalizer) word = kGraphicGainRange.Clamp(reader.Word() - kGraphicWordOffset);
    ParseMainBlock(reader, input, model, Side::Input);
    // Any value other than 0 is stored as 1.
    input.auxFlag = reader.Byte() != 0 ? 1 : 0;
    input.auxByte = reader.Byte();
    input.highPass = ParseCrossover(reader);
    input.lowPass = ParseCrossover(reader);
    input.gateThreshold = reader.Byte();
    input.gateDisabled = reader.Byte();
    // Without this skip the name would start inside the padding.
    reader.Skip(kGatePaddingSize);
    input.name = reader.Text(kChannelNameLength);
    return input;
}

BankOutputRecord ParseOutputBlock(ByteView payload, const ModelInfo& model) {
    PayloadReader reader(payload);
    BankOutputRecord output;
    for (BankBand& band : output.bands) band = ParseBand(reader, model);
    ParseMainBlock(reader, output, model, Side::Output);
    output.sourceMask = reader.Byte();
    // The size of the record's field sets how many bytes are passed over, so changing that field
    // moves every later read. The bytes themselves are not kept.
    reader.Skip(sizeof output.reserved);
    output.highPass = ParseCrossover(reader);
    output.lowPass = ParseCrossover(reader);
    output.threshold = kThresholdRange.Clamp(reader.Word());
    output.attack = kAttackRange.Clamp(reader.Byte());
    output.release = kReleaseRange.Clamp(reader.Byte());
    output.clipLimit = reader.Byte();
    output.ratio = reader.Byte();
    output.mode = reader.Byte();
    output.automatic = reader.Byte();
    output.name = reader.Text(kChannelNameLength);
    return output;
}

void ApplyRecord(const BankInputRecord& record, CAudio_InData& input) {
    // Graphic bands take only a gain from the unit, while the output's parametric bands are loaded
    // whole.
    for (int band = 0; band < kGraphicBandCount; ++band) input.GetFilter(band).SetGainIndex(record.equalizer[band]);
    ApplyCrossover(record.highPass, input.GetHPF());
    ApplyCrossover(record.lowPass, input.GetLPF());
    ApplyMainBlock(record, input);
    input.SetAuxFlag(record.auxFlag);
    input.SetAuxByte(record.auxByte);
    input.SetGateThreshold(record.gateThreshold);
    input.SetGateDisabled(record.gateDisabled);
}

void ApplyRecord(const BankOutputRecord& record, CAudio_OutData& output) {
    for (int band = 0; band < kParametricBandCount; ++band) output.GetFilter(band).LoadBand(record.bands[band]);
    ApplyCrossover(record.highPass, output.GetHPF());
    ApplyCrossover(record.lowPass, output.GetLPF());
    ApplyMainBlock(record, output);
    output.SetSourceMask(record.sourceMask);
    output.SetThreshold(record.threshold);
    output.SetAttack(record.attack);
    output.SetRelease(record.release);
    output.SetClipLimit(record.clipLimit);
    output.SetRatio(record.ratio);
    output.SetMode(record.mode);
    output.SetAuto(record.automatic);
}

}  // namespace sonavel
