/*
 * Passes a stored program through an archive in one fixed order: its name, the inputs, then the
 * outputs. The same code serves both directions, so the sequence and widths of the fields are the
 * bank's format. Outputs are held to the model's ranges for their bands and crossovers, while an
 * input's crossovers pass unchecked and are judged later with IsValid.
 */
#include "model/BankRecord.h"

namespace sonavel {
namespace {

using std::int16_t;
using std::uint16_t;
using std::uint8_t;

void SerializeMainBlock(CArchive& archive, BankChannelRecord& channel) {
    archive.Field<uint8_t>(channel.on, kFlagRange);
    archive.Field<uint8_t>(channel.polarity, kFlagRange);
    archive.Field<uint16_t>(channel.delay, kAnyDelayRange);
    archive.Field<int16_t>(channel.gain, kAnyGainRange);
}

void SerializeInput(CArchive& archive, BankInputRecord& input) {
    // All 32 words are stored, including the one beyond the 31 bands, and the range applies to
    // that one too.
    for (int16_t& word : input.equalizer) archive.Field<int16_t>(word, kGraphicGainRange);
    SerializeMainBlock(archive, input);
    archive.Field<uint8_t>(input.auxFlag);
    archive.Field<uint8_t>(input.auxByte);
    // Existing banks hold anything here for a slot that was never read from a unit.
    for (BankCrossover* crossover : {&input.highPass, &input.lowPass}) {
        // Without a range, leftovers do not stop a bank from loading. CFilter::LoadCrossover
        // replaces an invalid crossover when the record is put to use.
        archive.Field<int16_t>(crossover->frequency);
        archive.Field<uint8_t>(crossover->characteristic);
        archive.Field<uint8_t>(crossover->slope);
    }
    archive.Field<uint8_t>(input.gateThreshold);
    archive.Field<uint8_t>(input.gateDisabled);
    archive.Text(input.name);
}

void SerializeOutput(CArchive& archive, BankOutputRecord& output) {
    for (BankBand& band : output.bands) {
        // The gain comes before the frequency here, unlike in the declaration of BankBand.
        archive.Field<int16_t>(band.gainIndex, kParametricGainRange);
        archive.Field<int16_t>(band.frequency, kFrequencyRange);
        archive.Field<int16_t>(band.bandwidthIndex, kAnyBandwidthRange);
        archive.Field<uint8_t>(band.slope, kShelfSlopeRange);
        archive.Field<uint8_t>(band.type, kBandTypeRange);
    }
    SerializeMainBlock(archive, output);
    archive.Field<uint8_t>(output.sourceMask);
    archive.Field<uint8_t>(output.reserved);
    for (BankCrossover* crossover : {&output.highPass, &output.lowPass}) {
        // The ranges matter here, because an output's crossovers are later taken over without a
        // call to IsValid.
        archive.Field<int16_t>(crossover->frequency, kFrequencyRange);
        archive.Field<uint8_t>(crossover->characteristic, kCharacteristicRange);
        archive.Field<uint8_t>(crossover->slope, kCrossoverSlopeRange);
    }
    archive.Field<int16_t>(output.threshold, kThresholdRange);
    archive.Field<uint8_t>(output.attack, kAttackRange);
    archive.Field<uint8_t>(output.release, kReleaseRange);
    for (uint8_t* raw : {&output.clipLimit, &output.ratio, &output.mode, &output.automatic}) {
        archive.Field<uint8_t>(*raw);
    }
    archive.Text(output.name);
}

}  // namespace

bool BankCrossover::IsValid() const {
    // One bad part invalidates the whole crossover, so a good frequency is not kept beside a bad
    // slope.
    return kFrequencyRange.Contains(frequency) && kCharacteristicRange.Contains(characteristic) &&
           kCrossoverSlopeRange.Contains(slope);
}

void BankRecord::Serialize(CArchive& archive) {
    archive.Text(name);
    // No counts are stored, so the array sizes are part of the format.
    for (BankInputRecord& input : inputs) SerializeInput(archive, input);
    for (BankOutputRecord& output : outputs) SerializeOutput(archive, output);
}

}  // namespace sonavel
