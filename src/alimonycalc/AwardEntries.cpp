#include "alimonycalc/AwardEntries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "alimonycalc/AlimonyTables.h"
#include "runtime/FigureText.h"
#include "runtime/NumberFormat.h"

namespace {

constexpr std::string_view kEntryError = "Entry Error";

EntryMessage Refusal(std::string_view text, bool beepFirst)
{
    return {std::string(text), std::string(kEntryError), beepFirst};
}

// The award: dollars. A sign is read only to tell a negative award what it must be.
constexpr runtime::FigureRules kAwardRules{.Negative = true, .Parentheses = true, .Point = true, .Currency = true};
// The present value's duration and rates: plain unsigned figures.
constexpr runtime::FigureRules kCountRules{.Negative = false, .Parentheses = false, .Point = true, .Currency = false};

// The figure a present-value box holds; nothing when its whole text is not one.
std::optional<double> Number(std::string_view text)
{
    return runtime::FigureValue(text, kCountRules);
}

// An award written with its minus behind ("100-"): a negative figure, not a typing slip.
bool TrailingMinus(std::string_view text)
{
    const size_t last = text.find_last_not_of(" \t");
    if (last == std::string_view::npos || text[last] != '-')
        return false;
    const std::optional<double> rest = runtime::FigureValue(text.substr(0, last), kAwardRules);
    return rest && *rest > 0.0;
}

// The rate boxes: a number of at least 0 and below 1.
std::optional<float> Rate(std::string_view text)
{
    const std::optional<double> value = Number(text);
    if (!value || !(*value >= 0.0 && *value < 1.0))
        return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace

std::optional<EntryMessage> CheckNewAward(std::string_view newAwardText)
{
    constexpr std::string_view kNegative = "Alimony Must Be $0 or Greater";
    const std::optional<double> value = runtime::FigureValue(newAwardText, kAwardRules);
    if (!value && TrailingMinus(newAwardText))
        return Refusal(kNegative, false);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return Refusal("Please Enter The New Alimony", true);
    if (*value < 0.0)
        return Refusal(kNegative, false);
    return std::nullopt;
}

std::string CurrentMaintTransferText(const AlimonyResult& a)
{
    return runtime::Format(a.AlimonyAwardYr / 12.0f, "$###,##0");
}

PresentValueCheck CheckPresentValueEntry(CaseModel& m, const PresentValueEntries& entries)
{
    AlimonyResult& a = m.AlimonyResults;
    PresentValueCheck out;
    auto refuse = [&out](PresentValueBox box, std::string_view text) {
        out.Result = 1;
        out.Refused = box;
        out.Message = Refusal(text, true);
        return out;
    };

    // A payment a month is summed, so the duration is bounded as well.
    const std::optional<double> years = Number(entries.Duration);
    if (!years || !(*years > 0.0) || *years > AlimonyTables::kMostPresentValueYears)
        return refuse(PresentValueBox::Duration,
                      "Please ReEnter The Duration In Years For A Present Value Calculation");
    a.PVDurationYears = static_cast<float>(*years);

    const std::optional<float> tax = Rate(entries.TaxRate);
    if (!tax)
        return refuse(PresentValueBox::TaxRate,
                      "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)");
    a.PVTaxRate = *tax;

    const std::optional<float> discount = Rate(entries.DiscountRate);
    if (!discount)
        return refuse(PresentValueBox::DiscountRate,
                      "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)");
    a.PVDiscountRate = *discount;
    return out;
}

double PresentValueOfAward(float awardYr, float durationYears, float taxRate, float monthlyRate)
{
    const float payment = static_cast<float>(double(awardYr / 12.0f) * (1.0 - taxRate));
    // The check refuses longer durations; the bound keeps a direct call finite as well.
    const double payments = std::min(12.0 * durationYears, 12.0 * AlimonyTables::kMostPresentValueYears);
    const double kept = 1.0 - monthlyRate;
    double sum = 0.0;
    for (int k = 1; k <= payments; ++k)
        sum += payment * std::pow(kept, k - 1);
    return sum;
}

std::string CalculatePresentValue(CaseModel& m, const PresentValueEntries& entries)
{
    AlimonyResult& a = m.AlimonyResults;
    auto read = [](const std::string& text) { return static_cast<float>(Number(text).value_or(0.0)); };
    a.PVDurationYears = read(entries.Duration);
    a.PVTaxRate = read(entries.TaxRate);
    a.PVDiscountRate = read(entries.DiscountRate);
    a.PVDiscountRate = a.PVDiscountRate / 12.0f;
    const double value = PresentValueOfAward(a.AlimonyAwardYr, a.PVDurationYears, a.PVTaxRate, a.PVDiscountRate);
    a.PresentValueAmt = value;
    return "  " + runtime::Format(value, "$##,###,##0");
}
