// The guideline arithmetic of CalculateCS on cases without taxes (gross incomes only).
// Unless said otherwise: the Claimant earns 24,000 and the Other party 36,000 a year, so the
// adjusted incomes are 2,000 and 3,000 a month, combined 5,000, shares 0.4 and 0.6; the
// schedule row for 5,000 gives 924 / 1,356 / 1,639 / 1,831 for one to four children.
#include <cmath>

#include "test_child_support_fixture.h"

namespace {

using Guideline = ChildSupportCase;

TEST_F(Guideline, SoleCustody)
{
    struct Case {
        const char* custody;
        float transfer;
        const char* text;
    };
    // Basic shares: 924 x 0.4 = 369.6 -> 370 and 924 x 0.6 = 554.4 -> 554.
    // "Cust": the Other party's obligation 554; "NonCust": minus the Claimant's, -370.
    for (const Case& c : {Case{"Cust", 554.0f, "$554"}, Case{"NonCust", -370.0f, "-$370"}}) {
        SetCase(c.custody, 1, 24000.0f, 36000.0f);
        Run();
        SCOPED_TRACE(c.custody);
        EXPECT_FLOAT_EQ(m.CSResult.CombinedAdjIncomeMo, 5000.0f);
        EXPECT_FLOAT_EQ(m.CSResult.ClaimIncomeShare, 0.4f);
        EXPECT_FLOAT_EQ(m.CSResult.PayerIncomeShare, 0.6f);
        EXPECT_FLOAT_EQ(m.CSResult.ClaimAdjIncomeYr, 24000.0f);
        EXPECT_EQ(m.CSResult.ScheduleBasicMo, 924.0f);
        EXPECT_EQ(m.CSResult.FamilyBasicMo, 924.0f);
        EXPECT_EQ(m.CSResult.ClaimBasicShareMo, 370.0f);
        EXPECT_EQ(m.CSResult.PayerBasicShareMo, 554.0f);
        EXPECT_EQ(m.CSResult.ClaimObligationMo, 370.0f);
        EXPECT_EQ(m.CSResult.PayerObligationMo, 554.0f);
        EXPECT_EQ(m.CSResult.CSTransferMo, c.transfer);
        EXPECT_EQ(m.CSResult.TierSupport1Mo, c.transfer);
        EXPECT_EQ(out.ChildSupportText, c.text);
        EXPECT_FALSE(out.ComparedWithSole);
        EXPECT_FLOAT_EQ(m.CSResult.ClaimNetIncomeMo, 2000.0f) << "no taxes in this fixture";
        EXPECT_FLOAT_EQ(m.CSResult.PayerNetIncomeMo, 3000.0f);
    }
}

TEST_F(Guideline, ExpensesAndTier)
{
    // The Claimant pays 200 a month of child care. Expense shares 200 x 0.4 = 80 and 120;
    // the Claimant's obligation 370 + 80 - 200 = 250, the Other party's 554 + 120 = 674.
    // Tier 1 = 674 - (120 - 0) = 554; the Other party's net expense obligation 120.
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    m.ClaimDayCareMo = 200.0f;
    Run();
    EXPECT_EQ(m.CSResult.FamilyExpensesMo, 200.0f);
    EXPECT_EQ(m.CSResult.ClaimExpenseShareMo, 80.0f);
    EXPECT_EQ(m.CSResult.PayerExpenseShareMo, 120.0f);
    EXPECT_EQ(m.CSResult.ClaimExpensesPaidMo, 200.0f);
    EXPECT_EQ(m.CSResult.ClaimObligationMo, 250.0f);
    EXPECT_EQ(m.CSResult.PayerObligationMo, 674.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 674.0f);
    EXPECT_EQ(m.CSResult.TierSupport1Mo, 554.0f);
    EXPECT_EQ(m.CSResult.PayerNetExpenseMo, 120.0f);
}

TEST_F(Guideline, SharesOfAnExactHalfGoUp)
{
    // Claimant 18,240 and Other party 24,000 a year: 1,520 and 2,000 a month, combined 3,520,
    // which takes the 3,550 row (682 for one child). Shares 1,520 / 3,520 = 19/44 and
    // 2,000 / 3,520 = 25/44, so 682 x 19/44 = 294.5 -> 295 and 682 x 25/44 = 387.5 -> 388.
    // The Claimant pays 22 of health insurance: 22 x 19/44 = 9.5 -> 10 and 22 x 25/44 =
    // 12.5 -> 13. The single-precision share 25/44 is a hair short, so these halves must be
    // taken from the stored amounts, not from the double products (387.4999963, 12.4999999).
    SetCase("Cust", 1, 18240.0f, 24000.0f);
    m.ClaimHealthInsMo = 22.0f;
    Run();
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 682.0f);
    EXPECT_EQ(m.CSResult.ClaimBasicShareMo, 295.0f);
    EXPECT_EQ(m.CSResult.PayerBasicShareMo, 388.0f);
    EXPECT_EQ(m.CSResult.ClaimExpenseShareMo, 10.0f);
    EXPECT_EQ(m.CSResult.PayerExpenseShareMo, 13.0f);
    // Other party: 13 + 388 - 0 = 401. Tier 1 = 401 - 13 = 388.
    EXPECT_EQ(m.CSResult.CSTransferMo, 401.0f);
    EXPECT_EQ(m.CSResult.TierSupport1Mo, 388.0f);

    // Split, two minors, one in each family (682 each): the Claimant owes 295 for the Other
    // party's child, the Other party 388 for the Claimant's: 388 - 295 = 93.
    SetCase("Split", 2, 18240.0f, 24000.0f);
    m.ClaimHealthInsMo = 0.0f;
    SetSplit({true, false});
    Run();
    EXPECT_EQ(m.CSResult.ClaimOtherFamilyShareMo, 295.0f);
    EXPECT_EQ(m.CSResult.PayerBasicShareMo, 388.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 93.0f);
}

TEST_F(Guideline, AdjustedIncomes)
{
    // Alimony of 500 a month from the Other party: 2,000 + 500 and 3,000 - 500, shares 0.5.
    // 924 x 0.5 = 462. The net incomes move the same way (no tax here).
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    m.AlimonyResults.AlimonyTransferMo = 500.0f;
    Run();
    EXPECT_FLOAT_EQ(m.CSResult.ClaimAlimonyAdjMo, -500.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerAlimonyAdjMo, 500.0f);
    EXPECT_FLOAT_EQ(m.CSResult.ClaimIncomeShare, 0.5f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerIncomeShare, 0.5f);
    EXPECT_FLOAT_EQ(m.CSResult.CombinedAdjIncomeMo, 5000.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 462.0f);
    EXPECT_FLOAT_EQ(m.CSResult.ClaimNetIncomeMo, 2500.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerNetIncomeMo, 2500.0f);

    // Former-spouse alimony (1,200 + 2,400 a year = 300 a month) and prior child support
    // (1,200 a year = 100 a month) of the Other party: 3,000 - 300 - 100 = 2,600.
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    m.AlimonyResults.AlimonyTransferMo = 0.0f;
    m.PayerIncome.PriorMaintPaidAmt = 1200.0f;
    m.PayerIncome.PriorMaintPaid2Amt = 2400.0f;
    m.PayerIncome.PriorChildSupportAmt = 1200.0f;
    Run();
    EXPECT_FLOAT_EQ(m.CSResult.PayerPriorChildSupportMo, 100.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerAdjIncomeMo, 2600.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerAdjIncomeYr, 31200.0f);
    EXPECT_FLOAT_EQ(m.CSResult.CombinedAdjIncomeMo, 4600.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerNetIncomeMo, 2600.0f);

    // Both incomes 0: the combined income becomes 1e-12 and every share is 0.
    SetCase("Cust", 1, 0.0f, 0.0f);
    m.PayerIncome.PriorMaintPaidAmt = m.PayerIncome.PriorMaintPaid2Amt = m.PayerIncome.PriorChildSupportAmt = 0.0f;
    m.PayerDayCareMo = 100.0f;
    Run();
    EXPECT_EQ(m.CSResult.CombinedAdjIncomeMo, 1e-12f);
    EXPECT_EQ(m.CSResult.ClaimIncomeShare, 0.0f);
    EXPECT_EQ(m.CSResult.PayerIncomeShare, 0.0f);
    EXPECT_EQ(m.CSResult.ClaimBasicShareMo, 0.0f);
    EXPECT_EQ(m.CSResult.PayerBasicShareMo, 0.0f);
    EXPECT_EQ(m.CSResult.PayerExpenseShareMo, 0.0f);
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 50.0f) << "row 1";
    EXPECT_EQ(m.CSResult.CSTransferMo, -100.0f) << "the Other party's own day care is set off";
}

TEST_F(Guideline, ScheduleRowFromTheIncomeInCents)
{
    // Claimant 31,901.21 and the Other party 1,098.79 a year: 2,658.43 and 91.57 a month, together
    // $2,750.00, which single precision holds as 2,750.000244. The $2,750 row gives 538 for one
    // child, not the $2,800 row's 547: the Claimant's share 538 x 2,658.43 / 2,750 = 520.09 -> 520
    // (529 from 547).
    SetCase("NonCust", 1, 31901.21f, 1098.79f);
    Run();
    EXPECT_GT(m.CSResult.CombinedAdjIncomeMo, 2750.0f);
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 538.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, -520.0f);
}

TEST_F(Guideline, IncomesAtOrBelowZero)
{
    // One party has no income and pays 6,000 a year of prior child support (-500 a month), the
    // other earns 6,000 (+500): the signed sum is 0 (1e-12 for the schedule, row 1: 50), or 1 with
    // prior support of 5,988 (-499). A negative income counts as 0 in the shares, so the shares
    // are 0 and 1: the party without income owes nothing and the other owes all of the 50.
    struct Case {
        const char* custody;
        float claimGross;
        float claimPrior;
        float payerGross;
        float payerPrior;
        float combined;
        float claimShare;
        float transfer;
        const char* text;
    };
    const Case cases[] = {
        {"NonCust", 0.0f, 6000.0f, 6000.0f, 0.0f, 1e-12f, 0.0f, 0.0f, "$0"},
        {"Cust", 0.0f, 6000.0f, 6000.0f, 0.0f, 1e-12f, 0.0f, 50.0f, "$50"},
        {"NonCust", 0.0f, 5988.0f, 6000.0f, 0.0f, 1.0f, 0.0f, 0.0f, "$0"},
        {"Cust", 0.0f, 5988.0f, 6000.0f, 0.0f, 1.0f, 0.0f, 50.0f, "$50"},
        {"Cust", 6000.0f, 0.0f, 0.0f, 6000.0f, 1e-12f, 1.0f, 0.0f, "$0"},
        {"NonCust", 6000.0f, 0.0f, 0.0f, 6000.0f, 1e-12f, 1.0f, -50.0f, "-$50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.custody << ", prior support " << c.claimPrior << " / " << c.payerPrior);
        SetCase(c.custody, 1, c.claimGross, c.payerGross);
        m.ClaimIncome.PriorChildSupportAmt = c.claimPrior;
        m.PayerIncome.PriorChildSupportAmt = c.payerPrior;
        Run();
        EXPECT_EQ(m.CSResult.CombinedAdjIncomeMo, c.combined);
        EXPECT_EQ(m.CSResult.ScheduleBasicMo, 50.0f);
        EXPECT_EQ(m.CSResult.ClaimIncomeShare, c.claimShare);
        EXPECT_EQ(m.CSResult.PayerIncomeShare, 1.0f - c.claimShare);
        EXPECT_EQ(m.CSResult.CSTransferMo, c.transfer);
        EXPECT_EQ(out.ChildSupportText, c.text);
        for (float v : {m.CSResult.ClaimBasicShareMo, m.CSResult.PayerBasicShareMo, m.CSResult.ClaimExpenseShareMo,
                        m.CSResult.PayerExpenseShareMo, m.CSResult.ClaimObligationMo, m.CSResult.PayerObligationMo,
                        m.CSResult.TierSupport1Mo, m.CSResult.PayerNetExpenseMo})
            EXPECT_TRUE(std::isfinite(v) && std::fabs(v) <= 50.0f) << v;
    }

    // Both below 0 in a shared case: both shares 0, nothing to compare with sole custody.
    SetCase("Shared", 1, 0.0f, 0.0f);
    SetNights(200.0f);
    m.CompareSoleFlag = 1;
    m.ClaimIncome.PriorChildSupportAmt = 1200.0f;
    m.PayerIncome.PriorChildSupportAmt = 2400.0f;
    Run();
    EXPECT_EQ(m.CSResult.ClaimIncomeShare, 0.0f);
    EXPECT_EQ(m.CSResult.PayerIncomeShare, 0.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 0.0f);
    EXPECT_FALSE(out.Notice);
    EXPECT_EQ(out.ChildSupportText, "$0");
}

TEST(OvernightsMultiplier, Bands)
{
    // Bands closed at their upper edge.
    const std::pair<float, float> cases[] = {
        {0.0f, 1.1f},    {91.0f, 1.1f},   {94.0f, 1.1f},   {94.5f, 1.08f},  {98.0f, 1.08f},
        {98.5f, 1.06f},  {102.0f, 1.06f}, {102.5f, 1.04f}, {105.0f, 1.04f}, {105.5f, 1.02f},
        {109.0f, 1.02f}, {109.5f, 1.0f},  {182.5f, 1.0f},  {273.0f, 1.0f},
    };
    for (const auto& [nights, factor] : cases)
        EXPECT_EQ(OvernightsMultiplier(nights), factor) << nights << " nights";
}

TEST_F(Guideline, SharedCustody)
{
    // Basic support 924 x 1.5 = 1,386; shares 554.4 -> 554 and 831.6 -> 832; multipliers 1.06
    // (100 nights) and 1.0 (265); obligations 1.06 x 554 = 587.24 and 832; transfer
    // (100 x 832 - 265 x 587.24) / 365 = -198.41.
    SetCase("Shared", 1, 24000.0f, 36000.0f);
    SetNights(100.0f);
    Run();
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 1386.0f);
    EXPECT_EQ(m.CSResult.ClaimBasicShareMo, 554.0f);
    EXPECT_EQ(m.CSResult.PayerBasicShareMo, 832.0f);
    EXPECT_EQ(m.CSResult.ClaimAvgNights, 100.0f);
    EXPECT_EQ(m.CSResult.PayerAvgNights, 265.0f);
    EXPECT_FLOAT_EQ(m.CSResult.ClaimNightsFactor, 1.06f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerNightsFactor, 1.0f);
    EXPECT_NEAR(m.CSResult.ClaimObligationMo, 587.24, 1e-3);
    EXPECT_EQ(m.CSResult.PayerObligationMo, 832.0f);
    EXPECT_NEAR(m.CSResult.CSTransferMo, -198.41, 5e-3);
    EXPECT_EQ(out.ChildSupportText, "-$198");

    // The multiplier applies to the basic share, not to the expenses: 94 nights (1.1) with
    // the Claimant paying 100 of health insurance. Expense shares 40 and 60;
    // obligations 1.1 x 554 + 40 - 100 = 549.4 and 832 + 60 = 892;
    // transfer (94 x 892 - 271 x 549.4) / 365 = (83,848 - 148,887.4) / 365 = -178.19.
    SetCase("Shared", 1, 24000.0f, 36000.0f);
    SetNights(94.0f);
    m.ClaimHealthInsMo = 100.0f;
    Run();
    EXPECT_FLOAT_EQ(m.CSResult.ClaimNightsFactor, 1.1f);
    EXPECT_NEAR(m.CSResult.ClaimObligationMo, 549.4, 1e-3);
    EXPECT_EQ(m.CSResult.PayerObligationMo, 892.0f);
    EXPECT_NEAR(m.CSResult.CSTransferMo, -178.19, 5e-3);
}

TEST_F(Guideline, SharedWithoutOvernights)
{
    // No parenting time entered: both averages 0 leave nothing to weigh; the transfer is 0,
    // no figure is infinite or NaN, and the comparison (both multipliers 1.1) finds nothing.
    SetCase("Shared", 2, 24000.0f, 36000.0f);
    m.CompareSoleFlag = 1;
    m.PayerDayCareMo = 50.0f;
    Run();
    EXPECT_EQ(m.CSResult.CSTransferMo, 0.0f);
    EXPECT_EQ(m.CustodyType, "Shared");
    EXPECT_FALSE(out.Notice);
    EXPECT_EQ(out.ChildSupportText, "$0");
    for (float v : {m.CSResult.CSTransferMo, m.CSResult.TierSupport1Mo, m.CSResult.TierSupport2Mo, m.CSResult.ClaimObligationMo, m.CSResult.PayerObligationMo,
                    m.CSResult.PayerNetExpenseMo, m.CSResult.ClaimNightsFactor, m.CSResult.PayerNightsFactor})
        EXPECT_TRUE(std::isfinite(v));
    // Tier = 0 - (Other party's expense share 30 - its 50 paid) = 20.
    EXPECT_EQ(m.CSResult.TierSupport1Mo, 20.0f);
}

TEST_F(Guideline, SplitCustody)
{
    // Two minors, the younger with the Claimant. Size 1: the child is in the Claimant's
    // family, transfer = the Other party's share 554. Size 2: one child in each family
    // (924 each); the Claimant owes 370 for the Other party's family, the Other party 554
    // for the Claimant's: 554 - 370 = 184.
    SetCase("Split", 2, 24000.0f, 36000.0f);
    SetSplit({true, false});
    Run();
    EXPECT_EQ(m.CSResult.TierSupport1Mo, 554.0f);
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 924.0f);
    EXPECT_EQ(m.CSResult.OtherScheduleBasicMo, 924.0f);
    EXPECT_EQ(m.CSResult.OtherFamilyBasicMo, 924.0f);
    EXPECT_EQ(m.CSResult.ClaimOtherFamilyShareMo, 370.0f);
    EXPECT_EQ(m.CSResult.PayerOtherFamilyShareMo, 554.0f);
    EXPECT_EQ(m.CSResult.ClaimObligationMo, 370.0f);
    EXPECT_EQ(m.CSResult.PayerObligationMo, 554.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 184.0f);
    EXPECT_EQ(m.CSResult.TierSupport2Mo, 184.0f);

    // The younger with the Other party: size 1 counts that child in the Other party's family,
    // so the Claimant pays its share, -370 (not +554 as if the child lived with the Claimant).
    SetCase("Split", 2, 24000.0f, 36000.0f);
    SetSplit({false, true});
    Run();
    EXPECT_EQ(m.CSResult.TierSupport1Mo, -370.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 184.0f);
}

TEST_F(Guideline, SplitCustodyFamilyWithoutChildren)
{
    // Three minors, the two youngest with the Other party. Size 2: the Claimant's family has
    // none (0), the Other party's two (1,356); the Claimant owes 1,356 x 0.4 = 542.4 -> 542.
    // Size 3: 924 for the Claimant's one child, 1,356 for the Other party's two: 554 - 542 = 12.
    SetCase("Split", 3, 24000.0f, 36000.0f);
    SetSplit({false, false, true});
    Run();
    EXPECT_EQ(m.CSResult.TierSupport1Mo, -370.0f);
    EXPECT_EQ(m.CSResult.TierSupport2Mo, -542.0f);
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 924.0f);
    EXPECT_EQ(m.CSResult.OtherScheduleBasicMo, 1356.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 12.0f);
}

TEST_F(Guideline, SplitCustodyExpenses)
{
    // Younger with the Claimant; the Claimant pays 200 of day care, the Other party 100 of
    // health insurance. Each family carries the expenses its parent pays: 200 and 100.
    // Expense shares 300 x 0.4 = 120 and 180. Obligations:
    // Claimant (120 - 200) / 2 + 370 = 330; Other party (180 - 100) / 2 + 554 = 594;
    // transfer 264; tier 2 = 264 - (180 - 100) = 184.
    SetCase("Split", 2, 24000.0f, 36000.0f);
    SetSplit({true, false});
    m.ClaimDayCareMo = 200.0f;
    m.PayerHealthInsMo = 100.0f;
    Run();
    EXPECT_EQ(m.CSResult.FamilyExpensesMo, 200.0f);
    EXPECT_EQ(m.CSResult.OtherFamilyExpensesMo, 100.0f);
    EXPECT_EQ(m.CSResult.ClaimExpenseShareMo, 120.0f);
    EXPECT_EQ(m.CSResult.PayerExpenseShareMo, 180.0f);
    EXPECT_EQ(m.CSResult.ClaimObligationMo, 330.0f);
    EXPECT_EQ(m.CSResult.PayerObligationMo, 594.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 264.0f);
    EXPECT_EQ(m.CSResult.TierSupport2Mo, 184.0f);
    EXPECT_EQ(m.CSResult.PayerNetExpenseMo, 80.0f);
}

TEST_F(Guideline, TiersByFamilySize)
{
    // "Cust" with four minors: tiers 924, 1,356, 1,639, 1,831 x 0.6 = 554, 814 (813.6),
    // 983 (983.4), 1,099 (1,098.6); tiers 5 and 6 cleared; the case keeps its 4 minors.
    SetCase("Cust", 4, 24000.0f, 36000.0f);
    m.CSResult.TierSupport5Mo = m.CSResult.TierSupport6Mo = 77.0f;
    Run();
    EXPECT_EQ(m.CSResult.TierSupport1Mo, 554.0f);
    EXPECT_EQ(m.CSResult.TierSupport2Mo, 814.0f);
    EXPECT_EQ(m.CSResult.TierSupport3Mo, 983.0f);
    EXPECT_EQ(m.CSResult.TierSupport4Mo, 1099.0f);
    EXPECT_EQ(m.CSResult.TierSupport5Mo, 0.0f);
    EXPECT_EQ(m.CSResult.TierSupport6Mo, 0.0f);
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 1831.0f) << "the figures of the last family size stand";
    EXPECT_EQ(m.MinorChildren, 4);
}

TEST_F(Guideline, NoMinors)
{
    SetCase("NoMinors", 0, 24000.0f, 36000.0f);
    m.CSResult.ScheduleBasicMo = m.CSResult.OtherScheduleBasicMo = m.CSResult.CSTransferMo = m.CSResult.TierSupport1Mo = 9.0f;
    Run();
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 0.0f);
    EXPECT_EQ(m.CSResult.OtherScheduleBasicMo, 0.0f);
    EXPECT_EQ(m.CSResult.CSTransferMo, 0.0f);
    EXPECT_EQ(m.CSResult.TierSupport1Mo, 0.0f);
    EXPECT_EQ(out.ChildSupportText, "$0");
    EXPECT_EQ(m.MinorChildren, 0);
}

TEST_F(Guideline, AlimonyRunHandOff)
{
    // During an alimony run the case window keeps its text (there is none to write); the
    // transfer goes to EstChildSupportMo, positive for a custodial Other party.
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    m.AlimonyRunFlag = 1;
    Run();
    EXPECT_EQ(m.AlimonyResults.EstChildSupportMo, 554.0f);
    EXPECT_FALSE(out.ChildSupportText);

    SetCase("NonCust", 1, 24000.0f, 36000.0f);
    m.AlimonyRunFlag = 1;
    Run();
    EXPECT_EQ(m.CSResult.CSTransferMo, -370.0f);
    EXPECT_EQ(m.AlimonyResults.EstChildSupportMo, 370.0f);

    // The sign is turned at the end of every "NonCust" run, alimony run or not.
    SetCase("NonCust", 1, 24000.0f, 36000.0f);
    m.AlimonyResults.EstChildSupportMo = -25.0f;
    Run();
    EXPECT_EQ(m.AlimonyResults.EstChildSupportMo, 25.0f);
    EXPECT_EQ(out.ChildSupportText, "-$370");
}

TEST_F(Guideline, ExtrapolationAboveTheSchedule)
{
    // 16,000 + 24,000 = 40,000 a month, one child, "Cust": the Other party's 0.6 of
    // the top row 3,163 = 1,897.8 -> 1,898; of Linear 3,763 = 2,257.8 -> 2,258;
    // of Curve 3,671 = 2,202.6 -> 2,203.
    struct Case {
        const char* name;
        void (ChildSupportCase::*choose)();
        int16_t flag;
        float basic;
        float transfer;
    };
    const Case cases[] = {
        {"dont", &ChildSupportCase::ChooseDont, 0, 3163.0f, 1898.0f},
        {"Linear", &ChildSupportCase::ChooseLinear, 1, 3763.0f, 2258.0f},
        {"Curve", &ChildSupportCase::ChooseCurve, 1, 3671.0f, 2203.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCase("Cust", 1, 192000.0f, 288000.0f);
        (this->*c.choose)();
        m.ExtrapolateFlag = static_cast<int16_t>(1 - c.flag);  // the run sets it from Form1's dont
        Run();
        EXPECT_EQ(m.ExtrapolateFlag, c.flag);
        EXPECT_EQ(m.CSResult.ScheduleBasicMo, c.basic);
        EXPECT_EQ(m.CSResult.CSTransferMo, c.transfer);
    }

    // A mark without the flag counts for nothing: the marks are read only to extend.
    SetCase("Cust", 1, 192000.0f, 288000.0f);
    in.DontExtrapolate = true;
    in.Extension = {.Linear = true, .Curve = true};
    Run();
    EXPECT_EQ(m.CSResult.ScheduleBasicMo, 3163.0f);
}

TEST_F(Guideline, SoleCustodyComparisonNotice)
{
    // Claimant 1,500 and the Other party 3,500 a month, 273 and 92 nights: basic 1,386,
    // shares 415.8 -> 416 and 970.2 -> 970, multipliers 1.0 and 1.1, obligations 416 and
    // 1,067, transfer (273 x 1,067 - 92 x 416) / 365 = 693.20. As "Cust" the Other party's
    // share 924 x 0.7 = 646.8 -> 647 is lower: the notice.
    SetCase("Shared", 1, 18000.0f, 42000.0f);
    SetNights(273.0f);
    m.CompareSoleFlag = 1;
    Run();
    EXPECT_EQ(m.CustodyType, "Shared");
    EXPECT_NEAR(m.CSResult.CSTransferMo, 693.20, 5e-3);
    EXPECT_EQ(m.CompareSoleFlag, 0);
    EXPECT_FLOAT_EQ(m.CSResult.ClaimNightsFactor, 1.0f);
    EXPECT_FLOAT_EQ(m.CSResult.PayerNightsFactor, 1.1f);
    EXPECT_TRUE(out.ComparedWithSole) << "run as sole custody, then as shared again";
    EXPECT_EQ(out.ChildSupportText, "$693");
    ASSERT_TRUE(out.Notice);
    EXPECT_EQ(out.Notice->SoleTransferMo, 647.0f);
    EXPECT_NEAR(out.Notice->SharedTransferMo, 693.20, 5e-3);
    EXPECT_EQ(out.Notice->Text,
              "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be $647"
              " Which Is Lower Than The Shared Custody Support Of $693"
              " Just Calculated. You Probably Want To Run This Case As Sole Custody. ");

    // A rerun of the same case (flag now 0) makes no comparison.
    Run();
    EXPECT_FALSE(out.Notice);
    EXPECT_FALSE(out.ComparedWithSole);
}

TEST_F(Guideline, SoleCustodyComparisonWithoutNotice)
{
    // 100 nights: shared -198.41; as "NonCust" -370 is not lower: no notice.
    SetCase("Shared", 1, 24000.0f, 36000.0f);
    SetNights(100.0f);
    m.CompareSoleFlag = 1;
    Run();
    EXPECT_NEAR(m.CSResult.CSTransferMo, -198.41, 5e-3);
    EXPECT_EQ(m.CustodyType, "Shared");
    EXPECT_EQ(m.CompareSoleFlag, 0);
    EXPECT_TRUE(out.ComparedWithSole);
    EXPECT_FALSE(out.Notice);

}

TEST_F(Guideline, SoleCustodyComparisonWithoutOvernightsMultiplier)
{
    // Both parties above 109 nights (both multipliers 1.0): the comparison is still made.
    struct Case {
        const char* what;
        int minors;
        float claimGrossYr;
        float payerGrossYr;
        float claimNights;
        float shared;  // the shared transfer
        float sole;    // the sole-custody transfer, when it is the lower one
        const char* text;
    };
    const Case cases[] = {
        // 2 children, 1,900 and 100 a month, combined 2,000 (591): basic 886.5, shares 0.95 and
        // 0.05: 842.175 -> 842 and 44.325 -> 44; transfer (110 x 44 - 255 x 842) / 365 = -574.99.
        // As "NonCust" the Claimant owes 591 x 0.95 = 561.45 -> 561, which is lower.
        {"shared above sole", 2, 22800.0f, 1200.0f, 110.0f, -574.99f, -561.0f,
         "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be $561"
         " Which Is Lower Than The Shared Custody Support Of $575"
         " Just Calculated. You Probably Want To Run This Case As Sole Custody. "},
        // 1 child, 2,000 and 3,000 a month, 182.5 nights each: basic 1,386, shares 554 and 832,
        // transfer (182.5 x 832 - 182.5 x 554) / 365 = 139; as "Cust" 554: no notice.
        {"shared below sole", 1, 24000.0f, 36000.0f, 182.5f, 139.0f, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCase("Shared", c.minors, c.claimGrossYr, c.payerGrossYr);
        SetNights(c.claimNights);
        m.CompareSoleFlag = 1;
        Run();
        EXPECT_FLOAT_EQ(m.CSResult.ClaimNightsFactor, 1.0f);
        EXPECT_FLOAT_EQ(m.CSResult.PayerNightsFactor, 1.0f);
        EXPECT_TRUE(out.ComparedWithSole);
        EXPECT_EQ(m.CompareSoleFlag, 0);
        EXPECT_EQ(m.CustodyType, "Shared");
        EXPECT_NEAR(m.CSResult.CSTransferMo, c.shared, 5e-3) << "the shared figures stand";
        if (c.text) {
            ASSERT_TRUE(out.Notice);
            EXPECT_EQ(out.Notice->SoleTransferMo, c.sole);
            EXPECT_NEAR(out.Notice->SharedTransferMo, c.shared, 5e-3);
            EXPECT_EQ(out.Notice->Text, c.text);
        } else {
            EXPECT_FALSE(out.Notice);
        }
    }
}

TEST_F(Guideline, CaseStateRestoredAfterRun)
{
    SetCase("Cust", 3, 24000.0f, 36000.0f);
    Run();
    EXPECT_EQ(m.MinorChildren, 3);
    EXPECT_EQ(m.CustodyType, "Cust");

    // The sole-custody comparison switches the custody and walks the minors in its reruns:
    // the shared case keeps both.
    SetCase("Shared", 3, 24000.0f, 36000.0f);
    SetNights(100.0f);
    m.CompareSoleFlag = 1;
    Run();
    ASSERT_TRUE(out.ComparedWithSole);
    EXPECT_EQ(m.CustodyType, "Shared");
    EXPECT_EQ(m.MinorChildren, 3);
}

}  // namespace
