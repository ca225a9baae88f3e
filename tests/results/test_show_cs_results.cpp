// Drawing a child support run into the results window: what each panel shows for each custody
// arrangement, the notes, the alimony and prior-support rows, the tier panel, the alignment of
// the amounts, and what a run without minor children leaves alone. The runs go through the
// engine as the windows start it, so the panels show the engine's own figures.
#include "ResultsTestSupport.h"

#include "caseentry/Form1.h"
#include "results/CSResultRows.h"

#include <cmath>

using namespace platform;

namespace {

// Fixture for the results window tests. Each run goes through SetCase and the engine, so the
// panels show the engine's own figures.
class ShowCSResultsTest : public ResultsTest {
protected:
    // Claimant 2,000 and the Other party 3,000 a month: 924 of basic support for one child.
    static void RunCase(const std::string& custody, int minors = 1)
    {
        // Combined income is 5,000 a month, split 40% / 60%. For one child that gives 0.4 × 924 =
        // 370 for the Claimant and 0.6 × 924 = 554 for the Other party.
        SetCase(custody, minors, 24000.0f, 36000.0f);
        CalculateCS();
    }
};

TEST_F(ShowCSResultsTest, SoleCustodyEitherWay)
{
    struct Case {
        const char* custody;
        const char* frame1;
        const char* frame2;
        const char* transfer;
        const char* claimSupport;
        const char* payerSupport;
    };
    // In custodial runs the Other party pays the 554 share. In noncustodial runs the Claimant pays
    // the 370 share, shown as a negative transfer.
    const Case cases[] = {
        {"Cust", "Claimant (custodial)", "Other (noncustodial)",
         " Child Support Is $554 Per Month.  Payable By Other Parent. ", " Child Support/Month\t$554",
         " Child Support/Month\t-$554"},
        {"NonCust", "Claimant (noncustodial)", "Other (custodial)",
         " Child Support Is -$370 Per Month.  Payable By Claimant. ", " Child Support/Month\t-$370",
         " Child Support/Month\t$370"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custody);
        RunCase(c.custody);
        Form5& f = Results();
        EXPECT_FALSE(f.Visible()) << "a run draws into the window without showing it";
        EXPECT_EQ(f.Frame1.Caption(), c.frame1);
        EXPECT_EQ(f.Frame2.Caption(), c.frame2);
        const QStringList transfer = Lines(f.Picture3);
        ASSERT_GE(transfer.size(), 2);
        EXPECT_EQ(transfer[0], c.transfer);
        EXPECT_EQ(transfer.last(),
                  " Negative Numbers in Support Amounts Indicate Transfers From Claimant to Other Parent");
        // With one minor, the transfer panel holds just the transfer line and the sign note.
        EXPECT_EQ(transfer.size(), 2) << "one minor: no tiered-support note";
        EXPECT_EQ(LineStarting(f.Picture5, " Child Support/Month"), c.claimSupport);
        EXPECT_EQ(LineStarting(f.Picture6, " Child Support/Month"), c.payerSupport);
        // Sole custody has no basic row: the columns begin with the expenses.
        EXPECT_EQ(Lines(f.Picture1),
                  (QStringList{" Claimant's Expenses Obligation\t$0", " Claimant's Expenses Credit\t-$0", "\t----------",
                               " Claimant's Presumed Obligation \t$370"}));
        EXPECT_EQ(Lines(f.Picture2), (QStringList{" Basic Support: \t$924", " Additional Expenses: \t$0",
                                                  " Total Support: \t$924", ""}));
        // One tier line, for the single minor.
        EXPECT_EQ(Lines(f.Picture8).size(), 1);
        EXPECT_TRUE(Lines(f.Picture8)[0].startsWith("1 Child: \t Basic Support/Mo Is "));
    }
}

TEST_F(ShowCSResultsTest, NoTransfer)
{
    // With no income on the Other party's side, the run shows a zero transfer.
    SetCase("Cust", 1, 24000.0f, 0.0f);
    CalculateCS();
    EXPECT_EQ(Lines(Results().Picture3)[0], " Child Support Is $0 Per Month.  There Is No Transfer.");
}

TEST_F(ShowCSResultsTest, IncomeColumnShowsEveryRowInOrderWithItsAmountAtTheRightEdge)
{
    RunCase("Cust");
    Form5& f = Results();
    // Income/Month is 24000 / 12 = 2000. Adding the 554 received gives 2554. The share is 24000 /
    // 60000 = 40.00%.
    EXPECT_EQ(Lines(f.Picture5),
              (QStringList{" Gross Income\t$24,000", "\t----------", " Adj. Gross/Yr\t$24,000", " State/Local Tax\t-$0",
                           " FICA/SE\t-$0", " Federal Tax\t-$0", " Federal Tax Credits\t$0", "\t----------",
                           " Net Income/Yr\t$24,000", "\t--------------------", " Income/Month\t$2,000",
                           " Child Support/Month\t$554", " Expenses Paid\t-$0", "\t----------",
                           " Net Income/Month\t$2,554", "", " % Of Combined Adj. Gross\t40.00%"}));
    // The Other party has 36000 / 12 = 3000, less the 554 paid: 2446.
    EXPECT_EQ(LineStarting(f.Picture6, " Net Income/Month"), " Net Income/Month\t$2,446");

    // Every amount and rule ends at the panel's width less the margin.
    for (PictureBox* box : {&f.Picture5, &f.Picture6, &f.Picture1, &f.Picture4}) {
        SCOPED_TRACE(box->Name().toStdString());
        // The right edge is the panel width less 100 scaled units, with a tolerance of one unit.
        const float edge = static_cast<float>(box->Width() - 100.0 * TheModel().DisplayScaleX);
        for (const auto& line : f.Panel(*box).PieceLines()) {
            // Blank rows have no pieces to align.
            if (line.empty())
                continue;
            const TextPanel::Piece& last = line.back();
            EXPECT_NEAR(last.x + last.width, edge, 1.0f) << last.text.toStdString();
        }
    }
}

TEST_F(ShowCSResultsTest, SharedCustody)
{
    SetCase("Shared", 1, 24000.0f, 36000.0f);
    SetNights(100.0f);
    // The case window's day boxes carry the same nights as text. They are shown with one decimal
    // in the tier and case data rows.
    FormInstance<Form1>().ClaimDays.SetText(QStringLiteral("100.0"));
    FormInstance<Form1>().PayerDays.SetText(QStringLiteral("265.0"));
    CalculateCS();
    Form5& f = Results();
    EXPECT_EQ(f.Frame1.Caption(), "Claimant (shared cust.)");
    EXPECT_EQ(f.Frame2.Caption(), "Other (shared custody)");
    // The adjustment factor is the engine's own, shown as it reports it.
    EXPECT_EQ(Lines(f.Picture1)[0], " Claimant's Basic (Adjusted by 1.06)  \t$587");
    EXPECT_EQ(Lines(f.Picture4)[0], " Other's Basic Obligation  \t$832");
    // The shares are 100/365 = .274 and 265/365 = .726. Then .274 × 832 − .726 × 587 is about
    // −198, paid by the Claimant.
    EXPECT_EQ(Lines(f.Picture3).mid(0, 2),
              (QStringList{" Child Support Is -$198 Per Month.  Payable By Claimant.  Shared: Sum Of Days Formula "
                           "(Using 1.5 Times Basic).",
                           " (.274 Of $832) Minus (.726 Of $587)  Is The Net Transfer"}));
    // In shared custody the basic 924 is raised to 1.5 × 924 = 1386. The Other party's 60% of that
    // is 832.
    EXPECT_EQ(Lines(f.Picture2), (QStringList{" Basic Support: \t$924", "", " 1.5 Times Basic: \t$1,386",
                                              " Additional Expenses: \t$0", " Total Support: \t$1,386", ""}));
    EXPECT_EQ(Lines(f.Picture8),
              QStringList{"1 Child: \t Basic Support/Mo Is -$198 - 100.0 Claimant Av. Nights, 265.0 Other's Av. Nights"});
    const QStringList caseData = Lines(f.Picture7);
    EXPECT_TRUE(caseData.contains("    - Shared Custody - "));
    EXPECT_TRUE(caseData.contains(" Claimant's Nights\t = 100.0"));
    EXPECT_TRUE(caseData.contains(" Other's Nights\t = 265.0"));
}

TEST_F(ShowCSResultsTest, SplitCustodyTwoFamilies)
{
    // Two minors split one each, so each family's basic is the one-child 924.
    SetCase("Split", 2, 24000.0f, 36000.0f);
    SetSplit({true, false});  // the younger with the Claimant
    CalculateCS();
    Form5& f = Results();
    EXPECT_EQ(f.Frame1.Caption(), "Claimant (split custody)");
    EXPECT_EQ(Lines(f.Picture1),
              (QStringList{" Claimant's Basic Ob. To Fam 2 \t$370", " 1/2 Claimant's Expenses Ob.\t$0",
                           " 1/2 Claimant's Expenses Credit\t-$0", "\t----------",
                           " Claimant's Presumed Obligation \t$370"}));
    // The Other party owes 60% of 924 (554) to the Claimant's family and the Claimant owes 40%
    // (370), leaving 554 − 370 = 184 to the Claimant.
    EXPECT_EQ(Lines(f.Picture4)[0], " Other's Basic Ob. To Fam 1 \t$554");
    EXPECT_EQ(Lines(f.Picture4).last(), " Other's Presumed Obligation  \t$554");
    EXPECT_EQ(Lines(f.Picture3),
              (QStringList{" Child Support Is $184 Per Month.  Payable By Other Parent.  Uses Dual Worksheets For Split "
                           "Custody.",
                           " ($554) Minus ($370)  Is The Net Transfer",
                           " Negative Numbers in Support Amounts Indicate Transfers From Claimant to Other Parent",
                           " You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support "
                           "Numbers."}));
    EXPECT_EQ(Lines(f.Picture2),
              (QStringList{"     -Claimant's Family-", " Basic Support: \t$924", " Additional Expenses: \t$0",
                           " Total Support: \t$924", "     -Other Parent's Family-", " Basic Support: \t$924",
                           " Additional Expenses: \t$0", " Total Support: \t$924"}));
    const QStringList tiers = Lines(f.Picture8);
    ASSERT_EQ(tiers.size(), 2);
    // Tabs are removed because only the wording of the tier rows is checked here.
    EXPECT_EQ(QString(tiers[0]).remove('\t'), "2 Children:  Basic Support/Mo Is $184 - 1,1 Split");
    EXPECT_EQ(QString(tiers[1]).remove('\t'), "1 Child:  Basic Support/Mo Is $554 - 1,0 Split");
    const QStringList caseData = Lines(f.Picture7);
    EXPECT_TRUE(caseData.contains(" Claimant's Children\t =  1 "));
    EXPECT_TRUE(caseData.contains(" Other's Children\t =  1 "));
}

// The suffix of every tier row starts at one place: the end of the longest amount.
TEST_F(ShowCSResultsTest, TierSuffixesLineUp)
{
    // Four minors give four tier rows. High incomes make the amounts differ in width.
    SetCase("Shared", 4, 60000.0f, 240000.0f);
    SetNights(150.0f);
    CalculateCS();
    const auto& lines = Results().Panel(Results().Picture8).PieceLines();
    std::vector<float> suffixStarts;
    // Rows with three pieces are the tier rows that carry a suffix.
    for (const auto& line : lines)
        if (line.size() == 3)
            suffixStarts.push_back(line[2].x);
    ASSERT_EQ(suffixStarts.size(), 4u);
    // Exact equality: every suffix is placed at one computed x.
    for (float x : suffixStarts)
        EXPECT_EQ(x, suffixStarts[0]);
    EXPECT_TRUE(Lines(Results().Picture8)[0].startsWith("4 Children: "));
    EXPECT_TRUE(Lines(Results().Picture8)[3].startsWith("1 Child: "));
}

TEST_F(ShowCSResultsTest, AlimonyAndPriorSupportRowsStandInBothColumns)
{
    struct Case {
        const char* what;
        float alimonyMo;
        float payerPriorAlimonyYr;
        float payerPriorChildSupportYr;
        QStringList claimRows;  // the rows between the gross income and the first rule
        QStringList payerRows;
    };
    // 500 a month of alimony is 6,000 a year, added on the receiver's side and subtracted on the
    // payer's side. Prior payments are yearly and stand only on the payer's side, with a "-$0" row
    // on the other side.
    const Case cases[] = {
        {"none", 0, 0, 0, {}, {}},
        {"Other party pays alimony", 500, 0, 0, {" Current Alimony Received\t+$6,000"}, {" Current Alimony Paid\t-$6,000"}},
        {"Claimant pays alimony", -500, 0, 0, {" Current Alimony Paid\t-$6,000"}, {" Current Alimony Received\t+$6,000"}},
        {"Other party pays prior alimony", 0, 1200, 0, {" Prior Alimony Paid\t-$0"}, {" Prior Alimony Paid\t-$1,200"}},
        {"Other party pays prior-born support", 0, 0, 2400, {" Prior Born Child Support\t-$0"},
         {" Prior Born Child Support\t-$2,400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reset stops the previous case's alimony or prior amounts from carrying into this one.
        TheModel().Reset();
        SetCase("Cust", 1, 24000.0f, 36000.0f);
        TheModel().AlimonyResults.AlimonyTransferMo = c.alimonyMo;
        TheModel().PayerIncome.PriorMaintPaidAmt = c.payerPriorAlimonyYr;
        TheModel().PayerIncome.PriorChildSupportAmt = c.payerPriorChildSupportYr;
        CalculateCS();
        const QStringList claim = Lines(Results().Picture5);
        const QStringList payer = Lines(Results().Picture6);
        // The rows after Gross Income and before the first rule.
        EXPECT_EQ(claim.mid(1, claim.indexOf("\t----------") - 1), c.claimRows);
        EXPECT_EQ(payer.mid(1, payer.indexOf("\t----------") - 1), c.payerRows);
    }
}

// The rows' own formatting rules, on figures no gross-income case reaches.
TEST(IncomeColumnRows, RefundsShowAsAdditionsAndZeroTaxesAsNothingPaid)
{
    CaseModel m;
    // A negative state tax is a refund, so it shows as an addition: "+$120".
    m.ClaimTax.StateTaxYr = -120.0f;
    m.PayerTax.StateTaxYr = 1234.5f;
    m.PayerTax.FICATaxYr = 0.0f;
    const auto rows = IncomeColumnRows(m, PartyColumnsFor::Screen);
    const auto state = std::find_if(rows.begin(), rows.end(), [](const PartyColumnRow& r) {
        return r.claimLabel == " State/Local Tax";
    });
    ASSERT_NE(state, rows.end());
    EXPECT_EQ(state->claimValue, "+$120");
    // 1234.5 rounds to 1,235 when shown.
    EXPECT_EQ(state->payerValue, "-$1,235");
    // The FICA row directly follows the state tax row. A zero tax shows as "-$0".
    const auto fica = std::next(state);
    EXPECT_EQ(fica->payerValue, "-$0");

    // The report leaves one empty line more, under the twenty-dash rule.
    const auto report = IncomeColumnRows(m, PartyColumnsFor::Report);
    ASSERT_EQ(report.size(), rows.size() + 1);
    const auto rule = std::find_if(report.begin(), report.end(), [](const PartyColumnRow& r) {
        return r.claimValue == "--------------------";
    });
    ASSERT_NE(rule, report.end());
    EXPECT_EQ(std::next(rule)->kind, PartyColumnRow::Kind::Blank);
}

TEST_F(ShowCSResultsTest, IncomeNotesAtTheScheduleEdges)
{
    struct Case {
        float claimYr, payerYr;
        const char* dontNote;  // with dont checked on the results window; nullptr: no note
    };
    const Case cases[] = {
        {180000.0f, 180000.0f, nullptr},  // exactly 30,000 a month
        {180000.0f, 180012.0f,
         " Combined Gross Income Is Greater Than $30,000.  Basic Support Is Limited By The Schedule Table."},
        {7200.0f, 7200.0f, " Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo."},
        {0.0f, 0.0f, " Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payerYr);
        SetCase("Cust", 1, c.claimYr, c.payerYr);
        CalculateCS();
        const QStringList lines = Lines(Results().Picture3);
        // A note adds one line between the transfer line and the sign note.
        ASSERT_EQ(lines.size(), c.dontNote ? 3 : 2);
        if (c.dontNote) {
            EXPECT_EQ(lines[1], c.dontNote);
        }
    }
}

TEST_F(ShowCSResultsTest, ARunWithoutMinorsLeavesTheHeadingsAndTheBasicPanel)
{
    // The first run's basic panel and headings are what a run without minors must leave in place.
    RunCase("Cust");
    const QStringList basic = Lines(Results().Picture2);
    SetCase("NoMinors", 0, 24000.0f, 36000.0f);
    CalculateCS();
    Form5& f = Results();
    EXPECT_EQ(f.Frame1.Caption(), "Claimant (custodial)");
    EXPECT_EQ(f.Frame2.Caption(), "Other (noncustodial)");
    EXPECT_EQ(Lines(f.Picture2), basic);
    // With no minors, the transfer panel's first line shows a zero transfer with no payer.
    EXPECT_EQ(Lines(f.Picture3)[0], " Child Support Is $0 Per Month.  There Is No Transfer.");
    EXPECT_EQ(Lines(f.Picture8), QStringList{"1 Child: \t Basic Support/Mo Is $0"});
    EXPECT_EQ(Lines(f.Picture1).size(), 4) << "the expense rows, the rule and the presumed obligation";
}

TEST_F(ShowCSResultsTest, CaseDataCountsExemptionsAndFilingStatuses)
{
    SetCase("Cust", 2, 24000.0f, 36000.0f);
    CaseModel& m = TheModel();
    m.ChildrenOfMarriage = 3;
    m.ClaimStateExemptions = 3;
    m.ClaimChildrenUnder17 = 2;
    m.PayerStateExemptions = 1;
    m.PayerFilingStatus = "MarriedSep";
    CalculateCS();
    // Each party's exemptions and children under 17 appear as one pair: 3/2 and 1/0.
    EXPECT_EQ(Lines(Results().Picture7),
              (QStringList{" Number Of Children\t =  3 ", " Number Of Minors\t =  2 ", " St. Exempts/Children < Age 17",
                           " Claimant = 3/2", " Other Parent = 1/0", " Claimant's File Status: HH",
                           " Other's File Status: MFS"}));
}

} // namespace
