// The time-value-of-money functions against figures known independently of the code: closed
// forms worked by hand in 50-digit decimal arithmetic, the standard spreadsheet examples of the
// same functions, and the identities that tie the functions to one another.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "financecalc/TimeValueOfMoney.h"

using namespace financecalc;

namespace {

// Agreement to about 1e-10 of the value: far tighter than any displayed cent.
void ExpectClose(std::optional<double> got, double want, const std::string& what)
{
    ASSERT_TRUE(got.has_value()) << what << ": failed, expected " << want;
    EXPECT_NEAR(*got, want, 1e-10 * std::fmax(1.0, std::fabs(want))) << what;
}

struct Case {
    const char* source;
    double r, n, x, y;  // x, y: the function's third and fourth arguments
    int t;
    double want;
};

TEST(TimeValueOfMoney, PaymentPresentAndFutureValue)
{
    // Payment(r, n, v, f, t)
    const std::vector<Case> payments = {
        {"spreadsheet example PMT(8%/12, 10, 10000)", 0.08 / 12, 10, 10000, 0, 0, -1037.0320893591522},
        {"100,000 over 360 months at 6%: L·r/(1 − 1.005^−360)", 0.005, 360, -100000, 0, 0, 599.5505251527524},
        {"fractional periods, future value, start of period (50-digit closed form)", 0.05, 10.5, -1000, 200, 1,
         104.55236416532224},
        {"rate 0: −(v + f)/n", 0.0, 12, -1200, 0, 0, 100.0},
        {"rate 0 at the start of each period: the same", 0.0, 12, -1200, -600, 1, 150.0},
        {"rate 1e-18: the limit's figure", 1e-18, 12, -1200, 0, 0, 100.0},
    };
    for (const auto& c : payments)
        ExpectClose(Payment(c.r, c.n, c.x, c.y, c.t), c.want, c.source);

    // PresentValue(r, n, p, f, t)
    const std::vector<Case> presents = {
        {"spreadsheet example PV(8%/12, 240, 500)", 0.08 / 12, 240, 500, 0, 0, -59777.14585118802},
        {"single sum F/(1 + i)^n: 10,000 in 5 years at 6% monthly", 0.005, 60, 0, -10000, 1, 7413.721962443404},
        {"rate 0: −(p·n + f)", 0.0, 10, -100, -50, 1, 1050.0},
    };
    for (const auto& c : presents)
        ExpectClose(PresentValue(c.r, c.n, c.x, c.y, c.t), c.want, c.source);

    // FutureValue(r, n, p, v, t)
    const std::vector<Case> futures = {
        {"spreadsheet example FV(6%/12, 10, −200, −500, 1)", 0.06 / 12, 10, -200, -500, 1, 2581.403374060179},
        {"deposits at the start: D·(1 + i)·((1 + i)^n − 1)/i, 100 a month, 10 years at 6%", 0.005, 120, -100, 0, 1,
         16469.874354049496},
        {"a deposit of 100 a month for 10 years at 1e-14 % a year is 12,000", 1e-14 / 1200, 120, -100, 0, 1,
         12000.0},
        {"rate 0: −(v + p·n)", 0.0, 120, -100, -1000, 0, 13000.0},
    };
    for (const auto& c : futures)
        ExpectClose(FutureValue(c.r, c.n, c.x, c.y, c.t), c.want, c.source);
}

TEST(TimeValueOfMoney, RateFindsTheRootFromItsGuess)
{
    struct RateCase {
        const char* source;
        double n, p, v, f;
        int t;
        double guess, want;
    };
    const std::vector<RateCase> cases = {
        {"spreadsheet example RATE(48, −200, 8000)", 48, -200, 8000, 0, 0, 0.005, 0.007701472488202044},
        {"150,000 repaid by 360 payments of 1,000 (50-digit bisection)", 360, 1000, -150000, 0, 0, 0.005,
         0.005850253376759662},
        {"the same from a guess ten times the rate", 360, 1000, -150000, 0, 0, 0.05, 0.005850253376759662},
        {"payments that repay exactly the loan: 0", 120, 100, -12000, 0, 0, 0.005, 0.0},
    };
    for (const auto& c : cases)
        ExpectClose(Rate(c.n, c.p, c.v, c.f, c.t, c.guess), c.want, c.source);
}

TEST(TimeValueOfMoney, FunctionsAgreeWithOneAnother)
{
    // Each row is solved for every quantity in turn; the functions must give back the others.
    struct Loan {
        double r, n, v, f;
        int t;
    };
    const std::vector<Loan> loans = {
        {0.005, 360, -250000, 0, 0},  {0.01, 48.5, -8000, 1000, 1}, {0.0625, 7, 3000, -9000, 0},
        {1e-9, 120, -12000, 0, 1},    {-0.002, 60, -5000, 0, 0},    {0.2, 2, 100, 0, 1},
    };
    for (const auto& l : loans) {
        const std::string row = "r " + std::to_string(l.r) + ", n " + std::to_string(l.n);
        const auto p = Payment(l.r, l.n, l.v, l.f, l.t);
        ASSERT_TRUE(p) << row;
        ExpectClose(PresentValue(l.r, l.n, *p, l.f, l.t), l.v, row + ": present value");
        ExpectClose(FutureValue(l.r, l.n, *p, l.v, l.t), l.f, row + ": future value");
        ExpectClose(Rate(l.n, *p, l.v, l.f, l.t, 0.005), l.r, row + ": rate");
    }
}

TEST(TimeValueOfMoney, InterestParts)
{
    // Spreadsheet examples IPMT(10%/12, 1, 36, 8000) and IPMT(10%, 3, 3, 8000).
    ExpectClose(InterestPart(0.1 / 12, 1, 36, 8000), -66.66666666666667, "first month");
    ExpectClose(InterestPart(0.1, 3, 3, 8000), -292.44712990936556, "last year");

    // Over the whole loan the interest parts add up to what is paid beyond the principal.
    for (const double r : {0.005, 0.0, 0.02}) {
        const double n = 60, v = -20000;
        double sum = 0;
        for (int k = 1; k <= n; ++k)
            sum += InterestPart(r, k, n, v).value_or(NAN);
        EXPECT_NEAR(sum, *Payment(r, n, v) * n + v, 1e-8) << "rate " << r;
    }

    // The signed balance after a number of payments (50-digit closed form).
    const double p = 599.5505251527524;
    ExpectClose(BalanceAfter(0.005, 0, p, -100000), -100000.0, "balance before any payment");
    ExpectClose(BalanceAfter(0.005, 12, p, -100000), -98771.98828772328, "balance after 12 of 360 payments");
    EXPECT_NEAR(BalanceAfter(0.005, 360, p, -100000).value_or(NAN), 0.0, 1e-6) << "balance after the last";
    ExpectClose(BalanceAfter(0.005, 12.5, 100, -5000), -4035.069546207093, "after 12.5 periods");

    // Payments outside the loan have no interest part.
    EXPECT_FALSE(InterestPart(0.005, 0, 12, -1000));
    EXPECT_FALSE(InterestPart(0.005, 12.5, 12, -1000));
}

TEST(TimeValueOfMoney, FiguresBeyondTheRangeOfTheirPowers)
{
    // (1 + r)^n overflows a double, or nearly does, while the figure asked for is ordinary
    // (closed forms in 50-digit decimal arithmetic).
    ExpectClose(Payment(442.1 / 1200, 3131, -14759), 5437.4615833333333333,
                "14,759 over 3,131 months at 442.1 %: 1.368^3131 is about 1e426");
    ExpectClose(Payment(1.0, 4000, -1), 1.0, "1 over 4,000 periods at 100 %: the interest of one period");
    ExpectClose(Payment(1.0, 4000, -1, 5, 1), 0.5, "the same, a future value beyond reach, at the start");
    ExpectClose(PresentValue(0.49 / 52, 75140, -4723.5), 501269.38775510204082,
                "75,140 weekly withdrawals at 49 % a year: (1 + i)^75140 is about 1e306");
    ExpectClose(PresentValue(1.0, 4000, -3, 1e300), 3.0, "a future sum beyond reach is worth nothing today");
    const auto far = FutureValue(0.5, 1760, 0, -0.01);
    ASSERT_TRUE(far) << "0.01·1.5^1760: 1.5^1760 alone overflows";
    EXPECT_NEAR(*far / 8.3294425669757907516e+307, 1.0, 1e-12);

    // Real overflows still fail: the deposits grow to 2.5e308, the payment of one period to
    // 1e308·(1 + 833.33).
    EXPECT_FALSE(FutureValue(0.5, 1760, -0.01, 0, 1));
    EXPECT_FALSE(Payment(99999.0 / 1200, 1, -1e308));
    EXPECT_FALSE(PresentValue(0.01, 10, -1e308));
}

TEST(TimeValueOfMoney, LoanSharesRepaidAndOwed)
{
    struct Share {
        const char* source;
        double r, j, n;
        double repaid, owed;
    };
    // 50-digit closed forms (aj − 1)/(a − 1) and (a − aj)/(a − 1).
    const std::vector<Share> shares = {
        {"10 % a period, one payment of 600 to go: 1/1.1 of a payment", 0.1, 599, 600, 0.90909090909090908632,
         0.090909090909090913679},
        {"a mortgage at 0.5 % after 12 of 360 payments", 0.005, 12, 360, 0.012280117122767188782,
         0.98771988287723281122},
        {"1,690 payments at 9.17 %: after 868 almost nothing is repaid", 0.0917424242424242, 868, 1690,
         4.6260072492944785469e-32, 1.0},
        {"a negative rate", -0.002, 30, 60, 0.51501050812601344172, 0.48498949187398655828},
        {"rate 0: in proportion", 0.0, 15, 60, 0.25, 0.75},
        {"part of a period", 0.005, 12.5, 60, 0.18440208911886077555, 0.81559791088113922445},
        {"before any payment", 0.005, 0, 360, 0.0, 1.0},
        {"after the last", 0.005, 360, 360, 1.0, 0.0},
    };
    for (const auto& c : shares) {
        const auto got = SharesAfter(c.r, c.j, c.n);
        ASSERT_TRUE(got) << c.source;
        EXPECT_NEAR(got->Repaid, c.repaid, 1e-12 * c.repaid + 1e-15) << c.source;
        EXPECT_NEAR(got->Owed, c.owed, 1e-12 * c.owed + 1e-15) << c.source;
    }
    // Outside the loan there is no share.
    EXPECT_FALSE(SharesAfter(0.005, -1, 360));
    EXPECT_FALSE(SharesAfter(0.005, 361, 360));
    EXPECT_FALSE(SharesAfter(0.005, 0, 0));
    EXPECT_FALSE(SharesAfter(-1.0, 1, 12));

    // The interest of a payment late in a long loan at a high rate: nearly the whole payment,
    // 132·r·(1 − 1.0917^−823)/(1 − 1.0917^−1690), not the noise of two terms of 1e33.
    const double r = 12.11 / 132;
    ExpectClose(InterestPart(r, 868, 1690, -132), 132 * r, "payment 868 of 1,690");
}

TEST(TimeValueOfMoney, FailuresInsteadOfNumbers)
{
    // Overflow: 2^4000.
    EXPECT_FALSE(FutureValue(1.0, 4000, -1));
    EXPECT_FALSE(PresentValue(0.005, 60, 1e308, -1e308, 1));
    // No payments at all: nothing solves v + p·0 = 0.
    EXPECT_FALSE(Payment(0.005, 0, -1000));
    // Money only paid out never balances: there is no rate to settle on, whatever the guess.
    for (const double guess : {0.005, 0.5, -0.5, 3.0})
        EXPECT_FALSE(Rate(60, -100, -1000, 0, 0, guess)) << "guess " << guess;
    // A guess at or below −100 % is outside the rates the equation is defined for.
    EXPECT_FALSE(Rate(48, -200, 8000, 0, 0, -1.0));
}

}  // namespace
