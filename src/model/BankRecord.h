// The PC's copy of one stored program, with its values as indexes. Plain values. A new record holds what a bank's
// slot holds before anything was read into it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Archive.h"
#include "model/BlockEncoding.h"
#include "wire/Frame.h"

namespace sonavel {

struct BankCrossover {
    std::int16_t frequency = 0;
    std::uint8_t characteristic = 2;
    std::uint8_t slope = 0;

    bool IsValid() const;
    friend bool operator==(const BankCrossover&, const BankCrossover&) = default;
};

struct BankBand {
    std::int16_t frequency = 1000;
    std::int16_t gainIndex = kParametricFlatIndex;
    std::int16_t bandwidthIndex = 0;  ///< In the steps of the model that it came from.
    std::uint8_t slope = 0;
    std::uint8_t type = 0;

    friend bool operator==(const BankBand&, const BankBand&) = default;
};

/// What the records of inputs and outputs have in common.
struct BankChannelRecord {
    bool on = true;
    bool polarity = true;
    std::uint16_t delay = 0;
    std::int16_t gain = 400;
    std::string name;

    friend bool operator==(const BankChannelRecord&, const BankChannelRecord&) = default;
};

struct BankInputRecord : BankChannelRecord {
    BankInputRecord() { equalizer.fill(kGraphicGainRange.max); }

    std::array<std::int16_t, kGraphicWordCount> equalizer{};
    std::uint8_t auxFlag = 0;  ///< Bytes 70 and 71 of the block; only the unit knows their meaning.
    std::uint8_t auxByte = 0;
    BankCrossover highPass{kFrequencyRange.min};
    BankCrossover lowPass{kFrequencyRange.max};
    std::uint8_t gateThreshold = 120;
    std::uint8_t gateDisabled = 0;

    friend bool operator==(const BankInputRecord&, const BankInputRecord&) = default;
};

struct BankOutputRecord : BankChannelRecord {
    std::array<BankBand, kParametricBandCount> bands;
    std::uint8_t sourceMask = 1;
    std::uint8_t reserved = 0;
    BankCrossover highPass{20};
    BankCrossover lowPass{20000};
    std::int16_t threshold = 80;
    std::uint8_t attack = 0;
    std::uint8_t release = 0;
    std::uint8_t clipLimit = 20;
    std::uint8_t ratio = 0;
    std::uint8_t mode = 0;
    std::uint8_t automatic = 0;

    friend bool operator==(const BankOutputRecord&, const BankOutputRecord&) = default;
};

struct BankRecord {
    std::array<BankInputRecord, kInputCount> inputs;
    std::array<BankOutputRecord, kOutputCount> outputs;
    std::string name;

    void Serialize(CArchive& archive);
    friend bool operator==(const BankRecord&, const BankRecord&) = default;
};

/// Slot n - 1 holds the unit's program n.
using Bank = std::array<BankRecord, kStoredProgramCount>;

/// Indexed by program number; entry 0 is the live program's name.
using ProgramNames = std::array<std::string, kStoredProgramCount + 1>;

}  // namespace sonavel
