/*
 * Cleans a slot's text in two steps, digits first and then the bound or the padding; BoundStep
 * relies on DigitsStep having left digits only.
 */
#include "modValueRules.h"

#include "clsLightingSet.h"
#include "modString.h"

namespace modValueRules {

int UpperBound(int Index) {
    return Index < 3 * clsLightingSet::ColourRowCount ? ColourBound : AngleBound;
}

std::string DigitsStep(const std::string& Text) {
    return modString::DigitsOnly(Text);
}

std::string BoundStep(int Index, const std::string& Digits) {
    if (Index >= clsLightingSet::IntegerSlotCount) {
        return modString::PadString(Digits, FractionDigits, '0');
    }
    const int Bound = UpperBound(Index);
    return DigitValue(Digits, Bound) > Bound ? std::to_string(Bound) : Digits;
}

std::string CleanSlotText(int Index, const std::string& Text) {
    return BoundStep(Index, DigitsStep(Text));
}

int DigitValue(const std::string& Digits, int Bound) {
    int Value = 0;
    for (const char c : Digits) {
        Value = Value * 10 + (c - '0');
        // Stopping here keeps Value at Bound or less before each multiplication; with bound 255,
        // "999" returns 256.
        if (Value > Bound) {
            return Bound + 1;
        }
    }
    return Value;
}

int ChannelValue(const std::string& Text) {
    // Slot 0 is a colour slot, so "300" is cleaned to "255" before it is read.
    return DigitValue(CleanSlotText(0, Text), ColourBound);
}

} // namespace modValueRules
