/*
 * Moves values through one path for both directions. Storing appends the bits and hands them back
 * unchanged; loading ignores the argument and returns the bits read in its place. Loading eats
 * m_unread from the front, so fields must be visited in the order in which they were stored.
 */
#include "base/Archive.h"

#include <bit>

namespace sonavel {

void CArchive::Real(double& value, double min, double max) {
    constexpr double kRoundingNoise = 1e-6;
    const auto stored = std::bit_cast<double>(Transfer(std::bit_cast<std::uint64_t>(value)));
    // NaN fails both comparisons and is refused as well. The value is assigned only afterwards, so
    // it is untouched if this throws.
    Require(stored >= min - kRoundingNoise && stored <= max + kRoundingNoise);
    value = stored;
}

void CArchive::Text(std::string& text) {
    const std::size_t length = TransferLength(text.size());
    if (m_loading) {
        const ByteView characters = Take(length);
        text.assign(characters.begin(), characters.end());
    } else {
        m_stored.insert(m_stored.end(), text.begin(), text.end());
    }
}

// A length takes 8, 16 or 32 bits; all ones announce the next wider form. 0xFFFE is never written in 16 bits.
std::size_t CArchive::TransferLength(std::size_t length) {
    constexpr std::uint8_t kWiderThanByte = 0xFF;
    constexpr std::uint16_t kWiderThanWord = 0xFFFF;
    constexpr std::size_t kLongestInWord = 0xFFFD;

    // A length of 300 is stored as FF 2C 01, and 65534 as FF FF FF FE FF 00 00.
    const auto byte = Transfer(static_cast<std::uint8_t>(length < kWiderThanByte ? length : kWiderThanByte));
    if (byte != kWiderThanByte) return byte;
    const auto word = Transfer(static_cast<std::uint16_t>(length <= kLongestInWord ? length : kWiderThanWord));
    if (word != kWiderThanWord) return word;
    return Transfer(static_cast<std::uint32_t>(length));
}

std::uint64_t CArchive::TransferBits(std::uint64_t bits, std::size_t size) {
    if (!m_loading) {
        for (std::size_t i = 0; i < size; ++i) m_stored.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return bits;
    }
    const ByteView bytes = Take(size);
    std::uint64_t loaded = 0;
    // Widened before the shift, since a promoted int is too narrow from the fifth byte on.
    for (std::size_t i = 0; i < size; ++i) loaded |= std::uint64_t{bytes[i]} << (8 * i);
    return loaded;
}

ByteView CArchive::Take(std::size_t size) {
    // Checked before the caller copies anything, so an absurd text length fails here without a
    // large allocation.
    if (size > m_unread.size()) throw ArchiveError("the file ends early");
    const ByteView taken = m_unread.first(size);
    m_unread = m_unread.subspan(size);
    return taken;
}

void CArchive::Require(bool valid) const {
    if (m_loading && !valid) throw ArchiveError("a field holds an impossible value");
}

}  // namespace sonavel
