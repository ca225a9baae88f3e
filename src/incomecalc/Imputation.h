#pragma once
// The arithmetic of income imputation: a full-time wage at a jurisdiction's 2024 minimum hourly
// wage, or the 2023 census median gross income of the party's worker group, sex and age band.
// The dialog shows the figures these give and, when it closes, writes the party's earned wages.
// Plain C++, no Qt, no window.

#include <array>
#include <optional>
#include <string_view>

#include "incomecalc/IncomePeriods.h"

struct MinimumWageRow {
    std::string_view Jurisdiction;  // the list entry, exactly as shown
    std::string_view HourlyWage;    // the text put into the hourly wage box
};

// The 68 jurisdictions in list order ("Wash D.C." and "Washington DC" are separate entries).
inline constexpr std::array<MinimumWageRow, 68> kMinimumWageTable = {{
    {"Alabama", "$7.25"},
    {"Alaska", "$10.85"},
    {"Arizona", "$14.35"},
    {"Arkansas", "$11.00"},
    {"California (26+ employees)", "$16.00"},
    {"California (< 26 employees)", "$16.00"},
    {"Colorado", "$14.42"},
    {"Connecticut", "$15.69"},
    {"Delaware", "$13.25"},
    {"Wash D.C.", "$17.00"},
    {"Florida", "$12.00"},
    {"Georgia", "$7.25"},
    {"Hawaii", "$14.00"},
    {"Idaho", "$7.25"},
    {"Illinois", "$15.00"},
    {"Indiana", "$7.25"},
    {"Iowa", "$7.25"},
    {"Kansas", "$7.25"},
    {"Kentucky", "$7.25"},
    {"KY-Lexington(repealed)", "$10.10"},
    {"KY-Louisville(repealed)", "$9.00"},
    {"Louisiana", "$7.25"},
    {"Maine", "$14.15"},
    {"Maryland", "$15.00"},
    {"MD-Montgomery (51+ employees)", "$16.70"},
    {"MD-Montgomery (11-50 employees)", "$15.00"},
    {"MD-Montgomery (<11 employees)", "$15.00"},
    {"MD-Prince George's", "$15.00"},
    {"Massachusetts", "$15.00"},
    {"Michigan", "$10.33"},
    {"MI-Ypsilanti (Living Wage Ord.)", "$14.82"},
    {"MI-Washtenaw (Living Wage Ord.)", "$14.82"},
    {"Minnesota", "$10.85"},
    {"Mississippi", "$7.25"},
    {"Missouri", "$12.30"},
    {"Montana", "$10.30"},
    {"Nebraska", "$12.00"},
    {"Nevada", "$11.25"},
    {"New Hampshire", "$7.25"},
    {"New Jersey", "$15.13"},
    {"New Mexico", "$12.00"},
    {"New York", "$16.00"},
    {"North Carolina", "$7.25"},
    {"North Dakota", "$7.25"},
    {"Ohio", "$10.45"},
    {"Oklahoma", "$7.25"},
    {"Oregon", "$14.20"},
    {"Pennsylvania", "$7.25"},
    {"Rhode Island", "$14.00"},
    {"South Carolina", "$7.25"},
    {"South Dakota", "$11.20"},
    {"Tennessee", "$7.25"},
    {"Texas", "$7.25"},
    {"Utah", "$7.25"},
    {"Vermont", "$13.67"},
    {"Virginia", "$12.00"},
    {"Washington DC", "$16.10"},
    {"Washington", "$16.28"},
    {"WA-Seatac", "$19.71"},
    {"WA-Seattle-Large Employer", "$19.97"},
    {"WA-Seattle-Small without Med.", "$19.97"},
    {"WA-Seattle-Small with Med.", "$17.25"},
    {"WA-Tacoma", "$16.28"},
    {"WA-Tukwila (+500 employees)", "$20.29"},
    {"WA-Tukwila (15-500 employees)", "$18.29"},
    {"West Virginia", "$10.00"},
    {"Wisconsin", "$7.25"},
    {"Wyoming", "$7.25"},
}};

inline constexpr std::array<std::string_view, 10> kMedianAgeBands = {
    "15-24", "25-29", "30-34", "35-39", "40-44", "45-49", "50-54", "55-59", "60-64", "65+"};

struct MedianIncomeRow {
    std::string_view AgeBand;
    std::string_view AllMale;
    std::string_view AllFemale;
    std::string_view FullTimeMale;
    std::string_view FullTimeFemale;
};

// Yearly median gross income by age band, each cell the text shown.
inline constexpr std::array<MedianIncomeRow, 10> kMedianIncomeTable = {{
    {"15-24", "$22,490", "$18,990", "$36,430", "$33,400"},
    {"25-29", "$48,500", "$41,810", "$52,690", "$49,250"},
    {"30-34", "$57,000", "$48,080", "$61,660", "$55,120"},
    {"35-39", "$62,810", "$51,380", "$69,770", "$60,540"},
    {"40-44", "$65,900", "$52,340", "$71,380", "$61,220"},
    {"45-49", "$70,190", "$51,740", "$76,270", "$60,610"},
    {"50-54", "$71,540", "$53,960", "$76,940", "$60,970"},
    {"55-59", "$72,270", "$50,510", "$79,610", "$57,180"},
    {"60-64", "$67,890", "$47,350", "$75,160", "$56,550"},
    {"65+", "$70,610", "$50,570", "$83,580", "$61,940"},
}};

// Full-time hours in a month: 365 / 84 x 40 (about 173.81), in that order.
inline constexpr double kImputedMonthlyHours = 365.0 / 84.0 * 40.0;

// The hourly wage text of a jurisdiction (exact, case-sensitive match); none when it is not listed.
std::optional<std::string_view> MinimumWageFor(std::string_view jurisdiction);

// Monthly and yearly full-time pay at an hourly wage; the yearly figure is twelve times the
// unrounded monthly one.
double MinimumWageMonthly(double hourly);
double MinimumWageYearly(double hourly);

enum class MedianGroup { AllWorkers, FullTime };
enum class MedianSex { Male, Female };

// The yearly median text of a group, sex and age band (exact match); none for an unlisted band.
std::optional<std::string_view> MedianIncomeFor(MedianGroup group, MedianSex sex,
                                                std::string_view ageBand);

// The monthly median shown: the yearly figure rounded to whole dollars, divided by 12 and
// rounded again, halves away from zero.
double MedianMonthly(double yearly);

// A figure box's text read as a number; a text that is not a number counts as 0.
double ReadFigure(std::string_view text);

enum class ImputeChoice { DoNotImpute, MinimumWage, CensusMedian };

// What closing the dialog does to the party: switch its income window to SwitchTo first (none:
// no switch), then set its EarnedAmt to EarnedAmt.
struct ImputationOutcome {
    float EarnedAmt = 0.0f;
    std::optional<IncomePeriod> SwitchTo;
};

// hourlyText: the hourly wage box; medianYearText: the yearly median box.
ImputationOutcome ImputeEarnedIncome(ImputeChoice choice, std::string_view hourlyText,
                                     std::string_view medianYearText);
