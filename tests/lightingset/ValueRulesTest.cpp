/*
 * Tests how a slot's text is cleaned and how digits become a bounded number. Each table case puts
 * raw text into a fresh document, binds a recorder, normalizes the slot and compares text, events
 * and modified flag. Slots 0 to 11 are colour channels, three to a row, and their cleaning also
 * raises a swatch event; the higher slots raise none. The swatch tests then show where the channel
 * values come from.
 */
#include <gtest/gtest.h>

#include "ViewRecorder.h"
#include "clsLightingSet.h"
#include "modValueRules.h"

namespace {

using Events = std::vector<std::string>;

struct NormalizeCase {
    int Index;
    std::string Before;
    std::string After;
    int SlotChanges; // puts that changed the text: digits, then the fill
};

// GoogleTest prints the parameter with this, so a failing case shows its slot and raw text.
std::ostream& operator<<(std::ostream& Out, const NormalizeCase& Case) {
    return Out << Case.Index << " '" << Case.Before << "'";
}

class NormalizeField : public ::testing::TestWithParam<NormalizeCase> {};

// The events show what NormalizeField itself did; no other slot may change.
TEST_P(NormalizeField, CleansTheSlot) {
    const NormalizeCase& Case = GetParam();
    clsLightingSet Fresh;
    Fresh.Slot(Case.Index, Case.Before);
    // The put above may already have set the flag: \"255\" in slot 2 differs from the default 128,
    // while \"128\" in slot 0 changes nothing.
    const bool ModifiedBefore = Fresh.bModified();
    // Bound after the put, so the put's own event stays out of the record.
    ViewRecorder View(Fresh);

    Fresh.NormalizeField(Case.Index);

    EXPECT_EQ(Fresh.Slot(Case.Index), Case.After);
    Events Expected;
    for (int n = 0; n < Case.SlotChanges; ++n) {
        Expected.push_back("Slot " + std::to_string(Case.Index));
    }
    // Slot 11 belongs to row 11 / 3 = 3, whose channels are slots 9, 10 and 11. The swatch is
    // expected even when the text was clean already.
    if (Case.Index < 12) {
        const int Row = Case.Index / 3;
        const auto Channel = [&](int i) { return std::stoi(Fresh.Slot(3 * Row + i)); };
        Expected.push_back(SwatchEvent(Row, Channel(0), Channel(1), Channel(2)));
    }
    EXPECT_EQ(View.Events, Expected);
    EXPECT_EQ(Fresh.bModified(), ModifiedBefore || Case.SlotChanges > 0);
    // Neighbours must keep their defaults, even those read for the swatch.
    for (int Other = 0; Other < clsLightingSet::SlotCount; ++Other) {
        if (Other != Case.Index) {
            EXPECT_EQ(Fresh.Slot(Other), clsLightingSet::DefaultSlotText(Other)) << Other;
        }
    }
}

// The six-digit slots can change twice: \"12.5\" in slot 20 first becomes \"125\", then
// \"125000\", so two events. \"5\" is all digits already and changes just once, by the fill. In
// slot 14 the empty text becomes \"0\" and then \"000000\".
INSTANTIATE_TEST_SUITE_P(
    ExampleTable, NormalizeField,
    ::testing::Values(NormalizeCase{0, "", "0", 1}, NormalizeCase{1, "12a", "12", 1},
                      NormalizeCase{2, "256", "255", 1}, NormalizeCase{2, "255", "255", 0},
                      NormalizeCase{4, "-7", "7", 1}, NormalizeCase{7, "007", "007", 0},
                      NormalizeCase{11, "999", "255", 1}, NormalizeCase{12, "361", "360", 1},
                      NormalizeCase{13, "360", "360", 0}, NormalizeCase{13, "x", "0", 1},
                      NormalizeCase{14, "", "000000", 2}, NormalizeCase{14, "5", "500000", 1},
                      NormalizeCase{20, "12.5", "125000", 2},
                      NormalizeCase{25, "1x2y3z", "123000", 2},
                      NormalizeCase{27, "999999", "999999", 0}, NormalizeCase{0, "128", "128", 0},
                      NormalizeCase{12, "0", "0", 0}));

// Slot 1 still holds its default, so the row paints as 255, 128, 0 and no slot event appears.
TEST(NormalizeFieldSwatch, UsesTheRowsThreeChannels) {
    clsLightingSet Set;
    Set.Slot(0, "255");
    Set.Slot(2, "0");
    ViewRecorder View(Set);
    Set.NormalizeField(1);
    EXPECT_EQ(View.Events, Events{SwatchEvent(0, 255, 128, 0)});
}

// Slots 10 and 11 are read as 255 and 5 for the swatch but keep their raw text, hence the single
// slot event.
TEST(NormalizeFieldSwatch, ChannelsNotCleanYetPaintAsTheyWillBeCleaned) {
    clsLightingSet Set;
    Set.Slot(9, "x");
    Set.Slot(10, "999");
    Set.Slot(11, "-5");
    ViewRecorder View(Set);
    Set.NormalizeField(9);
    EXPECT_EQ(View.Events, (Events{"Slot 9", SwatchEvent(3, 0, 255, 5)}));
}

TEST(ValueRules, DigitValueSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(modValueRules::DigitValue("007", 255), 7);
    // Too large a number comes back as the limit plus one, here 361, so a caller can still tell it
    // from a valid 360.
    EXPECT_EQ(modValueRules::DigitValue("99999999999999999999", 360), 361);
    EXPECT_EQ(modValueRules::DigitValue("", 255), 0);
}

} // namespace
