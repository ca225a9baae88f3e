#pragma once
// The 72(t) withdrawal calculator: the entry check of its boxes, and the yearly and monthly
// withdrawals allowed without penalty under the life expectancy, amortization and annuity
// factor methods, with the projected account balance year by year under the method chosen.
// Plain C++, no Qt, no window: the window hands over its boxes' texts and its method option
// and draws what comes back. Never reads or writes the case.
//
// What the window does on "Calculate 72(t) Withdrawals", in order:
//   1. CheckDataEntry4(entries, values), values being the ones the window keeps while it is
//      loaded. On a rejection: move the focus to the box named, beep, show the message (under its
//      Title, one OK button) and stop; the results and the table stay as they were.
//   2. Otherwise Calculate72tWithdrawals(values). A Rejection in its result is shown the same
//      way (the rates make no finite withdrawals) and changes nothing else. Otherwise: the six
//      result boxes take their texts, Frame12 takes Frame12Caption, Picture1 is cleared, the
//      header line is drawn 150 twips from the top, grown with the table's font (kProjectionHeaders
//      at ProjectionColumnLefts), one empty line follows, and then each row of Projection is one
//      line with its ProjectionRowTexts at the same five positions, in the picture's own font.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "financecalc/EntryText.h"

namespace financecalc {

// The method of the projected table: MethodMin, MethodAmort and MethodAnnuity on the window.
enum class ProjectionMethodKind { LE, Amortization, Annuity };

// What the window's boxes and method options hold when the button is pressed.
struct Withdrawal72tEntries {
    std::string CurrentAgeYrs;
    std::string AgeEndYrs;
    std::string IRAAmount;
    std::string InterestRate;  // the rate of the amortization and annuity methods, in percent
    std::string IraInterestRate;  // the expected yearly gain of the account, in percent
    bool MethodMin = false;
    bool MethodAmort = false;
    bool MethodAnnuity = false;
};

// The values the check sets, kept with the window until the next check.
struct Withdrawal72tValues {
    int16_t HolderAge = 0;
    int16_t HolderEndAge = 0;
    int16_t WithdrawalYears = 0;  // HolderEndAge − HolderAge, the table's rows
    float IraBalance = 0;
    float IraDiscountRate = 0;  // percent
    float IraGainRate = 0;  // percent
    ProjectionMethodKind ProjectionMethod = ProjectionMethodKind::Annuity;
};

enum class Withdrawal72tBox { CurrentAgeYrs, AgeEndYrs, IRAAmount, InterestRate, IraInterestRate };

struct Withdrawal72tRejection {
    std::string Message;
    Withdrawal72tBox Focus;
    std::string Title = std::string(kEntryErrorTitle);
};

// The last age the projection can reach: the mortality table ends there.
inline constexpr int kLastEndAge = 115;

// Checks the entries in order and stops at the first rejection, the values of the entries
// before it already set. Each box's whole text must be a figure (runtime/FigureText.h: "5,5"
// and "100e00" are none) that meets its bound: current age 18 to below 60, an unsigned
// figure kept rounded to whole years with a half going to the even neighbour (59.5 counts as
// 60); end age, unsigned, at least 5 years above that and, rounded the same way, at most
// kLastEndAge; the balance, dollars with "$" and thousands commas, a minus in front allowed,
// any amount single precision holds; the interest rate, a percent with no "%" sign, below
// 100 %; the gain above −100 % and below 100 %. The method comes from the option chosen; with
// none it is kept.
std::optional<Withdrawal72tRejection> CheckDataEntry4(const Withdrawal72tEntries& entries,
                                                      Withdrawal72tValues& values);

// One year of the projected balance.
struct ProjectionRow {
    int16_t Age = 0;
    double BeginBalance = 0;
    double Withdrawal = 0;
    double ExpectedGain = 0;
    double EndBalance = 0;
};

inline constexpr std::array<std::string_view, 5> kProjectionHeaders = {"Age", "Begin Balance", "Withdrawal",
                                                                        "Expected Gain", "End Balance"};
inline constexpr double kProjectionHeaderTop = 150;  // twips from the picture's top

// The left edges, in twips, of the five columns in a picture widthTwips wide (its width after
// display scaling) whose font is fontScale times the design's 8.25 points: 100, then 600,
// 600 + w, 600 + 2w and 600 + 3w with w = (width − 400) / 5, the fixed places growing with the
// font so that the ages stay clear of the balances.
std::array<double, 5> ProjectionColumnLefts(double widthTwips, double fontScale = 1.0);

// The five texts of a row: age "###", begin balance "###,###", withdrawal "$###,###,###",
// expected gain "###,###" (nothing for a gain of 0), end balance "###,###".
std::array<std::string, 5> ProjectionRowTexts(const ProjectionRow& row);

struct Withdrawal72tResult {
    std::optional<Withdrawal72tRejection> Rejection;  // shown instead of everything below

    // The six result boxes, "$###,###,###".
    std::string LEYearly;
    std::string LEMonthly;
    std::string AmortYearly;
    std::string AmortMonthly;
    std::string AnnuityYearly;
    std::string AnnuityMonthly;
    std::string Frame12Caption;
    std::vector<ProjectionRow> Projection;  // WithdrawalYears rows, from the current age on

    // The figures behind the boxes.
    float LifeExpectancy = 0;  // SingleLifeTable at the current age
    float AnnuityFactor = 0;
    double AmortizationPayment = 0;
    double LEYearlyAmount = 0;
    double AmortYearlyAmount = 0;
    double AnnuityYearlyAmount = 0;
};

// All three methods at the interest rate i = IraDiscountRate / 100 (1 + i formed in double):
// the life expectancy method divides the balance by the single life expectancy E at the
// current age; the amortization method repays it over E years at the end of each year, its
// limit A/E at a rate of 0; the annuity factor method divides it by the present value of 1 a
// year while the holder lives, by the mortality table up to age 115. Then the table under
// ProjectionMethod: each month's withdrawal is taken at its start and the gain IraGainRate/12 %
// is earned on what remains. When the annuity factor or any of the six withdrawals is not a
// finite number, the interest rate's message comes back instead.
Withdrawal72tResult Calculate72tWithdrawals(const Withdrawal72tValues& values);

}  // namespace financecalc
