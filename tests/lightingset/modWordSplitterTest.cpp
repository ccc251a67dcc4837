#include <gtest/gtest.h>

#include "modPendingEvents.h"
#include "modWordSplitter.h"

namespace {

using modWordSplitter::IsSeparator;
using modWordSplitter::SplitWords;

// A word as "text@begin-end".
std::vector<std::string> Described(const std::vector<clsWord>& Words) {
    std::vector<std::string> Out;
    for (const clsWord& Word : Words) {
        Out.push_back(Word.sWord() + "@" + std::to_string(Word.lBegin()) + "-" +
                      std::to_string(Word.lEnd()));
    }
    return Out;
}

int Turns = 0;
void CountTurn(std::size_t Taken) {
    Turns += static_cast<int>(Taken);
}

// Counts the pending-events calls of one split; the hook is removed again.
class CountingHook {
public:
    // Starts the count anew, so each split needs its own CountingHook and Turns must be read after
    // the split.
    CountingHook() {
        Turns = 0;
        modPendingEvents::SetPendingEventsHook(&CountTurn);
    }
    ~CountingHook() { modPendingEvents::SetPendingEventsHook(nullptr); }
};

TEST(IsSeparator, OnlyASingleSpaceOrPoint) {
    EXPECT_TRUE(IsSeparator(" "));
    EXPECT_TRUE(IsSeparator("."));
    // Two separators in a row are not one separator; SplitWords returns them as two words.
    for (const char* Text : {"", "  ", "..", " .", "\t", ",", "a", "-"}) {
        EXPECT_FALSE(IsSeparator(Text)) << '"' << Text << '"';
    }
}

// Positions start at 0 and the end is inclusive, so 128@10-12 covers three characters. Skip drops
// words that equal it exactly, case included: \"12\" drops 12 but keeps 125. The text \"-1\" drops
// nothing, not even a word -1, and neither does the empty text.
TEST(SplitWords, WorkedExamplesAndEdgeCases) {
    struct Case {
        std::string Line;
        std::string Skip;
        std::vector<std::string> Words;
        // One call for each character, plus one for each separator that directly ends a word.
        // \"1..2  x\" has 7 characters, and the first point and the first space each end a word,
        // which makes 9. Skipping does not alter the count.
        int Turns;
    };
    const Case Cases[] = {
        {" suncolor 128.000000 64.5 0",
         "-1",
         {" @0-0", "suncolor@1-8", " @9-9", "128@10-12", ".@13-13", "000000@14-19", " @20-20",
          "64@21-22", ".@23-23", "5@24-24", " @25-25", "0@26-26"},
         32},
        {" suncolor 128.000000 64.5 0",
         " ",
         {"suncolor@1-8", "128@10-12", ".@13-13", "000000@14-19", "64@21-22", ".@23-23", "5@24-24",
          "0@26-26"},
         32},
        {"1..2  x", "-1", {"1@0-0", ".@1-1", ".@2-2", "2@3-3", " @4-4", " @5-5", "x@6-6"}, 9},
        {"1..2  x", " ", {"1@0-0", ".@1-1", ".@2-2", "2@3-3", "x@6-6"}, 9},
        {"", " ", {}, 0},
        {" ", "-1", {" @0-0"}, 1},
        {" ", " ", {}, 1},
        {"abc", " ", {"abc@0-2"}, 3},
        {"a..b", " ", {"a@0-0", ".@1-1", ".@2-2", "b@3-3"}, 5},
        {" x ", "-1", {" @0-0", "x@1-1", " @2-2"}, 4},
        {"a\tb c", " ", {"a\tb@0-2", "c@4-4"}, 6},
        {"-1", "-1", {"-1@0-1"}, 2},
        {"a b", "", {"a@0-0", " @1-1", "b@2-2"}, 4},
        {"suncolor", "Suncolor", {"suncolor@0-7"}, 8},
        {"12 125 1", "12", {" @2-2", "125@3-5", " @6-6", "1@7-7"}, 10},
        {"1.2 3", ".", {"1@0-0", "2@2-2", " @3-3", "3@4-4"}, 7},
        // Positions count characters, not bytes.
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", " ", {"\xC3\xA9t\xC3\xA9@0-2", "\xE2\x82\xAC@4-4"}, 6},
    };
    for (const Case& c : Cases) {
        CountingHook Hook;
        EXPECT_EQ(Described(SplitWords(c.Line, c.Skip)), c.Words)
            << '"' << c.Line << "\" skip \"" << c.Skip << '"';
        EXPECT_EQ(Turns, c.Turns) << '"' << c.Line << '"';
    }
}

// The overload with an output vector must replace its content: five words from the first call,
// then just one.
TEST(SplitWords, ReusedStorageHoldsOnlyTheNewWords) {
    std::vector<clsWord> Words;
    SplitWords("a b c d e", " ", Words);
    SplitWords("xyz", " ", Words);
    EXPECT_EQ(Described(Words), std::vector<std::string>{"xyz@0-2"});
}

} // namespace
