// Lets tests state bytes as they appear on the wire, and makes a mismatch readable.
#pragma once

#include <sstream>
#include <string>

#include "base/Bytes.h"

namespace sonavel::test {

/// "B1 A2 05"
inline std::string Hex(ByteView bytes) {
    std::string text;
    for (const unsigned byte : bytes) {
        if (!text.empty()) text += ' ';
        text += "0123456789ABCDEF"[byte >> 4];
        text += "0123456789ABCDEF"[byte & 15];
    }
    return text;
}

inline Bytes FromHex(const std::string& text) {
    std::istringstream stream(text);
    Bytes bytes;
    for (unsigned byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

inline Bytes FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Overwrites `bytes` from `offset` on.
inline void Put(Bytes& bytes, std::size_t offset, ByteView patch) {
    for (const std::uint8_t byte : patch) bytes.at(offset++) = byte;
}

inline void Put(Bytes& bytes, std::size_t offset, const std::string& hex) {
    Put(bytes, offset, FromHex(hex));
}

inline std::string HexAt(ByteView bytes, std::size_t offset, std::size_t count) {
    return offset + count <= bytes.size() ? Hex(bytes.subspan(offset, count)) : "too short";
}

}  // namespace sonavel::test
