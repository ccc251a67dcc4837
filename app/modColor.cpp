/*
 * Hands the dialog to the current clsDialogs object and the channel arithmetic to modColorValue;
 * the three getters all go through SplitRGB.
 */
#include "modColor.h"

#include "clsDialogs.h"
#include "modColorValue.h"

namespace modColor {

std::int32_t ShowColorDialog(QWidget* Owner, std::int16_t Red, std::int16_t Green,
                             std::int16_t Blue) {
    return clsDialogs::Current().ChooseColor(Owner, modColorValue::RGBValue(Red, Green, Blue));
}

void SplitRGB(std::int32_t Colour, std::int32_t& Red, std::int32_t& Green, std::int32_t& Blue) {
    modColorValue::SplitRGB(Colour, Red, Green, Blue);
}

// Splits the whole colour and keeps one channel: 197121 (1 + 256 * 2 + 65536 * 3) gives 1 here, 2
// from GetGreen, 3 from GetBlue.
std::int32_t GetRed(std::int32_t Colour) {
    std::int32_t Red = 0, Green = 0, Blue = 0;
    SplitRGB(Colour, Red, Green, Blue);
    return Red;
}

std::int32_t GetGreen(std::int32_t Colour) {
    std::int32_t Red = 0, Green = 0, Blue = 0;
    SplitRGB(Colour, Red, Green, Blue);
    return Green;
}

std::int32_t GetBlue(std::int32_t Colour) {
    std::int32_t Red = 0, Green = 0, Blue = 0;
    SplitRGB(Colour, Red, Green, Blue);
    return Blue;
}

} // namespace modColor
