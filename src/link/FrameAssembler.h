// Finds frames in the bytes that arrive from a unit, however they are cut into chunks.
#pragma once

#include <vector>

#include "wire/Frame.h"

namespace sonavel {

/// The most that is read at once, and the longest frame that is accepted.
inline constexpr std::size_t kLinkBufferSize = 150;

class FrameAssembler {
public:
    /// Returns the sound frames that this chunk completes.
    std::vector<Frame> Feed(ByteView chunk);
    void Reset();

private:
    Bytes m_frame;  ///< Empty while hunting for a start.
    bool m_lastWasSync = false;
};

}  // namespace sonavel
