#include "financecalc/FinancialCalculator.h"

#include <cmath>

#include "financecalc/TimeValueOfMoney.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

namespace financecalc {

namespace {

constexpr FinCalcLayout kLayouts[kFinCalcChoices] = {
    {{"Mortgage Amount ($):", "Total No. Of Payments:", "Yearly Interest Rate (As %):", ""}, 3,
     "Each Payment Is ($):"},
    {{"Mortgage Amount ($):", "Total No. Of Payments:", "Monthly Payment ($):", ""}, 3,
     "Implied Yearly Interest Rate Is (As %):"},
    {{"Mortgage Amount ($):", "Total No. Of Pmts", "Amount Each Pmt ($):", "Option After No. Of Pmts:"}, 4,
     "The Balance To Be Paid Is ($): "},
    {{"Future Withdrawal Amount:", "Due No. Of Years From Now:", "Yearly Interest Rate (As %):",
      "No. Of Compounding Periods Per Yr:"},
     4, "Present Value Is ($):"},
    {{"Deposit Per Period ($):", "No. Of Years:", "No. Of Deposits Per Year:", "Yearly Interest Rate (As %):"}, 4,
     "Future Value Is ($):"},
    {{"Withdrawal Per Period ($):", "No. Of Years:", "No. Of Withdrawals Per Year:", "Yearly Interest Rate (As %):"},
     4, "Present Value Is ($):"},
    {{"Deposit Amount ($):", "No. Of Years:", "Yearly Interest Rate (As %):", "No. Of Compounding Periods Per Yr:"},
     4, "Future Value Is ($):"},
};

constexpr std::string_view kAnswerPattern = "##,###.#0";
constexpr std::string_view kRatePattern = "##,###.##0";
constexpr std::string_view kBalancePattern = "##,##0.#0";
constexpr std::string_view kPortionPattern = "###,###,##0.#0";

FinCalcOutcome Message(std::string_view text, int focusBox = 0)
{
    FinCalcOutcome out;
    out.Message = std::string(text);
    out.FocusBox = focusBox;
    return out;
}

FinCalcOutcome Answer(std::string text, std::optional<std::string> note = std::nullopt)
{
    FinCalcOutcome out;
    out.Answer = std::move(text);
    out.AnswerNote = std::move(note);
    out.ShowAnswer = true;
    return out;
}

// A figure of calculations 1 and 4 to 7: a failure or a negative figure has no valid answer.
FinCalcOutcome AnswerOrNone(std::optional<double> figure)
{
    if (!figure || !std::isfinite(*figure) || *figure < 0.0)
        return Message(kNoValidAnswerMessage);
    return Answer(runtime::Format(*figure, kAnswerPattern));
}

// Calculation 3 once its rate r is known. With a = (1 + r)^n and aj = (1 + r)^j over the whole
// payments made j = ⌊m⌋: the balance L·(a − aj)/(a − 1), less any part payment beyond j; the
// interest the j payments of p = payment(r, n, −L) carried beyond the principal L·(aj − 1)/(a − 1)
// they retired; the total paid P·m with m as entered. Both shares are formed without the
// difference of two large terms, which over a long term at a high rate would leave nothing but
// rounding noise of the size of (1 + r)^j.
FinCalcOutcome MortgageBalance(double L, double n, double P, double m, double r)
{
    const double j = std::floor(m);
    const auto p = Payment(r, n, -L);
    const auto shares = SharesAfter(r, j, n);
    if (!p || !shares)
        return Message(kIllogicalRateMessage);
    const double interest = *p * j - L * shares->Repaid;
    const double paid = P * m;
    const double principal = paid - interest;
    const double owed = L * shares->Owed - P * (m - j);
    if (!std::isfinite(interest) || !std::isfinite(paid) || !std::isfinite(principal) || !std::isfinite(owed))
        return Message(kIllogicalRateMessage);
    std::string note = "Of a total of $" + runtime::Format(paid, kBalancePattern) + " paid so far: $" +
                       runtime::Format(interest, kPortionPattern) + " is interest portion," + "  $" +
                       runtime::Format(principal, kPortionPattern) + " is principal portion.";
    return Answer(runtime::Format(owed, kBalancePattern), std::move(note));
}

}  // namespace

const FinCalcLayout* FinCalcLayoutFor(int calcChoice)
{
    if (calcChoice < 1 || calcChoice > kFinCalcChoices)
        return nullptr;
    return &kLayouts[calcChoice - 1];
}

bool IsAmountEntry(std::string_view txt)
{
    if (txt.find_first_not_of(' ') == std::string_view::npos)
        return false;
    int points = 0;
    for (const char c : txt) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return false;
    }
    return points <= 1;
}

int FilterAmountKey(int keyCode)
{
    const bool passes = (keyCode >= '0' && keyCode <= '9') || keyCode == '.' || keyCode == ' ' || keyCode == 8;
    return passes ? keyCode : 0;
}

RateSearchResult SearchRate(const std::function<std::optional<double>(double guess)>& rate)
{
    RateSearchResult result;
    double running = 0.005;
    double guess = 0.005;
    for (;;) {
        ++result.Calls;
        result.Rate = rate(guess);
        if (result.Rate)
            return result;
        running += 0.005;
        if (running > 1.0)
            return result;
        guess = running;
    }
}

FinCalcOutcome CalculateFinAnswer(int calcChoice, const std::array<std::string, 4>& boxes)
{
    const FinCalcLayout* layout = FinCalcLayoutFor(calcChoice);
    if (!layout) {
        FinCalcOutcome nothing;
        nothing.ShowAnswer = true;
        return nothing;
    }

    std::array<double, 4> value{};
    for (int box = 0; box < layout->BoxesInUse; ++box) {
        const std::string& text = boxes[box];
        value[box] = runtime::Val(text);
        if (value[box] == 0.0)
            return Message(kZeroEntryMessage, box + 1);
        // A number too long for a double is no amount either.
        if (!IsAmountEntry(text) || !std::isfinite(value[box]))
            return Message(kInvalidEntryMessage, box + 1);
    }
    const auto [a, b, c, d] = value;

    switch (calcChoice) {
    case 1:
        return AnswerOrNone(Payment(c / 1200.0, b, -a));
    case 2: {
        const double L = a, n = b, P = c;
        const auto found = SearchRate([&](double guess) { return Rate(n, P, -L, 0.0, 0, guess); });
        if (!found.Rate)
            return Message(kIllogicalRateMessage);
        const double yearly = *found.Rate * 12.0 * 100.0;
        if (!std::isfinite(yearly))
            return Message(kIllogicalRateMessage);
        if (yearly < 0.0)
            return Message(kNoValidAnswerMessage);
        return Answer(runtime::Format(yearly, kRatePattern));
    }
    case 3: {
        const double L = a, n = b, P = c, m = d;
        if (m > n)
            return Message(kOptionPeriodMessage);
        const auto found = SearchRate([&](double guess) { return Rate(n, P, -L, 0.0, 0, guess); });
        if (!found.Rate)
            return Message(kIllogicalRateMessage);
        if (*found.Rate < 0.0)
            return Message(kNoValidAnswerMessage);
        return MortgageBalance(L, n, P, m, *found.Rate);
    }
    case 4: {
        const double i = c / (d * 100.0);
        return AnswerOrNone(PresentValue(i, d * b, 0.0, -a, 1));
    }
    case 5: {
        const double i = d / (c * 100.0);
        return AnswerOrNone(FutureValue(i, c * b, -a, 0.0, 1));
    }
    case 6: {
        const double i = d / (c * 100.0);
        return AnswerOrNone(PresentValue(i, c * b, -a));
    }
    default: {
        const double i = c / (d * 100.0);
        return AnswerOrNone(FutureValue(i, d * b, 0.0, -a, 0));
    }
    }
}

}  // namespace financecalc
