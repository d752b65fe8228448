// Raw bytes, as they travel on the wire and lie in files.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sonavel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

}  // namespace sonavel
