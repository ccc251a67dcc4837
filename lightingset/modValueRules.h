// Numbers formed from slot texts. Values are held as text; a number is formed
// only to clamp a value, to paint a swatch and to preset the colour dialog.
#pragma once

#include <cstdint>
#include <string>

namespace modValueRules {

inline constexpr int ColourBound = 255;
inline constexpr int AngleBound = 360;

// The value of a text of digits, saturated at Bound + 1 so that a long run of
// digits never overflows; the text is not checked for other characters.
int DigitValue(const std::string& Digits, int Bound);

// The value that the value rules give a colour channel text: its digits only,
// 0 when it has none, 255 above 255. Used for texts that are not clean yet.
int ChannelValue(const std::string& Text);

// red + 256 * green + 65536 * blue.
std::int32_t RGBValue(int Red, int Green, int Blue);

} // namespace modValueRules
