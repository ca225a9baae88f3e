/*
 * Looks up minimum wages and census medians by exact text match and turns a chosen figure into the
 * party's imputed earnings. The lookups only fill the dialog's boxes. ImputeEarnedIncome then
 * reads those boxes' text and pairs the earned amount with the period the window switches to
 * first.
 */
#include "incomecalc/Imputation.h"

#include "incomecalc/IncomeTotals.h"
#include "runtime/Helpers.h"

std::optional<std::string_view> MinimumWageFor(std::string_view jurisdiction) {
    for (const MinimumWageRow& row : kMinimumWageTable)
        if (row.Jurisdiction == jurisdiction) return row.HourlyWage;
    return std::nullopt;
}

// $10.00 an hour gives about 1738.10 a month and 20857.14 a year.
double MinimumWageMonthly(double hourly) { return hourly * kImputedMonthlyHours; }

double MinimumWageYearly(double hourly) { return MinimumWageMonthly(hourly) * 12; }

std::optional<std::string_view> MedianIncomeFor(MedianGroup group, MedianSex sex,
                                                std::string_view ageBand) {
    for (const MedianIncomeRow& row : kMedianIncomeTable) {
        if (row.AgeBand != ageBand) continue;
        // The first row with the band decides; the group picks the all-worker pair or the
        // full-time pair.
        if (group == MedianGroup::AllWorkers) return sex == MedianSex::Male ? row.AllMale : row.AllFemale;
        return sex == MedianSex::Male ? row.FullTimeMale : row.FullTimeFemale;
    }
    return std::nullopt;
}

// A yearly 50570 gives 50570 / 12 = 4214.17, shown as 4214.
double MedianMonthly(double yearly) { return runtime::RoundToWhole(runtime::RoundToWhole(yearly) / 12); }

double ReadFigure(std::string_view text) {
    double value = 0.0;
    return ParseNumber(text, value) ? value : 0.0;
}

ImputationOutcome ImputeEarnedIncome(ImputeChoice choice, std::string_view hourlyText,
                                     std::string_view medianYearText) {
    ImputationOutcome out;
    // DoNotImpute leaves SwitchTo empty and EarnedAmt at 0; the minimum wage is stored monthly and
    // the median yearly, each matching its switch.
    switch (choice) {
        case ImputeChoice::DoNotImpute:
            break;
        case ImputeChoice::MinimumWage:
            out.SwitchTo = IncomePeriod::Monthly;
            out.EarnedAmt = static_cast<float>(MinimumWageMonthly(ReadFigure(hourlyText)));
            break;
        case ImputeChoice::CensusMedian:
            out.SwitchTo = IncomePeriod::Yearly;
            out.EarnedAmt = static_cast<float>(ReadFigure(medianYearText));
            break;
    }
    return out;
}
