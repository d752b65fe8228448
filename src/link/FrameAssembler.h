// Finds frames in the bytes that arrive from a unit, however they are cut into chunks.
#pragma once

#include <optional>

#include "wire/Frame.h"

namespace sonavel {

/// The most that is read at once, and the longest frame that is accepted.
inline constexpr std::size_t kLinkBufferSize = 150;

class FrameAssembler {
public:
    /// Returns the frame that this chunk completes, if it is sound. An exchange carries one reply, so whatever
    /// follows a complete frame in the same chunk is dropped.
    std::optional<Frame> Feed(ByteView chunk);
    void Reset();

private:
    Bytes m_frame;  ///< Empty while hunting for a start.
    bool m_lastWasSync = false;
};

}  // namespace sonavel
