// An opaque colour, for the layers that do not know Qt.
#pragma once

#include <cstdint>

namespace sonavel {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace sonavel
