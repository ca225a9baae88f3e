// The alimony computation on scored cases: the award for every custody arrangement under both
// tax treatments, the user's award, the net incomes, the hand-off to the child support engine,
// and reruns. The cases have gross incomes only, so that nothing is taxed before the award and
// the suggested awards can be worked by hand; figures that depend on the tax of the award are
// checked against other runs of the same case, not against tax tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "alimony_case_fixture.h"
#include "alimonycalc/CaseScore.h"
#include "runtime/NumberFormat.h"

namespace {

// A case for every custody arrangement: Claimant 30,000, Other party 90,000, score 60, 12 years.
// Gap 60,000: factor 0.91; score factor 0.6 (0.54 for "NonCust" with two minors). After-tax child
// costs count 1.21 times.
struct CustodyCase {
    const char* name;
    const char* custody;
    int minors;
    int claimSplit, payerSplit;
    float timeShare;
    float childSupportMo;
    float claimDayCareMo, claimHealthInsMo;
    float payerDayCareMo, payerHealthInsMo;
    float payerPriorMaintYr, payerPriorChildSupportYr;
    float suggested;
};

const std::vector<CustodyCase>& CustodyCases()
{
    static const std::vector<CustodyCase> cases = {
        // X_C = 30,000 - 1.21 x 6,000 - 1.21 x 1,200 + 1.21 x 12,000 = 35,808; X_O = 90,000 -
        // 14,520 = 75,480. (0.60 x 111,288 - 35,808) x 0.91 x 0.6 = 16,906.78: 1,409 a month.
        {"Cust", "Cust", 2, 0, 0, 0.0f, 1000.0f, 500.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 16908.0f},
        // X_C = 30,000 - 14,520 = 15,480; X_O = 90,000 - 7,260 - 1,452 + 14,520 = 95,808.
        // (0.40 x 111,288 - 15,480) x 0.91 x 0.54 = 14,267.90: 1,189 a month.
        {"NonCust", "NonCust", 2, 0, 0, 0.0f, 1000.0f, 0.0f, 0.0f, 500.0f, 100.0f, 0.0f, 0.0f, 14268.0f},
        // Child support and child costs are left out: (0.5 x 120,000 - 30,000) x 0.546 = 16,380.
        {"NoMinors", "NoMinors", 0, 0, 0, 0.0f, 1000.0f, 500.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 16380.0f},
        // X_O = 90,000 - 6,000 - 1.21 x 2,000 = 81,580; (0.5 x 111,580 - 30,000) x 0.546
        // = 14,081.34: 1,173 a month.
        {"NoMinors, support to an earlier family", "NoMinors", 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 6000.0f,
         2000.0f, 14076.0f},
        // t = 0.40, two minors: share 0.45. X_C = 30,000 + 7,260; X_O = 90,000 - 7,260.
        // (54,000 - 37,260) x 0.546 = 9,140.04: 762 a month.
        {"Shared", "Shared", 2, 0, 0, 0.40f, 500.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 9144.0f},
        // Two minors with the Claimant, one with the Other party: share 0.55. X_C = 30,000 +
        // 2,904; (66,000 - 32,904) x 0.546 = 18,070.42: 1,506 a month.
        {"Split", "Split", 3, 2, 1, 0.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 18072.0f},
    };
    return cases;
}

class CustodyAward : public AlimonyCase {
protected:
    void SetUpCase(const CustodyCase& c)
    {
        SetUp();
        SetCase(c.custody, c.minors, 30000.0f, 90000.0f);
        m.ClaimSplitChildren = c.claimSplit;
        m.PayerSplitChildren = c.payerSplit;
        m.ClaimTimeShare = c.timeShare;
        m.ClaimDayCareMo = c.claimDayCareMo;
        m.ClaimHealthInsMo = c.claimHealthInsMo;
        m.PayerDayCareMo = c.payerDayCareMo;
        m.PayerHealthInsMo = c.payerHealthInsMo;
        m.PayerIncome.PriorMaintPaidAmt = c.payerPriorMaintYr;
        m.PayerIncome.PriorChildSupportAmt = c.payerPriorChildSupportYr;
        Scored(60.0f, c.childSupportMo);
    }

    // The net incomes of a run taxed to the payee, without a hand-off, for the award given
    // (empty: the suggested one).
    std::pair<double, double> NetsTaxedToPayee(const CustodyCase& c, const std::string& award)
    {
        SetUpCase(c);
        if (!award.empty())
            UserAward(award);
        Run();
        return {m.AlimonyResults.ClaimNetAfterAlimonyYr, m.AlimonyResults.PayerNetAfterAlimonyYr};
    }
};

TEST_F(CustodyAward, TaxedToThePayee)
{
    for (const CustodyCase& c : CustodyCases()) {
        SCOPED_TRACE(c.name);
        SetUpCase(c);
        Run();
        const AlimonyResult& a = m.AlimonyResults;
        EXPECT_EQ(a.SuggestedAwardYr, c.suggested);
        EXPECT_EQ(a.AlimonyAwardYr, c.suggested);
        EXPECT_EQ(a.AlimonyTaxNote, "The Calculation Shown Has Alimony Taxed To Payee.");
        EXPECT_EQ(a.DurationText1, " Alimony Should Run For A Period Between 4.0 And 5 Years.");
        EXPECT_EQ(a.DurationText2, "");
        EXPECT_EQ(a.AlimonyTaxMode, 0);
        EXPECT_FALSE(out.RedrawStrength);
        EXPECT_FALSE(out.HandOff.has_value());
    }
}

TEST_F(CustodyAward, TaxedToThePayerKeepsTheClaimantsShareOfTheNets)
{
    // Taxed to the payer, the award gives the Claimant, without any tax effect, the share of the
    // combined nets that the suggested award taxed to the payee gives: q = C / (C + P) with the
    // taxable award, then q x (C0 + P0) - C0 with the nets without alimony.
    for (const CustodyCase& c : CustodyCases()) {
        SCOPED_TRACE(c.name);
        const auto [claimTaxed, payerTaxed] = NetsTaxedToPayee(c, "");
        const auto [claimNone, payerNone] = NetsTaxedToPayee(c, "0");
        const double q = claimTaxed / (claimTaxed + payerTaxed + 0.0000001);
        const double expected = q * (claimNone + payerNone) - claimNone;
        ASSERT_GT(expected, 1000.0);

        SetUpCase(c);
        TaxedToPayer();
        Run();
        const AlimonyResult& a = m.AlimonyResults;
        EXPECT_NEAR(a.AlimonyAwardYr, expected, 0.01);
        EXPECT_EQ(a.SuggestedAwardYr, a.AlimonyAwardYr);  // not made whole months
        EXPECT_EQ(a.AlimonyTaxMode, 2);
        EXPECT_EQ(a.AlimonyTaxNote, "The Calculation Shown Has Alimony Taxed To Payer.");
        // The award has no tax effect: the nets are those without alimony, moved by the award.
        EXPECT_NEAR(a.ClaimNetAfterAlimonyYr, claimNone + a.AlimonyAwardYr, 0.01);
        EXPECT_NEAR(a.PayerNetAfterAlimonyYr, payerNone - a.AlimonyAwardYr, 0.01);
        EXPECT_EQ(a.DurationText1, " Alimony Should Run For A Period Between 4.0 And 5 Years.");
    }
}

TEST_F(CustodyAward, NoMinorsClearsTheChildCostsOfTheCase)
{
    SetUpCase(CustodyCases()[2]);
    m.PayerCashMedMo = m.ClaimExtraordMedMo = m.ClaimAddlExpensesMo = 40.0f;
    Run();
    EXPECT_EQ(m.AlimonyResults.EstChildSupportMo, 0.0f);
    for (float cost : {m.ClaimHealthInsMo, m.PayerHealthInsMo, m.ClaimExtraordMedMo, m.PayerExtraordMedMo,
                       m.ClaimAddlExpensesMo, m.PayerAddlExpensesMo, m.ClaimCashMedMo, m.PayerCashMedMo})
        EXPECT_EQ(cost, 0.0f);
}

TEST_F(AlimonyCase, UsersAwardReplacesTheSuggestedOneAfterTheDuration)
{
    struct UserCase {
        const char* name;
        bool taxedToPayer;
        std::string note;
    };
    const UserCase cases[] = {
        {"taxed to the payee", false,
         "The Calculation Shown Has Alimony Taxed To Payee. The Suggested Alimony Award Has Been Modified."},
        {"taxed to the payer", true,
         "The Calculation Shown Has Alimony Taxed To Payer. The Suggested Alimony Award Has Been Modified."},
    };
    for (const UserCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetCase("NoMinors", 0, 30000.0f, 90000.0f);
        Scored(60.0f, 0.0f);
        if (c.taxedToPayer)
            TaxedToPayer();
        Run();
        const float suggested = m.AlimonyResults.SuggestedAwardYr;
        const std::string duration = m.AlimonyResults.DurationText1;

        UserAward("$60,000");
        Run();
        const AlimonyResult& a = m.AlimonyResults;
        EXPECT_EQ(a.AlimonyAwardYr, 60000.0f);
        EXPECT_EQ(a.SuggestedAwardYr, suggested);
        EXPECT_EQ(a.DurationText1, duration);
        EXPECT_EQ(a.AlimonyTaxNote, c.note);

        // An award of 0 is an award of the user's too.
        UserAward("0");
        Run();
        EXPECT_EQ(a.AlimonyAwardYr, 0.0f);
        EXPECT_EQ(a.SuggestedAwardYr, suggested);
    }
}

TEST_F(AlimonyCase, NetIncomesCarryTheChildSupportByCustody)
{
    // No award, nothing taxed: each net is the gross income less support paid to earlier
    // families, plus or minus twelve months of child support (1,000 a month).
    struct NetCase {
        const char* custody;
        int minors;
        double claimSupport;  // the yearly child support the Claimant receives
    };
    const NetCase cases[] = {
        {"Cust", 1, 12000.0}, {"Shared", 1, 12000.0}, {"Split", 2, 12000.0},
        {"NonCust", 1, -12000.0}, {"NoMinors", 0, 0.0},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.custody);
        SetUp();
        SetCase(c.custody, c.minors, 30000.0f, 90000.0f);
        m.ClaimSplitChildren = m.PayerSplitChildren = 1;
        m.ClaimTimeShare = 0.5f;
        m.ClaimIncome.PriorMaintPaidAmt = 600.0f;
        m.ClaimIncome.PriorMaintPaid2Amt = 600.0f;
        m.PayerIncome.PriorChildSupportAmt = 2400.0f;
        Scored(60.0f, 1000.0f);
        UserAward("0");
        Run();
        const AlimonyResult& a = m.AlimonyResults;
        EXPECT_EQ(a.ClaimPriorMaintPaidMo, 100.0f);
        EXPECT_EQ(m.CSResult.PayerPriorChildSupportMo, 200.0f);
        EXPECT_NEAR(a.ClaimNetAfterAlimonyYr, 30000.0 - 1200.0 + c.claimSupport, 0.01);
        EXPECT_NEAR(a.PayerNetAfterAlimonyYr, 90000.0 - 2400.0 - c.claimSupport, 0.01);
    }
}

TEST_F(AlimonyCase, WeakCasePrintsItsStrengthAgain)
{
    // Score 30, gross gap 20,000: v = 41,667 exceeds the gap; the cut leaves no award, and the
    // sentence says so.
    SetCase("NoMinors", 0, 30000.0f, 50000.0f);
    Scored(30.0f, 0.0f);
    m.AlimonyResults.CaseStrengthText =
        " This Is A Moderately Weak Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance.";
    Run();
    EXPECT_TRUE(out.RedrawStrength);
    EXPECT_EQ(m.AlimonyResults.AlimonyAwardYr, 0.0f);
    EXPECT_EQ(m.AlimonyResults.CaseStrengthText,
              " This Is An Unlikely Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance.");
    EXPECT_EQ(m.AlimonyResults.DurationText1, " Barring Unusual Circumstances, This Case Does Not Justify An Award");
}

TEST_F(AlimonyCase, HandsTheAwardToTheChildSupportEngine)
{
    // From the case window (AlimonyRunFlag 1) the monthly award goes to the engine and its child
    // support comes back in whole dollars; taxed to the payer the recomputed award goes. Shared
    // custody weighs the obligations by overnights, so the engine's transfer has cents.
    for (bool taxedToPayer : {false, true}) {
        SCOPED_TRACE(taxedToPayer ? "taxed to the payer" : "taxed to the payee");
        SetUp();
        SetCase("Shared", 2, 30000.0f, 90000.0f);
        m.ClaimTimeShare = 0.7f;
        for (int k = 1; k <= 6; ++k) {
            m.ClaimTierNights[k] = 255.5f;
            m.PayerTierNights[k] = 109.5f;
        }
        m.AlimonyRunFlag = 1;
        if (taxedToPayer)
            TaxedToPayer();
        CalculateCS(m, in.Engine);
        const float withoutAlimony = m.AlimonyResults.EstChildSupportMo;
        Scored(60.0f, withoutAlimony);
        Run();
        const AlimonyResult& a = m.AlimonyResults;
        ASSERT_TRUE(out.HandOff.has_value());
        EXPECT_FALSE(out.HandOff->ChildSupportText.has_value());
        EXPECT_GT(a.AlimonyAwardYr, 0.0f);
        EXPECT_EQ(a.AlimonyTransferMo, std::round(a.AlimonyAwardYr / 12.0f));
        EXPECT_NE(m.CSResult.CSTransferMo, std::floor(m.CSResult.CSTransferMo));
        EXPECT_EQ(a.EstChildSupportMo, std::floor(m.CSResult.CSTransferMo + 0.5));
        EXPECT_LT(a.EstChildSupportMo, withoutAlimony);  // alimony received lowers the support
        EXPECT_EQ(a.AlimonyTaxMode, taxedToPayer ? 2 : 0);
        EXPECT_EQ(m.AlimonyRunFlag, 1);
    }
}

TEST_F(AlimonyCase, RerunStartsAgainFromTheScoring)
{
    // A hand-off leaves another child support and other taxes in the model; a rerun (the
    // results window's "Use Suggested Award") starts from what the scoring kept and gives the
    // same figures.
    SetCase("Cust", 2, 30000.0f, 90000.0f);
    m.AlimonyRunFlag = 1;
    Scored(60.0f, 1000.0f);
    Run();
    const AlimonyResult first = m.AlimonyResults;
    const PartyTaxResult claimTax = m.ClaimTax;
    ASSERT_NE(first.EstChildSupportMo, 1000.0f);

    Run();
    ExpectSameFigures(m.AlimonyResults, first);
    ExpectSameTaxes(m.ClaimTax, claimTax);
}

TEST_F(AlimonyCase, GrossesUpTaxExemptIncomeAndChildCosts)
{
    // The Claimant (one minor in custody) lives on 50,000 taxed by neither government and has
    // entered 2,000 of another state's tax; she pays 100 a month of health insurance. All income
    // taxed: federal 4,016 (8.032%), state 4%. Exempt gross-up 50,000 x (1 / 0.96 - 1) + 50,000 x
    // (1 / 0.91968 - 1) = 6,450.07; child-cost factor 1.21 / 0.87968 = 1.37550; X_C = 56,450.07 -
    // 1,650.60 = 54,799.47; X_O = 150,000. Gap 93,549.93: factor 0.906237. (0.55 x 204,799.47 -
    // 54,799.47) x 0.906237 x 0.6 = 31,450.18: 2,621 a month.
    SetCase("Cust", 1, 50000.0f, 150000.0f);
    PartyIncome& c = m.ClaimIncome;
    c.FreeAmt = c.TotalAmt = 50000.0f;
    m.ClaimStateTaxEntered = 2000.0f;
    in.Engine.ClaimInMaryland = false;
    m.ClaimHealthInsMo = 100.0f;
    Scored(60.0f, 0.0f);
    Run();
    EXPECT_EQ(m.AlimonyResults.SuggestedAwardYr, 31452.0f);
}

TEST_F(AlimonyCase, RerunUsesTheEarnedIncomeCreditsOfTheScoring)
{
    // A "Head" Claimant earning 20,000 with two children gets a large earned income credit in
    // the child support run; the award handed to the engine lowers it. A rerun must still start
    // from the credit of the scoring, so that "Use Suggested Award" on the unchanged case gives
    // the same figures.
    SetCase("Cust", 2, 0.0f, 0.0f);
    SetWages(m.ClaimIncome, 20000.0f);
    SetWages(m.PayerIncome, 80000.0f);
    m.ClaimFilingStatus = "Head";
    m.ClaimIncome.EICChildren = 2;
    m.ClaimChildrenUnder17 = 2;
    m.ClaimStateExemptions = 3;
    m.PayerStateExemptions = 1;
    m.ClaimCountyCode = m.PayerCountyCode = "5R";
    in.Engine.ClaimEICCheck = 1;
    m.MarriageYears = 15.0f;
    m.ClaimAgeYears = 40.0f;
    m.CaregiverCode = 1;
    m.EdSkillPoints = 5.0f;
    m.AlimonyRunFlag = 1;

    const AlimonyRoadOutcome road = RunAlimonyRoad(m, in);
    const AlimonyResult first = m.AlimonyResults;
    const PartyTaxResult firstClaimTax = m.ClaimTax;
    ASSERT_TRUE(road.Alimony.HandOff.has_value());
    ASSERT_GT(first.AlimonyAwardYr, 0.0f);
    ASSERT_GT(first.ScoreClaimEICYr, 0.0f);
    ASSERT_NE(m.ClaimTax.EICYr, first.ScoreClaimEICYr);  // the hand-off changed the credit
    EXPECT_EQ(road.Score.CaseScoreText, runtime::Format(first.AlimonyCaseScore, "##0.00"));

    Run();
    ExpectSameFigures(m.AlimonyResults, first);
    ExpectSameTaxes(m.ClaimTax, firstClaimTax);
}

TEST_F(AlimonyCase, EveryComputationEmptiesThePresentValue)
{
    SetCase("NoMinors", 0, 30000.0f, 90000.0f);
    Scored(60.0f, 0.0f);
    m.AlimonyResults.PresentValueAmt = 11675.44;
    Run();
    EXPECT_FALSE(m.AlimonyResults.PresentValueAmt.has_value());
}

}  // namespace
