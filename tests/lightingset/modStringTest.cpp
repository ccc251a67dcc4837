#include <gtest/gtest.h>

#include "modString.h"

namespace {

using modString::DigitsOnly;
using modString::LeftChars;
using modString::PadString;
using modString::RemoveChar;

// Text without digits gives \"0\", not the empty text. Only ASCII digits count, and leading zeros
// stay.
TEST(modString, DigitsOnly) {
    EXPECT_EQ(DigitsOnly(""), "0");
    EXPECT_EQ(DigitsOnly("abc"), "0");
    EXPECT_EQ(DigitsOnly("1x2y3z"), "123");
    EXPECT_EQ(DigitsOnly("\xC2\xB9\xD9\xA3"
                         "4"),
              "4"); // superscript one, Arabic-Indic three
    EXPECT_EQ(DigitsOnly("007"), "007");
}

// The fill goes on the right, and longer text is not cut.
TEST(modString, PadString) {
    EXPECT_EQ(PadString("5", 6, '0'), "500000");
    EXPECT_EQ(PadString("123456", 6, '0'), "123456");
    EXPECT_EQ(PadString("1234567", 6, '0'), "1234567");
    EXPECT_EQ(PadString("", 3, '0'), "000");
}

TEST(modString, RemoveChar) {
    EXPECT_EQ(RemoveChar("\"Dawn\"", "\""), "Dawn");
    EXPECT_EQ(RemoveChar("\"", "\""), "");
    EXPECT_EQ(RemoveChar("", "\""), "");
    EXPECT_EQ(RemoveChar("aAa", "a"), "A");
    EXPECT_EQ(RemoveChar("a\"b", "\"\""), "a\"b"); // two characters remove nothing
    EXPECT_EQ(RemoveChar("a\"b", ""), "a\"b");
    // The single character to remove may itself take several bytes.
    EXPECT_EQ(RemoveChar("\xC3\xA9t\xC3\xA9", "\xC3\xA9"), "t");
}

TEST(modString, LeftCharsNeverSplitsACharacter) {
    EXPECT_EQ(LeftChars("\xE2\x98\x80\xE2\x98\x80"
                        "ab",
                        3),
              "\xE2\x98\x80\xE2\x98\x80"
              "a");
    EXPECT_EQ(LeftChars("ab", 3), "ab");
    // A stray continuation byte counts as a character of its own.
    EXPECT_EQ(LeftChars("\x80"
                        "abc",
                        2),
              "\x80"
              "a");
    // Six bytes, but two characters: one of two bytes and one of four.
    EXPECT_EQ(modString::CharCount("\xC3\xA9"
                                   "\xF0\x9F\x8C\x85"),
              2u);
}

// The short forms look at a text in two overlapping pieces: a difference or
// a high byte at any position of any length must show.
TEST(modString, ShortTextChecksSeeEveryByte) {
    for (std::size_t Length = 0; Length <= 20; ++Length) {
        const std::string Text(Length, 'a');
        EXPECT_TRUE(modString::SameShortText(Text, std::string(Length, 'a'))) << Length;
        EXPECT_FALSE(modString::SameShortText(Text, Text + "a")) << Length;
        if (Length <= 16) {
            EXPECT_TRUE(modString::IsShortAscii(Text)) << Length;
        }
        for (std::size_t At = 0; At < Length; ++At) {
            std::string Other = Text;
            Other[At] = 'b';
            EXPECT_FALSE(modString::SameShortText(Text, Other)) << Length << " at " << At;
            Other[At] = '\x80';
            if (Length <= 16) {
                EXPECT_FALSE(modString::IsShortAscii(Other)) << Length << " at " << At;
            }
        }
    }
}

// The multiplication sign, C3 97, lies among the Latin capitals but has no small form. Shifting it
// like its neighbours would turn it into the division sign.
TEST(modString, LowerCase) {
    EXPECT_EQ(modString::LowerCase("DAWN.LGT"), "dawn.lgt");
    EXPECT_EQ(modString::LowerCase("\xC3\x80\xC3\x97\xC5\x81\xD0\x96"),
              "\xC3\xA0\xC3\x97\xC5\x82\xD0\xB6");
}

} // namespace
