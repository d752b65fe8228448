/*
 * Hunts for a sync byte directly followed by a start byte, then collects from the start byte on
 * until the length in the header is reached. Both the partial frame and the last hunting result
 * are kept between calls, so a frame may be split anywhere. What DecodeFrame rejects is dropped
 * silently.
 */
#include "link/FrameAssembler.h"

namespace sonavel {

std::vector<Frame> FrameAssembler::Feed(ByteView chunk) {
    std::vector<Frame> frames;
    for (const std::uint8_t byte : chunk) {
        if (m_frame.empty() && !(m_lastWasSync && byte == kFrameStart)) {
            m_lastWasSync = byte == kFrameSync;
            continue;
        }
        m_frame.push_back(byte);
        if (m_frame.size() < kFrameHeaderSize) continue;

        // The header's last byte gives the payload's length, and the overhead is added for the
        // rest.
        const std::size_t expected = m_frame[kFrameHeaderSize - 1] + kFrameOverhead;
        if (expected > kLinkBufferSize) {
            Reset();
            // The "length" may well have been the preamble of the next frame.
            m_lastWasSync = byte == kFrameSync;
        } else if (m_frame.size() == expected) {
            if (auto frame = DecodeFrame(m_frame)) frames.push_back(std::move(*frame));
            Reset();
        }
    }
    return frames;
}

void FrameAssembler::Reset() {
    m_frame.clear();
    m_lastWasSync = false;
}

}  // namespace sonavel
