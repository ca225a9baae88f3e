// One complete sole-custody case through CalculateCS, every figure worked by hand: payroll and
// self-employment tax, federal tax and credits, Maryland state and county tax, net incomes,
// adjusted incomes, schedule, obligations, transfer and tiers.
//
// Claimant ("Head", custodial): wages 42,000; Baltimore County ("5R", 3.20%); 3 exemptions;
// two children under 17, both in day care at 400 a month.
// Other party ("Single"): wages 48,000 and business income 20,000, of which the business
// window counts 18,585 as qualified (business A): a qualified business income deduction of
// 20% = 3,717; Anne Arundel County ("7R"); 1 exemption; pays 120 a month of the children's
// health insurance.
// Two minors, "Cust", no alimony, no prior support, earned income credit not asked for.
#include <string>

#include "test_child_support_fixture.h"

namespace {

using EndToEnd = ChildSupportCase;

TEST_F(EndToEnd, SoleCustodyWithWagesAndSelfEmploymentInMaryland)
{
    SetCase("Cust", 2, 0.0f, 0.0f);
    SetWages(m.ClaimIncome, 42000.0f);
    m.PayerIncome.EarnedAmt = m.PayerIncome.FicaWages = 48000.0f;
    m.PayerIncome.SelfAmt = m.PayerIncome.SEIncome = 20000.0f;
    m.PayerIncome.TotalAmt = m.PayerIncome.FedIncomeBase = m.PayerIncome.StateIncomeBase = 68000.0f;
    m.PayerIncome.GrossIncYr = 68000.0f;
    m.PayerBusiness[0].AWages = 18585.0f;
    m.ClaimFilingStatus = "Head";
    m.PayerFilingStatus = "Single";
    m.ClaimCountyCode = "5R";
    m.PayerCountyCode = "7R";
    m.ClaimStateExemptions = 3;
    m.PayerStateExemptions = 1;
    m.ClaimChildrenUnder17 = 2;
    m.ClaimCareChildren = 2;
    m.ClaimDayCareMo = 400.0f;
    m.PayerHealthInsMo = 120.0f;

    Run();

    // Payroll. Claimant: 7.65% of 42,000 = 3,213.
    // Other party: 7.65% of 48,000 = 3,672; E = 0.9235 x 20,000 = 18,470, below the 120,600
    // left of the wage base: S = 12.4% = 2,290.28, M = 2.9% = 535.63; half 1,412.955;
    // 3,672 + 2,290.28 + 535.63 = 6,497.91 -> 6,498.
    EXPECT_EQ(m.ClaimTax.FICATaxYr, 3213.0f);
    EXPECT_EQ(m.PayerTax.FICATaxYr, 6498.0f);
    EXPECT_NEAR(m.PayerTax.HalfSETaxYr, 1412.955, 0.001);

    // AGI: 42,000; 68,000 - 1,412.955 = 66,587.045 (also the Maryland income and AGI).
    EXPECT_EQ(m.ClaimTax.FedAGI, 42000.0f);
    EXPECT_NEAR(m.PayerTax.FedAGI, 66587.045, 0.01);
    EXPECT_NEAR(m.PayerTax.StateIncome, 66587.045, 0.01);
    EXPECT_NEAR(m.PayerTax.StateAGI, 66587.045, 0.01);
    EXPECT_EQ(m.PayerIncome.BusinessDeduction, 3717.0f);

    // Federal tax. Claimant: 42,000 - 21,900 = 20,100: 1,655 + 12% x 3,550 = 2,081.
    // Other party: 66,587.045 - 3,717 - 14,600 = 48,270.045: 5,426 + 22% x 1,120.045
    // = 5,672.41 -> 5,672.
    EXPECT_EQ(m.ClaimTax.FedTaxYr, 2081.0f);
    EXPECT_EQ(m.PayerTax.FedTaxYr, 5672.0f);

    // Credits of the Claimant: child tax credit 2 x 2,000 = 4,000 (AGI far below 200,000);
    // care credit on 4,800 (two persons, limit 6,000) at 21% (AGI 41,001-43,000) = 1,008.
    // Limits: 1,008 < 2,081; 1,008 + 4,000 = 5,008 exceeds the tax by 2,927. Earned-income
    // amount (42,000 - 2,500) x 15% = 5,925, so the additional credit is 2,927 (1,463.50 a
    // child, under 1,700). Total 2,081 + 2,927 = 5,008.
    // The Other party ("Cust") gets no care credit and has no children under 17: 0.
    EXPECT_EQ(m.ClaimTax.ChildTaxCreditYr, 4000.0f);
    EXPECT_EQ(m.ClaimTax.CareCreditYr, 1008.0f);
    EXPECT_FLOAT_EQ(m.ClaimTax.AddlChildCreditYr, 2927.0f);
    EXPECT_FLOAT_EQ(m.ClaimTax.FedCreditsYr, 5008.0f);
    EXPECT_EQ(m.PayerTax.CareCreditYr, 0.0f);
    EXPECT_EQ(m.PayerTax.FedCreditsYr, 0.0f);
    EXPECT_EQ(m.ClaimTax.EICYr, 0.0f);

    // Maryland, Claimant: 42,000 - 4,800 of day care = 37,200; "Head" deduction 5,450
    // (15% of 37,200 is above it) -> 31,750; 3 x 3,200 -> X = 22,150. Brackets 90 + 4.75% x
    // 19,150 = 999.625. Poverty line 15,060 + 2 x 5,380 = 25,820 < 42,000: no credit. State care
    // credit: the AGI is 12,000 = 6 x 2,000 above 30,000, k = 6, (0.32 - 0.0192) x 1,008 =
    // 303.2064, under the tax: 696.4186. County 3.20% x 22,150 = 708.80 -> 709. 1,405.4186 -> 1,405.
    EXPECT_EQ(m.ClaimTax.StateTaxYr, 1405.0f);
    // Maryland, Other party: 66,587.045 - 2,700 = 63,887.045; - 3,200 -> X = 60,687.045.
    // 90 + 4.75% x 57,687.045 = 2,830.13. Anne Arundel, "Single", graduated: 2.70% of 50,000 =
    // 1,350 plus 2.81% of 10,687.045 = 300.31; 1,650.31 -> 1,650. 4,480.13 -> 4,480.
    EXPECT_EQ(m.PayerTax.StateTaxYr, 4480.0f);

    // Net incomes: (42,000 - (3,213 + 1,405 + 2,081 - 5,008)) / 12 = 40,309 / 12 = 3,359.08;
    // (68,000 - (6,498 + 4,480 + 5,672)) / 12 = 51,350 / 12 = 4,279.17.
    EXPECT_NEAR(m.CSResult.ClaimNetIncomeMo, 3359.083, 0.01);
    EXPECT_NEAR(m.CSResult.PayerNetIncomeMo, 4279.167, 0.01);

    // Adjusted incomes rest on the gross incomes: 3,500 and 5,666.67 a month, combined
    // 9,166.67 (the 9,200 row: 1,294 for one child, 1,830 for two); shares 21/55 and 34/55.
    EXPECT_FLOAT_EQ(m.CSResult.ClaimAdjIncomeYr, 42000.0f);
    EXPECT_NEAR(m.CSResult.PayerAdjIncomeYr, 68000.0, 0.01);
    EXPECT_NEAR(m.CSResult.CombinedAdjIncomeMo, 9166.667, 0.01);
    EXPECT_NEAR(m.CSResult.ClaimIncomeShare, 21.0 / 55.0, 1e-6);
    EXPECT_NEAR(m.CSResult.PayerIncomeShare, 34.0 / 55.0, 1e-6);

    // Expenses 400 + 120 = 520: shares 198.55 -> 199 and 321.45 -> 321.
    // Family size 1: 1,294 x 34/55 = 799.93 -> 800; the Other party owes 321 + 800 - 120
    // = 1,001; tier 1 = 1,001 - (321 - 120) = 800.
    // Family size 2: 1,830 x 21/55 = 698.73 -> 699 and 1,830 x 34/55 = 1,131.27 -> 1,131;
    // obligations 199 + 699 - 400 = 498 and 321 + 1,131 - 120 = 1,332; transfer 1,332;
    // tier 2 = 1,332 - 201 = 1,131.
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 1830.0f);
    EXPECT_EQ(m.CSResult.FamilyExpensesMo, 520.0f);
    EXPECT_EQ(m.CSResult.ClaimExpenseShareMo, 199.0f);
    EXPECT_EQ(m.CSResult.PayerExpenseShareMo, 321.0f);
    EXPECT_EQ(m.CSResult.ClaimBasicShareMo, 699.0f);
    EXPECT_EQ(m.CSResult.PayerBasicShareMo, 1131.0f);
    EXPECT_EQ(m.CSResult.ClaimObligationMo, 498.0f);
    EXPECT_EQ(m.CSResult.PayerObligationMo, 1332.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 1332.0f);
    EXPECT_EQ(m.CSResult.TierSupport1Mo, 800.0f);
    EXPECT_EQ(m.CSResult.TierSupport2Mo, 1131.0f);
    EXPECT_EQ(m.CSResult.TierSupport3Mo, 0.0f);
    EXPECT_EQ(m.CSResult.PayerNetExpenseMo, 201.0f);
    EXPECT_EQ(out.ChildSupportText, "$1,332");
    EXPECT_EQ(m.MinorChildren, 2);
}

}  // namespace
