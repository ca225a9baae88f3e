/*
 * Turns box texts into checked single-precision amounts and derives an income record's totals and
 * tax bases. Amount texts go through the figure rules of runtime/FigureText and must stay within
 * kMaxAmount in every entry period before they are stored. ParseNumber instead strips currency
 * characters and checks a plain decimal. AddIncomeTotals writes TotalAmt, which
 * ApplyDeductionRules reads, so the totals must be formed before the deductions. Sums are taken in
 * double and rounded to float once.
 */
#include "incomecalc/IncomeTotals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "incomecalc/TaxTables2024.h"
#include "runtime/FigureText.h"
#include "runtime/Helpers.h"


std::string CleanAmountText(std::string_view text) {
    std::string cleaned(text);
    runtime::RemoveCurrencyChars(cleaned);
    // find gives npos when there is no code 0, and min with size then keeps the whole text; "12",
    // code 0, "34" becomes "12".
    cleaned.resize(std::min(cleaned.find('\0'), cleaned.size()));  // the text ends at code 0
    return cleaned;
}

bool IsNumericText(std::string_view cleaned) {
    std::size_t i = 0;
    // A lone sign or a lone "." has no digit and fails; "-.5" passes, and "1.2.3" fails at its
    // second point.
    if (i < cleaned.size() && (cleaned[i] == '+' || cleaned[i] == '-')) ++i;
    bool digit = false;
    bool point = false;
    for (; i < cleaned.size(); ++i) {
        const char c = cleaned[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool ParseNumber(std::string_view text, double& out) {
    const std::string cleaned = CleanAmountText(text);
    if (!IsNumericText(cleaned)) return false;
    // The syntax is checked above; from_chars reads it whatever the process locale says about
    // decimal points, and reports a number beyond the double range.
    const char* first = cleaned.data();
    const char* last = first + cleaned.size();
    // from_chars takes no leading '+', so it is skipped here, while a '-' is left for from_chars.
    // The digit check above guarantees the text is not empty.
    if (*first == '+') ++first;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // out is written only on success; a digit string past the double range fails with an error
    // code rather than storing infinity.
    if (ec != std::errc() || end != last || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool FitsEveryPeriod(float amount, IncomePeriod period) {
    for (const IncomePeriod to : kIncomePeriods) {
        if (std::fabs(static_cast<double>(ScaleAmount(amount, PeriodFactor(period, to)))) > kMaxAmount)
            return false;
    }
    return true;
}

bool ParseAmount(std::string_view text, float& out, IncomePeriod period) {
    const std::optional<double> value = runtime::FigureValue(text, kIncomeAmountRules);
    // The double bound first: only a value within the single range may be narrowed.
    if (!value || std::fabs(*value) > kMaxAmount) return false;
    const float stored = static_cast<float>(*value);
    // The check runs on the rounded float, so the value tested is exactly the one stored.
    if (!FitsEveryPeriod(stored, period)) return false;
    out = stored;
    return true;
}

bool MayBecomeAmount(std::string_view text, IncomePeriod period) {
    const runtime::FigureReading read = runtime::ReadFigure(text, kIncomeAmountRules);
    // A begun figure such as "$" or "1," may still grow and is allowed; any other partial text is
    // refused. Only a whole figure reaches the limit check.
    if (read.State != runtime::FigureState::Whole) return read.State == runtime::FigureState::Begun;
    float ignored = 0.0f;
    return ParseAmount(text, ignored, period);
}

bool IsBlankAmountText(std::string_view text) {
    return runtime::TrimBlanks(text).empty();
}

bool SettlesAsAmount(std::string_view text, IncomePeriod period) {
    if (IsBlankAmountText(text)) return true;
    float ignored = 0.0f;
    return ParseAmount(text, ignored, period);
}

bool KeepsAmount(std::string_view text, float& member, IncomePeriod period) {
    float ignored = 0.0f;
    if (ParseAmount(text, ignored, period)) return true;
    const std::optional<double> shown = runtime::FigureValue(text, kIncomeAmountRules);
    // The range test keeps the narrowing cast defined. Example: a member of 2e30, which a period
    // change carried past kMaxAmount, fails ParseAmount, yet its own text reads equal to it and it
    // is kept.
    if (shown && std::fabs(*shown) <= std::numeric_limits<float>::max() && static_cast<float>(*shown) == member)
        return true;
    member = 0.0f;
    return false;
}

bool ReadsAmount(std::string_view text, float& member) {
    // ParseAmount leaves member untouched on failure, so it is zeroed here.
    if (ParseAmount(text, member)) return true;
    member = 0.0f;
    return false;
}

bool IsZeroAmountText(std::string_view text) {
    // Starting at 1 means a failed parse, which leaves value untouched, never counts as zero.
    float value = 1.0f;
    return ParseAmount(text, value) && value == 0.0f;
}

float IncomeSourceTotal(const PartyIncome& in) {
    const double total = static_cast<double>(in.EarnedExemptAmt) + in.EarnedAmt + in.SelfAmt +
                         in.STAmt + in.PTAmt + in.PensionAmt + in.GovAmt + in.OSMuniAmt +
                         in.LTAmt + in.FreeAmt + in.PriorMaintAmt + in.SSAmt;
    return static_cast<float>(total);
}

double AddIncomeTotals(PartyIncome& income, IncomePeriod checked) {
    income.TotalAmt = IncomeSourceTotal(income);
    // Both conversions read the already rounded TotalAmt, so the yearly and monthly figures come
    // from the same stored total.
    income.GrossIncYr = static_cast<float>(YearlyFromPeriod(income.TotalAmt, checked));
    return MonthlyFromPeriod(income.TotalAmt, checked);
}

void ApplyEICChoice(PartyIncome& income, bool eicChecked, int selectedOption) {
    if (!eicChecked) return;
    // Any option outside 0..3, including -1 for none chosen, stores 0 children.
    income.EICChildren =
        (selectedOption >= 0 && selectedOption <= 3) ? static_cast<int16_t>(selectedOption) : 0;
}

float LimitedLongTermAmount(float LTAmt, std::string_view filingStatus) {
    if (LTAmt >= 0.0f) return LTAmt;
    const float limit = filingStatus == "MarriedSep" ? Tax2024::kCapitalLossLimitMarriedSep
                                                     : Tax2024::kCapitalLossLimit;
    // A loss of -5000 becomes -3000, or -1500 for "MarriedSep"; a loss of -800 stays as it is.
    return LTAmt < -limit ? -limit : LTAmt;
}

float EICInvestmentIncome(const PartyIncome& income) {
    // With LTAmt -2000, STPassThru 500 and FreeAmt 100, the result is 600; the loss lowers
    // nothing.
    const double longTerm = income.LTAmt > 0.0f ? income.LTAmt : 0.0f;
    const double shortTerm = income.STPassThru > 0.0f ? income.STPassThru : 0.0f;
    return static_cast<float>(longTerm + shortTerm + income.FreeAmt);
}

DeductionOutcome ApplyDeductionRules(PartyIncome& in, const DeductionOptions& options) {
    DeductionOutcome out;

    // The hidden limit box never holds a number, and the standard deduction drops the itemized
    // amounts while their boxes keep what was typed.
    in.ItemizedNoLimitAmt = 0.0f;
    if (options.StandardDeduction) {
        in.ItemizedAmt = 0.0f;
        in.ItemizedNoLimitAmt = 0.0f;
        in.StateItemizedAmt = 0.0f;
    }
    in.RealSDFlag = 0;

    // Self-employed deductions count only with business income; a loss still counts.
    out.SelfCheck = in.SelfAmt != 0.0f;
    if (!out.SelfCheck) {
        in.SelfRetirementDeductAmt = 0.0f;
        in.SelfHealthDeductAmt = 0.0f;
    }

    ApplyEICChoice(in, options.EICCheck, options.EICOption);

    // Maryland pension exclusion: the limit less social security, never below 0.
    out.PensionExclusion = static_cast<float>(static_cast<double>(Tax2024::kMDPensionExclusion) - in.SSAmt);
    // With SSAmt 30000, the exclusion is 9500 and a pension of 12000 leaves 2500 taxable. With
    // SSAmt 45000, the exclusion is 0 and the whole pension is taxable.
    if (out.PensionExclusion < 0.0f) out.PensionExclusion = 0.0f;
    out.TaxablePension = static_cast<float>(static_cast<double>(in.PensionAmt) - out.PensionExclusion);
    if (out.TaxablePension < 0.0f) out.TaxablePension = 0.0f;

    in.AGIAdjustTotal = static_cast<float>(static_cast<double>(in.OtherDeductAmt) + in.IRADeductAmt +
                                           in.SelfRetirementDeductAmt + in.SelfHealthDeductAmt +
                                           in.PriorMaintPaidAmt);
    // A net long-term loss lowers the tax bases only up to the capital loss limit, here once for
    // every tax that reads them; the income total and the gross income keep the whole loss.
    const float longTerm = LimitedLongTermAmount(in.LTAmt, options.FilingStatus);
    // With LTAmt -5000 and a "Single" status, longTerm is -3000 and 2000 is added back. Each base
    // then counts only -3000, although TotalAmt holds the full -5000.
    const double lossNotAllowed = static_cast<double>(longTerm) - in.LTAmt;  // 0 for a gain
    in.FedIncomeBase = static_cast<float>(static_cast<double>(in.TotalAmt) - in.EarnedExemptAmt -
                                          in.FreeAmt - in.OSMuniAmt - in.AGIAdjustTotal + lossNotAllowed);
    in.NIIBase = static_cast<float>(static_cast<double>(in.STAmt) + longTerm);
    in.StateIncomeBase = static_cast<float>(static_cast<double>(in.TotalAmt) - in.EarnedExemptAmt -
                                            in.FreeAmt - in.SSAmt - in.GovAmt - in.PensionAmt +
                                            out.TaxablePension - in.AGIAdjustTotal + lossNotAllowed);

    // The flags hold -1 when set and 0 when not.
    in.Age65Flag = options.Age65 ? -1 : 0;
    in.NotFullTimeFlag = options.NotFullTime ? -1 : 0;
    return out;
}
