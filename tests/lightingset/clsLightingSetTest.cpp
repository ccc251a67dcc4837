/*
 * Checks the in-memory behaviour of the lighting document: its defaults, how puts cut and store
 * text, when the modified flag is set, and which events a bound view receives. Tests that look at
 * events bind a ViewRecorder and compare its whole list, so a missing, extra or misplaced event
 * fails the check. The recorder starts listening where it is constructed, which is why some tests
 * change the document first and bind the view afterwards.
 */
#include <gtest/gtest.h>

#include "ViewRecorder.h"
#include "clsLightingSet.h"

namespace {

using Events = std::vector<std::string>;

// The swatch events of a reset document, rows 0 to 3 in order, each with 128 for red, green and
// blue.
std::vector<std::string> GreySwatches() {
    return {SwatchEvent(0, 128, 128, 128), SwatchEvent(1, 128, 128, 128),
            SwatchEvent(2, 128, 128, 128), SwatchEvent(3, 128, 128, 128)};
}

TEST(clsLightingSet, NewDocumentHoldsTheDefaults) {
    clsLightingSet Set;
    for (int Index = 0; Index < 12; ++Index) {
        EXPECT_EQ(Set.Slot(Index), "128") << Index;
    }
    EXPECT_EQ(Set.Slot(12), "0");
    EXPECT_EQ(Set.Slot(13), "0");
    for (int Index = 14; Index < 28; ++Index) {
        EXPECT_EQ(Set.Slot(Index), "000000") << Index;
    }
    EXPECT_EQ(Set.sSetName(), "");
    EXPECT_EQ(Set.sFilePath(), "");
    EXPECT_FALSE(Set.bModified());
}

TEST(clsLightingSet, ResetOfANewDocumentRaisesOnlySwatchesAndCaption) {
    clsLightingSet Set;
    ViewRecorder View(Set);
    Set.ResetLightingSet();
    // Swatches and caption are raised even when nothing differs, while slots and the set name stay
    // silent because they already hold their defaults.
    Events Expected = GreySwatches();
    Expected.push_back("Caption Sunvane : NEW");
    EXPECT_EQ(View.Events, Expected);
    EXPECT_FALSE(Set.bModified());
}

TEST(clsLightingSet, ResetOfAChangedDocumentRaisesEventsInStepOrder) {
    clsLightingSet Set;
    Set.sSetName("Dusk");
    Set.Slot(20, "5");
    Set.Slot(2, "7");
    Set.sFilePath("/tmp/dusk.lgt");
    // Without a set flag here, the check that the reset clears it would prove nothing.
    ASSERT_TRUE(Set.bModified());

    ViewRecorder View(Set);
    Set.ResetLightingSet();
    // Slots are reported by ascending index, not in the order they were put: 20 was changed before
    // 2. The untouched slots raise nothing.
    Events Expected = {"Slot 2", "Slot 20"};
    for (const auto& Swatch : GreySwatches()) {
        Expected.push_back(Swatch);
    }
    Expected.push_back("SetName");
    Expected.push_back("Caption Sunvane : NEW");
    EXPECT_EQ(View.Events, Expected);
    EXPECT_FALSE(Set.bModified());
    EXPECT_EQ(Set.Slot(2), "128");
    EXPECT_EQ(Set.Slot(20), "000000");
    EXPECT_EQ(Set.sSetName(), "");
    EXPECT_EQ(Set.sFilePath(), "");
}

struct PutCase {
    int Index;
    std::string Text;
    std::string Stored;
};

class SlotPut : public ::testing::TestWithParam<PutCase> {};

TEST_P(SlotPut, CutsByCharactersAndRaisesOnce) {
    const PutCase& Case = GetParam();
    clsLightingSet Set;
    ViewRecorder View(Set);
    Set.Slot(Case.Index, Case.Text);
    EXPECT_EQ(Set.Slot(Case.Index), Case.Stored);
    EXPECT_TRUE(Set.bModified());
    EXPECT_EQ(View.Events, Events{"Slot " + std::to_string(Case.Index)});
}

// Slot 0 keeps three characters and slots 14 and 20 keep six, counted as UTF-8 characters rather
// than bytes: the two-byte letter plus "12" is four bytes, and six of the seven three-byte signs
// are 18. The literals are split after \xA9 because a hex escape would otherwise take in the
// digits that follow. Each stored text must differ from the slot's default, or no event would be
// raised.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotPut,
    ::testing::Values(PutCase{0, "1000", "100"}, PutCase{20, "1234567", "123456"},
                      PutCase{5, "abc", "abc"},
                      PutCase{0,
                              "\xC3\xA9"
                              "12x",
                              "\xC3\xA9"
                              "12"},
                      PutCase{14,
                              "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                              "\xE2\x82\xAC\xE2\x82\xAC",
                              "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                              "\xE2\x82\xAC"},
                      PutCase{1, "", ""}, PutCase{3, "1 2", "1 2"}));

TEST(clsLightingSet, PutOfTheCurrentTextIsNoChange) {
    clsLightingSet Set;
    ViewRecorder View(Set);
    Set.Slot(0, "128");
    Set.Slot(14, "0000000"); // cut to the six zeros it already holds
    EXPECT_TRUE(View.Events.empty());
    EXPECT_FALSE(Set.bModified());
}

// The echo puts back the text just stored, which counts as no change. That ends the exchange after
// one event; otherwise each echo would raise another.
TEST(clsLightingSet, ViewThatEchoesTheShownTextRaisesNothingMore) {
    clsLightingSet Set;
    ViewRecorder View(Set, /*Echo=*/true);
    Set.Slot(7, "42");
    Set.sSetName("Noon");
    EXPECT_EQ(View.Events, (Events{"Slot 7", "SetName"}));
    EXPECT_EQ(Set.Slot(7), "42");
}

TEST(clsLightingSet, SetNameIsStoredWholeAndARenameIsAChange) {
    clsLightingSet Set;
    ViewRecorder View(Set);
    Set.sSetName("");
    EXPECT_FALSE(Set.bModified());
    const std::string Long(10000, 'n');
    Set.sSetName(Long);
    EXPECT_TRUE(Set.bModified());
    // Empties the name and clears the flag, so that putting Long counts as a change again. Of the
    // three puts below, the repeated one is silent, which leaves two events.
    Set.ResetLightingSet();
    View.Events.clear();
    Set.sSetName(Long);
    Set.sSetName(Long);
    Set.sSetName("  \"a.b\"  ");
    EXPECT_EQ(Set.sSetName(), "  \"a.b\"  ");
    EXPECT_EQ(View.Events, (Events{"SetName", "SetName"}));
    EXPECT_TRUE(Set.bModified());
}

TEST(clsLightingSet, FilePathRaisesNothing) {
    clsLightingSet Set;
    ViewRecorder View(Set);
    Set.sFilePath("/home/u/Dawn.lgt");
    EXPECT_EQ(Set.sFilePath(), "/home/u/Dawn.lgt");
    EXPECT_TRUE(View.Events.empty());
    EXPECT_FALSE(Set.bModified());
}

TEST(clsLightingSet, WorksTheSameWithoutAView) {
    clsLightingSet Set;
    Set.Slot(3, "9");
    Set.NormalizeField(3);
    Set.sSetName("x");
    Set.ResetLightingSet();
    EXPECT_EQ(Set.Slot(3), "128");
    EXPECT_FALSE(Set.bModified());
}

TEST(clsLightingSet, CaptionOfAFileIsItsNameInSmallLetters) {
    EXPECT_EQ(clsLightingSet::FileCaption("DAWN.LGT"), "Sunvane : dawn.lgt");
    // Lowercasing must reach beyond ASCII: the bytes C3 89 become C3 A9.
    EXPECT_EQ(clsLightingSet::FileCaption("\xC3\x89T\xC3\x89.LGT"),
              "Sunvane : \xC3\xA9t\xC3\xA9.lgt");
}

// Valid indexes run from 0 to 27. With NDEBUG a put outside them is ignored and a read gives empty
// text; without it the process dies with a message containing "slot index".
TEST(clsLightingSet, IndexOutsideTheSlotsIsCaught) {
    clsLightingSet Set;
#ifdef NDEBUG
    ViewRecorder View(Set);
    Set.Slot(28, "1");
    Set.Slot(-1, "1");
    Set.NormalizeField(29);
    EXPECT_EQ(Set.Slot(28), "");
    EXPECT_TRUE(View.Events.empty());
    EXPECT_FALSE(Set.bModified());
#else
    EXPECT_DEATH(Set.Slot(28, "1"), "slot index");
    EXPECT_DEATH((void)Set.Slot(-1), "slot index");
#endif
}

} // namespace
