/*
 * Walks UTF-8 text one character at a time to count, cut, filter, pad or lower it. The loops that
 * step by character take their stride from SequenceLength, which returns at least 1 and never
 * reaches past the end, so they finish and stay in bounds on malformed input too. Lowering decodes
 * a character with CharCode, maps it with LowerCode and encodes it again with AppendChar.
 * DigitsOnly can go byte by byte, since an ASCII digit never occurs inside a multi-byte sequence.
 */
#include "modString.h"

#include <cstdint>

namespace modString {

namespace {

// A stray byte is a character of its own.
std::size_t SequenceLength(std::string_view Text, std::size_t Pos) {
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    std::size_t Length = 1;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
    }
    // A sequence cut off by the end of the text counts as a stray byte; this test also keeps the
    // reads of the following bytes inside Text.
    if (Length == 1 || Pos + Length > Text.size()) {
        return 1;
    }
    // The second byte's range that keeps the sequence well formed: no
    // overlong form, no surrogate, nothing beyond U+10FFFF.
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
    if (Lead == 0xE0) {
        Low = 0xA0;
    } else if (Lead == 0xED) {
        High = 0x9F;
    } else if (Lead == 0xF0) {
        Low = 0x90;
    } else if (Lead == 0xF4) {
        High = 0x8F;
    }
    const auto Second = static_cast<unsigned char>(Text[Pos + 1]);
    if (Second < Low || Second > High) {
        return 1;
    }
    for (std::size_t i = 2; i < Length; ++i) {
        if ((static_cast<unsigned char>(Text[Pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return Length;
}

std::uint32_t LowerCode(std::uint32_t Code) {
    if (Code >= 'A' && Code <= 'Z') {
        return Code + 0x20;
    }
    // U+00D7, the multiplication sign, sits among the Latin-1 capitals but has no small form.
    if ((Code >= 0xC0 && Code <= 0xDE && Code != 0xD7) || (Code >= 0x391 && Code <= 0x3AB) ||
        (Code >= 0x410 && Code <= 0x42F)) {
        return Code + 0x20;
    }
    if (Code >= 0x400 && Code <= 0x40F) {
        return Code + 0x50;
    }
    // Latin Extended-A pairs capitals and small letters as even and odd codes,
    // except between U+0139 and U+0148 and between U+0179 and U+017E.
    if (Code >= 0x100 && Code <= 0x177 && Code != 0x130 && Code != 0x138) {
        // Inside the odd stretch capital U+0139 becomes U+013A and U+0148 stays; outside it
        // capital U+0100 becomes U+0101.
        const bool OddCapitals = (Code >= 0x139 && Code <= 0x148);
        return ((Code % 2 == 1) == OddCapitals) ? Code + 1 : Code;
    }
    if (Code == 0x178) {
        return 0xFF;
    }
    if (Code >= 0x179 && Code <= 0x17E && Code % 2 == 1) {
        return Code + 1;
    }
    return Code;
}

} // namespace

std::size_t CharLength(std::string_view Text, std::size_t Pos) {
    return SequenceLength(Text, Pos);
}

// The bytes C3 84 give (3 << 6) | 4 = 0xC4. A stray byte C4 gives 0xC4 as well, so only CharLength
// tells the two apart.
std::uint32_t CharCode(std::string_view Text, std::size_t Pos) {
    const std::size_t Length = SequenceLength(Text, Pos);
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(Text[Pos + i]); };
    switch (Length) {
    case 2:
        return ((Byte(0) & 0x1Fu) << 6) | (Byte(1) & 0x3Fu);
    case 3:
        return ((Byte(0) & 0x0Fu) << 12) | ((Byte(1) & 0x3Fu) << 6) | (Byte(2) & 0x3Fu);
    case 4:
        return ((Byte(0) & 0x07u) << 18) | ((Byte(1) & 0x3Fu) << 12) | ((Byte(2) & 0x3Fu) << 6) |
               (Byte(3) & 0x3Fu);
    default:
        return Byte(0);
    }
}

void AppendChar(std::uint32_t Code, std::string& Out) {
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (Code >> 18));
        Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

std::string DigitsOnly(const std::string& Text) {
    std::string Digits;
    for (const char c : Text) {
        if (c >= '0' && c <= '9') {
            Digits += c;
        }
    }
    return Digits.empty() ? std::string("0") : Digits;
}

// Fill is appended as single bytes, so it has to be ASCII for each one to count as a character.
std::string PadString(const std::string& Text, std::size_t Length, char Fill) {
    std::string Padded = Text;
    const std::size_t Have = CharCount(Text);
    if (Have < Length) {
        Padded.append(Length - Have, Fill);
    }
    return Padded;
}

std::string RemoveChar(const std::string& Text, const std::string& Ch) {
    // The empty test comes first because SequenceLength reads the byte at position 0.
    if (Ch.empty() || SequenceLength(Ch, 0) != Ch.size()) {
        return Text;
    }
    std::string Kept;
    Kept.reserve(Text.size());
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const std::size_t Length = SequenceLength(Text, Pos);
        // Comparing whole characters keeps a Ch that is a stray byte from being cut out of a
        // well-formed sequence.
        if (Text.compare(Pos, Length, Ch) != 0) {
            Kept.append(Text, Pos, Length);
        }
        Pos += Length;
    }
    return Kept;
}

std::size_t CharCount(const std::string& Text) {
    std::size_t Count = 0;
    for (std::size_t Pos = 0; Pos < Text.size(); Pos += SequenceLength(Text, Pos)) {
        ++Count;
    }
    return Count;
}

// A Count beyond the end stops at the end and gives the whole text.
std::string_view Detail::LeftCharsOfLonger(std::string_view Text, std::size_t Count) {
    std::size_t Pos = 0;
    for (std::size_t n = 0; n < Count && Pos < Text.size(); ++n) {
        Pos += SequenceLength(Text, Pos);
    }
    return Text.substr(0, Pos);
}

std::string LowerCase(const std::string& Text) {
    std::string Lower;
    Lower.reserve(Text.size());
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const std::size_t Length = SequenceLength(Text, Pos);
        // Stray bytes must not go through LowerCode: a lone C0 would be taken for U+00C0 and come
        // out as the two bytes of U+00E0. Here it is copied unchanged.
        if (Length == 1) {
            const auto Byte = static_cast<unsigned char>(Text[Pos]);
            Lower += static_cast<char>(Byte >= 'A' && Byte <= 'Z' ? Byte + 0x20 : Byte);
        } else {
            AppendChar(LowerCode(CharCode(Text, Pos)), Lower);
        }
        Pos += Length;
    }
    return Lower;
}

} // namespace modString
