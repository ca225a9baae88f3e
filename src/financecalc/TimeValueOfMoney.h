#pragma once
// The time-value-of-money functions of the financial calculator: payment, present value,
// future value, rate and the interest part of a payment, with the usual spreadsheet
// conventions. Plain C++, no Qt, no window.
//
// For a rate r per period, n periods (not necessarily whole), a level payment p each period, a
// present value v, a future value f and a timing t (0: payments at the end of each period, 1:
// at the start) every function solves
//
//     v·(1 + r)^n + p·(1 + r·t)·((1 + r)^n − 1)/r + f = 0,
//
// money paid out being negative and money received positive. ((1 + r)^n − 1)/r is formed as
// expm1(n·log1p(r))/r and is n itself at r = 0, so a rate of 0 gives the limit v + p·n + f = 0
// and rates near 0 give its figures rather than 0/0 noise. Where (1 + r)^n grows, payment,
// present value and rate are formed from (1 + r)^−n, so a long term or a high rate that
// overflows (1 + r)^n still gives the finite figure.
//
// A function fails (nullopt) instead of returning a number that is not finite, and Rate also
// when its iteration does not settle: callers must never be handed an unsettled value.

#include <optional>

namespace financecalc {

// The p that solves the equation.
std::optional<double> Payment(double r, double n, double v, double f = 0.0, int t = 0);
// The v that solves the equation.
std::optional<double> PresentValue(double r, double n, double p, double f = 0.0, int t = 0);
// The f that solves the equation.
std::optional<double> FutureValue(double r, double n, double p, double v = 0.0, int t = 0);
// The r that solves the equation, by Newton's method starting from guess on the payment the
// equation asks for at r (formed from (1 + r)^−n where (1 + r)^n grows, so that a rate whose
// (1 + r)^n is beyond a double is still found); a root within rounding of 0 is 0 exactly. Fails
// when the iteration leaves the rates above −1, stops being finite or has not settled within
// its limit.
std::optional<double> Rate(double n, double p, double v, double f, int t, double guess);
// The interest in payment k (1 ≤ k ≤ n, else a failure) of a loan v repaid over n periods at
// the end of each: −r·B(k − 1), where B(j) = v·(1 + r)^j + p·((1 + r)^j − 1)/r is the signed
// balance after j payments and p = Payment(r, n, v); B(j) is taken as v·SharesAfter(r, j, n).Owed.
std::optional<double> InterestPart(double r, double k, double n, double v);

// The signed balance B(j) after j level payments p at the end of each period on a loan v, as
// the formula stands: for a loan and its own payment the two terms nearly cancel when
// (1 + r)^j is large, so the shares below are the sound way to a loan's balance.
std::optional<double> BalanceAfter(double r, double j, double p, double v);

// The parts of a loan repaid over n level payments at the end of each period, after j of them
// (0 ≤ j ≤ n, else a failure), with a = (1 + r)^n and aj = (1 + r)^j:
//   Repaid = (aj − 1)/(a − 1), the share of the loan the j payments retired;
//   Owed   = (a − aj)/(a − 1), the share still owed, the balance being the loan times it.
// Each is formed from powers of 1 + r no greater than 1, so neither overflows nor comes out of
// the difference of two large terms; at a rate of 0 they are j/n and (n − j)/n.
struct LoanShares {
    double Repaid = 0;
    double Owed = 0;
};
std::optional<LoanShares> SharesAfter(double r, double j, double n);

}  // namespace financecalc
