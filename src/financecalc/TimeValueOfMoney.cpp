#include "financecalc/TimeValueOfMoney.h"

#include <cfloat>
#include <cmath>

namespace financecalc {

namespace {

std::optional<double> Finite(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

bool IsZeroRate(double r) { return std::fabs(r) < DBL_MIN; }  // 0 and the subnormal rates

// (1 + r)^n − 1 without losing the small rates to the 1 they are added to.
double Growth(double r, double n)
{
    if (r > -1.0)
        return std::expm1(n * std::log1p(r));
    return std::pow(1.0 + r, n) - 1.0;  // a whole n keeps a negative base meaningful
}

// ((1 + r)^n − 1)/r, with its limit n at r = 0.
double AnnuityFactor(double r, double n)
{
    if (IsZeroRate(r))
        return n;
    return Growth(r, n) / r;
}

// True when (1 + r)^n grows beyond 1, so that the equation divided by it stays in range however
// large (1 + r)^n is: every term then carries (1 + r)^−n, which is at most 1.
bool Grows(double r, double n) { return !IsZeroRate(r) && r > -1.0 && n * std::log1p(r) > 0.0; }

// (1 + r)^−n, for a rate above −100 %.
double Discount(double r, double n) { return std::exp(-n * std::log1p(r)); }

// (1 − (1 + r)^−n)/r: the annuity factor divided by (1 + r)^n, finite where (1 + r)^n is not.
double DiscountedAnnuityFactor(double r, double n) { return -std::expm1(-n * std::log1p(r)) / r; }

}  // namespace

std::optional<double> Payment(double r, double n, double v, double f, int t)
{
    if (Grows(r, n))
        return Finite(-(v + f * Discount(r, n)) / ((1.0 + r * t) * DiscountedAnnuityFactor(r, n)));
    const double a = 1.0 + Growth(r, n);
    return Finite(-(v * a + f) / ((1.0 + r * t) * AnnuityFactor(r, n)));
}

std::optional<double> PresentValue(double r, double n, double p, double f, int t)
{
    if (Grows(r, n))
        return Finite(-(p * (1.0 + r * t) * DiscountedAnnuityFactor(r, n) + f * Discount(r, n)));
    const double a = 1.0 + Growth(r, n);
    return Finite(-(p * (1.0 + r * t) * AnnuityFactor(r, n) + f) / a);
}

std::optional<double> FutureValue(double r, double n, double p, double v, int t)
{
    const double a = 1.0 + Growth(r, n);
    const double f = -(v * a + p * (1.0 + r * t) * AnnuityFactor(r, n));
    if (std::isfinite(f) || !Grows(r, n))
        return Finite(f);
    // (1 + r)^n or the annuity factor alone may overflow while the value does not: scale the
    // present worth of the flows by (1 + r)^n through logarithms.
    const double now = v + p * (1.0 + r * t) * DiscountedAnnuityFactor(r, n);
    if (!std::isfinite(now))
        return std::nullopt;
    if (now == 0.0)
        return 0.0;
    return Finite(-std::copysign(std::exp(n * std::log1p(r) + std::log(std::fabs(now))), now));
}

std::optional<double> Rate(double n, double p, double v, double f, int t, double guess)
{
    constexpr int kIterations = 100;
    // A step this small leaves an error far below it, Newton's error shrinking with the square
    // of the step near a simple root.
    constexpr double kSettled = 1e-12;
    // Below this n·|r| the slopes come from their series about 0, which the closed forms would
    // lose to cancellation.
    constexpr double kSeriesBound = 1e-4;

    // Newton's method on the payment the equation asks for at the rate r, less p: for a loan that
    // payment is nearly straight in r (about the loan times r once (1 + r)^n is large), so the
    // iteration settles from a guess far from the root, where the equation itself is an
    // exponential whose tangent leads nowhere. Where (1 + r)^n grows it is formed from
    // (1 + r)^−n, as Payment is, so no power of 1 + r above 1 is ever formed.
    double r = guess;
    for (int i = 0; i < kIterations; ++i) {
        if (!(r > -1.0) || !std::isfinite(r))
            return std::nullopt;
        const bool small = std::fabs(n * r) < kSeriesBound;
        // The payment is owed/(1 + r·t)/k, with k the annuity factor of the form in use.
        double owed;
        double dOwed;
        double k;
        double dk;
        if (Grows(r, n)) {
            // Divided by (1 + r)^n: owed −(v + f·u) and k = (1 − u)/r, u = (1 + r)^−n; the slope
            // of k from its series −C(n + 1, 2) + 2·C(n + 2, 3)·r near 0.
            const double u = Discount(r, n);
            const double du = -n * u / (1.0 + r);
            k = DiscountedAnnuityFactor(r, n);
            if (small) {
                const double c2 = n * (n + 1.0) / 2.0;
                const double c3 = c2 * (n + 2.0) / 3.0;
                dk = -c2 + 2.0 * c3 * r;
            } else {
                dk = (-du * r - (1.0 - u)) / (r * r);
            }
            owed = -(v + f * u);
            dOwed = -f * du;
        } else {
            // (1 + r)^n is at most 1: owed −(v·a + f) and k = (a − 1)/r, a = (1 + r)^n; the slope
            // of k from its series C(n, 2) + 2·C(n, 3)·r near 0.
            const double a = 1.0 + Growth(r, n);
            const double da = n * a / (1.0 + r);
            k = AnnuityFactor(r, n);
            if (small) {
                const double c2 = n * (n - 1.0) / 2.0;
                const double c3 = c2 * (n - 2.0) / 3.0;
                dk = c2 + 2.0 * c3 * r;
            } else {
                dk = (da * r - Growth(r, n)) / (r * r);
            }
            owed = -(v * a + f);
            dOwed = -v * da;
        }
        const double m = (1.0 + r * t) * k;
        const double dm = t * k + (1.0 + r * t) * dk;
        const double payment = owed / m;
        const double value = payment - p;
        const double slope = (dOwed - payment * dm) / m;
        if (!std::isfinite(value) || !std::isfinite(slope) || slope == 0.0)
            return std::nullopt;
        const double step = value / slope;
        r -= step;
        if (std::fabs(step) <= kSettled * std::fmax(1.0, std::fabs(r))) {
            if (!(r > -1.0) || !std::isfinite(r))
                return std::nullopt;
            // A root within rounding of 0 is 0 itself, not a rate of either sign: the equation
            // at 0, v + p·n + f, is then 0 but for the rounding of its terms.
            const double zeroValue = v + p * n + f;
            const double terms = std::fabs(v) + std::fabs(p * n) + std::fabs(f);
            if (std::fabs(r) <= kSettled && std::fabs(zeroValue) <= 8.0 * DBL_EPSILON * terms)
                return 0.0;
            return r;
        }
    }
    return std::nullopt;
}

std::optional<double> BalanceAfter(double r, double j, double p, double v)
{
    return Finite(v * (1.0 + Growth(r, j)) + p * AnnuityFactor(r, j));
}

std::optional<LoanShares> SharesAfter(double r, double j, double n)
{
    if (!(n > 0.0) || !(j >= 0.0 && j <= n) || !(r > -1.0))
        return std::nullopt;
    LoanShares s;
    if (IsZeroRate(r)) {
        s.Repaid = j / n;
        s.Owed = (n - j) / n;
        return s;
    }
    const double x = std::log1p(r);
    if (x > 0.0) {
        // ((1 + r)^j − 1)/((1 + r)^n − 1) and ((1 + r)^n − (1 + r)^j)/((1 + r)^n − 1), each
        // divided through by (1 + r)^n: no term exceeds 1.
        const double whole = std::expm1(-n * x);
        s.Repaid = std::exp((j - n) * x) * (std::expm1(-j * x) / whole);
        s.Owed = std::expm1(-(n - j) * x) / whole;
    } else {
        // A negative rate: every power of 1 + r is at most 1 as it stands.
        const double whole = std::expm1(n * x);
        s.Repaid = std::expm1(j * x) / whole;
        s.Owed = std::exp(j * x) * (std::expm1((n - j) * x) / whole);
    }
    if (!std::isfinite(s.Repaid) || !std::isfinite(s.Owed))
        return std::nullopt;
    return s;
}

std::optional<double> InterestPart(double r, double k, double n, double v)
{
    if (!(k >= 1.0 && k <= n))
        return std::nullopt;
    const auto shares = SharesAfter(r, k - 1.0, n);
    if (!shares)
        return std::nullopt;
    return Finite(-r * v * shares->Owed);
}

}  // namespace financecalc
