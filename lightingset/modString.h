// Text helpers shared by the value rules and the reader. Every text is UTF-8;
// "character" means a code point, never a byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace modString {

// The digits "0" to "9" of Text, in their order; "0" when it holds none.
std::string DigitsOnly(const std::string& Text);

// Text followed by as many Fill characters as make it Length characters long;
// a text of that length or longer comes back unchanged.
std::string PadString(const std::string& Text, std::size_t Length, char Fill);

// Text without every character equal to Ch. A Ch that is not exactly one
// character long removes nothing.
std::string RemoveChar(const std::string& Text, const std::string& Ch);

// Length in bytes of the character that starts at byte Pos of Text (which
// must lie inside it): a well-formed UTF-8 sequence, or 1 for a stray byte.
std::size_t CharLength(std::string_view Text, std::size_t Pos);

// The code point of the character that starts at byte Pos of Text; for a
// stray byte, the byte's value.
std::uint32_t CharCode(std::string_view Text, std::size_t Pos);

// Appends code point Code to Out in UTF-8.
void AppendChar(std::uint32_t Code, std::string& Out);

// Number of characters in Text. A byte that does not start a well-formed
// UTF-8 sequence counts as one character of its own.
std::size_t CharCount(const std::string& Text);

// The first Count characters of Text, a view into it; never splits a
// character.
std::string_view LeftChars(std::string_view Text, std::size_t Count);

// Text in small letters: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic
// capitals are lowered; every other character stays as it is.
std::string LowerCase(const std::string& Text);

} // namespace modString
