// How indexes are encoded in channel blocks and how wide the texts of system blocks are. The frame builders and the
// reply decoders both work from these.
#pragma once

#include "model/ModelKind.h"

namespace sonavel {

inline constexpr std::size_t kInputBlockSize = 96;
inline constexpr std::size_t kOutputBlockSize = 80;

/// An input block has room for one band more than there are.
inline constexpr int kGraphicWordCount = 32;
inline constexpr int kBandsPerGroup = 4;
inline constexpr std::size_t kGatePaddingSize = 6;

/// On the wire 0 dB is 600 for every band and 1100 for every channel.
inline constexpr int kFlatBandWord = 600;
inline constexpr int kGraphicWordOffset = kFlatBandWord - kGraphicFlatIndex;
inline constexpr int kParametricWordOffset = kFlatBandWord - kParametricFlatIndex;

constexpr int GainWordOffset(const ModelInfo& model) {
    return 1100 - model.unityGain;
}

/// The wire counts bandwidths in hundredths of an octave on every model.
constexpr int BandwidthWordStep(const ModelInfo& model) {
    return model.fineSteps ? 1 : 5;
}

inline constexpr int kTextLineCount = 4;
inline constexpr std::size_t kTextLineSize = 20;
inline constexpr std::size_t kShortTextSize = 7;
inline constexpr std::size_t kProgramNameSize = 15;
/// A unit gives back no more of a program's name than this.
inline constexpr std::size_t kProgramNameLength = 8;

}  // namespace sonavel
