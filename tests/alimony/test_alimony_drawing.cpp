// What the results window draws from the model: the award sentence by score and award, each
// party's column with its signs (child support by custody, a state refund, no minors), the case
// data by custody, and the note on adjusted gross incomes.
#include "AlimonyWindowTest.h"

#include "alimony/AlimonyDrawing.h"
#include "alimony/AlimonyTexts.h"

using namespace platform;

namespace {

// Drawing tests write results straight into the model instead of computing them.
class AlimonyDrawingTest : public AlimonyWindowTest {
protected:
    // Figures as a computation leaves them.
    static CaseModel& Figures(const std::string& custody)
    {
        // Figures writes only the fields listed into the shared model and returns it. Anything a
        // test sets beyond these, such as the prior child support, stays put until the next test's
        // reset.
        CaseModel& m = TheModel();
        m.CustodyType = custody;
        m.MinorChildren = custody == "NoMinors" ? 0 : 2;
        m.ChildrenOfMarriage = 2;
        m.MarriageYears = 12.5f;
        m.ClaimAgeYears = 41.0f;
        m.EdSkillPoints = 0.5f;
        m.CaregiverCode = 2;
        m.ClaimStateExemptions = 3;
        m.ClaimChildrenUnder17 = 2;
        m.PayerStateExemptions = 1;
        m.ClaimFilingStatus = "Head";
        m.PayerFilingStatus = "MarriedSep";
        // The run flag marks the model as computed, as the command would leave it.
        m.AlimonyRunFlag = 1;
        AlimonyResult& a = m.AlimonyResults;
        a.AlimonyCaseScore = 40.0f;
        a.ScoreClaimGrossYr = 30000.0f;
        a.ScorePayerGrossYr = 90000.0f;
        a.SuggestedAwardYr = a.AlimonyAwardYr = 12000.0f;
        a.EstChildSupportMo = 500.0f;
        a.ClaimNetAfterAlimonyYr = 50000.0f;
        a.PayerNetAfterAlimonyYr = 60000.0f;
        m.ClaimTax.FICATaxYr = 2295.0f;
        m.ClaimTax.StateTaxYr = 1200.0f;
        m.ClaimTax.FedTaxYr = 800.0f;
        m.ClaimTax.FedCreditsYr = 4000.0f;
        // Day care of 300 plus cash medical of 25.50 gives 325.50 a month in expenses paid, or
        // 3,906 a year, which the Claimant's column subtracts.
        m.ClaimDayCareMo = 300.0f;
        m.ClaimCashMedMo = 25.5f;
        return m;
    }
};

TEST_F(AlimonyDrawingTest, AwardSentenceBySuggestedAwardAndScore)
{
    // One award sentence case: the score, the suggested yearly award, the style, and the exact
    // text expected.
    struct Case {
        float score, suggested;
        AwardSentenceStyle style;
        const char* sentence;
    };
    // A score of 25 recommends the award, while 24.99 only suggests it. A zero award says none is
    // recommended, and the report style drops the final period. As a worked example, 10,008
    // divided by 12 gives 834 a month.
    const Case cases[] = {
        {25.0f, 30000.0f, AwardSentenceStyle::Window, " Recommended Alimony Is $30,000 Per Year  Or  $2,500 Per Month."},
        {24.99f, 30000.0f, AwardSentenceStyle::Window,
         " If Alimony Is Awarded, $30,000 Per Year  Or  $2,500 Per Month Is Suggested."},
        {80.0f, 0.0f, AwardSentenceStyle::Window, " No Alimony Is Recommended."},
        {80.0f, 0.0f, AwardSentenceStyle::Report, " No Alimony Is Recommended"},
        {60.0f, 10008.0f, AwardSentenceStyle::Report, " Recommended Alimony Is $10,008 Per Year  Or  $834 Per Month."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(AwardSentence(c.score, c.suggested, c.style), c.sentence);
    }
}

// Each case sets the monthly child support for one custody and reads row 6 of both columns.
TEST_F(AlimonyDrawingTest, ChildSupportShowsAsReceivedByOneAndPaidByTheOther)
{
    // Row 6 of each column; in "NonCust" the figure is what the Claimant pays.
    struct Case {
        const char* custody;
        float supportMo;
        const char* claim;
        const char* payer;
    };
    // Here 500 a month shows as 6,000 a year. The signs depend on the custody as well as the
    // amount: a zero figure reads "-$0" for the Claimant under Split but "-$0" for the other party
    // under NonCust. NonCust flips the sides that Cust shows.
    const Case cases[] = {
        {"Cust", 500.0f, " Est. Child Support\t$6,000", " Est. Child Support\t-$6,000"},
        {"Shared", -200.0f, " Est. Child Support\t-$2,400", " Est. Child Support\t$2,400"},
        {"Split", 0.0f, " Est. Child Support\t-$0", " Est. Child Support\t$0"},
        {"NonCust", 500.0f, " Est. Child Support\t-$6,000", " Est. Child Support\t$6,000"},
        {"NonCust", 0.0f, " Est. Child Support\t$0", " Est. Child Support\t-$0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.custody) + " " + std::to_string(c.supportMo));
        CaseModel& m = Figures(c.custody);
        m.AlimonyResults.EstChildSupportMo = c.supportMo;
        // The expenses are stored first, as ShowAlimonyResults does in the tests below, so the
        // columns find them in the model.
        StoreExpensesPaid(m);
        const std::vector<AmountRow> claim = PartyColumn(m, IncomeParty::Claim);
        const std::vector<AmountRow> payer = PartyColumn(m, IncomeParty::Payer);
        ASSERT_EQ(claim.size(), 10u);
        EXPECT_EQ(claim[6].Label + "\t" + claim[6].Amount, c.claim);
        EXPECT_EQ(payer[6].Label + "\t" + payer[6].Amount, c.payer);
    }
}

TEST_F(AlimonyDrawingTest, ClaimantsColumnReadsAsASumDownToTheNetIncome)
{
    CaseModel& m = Figures("Cust");
    // A negative state tax, meaning a refund, is drawn as "+$350" instead of a deduction.
    m.ClaimTax.StateTaxYr = -350.0f;  // refundable credits above the tax
    // Prior child support of 1,200 a year turns the gross income row into 28,800, which is 30,000
    // less 1,200. It also brings up the note in Picture10.
    m.ClaimIncome.PriorChildSupportAmt = 1200.0f;
    m.CSResult.ClaimPriorChildSupportMo = 100.0f;
    ShowAlimonyResults();
    const Form3& f = Results();
    EXPECT_EQ(Lines(f.Picture5), (std::vector<std::string>{
                                     " Gross Income\t$28,800",
                                     " FICA/SE\t-$2,295",
                                     " Alimony\t$12,000",
                                     " State/Local Tax\t+$350",
                                     " Federal Tax\t-$800",
                                     " Fed Tax Credits\t$4,000",
                                     " Est. Child Support\t$6,000",
                                     " Expenses Paid\t-$3,906",
                                     "\t------------",
                                     " Net Income\t$46,094",
                                 }));
    // The stored monthly expenses are 300 + 25.50.
    EXPECT_FLOAT_EQ(m.CSResult.ClaimExpensesPaidMo, 325.5f);
    EXPECT_EQ(Lines(f.Picture10), (std::vector<std::string>{" Gross Incomes Are Adjusted", " For Any Prior Child Support",
                                                            " Or Prior Alimony Paid"}));
}

TEST_F(AlimonyDrawingTest, WithoutMinorsNoChildSupportOrExpensesRowsYetTheNetLessExpenses)
{
    // Without minors the column loses its child support and expenses rows, leaving 8. The net
    // income is still reduced by the expenses.
    CaseModel& m = Figures("NoMinors");
    ShowAlimonyResults();
    const Form3& f = Results();
    const std::vector<std::string> claim = Lines(f.Picture5);
    ASSERT_EQ(claim.size(), 8u);
    EXPECT_EQ(claim[5], " Fed Tax Credits\t$4,000");
    EXPECT_EQ(claim[6], "\t------------");
    EXPECT_EQ(claim[7], " Net Income\t$46,094");  // 50,000 less 12 x 325.50
    // The other party's net label carries a trailing blank, and its figure is the 60,000 from the
    // model.
    EXPECT_EQ(Lines(f.Picture6)[7], " Net Income \t$60,000");
    EXPECT_EQ(f.Frame1.Caption(), "Claimant (no minors)");
    EXPECT_EQ(f.Frame2.Caption(), "Other (no minors)");
    EXPECT_TRUE(Lines(f.Picture10).empty());
    EXPECT_EQ(m.AlimonyRunFlag, 1);
}

TEST_F(AlimonyDrawingTest, CaseDataByCustody)
{
    // The leading zero of .5 is dropped. The other party shows 1/0 because Figures never sets its
    // children under 17, so the reset leaves 0.
    const std::vector<std::string> top = {
        " Years Of Marriage\t = 12.5 ", " Age Of Claimant\t = 41 ", " Claimant Ed/Skill\t = .5 ",
        " Number Of Children\t = 2 ",   " Number Of Minors\t = 2 ", " St. Exempts/Children < Age 17",
        " Claimant = 3/2",              " Other Party = 1/0",       "",
    };
    // Head is drawn as HH and MarriedSep as MFS. Caregiver code 2 reads as shared equally.
    const std::vector<std::string> bottom = {" Claimant's File Status: HH", " Other's File Status: MFS",
                                             " Caregiving: Shared Equally"};
    struct Case {
        const char* custody;
        std::vector<std::string> block;
    };
    // Cust adds no block of its own. Split lists each side's children, and Shared lists the
    // overnights with one decimal.
    const Case cases[] = {
        {"Cust", {}},
        {"Split", {"       - Split Custody -", " Claimant's Children\t = 2 ", " Other Party's Children\t = 1 "}},
        {"Shared", {"       - Shared Custody -", " Claimant's Nights\t = 182.5", " Other Party's Nights\t = 200.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custody);
        CaseModel& m = Figures(c.custody);
        // The split and night figures are set for every custody, so the Cust case also shows they
        // are left out there.
        m.ClaimSplitChildren = 2;
        m.PayerSplitChildren = 1;
        m.ClaimOvernightsYr = 182.5f;
        m.PayerOvernightsYr = 200.0f;
        ShowAlimonyResults();
        std::vector<std::string> expected = top;
        expected.insert(expected.end(), c.block.begin(), c.block.end());
        expected.insert(expected.end(), bottom.begin(), bottom.end());
        EXPECT_EQ(Lines(Results().Picture7), expected);
    }

    // No children of the marriage: no caregiver line, whatever the code.
    Figures("NoMinors").ChildrenOfMarriage = 0;
    ShowAlimonyResults();
    EXPECT_EQ(Lines(Results().Picture7).back(), " Other's File Status: MFS");
}

TEST_F(AlimonyDrawingTest, AmountsEndAtTheColumnsEdge)
{
    Figures("Cust");
    ShowAlimonyResults();
    Form3& f = Results();
    for (PictureBox* panel : {&f.Picture5, &f.Picture6}) {
        SCOPED_TRACE(panel->Name().toStdString());
        const QImage drawn = panel->Image();
        // Panel sizes are in twips, at 15 per pixel. The edge sits 200 twips inside the panel's
        // width, converted to pixels.
        const int lineHeight = static_cast<int>(panel->TextHeight("N") / 15.0f);
        const int edge = static_cast<int>((panel->Width() - 200.0f) / 15.0f);
        ASSERT_GT(lineHeight, 0);
        // The right end of the ink of each row: every amount, the rule included, ends at the edge
        // (less the blank a glyph keeps at its right).
        for (std::size_t row = 0; row < Lines(*panel).size(); ++row) {
            // A right end of -1 means no ink was found in the row's band of lineHeight pixels.
            int right = -1;
            for (int y = static_cast<int>(row) * lineHeight; y < (static_cast<int>(row) + 1) * lineHeight; ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    // Any pixel darker than mid-gray counts as ink.
                    if (qGray(drawn.pixel(x, y)) < 128)
                        right = std::max(right, x);
                }
            }
            // A gap of up to 4 pixels is allowed for the blank a glyph keeps at its right.
            EXPECT_GE(right, edge - 4) << "row " << row;
            EXPECT_LE(right, edge) << "row " << row;
        }
    }
}

} // namespace
