#include "financecalc/PensionValuation.h"

#include <cmath>

#include "financecalc/PensionLifeTables.h"
#include "runtime/FigureText.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

namespace financecalc {

namespace {

// Ages, months and rates: plain unsigned figures, no dollar sign.
constexpr runtime::FigureRules kCountRules{.Negative = false, .Parentheses = false, .Point = true, .Currency = false};
// The monthly amount: dollars, a negative one too.
constexpr runtime::FigureRules kAmountRules{.Negative = true, .Parentheses = false, .Point = true, .Currency = true};

// A box accepted when its whole text is a figure lying in [low, high) (high included when
// closedHigh); the figure, when accepted.
std::optional<double> ReadBox(const std::string& text, double low, double high, bool closedHigh = false)
{
    const std::optional<double> value = runtime::FigureValue(text, kCountRules);
    if (!value || *value < low || (closedHigh ? *value > high : *value >= high))
        return std::nullopt;
    return value;
}

// A month box: empty counts as "0".
std::optional<double> ReadMonths(const std::string& text)
{
    return ReadBox(text.empty() ? std::string("0") : text, 0.0, 12.0, true);
}

float Whole(double value) { return static_cast<float>(runtime::Int(value)); }

constexpr const char* kAmountMessage = "Please ReEnter The Gross Pension Amount Per Month";

PensionCheck Reject(PensionCheck check, const char* message, std::optional<PensionBox> focus)
{
    check.Rejection = PensionRejection{message, focus, std::string(kEntryErrorTitle)};
    return check;
}

// The valuation's figures, before any is printed; none when the codes name no life table or
// an age lies outside the table.
std::optional<PensionValuation> ValueFigures(const PensionInputs& in)
{
    PensionValuation out;
    const LifeTableGroup* group = SelectLifeTableGroup(in.HolderRaceCode, in.HolderSexCode);
    if (!group)
        return std::nullopt;

    // The table is read at ages 1 to 100 only; anything else is not an accepted entry.
    const auto readable = [](float years, float months) {
        return years >= 1 && years <= 99 && months >= 0 && months <= 12;
    };
    if (!readable(in.HolderAgeYrs, in.HolderAgeMos) || !readable(in.PayableAgeYrs, in.PayableAgeMos))
        return std::nullopt;
    const int yc = static_cast<int>(in.HolderAgeYrs);
    const double mc = in.HolderAgeMos;
    int yp = static_cast<int>(in.PayableAgeYrs);
    double mp = in.PayableAgeMos;
    const float yt = in.TerminateAgeYrs;
    const float mt = in.TerminateAgeMos;
    float P = in.PayableAge;

    const float A = static_cast<float>(yc + mc / 12.0);

    double q = 1.0 - SurvivorsAt(*group, yp, mp) / SurvivorsAt(*group, yc, mc);
    if (A >= P)
        q = 0.0;

    double D;
    double n;
    if (yt + mt != 0) {
        if (A >= P)
            P = A;
        D = static_cast<float>(static_cast<double>(yt) + mt / 12.0 - P);
        n = static_cast<float>((static_cast<double>(yt) - P) * 12.0 + mt);
    } else {
        if (A >= P) {
            P = A;
            yp = yc;
            mp = mc;
        }
        D = LifeExpectancyAt(*group, yp, mp);
        n = 12.0 * D;
    }

    const float M = static_cast<float>(12.0 * (static_cast<double>(P) - A));
    const float v = static_cast<float>(1.0 - static_cast<double>(in.PensionDiscountRate) / 12.0);
    const double F = std::pow(static_cast<double>(v), static_cast<double>(M));

    double sum = 0.0;
    for (int k = 1; k <= n; ++k)
        sum += in.GrossPensionMo * std::pow(static_cast<double>(v), k - 1);

    out.DeathPossibilityFraction = q;
    out.Period = D;
    out.Payments = n;
    out.DeferralMonths = M;
    out.PaymentStreamValue = sum;
    out.GrossPresentValue = sum * (1.0 - q) * F;
    return out;
}

}  // namespace

PensionCheck CheckDataEntry4(const PensionEntries& e)
{
    PensionCheck check;
    PensionInputs& in = check.Inputs;

    const auto currentYrs = ReadBox(e.CurrentAgeYrs, 1.0, 100.0);
    if (!currentYrs)
        return Reject(check, "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)",
                      PensionBox::CurrentAgeYrs);
    in.HolderAgeYrs = Whole(*currentYrs);

    const auto currentMos = ReadMonths(e.CurrentAgeMos);
    if (!currentMos)
        return Reject(check, "Please ReEnter The Number Of Months In Holder's Current Age", PensionBox::CurrentAgeMos);
    in.HolderAgeMos = Whole(*currentMos);

    const auto payableYrs = ReadBox(e.AgePayableYrs, 1.0, 99.0);
    if (!payableYrs)
        return Reject(check, "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable",
                      PensionBox::AgePayableYrs);
    in.PayableAgeYrs = Whole(*payableYrs);

    const auto payableMos = ReadMonths(e.AgePayableMos);
    if (!payableMos)
        return Reject(check, "Please ReEnter The Number Of Months In Holder's Age When Pension Is Payable",
                      PensionBox::AgePayableMos);
    in.PayableAgeMos = Whole(*payableMos);
    in.PayableAge = static_cast<float>(static_cast<double>(in.PayableAgeMos) / 12.0 + in.PayableAgeYrs);

    if (e.AtAge) {
        const auto terminateYrs = ReadBox(e.AgeTerminateYrs, 2.0, 100.0);
        if (!terminateYrs)
            return Reject(check, "Please ReEnter The Number Of Years In Holder's Age When Pension Terminates",
                          PensionBox::AgeTerminateYrs);
        in.TerminateAgeYrs = Whole(*terminateYrs);

        const auto terminateMos = ReadMonths(e.AgeTerminateMos);
        if (!terminateMos)
            return Reject(check, "Please ReEnter The Number Of Months In Holder's Age When Pension Terminates",
                          PensionBox::AgeTerminateMos);
        in.TerminateAgeMos = Whole(*terminateMos);
    } else {
        in.TerminateAgeYrs = 0;
        in.TerminateAgeMos = 0;
    }

    in.ValuationModel = e.ModelDunmerle ? 1 : 2;

    if (e.SexMale)
        in.HolderSexCode = "m";
    else if (e.SexFemale)
        in.HolderSexCode = "f";
    else
        return Reject(check, "Please Enter The Pension Holder's Sex", std::nullopt);

    if (in.ValuationModel == 1)
        in.HolderRaceCode = "arace";
    else if (e.RaceBlack)
        in.HolderRaceCode = "b";
    else if (e.RaceWhite)
        in.HolderRaceCode = "w";
    else if (e.RaceHispanic)
        in.HolderRaceCode = "h";
    else
        return Reject(check, "Please Enter The Pension Holder's Race", std::nullopt);

    const std::optional<double> gross = runtime::FigureValue(e.PensionAmount, kAmountRules);
    if (!gross)
        return Reject(check, kAmountMessage, PensionBox::PensionAmount);
    in.GrossPensionMo = *gross;

    const auto discount = ReadBox(e.DiscountRate, 0.0, 1.0);
    if (!discount)
        return Reject(check, "Please ReEnter The Discount Rate(As A Decimal)", PensionBox::DiscountRate);
    in.PensionDiscountRate = static_cast<float>(*discount);

    const auto tax = ReadBox(e.TaxRate, 0.0, 1.0);
    if (!tax)
        return Reject(check, "Please ReEnter The Tax Rate(As A Decimal)", PensionBox::TaxRate);
    in.PensionTaxRate = static_cast<float>(*tax);

    // An amount so large that its payments add up beyond any number has no value to print.
    const std::optional<PensionValuation> figures = ValueFigures(in);
    if (figures && !(std::isfinite(figures->PaymentStreamValue) && std::isfinite(figures->GrossPresentValue)))
        return Reject(check, kAmountMessage, PensionBox::PensionAmount);

    return check;
}

PensionValuation CalculatePensionValue(const PensionInputs& in)
{
    const std::optional<PensionValuation> figures = ValueFigures(in);
    if (!figures || !std::isfinite(figures->GrossPresentValue))
        return {};
    PensionValuation out = *figures;
    const double V = out.GrossPresentValue;

    constexpr const char* kValuePattern = " $###,###,###";
    out.DeathPossibility = runtime::Format(out.DeathPossibilityFraction, " #0.00%");
    const bool toTerminateAge = in.TerminateAgeYrs + in.TerminateAgeMos != 0;
    out.PaymentPeriod = (toTerminateAge ? runtime::Format(static_cast<float>(out.Period), " ####.00")
                                        : runtime::Format(out.Period, " ####.00")) +
                        " Years";
    out.GrossValue = runtime::Format(runtime::Int(V), kValuePattern);
    if (in.PensionTaxRate != 0.0f) {
        const float keep = 1.0f - in.PensionTaxRate;
        out.PostTaxValue = runtime::Format(runtime::Int(static_cast<double>(keep) * V), kValuePattern);
    }
    return out;
}

}  // namespace financecalc
