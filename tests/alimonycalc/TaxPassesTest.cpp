// The alimony computation's two tax passes. Where a tax figure is asserted it is a 2024 federal
// figure worked by hand; the Maryland tax is only compared with 0 or with another state's
// entered tax, so that its tables can change without touching these tests.
#include <gtest/gtest.h>

#include <string>

#include "alimonycalc/AlimonyTaxPasses.h"
#include "model/CaseModel.h"

namespace {

TEST(ExcludedPension, WhatTheSocialSecurityBenefitsLeaveOfTheExclusion)
{
    struct PensionCase {
        float ss;
        float pension;
        float excluded;
    };
    const PensionCase cases[] = {
        // The 2024 exclusion of 39,500.
        {20000.0f, 30000.0f, 19500.0f},  // 19,500 left; 10,500 of the pension taxed
        {40000.0f, 30000.0f, 0.0f},      // nothing left
        {0.0f, 30000.0f, 30000.0f},
        {0.0f, 50000.0f, 39500.0f},
        {39500.0f, 10000.0f, 0.0f},
        {39499.0f, 10000.0f, 1.0f},
        {10000.0f, 0.0f, 0.0f},
    };
    for (const PensionCase& c : cases)
        EXPECT_EQ(ExcludedPension(c.ss, c.pension), c.excluded) << c.ss << " / " << c.pension;
}

TEST(EnteredStateTaxWithAward, FollowsTheIncomeWhileThePlausibleShare)
{
    struct EnteredCase {
        const char* name;
        float entered;
        double before;
        float agi;
        float tax;
    };
    const EnteredCase cases[] = {
        // 3,000 on 60,000 is 5%; with a 12,000 award the AGI is 72,000.
        {"Claimant with the award", 3000.0f, 60000.0, 72000.0f, 3600.0f},
        {"Other party with the deduction", 2000.0f, 60000.0, 48000.0f, 1600.0f},
        {"above 40 percent: as entered", 24001.0f, 60000.0, 72000.0f, 24001.0f},
        {"nothing entered", 0.0f, 60000.0, 72000.0f, 0.0f},
        {"no income before: as entered", 3000.0f, -1000.0, 5000.0f, 3000.0f},
        {"whole dollars", 1000.0f, 30000.0, 30010.0f, 1000.0f},  // 1,000.33
    };
    for (const EnteredCase& c : cases)
        EXPECT_EQ(EnteredStateTaxWithAward(c.entered, c.before, c.agi), c.tax) << c.name;
}

class TaxPassCase : public ::testing::Test {
protected:
    CaseModel m;
    ChildSupportInputs in;

    void SetUp() override
    {
        m.Reset();
        m.CustodyType = "Cust";
        m.MinorChildren = 1;
        m.ClaimFilingStatus = "Single";
        m.PayerFilingStatus = "Single";
        m.ClaimCountyCode = "5R";
        m.PayerCountyCode = "5R";
        m.ClaimStateExemptions = 1;
        m.PayerStateExemptions = 1;
    }

    // Wages taxed in every base.
    static void SetWages(PartyIncome& p, float wagesYr)
    {
        p.EarnedAmt = p.TotalAmt = p.FicaWages = wagesYr;
        p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr;
    }
};

TEST_F(TaxPassCase, TaxExemptIncomeCountsInTheAverageRates)
{
    // The Claimant lives on 50,000 of income taxed by neither government and has entered 2,000
    // of another state's tax. All income taxed: 50,000 - 14,600 = 35,400; 1,160 + 12% x 23,800
    // = 4,016 federal, 8.032%; 2,000 / 50,000 = 4% state.
    PartyIncome& c = m.ClaimIncome;
    c.FreeAmt = c.TotalAmt = c.GrossIncYr = 50000.0f;
    m.ClaimStateTaxEntered = 2000.0f;
    in.ClaimInMaryland = false;

    const TaxPassWithoutAward pass = AlimonyTaxPassWithoutAward(m, in);

    EXPECT_EQ(m.ClaimTax.FedAGI, 50000.0f);
    EXPECT_EQ(m.ClaimTax.FedTaxYr, 4016.0f);
    EXPECT_EQ(m.ClaimTax.StateTaxYr, 2000.0f);
    EXPECT_NEAR(pass.Claim.FedRate, 0.08032, 1e-9);
    EXPECT_NEAR(pass.Claim.StateRate, 0.04, 1e-9);
    // No income at all: no rates, the small constants keep the division defined.
    EXPECT_EQ(pass.Payer.FedRate, 0.0);
    EXPECT_EQ(pass.Payer.StateRate, 0.0);
}

TEST_F(TaxPassCase, SocialSecurityAndPensionInTheStateIncome)
{
    // 20,000 of benefits and 30,000 of pension: 19,500 of the pension is excluded, and both the
    // benefits and the excluded pension count in the all-income state income.
    PartyIncome& c = m.ClaimIncome;
    c.SSAmt = 20000.0f;
    c.PensionAmt = 30000.0f;
    c.TotalAmt = c.GrossIncYr = 50000.0f;
    c.FedIncomeBase = 30000.0f;
    c.StateIncomeBase = 10500.0f;

    const TaxPassWithoutAward pass = AlimonyTaxPassWithoutAward(m, in);

    EXPECT_EQ(pass.Claim.ExcludedPension, 19500.0f);
    EXPECT_EQ(m.ClaimTax.StateIncome, 10500.0f + 20000.0f + 19500.0f);
    EXPECT_EQ(m.ClaimTax.StateAGI, m.ClaimTax.FedAGI);
}

TEST_F(TaxPassCase, AnotherStatesTaxFollowsTheAward)
{
    SetWages(m.ClaimIncome, 60000.0f);
    m.ClaimIncome.FicaWages = 0.0f;  // no payroll tax to keep the AGI round
    m.ClaimStateTaxEntered = 3000.0f;
    in.ClaimInMaryland = false;

    AlimonyTaxPassWithAward(m, in, 12000.0f);

    EXPECT_EQ(m.ClaimTax.FedAGI, 72000.0f);
    EXPECT_EQ(m.ClaimTax.StateTaxYr, 3600.0f);
}

TEST_F(TaxPassCase, CareCreditOnlyForAParentWhoMayClaimIt)
{
    struct CareCase {
        const char* custody;
        const char* claimStatus;
        const char* payerStatus;
        bool claimCredit;
        bool payerCredit;
    };
    const CareCase cases[] = {
        {"Cust", "Head", "Head", true, false},
        {"NonCust", "Head", "Head", false, true},
        {"Shared", "MarriedSep", "Head", false, true},
        {"Shared", "Head", "MarriedSep", true, false},
        {"Shared", "Head", "Head", true, true},
    };
    for (const CareCase& c : cases) {
        SCOPED_TRACE(std::string(c.custody) + " " + c.claimStatus + "/" + c.payerStatus);
        SetUp();
        m.CustodyType = c.custody;
        m.ClaimFilingStatus = c.claimStatus;
        m.PayerFilingStatus = c.payerStatus;
        for (PartyIncome* p : {&m.ClaimIncome, &m.PayerIncome})
            SetWages(*p, 50000.0f);
        m.ClaimDayCareMo = m.PayerDayCareMo = 500.0f;
        m.ClaimCareChildren = m.PayerCareChildren = 1;

        AlimonyTaxPassWithoutAward(m, in);
        EXPECT_EQ(m.ClaimTax.CareCreditYr > 0.0f, c.claimCredit) << "without the award";
        EXPECT_EQ(m.PayerTax.CareCreditYr > 0.0f, c.payerCredit) << "without the award";
        AlimonyTaxPassWithAward(m, in, 6000.0f);
        EXPECT_EQ(m.ClaimTax.CareCreditYr > 0.0f, c.claimCredit) << "with the award";
        EXPECT_EQ(m.PayerTax.CareCreditYr > 0.0f, c.payerCredit) << "with the award";
    }
}

TEST_F(TaxPassCase, EarnedIncomeCreditOnlyWhereTheIncomeWindowAsksForIt)
{
    m.ClaimFilingStatus = "Head";
    SetWages(m.ClaimIncome, 20000.0f);
    m.ClaimIncome.EICChildren = 2;
    SetWages(m.PayerIncome, 20000.0f);
    m.PayerIncome.EICChildren = 2;
    m.PayerFilingStatus = "Head";
    in.ClaimEICCheck = 1;
    in.PayerEICCheck = 0;
    AlimonyTaxPassWithoutAward(m, in);

    AlimonyTaxPassWithAward(m, in, 1200.0f);

    EXPECT_GT(m.ClaimTax.EICYr, 0.0f);
    EXPECT_EQ(m.PayerTax.EICYr, 0.0f);
    EXPECT_GE(m.ClaimTax.FedCreditsYr, m.ClaimTax.EICYr);
}

TEST_F(TaxPassCase, EarnedIncomeCreditInvestmentIncomeNotLoweredByALoss)
{
    // "Head", two qualifying children, wages 10,000: 40% = 4,000 unless the investment income
    // exceeds 11,600. A capital loss does not lower the investment income.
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeAmt << " " << c.ltAmt << " " << c.stPassThru);
        m.ClaimFilingStatus = "Head";
        SetWages(m.ClaimIncome, 10000.0f);
        m.ClaimIncome.EICChildren = 2;
        m.ClaimIncome.FreeAmt = c.freeAmt;
        m.ClaimIncome.LTAmt = c.ltAmt;
        m.ClaimIncome.STPassThru = c.stPassThru;
        in.ClaimEICCheck = 1;
        AlimonyTaxPassWithoutAward(m, in);
        AlimonyTaxPassWithAward(m, in, 0.0f);
        EXPECT_FLOAT_EQ(m.ClaimTax.EICYr, c.eic);
    }
}

TEST_F(TaxPassCase, StateRefundCountsWithoutTheAwardNotWithIt)
{
    // A Maryland party with little income and a large earned income credit gets a refund from
    // the state. Without the award the refund lowers the average state rate (the credit being
    // the one the scoring kept); with the award it is taken as no tax.
    m.ClaimFilingStatus = "Head";
    SetWages(m.ClaimIncome, 12000.0f);
    m.ClaimIncome.EICChildren = 3;
    m.ClaimStateExemptions = 4;
    in.ClaimEICCheck = 1;
    m.AlimonyResults.ScoreClaimEICYr = 7000.0f;

    const TaxPassWithoutAward pass = AlimonyTaxPassWithoutAward(m, in);
    EXPECT_LT(m.ClaimTax.StateTaxYr, 0.0f);
    EXPECT_LT(pass.Claim.StateRate, 0.0);

    AlimonyTaxPassWithAward(m, in, 0.0f);
    EXPECT_GT(m.ClaimTax.EICYr, 0.0f);
    EXPECT_EQ(m.ClaimTax.StateTaxYr, 0.0f);
}

}  // namespace
