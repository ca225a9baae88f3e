// Filling the worksheet from the case: which text goes into which box of each sheet copy, for
// either parent as the Claimant and for split custody; the whole-dollar texts; this case's
// alimony with its sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorksheetTestSupport.h"
#include "worksheetcalc/WorksheetImport.h"
#include "worksheetcalc/WorksheetReading.h"

namespace worksheetcalc {
namespace {

// The case window's texts are copied unchanged, so each has its own marker.
WorksheetImportInputs CaseTexts()
{
    // Each expense box gets a two-letter marker, the Claimant's starting with c and the other
    // parent's with o, so a text that lands in the wrong box or column shows at once. The gross
    // incomes are expected back in their boxes exactly as typed.
    WorksheetImportInputs in;
    in.ClaimGrossInc = "$ 5,000";
    in.PayGrossInc = "$ 3,000";
    in.ClaimDayCare = "cd";
    in.OtherDayCare = "od";
    in.ClaimHealthCare = "ch";
    in.OtherHealthCare = "oh";
    in.ClaimExtraord = "ce";
    in.OtherExtraord = "oe";
    in.ClaimMed = "cm";
    in.OtherMed = "om";
    in.ClaimSpecial = "cs";
    in.OtherSpecial = "os";
    in.ClaimDays = "cn";
    in.PayerDays = "on";
    // The transfer "$1,250.50" is expected as 1250.5 in AlimonyTransferMo. In box 4 it is expected
    // as "+$ 1250" for the Claimant and "-$ 1250" for the other parent, the exact half going to
    // the even 1250.
    in.CurrentMaintTransfer = "$1,250.50";
    return in;
}

CaseModel PriorSupport()
{
    CaseModel m;
    m.ClaimIncome.PriorChildSupportAmt = 2.5f;  // an exact half goes to the even 2
    m.PayerIncome.PriorChildSupportAmt = 3.5f;  // and to 4
    m.ClaimIncome.PriorMaintPaidAmt = 100.40f;  // 100.40 + 50.20 = 150.60
    m.ClaimIncome.PriorMaintPaid2Amt = 50.20f;
    return m;
}

// One worksheet line: m and f are its boxes in the Parent 1 and Parent 2 columns, and claimant and
// other are the texts expected for the Claimant and for the other parent. Split custody blanks one
// family's side of a line whose expense flag is set.
struct Line {
    std::string_view m, f;  // the box pair
    std::string claimant, other;
    bool expense = false;
};

// With the Claimant as Parent 1 (column m).
const std::vector<Line> kIncomeLines = {
    {"m1", "f1", "$ 5,000", "$ 3,000"},
    {"m2", "f2", "$ 2", "$ 4"},
    {"m3", "f3", "$ 151", "$ 0"},
    {"m4", "f4", "+$ 1250", "-$ 1250"},
};
// On copies 0 and 1, m17 carries the ClaimMed text "cm". In kWorksheetBLines the same m17 carries
// the ClaimExtraord text "ce", and "cm" moves to m33.
const std::vector<Line> kWorksheetAExpenses = {
    {"m8", "f8", "cd", "od", true},  {"m9", "f9", "ch", "oh", true},   {"m10", "f10", "ce", "oe", true},
    {"m17", "f17", "cm", "om", true}, {"m11", "f11", "cs", "os", true},
};
// These lines are checked only on copy 2. There m9 and f9 receive the ClaimDays and PayerDays
// texts ("cn", "on"), while on copies 0 and 1 the same boxes hold the health care texts.
const std::vector<Line> kWorksheetBLines = {
    {"m15", "f15", "cd", "od"}, {"m16", "f16", "ch", "oh"}, {"m17", "f17", "ce", "oe"},
    {"m33", "f33", "cm", "om"}, {"m18", "f18", "cs", "os"}, {"m9", "f9", "cn", "on"},
};

TEST(GetDataFrom, EverySheetCopyFromTheCase)
{
    struct Row {
        ClaimantParent claimant;
        bool split;
    };
    // Both parents as Claimant, each with and without split custody, so every column swap and
    // every family blanking is exercised.
    const std::vector<Row> rows = {
        {ClaimantParent::Parent1, false}, {ClaimantParent::Parent2, false},
        {ClaimantParent::Parent1, true},  {ClaimantParent::Parent2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "claimant " << int(r.claimant) << (r.split ? ", split" : ""));
        WorksheetImportInputs in = CaseTexts();
        in.Claimant = r.claimant;
        in.Split = r.split;
        const WorksheetImport imported = GetDataFrom(PriorSupport(), in);
        // m5 of copy 0 and f21 of copy 2 start with a stale "$ 9,999", so the checks below show
        // that the import's writes reset these computed boxes.
        WorksheetBoxTexts boxes = test::Boxes({{"m5", 0, "$ 9,999"}, {"f21", 2, "$ 9,999"}});
        ApplyWrites(boxes, imported.Writes);

        // When Parent 2 is the Claimant, the Claimant's texts belong in the f boxes and the other
        // parent's in the m boxes; with Parent 1 it is the reverse.
        const bool p2 = r.claimant == ClaimantParent::Parent2;
        const auto expect = [&](const Line& line, int member) {
            std::string claimant = line.claimant;
            std::string other = line.other;
            // Each family's Worksheet A keeps only the expenses of the parent it lives with.
            if (r.split && line.expense && member == 0)
                other = "$";
            // Copy 1 is the other family's Worksheet A, so there the Claimant's expense box stays
            // at the blank "$".
            if (r.split && line.expense && member == 1)
                claimant = "$";
            EXPECT_EQ(TextOf(boxes, {p2 ? line.f : line.m, member}), claimant) << line.m << "(" << member << ")";
            EXPECT_EQ(TextOf(boxes, {p2 ? line.m : line.f, member}), other) << line.f << "(" << member << ")";
        };
        // Income lines are expected on every sheet copy, Worksheet A expenses only on copies 0 and
        // 1, and Worksheet B lines only on copy 2.
        for (int member = 0; member < kSheetCopies; ++member)
            for (const Line& line : kIncomeLines)
                expect(line, member);
        for (int member : {0, 1})
            for (const Line& line : kWorksheetAExpenses)
                expect(line, member);
        for (const Line& line : kWorksheetBLines)
            expect(line, 2);
        // The computed lines are back at their placeholders.
        EXPECT_EQ(TextOf(boxes, {"m5", 0}), "$");
        // The placeholder depends on the box: "%" for m6 on copy 1, and "365", "A  %" and "B  $"
        // for com9, m10 and fNew10 on the shared copy.
        EXPECT_EQ(TextOf(boxes, {"m6", 1}), "%");
        EXPECT_EQ(TextOf(boxes, {"com9", 2}), "365");
        EXPECT_EQ(TextOf(boxes, {"m10", 2}), "A  %");
        EXPECT_EQ(TextOf(boxes, {"fNew10", 2}), "B  $");
        EXPECT_EQ(TextOf(boxes, {"f21", 2}), "$");
        // The monthly transfer keeps its cents (1250.5), although box 4 shows whole dollars.
        EXPECT_EQ(imported.AlimonyTransferMo, 1250.5f);
    }
}

TEST(GetDataFrom, WholeDollarsOfPriorSupport)
{
    struct Row {
        float childSupport, alimony, alimony2;
        std::string line1a, line1b;
    };
    // Exact halves go to the even dollar (2.5 to 2, 1250.5 to 1250, 1251.5 to 1252). The two
    // maintenance amounts are summed before rounding: 1250.25 + 0.25 = 1250.5, shown as 1250. A
    // negative puts its minus right after the dollar sign ("$-2"), and no thousands separator is
    // written ("$ 123456").
    const std::vector<Row> rows = {
        {2.5f, 100.40f, 50.20f, "$ 2", "$ 151"},
        {1250.5f, 1250.25f, 0.25f, "$ 1250", "$ 1250"},
        {1251.5f, 0.4f, 0.0f, "$ 1252", "$ 0"},
        {-2.5f, 0.0f, -700.6f, "$-2", "$-701"},
        {123456.0f, 0.0f, 0.0f, "$ 123456", "$ 0"},
    };
    for (const Row& r : rows) {
        CaseModel m;
        m.PayerIncome.PriorChildSupportAmt = r.childSupport;
        m.PayerIncome.PriorMaintPaidAmt = r.alimony;
        m.PayerIncome.PriorMaintPaid2Amt = r.alimony2;
        const WorksheetImport imported = GetDataFrom(m, CaseTexts());
        EXPECT_EQ(test::Written(imported.Writes, {"f2", 0}), r.line1a) << r.childSupport;
        EXPECT_EQ(test::Written(imported.Writes, {"f3", 2}), r.line1b) << r.alimony << " + " << r.alimony2;
    }
}

// Line 1c: the party who receives this case's alimony adds it, the party who pays subtracts it;
// what the worksheet then reads from the boxes.
TEST(GetDataFrom, AlimonyOfThisCaseWithItsSign)
{
    struct Row {
        std::string transfer;
        float alimony;
        std::string claimantText, otherText;
        double claimantLine, otherLine;
    };
    // A negative transfer swaps the signs, so the Claimant's box shows "-$" and the other's "+$".
    // -0.4 keeps its value in AlimonyTransferMo but shows as "+$ 0". An empty text, a word or a
    // value out of float range ("1e999") gives 0.
    const std::vector<Row> rows = {
        {"$1,250.50", 1250.5f, "+$ 1250", "-$ 1250", 1250, -1250},
        {"1251.5", 1251.5f, "+$ 1252", "-$ 1252", 1252, -1252},
        {"-500", -500.0f, "-$ 500", "+$ 500", -500, 500},
        {"-$1,000.50", -1000.5f, "-$ 1000", "+$ 1000", -1000, 1000},
        {"-0.4", -0.4f, "+$ 0", "-$ 0", 0, 0},
        {"", 0.0f, "+$ 0", "-$ 0", 0, 0},
        {"none", 0.0f, "+$ 0", "-$ 0", 0, 0},
        {"1e999", 0.0f, "+$ 0", "-$ 0", 0, 0},
    };
    for (const Row& r : rows) {
        for (ClaimantParent claimant : {ClaimantParent::Parent1, ClaimantParent::Parent2}) {
            SCOPED_TRACE(testing::Message() << '"' << r.transfer << "\", claimant " << int(claimant));
            WorksheetImportInputs in = CaseTexts();
            in.Claimant = claimant;
            in.CurrentMaintTransfer = r.transfer;
            // The CaseModel is empty, so box 4 depends only on the transfer text.
            const WorksheetImport imported = GetDataFrom(CaseModel{}, in);
            EXPECT_EQ(imported.AlimonyTransferMo, r.alimony);
            const bool p2 = claimant == ClaimantParent::Parent2;
            const BoxId claimantBox{p2 ? "f4" : "m4", 0};
            const BoxId otherBox{p2 ? "m4" : "f4", 0};
            EXPECT_EQ(test::Written(imported.Writes, claimantBox), r.claimantText);
            EXPECT_EQ(test::Written(imported.Writes, otherBox), r.otherText);

            WorksheetBoxTexts boxes;
            ApplyWrites(boxes, imported.Writes);
            const WorksheetCells cells = AssignWSVars({}, boxes, Custody::Custodial).Cells;
            EXPECT_EQ(test::Value(cells, p2 ? "WsAB1cParent2" : "WsAB1cParent1"), r.claimantLine);
            EXPECT_EQ(test::Value(cells, p2 ? "WsAB1cParent1" : "WsAB1cParent2"), r.otherLine);
        }
    }
}

}  // namespace
}  // namespace worksheetcalc
