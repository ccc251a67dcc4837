/*
 * Tests the conversion between Windows-1252 bytes and UTF-8 text in both directions. Decode
 * accepts any byte, while Encode can fail and then returns false with a message in Problem. The
 * round trip covers all byte values, and the tables pin single characters and the exact wording of
 * the messages.
 */
#include <gtest/gtest.h>

#include "modCp1252.h"

namespace {

// The round trip holds for the bytes with no assigned character too, because they decode to the
// control code of the same number and Encode takes those back. The NUL byte is included, so
// neither direction may stop at it.
TEST(modCp1252, EveryByteSurvivesADecodeAndAnEncode) {
    std::string AllBytes;
    for (int Byte = 0; Byte < 256; ++Byte) {
        AllBytes += static_cast<char>(Byte);
    }
    std::string Bytes;
    std::string Problem;
    ASSERT_TRUE(modCp1252::Encode(modCp1252::Decode(AllBytes), Bytes, Problem)) << Problem;
    EXPECT_EQ(Bytes, AllBytes);
}

TEST(modCp1252, DecodesTheCodePage) {
    const std::pair<std::string, std::string> Cases[] = {
        {"Dawn", "Dawn"},
        {"\x80", "\xE2\x82\xAC"}, // euro sign
        {"\x81", "\xC2\x81"},     // undefined: kept as U+0081
        {"\x8D\x8F\x90\x9D", "\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"}, // S with caron, Y with diaeresis
        {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
    };
    // Unassigned 0x81 becomes U+0081, written C2 81 in UTF-8, whereas 0x80 becomes the euro sign,
    // U+20AC.
    for (const auto& [Bytes, Text] : Cases) {
        EXPECT_EQ(modCp1252::Decode(Bytes), Text);
    }
}

// U+0080 is a valid character but has no byte here, since 0x80 stands for the euro sign. Malformed
// input gets a different message that names its first bad byte.
TEST(modCp1252, ACharacterOutsideTheCodePageIsNamed) {
    const std::pair<std::string, std::string> Cases[] = {
        {"sun \xE2\x98\x80", "the character \"\xE2\x98\x80\" (U+2600) cannot be stored in a "
                             "Windows-1252 file"},
        {"\xC2\x80", "the character \"\xC2\x80\" (U+0080) cannot be stored in a Windows-1252 "
                     "file"},
        {"\xF0\x9F\x8C\x85", "the character \"\xF0\x9F\x8C\x85\" (U+1F305) cannot be stored in a "
                             "Windows-1252 file"},
        {"a\xFF", "the byte 0xFF is not a valid character"},
        // Ill-formed sequences are refused byte by byte, never decoded: an
        // overlong NUL, a surrogate, and a code beyond U+10FFFF.
        {"\xE0\x80\x80", "the byte 0xE0 is not a valid character"},
        {"\xC0\x80", "the byte 0xC0 is not a valid character"},
        {"\xED\xA0\x80", "the byte 0xED is not a valid character"},
        {"\xF4\x90\x80\x80", "the byte 0xF4 is not a valid character"},
    };
    for (const auto& [Text, Expected] : Cases) {
        std::string Bytes;
        std::string Problem;
        EXPECT_FALSE(modCp1252::Encode(Text, Bytes, Problem));
        EXPECT_EQ(Problem, Expected);
    }
}

} // namespace
