// The tax pass of CalculateCS: which figures reach which tax function, the alimony tax
// options, the entered state tax of another state, and the net incomes.
// The Claimant earns wages of 24,000 ("Head"), the Other party 36,000 ("Single"), both in
// Maryland with no county chosen, one minor, "Cust".
#include <cmath>

#include "engine/TaxFunctions.h"
#include "incomecalc/IncomeTotals.h"
#include "test_child_support_fixture.h"

namespace {

class TaxPass : public ChildSupportCase {
protected:
    void SetUp() override
    {
        ChildSupportCase::SetUp();
        SetCase("Cust", 1, 0.0f, 0.0f);
        SetWages(m.ClaimIncome, 24000.0f);
        SetWages(m.PayerIncome, 36000.0f);
        m.ClaimStateExemptions = 2;
        m.PayerStateExemptions = 1;
        m.ClaimChildrenUnder17 = 1;
    }

    // The Maryland tax the tax function gives for a party's figures after the run.
    static float MarylandTax(const PartyIncome& p, const PartyTaxResult& t, const std::string& status,
                             int16_t exemptions, float dayCareYr, int16_t careChildren)
    {
        float tax = 0.0f;
        CalcStateTax(t.StateIncome, p.StateItemizedAmt, 0.0f, t.FedAGI, t.StateAGI,
                     p.EarnedExemptAmt + p.FicaWages + p.SEIncome, status, exemptions, 0, p.Age65Flag,
                     p.NotFullTimeFlag, dayCareYr, careChildren, t.CareCreditYr, t.EICYr, p.EICChildren, "", tax);
        return tax;
    }
};

TEST_F(TaxPass, WagesOnly)
{
    Run();
    // Payroll tax 7.65%: 1,836 and 2,754.
    EXPECT_EQ(m.ClaimTax.FICATaxYr, 1836.0f);
    EXPECT_EQ(m.PayerTax.FICATaxYr, 2754.0f);
    EXPECT_EQ(m.ClaimTax.HalfSETaxYr, 0.0f);
    EXPECT_EQ(m.ClaimTax.FedAGI, 24000.0f);
    EXPECT_EQ(m.PayerTax.FedAGI, 36000.0f);
    EXPECT_EQ(m.ClaimTax.StateAGI, 24000.0f);
    // Federal tax: Head 24,000 - 21,900 = 2,100 at 10% = 210; Single 36,000 - 14,600 =
    // 21,400: 1,160 + 12% of 9,800 = 2,336.
    EXPECT_EQ(m.ClaimTax.FedTaxYr, 210.0f);
    EXPECT_EQ(m.PayerTax.FedTaxYr, 2336.0f);
    // Child tax credit 2,000; 210 of it absorbed by the tax, the additional credit
    // min(1,790, 15% x (24,000 - 2,500) = 3,225, 1,700) = 1,700; credits 1,910.
    EXPECT_EQ(m.ClaimTax.ChildTaxCreditYr, 2000.0f);
    EXPECT_FLOAT_EQ(m.ClaimTax.AddlChildCreditYr, 1700.0f);
    EXPECT_FLOAT_EQ(m.ClaimTax.FedCreditsYr, 1910.0f);
    EXPECT_EQ(m.PayerTax.FedCreditsYr, 0.0f);
    EXPECT_EQ(m.ClaimTax.EICYr, 0.0f) << "the income window does not ask for the credit";

    const float claimState = MarylandTax(m.ClaimIncome, m.ClaimTax, "Head", 2, 0.0f, 0);
    const float payerState = MarylandTax(m.PayerIncome, m.PayerTax, "Single", 1, 0.0f, 0);
    EXPECT_EQ(m.ClaimTax.StateTaxYr, claimState);
    EXPECT_EQ(m.PayerTax.StateTaxYr, payerState);
    EXPECT_GT(m.PayerTax.StateTaxYr, 0.0f);
    // Net income = (gross - payroll - state - federal + credits) / 12.
    EXPECT_FLOAT_EQ(m.CSResult.ClaimNetIncomeMo, (24000.0f - 1836.0f - claimState - 210.0f + 1910.0f) / 12.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerNetIncomeMo, (36000.0f - 2754.0f - payerState - 2336.0f) / 12.0f);
    EXPECT_EQ(m.CSResult.ClaimNetIncomeMoVar, double(m.CSResult.ClaimNetIncomeMo));
    // The guideline rests on the gross incomes, not on the net ones.
    EXPECT_EQ(m.CSResult.CSTransferMo, 554.0f);
}

TEST_F(TaxPass, AlimonyTaxOptions)
{
    // 500 a month from the Other party. Taxed to the payee: AGIs 30,000 and 30,000; the
    // out-of-state municipal interest of 100 counts only in the Maryland AGI.
    m.AlimonyResults.AlimonyTransferMo = 500.0f;
    m.ClaimIncome.OSMuniAmt = 100.0f;
    in.TaxedToPayee = true;
    Run();
    EXPECT_EQ(m.ClaimTax.FedAGI, 30000.0f);
    EXPECT_EQ(m.PayerTax.FedAGI, 30000.0f);
    EXPECT_EQ(m.ClaimTax.StateIncome, 30000.0f);
    EXPECT_EQ(m.PayerTax.StateIncome, 30000.0f);
    EXPECT_EQ(m.ClaimTax.StateAGI, 30100.0f);
    EXPECT_EQ(m.PayerTax.StateAGI, 30000.0f);
    // Single 30,000 - 14,600 = 15,400: 1,160 + 12% of 3,800 = 1,616.
    EXPECT_EQ(m.PayerTax.FedTaxYr, 1616.0f);

    // Taxed to the payer: no tax figure moves, the net incomes still do.
    in.TaxedToPayee = false;
    Run();
    EXPECT_EQ(m.ClaimTax.FedAGI, 24000.0f);
    EXPECT_EQ(m.PayerTax.FedAGI, 36000.0f);
    EXPECT_EQ(m.PayerTax.FedTaxYr, 2336.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerNetIncomeMo,
                    (36000.0f - 6000.0f - 2754.0f - m.PayerTax.StateTaxYr - 2336.0f) / 12.0f);
    // Adjusted incomes 2,500 each: 924 x 0.5 = 462.
    EXPECT_EQ(m.CSResult.CSTransferMo, 462.0f);
}

TEST_F(TaxPass, EnteredStateTaxOfAnotherState)
{
    struct Case {
        bool payee;
        bool otherParty;  // which party lives in another state
        float entered;
        float claimWages;
        float payerWages;
        float expected;
    };
    // Other party: AGI 60,000 before the alimony, 54,000 after; 3,000 / 60,000 = 0.05 x 54,000.
    // Claimant: AGI 24,000 before the alimony received, 30,000 after; 1,200 / 24,000 x 30,000.
    // Taxed to the payer, or a ratio of 0.4 or more, or no tax: the entered tax as it is.
    const Case cases[] = {
        {true, true, 3000.0f, 24000.0f, 60000.0f, 2700.0f},
        {false, true, 3000.0f, 24000.0f, 60000.0f, 3000.0f},
        {true, false, 1200.0f, 24000.0f, 60000.0f, 1500.0f},
        // 1,250 / 24,000 x 30,000 = 1,562.5 -> 1,563: the 1e-7 in the divisor leaves
        // 1,562.49999999, which the single-precision tax holds as 1,562.5 before rounding.
        {true, false, 1250.0f, 24000.0f, 60000.0f, 1563.0f},
        {true, false, 10000.0f, 24000.0f, 60000.0f, 10000.0f},
        {true, false, 0.0f, 24000.0f, 60000.0f, 0.0f},
        {false, false, 1234.56f, 24000.0f, 60000.0f, 1234.56f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "payee " << c.payee << ", other party " << c.otherParty
                                        << ", entered " << c.entered);
        SetWages(m.ClaimIncome, c.claimWages);
        SetWages(m.PayerIncome, c.payerWages);
        m.AlimonyResults.AlimonyTransferMo = 500.0f;
        in.TaxedToPayee = c.payee;
        in.ClaimInMaryland = c.otherParty;
        in.PayerInMaryland = !c.otherParty;
        m.ClaimStateTaxEntered = c.otherParty ? 0.0f : c.entered;
        m.PayerStateTaxEntered = c.otherParty ? c.entered : 0.0f;
        Run();
        EXPECT_EQ(c.otherParty ? m.PayerTax.StateTaxYr : m.ClaimTax.StateTaxYr, c.expected);
    }
}

TEST_F(TaxPass, CareCreditByCustody)
{
    struct Case {
        const char* custody;
        const char* claimStatus;
        bool claimKeeps;
        bool payerKeeps;
    };
    const Case cases[] = {
        {"Cust", "Head", true, false},
        {"NonCust", "Head", false, true},
        {"Shared", "Head", true, true},
        {"Split", "Head", true, true},
        {"Shared", "MarriedSep", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.custody << " " << c.claimStatus);
        SetCase(c.custody, 2, 24000.0f, 36000.0f);
        SetNights(150.0f);
        SetSplit({true, false});
        m.ClaimFilingStatus = c.claimStatus;
        m.ClaimDayCareMo = m.PayerDayCareMo = 300.0f;
        m.ClaimCareChildren = m.PayerCareChildren = 1;
        Run();
        EXPECT_EQ(m.ClaimTax.CareCreditYr > 0.0f, c.claimKeeps);
        EXPECT_EQ(m.PayerTax.CareCreditYr > 0.0f, c.payerKeeps);
    }
}

TEST_F(TaxPass, EarnedIncomeCreditOnlyWhenAsked)
{
    m.ClaimIncome.EICChildren = 1;
    Run();
    EXPECT_EQ(m.ClaimTax.EICYr, 0.0f);
    in.ClaimEICCheck = 1;
    Run();
    float expected = 0.0f;
    CalcEIC(24000.0f, 24000.0f, 0.0f, 0.0f, "Head", 1, expected);
    EXPECT_GT(expected, 0.0f);
    EXPECT_EQ(m.ClaimTax.EICYr, expected);
    EXPECT_EQ(m.PayerTax.EICYr, 0.0f);
}

TEST_F(TaxPass, EarnedIncomeCreditInvestmentIncomeNotLoweredByALoss)
{
    // "Head", two qualifying children, wages 10,000: 40% = 4,000 unless the investment income
    // exceeds 11,600. Tax-exempt interest of 12,000 is over the limit; a long-term or short-term
    // loss does not bring it under.
    struct Case {
        float freeAmt;
        float ltAmt;
        float stPassThru;
        float eic;
    };
    const Case cases[] = {
        {12000.0f, 0.0f, 0.0f, 0.0f},
        {12000.0f, -5000.0f, 0.0f, 0.0f},
        {12000.0f, 0.0f, -5000.0f, 0.0f},
        {6000.0f, -5000.0f, 0.0f, 4000.0f},
        {6000.0f, 3000.0f, 3000.0f, 0.0f},  // gains count: 12,000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeAmt << " " << c.ltAmt << " " << c.stPassThru);
        SetWages(m.ClaimIncome, 10000.0f);
        m.ClaimIncome.EICChildren = 2;
        m.ClaimIncome.FreeAmt = c.freeAmt;
        m.ClaimIncome.LTAmt = c.ltAmt;
        m.ClaimIncome.STPassThru = c.stPassThru;
        in.ClaimEICCheck = 1;
        Run();
        EXPECT_FLOAT_EQ(m.ClaimTax.EICYr, c.eic);
    }
}

TEST_F(TaxPass, MarylandTaxOfTheRun)
{
    // The Other party ("Single", "1R") earns 10,000 and asks for the earned income credit with no
    // qualifying child: federal 632. Maryland: D 1,800, X 5,000, B = 90 + 0.0475 x 2,000 = 185;
    // the credit takes the state tax to 0, the county tax 160 - 10 x 0.032 x 632 to 0, and the
    // rest of the whole credit is refunded: 632 - 185 = 447.
    SetWages(m.PayerIncome, 10000.0f);
    m.PayerIncome.EICChildren = 0;
    m.PayerCountyCode = "1R";
    in.PayerEICCheck = 1;
    // The Claimant, now "Single", earns 100,000 and 2,000 of out-of-state interest that only the
    // Maryland tax sees: Maryland AGI 102,000, federal AGI 100,000, which keeps 3,200 an exemption.
    // I = 102,000, N = 99,300, X = 99,300 - 6,400 = 92,900, B = 90 + 0.0475 x 89,900 = 4,360.25
    // (1,600 an exemption on the Maryland AGI would give 4,512.25).
    m.ClaimFilingStatus = "Single";
    SetWages(m.ClaimIncome, 100000.0f);
    m.ClaimIncome.OSMuniAmt = 2000.0f;
    m.ClaimIncome.TotalAmt = m.ClaimIncome.GrossIncYr = m.ClaimIncome.StateIncomeBase = 102000.0f;
    Run();
    EXPECT_FLOAT_EQ(m.PayerTax.EICYr, 632.0f);
    EXPECT_EQ(m.PayerTax.StateTaxYr, -447.0f);
    // Net: (10,000 - (765 - 447 + 0 - 632)) / 12 = 10,314 / 12.
    EXPECT_FLOAT_EQ(m.CSResult.PayerNetIncomeMo, 859.5f);
    EXPECT_EQ(m.ClaimTax.FedAGI, 100000.0f);
    EXPECT_EQ(m.ClaimTax.StateAGI, 102000.0f);
    EXPECT_EQ(m.ClaimTax.StateTaxYr, 4360.0f);
}

TEST_F(TaxPass, BusinessIncome)
{
    // A business loss is 0 for the payroll tax and for everything after it in the run.
    m.ClaimIncome.SEIncome = -5000.0f;
    m.ClaimTax.HalfSETaxYr = 99.0f;  // cleared at the start of every run
    // The Other party's business column holds 50,000 of qualified income: 20% is 10,000,
    // capped at 20% of the taxable income the deduction sees, the AGI before the deduction:
    // (36,000 - 14,600) x 20% = 4,280. It lowers the federal tax (36,000 - 4,280 - 14,600 =
    // 17,120: 1,160 + 12% of 5,520 = 1,822) but not the AGI.
    m.PayerBusiness[0].AWages = 50000.0f;
    m.PayerIncome.BusinessDeduction = 6000.0f;  // an earlier run's figure is replaced
    Run();
    EXPECT_EQ(m.ClaimIncome.SEIncome, 0.0f);
    EXPECT_EQ(m.ClaimTax.HalfSETaxYr, 0.0f);
    EXPECT_EQ(m.ClaimTax.FICATaxYr, 1836.0f);
    EXPECT_EQ(m.PayerIncome.BusinessDeduction, 4280.0f);
    EXPECT_EQ(m.ClaimIncome.BusinessDeduction, 0.0f) << "an empty business column gives none";
    EXPECT_EQ(m.PayerTax.FedAGI, 36000.0f);
    EXPECT_EQ(m.PayerTax.FedTaxYr, 1822.0f);
}

TEST_F(TaxPass, ServiceTradeBoxesReachTheDeduction)
{
    // Wages of 300,000: taxable income 285,400 lies above the phase-in range (191,950 to
    // 241,950). Business A: 100,000 qualified, 40,000 of W-2 wages, so the wage limit does not
    // bind: 20,000 for an ordinary business, nothing for a service trade.
    struct Case {
        IncomeParty party;
        bool serviceTrade;
        float deduction;
    };
    const Case cases[] = {
        {IncomeParty::Claim, false, 20000.0f},
        {IncomeParty::Claim, true, 0.0f},
        {IncomeParty::Payer, false, 20000.0f},
        {IncomeParty::Payer, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << IncomePartyPrefix(c.party) << ", service trade " << c.serviceTrade);
        ResetAll();
        SetCase("Cust", 1, 0.0f, 0.0f);
        m.ClaimFilingStatus = m.PayerFilingStatus = "Single";
        SetWages(m.IncomeOf(c.party), 300000.0f);
        m.BusinessOf(c.party)[0].AWages = 100000.0f;
        m.BusinessOf(c.party)[0].AW2 = 40000.0f;
        ServiceTrades& trades = c.party == IncomeParty::Claim ? in.ClaimTrades : in.PayerTrades;
        trades[0] = c.serviceTrade ? 1 : 0;
        Run();
        EXPECT_EQ(m.IncomeOf(c.party).BusinessDeduction, c.deduction);
    }
}

TEST_F(TaxPass, CapitalLossGivesOneAGIEverywhere)
{
    // "Cust", the Claimant "Single" in "1R" with wages 50,000 and a long-term loss of 20,000: the
    // bases hold 3,000 of the loss, so the AGI is 47,000 for the federal tax, the credits and the
    // Maryland tax alike (the whole loss would make it 30,000).
    struct Case {
        float dayCareMo;
        float careCredit;
        float stateTax;
    };
    const Case cases[] = {
        // X = 47,000 - 2,700 - 3,200 = 41,100, B = 90 + 0.0475 x 38,100 = 1,899.75;
        // L = 0.032 x 41,100 = 1,315.2 -> 1,315; 3,214.75 (on 30,000 it would be 1,863).
        {0.0f, 0.0f, 3215.0f},
        // Care credit: 3,000 of the 3,600 at 20%, the rate of an AGI above 43,000 (27% = 810 on
        // 30,000). Maryland: I = 47,000 - 3,000 = 44,000, X 38,100, B = 1,757.25; state care credit
        // k = 17,000 / 2,000 + 1 = 9: 0.2912 x 600 = 174.72 -> 1,582.53; L = 1,219.2 -> 1,219.
        {300.0f, 600.0f, 2802.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day care " << c.dayCareMo);
        ResetAll();
        SetCase("Cust", 1, 0.0f, 0.0f);
        m.ClaimFilingStatus = "Single";
        m.ClaimCountyCode = "1R";
        m.ClaimStateExemptions = 1;
        m.ClaimDayCareMo = c.dayCareMo;
        m.ClaimCareChildren = 1;
        PartyIncome& p = m.ClaimIncome;
        p.EarnedAmt = p.FicaWages = 50000.0f;
        p.LTAmt = -20000.0f;
        AddIncomeTotals(p, IncomePeriod::Yearly);
        DeductionOptions options;
        options.FilingStatus = m.ClaimFilingStatus;
        ApplyDeductionRules(p, options);
        Run();
        EXPECT_EQ(m.ClaimTax.FedAGI, 47000.0f);
        EXPECT_EQ(m.ClaimTax.StateIncome, 47000.0f);
        EXPECT_EQ(m.ClaimTax.StateAGI, 47000.0f);
        // 47,000 - 14,600 = 32,400: 1,160 + 0.12 x 20,800.
        EXPECT_EQ(m.ClaimTax.FedTaxYr, 3656.0f);
        EXPECT_EQ(m.ClaimTax.CareCreditYr, c.careCredit);
        EXPECT_EQ(m.ClaimTax.StateTaxYr, c.stateTax);
        // The guideline keeps the whole loss in the gross income: 30,000 a year.
        EXPECT_FLOAT_EQ(m.CSResult.ClaimAdjIncomeMo, 2500.0f);
    }

    // Social Security is measured on the same income: wages 30,000, benefits 20,000, loss 20,000.
    // Other income 30,000 - 3,000 = 27,000, provisional 37,000: taxable 0.85 x 3,000 + 4,500 =
    // 7,050, so 12,950 is not taxable; AGI = 47,000 - 12,950 = 34,050. (With the whole loss the
    // provisional income would be 20,000 and every benefit untaxed.)
    ResetAll();
    SetCase("Cust", 1, 0.0f, 0.0f);
    m.ClaimFilingStatus = "Single";
    PartyIncome& p = m.ClaimIncome;
    p.EarnedAmt = p.FicaWages = 30000.0f;
    p.SSAmt = 20000.0f;
    p.LTAmt = -20000.0f;
    AddIncomeTotals(p, IncomePeriod::Yearly);
    DeductionOptions options;
    options.FilingStatus = "Single";
    ApplyDeductionRules(p, options);
    Run();
    EXPECT_EQ(m.ClaimTax.FedAGI, 34050.0f);
}

TEST_F(TaxPass, YoungChildCreditOnTheFederalAGI)
{
    // The Claimant ("Head", two exemptions, one child under 6) earns wages of 14,000, with or without
    // 2,000 of out-of-state interest that only the Maryland AGI counts: federal AGI 14,000 either way.
    // I = 14,000 (16,000), D 3,650, X = I - 3,650 - 6,400 = 3,950 (5,950), B 135.125 (230.125), taken
    // to 0 by the poverty credit (M 14,000 or 16,000 <= H 20,440, 5% x 14,000 = 700); credit 500.
    for (const float interest : {0.0f, 2000.0f}) {
        SCOPED_TRACE(testing::Message() << "out-of-state interest " << interest);
        ResetAll();
        SetCase("Cust", 1, 0.0f, 0.0f);
        m.ClaimStateExemptions = 2;
        m.ClaimChildrenUnder17 = 1;
        m.ClaimChildrenUnder6 = 1;
        PartyIncome& p = m.ClaimIncome;
        p.EarnedAmt = p.FicaWages = 14000.0f;
        p.OSMuniAmt = interest;
        AddIncomeTotals(p, IncomePeriod::Yearly);
        DeductionOptions options;
        options.FilingStatus = m.ClaimFilingStatus;
        ApplyDeductionRules(p, options);
        Run();
        EXPECT_EQ(m.ClaimTax.FedAGI, 14000.0f);
        EXPECT_EQ(m.ClaimTax.StateAGI, 14000.0f + interest);
        EXPECT_EQ(m.ClaimTax.StateTaxYr, -500.0f);
    }
}

TEST_F(TaxPass, LargeChildCountsDoNotOverflow)
{
    // The case window accepts any count of 0 or more for these boxes.
    m.ClaimChildrenUnder17 = 100000;
    m.ClaimChildrenUnder6 = 70000;
    m.ClaimStateExemptions = 40000;
    m.ClaimCareChildren = 50000;
    Run();
    for (float v : {m.ClaimTax.ChildTaxCreditYr, m.ClaimTax.FedCreditsYr, m.ClaimTax.StateTaxYr, m.CSResult.ClaimNetIncomeMo})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(m.ClaimTax.ChildTaxCreditYr, 0.0f);
    EXPECT_EQ(m.ClaimChildrenUnder17, 100000) << "the case keeps its count";
}

}  // namespace
