// The envelope that every frame has, in both directions, and the codes in its header. See docs/protocol.md.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/Bytes.h"
#include "base/Numbers.h"

namespace sonavel {

inline constexpr std::uint8_t kFrameSync = 0xFF;
inline constexpr std::uint8_t kFrameStart = 0xB1;
inline constexpr std::uint8_t kFrameEnd = 0xAA;
inline constexpr std::array<std::uint8_t, 3> FramePreamble{kFrameSync, kFrameSync, kFrameSync};

/// The header's last byte is the payload's length.
inline constexpr std::size_t kFrameHeaderSize = 9;
/// Header, checksum and end byte.
inline constexpr std::size_t kFrameOverhead = kFrameHeaderSize + 2;

inline constexpr Range kDeviceIds{1, 250};
inline constexpr int kLiveProgram = 0;
inline constexpr int kStoredProgramCount = 30;

/// Parameter bytes that address a whole channel. Reading a stored program with the first also makes it live.
inline constexpr int kWholeChannel = 0;
inline constexpr int kStoredChannel = 0x77;

enum class FrameKind : std::uint8_t {
    Acknowledge = 0x51,
    OtherAcknowledge = 0x52,
    Data = 0x53,
    Write = 0xA1,
    Read = 0xA2,
};

enum class FrameGroup : std::uint8_t { Input = 1, Output = 2, System = 3 };

/// What a frame of the system group is about; it takes the place of the channel index.
enum class SubCode : std::uint8_t {
    ProgramName = 0,
    InputSource = 1,
    Levels = 2,
    Sub4 = 4,
    TextB = 16,
    TextA = 17,
    ShortText = 18,
    Backlight = 20,
    DeviceId = 21,
    Temperature = 22,
    Identification = 25,
    Sub89 = 89,
};

struct FrameHeader {
    FrameKind kind = FrameKind::Write;
    int deviceId = 0;
    int program = kLiveProgram;
    FrameGroup group = FrameGroup::System;
    int channel = 0;
    int parameter = 0;
};

struct Frame {
    FrameHeader header;
    Bytes payload;
};

/// From the start byte to the end byte, without the preamble.
Bytes EncodeFrame(const FrameHeader& header, ByteView payload);

/// Nothing if the length, the end byte or the checksum is wrong.
std::optional<Frame> DecodeFrame(ByteView bytes);

}  // namespace sonavel
