// The dependency and overnights what-if comparison: both sides are child support runs of
// copies of the case (the alimony in force included, whatever road ran last), the revised
// case they run on, the roles and lines of the worked examples, and the reading of the boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ChildSupportEngine.h"
#include "parentingcalc/DependsChange.h"
#include "runtime/Helpers.h"

namespace {

// Puts the same yearly wages into each income figure of a party, so earned, total, FICA, federal
// and state bases and gross income all agree.
void Wages(PartyIncome& p, float wagesYr)
{
    p.EarnedAmt = p.TotalAmt = p.FicaWages = wagesYr;
    p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr;
}

// Two minors, taxed wages: the Claimant 40,000 and head of household with both children as
// dependents, the Other party 90,000.
CaseModel TwoChildCase(const std::string& custody, float claimNights = 0.0f)
{
    CaseModel m;
    // Reset gives a blank case before the two-child figures are set over it.
    m.Reset();
    m.CustodyType = custody;
    m.MinorChildren = m.ChildrenOfMarriage = 2;
    m.ClaimFilingStatus = "Head";
    m.PayerFilingStatus = "Single";
    m.ClaimStateExemptions = 3;
    m.PayerStateExemptions = 1;
    m.ClaimChildrenUnder17 = 2;
    m.ClaimCountyCode = m.PayerCountyCode = "5R";
    Wages(m.ClaimIncome, 40000.0f);
    Wages(m.PayerIncome, 90000.0f);
    // Only shared custody gets overnights; with sole custody they stay as Reset left them.
    if (custody == "Shared") {
        m.ClaimOvernightsYr = claimNights;
        m.PayerOvernightsYr = 365.0f - claimNights;
        // Tiers 1 to 6 all take the same nights, so whichever family size is read finds the case's
        // split. Entry 0 stays as Reset left it.
        for (int k = 1; k <= 6; ++k) {
            m.ClaimTierNights[k] = claimNights;
            m.PayerTierNights[k] = 365.0f - claimNights;
        }
    }
    return m;
}

// Builds a revision that repeats the case's own counts and the nights at its family-size tier, so
// RevisedCase on it gives back the same figures. The fields are in this order: the Claimant's and
// the Other party's state exemptions, then their children under 17, then their nights.
DependsRevision Unchanged(const CaseModel& m)
{
    const int k = DependsFamilySize(m);
    return {static_cast<float>(m.ClaimStateExemptions), static_cast<float>(m.PayerStateExemptions),
            static_cast<float>(m.ClaimChildrenUnder17), static_cast<float>(m.PayerChildrenUnder17),
            m.ClaimTierNights[k], m.PayerTierNights[k]};
}

// A child support run from the child support button, on a copy: transfer and income taxes.
struct Direct {
    // Monthly child support transfer in whole dollars; it is positive when the Other party pays
    // the Claimant, as the later checks show.
    float transfer;
    // Yearly state plus federal tax, less federal credits.
    float claimTax;
    float payerTax;
};
// The case is taken by value, so the run never changes the caller's model.
Direct RunDirect(CaseModel c)
{
    // The flag is cleared as for a run from the child support button, while the alimony award in
    // AlimonyResults stays in force.
    c.AlimonyRunFlag = 0;
    CalculateCS(c, ChildSupportInputs{});
    const auto tax = [](const PartyTaxResult& t) { return t.StateTaxYr + t.FedTaxYr - t.FedCreditsYr; };
    // The transfer is rounded before the float cast, so the comparison's support figures must
    // equal these whole dollars exactly.
    return {static_cast<float>(runtime::RoundToWhole(c.CSResult.CSTransferMo)), tax(c.ClaimTax),
            tax(c.PayerTax)};
}


TEST(DependsChange, BothSidesAreChildSupportRunsOfTheCaseAndItsRevision)
{
    struct Case {
        const char* what;
        CaseModel m;
        DependsRevision revised;
    };
    // At 200 nights the Claimant has most of the year; the first revision drops this to 100.
    CaseModel shared = TwoChildCase("Shared", 200.0f);
    CaseModel sole = TwoChildCase("Cust");
    // After the alimony road: its flag up and its award in force.
    CaseModel afterAlimony = TwoChildCase("Cust");
    afterAlimony.AlimonyRunFlag = 1;
    afterAlimony.AlimonyResults.AlimonyTransferMo = 1500.0f;
    afterAlimony.AlimonyResults.EstChildSupportMo = 321.0f;
    // The revisions are in field order. The first keeps the counts and moves 100 nights to the
    // Other party. The second moves one exemption and one child under 17 to the Other party under
    // sole custody, with nights of 0 and 365. The third repeats the case.
    const Case cases[] = {
        {"fewer overnights with the Claimant", shared, {3, 1, 2, 0, 100, 265}},
        {"a child claimed by the Other party instead", sole, {2, 2, 1, 1, 0, 365}},
        {"the same dependents after an alimony run", afterAlimony, Unchanged(afterAlimony)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseModel before = c.m;
        const DependsComparison r = CompareDependsChange(c.m, ChildSupportInputs{}, c.revised, true);
        // The caller's case must be left as it was after the comparison.
        EXPECT_TRUE(c.m == before);

        // The expected figures come from separate direct runs on the case and on its revision.
        const Direct was = RunDirect(c.m);
        const Direct now = RunDirect(RevisedCase(c.m, c.revised));
        EXPECT_EQ(r.OrigChildSupportMo, was.transfer);
        EXPECT_EQ(r.NewChildSupportMo, now.transfer);
        EXPECT_EQ(r.ClaimTaxBefore, was.claimTax);
        EXPECT_EQ(r.PayerTaxBefore, was.payerTax);
        EXPECT_EQ(r.ClaimTaxAfter, now.claimTax);
        EXPECT_EQ(r.PayerTaxAfter, now.payerTax);
        // The tax change is before less after, so a positive figure is tax saved.
        EXPECT_EQ(r.ClaimTaxChangeYr, was.claimTax - now.claimTax);
        // Worked example: support falling from 200 to -50 a month takes 12 × 250 = 3000 a year
        // from the Claimant's net and adds it to the Other party's. Each party's own tax saving is
        // then added to its net.
        EXPECT_DOUBLE_EQ(r.ClaimNetChangeYr, r.ClaimTaxChangeYr - 12.0 * (r.OrigChildSupportMo - r.NewChildSupportMo));
        EXPECT_DOUBLE_EQ(r.PayerNetChangeYr, r.PayerTaxChangeYr + 12.0 * (r.OrigChildSupportMo - r.NewChildSupportMo));
    }

    // The revisions do move the figures, each the way it should.
    const DependsComparison fewerNights = CompareDependsChange(shared, {}, cases[0].revised, true);
    // Positive support is paid by the Other party, and negative support by the Claimant.
    EXPECT_GT(fewerNights.OrigChildSupportMo, 0.0f) << "the Other party pays with 200 nights for the Claimant";
    EXPECT_LT(fewerNights.NewChildSupportMo, 0.0) << "the Claimant pays with 100";
    const DependsComparison moved = CompareDependsChange(sole, {}, cases[1].revised, true);
    EXPECT_LT(moved.ClaimTaxChangeYr, 0.0f) << "the Claimant pays more tax";
    EXPECT_GT(moved.PayerTaxChangeYr, 0.0f) << "the Other party pays less";

    // With the award in force on both sides, the same values show no difference at all, though
    // the support without the award is another figure.
    const DependsComparison same = CompareDependsChange(afterAlimony, {}, cases[2].revised, true);
    // The third revision repeats the case, so with the award in both runs nothing changes.
    EXPECT_EQ(same.NewChildSupportMo, same.OrigChildSupportMo);
    EXPECT_EQ(same.ClaimTaxChangeYr, 0.0f);
    EXPECT_EQ(same.PayerNetChangeYr, 0.0);
    CaseModel withoutAward = afterAlimony;
    withoutAward.AlimonyResults.AlimonyTransferMo = 0.0f;
    // Without the award the direct support is a different figure, which shows the award entered
    // both runs of the comparison.
    EXPECT_NE(RunDirect(withoutAward).transfer, same.OrigChildSupportMo);
}

TEST(DependsChange, RevisedCaseRoundsTheCountsAndReplacesTheWholeFamilysNights)
{
    CaseModel m = TwoChildCase("Shared", 150.0f);
    // The counts round halves to the even neighbour: 2.5 to 2, 3.5 to 4, 0.5 to 0 and 1.5 to 2.
    const CaseModel r = RevisedCase(m, {2.5f, 3.5f, 0.5f, 1.5f, 190.0f, 175.0f});
    EXPECT_EQ(r.ClaimStateExemptions, 2);
    EXPECT_EQ(r.PayerStateExemptions, 4);
    EXPECT_EQ(r.ClaimChildrenUnder17, 0);
    EXPECT_EQ(r.PayerChildrenUnder17, 2);
    // Two minors make family size 2, so only tier 2 takes the revised nights.
    EXPECT_EQ(r.ClaimTierNights[2], 190.0f);
    EXPECT_EQ(r.PayerTierNights[2], 175.0f);
    EXPECT_EQ(r.ClaimTierNights[1], 150.0f) << "the youngest alone keeps the case's nights";
    EXPECT_EQ(r.PayerTierNights[1], 215.0f);

    // Without minors the unused entry 0 takes them.
    m.MinorChildren = 0;
    // With no minors the family size is 0, and tier 2 keeps its 150.
    const CaseModel none = RevisedCase(m, {1, 1, 0, 0, 10, 355});
    EXPECT_EQ(none.ClaimTierNights[0], 10.0f);
    EXPECT_EQ(none.ClaimTierNights[2], 150.0f);
}

// Holds one layout check: the custody type, the figures fed in, and the support lines, notes and
// adjustment lines expected for each party.
struct LayoutCase {
    const char* what;
    const char* custody;
    // The figures are, in order: original and new monthly support, then the Claimant's and the
    // Other party's tax before, then the same two after, as the cases' tax changes show.
    DependsFigures figures;
    std::vector<std::string> support;
    std::vector<std::string> notes;
    std::vector<AdjustmentLine> claimant;
    std::vector<AdjustmentLine> other;
};

// The rule line that comes before each party's net income line.
const AdjustmentLine kRule{"", "----------"};
// Shown when a party's tax is the same before and after.
const AdjustmentLine kNoTaxChange{"  No Change In Tax Paid/Yr   ", "$0"};
// These headings are used when the Claimant is Parent 1.
const AdjustmentLine kClaimHeading{" Parent 1's (Claimant) Income Adjustments /Yr", ""};
const AdjustmentLine kOtherHeading{" Parent 2's (Other Party) Income Adjustments/Yr", ""};

TEST(DependsChange, LaysOutTheRolesAndTheLines)
{
    // In the first case, -100 to 150 is a change of 250 a month, or 3000 a year. With sole custody
    // only the original support line is shown; paying 300 instead of 500 saves 2400 a year, and
    // 100 more tax leaves 2300. A tax change of three or four cents keeps its Increase or Decrease
    // label but shows $0, with the Claimant's saving shown as +$0.
    const LayoutCase cases[] = {
        {"the Claimant goes from paying 100 to receiving 150", "Shared", {-100, 150, 0, 0, 0, 0},
         {" Original Child Support = -$100 (-$1200/Yr)", " Child Support/Mo After Revised Overnights = $150 ($1800/Yr)",
          " Difference In Child Support Amounts = $250 ($3000/Yr)"},
         {" Claimant Went From Payer To Payee"},
         {kClaimHeading, {"  Increase In Child Support Received/Yr   ", "+$3000"}, kNoTaxChange, kRule,
          {"  Increase In Net Income/Yr:   ", "+$3000"}},
         {kOtherHeading, {"  Increase In Child Support Paid/Yr   ", "-$3000"}, kNoTaxChange, kRule,
          {"  Decrease In Net Income/Yr:   ", "-$3000"}}},
        {"the Claimant pays 300 instead of 500, and 100 more tax", "Cust", {-500, -300, 5000, 9000, 5100, 9000},
         {" Child Support = -$500 (-$6000/Yr)"},
         {},
         {kClaimHeading, {"  Decrease In Child Support Paid/Yr   ", "+$2400"},
          {"  Increase In Tax Paid/Yr   ", "-$100"}, kRule, {"  Increase In Net Income/Yr:   ", "+$2300"}},
         {kOtherHeading, {"  Decrease In Child Support Received/Yr   ", "-$2400"}, kNoTaxChange, kRule,
          {"  Decrease In Net Income/Yr:   ", "-$2400"}}},
        {"the Other party goes from paying 200 to receiving 50", "Shared", {200, -50, 0, 3000, 0, 2900},
         {" Original Child Support = $200 ($2400/Yr)", " Child Support/Mo After Revised Overnights = -$50 (-$600/Yr)",
          " Difference In Child Support Amounts = $250 ($3000/Yr)"},
         {" Other Party Went From Payer To Payee"},
         {kClaimHeading, {"  Increase In Child Support Paid/Yr   ", "-$3000"}, kNoTaxChange, kRule,
          {"  Decrease In Net Income/Yr:   ", "-$3000"}},
         {kOtherHeading, {"  Increase In Child Support Received/Yr   ", "+$3000"},
          {"  Decrease In Tax Paid/Yr   ", "+$100"}, kRule, {"  Increase In Net Income/Yr:   ", "+$3100"}}},
        // A change of a few cents keeps its label, shown as $0.
        {"no change in support, cents of tax", "Shared", {300, 300, 1000.03f, 2000, 1000, 2000.04f},
         {" Original Child Support = $300 ($3600/Yr)", " Child Support/Mo After Revised Overnights = $300 ($3600/Yr)",
          " No Difference In Child Support Amounts = $0 ($0/Yr)"},
         {},
         {kClaimHeading, {"  No Change In Child Support Received/Yr   ", "$0"}, {"  Decrease In Tax Paid/Yr   ", "+$0"},
          kRule, {"  Increase In Net Income/Yr:   ", "+$0"}},
         {kOtherHeading, {"  No Change In Child Support Paid/Yr   ", "$0"}, {"  Increase In Tax Paid/Yr   ", "$0"},
          kRule, {"  Decrease In Net Income/Yr:   ", "$0"}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        CaseModel m = TwoChildCase(c.custody, 150.0f);
        // The figures are given directly, so no child support run takes place; the unchanged
        // revision leaves the notes nothing to report.
        const DependsComparison r = LayOutDependsChange(c.figures, m, Unchanged(m), true);
        EXPECT_EQ(r.SupportLines, c.support);
        EXPECT_EQ(r.Notes, c.notes);
        EXPECT_EQ(r.PartyLines[kClaimantPicture], c.claimant);
        EXPECT_EQ(r.PartyLines[kOtherPartyPicture], c.other);
    }

    // The Claimant as Parent 2.
    const CaseModel m = TwoChildCase("Cust");
    // Passing false makes the Claimant Parent 2, which swaps the parent numbers in both headings.
    const DependsComparison r = LayOutDependsChange({}, m, Unchanged(m), false);
    EXPECT_EQ(r.PartyLines[kClaimantPicture][0].Label, " Parent 2's (Claimant) Income Adjustments /Yr");
    EXPECT_EQ(r.PartyLines[kOtherPartyPicture][0].Label, " Parent 1's (Other Party) Income Adjustments/Yr");
}

TEST(DependsChange, OvernightNotesWhenAPartyFallsBelowHalfTheYear)
{
    const std::string claimNote = " Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In The "
                                  "Filing Status Of The Parties.";
    const std::string otherNote = " Other Party's Overnights Decreased Below 182.5, Which May Result In A Change In "
                                  "The Filing Status Of The Parties.";
    const std::string filing = " Consequently, There May Be Tax Implications Beyond This Calculation Which Uses Each "
                               "Party's Existing Tax Filling Status.";
    struct Case {
        const char* custody;
        float claimBefore, claimAfter;
        std::vector<std::string> notes;
    };
    // A note appears only with shared custody, and only when a party goes from at least 182.5
    // nights to below it. Going from 182.5 to 182 gives the Claimant's note, and 182 to 100 gives
    // none because it was already below. Going from 100 to 183 gives the Other party's note, since
    // that party falls from 265 to 182.
    const Case cases[] = {
        {"Shared", 182.5f, 182.0f, {claimNote, filing}},
        {"Shared", 182.0f, 100.0f, {}},
        {"Shared", 100.0f, 183.0f, {otherNote, filing}},
        {"Shared", 182.5f, 182.5f, {}},
        {"Cust", 182.5f, 100.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.custody) + " " + std::to_string(c.claimBefore) + " to " +
                     std::to_string(c.claimAfter));
        // The case is built as shared so its tiers hold the nights; the custody type under test is
        // set afterwards.
        CaseModel m = TwoChildCase("Shared", c.claimBefore);
        m.CustodyType = c.custody;
        DependsRevision revised = Unchanged(m);
        revised.ClaimNights = c.claimAfter;
        // The Other party takes the rest of the year.
        revised.PayerNights = 365.0f - c.claimAfter;
        EXPECT_EQ(LayOutDependsChange({}, m, revised, true).Notes, c.notes);
    }
}

TEST(DependsChange, AcceptedBoxes)
{
    struct Case {
        const char* text;
        std::optional<float> count;
        std::optional<float> nights;
    };
    // A count may carry thousands commas but no dollar sign, and must round within a 16-bit count.
    // Nights may carry a dollar sign but must lie from 0 to 365, so 1,000 reads as 1000 as a count
    // yet is refused as nights. Blank, negative, exponent, percent, hex, bracketed and partial
    // texts are refused by both.
    const Case cases[] = {
        {"3", 3.0f, 3.0f},
        {"2.5", 2.5f, 2.5f},
        {"0", 0.0f, 0.0f},
        {" 12 ", 12.0f, 12.0f},
        {"182.5", 182.5f, 182.5f},
        {"365", 365.0f, 365.0f},
        {"365.5", 365.5f, std::nullopt},  // overnights: 0 to 365 a year
        {"1,000", 1000.0f, std::nullopt},
        {"32767.4", 32767.4f, std::nullopt},
        {"32767.5", std::nullopt, std::nullopt},  // rounds to 32768: beyond a 16-bit count
        {"$3", std::nullopt, 3.0f},               // a count takes no dollar sign
        // Read whole or refused, never taken as another number.
        {"1e30", std::nullopt, std::nullopt},
        {"5e00", std::nullopt, std::nullopt},
        {"2,5", std::nullopt, std::nullopt},
        {"0,05", std::nullopt, std::nullopt},
        {"50%", std::nullopt, std::nullopt},
        {"&H10", std::nullopt, std::nullopt},
        {"3-", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"(2)", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"two", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AcceptedCount(c.text), c.count);
        EXPECT_EQ(AcceptedNights(c.text), c.nights);
    }
}

} // namespace
