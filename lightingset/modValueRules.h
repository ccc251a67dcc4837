// The value rules: what a value slot's text becomes once it is cleaned. A
// cleaned slot holds digits only: an integer part of one to three digits no
// greater than its row's bound, a fraction of exactly six digits. The same
// steps serve NormalizeField, which puts each step's result into the slot,
// and the writer, which writes what they leave.
#pragma once

#include <cstddef>
#include <string>

namespace modValueRules {

inline constexpr int ColourBound = 255;
inline constexpr int AngleBound = 360;
inline constexpr std::size_t FractionDigits = 6;

// The bound of integer slot Index: 255 for a colour channel (0 to 11), 360
// for an angle (12 and 13).
int UpperBound(int Index);

// The first step, for every slot: the digits of Text only; "0" when it holds
// none.
std::string DigitsStep(const std::string& Text);

// The second step, on a text of digits in slot Index: a fraction (14 to 27)
// filled with "0" on the right to six digits; an integer part above its bound
// becomes the bound. Anything else comes back as it is.
std::string BoundStep(int Index, const std::string& Digits);

// Both steps: the text that the value rules leave of Text in slot Index.
std::string CleanSlotText(int Index, const std::string& Text);

// The value of a text of digits, saturated at Bound + 1 so that a long run of
// digits never overflows; the text is not checked for other characters.
int DigitValue(const std::string& Digits, int Bound);

// The value that the value rules give a colour channel text: its digits only,
// 0 when it has none, 255 above 255. Used for texts that are not clean yet.
int ChannelValue(const std::string& Text);

} // namespace modValueRules
