// The colour dialog and the channels of a colour value
// (red + 256 * green + 65536 * blue; -1 means no colour was chosen).
#pragma once

#include <cstdint>

class QWidget;

namespace modColor {

// Shows the colour dialog, modal to Owner, starting on the given colour, with
// 16 black custom colours. Gives the chosen colour value, or -1 when the user
// cancelled, closed the dialog or it could not be shown.
std::int32_t ShowColorDialog(QWidget* Owner, std::int16_t Red, std::int16_t Green,
                             std::int16_t Blue);

// The low, middle and high bytes of Colour.
void SplitRGB(std::int32_t Colour, std::int32_t& Red, std::int32_t& Green, std::int32_t& Blue);

std::int32_t GetRed(std::int32_t Colour);
std::int32_t GetGreen(std::int32_t Colour);
std::int32_t GetBlue(std::int32_t Colour);

} // namespace modColor
