/*
 * Turns a header and payload into a frame's bytes and back, with one checksum for both directions.
 * The payload lies between the nine header bytes and the checksum, and the end byte comes last.
 */
#include "wire/Frame.h"

#include <functional>
#include <numeric>

namespace sonavel {
namespace {

// XOR of all bytes but the start byte. For B1 A2 01 00 03 02 00 00 00 it is A2, since 01, 03 and
// 02 cancel out.
std::uint8_t Checksum(ByteView headerAndPayload) {
    return std::accumulate(headerAndPayload.begin() + 1, headerAndPayload.end(), std::uint8_t{0}, std::bit_xor<>());
}

}  // namespace

Bytes EncodeFrame(const FrameHeader& header, ByteView payload) {
    const auto byte = [](auto value) { return static_cast<std::uint8_t>(value); };
    // The payload may have at most 255 bytes, because its length gets a single byte.
    Bytes bytes{kFrameStart,         byte(header.kind),    byte(header.deviceId),  byte(header.program),
                byte(header.group),  byte(header.channel), byte(header.parameter), 0,
                byte(payload.size())};
    std::ranges::copy(payload, std::back_inserter(bytes));
    bytes.push_back(Checksum(bytes));
    bytes.push_back(kFrameEnd);
    return bytes;
}

std::optional<Frame> DecodeFrame(ByteView bytes) {
    // The first test makes it possible to read the length byte. An empty payload takes exactly 11
    // bytes.
    if (bytes.size() < kFrameOverhead || bytes.size() != bytes[kFrameHeaderSize - 1] + kFrameOverhead) return {};
    const ByteView checked = bytes.first(bytes.size() - 2);
    if (bytes.back() != kFrameEnd || bytes[checked.size()] != Checksum(checked)) return {};

    const FrameHeader header{.kind = FrameKind{bytes[1]},
                             .deviceId = bytes[2],
                             .program = bytes[3],
                             .group = FrameGroup{bytes[4]},
                             .channel = bytes[5],
                             .parameter = bytes[6]};
    return Frame{header, Bytes(checked.begin() + kFrameHeaderSize, checked.end())};
}

}  // namespace sonavel
