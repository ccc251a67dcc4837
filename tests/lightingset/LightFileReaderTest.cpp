/*
 * Checks how a lighting set file is read into a document: which slots and which set name each kind
 * of line gives, which events the view gets, and what a failed read leaves behind. Most tests save
 * some text in a fresh folder, read it with ReadLightFile and compare the document with its
 * defaults plus a short list of changed slots. Slots 0 to 13 hold the whole parts of the numbers
 * and slot n + 14 holds the decimals of slot n, so 128.5 in slot 0 means "128" there and "500000"
 * in slot 14. Documents are often given odd values first, so that a slot or name that the read
 * passes over shows up.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "ViewRecorder.h"
#include "clsLightingSet.h"
#include "modPendingEvents.h"

namespace {

using Events = std::vector<std::string>;
using SlotTexts = std::map<int, std::string>;

// Every slot holds its default text, except those in Changed.
void ExpectSlots(const clsLightingSet& Set, const SlotTexts& Changed, const std::string& Why) {
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        const auto Found = Changed.find(Index);
        const std::string Expected =
            Found != Changed.end() ? Found->second : clsLightingSet::DefaultSlotText(Index);
        // EXPECT rather than ASSERT, so that one run reports each slot that differs.
        EXPECT_EQ(Set.Slot(Index), Expected) << Why << ", slot " << Index;
    }
}

// Reads Content, saved as Name in a fresh folder, into Set.
FileResult ReadContent(clsLightingSet& Set, const std::string& Content,
                       const std::string& Name = "x.lgt") {
    // The folder lives until the function returns, so the read is over before its destructor runs.
    TempFolder Folder;
    PutFile(Folder / Name, Content);
    Set.sFilePath(Folder / Name);
    return Set.ReadLightFile();
}

TEST(ReadLightFile, WrittenDefaultsReadBackWithTheirName) {
    TempFolder Folder;
    clsLightingSet Written;
    Written.sFilePath(Folder / "Dawn.lgt");
    ASSERT_TRUE(Written.WriteLightFile().Ok());

    clsLightingSet Set;
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        // No slot has "9" as its default, so a slot that the read leaves alone fails the
        // comparison below.
        Set.Slot(Index, "9");
    }
    Set.sSetName("Dusk");
    Set.sFilePath(Folder / "Dawn.lgt");
    ViewRecorder View(Set);
    const FileResult Result = Set.ReadLightFile();

    ASSERT_TRUE(Result.Ok()) << Result.Message();
    ExpectSlots(Set, {}, "defaults");
    // The written document had no set name, so the writer put the file name in its place, and that
    // comes back as the name instead of "Dusk".
    EXPECT_EQ(Set.sSetName(), "Dawn.lgt");
    EXPECT_FALSE(Set.bModified());
    ASSERT_FALSE(View.Events.empty());
    // The caption comes before any other event and shows the file name in lower case, while
    // sFilePath keeps its capitals.
    EXPECT_EQ(View.Events.front(), "Caption Sunvane : dawn.lgt");
    EXPECT_EQ(Set.sFilePath(), Folder / "Dawn.lgt");
}

TEST(ReadLightFile, WrittenSetsReadBackTheSame) {
    struct Case {
        std::string Name;
        SlotTexts Slots;
    };
    // The names hold what the word splitter cuts at (spaces and dots), double quotes inside a
    // quoted name, and characters that the file stores as single Windows-1252 bytes. The last name
    // is made of U+0081 and U+008D, to which that code page assigns no printable character. The
    // slot texts are ones that the value rules leave alone, so "007" keeps its zeros.
    const Case Cases[] = {
        {"Dawn", {}},
        {"Dawn.lgt", {{0, "255"}, {14, "000001"}}},
        {"My Set", {{12, "360"}, {26, "999999"}, {13, "007"}}},
        {"end. ", {{11, "0"}, {25, "123456"}}},
        {"  ", {}},
        {"a \"quoted\" name", {{5, "12"}}},
        {"\"", {}},
        {"caf\xC3\xA9 \xE2\x82\xAC"
         "5 \xC5\xA0\xE2\x80\xA6",
         {{8, "1"}, {22, "500000"}}},
        {"\xC2\x81\xC2\x8D", {}},
    };
    for (const Case& c : Cases) {
        TempFolder Folder;
        clsLightingSet Written;
        for (const auto& [Index, Text] : c.Slots) {
            Written.Slot(Index, Text);
        }
        Written.sSetName(c.Name);
        Written.sFilePath(Folder / "set.lgt");
        ASSERT_TRUE(Written.WriteLightFile().Ok()) << c.Name;

        clsLightingSet Set;
        for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
            Set.Slot(Index, "9");
        }
        Set.sSetName("Dusk");
        Set.sFilePath(Folder / "set.lgt");
        ASSERT_TRUE(Set.ReadLightFile().Ok()) << c.Name;
        EXPECT_EQ(Set.sSetName(), c.Name);
        ExpectSlots(Set, c.Slots, c.Name);
        EXPECT_FALSE(Set.bModified());
    }
}

TEST(ReadLightFile, KeyLines) {
    struct Case {
        std::string Line;
        SlotTexts Slots;
    };
    // A row lists just the slots that end up different from their defaults: "suncolor 128 64 32"
    // names slots 1 and 2, since 128 is the default of slot 0. A dot sends the next word to the
    // decimals of the number before it, even across a space: "1. 2 3" gives slot 0 "1", slot 14
    // "2" and slot 1 "3". A dot with no number before it does nothing, so ".5 64" gives 5 and 64.
    // The value rules then drop what is not a digit, cut whole parts to three digits and decimals
    // to six, and cap the result: 1000 becomes 100 and 300 becomes 255.
    const Case Cases[] = {
        {"suncolor 128.5 64.25 32.125",
         {{0, "128"}, {14, "500000"}, {1, "64"}, {15, "250000"}, {2, "32"}, {16, "125000"}}},
        {"suncolor 128 64 32", {{1, "64"}, {2, "32"}}},
        {"suncolor 128 64.25 32", {{1, "64"}, {15, "250000"}, {2, "32"}}},
        {"suncolor 1 2", {{0, "1"}, {1, "2"}}},
        {"suncolor 1.5 2", {{0, "1"}, {14, "500000"}, {1, "2"}}},
        {"suncolor 1. 2 3", {{0, "1"}, {14, "200000"}, {1, "3"}}},
        {"suncolor 1.2 3.4 5.6 7.8 9",
         {{0, "1"}, {14, "200000"}, {1, "3"}, {15, "400000"}, {2, "5"}, {16, "600000"}}},
        {"suncolor .5 64", {{0, "5"}, {1, "64"}}},
        {"suncolor 1000.1234567 2.0 3.0", {{0, "100"}, {14, "123456"}, {1, "2"}, {2, "3"}}},
        {"suncolor 300.5 0.0 0.0", {{0, "255"}, {14, "500000"}, {1, "0"}, {2, "0"}}},
        {"suncolor x.y 1.0 2.0", {{0, "0"}, {1, "1"}, {2, "2"}}},
        {" sunspecular 1.1 2.2 3.3",
         {{3, "1"}, {17, "100000"}, {4, "2"}, {18, "200000"}, {5, "3"}, {19, "300000"}}},
        {"ambientcolor 7", {{6, "7"}}},
        {"terrainambientcolor 9.9 8 7.7",
         {{9, "9"}, {23, "900000"}, {10, "8"}, {11, "7"}, {25, "700000"}}},
        {"suninclination 45.5 30.25", {{12, "45"}, {26, "500000"}, {13, "30"}, {27, "250000"}}},
        {"suninclination 400 999", {{12, "360"}, {13, "360"}}},
        {"SunColor 1.2 3.4 5.6", {}},
        {"lightingset \"x\"", {}},
        // A tab is a word character: it joins what stands on either side.
        {"\tsuncolor 1.2 3.4 5.6", {}},
        {"suncolor\t1.2 3.4", {}},
        {"suncolor 128.5\t64.25 32.125", {{14, "564000"}, {1, "25"}, {2, "32"}, {16, "125000"}}},
        {"   ", {}},
        {".", {}},
        {"suncolor", {}},
        {"suncolor .", {}},
        // An angle line fills the angle slots only: a word that would go
        // past them (into the sun colour, or into slots 28 and 29, which do
        // not exist) is dropped, and the line goes on.
        {"suninclination 1.1 2.2 3.3", {{12, "1"}, {26, "100000"}, {13, "2"}, {27, "200000"}}},
        {"suninclination 1 2 3.4", {{12, "1"}, {13, "2"}}},
        {"sunrotation 1 2 3", {{13, "1"}}},
        {"sunrotation 1.1 2.2 3.3", {{13, "1"}, {27, "100000"}}},
        {"sunrotation 1 2.7 3", {{13, "1"}}},
        {"terrainambientcolor 1 2 3.4", {{9, "1"}, {10, "2"}, {11, "3"}, {25, "400000"}}},
    };
    for (const Case& c : Cases) {
        clsLightingSet Set;
        const FileResult Result = ReadContent(Set, c.Line + "\r\n");
        ASSERT_TRUE(Result.Ok()) << Result.Message();
        // What the value rules leave of a short text: fractions are filled.
        SlotTexts Expected = c.Slots;
        for (auto& [Index, Text] : Expected) {
            if (Index >= clsLightingSet::IntegerSlotCount) {
                // Decimals are filled on the right, as their place value asks: "5" stands for .5
                // and becomes "500000".
                Text.resize(6, '0');
            }
        }
        ExpectSlots(Set, Expected, c.Line);
        // Keys are matched with their case, so the row with "lightingset" in small letters gives
        // no name either.
        EXPECT_EQ(Set.sSetName(), "") << c.Line;
        EXPECT_FALSE(Set.bModified()) << c.Line;
    }
}

TEST(ReadLightFile, SetNameLines) {
    struct Case {
        std::string Line;
        std::string Name;
    };
    // The name runs from the first double quote to the last one, so "a"b" gives a"b and the text
    // after the last quote is ignored. Two quotes with nothing between them set an empty name,
    // while a line with no word after the key leaves the old name. A tab joins key and name into
    // one word, which is then no known key.
    const Case Cases[] = {
        {"LightingSet \"Dawn.lgt\"", "Dawn.lgt"},
        {"LightingSet \"My Set\"", "My Set"},
        {"LightingSet \"a\"b\"", "a\"b"},
        {"LightingSet \"\"", ""},
        {"LightingSet \"end. \"", "end. "},
        {"   LightingSet  \"x\" after", "x"},
        {"LightingSet \"caf\xE9 \x80\"", "caf\xC3\xA9 \xE2\x82\xAC"},
        // Fewer than two double quotes: the last word wins, quotes removed.
        {"LightingSet Dawn", "Dawn"},
        {"LightingSet My Set", "Set"},
        {"LightingSet \"Dawn", "Dawn"},
        {"LightingSet .", "."},
        {"LightingSet", "Dusk"},
        {"LightingSet   ", "Dusk"},
        {"LightingSet\t\"x\"", "Dusk"},
    };
    for (const Case& c : Cases) {
        clsLightingSet Set;
        // A name set beforehand tells a line that gives an empty name from one that gives none.
        Set.sSetName("Dusk");
        const FileResult Result = ReadContent(Set, c.Line + "\r\n");
        ASSERT_TRUE(Result.Ok()) << Result.Message();
        EXPECT_EQ(Set.sSetName(), c.Name) << c.Line;
    }
}

TEST(ReadLightFile, EveryLineEndEndsALine) {
    const std::string Lines[] = {"LightingSet \"A\"", "suncolor 1.5 2 3", "", "suninclination 45"};
    // CR CR LF counts as a lone CR followed by a CR LF pair, which only adds an empty line after
    // each line.
    for (const std::string End : {"\r\n", "\n", "\r", "\r\r\n"}) {
        std::string Content;
        for (const std::string& Line : Lines) {
            Content += Line + End;
        }
        // The second round cuts the final line end off, so the angle line must count although the
        // file stops right after it.
        for (const bool LastEnd : {true, false}) {
            const std::string File =
                LastEnd ? Content : Content.substr(0, Content.size() - End.size());
            clsLightingSet Set;
            ASSERT_TRUE(ReadContent(Set, File).Ok());
            ExpectSlots(Set, {{0, "1"}, {14, "500000"}, {1, "2"}, {2, "3"}, {12, "45"}},
                        "line end " + std::to_string(End.size()));
            EXPECT_EQ(Set.sSetName(), "A");
        }
    }
}

TEST(ReadLightFile, AnEmptyFileStillSetsTheCaptionAndRunsTheValueRules) {
    clsLightingSet Set;
    // Neither text would survive the value rules: "5" is filled to "500000", and "x" has no digit
    // and becomes "0".
    Set.Slot(14, "5");
    Set.Slot(0, "x");
    Set.sSetName("Dusk");
    ViewRecorder View(Set);
    ASSERT_TRUE(ReadContent(Set, "", "EMPTY.LGT").Ok());
    ExpectSlots(Set, {{0, "0"}, {14, "500000"}}, "empty file");
    EXPECT_EQ(Set.sSetName(), "Dusk");
    EXPECT_FALSE(Set.bModified());
    const Events Expected = {"Caption Sunvane : empty.lgt", "Slot 0", SwatchEvent(0, 0, 128, 128),
                             SwatchEvent(0, 0, 128, 128), SwatchEvent(0, 0, 128, 128)};
    // Guards the begin() + 5 below. Only the first five events are compared, so more may follow.
    // The swatch events already show 0 for slot 0, so its text was cleaned before them.
    ASSERT_GE(View.Events.size(), Expected.size());
    EXPECT_EQ(Events(View.Events.begin(), View.Events.begin() + 5), Expected);
}

TEST(ReadLightFile, LinesInAnyOrderAndTheLastOneWins) {
    clsLightingSet Set;
    ASSERT_TRUE(
        ReadContent(Set, "sunrotation 5\r\nheader\r\nsunrotation 6.1\r\nLightingSet \"B\"\r\n")
            .Ok());
    // The later sunrotation line replaces the 5 of the earlier one, and the line with the unknown
    // word "header" is passed over.
    ExpectSlots(Set, {{13, "6"}, {27, "100000"}}, "order");
    EXPECT_EQ(Set.sSetName(), "B");
}

TEST(ReadLightFile, ALineOfManyWordsIsReadWhole) {
    std::string Line = "suncolor 1.2 3.4 5.6";
    for (int i = 0; i < 40000; ++i) {
        // These words come after the three colour parts are filled, so they must be dropped
        // without reaching another slot.
        Line += " 9.9";
    }
    Line = std::string(40000, ' ') + Line;
    clsLightingSet Set;
    // The second line shows that reading goes on after the long one.
    ASSERT_TRUE(ReadContent(Set, Line + "\r\nsunrotation 7\r\n").Ok());
    ExpectSlots(
        Set,
        {{0, "1"}, {14, "200000"}, {1, "3"}, {15, "400000"}, {2, "5"}, {16, "600000"}, {13, "7"}},
        "long line");
}

// The hook function receives nothing but a count, so the document to edit and the number of calls
// reach it through these two variables.
clsLightingSet* EditedDuringRead = nullptr;
int PendingEventCalls = 0;
// Stands for an edit that the user types while a file is read.
void EditOnFirstCall(std::size_t) {
    if (++PendingEventCalls == 1) {
        // Slot 5 is not named by the file read below, so the edit is not overwritten by a line.
        EditedDuringRead->Slot(5, "77");
    }
}

TEST(ReadLightFile, AnEditDuringTheReadLandsAndTheReadGoesOn) {
    clsLightingSet Set;
    EditedDuringRead = &Set;
    PendingEventCalls = 0;
    modPendingEvents::SetPendingEventsHook(&EditOnFirstCall);
    const FileResult Result = ReadContent(Set, "suncolor 1.5 2 3\r\nLightingSet \"A\"\r\n");
    // Taken out before the first ASSERT, which leaves the test when it fails and would keep the
    // hook in place for the tests after it.
    modPendingEvents::SetPendingEventsHook(nullptr);
    ASSERT_TRUE(Result.Ok());
    // More than one call means that the read went on after the edit made in the first.
    EXPECT_GT(PendingEventCalls, 1);
    ExpectSlots(Set, {{0, "1"}, {14, "500000"}, {1, "2"}, {2, "3"}, {5, "77"}}, "edited");
    EXPECT_EQ(Set.sSetName(), "A");
    EXPECT_FALSE(Set.bModified());
}

// Reads Path into a changed document; the read must fail for Reason and
// change nothing. The empty text when it did, otherwise what differs.
std::string FailedReadProblems(const std::string& Path, const std::string& Reason) {
    clsLightingSet Set;
    // The value rules would turn "1x" into "1", so a failed read that still ran them would be
    // noticed.
    Set.Slot(3, "1x");
    Set.sSetName("Dusk");
    Set.sFilePath(Path);
    const Events Before = DocumentState(Set);
    ViewRecorder View(Set);
    const FileResult Result = Set.ReadLightFile();
    return FailureProblems(Result, "Cannot open " + Path + ": " + Reason, Set, Before, View);
}

TEST(ReadLightFile, FailuresChangeNothing) {
    TempFolder Folder;
    const std::string Pipe = Folder / "pipe.lgt";
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    // /dev/zero has no end of file, so it has to be refused for its kind before its content is
    // read.
    const struct {
        std::string Path;
        std::string Reason;
    } Cases[] = {
        {Folder / "missing.lgt", "No such file or directory"},
        {Folder.Path(), "Is a directory"},
        {Folder / "missing/x.lgt", "No such file or directory"},
        // Nobody writes to the pipe: the read must not wait for a writer.
        {Pipe, "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& c : Cases) {
        // A read that blocks is ended by the alarm, and the check with it.
        EXPECT_EQ(RunInChild([&] {
                      alarm(10);
                      return FailedReadProblems(c.Path, c.Reason);
                  }),
                  "")
            << c.Path;
    }

    const std::string Big = Folder / "big.lgt";
    PutFile(Big, "suncolor 1.1 2.2 3.3\r\n");
    // One byte over the limit. truncate lengthens the file without writing the bytes, and the
    // valid first line would change slots if any of it were used.
    ASSERT_EQ(truncate(Big.c_str(), 64 * 1024 * 1024 + 1), 0);
    EXPECT_EQ(
        FailedReadProblems(Big, "the file is larger than 64 MiB, so it is not a lighting set"), "");
}

TEST(ReadLightFile, AnUnreadableFileChangesNothing) {
    TempFolder Folder;
    // Other users may enter the folder, so the refusal comes from the mode 0600 of the file
    // itself.
    ASSERT_EQ(chmod(Folder.Path().c_str(), 0755), 0);
    const std::string Path = Folder / "secret.lgt";
    PutFile(Path, "suncolor 1.1 2.2 3.3\r\n");
    ASSERT_EQ(chmod(Path.c_str(), 0600), 0);
    EXPECT_EQ(RunWhereDenied(
                  Path, O_RDONLY,
                  [&]() -> std::string { return FailedReadProblems(Path, "Permission denied"); }),
              "");
}

} // namespace
