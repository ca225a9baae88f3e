/*
 * Weighs how revised dependents and overnights change child support and each party's taxes and net
 * income. Run makes one child support run on a by-value copy of the case, with the alimony and
 * sole-comparison flags cleared. It reads the transfer back from the run's formatted text and each
 * party's income tax from the copy. RevisedCase builds the "after" copy, and CompareDependsChange
 * runs the case as it stands and that copy. LayOutDependsChange then derives the changes, picks
 * receiver and payer, and fills the support lines, notes and both parties' pictures. AcceptedCount
 * and AcceptedNights decide which typed revisions are taken.
 */
#include "parentingcalc/DependsChange.h"

#include "parentingcalc/NightsAndShares.h"
#include "runtime/FigureText.h"

#include "runtime/Helpers.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A party whose tier nights go from at least 182.5 down below it gets the filing-status notes.
// kMonths turns monthly amounts into yearly ones, and the family size clamps at 6 when it indexes
// the tier-night arrays.
constexpr float kHalfYear = 182.5f;
constexpr double kMonths = 12.0;
constexpr int32_t kLargestFamily = 6;

// Whole-dollar text used for every amount in the lines. Gain is called only with amounts its
// callers have already found positive, so the "+" never sits before a minus.
std::string F(double amount)
{
    return runtime::Format(amount, "$####0");
}

std::string Gain(double amount)
{
    return "+" + F(amount);
}

// State tax + federal tax - federal credits, in single precision; payroll taxes are not part of it.
float IncomeTax(const PartyTaxResult& t)
{
    const float stateAndFederal = t.StateTaxYr + t.FedTaxYr;
    return stateAndFederal - t.FedCreditsYr;
}

struct Side {
    double transferMo = 0.0;  // whole dollars, as the child support box shows it
    float claimTax = 0.0f;
    float payerTax = 0.0f;
};

// One child support run on a copy. The sole-custody comparison is not run: its notice advises
// on the case type, which is not what the calculator is asked.
Side Run(CaseModel c, const ChildSupportInputs& in)
{
    // Both flags are cleared on the copy alone, since c is taken by value; the caller's case keeps
    // its own.
    c.AlimonyRunFlag = 0;
    c.CompareSoleFlag = 0;
    const ChildSupportOutcome out = CalculateCS(c, in);
    // The transfer is taken from the displayed text, not from a number. With no text, Val reads
    // the empty string, and with currency characters stripped it reads what the child support box
    // shows.
    std::string text = out.ChildSupportText.value_or(std::string());
    runtime::RemoveCurrencyChars(text);
    // The taxes come from the copy after CalculateCS, so they are whatever that run left there.
    return {runtime::Val(text), IncomeTax(c.ClaimTax), IncomeTax(c.PayerTax)};
}

// Halves go to the even whole number, so 2.5 gives 2 and 3.5 gives 4.
int32_t WholeCount(float count)
{
    return static_cast<int32_t>(runtime::RoundHalfEven(count));
}

// The three lines of a party's own taxes and net income, which read alike for both parties.
void TaxAndNetLines(std::vector<AdjustmentLine>& lines, float taxChange, double netChange)
{
    // taxChange is before minus after, so a negative value means more tax paid. For example, 5000
    // before and 5300 after gives -300, which prints as an increase of F(-300).
    if (taxChange < 0)
        lines.push_back({"  Increase In Tax Paid/Yr   ", F(taxChange)});
    else if (taxChange == 0)
        lines.push_back({"  No Change In Tax Paid/Yr   ", F(0)});
    else
        lines.push_back({"  Decrease In Tax Paid/Yr   ", Gain(taxChange)});
    lines.push_back({"", "----------"});
    if (netChange < 0)
        lines.push_back({"  Decrease In Net Income/Yr:   ", F(netChange)});
    else if (netChange == 0)
        lines.push_back({"  No Change In Net Income/Yr:   ", F(0)});
    else
        lines.push_back({"  Increase In Net Income/Yr:   ", Gain(netChange)});
}

// Added after each party's threshold note, so when both parties cross, it appears twice.
const char* const kFilingNote =
    " Consequently, There May Be Tax Implications Beyond This Calculation Which Uses Each Party's Existing Tax "
    "Filling Status.";

} // namespace

// A negative count of minors gives 0, and 8 minors give 6.
int32_t DependsFamilySize(const CaseModel& m)
{
    return std::clamp(m.MinorChildren, int32_t{0}, kLargestFamily);
}

CaseModel RevisedCase(const CaseModel& m, const DependsRevision& revised)
{
    // Only the four counts and the one tier's nights change; the overnights go in as typed,
    // unrounded.
    CaseModel r = m;
    r.ClaimStateExemptions = WholeCount(revised.ClaimDependents);
    r.PayerStateExemptions = WholeCount(revised.PayerDependents);
    r.ClaimChildrenUnder17 = WholeCount(revised.ClaimDepend17);
    r.PayerChildrenUnder17 = WholeCount(revised.PayerDepend17);
    const int32_t k = DependsFamilySize(m);
    r.ClaimTierNights[k] = revised.ClaimNights;
    r.PayerTierNights[k] = revised.PayerNights;
    return r;
}

DependsComparison CompareDependsChange(const CaseModel& m, const ChildSupportInputs& in,
                                       const DependsRevision& revised, bool claimantIsParent1)
{
    // Both runs use the same inputs; only the case differs, and m itself is copied, never changed.
    const Side before = Run(m, in);
    const Side after = Run(RevisedCase(m, revised), in);
    DependsFigures figures;
    // The transfer narrows to float here. A whole-dollar amount up to 2^24 passes through
    // unchanged.
    figures.OrigChildSupportMo = static_cast<float>(before.transferMo);
    figures.NewChildSupportMo = after.transferMo;
    figures.ClaimTaxBefore = before.claimTax;
    figures.PayerTaxBefore = before.payerTax;
    figures.ClaimTaxAfter = after.claimTax;
    figures.PayerTaxAfter = after.payerTax;
    return LayOutDependsChange(figures, m, revised, claimantIsParent1);
}

// Arithmetic only, with no engine run, so any pair of figures can be laid out.
DependsComparison LayOutDependsChange(const DependsFigures& figures, const CaseModel& m,
                                      const DependsRevision& revised, bool claimantIsParent1)
{
    const std::string claimLabel = claimantIsParent1 ? "Parent 1" : "Parent 2";
    const std::string otherLabel = claimantIsParent1 ? "Parent 2" : "Parent 1";

    DependsComparison c;
    c.OrigChildSupportMo = figures.OrigChildSupportMo;
    c.NewChildSupportMo = figures.NewChildSupportMo;
    c.ClaimTaxBefore = figures.ClaimTaxBefore;
    c.PayerTaxBefore = figures.PayerTaxBefore;
    c.ClaimTaxAfter = figures.ClaimTaxAfter;
    c.PayerTaxAfter = figures.PayerTaxAfter;
    // Before minus after: 5000 before and 4700 after gives +300, meaning the party is better off.
    c.ClaimTaxChangeYr = c.ClaimTaxBefore - c.ClaimTaxAfter;
    c.PayerTaxChangeYr = c.PayerTaxBefore - c.PayerTaxAfter;

    const double orig = c.OrigChildSupportMo;
    const double now = c.NewChildSupportMo;
    // The transfer is positive when the Other party pays the Claimant, so what the Claimant
    // receives changes by 12 x (now - orig), and the Other party's payments by the opposite. For
    // example, orig 500, now 450 and a Claimant tax change of +300 give 300 - 600 = -300 for the
    // Claimant. The Other party gets its own tax change + 600.
    c.ClaimNetChangeYr = c.ClaimTaxChangeYr - kMonths * (orig - now);
    c.PayerNetChangeYr = c.PayerTaxChangeYr + kMonths * (orig - now);

    // Who receives and who pays: the Other party receives only when it does so after the change,
    // or when neither side has the Claimant receiving.
    if (now >= 0 && orig >= 0) {
        c.SupportChangeMo = orig - now;
    } else if (now <= 0 && orig <= 0) {
        c.SupportChangeMo = now - orig;
        c.Receiver = kOtherPartyPicture;
        c.Payer = kClaimantPicture;
    } else if (now > 0 && orig < 0) {
        c.SupportChangeMo = orig - now;
        c.Notes.emplace_back(" Claimant Went From Payer To Payee");
    } else {
        c.SupportChangeMo = now - orig;
        c.Receiver = kOtherPartyPicture;
        c.Payer = kClaimantPicture;
        c.Notes.emplace_back(" Other Party Went From Payer To Payee");
    }
    // d < 0 always means the receiving party gets more, whichever party that is.
    const double d = c.SupportChangeMo;

    // Any custody type other than exactly "Shared" gets only the before line, with no after line,
    // difference or overnight notes.
    if (m.CustodyType != "Shared") {
        c.SupportLines.push_back(" Child Support = " + F(orig) + " (" + F(kMonths * orig) + "/Yr)");
    } else {
        const int32_t k = DependsFamilySize(m);
        // Only a drop from at least 182.5 to below it is noted; a rise across the line adds
        // nothing.
        if (m.ClaimTierNights[k] >= kHalfYear && revised.ClaimNights < kHalfYear) {
            c.Notes.emplace_back(" Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In The "
                                 "Filing Status Of The Parties.");
            c.Notes.emplace_back(kFilingNote);
        }
        if (m.PayerTierNights[k] >= kHalfYear && revised.PayerNights < kHalfYear) {
            c.Notes.emplace_back(" Other Party's Overnights Decreased Below 182.5, Which May Result In A Change In "
                                 "The Filing Status Of The Parties.");
            c.Notes.emplace_back(kFilingNote);
        }
        c.SupportLines.push_back(" Original Child Support = " + F(orig) + " (" + F(kMonths * orig) + "/Yr)");
        c.SupportLines.push_back(" Child Support/Mo After Revised Overnights = " + F(now) + " (" +
                                 F(kMonths * now) + "/Yr)");
        // The difference line shows the size only; the party pictures show which way it went.
        if (d == 0)
            c.SupportLines.push_back(" No Difference In Child Support Amounts = " + F(0) + " (" + F(0) + "/Yr)");
        else
            c.SupportLines.push_back(" Difference In Child Support Amounts = " + F(std::fabs(d)) + " (" +
                                     F(kMonths * std::fabs(d)) + "/Yr)");
    }

    // Each picture's heading goes in first, before the support, tax and net lines that follow.
    std::vector<AdjustmentLine>& claim = c.PartyLines[kClaimantPicture];
    std::vector<AdjustmentLine>& other = c.PartyLines[kOtherPartyPicture];
    claim.push_back({" " + claimLabel + "'s (Claimant) Income Adjustments /Yr", ""});
    other.push_back({" " + otherLabel + "'s (Other Party) Income Adjustments/Yr", ""});

    // The branches above always leave Receiver and Payer on different pictures, so each picture
    // gets exactly one child support line.
    std::vector<AdjustmentLine>& receiver = c.PartyLines[static_cast<std::size_t>(c.Receiver)];
    // With d = -50, the receiver shows Gain(600); with d = 50, F(-600).
    if (d < 0)
        receiver.push_back({"  Increase In Child Support Received/Yr   ", Gain(-kMonths * d)});
    else if (d == 0)
        receiver.push_back({"  No Change In Child Support Received/Yr   ", F(0)});
    else
        receiver.push_back({"  Decrease In Child Support Received/Yr   ", F(-kMonths * d)});

    std::vector<AdjustmentLine>& payer = c.PartyLines[static_cast<std::size_t>(c.Payer)];
    // The payer's amounts have the sign opposite to the receiver's: d = -50 gives F(-600) paid,
    // and d = 50 gives Gain(600).
    if (d < 0)
        payer.push_back({"  Increase In Child Support Paid/Yr   ", F(kMonths * d)});
    else if (d == 0)
        payer.push_back({"  No Change In Child Support Paid/Yr   ", F(0)});
    else
        payer.push_back({"  Decrease In Child Support Paid/Yr   ", Gain(kMonths * d)});

    TaxAndNetLines(claim, c.ClaimTaxChangeYr, c.ClaimNetChangeYr);
    TaxAndNetLines(other, c.PayerTaxChangeYr, c.PayerNetChangeYr);
    return c;
}

// A fractional count is kept, but its rounding must fit: 32767.4 is taken, while 32767.5 rounds to
// the even 32768 and is refused.
std::optional<float> AcceptedCount(std::string_view text)
{
    // A count of people: digits, a point, thousands commas; no sign, no "$".
    const std::optional<double> value = runtime::FigureValue(text, {.Point = true, .Currency = false});
    // The computation holds the rounded count in 16 bits.
    if (!value || runtime::RoundHalfEven(*value) > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<float> AcceptedNights(std::string_view text)
{
    // Both parties' nights boxes use the Claimant-nights range, 0 to 365; a "$" is read, and a
    // minus is read and then refused by the range.
    const std::optional<double> value =
        parentingcalc::TimeFigureValue(parentingcalc::TimeFigure::ClaimNights, text);
    if (!value)
        return std::nullopt;
    return static_cast<float>(*value);
}
