/*
 * Converts text between Windows-1252 bytes and UTF-8, one character at a time. Decoding takes the
 * plain ASCII front as it is and looks up the bytes above 0x7F in a table that is built on first
 * use. Sizing, writing and comparing all read that same table, so they agree on the length of
 * every character. Encoding goes back through the same list of code points for 0x80 to 0x9F, and
 * stops at the first character that has no byte.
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

// The UTF-8 form of every byte above 0x7F, made once: decoding then costs a
// look-up and a copy per byte.
struct Utf8Form {
    std::array<char, 3> Bytes;
    std::uint8_t Length;
};

const std::array<Utf8Form, 128>& HighForms() {
    static const std::array<Utf8Form, 128> Forms = [] {
        std::array<Utf8Form, 128> Made{};
        for (unsigned Byte = 0x80; Byte <= 0xFF; ++Byte) {
            std::string Text;
            modString::AppendChar(CodeOfByte(static_cast<unsigned char>(Byte)), Text);
            Utf8Form& Form = Made[Byte - 0x80];
            // Three bytes are enough: the highest code here is U+2122, and UTF-8 needs a fourth
            // byte only from U+10000 on. Byte 0x80 (U+20AC) takes three, 0xE9 takes two.
            std::memcpy(Form.Bytes.data(), Text.data(), Text.size());
            Form.Length = static_cast<std::uint8_t>(Text.size());
        }
        return Made;
    }();
    return Forms;
}

// The length of the plain ASCII front of Bytes; most files are ASCII only, so
// it looks for a high bit eight bytes at a time.
std::size_t AsciiFront(std::string_view Bytes) {
    std::size_t Pos = 0;
    for (std::uint64_t Eight = 0; Pos + 8 <= Bytes.size(); Pos += 8) {
        std::memcpy(&Eight, Bytes.data() + Pos, 8);
        if ((Eight & 0x8080808080808080u) != 0) {
            break;
        }
    }
    // Finds the exact end inside the block that stopped the loop above, or in the last seven bytes
    // or fewer. With the first high byte at position 10, the blocks stop at 8 and this loop goes
    // on to 10.
    while (Pos < Bytes.size() && static_cast<unsigned char>(Bytes[Pos]) < 0x80) {
        ++Pos;
    }
    return Pos;
}

// The byte for a code point, or -1 when Windows-1252 has none.
int ByteOfCode(std::uint32_t Code) {
    // Codes 0x80 to 0x9F are left to the table: U+0081 is found there, but U+0080 is not and gives
    // -1, since byte 0x80 means U+20AC.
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
    if (AsciiFront(Bytes) == Bytes.size()) {
        return Bytes;
    }
    // DecodeTo checks no bounds, so the text must have its full size first.
    std::string Text(DecodedSize(Bytes), '\0');
    DecodeTo(Bytes, Text.data());
    return Text;
}

std::size_t DecodedSize(std::string_view Bytes) {
    std::size_t Size = Bytes.size();
    for (std::size_t Pos = AsciiFront(Bytes); Pos < Bytes.size(); ++Pos) {
        const auto Byte = static_cast<unsigned char>(Bytes[Pos]);
        if (Byte >= 0x80) {
            // Size already counts one for this byte, so only the extra bytes are added: "a" and
            // 0x80 give 2 + 2 = 4.
            Size += HighForms()[Byte - 0x80].Length - 1;
        }
    }
    return Size;
}

char* DecodeTo(std::string_view Bytes, char* Out) {
    const std::size_t Ascii = AsciiFront(Bytes);
    std::memcpy(Out, Bytes.data(), Ascii);
    Out += Ascii;
    for (std::size_t Pos = Ascii; Pos < Bytes.size(); ++Pos) {
        const auto Byte = static_cast<unsigned char>(Bytes[Pos]);
        if (Byte < 0x80) {
            *Out++ = static_cast<char>(Byte);
        } else {
            const Utf8Form& Form = HighForms()[Byte - 0x80];
            std::memcpy(Out, Form.Bytes.data(), Form.Length);
            Out += Form.Length;
        }
    }
    return Out;
}

bool DecodesTo(std::string_view Bytes, std::string_view Text) {
    std::size_t At = 0;
    for (const char c : Bytes) {
        const auto Byte = static_cast<unsigned char>(c);
        const std::string_view Form = Byte < 0x80
                                          ? std::string_view(&c, 1)
                                          : std::string_view(HighForms()[Byte - 0x80].Bytes.data(),
                                                             HighForms()[Byte - 0x80].Length);
        // At grows only after a full match, so it never passes the end of Text and substr cannot
        // throw. A Text that ends too early gives a shorter piece, which differs.
        if (Text.substr(At, Form.size()) != Form) {
            return false;
        }
        At += Form.size();
    }
    return At == Text.size();
}

bool Encode(std::string_view Text, std::string& Bytes, std::string& Problem) {
    Bytes.clear();
    // Each character takes at least one byte in Text and exactly one in Bytes, so this room is
    // enough.
    Bytes.reserve(Text.size());
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const std::size_t Length = modString::CharLength(Text, Pos);
        const std::uint32_t Code = modString::CharCode(Text, Pos);
        // A well-formed character of one byte is below 0x80. Without this test, a stray byte with
        // a code such as 0xE9 would pass as a valid character.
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
