/*
 * Maps Windows-1252 bytes to UTF-8 and back through one table for 0x80 to 0x9F; outside that range
 * byte and code point are equal. Decode looks a byte up and lets modString write the UTF-8, while
 * Encode steps through the text by modString's character lengths and searches the same table
 * backwards. The two stay inverse because no code stands in the table twice.
 */
#include "modCp1252.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "modString.h"

namespace modCp1252 {

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones keep their own code.
constexpr std::array<std::uint16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::uint32_t CodeOfByte(unsigned char Byte) {
    if (Byte >= 0x80 && Byte <= 0x9F) {
        return HighControls[Byte - 0x80];
    }
    return Byte;
}

// The byte for a code point, or -1 when Windows-1252 has none.
int ByteOfCode(std::uint32_t Code) {
    // Codes 0x80 to 0x9F must go through the table: U+0081 is found there, but U+0080 has no byte.
    if (Code < 0x80 || (Code >= 0xA0 && Code <= 0xFF)) {
        return static_cast<int>(Code);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == Code) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

std::string Hex(unsigned Value, int Digits) {
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "%0*X", Digits, Value);
    return Buffer;
}

} // namespace

std::string Decode(std::string Bytes) {
    // Most files are plain ASCII: look for a high bit eight bytes at a time.
    std::size_t Pos = 0;
    for (std::uint64_t Eight = 0; Pos + 8 <= Bytes.size(); Pos += 8) {
        std::memcpy(&Eight, Bytes.data() + Pos, 8);
        // The mask tests the top bit of all eight bytes at once, whatever the byte order. Pos
        // stays at the start of the block, and the next loop finds the exact byte.
        if ((Eight & 0x8080808080808080u) != 0) {
            break;
        }
    }
    while (Pos < Bytes.size() && static_cast<unsigned char>(Bytes[Pos]) < 0x80) {
        ++Pos;
    }
    if (Pos == Bytes.size()) {
        return Bytes;
    }
    std::string Text;
    // A table code takes at most three UTF-8 bytes, so a remaining byte grows by two at most: 0x80
    // becomes E2 82 AC.
    Text.reserve(Bytes.size() + (Bytes.size() - Pos) * 2);
    Text.append(Bytes, 0, Pos);
    for (; Pos < Bytes.size(); ++Pos) {
        const auto Byte = static_cast<unsigned char>(Bytes[Pos]);
        if (Byte < 0x80) {
            Text += static_cast<char>(Byte);
        } else {
            modString::AppendChar(CodeOfByte(Byte), Text);
        }
    }
    return Text;
}

bool Encode(std::string_view Text, std::string& Bytes, std::string& Problem) {
    Bytes.clear();
    Bytes.reserve(Text.size());
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const std::size_t Length = modString::CharLength(Text, Pos);
        const std::uint32_t Code = modString::CharCode(Text, Pos);
        // A well-formed character from U+0080 up has at least two bytes, so this is a stray byte.
        // Without the test a lone 0xE9 would pass as U+00E9.
        if (Length == 1 && Code >= 0x80) {
            Problem = "the byte 0x" + Hex(static_cast<unsigned char>(Text[Pos]), 2) +
                      " is not a valid character";
            return false;
        }
        const int Byte = ByteOfCode(Code);
        if (Byte < 0) {
            Problem = "the character \"" + std::string(Text.substr(Pos, Length)) + "\" (U+" +
                      Hex(Code, 4) + ") cannot be stored in a Windows-1252 file";
            return false;
        }
        Bytes += static_cast<char>(Byte);
        Pos += Length;
    }
    return true;
}

} // namespace modCp1252
