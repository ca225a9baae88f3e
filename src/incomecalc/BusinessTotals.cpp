/*
 * Keeps the business windows' column totals and the income figures drawn from them, and rescales
 * both columns when the entry period changes. AssignNewVars reads the SelfAmt that
 * AddBusinessTotals sets, together with column 0's TotalPass and TotalSCorpWages.
 */
#include "incomecalc/BusinessTotals.h"

void ComputeBusinessTotals(BusinessIncome& c) {
    c.TotalWages = static_cast<float>(static_cast<double>(c.AWages) + c.BWages + c.CWages +
                                      c.DWages + c.ANot + c.BNot);
    c.TotalPass = static_cast<float>(static_cast<double>(c.CPass) + c.DPass + c.REIT);
    c.GrandTotal = static_cast<float>(static_cast<double>(c.TotalWages) + c.TotalPass);
    c.TotalSCorpWages = static_cast<float>(static_cast<double>(c.CWages) + c.DWages);
}

void AddBusinessTotals(std::array<BusinessIncome, 2>& columns, PartyIncome& income) {
    ComputeBusinessTotals(columns[0]);
    ComputeBusinessTotals(columns[1]);
    // Only column 0 feeds SelfAmt; column 1's totals are computed but not passed on here.
    income.SelfAmt = columns[0].GrandTotal;
}

void AssignNewVars(PartyIncome& income, const BusinessIncome& c) {
    // SelfAmt less pass-through income and S-corporation wages.
    income.SEIncome = static_cast<float>(static_cast<double>(income.SelfAmt) -
                                         (static_cast<double>(c.TotalPass) + c.TotalSCorpWages));
    income.STPassThru = static_cast<float>(static_cast<double>(income.STAmt) + c.TotalPass);
    income.FicaWages = static_cast<float>(static_cast<double>(income.EarnedAmt) + c.TotalSCorpWages);
}

void BusinessTimeAdjust(std::array<BusinessIncome, 2>& columns, float factor) {
    for (BusinessIncome& column : columns) {
        for (const BusinessMemberBox& box : kBusinessAmountBoxes)
            column.*(box.Member) = ScaleAmount(column.*(box.Member), factor);
        for (const BusinessMemberBox& box : kBusinessTotalBoxes)
            column.*(box.Member) = ScaleAmount(column.*(box.Member), factor);
    }
}

bool ChangeBusinessPeriod(std::array<BusinessIncome, 2>& columns, float& factor, IncomePeriod& checked,
                          IncomePeriod chosen) {
    const bool changed = checked != chosen;
    // The factor is read from the old checked period before that period is overwritten; an
    // unchanged period gives 1, so the rescale leaves every value as it is.
    factor = changed ? PeriodFactor(checked, chosen) : 1.0f;
    checked = chosen;
    BusinessTimeAdjust(columns, factor);
    return changed;
}
