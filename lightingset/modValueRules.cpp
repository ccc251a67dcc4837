/*
 * Digits are gathered left to right with an early stop: against 255, "300" runs 3, 30, 300 and
 * gives 256, which ChannelValue turns into 255.
 */
#include "modValueRules.h"

#include "modString.h"

namespace modValueRules {

int DigitValue(const std::string& Digits, int Bound) {
    int Value = 0;
    for (const char c : Digits) {
        Value = Value * 10 + (c - '0');
        // Stopping here keeps Value * 10 + 9 within int for small bounds.
        if (Value > Bound) {
            return Bound + 1;
        }
    }
    return Value;
}

int ChannelValue(const std::string& Text) {
    const int Value = DigitValue(modString::DigitsOnly(Text), ColourBound);
    return Value > ColourBound ? ColourBound : Value;
}

std::int32_t RGBValue(int Red, int Green, int Blue) {
    return static_cast<std::int32_t>(Red) + 256 * static_cast<std::int32_t>(Green) +
           65536 * static_cast<std::int32_t>(Blue);
}

} // namespace modValueRules
