#include "worksheetcalc/WorksheetLines.h"

#include <algorithm>

namespace worksheetcalc {

namespace {

// Shared physical custody adjustment of Worksheet B line 10: overnights with a parent (upper
// bound of the band, included) and the factor for that parent's line 9. Below the first band
// and above the last there is no adjustment.
// Source: court form CC-DR-035 (Worksheet B), line 10.
struct OvernightsBand {
    double UpTo;
    double Factor;
};
constexpr double kFirstAdjustedNights = 92.0;
constexpr OvernightsBand kOvernightsBands[] = {
    {94.0, 0.10}, {98.0, 0.08}, {102.0, 0.06}, {105.0, 0.04}, {109.0, 0.02},
};

// Above the schedule's top income the basic obligation is extended, not read from a row.
constexpr double kExtrapolatedAbove = kScheduleTopIncome;

}  // namespace

IncomeShareLines ComputeIncomeShares(const IncomeInputs& in, int32_t children, const ScheduleChoice& schedule)
{
    IncomeShareLines out;
    for (std::size_t p = 0; p < 2; ++p)
        out.Adjusted[p] = in.Income[p] - in.ChildSupportPaid[p] - in.AlimonyPaid[p] + in.AlimonyAwarded[p];
    out.Combined = out.Adjusted[0] + out.Adjusted[1];
    if (out.Combined == 0.0)
        out.Combined = kZeroCombinedIncome;

    const PerParent positive = {std::max(out.Adjusted[0], 0.0), std::max(out.Adjusted[1], 0.0)};
    const double positiveSum = positive[0] + positive[1];
    if (positiveSum > 0.0) {
        out.Share[0] = positive[0] / positiveSum;
        out.Share[1] = positive[1] / positiveSum;
    }

    double basic = 0.0;
    LookupSchedule2022(children, basic, out.Combined, schedule.ExtrapolateFlag, schedule.Extension);
    out.Basic = basic;
    return out;
}

bool ExtrapolatedMark(double combinedIncome, bool dontChecked)
{
    return !dontChecked && combinedIncome > kExtrapolatedAbove;
}

namespace {

ExpenseTotals Combine(const ExpenseInputs& e)
{
    return {e.ChildCare[0] + e.ChildCare[1], e.HealthInsurance[0] + e.HealthInsurance[1],
            e.ExtraordMedical[0] + e.ExtraordMedical[1], e.CashMedical[0] + e.CashMedical[1],
            e.Additional[0] + e.Additional[1]};
}

}  // namespace

std::optional<Column> WorksheetAPayer(Custody custody, ClaimantParent claimant, int copy)
{
    if (claimant == ClaimantParent::None)
        return std::nullopt;
    const Column claimantColumn = claimant == ClaimantParent::Parent1 ? Column::Parent1 : Column::Parent2;
    switch (custody) {
    case Custody::Custodial:
        return Other(claimantColumn);
    case Custody::NonCustodial:
        return claimantColumn;
    case Custody::Split:
        // The first family lives with the Claimant, the second with the Other party.
        return copy == 0 ? Other(claimantColumn) : claimantColumn;
    case Custody::NoMinors:
    case Custody::Shared:
        break;
    }
    return std::nullopt;
}

WorksheetALines ComputeWorksheetA(const IncomeInputs& income, const ExpenseInputs& expenses, int32_t children,
                                  std::optional<Column> payer, const ScheduleChoice& schedule)
{
    WorksheetALines out;
    out.Shares = ComputeIncomeShares(income, children, schedule);
    out.Expenses = Combine(expenses);
    const ExpenseTotals& t = out.Expenses;
    out.Total = out.Shares.Basic + t.ChildCare + t.HealthInsurance + t.ExtraordMedical + t.Additional + t.CashMedical;
    for (std::size_t p = 0; p < 2; ++p) {
        out.Obligation[p] = out.Total * out.Shares.Share[p];
        out.DirectPay[p] = expenses.ChildCare[p] + expenses.HealthInsurance[p] + expenses.ExtraordMedical[p] +
                           expenses.Additional[p] + expenses.CashMedical[p];
        out.Recommended[p] = out.Obligation[p] - out.DirectPay[p];
    }
    out.Payer = payer;
    if (payer)
        out.Order[Index(*payer)] = out.Recommended[Index(*payer)];
    return out;
}

double OvernightsAdjustmentFactor(double nights)
{
    if (!(nights >= kFirstAdjustedNights))
        return 0.0;
    for (const OvernightsBand& band : kOvernightsBands)
        if (nights <= band.UpTo)
            return band.Factor;
    return 0.0;
}

namespace {

// One expense of Worksheet C: each parent's share of the Combined amount and what the parent
// paid above that share.
void ShareAndExcess(const PerParent& paid, double combined, const PerParent& share, PerParent& shareLine,
                    PerParent& excessLine)
{
    for (std::size_t p = 0; p < 2; ++p) {
        shareLine[p] = share[p] * combined;
        excessLine[p] = std::max(paid[p] - shareLine[p], 0.0);
    }
}

// Line 16 when one parent owes the basic obligation of line 15.
RecommendedOrder OrderFromBasic(const PerParent& l14, const PerParent& l15, Column owes15)
{
    const std::size_t o = Index(owes15);
    const std::size_t x = Index(Other(owes15));
    RecommendedOrder r;
    if (l14[o] > l14[x]) {
        r.In = owes15;
        r.Amount[o] = l15[o] + l14[o];
    } else if (l14[o] < l14[x]) {
        if (l15[o] > l14[x]) {
            r.In = owes15;
            r.Amount[o] = l15[o] - l14[x];
        } else {
            r.In = Other(owes15);
            r.Amount[x] = l14[x] - l15[o];
        }
    } else {
        r.In = owes15;
        r.Amount[o] = l15[o];
    }
    return r;
}

}  // namespace

RecommendedOrder ComputeLine16(const PerParent& line14, Column line14Column, const PerParent& line15)
{
    if (line15[1] > line15[0])
        return OrderFromBasic(line14, line15, Column::Parent2);
    if (line15[0] > line15[1])
        return OrderFromBasic(line14, line15, Column::Parent1);
    // No basic obligation either way: the Worksheet C amount alone is the order.
    RecommendedOrder r;
    r.In = line14Column;
    r.Amount[Index(line14Column)] = line14[Index(line14Column)];
    return r;
}

WorksheetBLines ComputeWorksheetB(const IncomeInputs& income, const PerParent& overnights,
                                  const ExpenseInputs& expenses, int32_t children, const ScheduleChoice& schedule)
{
    WorksheetBLines out;
    out.Shares = ComputeIncomeShares(income, children, schedule);
    const PerParent& share = out.Shares.Share;
    out.AdjustedBasic = kSharedBasicFactor * out.Shares.Basic;
    out.Overnights = overnights;
    for (std::size_t p = 0; p < 2; ++p) {
        out.TimeShare[p] = overnights[p] / kNightsPerYear;
        out.BasicShare[p] = out.AdjustedBasic * share[p];
    }
    // Each parent's share of the obligation for the time the children spend with the other.
    out.Theoretical[0] = out.BasicShare[0] * out.TimeShare[1];
    out.Theoretical[1] = out.BasicShare[1] * out.TimeShare[0];
    for (std::size_t p = 0; p < 2; ++p) {
        out.AdjustmentFactor[p] = OvernightsAdjustmentFactor(overnights[p]);
        out.Adjustment[p] = out.AdjustmentFactor[p] * out.Theoretical[p];
        out.AdjustedTheoretical[p] = out.Theoretical[p] + out.Adjustment[p];
    }
    const PerParent& l11 = out.AdjustedTheoretical;
    out.Line12Column = l11[0] > l11[1] ? Column::Parent1 : Column::Parent2;
    const std::size_t c12 = Index(out.Line12Column);
    out.NetBasic[c12] = l11[c12] - l11[1 - c12];
    out.FromLine12 = out.NetBasic;

    out.Expenses = Combine(expenses);
    WorksheetCLines& c = out.C;
    ShareAndExcess(expenses.ChildCare, out.Expenses.ChildCare, share, c.a, c.b);
    ShareAndExcess(expenses.HealthInsurance, out.Expenses.HealthInsurance, share, c.c, c.d);
    ShareAndExcess(expenses.ExtraordMedical, out.Expenses.ExtraordMedical, share, c.e, c.f);
    ShareAndExcess(expenses.CashMedical, out.Expenses.CashMedical, share, c.g, c.h);
    ShareAndExcess(expenses.Additional, out.Expenses.Additional, share, c.i, c.j);
    for (std::size_t p = 0; p < 2; ++p)
        c.k[p] = c.b[p] + c.d[p] + c.f[p] + c.h[p] + c.j[p];
    // The parent who paid less above the share owes the difference.
    out.Line14Column = c.k[0] > c.k[1] ? Column::Parent2 : Column::Parent1;
    const std::size_t c14 = Index(out.Line14Column);
    c.l[c14] = c.k[1 - c14] - c.k[c14];
    out.NetAdjustment = c.l;

    const RecommendedOrder order = ComputeLine16(out.NetAdjustment, out.Line14Column, out.FromLine12);
    out.Order = order.Amount;
    out.Line16Column = order.In;
    return out;
}

}  // namespace worksheetcalc
