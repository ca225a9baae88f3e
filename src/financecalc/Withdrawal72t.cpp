/*
 * Checks the entries of the 72(t) calculator and works out its three withdrawal figures and the
 * yearly balance table. CheckDataEntry4 parses each box under its own figure rules, stops at the
 * first bound that fails and writes each accepted value into the caller's Withdrawal72tValues.
 * Calculate72tWithdrawals works from those values and the withdrawal tables, so it comes after a
 * check that passed. Rejections from both carry a message, the box to focus and the entry error
 * title. The column and row helpers place and format the table it returns.
 */
#include "financecalc/Withdrawal72t.h"

#include <cmath>

#include "financecalc/WithdrawalTables.h"
#include "runtime/FigureText.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

namespace financecalc {

namespace {

constexpr const char* kAgeMessage =
    "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
constexpr const char* kEndAgeMessage =
    "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From Current Age)";
constexpr const char* kBalanceMessage = "Please ReEnter The Current IRA Amount";
constexpr const char* kInterestMessage = "Please ReEnter The Interest Rate(As A Percentage)";
constexpr const char* kGainMessage = "Please ReEnter Annual Gain of the IRA (As A Percentage)";

constexpr std::string_view kAmountPattern = "$###,###,###";

// Ages: plain unsigned figures. The balance: dollars. The rates: percents, negative ones too.
constexpr runtime::FigureRules kAgeRules{.Negative = false, .Parentheses = false, .Point = true, .Currency = false};
constexpr runtime::FigureRules kBalanceRules{.Negative = true, .Parentheses = false, .Point = true, .Currency = true};
constexpr runtime::FigureRules kRateRules{.Negative = true, .Parentheses = false, .Point = true, .Currency = false};

// A value single precision can hold.
std::optional<float> Single(std::optional<double> value)
{
    // The test is made on the float, so a double that is finite but beyond single range (1e39,
    // say) becomes infinite there and is turned away.
    if (!value || !std::isfinite(static_cast<float>(*value)))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<Withdrawal72tRejection> Reject(const char* message, Withdrawal72tBox box)
{
    return Withdrawal72tRejection{message, box, std::string(kEntryErrorTitle)};
}

std::string Caption(ProjectionMethodKind method)
{
    switch (method) {
    case ProjectionMethodKind::LE:
        return "Projected IRA Account Balance/Yr (Minimum Withdrawal Method)";
    case ProjectionMethodKind::Amortization:
        return "Projected IRA Account Balance/Yr (Amortization Method)";
    case ProjectionMethodKind::Annuity:
        break;
    }
    // Annuity falls out of the switch to this return, so every path returns a caption.
    return "Projected IRA Account Balance/Yr (Annuity Method)";
}

}  // namespace

std::optional<Withdrawal72tRejection> CheckDataEntry4(const Withdrawal72tEntries& e, Withdrawal72tValues& values)
{
    using B = Withdrawal72tBox;

    const auto age = runtime::FigureValue(e.CurrentAgeYrs, kAgeRules);
    // The bound is tested before rounding, so 59.7 passes and is kept as 60.
    if (!age || *age < 18.0 || *age >= 60.0)
        return Reject(kAgeMessage, B::CurrentAgeYrs);
    values.HolderAge = static_cast<int16_t>(runtime::RoundHalfEven(*age));

    const auto end = runtime::FigureValue(e.AgeEndYrs, kAgeRules);
    // The unrounded end is measured against the rounded current age: age 30 with an end of 34.9 is
    // 4.9 years and is rejected.
    if (!end || *end - values.HolderAge < 5.0 || runtime::RoundHalfEven(*end) > kLastEndAge)
        return Reject(kEndAgeMessage, B::AgeEndYrs);
    values.HolderEndAge = static_cast<int16_t>(runtime::RoundHalfEven(*end));
    values.WithdrawalYears = static_cast<int16_t>(values.HolderEndAge - values.HolderAge);

    // When several options are set, Amortization wins over Annuity and Annuity over LE; with none
    // set, the method from the last check stays.
    if (e.MethodAmort)
        values.ProjectionMethod = ProjectionMethodKind::Amortization;
    else if (e.MethodAnnuity)
        values.ProjectionMethod = ProjectionMethodKind::Annuity;
    else if (e.MethodMin)
        values.ProjectionMethod = ProjectionMethodKind::LE;

    const auto balance = Single(runtime::FigureValue(e.IRAAmount, kBalanceRules));
    if (!balance)
        return Reject(kBalanceMessage, B::IRAAmount);
    values.IraBalance = *balance;

    const auto rate = Single(runtime::FigureValue(e.InterestRate, kRateRules));
    if (!rate || *rate >= 100.0f)
        return Reject(kInterestMessage, B::InterestRate);
    values.IraDiscountRate = *rate;

    // A gain of −100 % or less would take more than the whole balance every year.
    const auto gain = Single(runtime::FigureValue(e.IraInterestRate, kRateRules));
    if (!gain || *gain >= 100.0f || *gain <= -100.0f)
        return Reject(kGainMessage, B::IraInterestRate);
    values.IraGainRate = *gain;

    return std::nullopt;
}

std::array<double, 5> ProjectionColumnLefts(double widthTwips, double fontScale)
{
    const double first = 100.0 * fontScale;
    const double second = 600.0 * fontScale;
    // With a width of 5400 and a scale of 1, w is 1000 and the lefts are 100, 600, 1600, 2600 and
    // 3600.
    const double w = (widthTwips - 400.0 * fontScale) / 5.0;
    return {first, second, second + w, second + 2.0 * w, second + 3.0 * w};
}

std::array<std::string, 5> ProjectionRowTexts(const ProjectionRow& row)
{
    return {runtime::Format(row.Age, "###"), runtime::Format(row.BeginBalance, "###,###"),
            runtime::Format(row.Withdrawal, kAmountPattern), runtime::Format(row.ExpectedGain, "###,###"),
            runtime::Format(row.EndBalance, "###,###")};
}

Withdrawal72tResult Calculate72tWithdrawals(const Withdrawal72tValues& values)
{
    Withdrawal72tResult out;
    const int x = values.HolderAge;
    const int N = values.WithdrawalYears;
    // Only what the check accepts can be computed: the tables are read from x to 116.
    if (x < 0 || x > kLastEndAge || N < 0 || x + N > kLastEndAge) {
        out.Rejection = Reject(kEndAgeMessage, Withdrawal72tBox::AgeEndYrs);
        return out;
    }
    const double A = values.IraBalance;
    const double i = static_cast<double>(values.IraDiscountRate) / 100.0;
    const auto life = [](int age) { return static_cast<float>(SingleLifeExpectancy(age)); };
    const auto q = [](int age) { return static_cast<float>(MortalityTable[age]); };

    // Annuity factor: the present value of 1 at the start of each year while the holder lives.
    constexpr int kLastAnnuityAge = kMortalityTableAges;  // 116: its term is 0, q(115) being 1
    // All three arrays are indexed by age: s is the chance of surviving from x, v the discount
    // from x, and p their product. F starts at 1 for the payment at age x itself.
    std::array<float, 121> s{}, v{}, p{};
    s[x] = v[x] = p[x] = 1.0f;
    float F = 1.0f;
    const double discount = 1.0 / (1.0 + i);
    for (int k = x + 1; k <= kLastAnnuityAge; ++k) {
        // Each product is formed in double and stored back as a float, so the sums carry single
        // precision.
        s[k] = static_cast<float>(static_cast<double>(s[k - 1]) * (1.0 - static_cast<double>(q(k - 1))));
        v[k] = static_cast<float>(static_cast<double>(v[k - 1]) * discount);
        p[k] = static_cast<float>(static_cast<double>(v[k]) * s[k]);
        F = static_cast<float>(static_cast<double>(F) + p[k]);
    }
    const double annuityYearly = A / F;
    const double annuityMonthly = A / (12.0 * F);

    const float E = life(x);
    const double leYearly = A / E;
    const double leMonthly = A / (12.0 * E);

    // A·i / (1 − (1 + i)^−E), its limit A/E at i = 0, and the same figures near 0.
    const double P = i == 0.0 ? A / E : A * i / -std::expm1(-static_cast<double>(E) * std::log1p(i));

    out.LifeExpectancy = E;
    out.AnnuityFactor = F;
    out.AmortizationPayment = P;
    out.LEYearlyAmount = leYearly;
    out.AmortYearlyAmount = P;
    out.AnnuityYearlyAmount = annuityYearly;

    // A life expectancy or annuity factor of 0 makes these infinite, and that is reported against
    // the interest rate box.
    for (const double figure : {static_cast<double>(F), annuityYearly, annuityMonthly, leYearly, leMonthly, P}) {
        if (!std::isfinite(figure)) {
            out.Rejection = Reject(kInterestMessage, Withdrawal72tBox::InterestRate);
            return out;
        }
    }

    out.LEYearly = runtime::Format(leYearly, kAmountPattern);
    out.LEMonthly = runtime::Format(leMonthly, kAmountPattern);
    out.AmortYearly = runtime::Format(P, kAmountPattern);
    out.AmortMonthly = runtime::Format(P / 12.0, kAmountPattern);
    out.AnnuityYearly = runtime::Format(annuityYearly, kAmountPattern);
    out.AnnuityMonthly = runtime::Format(annuityMonthly, kAmountPattern);
    out.Frame12Caption = Caption(values.ProjectionMethod);

    // The projection: every month, the withdrawal is taken at its start and the gain earned on
    // what remains.
    const double g = static_cast<double>(values.IraGainRate) / 12.0 * 0.01;
    double B = A;
    double G = 0.0;
    double W = values.ProjectionMethod == ProjectionMethodKind::LE           ? leYearly
               : values.ProjectionMethod == ProjectionMethodKind::Annuity ? annuityYearly
                                                                            : P;
    double R = B;
    out.Projection.reserve(static_cast<size_t>(N));
    for (int y = 1; y <= N; ++y) {
        for (int m = 1; m <= 12; ++m) {
            // G gathers the year's gain month by month, each month's gain on the previous balance
            // less that month's withdrawal, and R is the balance after m months. With B = 1200, W
            // = 120 and g = 0.01, month 1 gives G = 11.9 and R = 1201.9.
            G += g * (R - W / 12.0);
            R = B - m * W / 12.0 + G;
        }
        // The first row carries the current age x.
        out.Projection.push_back({static_cast<int16_t>(x + y - 1), B, W, G, R});
        B = R;
        G = 0.0;
        if (values.ProjectionMethod == ProjectionMethodKind::LE)
            W = A / life(x + y);
    }
    return out;
}

}  // namespace financecalc
