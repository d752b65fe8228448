// The three processors, and the limits and scales of their parameters.
#pragma once

#include <array>
#include <string_view>

#include "base/Numbers.h"

namespace sonavel {

/// The values are those that a unit reports.
enum class ModelKind { Model4x8 = 1, Model3x6 = 2, Model2x4 = 3 };

enum class Side { Input, Output };
inline constexpr std::array kSides{Side::Input, Side::Output};

/// Programs, transfers and files always hold all twelve channels; a smaller model only hides some.
inline constexpr int kInputCount = 4;
inline constexpr int kOutputCount = 8;
inline constexpr int kGraphicBandCount = 31;
inline constexpr int kParametricBandCount = 6;
inline constexpr std::size_t kChannelNameLength = 8;

constexpr int ChannelCount(Side side) {
    return side == Side::Input ? kInputCount : kOutputCount;
}

inline constexpr Range kFlagRange{0, 1};
inline constexpr Range kByteRange{0, 255};
inline constexpr Range kFrequencyRange{10, 30000};  ///< Hz. A crossover at its own end of the range is off.
inline constexpr int kMaxLowShelfFrequency = 20000;
inline constexpr Range kGraphicGainRange{0, 300};     ///< Tenths of a dB above -15 dB.
inline constexpr Range kParametricGainRange{0, 450};  ///< Tenths of a dB above -30 dB.
inline constexpr int kGraphicFlatIndex = 150;
inline constexpr int kParametricFlatIndex = 300;
inline constexpr Range kBandTypeRange{0, 2};
inline constexpr Range kShelfSlopeRange{0, 1};
inline constexpr Range kCrossoverSlopeRange{0, 3};
inline constexpr Range kCharacteristicRange{0, 2};
inline constexpr Range kGateThresholdRange{0, 130};  ///< dB above -120 dBu.
inline constexpr Range kThresholdRange{0, 500};      ///< Tenths of a dB above -30 dBu.
inline constexpr Range kAttackRange{0, 106};
inline constexpr Range kReleaseRange{0, 5};
inline constexpr Range kClipLimitRange{0, 100};  ///< Tenths of a dB above 2 dB.
inline constexpr Range kRatioRange{0, 7};

/// What is subtracted from a scaled index to give its decibels.
inline constexpr double kGraphicGainOffset = 15.0;
inline constexpr double kParametricGainOffset = 30.0;
inline constexpr double kGateThresholdOffset = 120.0;
inline constexpr double kThresholdOffset = 30.0;
inline constexpr double kClipLimitOffset = -2.0;
inline constexpr double kDbPerStep = 0.1;

/// The widest ranges of any model. Files do not say which model wrote them, so they are held to these.
inline constexpr Range kAnyGainRange{0, 560};
inline constexpr Range kAnyDelayRange{0, 52473};
inline constexpr Range kAnyBandwidthRange{0, 295};

struct ModelInfo {
    std::string_view caption;
    std::string_view modelText;  ///< How a unit names its model in an identification reply.
    int inputs = 0;
    int outputs = 0;
    int unityGain = 0;  ///< The gain index of 0 dB.
    Range inputGain;
    Range outputGain;
    Range delay;
    Range bandwidth;
    bool fineSteps = false;  ///< Delays on the long scale and bandwidths in hundredths of an octave.
    int displayWidth = 0;    ///< Characters in a line of text block B.

    constexpr int Channels(Side side) const { return side == Side::Input ? inputs : outputs; }
    constexpr Range Gain(Side side) const { return side == Side::Input ? inputGain : outputGain; }
    constexpr double GainOffset() const { return unityGain / 10.0; }
};

inline constexpr std::array<ModelInfo, 3> kModels{{
    {"4080", "4800", 4, 8, 400, {0, 460}, {0, 550}, {0, 52473}, {0, 295}, true, 20},
    {"3060", "3600", 3, 6, 360, {0, 560}, {0, 560}, {0, 1465}, {0, 59}, false, 16},
    {"2040", "2400", 2, 4, 360, {0, 560}, {0, 560}, {0, 1465}, {0, 59}, false, 16},
}};

constexpr const ModelInfo& InfoOf(ModelKind kind) {
    return kModels.at(static_cast<std::size_t>(kind) - 1);
}

}  // namespace sonavel
