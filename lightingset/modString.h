// Text helpers shared by the value rules and the reader. Every text is UTF-8;
// "character" means a code point, never a byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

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

namespace Detail {
std::string_view LeftCharsOfLonger(std::string_view Text, std::size_t Count);
}

// The first Count characters of Text, a view into it; never splits a
// character.
inline std::string_view LeftChars(std::string_view Text, std::size_t Count) {
    // No text has more characters than bytes.
    return Text.size() <= Count ? Text : Detail::LeftCharsOfLonger(Text, Count);
}

namespace Detail {
// The first Width bytes at Data, as one number.
template <std::size_t Width> inline std::uint64_t Piece(const char* Data) {
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, Data, Width);
    return Bits;
}

// Calls Take(Front, Back) for a text of 1 to 16 bytes: two pieces, one from
// the front and one from the back, that cover every byte between them;
// overlapping does no harm to a comparison or an OR. The steps are the same
// for texts of nearly every length, so that texts of changing lengths (the
// values of a file) bring no loop exit to mispredict.
template <class TakeType> inline auto Pieces(std::string_view Text, TakeType&& Take) {
    const char* Data = Text.data();
    const std::size_t Size = Text.size();
    if (Size >= 8) {
        return Take(Piece<8>(Data), Piece<8>(Data + Size - 8));
    }
    if (Size >= 4) {
        return Take(Piece<4>(Data), Piece<4>(Data + Size - 4));
    }
    // 1 to 3 bytes: the first, the middle and the last cover them all.
    return Take(Piece<1>(Data) | (Piece<1>(Data + Size / 2) << 8), Piece<1>(Data + Size - 1));
}
} // namespace Detail

// Whether A and B hold the same bytes. For the short texts of slots and keys,
// where a call to memcmp costs more than the comparison.
inline bool SameShortText(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) {
        return false;
    }
    if (A.empty()) {
        return true;
    }
    if (A.size() > 16) {
        return A == B;
    }
    const auto [AFront, ABack] =
        Detail::Pieces(A, [](std::uint64_t F, std::uint64_t L) { return std::pair(F, L); });
    const auto [BFront, BBack] =
        Detail::Pieces(B, [](std::uint64_t F, std::uint64_t L) { return std::pair(F, L); });
    return ((AFront ^ BFront) | (ABack ^ BBack)) == 0;
}

// Whether a text of at most 16 bytes is plain ASCII.
inline bool IsShortAscii(std::string_view Text) {
    if (Text.empty()) {
        return true;
    }
    return Detail::Pieces(Text, [](std::uint64_t Front, std::uint64_t Back) {
               return (Front | Back) & 0x8080808080808080u;
           }) == 0;
}

// Text in small letters: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic
// capitals are lowered; every other character stays as it is.
std::string LowerCase(const std::string& Text);

} // namespace modString
