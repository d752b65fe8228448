#include "link/FrameAssembler.h"

namespace sonavel {

std::optional<Frame> FrameAssembler::Feed(ByteView chunk) {
    for (const std::uint8_t byte : chunk) {
        if (m_frame.empty() && !(m_lastWasSync && byte == kFrameStart)) {
            m_lastWasSync = byte == kFrameSync;
            continue;
        }
        m_frame.push_back(byte);
        if (m_frame.size() < kFrameHeaderSize) continue;

        const std::size_t expected = m_frame[kFrameHeaderSize - 1] + kFrameOverhead;
        if (expected > kLinkBufferSize) {
            Reset();
            // The "length" may well have been the preamble of the next frame.
            m_lastWasSync = byte == kFrameSync;
        } else if (m_frame.size() == expected) {
            auto frame = DecodeFrame(m_frame);
            Reset();
            return frame;
        }
    }
    return {};
}

void FrameAssembler::Reset() {
    m_frame.clear();
    m_lastWasSync = false;
}

}  // namespace sonavel
