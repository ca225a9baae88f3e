#pragma once
// The arithmetic of the financial calculator window: which boxes each of its seven calculations
// uses and how they are labelled, the typing filter and entry test of its boxes, and what the
// "Calculate Result" button computes from the boxes' texts: the answer texts, or the one
// message to show instead. Plain C++, no Qt, no window: the window reads its boxes, calls
// CalculateFinAnswer and applies the outcome.
//
// The calculations (CalcChoice):
//   1 mortgage payment               Text1 amount L, Text2 payments n, Text3 yearly rate R %
//   2 implied yearly interest rate   Text1 amount L, Text2 payments n, Text3 payment P
//   3 balance, interest, principal   Text1 amount L, Text2 payments n, Text3 payment P,
//                                    Text4 payments made m
//   4 present value of one payment   Text1 amount F, Text2 years y, Text3 rate R %, Text4 periods/yr c
//   5 future value of deposits       Text1 deposit D, Text2 years y, Text3 deposits/yr d, Text4 rate R %
//   6 present value of withdrawals   Text1 withdrawal W, Text2 years y, Text3 withdrawals/yr w, Text4 rate R %
//   7 future value of one deposit    Text1 deposit D, Text2 years y, Text3 rate R %, Text4 periods/yr c

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "financecalc/EntryText.h"

namespace financecalc {

inline constexpr int kFinCalcChoices = 7;

// What the window shows for a calculation once it is chosen.
struct FinCalcLayout {
    std::array<std::string_view, 4> Labels;  // captions of Label1 to Label4 (empty: none)
    int BoxesInUse;                          // Text1 .. Text<BoxesInUse> are shown and read
    std::string_view AnswerCaption;          // caption of lblAnswer
};
// The layout of calculation 1 to 7; none for any other choice.
const FinCalcLayout* FinCalcLayoutFor(int calcChoice);

// True when txt trimmed of blanks is not empty and every character of txt (blanks included)
// is a digit or ".", with at most one ".".
bool IsAmountEntry(std::string_view txt);

// The key a box receives for a typed character code: digits, ".", blank and backspace pass,
// every other code becomes 0, which swallows the key.
int FilterAmountKey(int keyCode);

inline constexpr std::string_view kZeroEntryMessage = "Cannot have a zero entry value";
inline constexpr std::string_view kInvalidEntryMessage = "Invalid/illogical input data";
inline constexpr std::string_view kOptionPeriodMessage =
    "Your option period exceeds the number of periods of the mortgage. Try changing your entries.";
inline constexpr std::string_view kNoValidAnswerMessage =
    "Cannot calculate a valid answer. Try changing your entries.";
inline constexpr std::string_view kIllogicalRateMessage =
    "Calculated interest rate seems illogical. Try changing your entries.";

// What one press of "Calculate Result" does to the window. Either a message is shown (through
// the message box under MessageTitle, one OK button) and, when FocusBox is not 0, the focus
// moves to Text<FocusBox>; nothing else changes, an earlier answer included. Or the answer is
// written: TxtAnswer gets Answer, lblAnswerNote gets AnswerNote and is made visible when there
// is one; then lblAnswer and TxtAnswer are made visible (ShowAnswer). With no calculation
// chosen there is neither message nor answer, only ShowAnswer.
struct FinCalcOutcome {
    std::optional<std::string> Message;
    std::string MessageTitle = std::string(kEntryErrorTitle);
    int FocusBox = 0;
    std::optional<std::string> Answer;
    std::optional<std::string> AnswerNote;
    bool ShowAnswer = false;
};

// The press. First the boxes in use, in box order, each read by its leading number: one that
// reads as 0 gets kZeroEntryMessage, one that is no amount entry (or whose number is too long
// for a double) kInvalidEntryMessage, and the focus. Then the chosen calculation: a failure or
// a negative answer (in calculation 3 a negative rate) gets kNoValidAnswerMessage, a rate the
// search cannot settle kIllogicalRateMessage. Calculation 3 counts the interest of the whole
// payments made (⌊m⌋), the total paid as P·m, and the balance as what the whole payments left
// owed, L·(a − aj)/(a − 1) with a = (1 + r)^n and aj = (1 + r)^⌊m⌋, less any part payment
// P·(m − ⌊m⌋); no answer is ever a number that is not finite. boxes holds the texts of Text1 to Text4; the
// boxes a calculation does not use are never read.
FinCalcOutcome CalculateFinAnswer(int calcChoice, const std::array<std::string, 4>& boxes);

// The rate search of calculations 2 and 3: rate(guess) is tried with the guesses 0.005, 0.010,
// ... up to 0.995 (the running guess grown by 0.005 in double precision until it passes 1),
// and the first settled rate is taken. Rate: none when every guess failed.
struct RateSearchResult {
    std::optional<double> Rate;
    int Calls = 0;
};
RateSearchResult SearchRate(const std::function<std::optional<double>(double guess)>& rate);

}  // namespace financecalc
