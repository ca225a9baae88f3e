// Opening the worksheet from the case window (its layout follows the custody chosen) and filling
// it with "Get Data From Express Form": each party's figures in the party's column, every sheet
// copy filled, each family's sheet keeping only its own expenses under split custody, and the
// income windows back in yearly entry.
#include "WorksheetWindowTest.h"

using namespace platform;
using namespace platform::testing;

namespace {

class WorksheetImportTest : public WorksheetWindowTest {};

TEST_F(WorksheetImportTest, TheWorksheetIsLaidOutForTheCustodyChosen)
{
    const QString A = QStringLiteral("WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY");
    const QString B = QStringLiteral("WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY");
    const QString C = QStringLiteral("Custodial Parent");
    const QString N = QStringLiteral("Non-Custodial Parent");
    const struct {
        const char* name;
        CaseCustody custody;
        bool claimantIsParent1;
        QString title, rule;
        bool worksheetB, secondFamily;
        QString under1, under2;  // the first sheet's custodial labels
        QString family1;         // the first family's name (split custody)
    } cases[] = {
        {"shared", CaseCustody::Shared, true, B, "MD. Rule 9-206(d)", true, false, C, N, ""},
        {"split, Claimant Parent 1", CaseCustody::Split, true, A, "Md. Rule 9-206(c)", false, true, C, N,
         "Parent 1's Family  (Split Custody)"},
        {"split, Claimant Parent 2", CaseCustody::Split, false, A, "Md. Rule 9-206(c)", false, true, N, C,
         "Parent 2's Family  (Split Custody)"},
        {"sole, Claimant Parent 2 custodial", CaseCustody::Custodial, false, A, "Md. Rule 9-206(c)", false, false, N,
         C, ""},
        {"sole, Claimant Parent 1 not custodial", CaseCustody::NonCustodial, true, A, "Md. Rule 9-206(c)", false,
         false, N, C, ""},
        {"no minors, Claimant Parent 2", CaseCustody::NoMinors, false, A, "Md. Rule 9-206(c)", false, false, N, C, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        Case(c.custody, c.claimantIsParent1);
        Form9& f9 = OpenWorksheet();
        EXPECT_TRUE(Frame().Visible());
        EXPECT_TRUE(f9.Visible());
        EXPECT_TRUE(CaseWindow().Visible()) << "the case window stays behind the worksheet";
        EXPECT_EQ(f9.t[13].Caption(), c.title);
        EXPECT_EQ(f9.t[5].Caption(), c.rule);
        EXPECT_EQ(f9.Frame2.Visible(), c.worksheetB);
        // Worksheet C's net adjustment goes to Worksheet B's line 14, as its line l says.
        EXPECT_EQ(f9.t[2].Caption(), "WORKSHEET C - FOR ADJUSTMENTS, LINE 14, WORKSHEET B");
        EXPECT_EQ(f9.Frame1.Visible(), !c.worksheetB);
        EXPECT_EQ(f9.Frame3.Visible(), c.secondFamily);
        EXPECT_EQ(f9.ParentLabel1.Visible(), c.secondFamily);
        EXPECT_EQ(f9.Tablelabel.Caption(), "Using The Child Support Tables Effective 7/1/22");
        if (!c.worksheetB) {
            EXPECT_EQ(f9.t[19].Caption(), c.under1);
            EXPECT_EQ(f9.t[22].Caption(), c.under2);
        }
        if (c.secondFamily) {
            EXPECT_EQ(f9.ParentLabel1.Caption(), c.family1);
            EXPECT_EQ(f9.t[8].Caption(), A);
            // The second family's custodial parent is the first family's other parent.
            EXPECT_EQ(f9.t[11].Caption(), c.under2);
            EXPECT_EQ(f9.t[10].Caption(), c.under1);
        }
        EXPECT_EQ(ActiveForm(), &f9);
    }
}

TEST_F(WorksheetImportTest, NoMinorsWithTheClaimantAsParent1KeepsTheCustodialLabels)
{
    Case(CaseCustody::Custodial, false);
    Form9& f9 = OpenWorksheet();
    Click(Frame().Return);
    Case(CaseCustody::NoMinors, true);
    OpenWorksheet();
    EXPECT_EQ(f9.t[19].Caption(), "Non-Custodial Parent");
    EXPECT_EQ(f9.t[22].Caption(), "Custodial Parent");
}

// One case, imported under each arrangement and with the Claimant in either column.
TEST_F(WorksheetImportTest, EachPartysFiguresLandInThePartysColumnOfEverySheet)
{
    const struct {
        const char* name;
        CaseCustody custody;
        bool claimantIsParent1;
    } cases[] = {
        {"sole, Claimant Parent 1", CaseCustody::Custodial, true},
        {"sole, Claimant Parent 2", CaseCustody::NonCustodial, false},
        {"shared, Claimant Parent 1", CaseCustody::Shared, true},
        {"shared, Claimant Parent 2", CaseCustody::Shared, false},
        {"no minors", CaseCustody::NoMinors, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f1 = Case(c.custody, c.claimantIsParent1);
        Incomes("36000", "24000");
        Form12& claimantIncome = FormInstance<Form12>();
        Form13& otherIncome = FormInstance<Form13>();
        claimantIncome.ClaimPriorChildSupport.SetText(QStringLiteral("1806"));  // $150.50 a month
        claimantIncome.ClaimPriorChildSupport_KeyUp();
        otherIncome.PayerPriorMaintPaid.SetText(QStringLiteral("1204.80"));  // $100.40
        otherIncome.PayerPriorMaintPaid_KeyUp();
        otherIncome.PayerPriorMaintPaid2.SetText(QStringLiteral("602.40"));  // $50.20
        otherIncome.PayerPriorMaintPaid2_KeyUp();
        f1.CurrentMaintTransfer.SetText(QStringLiteral("$1,250.50"));
        f1.ClaimDayCare.SetText(QStringLiteral("200"));
        f1.OtherHealthCare.SetText(QStringLiteral("$75"));
        f1.ClaimSpecial.SetText(QStringLiteral("not a number"));
        f1.ClaimDays.SetText(QStringLiteral("200"));
        f1.PayerDays.SetText(QStringLiteral("165"));
        OpenWorksheet();
        Page().ValueBox("m15", 0).SetText(QStringLiteral("$ 999"));  // an old line 8: the import clears it
        Import();

        const char* claimant = c.claimantIsParent1 ? "m" : "f";
        const char* other = c.claimantIsParent1 ? "f" : "m";
        const auto at = [](const char* column, int row, int member) {
            return Box((std::string(column) + std::to_string(row)).c_str(), member);
        };
        for (int member : {0, 1, 2}) {
            SCOPED_TRACE(member);
            EXPECT_EQ(at(claimant, 1, member), "$ 3,000");
            EXPECT_EQ(at(other, 1, member), "$ 2,000");
            EXPECT_EQ(at(claimant, 2, member), "$ 150") << "a half to the even neighbour";
            EXPECT_EQ(at(other, 2, member), "$ 0");
            EXPECT_EQ(at(other, 3, member), "$ 151") << "both kinds of alimony paid";
            EXPECT_EQ(at(claimant, 4, member), "+$ 1250");
            EXPECT_EQ(at(other, 4, member), "-$ 1250");
        }
        // The expenses, copied as typed, on their lines of Worksheet A and of Worksheet B.
        EXPECT_EQ(at(claimant, 8, 0), "200");
        EXPECT_EQ(at(other, 9, 0), "$75");
        EXPECT_EQ(at(claimant, 11, 0), "not a number");
        EXPECT_EQ(at(claimant, 15, 2), "200");
        EXPECT_EQ(at(other, 16, 2), "$75");
        EXPECT_EQ(at(claimant, 18, 2), "not a number");
        EXPECT_EQ(at(claimant, 9, 2), "200") << "the overnights on Worksheet B";
        EXPECT_EQ(at(other, 9, 2), "165");
        EXPECT_EQ(Box("m15", 0), "$") << "computed lines back to their placeholders";
        EXPECT_FLOAT_EQ(TheModel().AlimonyResults.AlimonyTransferMo, 1250.5f);
        EXPECT_TRUE(FormInstance<Form12>().Yearly.Checked()) << "the income windows end in yearly entry";
        EXPECT_TRUE(FormInstance<Form13>().Yearly.Checked());
    }
}

TEST_F(WorksheetImportTest, SplitCustodyKeepsEachFamilysOwnExpenses)
{
    for (bool claimantIsParent1 : {true, false}) {
        SCOPED_TRACE(claimantIsParent1 ? "Claimant Parent 1" : "Claimant Parent 2");
        DiscardAllForms();
        Form1& f1 = Case(CaseCustody::Split, claimantIsParent1, "2");
        Incomes("36000", "24000");
        f1.ClaimDayCare.SetText(QStringLiteral("200"));
        f1.OtherDayCare.SetText(QStringLiteral("100"));
        f1.ClaimMed.SetText(QStringLiteral("30"));
        f1.OtherMed.SetText(QStringLiteral("40"));
        OpenWorksheet();
        Import();
        const std::string claimant = claimantIsParent1 ? "m" : "f";
        const std::string other = claimantIsParent1 ? "f" : "m";
        // The Claimant's family (first sheet) keeps the Claimant's expenses, the Other party's
        // family (second sheet) the Other party's; incomes stand on both.
        EXPECT_EQ(Box((claimant + "8").c_str(), 0), "200");
        EXPECT_EQ(Box((other + "8").c_str(), 0), "$");
        EXPECT_EQ(Box((claimant + "17").c_str(), 0), "30");
        EXPECT_EQ(Box((other + "17").c_str(), 0), "$");
        EXPECT_EQ(Box((claimant + "8").c_str(), 1), "$");
        EXPECT_EQ(Box((other + "8").c_str(), 1), "100");
        EXPECT_EQ(Box((other + "17").c_str(), 1), "40");
        EXPECT_EQ(Box((claimant + "1").c_str(), 1), "$ 3,000");
        EXPECT_EQ(Box((other + "1").c_str(), 0), "$ 2,000");
    }
}

TEST_F(WorksheetImportTest, AlimonyTheClaimantPaysIsAddedToTheOtherParty)
{
    Form1& f1 = Case(CaseCustody::Custodial, true);
    Incomes("36000", "24000");
    f1.CurrentMaintTransfer.SetText(QStringLiteral("-500"));
    OpenWorksheet();
    Import();
    EXPECT_EQ(Box("m4", 0), "-$ 500");
    EXPECT_EQ(Box("f4", 0), "+$ 500");
    Calculate();
    EXPECT_EQ(Box("m5", 0), "$ 2,500");
    EXPECT_EQ(Box("f5", 0), "$ 2,500");
}

TEST_F(WorksheetImportTest, ImportKeepsTheCaptionBoxes)
{
    Case(CaseCustody::Custodial, true);
    Incomes("36000", "24000");
    Form9& f9 = OpenWorksheet();
    TypeInto(f9.CaseName[0], "Doe");
    TypeInto(f9.Child[1], "Sam");
    f9.Comments[0].SetText(QStringLiteral("Agreed."));
    Import();
    EXPECT_EQ(f9.CaseName[0].Text(), "Doe");
    EXPECT_EQ(f9.Child[1].Text(), "Sam");
    EXPECT_EQ(f9.Comments[0].Text(), "Agreed.");
}

} // namespace
