// The colour value: red + 256 * green + 65536 * blue, each channel 0 to 255,
// in a 32-bit signed integer (-1 means that no colour was chosen). Every
// place that packs or splits one goes through these two.
#pragma once

#include <cstdint>

namespace modColorValue {

inline constexpr std::int32_t NoColor = -1;

// The colour value of three channels, each 0 to 255.
constexpr std::int32_t RGBValue(std::int32_t Red, std::int32_t Green, std::int32_t Blue) {
    return Red + 256 * Green + 65536 * Blue;
}

// The low, middle and high bytes of Colour.
constexpr void SplitRGB(std::int32_t Colour, std::int32_t& Red, std::int32_t& Green,
                        std::int32_t& Blue) {
    Red = Colour & 255;
    Green = (Colour / 256) & 255;
    Blue = (Colour / 65536) & 255;
}

} // namespace modColorValue
