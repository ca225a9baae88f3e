// The financial calculator's "Calculate Result": each calculation's answer text against figures
// worked by hand (closed forms in 50-digit decimal arithmetic, rates by bisection), every
// message with the box it sends the focus to, and the rate search's limits.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "financecalc/FinancialCalculator.h"
#include "financecalc/TimeValueOfMoney.h"

using namespace financecalc;

namespace {

struct Press {
    const char* source;
    int choice;
    std::array<std::string, 4> boxes;
    // Expected: the answer (and the note of calculation 3), or the message and its focus box.
    std::string answer;
    std::string note;
    std::string message;
    int focus;
};

void Check(const Press& p)
{
    const FinCalcOutcome out = CalculateFinAnswer(p.choice, p.boxes);
    if (!p.message.empty()) {
        ASSERT_TRUE(out.Message.has_value()) << p.source;
        EXPECT_EQ(*out.Message, p.message) << p.source;
        EXPECT_EQ(out.FocusBox, p.focus) << p.source;
        EXPECT_EQ(out.MessageTitle, "Entry Error") << p.source;
        EXPECT_FALSE(out.Answer.has_value()) << p.source << ": an earlier answer must stay";
        EXPECT_FALSE(out.AnswerNote.has_value()) << p.source;
        EXPECT_FALSE(out.ShowAnswer) << p.source;
        return;
    }
    ASSERT_FALSE(out.Message.has_value()) << p.source << ": " << *out.Message;
    ASSERT_TRUE(out.Answer.has_value()) << p.source;
    EXPECT_EQ(*out.Answer, p.answer) << p.source;
    EXPECT_EQ(out.AnswerNote.value_or(""), p.note) << p.source;
    EXPECT_TRUE(out.ShowAnswer) << p.source;
}

const std::string kNoValid(kNoValidAnswerMessage);
const std::string kIllogical(kIllogicalRateMessage);

TEST(FinancialCalculator, Answers)
{
    const std::vector<Press> presses = {
        // 1: L·r/(1 − (1 + r)^−n), r = R/1200.
        {"100,000, 360 payments, 6 %: 599.5505", 1, {"100000", "360", "6", ""}, "599.55", "", "", 0},
        {"150,000, 360 payments, 7 %: 997.9537", 1, {"150000", "360", "7", ""}, "997.95", "", "", 0},
        {"an answer below 1 shows no digit before the point: 0.59955", 1, {"100", "360", "6", ""}, ".60", "", "", 0},
        // 2: the yearly rate back from calculation 1's rounded payment (bisection: 5.999992 %).
        {"100,000 repaid by 360 payments of 599.55", 2, {"100000", "360", "599.55", ""}, "6.000", "", "", 0},
        {"8,000 repaid by 48 payments of 200: 0.77014725 % a month", 2, {"8000", "48", "200", ""}, "9.242", "", "", 0},
        // 3: interest = the first ⌊m⌋ payments less the principal they retired; paid = P·m.
        {"after 12 of 360 payments of 599.55 on 100,000", 3, {"100000", "360", "599.55", "12"}, "98,771.99",
         "Of a total of $7,194.60 paid so far: $5,966.59 is interest portion,  $1,228.01 is principal portion.", "", 0},
        {"after 60.5 payments: interest of 60, paid 60.5 times 599.55", 3, {"100000", "360", "599.55", "60.5"},
         "92,754.57",
         "Of a total of $36,272.78 paid so far: $29,027.35 is interest portion,  $7,245.43 is principal portion.", "",
         0},
        {"after the last payment nothing is left", 3, {"100000", "360", "599.55", "360"}, "0.00",
         "Of a total of $215,838.00 paid so far: $115,838.00 is interest portion,  $100,000.00 is principal portion.",
         "", 0},
        // 4: F/(1 + i)^(c·y), i = R/(c·100).
        {"10,000 due in 5 years at 6 % compounded monthly", 4, {"10000", "5", "6", "12"}, "7,413.72", "", "", 0},
        // 5: D·(1 + i)·((1 + i)^(d·y) − 1)/i, i = R/(d·100).
        {"100 a month for 10 years at 6 %", 5, {"100", "10", "12", "6"}, "16,469.87", "", "", 0},
        {"100 a month for 10 years at 1e-14 %: the deposits themselves", 5,
         {"100", "10", "12", "0.00000000000001"}, "12,000.00", "", "", 0},
        // 6: W·(1 − (1 + i)^−(w·y))/i.
        {"500 a month for 20 years at 8 %", 6, {"500", "20", "12", "8"}, "59,777.15", "", "", 0},
        // 7: D·(1 + i)^(c·y).
        {"1,000 for 10 years at 6 % compounded quarterly: 1,000·1.015^40", 7, {"1000", "10", "6", "4"}, "1,814.02", "",
         "", 0},
    };
    for (const auto& p : presses)
        Check(p);
}

TEST(FinancialCalculator, LongTermsAndHighRatesKeepTheirFigures)
{
    // (1 + r)^n is beyond a double, or so large that the balance and interest of calculation 3
    // would be the difference of two huge terms; the answers are ordinary figures (60-digit
    // decimal arithmetic).
    const std::vector<Press> presses = {
        // 14,759·0.368417/(1 − 1.368417^−3131) = 5,437.4616: 1.368417^3131 is about 1e426.
        {"payment over 3,131 months at 442.1 %", 1, {"14759", "3131", "442.1", ""}, "5,437.46", "", "", 0},
        // 1 at 99 % for 99,999,999 months: the interest of the first month, 1·0.0825.
        {"payment over 99,999,999 months at 99 %", 1, {"1", "99999999", "99", ""}, ".08", "", "", 0},
        // 1 repaid by a million payments of 1,000: 1,000 a month, far beyond every guess the rate
        // search starts from.
        {"rate of 1,000,000 payments of 1,000 on 1", 2, {"1", "1000000", "1000", ""}, "1,200,000.000", "", "", 0},
        // 4,723.5·(1 − (1 + 0.49/52)^−75,140)/(0.49/52) = 501,269.3878.
        {"present value of 75,140 weekly withdrawals at 49 %", 6, {"4723.5", "1445", "52", "49"}, "501,269.39", "",
         "", 0},
        // Rate 12.11/132 a month; 822 payments still to go leave 132·(1 − 1.0917^−822) = 132.
        {"balance of 132 after 868 of 1,690 payments of 12.11", 3, {"132", "1690", "12.11", "868"}, "132.00",
         "Of a total of $10,511.48 paid so far: $10,511.48 is interest portion,  $0.00 is principal portion.", "",
         0},
        // Rate 10 % a month: one payment to go is worth 10,000/1.1.
        {"balance of 100,000 after 599 of 600 payments of 10,000", 3, {"100000", "600", "10000", "599"}, "9,090.91",
         "Of a total of $5,990,000.00 paid so far: $5,899,090.91 is interest portion,  $90,909.09 is principal "
         "portion.",
         "", 0},
        // Rate 5 % a month (less 3.4e-12): one payment to go is worth 50,000/1.05.
        {"balance of 1,000,000 after 479 of 480 payments of 50,000", 3, {"1000000", "480", "50000", "479"},
         "47,619.05",
         "Of a total of $23,950,000.00 paid so far: $22,997,619.05 is interest portion,  $952,380.95 is principal "
         "portion.",
         "", 0},
    };
    for (const auto& p : presses)
        Check(p);
}

// Loans worked in 60-digit decimal arithmetic by tools/gen_rate_table.py: L repaid by n monthly
// payments at R % a year (r = R/1200), the payment P = L·r/(1 − (1 + r)^−n) (L/n at 0), P to the
// cent as calculation 1 shows it and as it is typed into calculation 2, the monthly rate r' that
// the rounded payment implies (bisection) and r'·1200 % as calculation 2 shows it. From 92 % over
// 9,995 months on, (1 + r)^n is beyond a double (1e321 to 1e2628).
struct LoanRow {
    const char* rate;
    int n;
    const char* loan;
    double payment, r;
    const char* shownPayment;
    const char* typedPayment;
    double impliedR;
    const char* shownRate;
};
const LoanRow kLoans[] = {
    {"0", 7, "7455.49", 1065.07, 0, "1,065.07", "1065.07", 0, ".000"},
    {"0", 107, "5778", 54, 0, "54.00", "54.00", 0, ".000"},
    {"0", 360, "100000", 277.77777777777778, 0, "277.78", "277.78", 4.4321212105096228e-8, ".000"},
    {"0.01", 120, "50000", 416.87677083077682, 0.0000083333333333333333, "416.88", "416.88", 0.0000084613899535082822,
     ".010"},
    {"6", 360, "100000", 599.55052515275239, 0.005, "599.55", "599.55", 0.0049999931931192170, "6.000"},
    {"18", 60, "25000", 634.83568567772721, 0.015, "634.84", "634.84", 0.015000264358452942, "18.000"},
    {"36", 9995, "3333.33", 99.9999, 0.03, "100.00", "100.00", 0.030000030000030000, "36.000"},
    {"92", 9995, "77777.77", 5962.9623666666667, 0.076666666666666667, "5,962.96", "5962.96", 0.076666636238092195,
     "92.000"},
    {"250", 4000, "123456.78", 25720.1625, 0.20833333333333333, "25,720.16", "25720.16", 0.20833331308333167,
     "250.000"},
    {"442.1", 3131, "14759", 5437.4615833333333, 0.36841666666666667, "5,437.46", "5437.46", 0.36841655938749238,
     "442.100"},
    {"999", 1, "500", 916.25000000000000, 0.8325, "916.25", "916.25", 0.83250000000000000, "999.000"},
    {"999", 120, "2500", 2081.2500000000000, 0.8325, "2,081.25", "2081.25", 0.83250000000000000, "999.000"},
    {"999", 9995, "1000000", 8.325e+5, 0.8325, "832,500.00", "832500.00", 0.83250000000000000, "999.000"},
};

// A rate to within rounding: 1e-12 of itself or 1e-17 a month (1.2e-14 % a year), which the rounding
// of the payment's cents already exceeds; a rate of 0 exactly 0, never a rate of either sign.
void ExpectRate(std::optional<double> got, double want, const std::string& what)
{
    ASSERT_TRUE(got.has_value()) << what << ": no rate, expected " << want;
    if (want == 0.0) {
        EXPECT_EQ(*got, 0.0) << what;
        EXPECT_FALSE(std::signbit(*got)) << what;
    } else {
        EXPECT_NEAR(*got, want, 1e-12 * want + 1e-17) << what;
    }
}

TEST(FinancialCalculator, RatesAgainstSixtyDigitFigures)
{
    for (const LoanRow& row : kLoans) {
        const std::string what = std::string(row.loan) + " over " + std::to_string(row.n) + " months at " + row.rate + " %";
        const double L = std::stod(row.loan);
        const auto payment = Payment(row.r, row.n, -L);
        ASSERT_TRUE(payment) << what;
        EXPECT_NEAR(*payment, row.payment, 1e-12 * row.payment) << what;
        // The rate back from the exact payment and from the typed one, as the rate search starts.
        ExpectRate(Rate(row.n, row.payment, -L, 0, 0, 0.005), row.r, what + ": rate of the exact payment");
        ExpectRate(Rate(row.n, std::stod(row.typedPayment), -L, 0, 0, 0.005), row.impliedR,
                   what + ": rate of the payment to the cent");

        // A rate of 0 cannot be entered in calculation 1.
        if (std::string(row.rate) != "0")
            Check({what.c_str(), 1, {row.loan, std::to_string(row.n), row.rate, ""}, row.shownPayment, "", "", 0});
        Check({what.c_str(), 2, {row.loan, std::to_string(row.n), row.typedPayment, ""}, row.shownRate, "", "", 0});
    }

    // Calculation 3 of an interest-free loan: the payments repay the principal only.
    Check({"5,778 repaid by 107 payments of 54, all made", 3, {"5778", "107", "54.00", "107"}, "0.00",
           "Of a total of $5,778.00 paid so far: $0.00 is interest portion,  $5,778.00 is principal portion.", "", 0});
    Check({"5,778 repaid by 107 payments of 54, 50 made", 3, {"5778", "107", "54.00", "50"}, "3,078.00",
           "Of a total of $2,700.00 paid so far: $0.00 is interest portion,  $2,700.00 is principal portion.", "", 0});
    // 442.1 % over 3,131 months, after 3,130 payments: one payment still to go, worth about
    // 5,437.46/1.3684 (the figures of the same script).
    Check({"14,759 over 3,131 months at 442.1 %, 3,130 payments made", 3, {"14759", "3131", "5437.46", "3130"},
           "3,973.54",
           "Of a total of $17,019,249.80 paid so far: $17,008,464.34 is interest portion,  $10,785.46 is principal "
           "portion.",
           "", 0});
}

TEST(FinancialCalculator, EntryChecksInBoxOrder)
{
    const std::string zero(kZeroEntryMessage), invalid(kInvalidEntryMessage);
    const std::vector<Press> presses = {
        {"an empty box", 1, {"", "360", "6", ""}, "", "", zero, 1},
        {"blanks only", 4, {"1000", "  ", "6", "12"}, "", "", zero, 2},
        {"a lone point", 5, {"100", "10", ".", "6"}, "", "", zero, 3},
        {"0.00", 6, {"100", "10", "12", "0.00"}, "", "", zero, 4},
        {"a rate of 0 cannot be entered", 1, {"100000", "360", "0", ""}, "", "", zero, 3},
        {"a leading blank", 1, {"100000", " 360", "6", ""}, "", "", invalid, 2},
        {"a trailing blank", 2, {"100000", "360", "599.55 ", ""}, "", "", invalid, 3},
        {"two points: reads 12.5 but is refused", 7, {"1000", "12.5.1", "6", "4"}, "", "", invalid, 2},
        {"a number too long for a double", 4, {std::string(310, '9'), "5", "6", "12"}, "", "", invalid, 1},
        {"only the first failing box is reported", 3, {"100000", "", "x", ""}, "", "", zero, 2},
        {"a zero before an invalid box", 7, {"1000", "1 0", "", "4"}, "", "", invalid, 2},
        {"the fourth box is checked only where it is used", 3, {"100000", "360", "599.55", "0"}, "", "", zero, 4},
    };
    for (const auto& p : presses)
        Check(p);

    // Calculations 1 and 2 never read Text4.
    Check({"hidden Text4 ignored", 1, {"100000", "360", "6", "junk"}, "599.55", "", "", 0});
}

TEST(FinancialCalculator, CalculationMessages)
{
    const std::vector<Press> presses = {
        {"more payments made than the mortgage has", 3, {"100000", "360", "599.55", "360.5"}, "", "",
         std::string(kOptionPeriodMessage), 0},
        {"payments that never repay the loan: a negative yearly rate", 2, {"10000", "12", "100", ""}, "", "",
         kNoValid, 0},
        {"calculation 3 tests its rate for sign", 3, {"10000", "12", "800", "6"}, "", "", kNoValid, 0},
        // 1 repaid at once by 1e308: a rate of 1e308 a month, 1.2e311 % a year, beyond a double.
        {"a yearly rate beyond a double", 2, {"1", "1", "1" + std::string(308, '0'), ""}, "", "", kIllogical, 0},
        {"an overflowing future value", 7, {"1000", "100000", "50", "1"}, "", "", kNoValid, 0},
        // 1e308·(1 + 833.33): the one payment itself is beyond a double.
        {"an overflowing payment", 1, {"1" + std::string(308, '0'), "1", "99999", ""}, "", "", kNoValid, 0},
        // 1e308·(1 − 1.01^−10)/0.01 = 9.47e308.
        {"an overflowing present value of withdrawals", 6, {"1" + std::string(308, '0'), "10", "1", "1"}, "", "",
         kNoValid, 0},
        // 1e308·1.01·(1.01^10 − 1)/0.01 = 1.06e309.
        {"an overflowing future value of deposits", 5, {"1" + std::string(308, '0'), "10", "1", "1"}, "", "",
         kNoValid, 0},
    };
    for (const auto& p : presses)
        Check(p);
}

TEST(FinancialCalculator, NoCalculationChosenOnlyShowsTheAnswerFields)
{
    for (const int choice : {0, 8, -1}) {
        const FinCalcOutcome out = CalculateFinAnswer(choice, {"", "", "", ""});
        EXPECT_TRUE(out.ShowAnswer);
        EXPECT_FALSE(out.Message || out.Answer || out.AnswerNote) << choice;
    }
}

TEST(FinancialCalculator, RateSearchTriesEachGuessOnceUpToOne)
{
    std::vector<double> guesses;
    const RateSearchResult never = SearchRate([&](double g) {
        guesses.push_back(g);
        return std::optional<double>();
    });
    EXPECT_FALSE(never.Rate);
    EXPECT_EQ(never.Calls, 199);
    ASSERT_EQ(guesses.size(), 199u);
    EXPECT_EQ(guesses.front(), 0.005);
    EXPECT_NEAR(guesses[1], 0.010, 1e-15);
    EXPECT_NEAR(guesses.back(), 0.995, 1e-12);

    const RateSearchResult third = SearchRate([](double g) {
        return g > 0.012 ? std::optional<double>(0.0123) : std::nullopt;
    });
    EXPECT_EQ(third.Calls, 3);
    EXPECT_EQ(third.Rate, 0.0123);
}

TEST(FinancialCalculator, TypingAndAmountEntries)
{
    for (int code = 0; code < 256; ++code) {
        const bool passes = (code >= '0' && code <= '9') || code == '.' || code == ' ' || code == 8;
        EXPECT_EQ(FilterAmountKey(code), passes ? code : 0) << code;
    }
    const std::vector<std::pair<const char*, bool>> entries = {
        {"1500", true},  {"12.5", true},  {".", true},     {"007", true},   {"", false},   {"   ", false},
        {" 12", false},  {"12 ", false},  {"1 2", false},  {"1.2.3", false}, {"-5", false}, {"1,500", false},
        {"$15", false},  {"1e5", false},
    };
    for (const auto& [text, ok] : entries)
        EXPECT_EQ(IsAmountEntry(text), ok) << "'" << text << "'";
}

TEST(FinancialCalculator, LayoutOfEachCalculation)
{
    // The boxes in use decide which boxes the checks read; the rest is what the window shows.
    const int boxes[kFinCalcChoices] = {3, 3, 4, 4, 4, 4, 4};
    for (int choice = 1; choice <= kFinCalcChoices; ++choice) {
        const FinCalcLayout* layout = FinCalcLayoutFor(choice);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->BoxesInUse, boxes[choice - 1]) << choice;
        EXPECT_EQ(layout->Labels[3].empty(), layout->BoxesInUse == 3) << choice;
    }
    EXPECT_EQ(FinCalcLayoutFor(0), nullptr);
    EXPECT_EQ(FinCalcLayoutFor(2)->AnswerCaption, "Implied Yearly Interest Rate Is (As %):");
    EXPECT_EQ(FinCalcLayoutFor(5)->Labels[2], "No. Of Deposits Per Year:");
}

}  // namespace
