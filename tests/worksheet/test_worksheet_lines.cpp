// "Calculate WorkSheet" on the page: the line values each sheet shows for sole, shared (every
// overnights band of the shared custody adjustment) and split custody, the entry checks and
// their messages, a refused count typed again, and amounts typed with cents kept from one
// calculation to the next.
#include "WorksheetWindowTest.h"
#include "RefusedEntry.h"

using namespace platform;
using namespace platform::testing;

namespace {

class WorksheetLinesTest : public WorksheetWindowTest {
protected:
    // Types an amount into an entry box of the page, as the user does.
    static void Enter(const char* array, int member, const char* text)
    {
        ReplaceText(Page().ValueBox(array, member), QString::fromLatin1(text));
    }
    struct Expect {
        const char* array;
        int member;
        const char* text;
    };
    static void ExpectBoxes(std::initializer_list<Expect> expected)
    {
        for (const Expect& e : expected)
            EXPECT_EQ(Box(e.array, e.member), QString::fromLatin1(e.text)) << e.array << "(" << e.member << ")";
    }
};

// Claimant (Parent 1) has custody of one child: $3,000 and $2,000 a month, $200 of child care
// paid by the Claimant and $100 of health insurance by the Other party. The schedule gives $924
// for one child at $5,000.
TEST_F(WorksheetLinesTest, SoleCustodyWorksheetA)
{
    Form1& f1 = Case(CaseCustody::Custodial, true);
    Incomes("36000", "24000");
    f1.ClaimDayCare.SetText(QStringLiteral("200"));
    f1.OtherHealthCare.SetText(QStringLiteral("100"));
    OpenWorksheet();
    Import();
    Calculate();
    ExpectBoxes({
        {"m1", 0, "$3,000"}, {"f1", 0, "$2,000"}, {"m2", 0, "$"},  // entries as read
        {"m5", 0, "$ 3,000"}, {"f5", 0, "$ 2,000"}, {"com5", 0, "$ 5,000"},
        {"m6", 0, "60.00%"}, {"f6", 0, "40.00%"},
        {"com7", 0, "$ 924"},
        {"com8", 0, "$ 200"}, {"com9", 0, "$ 100"}, {"com10", 0, "$ 0"}, {"com17", 0, "$ 0"}, {"com11", 0, "$ 0"},
        {"com12", 0, "$ 1,224"},
        {"m13", 0, "$ 734"}, {"f13", 0, "$ 490"},
        {"m14", 0, "$ 200"}, {"f14", 0, "$ 100"},
        {"m15", 0, "$ 534"}, {"f15", 0, "$ 390"},
        {"f16", 0, "$ 390"}, {"m16", 0, "$"},  // only the non-custodial parent has a line 9
    });
    const worksheetcalc::WorksheetCells& cells = Frame().Cells;
    EXPECT_DOUBLE_EQ(cells.WsA6B11Parent1.Number(), 734.4) << "cells are never rounded";
    EXPECT_DOUBLE_EQ(cells.WsA9B13bParent2.Number(), 389.6);
    EXPECT_TRUE(cells.WsA1Parent1Fam2.IsEmpty()) << "the second family's cells are not touched";
    EXPECT_EQ(TheModel().MinorChildren, 1);

    // The payer changes: the old amount leaves the other parent's line 9.
    f1.NonCustodialOption.SetValue(true);
    Calculate();
    EXPECT_EQ(Box("m16", 0), "$ 534");
    EXPECT_EQ(Box("f16", 0), "$");
}

// Worksheet B with Parent 1 at $3,000 and Parent 2 at $2,000, one child (line 4 $924, line 5
// $1,386), Parent 2 keeping the children N nights and Parent 1 the rest of the year; line 10
// adjusts Parent 2's line 9 by the band of N.
TEST_F(WorksheetLinesTest, SharedCustodyAdjustmentByOvernightsBand)
{
    const struct {
        const char* nights;
        const char* parent1Nights;
        const char* shownNights;
        const char* line10;
        const char* line11;
        const char* line16;
    } bands[] = {
        {"91", "274", "91.00", "B  ", "B  ", "$ 209"},
        {"92", "273", "92.00", "B  $ 41", "B  $ 456", "$ 247"},
        {"94.5", "270.5", "94.50", "B  $ 33", "B  $ 444", "$ 228"},
        {"100", "265", "100.00", "B  $ 24", "B  $ 427", "$ 199"},
        {"104", "261", "104.00", "B  $ 16", "B  $ 412", "$ 175"},
        {"107", "258", "107.00", "B  $ 8", "B  $ 400", "$ 156"},
        {"110", "255", "110.00", "B  ", "B  ", "$ 137"},
    };
    Case(CaseCustody::Shared, true);
    OpenWorksheet();
    Enter("m1", 2, "3000");
    Enter("f1", 2, "2000");
    for (const auto& b : bands) {
        SCOPED_TRACE(b.nights);
        Enter("m9", 2, b.parent1Nights);
        Enter("f9", 2, b.nights);
        Calculate();
        ExpectBoxes({
            {"com7", 2, "$ 924"}, {"com8", 2, "$ 1,386"},
            {"m12", 2, "A  $ 832"}, {"f12", 2, "B  $ 554"},
            {"f9", 2, b.shownNights},
            {"mNew10", 2, "A  "}, {"fNew10", 2, b.line10}, {"f13", 2, b.line11},
            {"m14", 2, ""}, {"f14", 2, b.line16}, {"f20", 2, b.line16},
            {"m19", 2, "$ 0"}, {"f19", 2, ""},  // no expenses: Worksheet C gives 0, to Parent 1
            {"f21", 2, b.line16}, {"m21", 2, "$"},
        });
    }
}

// Equal incomes and nights: line 15 is 0 on both sides, so the Worksheet C amount decides.
TEST_F(WorksheetLinesTest, SharedCustodyEqualBasicObligationsStillCarryWorksheetC)
{
    Case(CaseCustody::Shared, true);
    OpenWorksheet();
    Enter("m1", 2, "2500");
    Enter("f1", 2, "2500");
    Enter("m9", 2, "182.5");
    Enter("f9", 2, "182.5");
    Enter("m16", 2, "300");
    Calculate();
    ExpectBoxes({
        {"m10", 2, "A  50.00%"}, {"f10", 2, "B  50.00%"},
        {"com16", 2, "$ 300"}, {"m24", 2, "$ 150"}, {"f24", 2, "$ 150"}, {"m25", 2, "$ 150"},
        {"m30", 2, "$ 150"}, {"f31", 2, "$ 150"}, {"m31", 2, ""},
        {"f19", 2, "$ 150"}, {"f20", 2, "$ 0"},
        {"f21", 2, "$ 150"}, {"m21", 2, "$"},
    });
}

// One minor with each parent; the Claimant (Parent 1 or 2) earns $3,000 and pays $200 of child
// care, the Other party earns $2,000 and pays $100.
TEST_F(WorksheetLinesTest, SplitCustodyComputesBothFamilies)
{
    for (bool claimantIsParent1 : {true, false}) {
        SCOPED_TRACE(claimantIsParent1 ? "Claimant Parent 1" : "Claimant Parent 2");
        DiscardAllForms();
        Form1& f1 = Case(CaseCustody::Split, claimantIsParent1, "2");
        Incomes("36000", "24000");
        f1.ClaimDayCare.SetText(QStringLiteral("200"));
        f1.OtherDayCare.SetText(QStringLiteral("100"));
        OpenWorksheet();
        Import();
        Calculate();
        const std::string c = claimantIsParent1 ? "m" : "f";  // the Claimant's column
        const std::string o = claimantIsParent1 ? "f" : "m";
        const auto box = [](const std::string& column, int row, int member) {
            return Box((column + std::to_string(row)).c_str(), member);
        };
        // The Claimant's family: the Claimant has custody, the Other party pays.
        EXPECT_EQ(box("com", 7, 0), "$ 924");
        EXPECT_EQ(box("com", 12, 0), "$ 1,124");
        EXPECT_EQ(box(c, 15, 0), "$ 474");
        EXPECT_EQ(box(o, 15, 0), "$ 450");
        EXPECT_EQ(box(o, 16, 0), "$ 450");
        EXPECT_EQ(box(c, 16, 0), "$");
        // The Other party's family: the Claimant pays.
        EXPECT_EQ(box("com", 7, 1), "$ 924");
        EXPECT_EQ(box("com", 12, 1), "$ 1,024");
        EXPECT_EQ(box(c, 16, 1), "$ 614");
        EXPECT_EQ(box(o, 16, 1), "$");
        EXPECT_EQ(TheModel().ClaimSplitChildren, 1);
        EXPECT_EQ(TheModel().PayerSplitChildren, 1);
    }
}

TEST_F(WorksheetLinesTest, AmountsTypedWithCentsKeepThemFromOneCalculationToTheNext)
{
    Case(CaseCustody::Custodial, true);
    OpenWorksheet();
    Enter("m1", 0, "$3,000.6");
    Enter("f1", 0, "2000");
    Calculate();
    EXPECT_EQ(Box("m1", 0), "$3,000.60");
    EXPECT_EQ(Box("com5", 0), "$ 5,001");
    const double first = Frame().Cells.WsAB2Combined.Number();
    Calculate();
    EXPECT_EQ(Box("m1", 0), "$3,000.60");
    EXPECT_DOUBLE_EQ(Frame().Cells.WsAB2Combined.Number(), first);
    EXPECT_DOUBLE_EQ(first, 5000.6);
}

TEST_F(WorksheetLinesTest, EntryErrorsStopTheCalculationWithTheirMessage)
{
    const struct {
        const char* name;
        const char* minors;
        const char* income;
        const char* message;
        bool atCaseWindow;
    } cases[] = {
        {"children in words", "two", "3000", "Please ReEnter Number Of Minor Children Remaining From Marriage", true},
        {"negative children", "-1", "3000", "Please ReEnter Number Of Minor Children Remaining From Marriage", true},
        {"more children than a count holds", "40000", "3000",
         "Please ReEnter Number Of Minor Children Remaining From Marriage", true},
        {"no incomes", "1", "$", "Please Enter The Parent's Incomes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        ClearLog();
        Case(CaseCustody::Custodial, true, "2");
        OpenWorksheet();
        // Counts the case window's boxes would not take come from a case file.
        if (std::string_view(c.minors) == "40000")
            CaseWindow().NumChild.SetText(QString::fromLatin1(c.minors));
        CaseWindow().MinChild.SetText(QString::fromLatin1(c.minors));
        Enter("m1", 0, c.income);
        Page().ValueBox("m13", 0).SetText(QStringLiteral("$ 77"));  // an earlier line 6
        const int beeps = BeepCount();
        AnswerNextModal("Box", ClickButtonAnswer("Command1"));
        Calculate();
        const std::vector<ShownEntry> boxes = ShownOfKind("Box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Entry Error");
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].buttons, "OK");
        EXPECT_EQ(Box("m13", 0), "$ 77") << "no line is computed";
        if (c.atCaseWindow) {
            EXPECT_EQ(CaseWindow().ActiveControl(), &CaseWindow().MinChild);
            EXPECT_TRUE(ReadyToRetype(CaseWindow().MinChild));
            EXPECT_GE(BeepCount(), beeps + 2) << "the worksheet's beep before the message's own";
        }
    }
}

TEST_F(WorksheetLinesTest, MinorsRetypedAfterTheirRefusalReplaceTheRefusedText)
{
    // The count comes from a case file in words; the 1 typed after the message is the whole count.
    Case(CaseCustody::Custodial, true, "2");
    OpenWorksheet();
    CaseWindow().MinChild.SetText(QStringLiteral("two"));
    Enter("m1", 0, "3000");
    Enter("f1", 0, "2000");
    AnswerNextModal("Box", ClickButtonAnswer("Command1"));
    Calculate();
    ASSERT_EQ(ShownOfKind("Box").size(), 1u);
    EXPECT_TRUE(ReadyToRetype(CaseWindow().MinChild));

    TypeInto(CaseWindow().MinChild, "1");
    EXPECT_EQ(CaseWindow().MinChild.Text().toStdString(), "1");
    Calculate();
    EXPECT_EQ(ShownOfKind("Box").size(), 1u) << "the message does not come back";
    EXPECT_EQ(Box("com7", 0).toStdString(), "$ 924") << "one child at $5,000 a month";
}

} // namespace
