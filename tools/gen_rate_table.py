#!/usr/bin/env python3
"""Prints the table of loans the financial calculator's rate tests check, worked in 60-digit
decimal arithmetic (Python's decimal module), for tests/financecalc/FinancialCalculatorTest.cpp
and tests/financecalc/TimeValueOfMoneyTest.cpp.

For each loan L repaid by n monthly payments at the end of each month at a yearly rate R %
(r = R/1200 a month):
  - the payment P = L·r/(1 − (1 + r)^−n), or L/n at a rate of 0, to 17 significant digits;
  - the payment as calculation 1 shows it, P rounded to the cent, and as it is typed into
    calculation 2 (no thousands separators);
  - the monthly rate r' that this rounded payment implies, the root of
    −L + P'·(1 − (1 + r')^−n)/r' = 0 found by bisection, and the yearly rate r'·1200 % as
    calculation 2 shows it, to three decimals.

Then, for calculation 3 of a loan L, n payments of P and m of them made, with the rate r' of
P: the balance L·(a − aj)/(a − 1), a = (1 + r')^n, aj = (1 + r')^m, the interest
P(r')·m − L·(aj − 1)/(a − 1), the total paid P·m and its principal, each to the cent.

Each row is printed as {R, n, L, P, r, P shown, P typed, r', r'·1200 shown}. Run by hand from the
project folder when a row changes; its output is pasted into the tests:

    python3 tools/gen_rate_table.py

It refuses a row whose rounded figure lies too near a half for a double to round it the same
way, or whose rounded payment implies no positive rate.
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext

getcontext().prec = 60

# Yearly rate %, number of monthly payments, loan.
LOANS = [
    ("0", 7, "7455.49"),
    ("0", 107, "5778"),
    ("0", 360, "100000"),
    ("0.01", 120, "50000"),
    ("6", 360, "100000"),
    ("18", 60, "25000"),
    ("36", 9995, "3333.33"),
    ("92", 9995, "77777.77"),
    ("250", 4000, "123456.78"),
    ("442.1", 3131, "14759"),
    ("999", 1, "500"),
    ("999", 120, "2500"),
    ("999", 9995, "1000000"),
]


# Loan, payments, payment, payments made, for calculation 3.
BALANCES = [
    ("5778", 107, "54.00", 107),
    ("5778", 107, "54.00", 50),
    ("14759", 3131, "5437.46", 3130),
]


def annuity(r, n):
    """(1 − (1 + r)^−n)/r, n at r = 0."""
    if r == 0:
        return Decimal(n)
    return (1 - (1 + r) ** -n) / r


def implied_rate(loan, payment, n):
    """The monthly rate at which n payments repay the loan: the root of payment·annuity − loan,
    which falls as the rate rises."""
    if payment * n == loan:
        return Decimal(0)
    if payment * n < loan:
        raise SystemExit(f"{loan} / {n} / {payment}: the payments never repay the loan")
    low, high = Decimal(0), payment / loan + 1
    for _ in range(400):
        mid = (low + high) / 2
        if payment * annuity(mid, n) - loan > 0:
            low = mid
        else:
            high = mid
    return (low + high) / 2


def near_half(x, places):
    """True when x lies within 1e-9 of a half in its last shown place."""
    scaled = x * (Decimal(10) ** places)
    frac = scaled - scaled.to_integral_value(rounding="ROUND_FLOOR")
    return abs(frac - Decimal("0.5")) < Decimal("1e-9")


def grouped(x, places, lead=False):
    """x to its places with thousands separators; below 1 without the 0 unless lead is set, as the
    answers of calculations 1 and 2 show it (the figures of calculation 3 keep it)."""
    text = f"{x.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP):,f}"
    return text[1:] if text.startswith("0.") and not lead else text


def main():
    for rate_text, n, loan_text in LOANS:
        rate, loan = Decimal(rate_text), Decimal(loan_text)
        r = rate / 1200
        payment = loan / n if r == 0 else loan * r / (1 - (1 + r) ** -n)
        if near_half(payment, 2):
            raise SystemExit(f"{loan_text} / {n} / {rate_text} %: the payment lies too near a half cent")
        shown_payment = payment.quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
        implied = implied_rate(loan, shown_payment, n)
        yearly = implied * 1200
        if near_half(yearly, 3):
            raise SystemExit(f"{loan_text} / {n} / {shown_payment}: the implied rate lies too near a half")
        print(f'    {{"{rate_text}", {n}, "{loan_text}", {payment:.17g}, {r:.17g}, "{grouped(payment, 2)}", '
              f'"{shown_payment}", {implied:.17g}, "{grouped(yearly, 3)}"}},')

    for loan_text, n, payment_text, made in BALANCES:
        loan, payment = Decimal(loan_text), Decimal(payment_text)
        r = implied_rate(loan, payment, n)
        if r == 0:
            owed, interest = loan * (n - made) / n, Decimal(0)
        else:
            a, aj = (1 + r) ** n, (1 + r) ** made
            owed = loan * (a - aj) / (a - 1)
            interest = loan / annuity(r, n) * made - loan * (aj - 1) / (a - 1)
        paid = payment * made
        for x in (owed, interest, paid, paid - interest):
            if near_half(x, 2):
                raise SystemExit(f"{loan_text} / {n} / {payment_text} / {made}: a figure lies too near a half cent")
        shown = [grouped(x, 2, lead=True) for x in (owed, interest, paid, paid - interest)]
        print(f'    // {loan_text} / {n} / {payment_text} / {made}: balance {shown[0]}, interest {shown[1]}, '
              f'paid {shown[2]}, principal {shown[3]}')


if __name__ == "__main__":
    main()
