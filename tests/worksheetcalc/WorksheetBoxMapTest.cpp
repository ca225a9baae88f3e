// Every derived box of the three sheet copies shows the cell that belongs to it: the box and cell
// names come from the worksheet's own list of cells and boxes, and the cases give nearly every
// line a different amount, so that two boxes or cells exchanged show as a difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorksheetTestSupport.h"
#include "runtime/NumberFormat.h"
#include "worksheetcalc/WorksheetRun.h"

namespace worksheetcalc {
namespace {

// Chooses the format a cell is shown with: Money as "$ ###,###.#0", Share as "##.#0%".
enum Kind { Money, Share };

// A derived box, named by array and member, with the cell it must show and the prefix written
// before the formatted amount, such as "A  " or "B  " on Worksheet B's parent columns.
struct DerivedBox {
    std::string_view array;
    int member;
    std::string_view cell;
    Kind kind = Money;
    std::string_view prefix = "";
    // A line that can stand without an amount in a column: while the cell (or the cell named
    // in blankWhenZero) is 0, the box may show the prefix followed by this text instead.
    const char* blank = nullptr;
    std::string_view blankWhenZero = "";
};

// Worksheet A's boxes for one copy. Without fam2 they read the first family's cells, several of
// which Worksheet B shares (WsAB2 and so on); with fam2 they read the second family's Fam2 cells.
// Only lines m16 and f16 may stand blank, as "$".
std::vector<DerivedBox> WorksheetABoxes(int member, bool fam2)
{
    const auto n = [fam2](const char* first, const char* second) { return fam2 ? second : first; };
    return {
        {"m5", member, n("WsAB2Parent1", "WsA2Parent1Fam2")},
        {"f5", member, n("WsAB2Parent2", "WsA2Parent2Fam2")},
        {"com5", member, n("WsAB2Combined", "WsA2CombinedFam2")},
        {"m6", member, n("WsAB3Parent1", "WsA3Parent1Fam2"), Share},
        {"f6", member, n("WsAB3Parent2", "WsA3Parent2Fam2"), Share},
        {"com7", member, n("WsAB4Combined", "WsA4CombinedFam2")},
        {"com8", member, n("WsA4aB5Combined", "WsA4aCombinedFam2")},
        {"com9", member, n("WsA4bB6Combined", "WsA4bCombinedFam2")},
        {"com10", member, n("WsA4cCombined", "WsA4cCombinedFam2")},
        {"com17", member, n("WsA4dB13cCombined", "WsA4dCombinedFam2")},
        {"com11", member, n("WsA4eCombined", "WsA4eCombinedFam2")},
        {"com12", member, n("WsA5Combined", "WsA5CombinedFam2")},
        {"m13", member, n("WsA6B11Parent1", "WsA6Parent1Fam2")},
        {"f13", member, n("WsA6B11Parent2", "WsA6Parent2Fam2")},
        {"m14", member, n("WsA7B12Parent1", "WsA7Parent1Fam2")},
        {"f14", member, n("WsA7B12Parent2", "WsA7Parent2Fam2")},
        {"m15", member, n("WsA8B13aParent1", "WsA8Parent1Fam2")},
        {"f15", member, n("WsA8B13aParent2", "WsA8Parent2Fam2")},
        {"m16", member, n("WsA9B13bParent1", "WsA9Parent1Fam2"), Money, "", "$"},
        {"f16", member, n("WsA9B13bParent2", "WsA9Parent2Fam2"), Money, "", "$"},
    };
}

// The shared copy's Worksheet B and C lines, all member 2. m13 and f13 may show just their prefix
// while WsB10 of their column is 0, not while their own cell is.
const std::vector<DerivedBox> kWorksheetBCBoxes = {
    {"m5", 2, "WsAB2Parent1"},
    {"f5", 2, "WsAB2Parent2"},
    {"com5", 2, "WsAB2Combined"},
    {"m6", 2, "WsAB3Parent1", Share},
    {"f6", 2, "WsAB3Parent2", Share},
    {"com7", 2, "WsAB4Combined"},
    {"com8", 2, "WsA4aB5Combined"},
    {"m10", 2, "WsA4cB7Parent1", Share, "A  "},
    {"f10", 2, "WsA4cB7Parent2", Share, "B  "},
    {"m12", 2, "WsA5B8Parent1", Money, "A  "},
    {"f12", 2, "WsA5B8Parent2", Money, "B  "},
    {"mNew9", 2, "WsB9Parent1", Money, "A  "},
    {"fNew9", 2, "WsB9Parent2", Money, "B  "},
    {"mNew10", 2, "WsB10Parent1", Money, "A  ", ""},
    {"fNew10", 2, "WsB10Parent2", Money, "B  ", ""},
    {"m13", 2, "WsA6B11Parent1", Money, "A  ", "", "WsB10Parent1"},  // no adjustment: line 9 stands
    {"f13", 2, "WsA6B11Parent2", Money, "B  ", "", "WsB10Parent2"},
    {"m14", 2, "WsA7B12Parent1", Money, "", ""},
    {"f14", 2, "WsA7B12Parent2", Money, "", ""},
    {"com15", 2, "WsA8B13aCombined"},
    {"com16", 2, "WsA9B13bCombined"},
    {"com17", 2, "WsA4dB13cCombined"},
    {"com33", 2, "WsB13dCombined"},
    {"com18", 2, "WsB13eCombined"},
    {"m19", 2, "WsB14Parent1", Money, "", ""},
    {"f19", 2, "WsB14Parent2", Money, "", ""},
    {"m20", 2, "WsB15Parent1", Money, "", "$"},
    {"f20", 2, "WsB15Parent2", Money, "", "$"},
    {"m21", 2, "WsB16Parent1", Money, "", "$"},
    {"f21", 2, "WsB16Parent2", Money, "", "$"},
    {"m22", 2, "WsCaParent1"},
    {"f22", 2, "WsCaParent2"},
    {"m23", 2, "WsCbParent1"},
    {"f23", 2, "WsCbParent2"},
    {"m24", 2, "WsCcParent1"},
    {"f24", 2, "WsCcParent2"},
    {"m25", 2, "WsCdParent1"},
    {"f25", 2, "WsCdParent2"},
    {"m26", 2, "WsCeParent1"},
    {"f26", 2, "WsCeParent2"},
    {"m27", 2, "WsCfParent1"},
    {"f27", 2, "WsCfParent2"},
    {"m28", 2, "WsCgParent1"},
    {"f28", 2, "WsCgParent2"},
    {"m29", 2, "WsChParent1"},
    {"f29", 2, "WsChParent2"},
    {"m32", 2, "WsCiParent1"},
    {"f32", 2, "WsCiParent2"},
    {"m34", 2, "WsCjParent1"},
    {"f34", 2, "WsCjParent2"},
    {"m30", 2, "WsCkParent1"},
    {"f30", 2, "WsCkParent2"},
    {"m31", 2, "WsClParent1", Money, "", ""},
    {"f31", 2, "WsClParent2", Money, "", ""},
};

// Applies the run's writes to empty box texts, then compares each box with its cell formatted as
// the page does. With the 55 entries of kWorksheetBCBoxes, 55 * 2 / 3 = 36, so at least 37 boxes
// must show a nonzero cell; the 20 of Worksheet A need at least 14.
void ExpectBoxesShowTheirCells(const std::vector<DerivedBox>& boxes, const WorksheetRun& run)
{
    WorksheetBoxTexts texts;
    ApplyWrites(texts, run.Writes);
    int differentFromZero = 0;
    for (const DerivedBox& b : boxes) {
        const double value = test::Value(run.Cells, b.cell);
        const std::string shown(TextOf(texts, {b.array, b.member}));
        const std::string formatted =
            std::string(b.prefix) + runtime::Format(value, b.kind == Share ? "##.#0%" : "$ ###,###.#0");
        const double blankTest = b.blankWhenZero.empty() ? value : test::Value(run.Cells, b.blankWhenZero);
        // A box allowed to stand blank passes only when its test cell is exactly 0 and its text is
        // exactly the prefix followed by blank. Any other text is compared with the formatted
        // value and counted.
        if (b.blank && blankTest == 0.0 && shown == std::string(b.prefix) + b.blank)
            continue;
        differentFromZero += value != 0.0;
        EXPECT_EQ(shown, formatted) << b.array << "(" << b.member << ") and " << b.cell;
    }
    EXPECT_GT(differentFromZero, static_cast<int>(boxes.size()) * 2 / 3) << "too many lines of 0 to tell boxes apart";
}

// These inputs are shared by both tests: cents shown so that formatted cents matter, Parent 1 as
// Claimant, three children and the split fields set to 2 and 1. Callers then set the custody and
// may lower the minor count.
WorksheetRunInputs Inputs(Custody custody)
{
    WorksheetRunInputs in;
    in.WSRounding = "ShowCents";
    in.CustodyOption = custody;
    in.Claimant = ClaimantParent::Parent1;
    in.MinChild = "3";
    in.NumChild = "3";
    in.ClaimantPossessionSplit = "2";
    in.OtherPossessionSplit = "1";
    return in;
}

TEST(WorksheetBoxMap, BothFamiliesWorksheetA)
{
    // Members 0 and 1 get different amounts on nearly every entry line. The first copy is checked
    // against the first family's cells and the second against the Fam2 cells.
    const WorksheetBoxTexts texts = test::Boxes({
        {"m1", 0, "4100"}, {"f1", 0, "2300"}, {"m2", 0, "110"}, {"f3", 0, "95"},  {"m4", 0, "-120"},
        {"f4", 0, "120"},  {"m8", 0, "310"},  {"f8", 0, "45"},  {"m9", 0, "26"},  {"f9", 0, "83"},
        {"m10", 0, "17"},  {"f10", 0, "9"},   {"m17", 0, "7"},  {"f17", 0, "13"}, {"m11", 0, "55"},
        {"f11", 0, "21"},
        {"m1", 1, "3900"}, {"f1", 1, "2600"}, {"f2", 1, "60"},  {"m3", 1, "140"}, {"m8", 1, "12"},
        {"f8", 1, "230"},  {"m9", 1, "71"},   {"f9", 1, "19"},  {"m10", 1, "5"},  {"f10", 1, "44"},
        {"m17", 1, "31"},  {"f17", 1, "3"},   {"m11", 1, "8"},  {"f11", 1, "66"},
    });
    const WorksheetRun run = CalculateWS({}, texts, Inputs(Custody::Split));
    // The run must report no error before its boxes are checked.
    ASSERT_FALSE(run.Error);
    ExpectBoxesShowTheirCells(WorksheetABoxes(0, false), run);
    ExpectBoxesShowTheirCells(WorksheetABoxes(1, true), run);
}

// Incomes 3,000 and 2,000, one child, 273 and 92 nights, every expense paid in other proportions than the
// shares: Parent 2 owes the basic obligation (246.52) and Parent 1 the Worksheet C difference
// (138), so lines 12, 14 and 16 stand in different columns.
TEST(WorksheetBoxMap, WorksheetsBAndC)
{
    const WorksheetBoxTexts texts = test::Boxes({
        {"m1", 2, "3000"}, {"f1", 2, "2000"}, {"m9", 2, "273"},  {"f9", 2, "92"},   {"m15", 2, "100"},
        {"f15", 2, "50"},  {"f16", 2, "200"}, {"m17", 2, "30"},  {"f17", 2, "10"},  {"m33", 2, "20"},
        {"f18", 2, "70"},
    });
    WorksheetRunInputs in = Inputs(Custody::Shared);
    in.MinChild = "1";
    const WorksheetRun run = CalculateWS({}, texts, in);
    ASSERT_FALSE(run.Error);
    ExpectBoxesShowTheirCells(kWorksheetBCBoxes, run);
    // Both cells are checked unrounded: WsB16Parent2 to within 0.00005.
    EXPECT_EQ(test::Value(run.Cells, "WsB14Parent1"), 138);
    EXPECT_NEAR(test::Value(run.Cells, "WsB16Parent2"), 108.5181, 0.00005);
}

}  // namespace
}  // namespace worksheetcalc
