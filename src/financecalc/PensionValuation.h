#pragma once
// The defined-benefit pension valuation: the entry check of the window's boxes and options, and
// the valuation of one monthly pension by the holder's life table, a discount rate and a tax
// rate. Plain C++, no Qt, no window: the window hands over what its boxes and options hold and
// prints the texts that come back. Never reads or writes the case.
//
// What the window does with the results, in order, on "Calculate Plan Value":
//   1. CheckDataEntry4(entries). When it rejects an entry: beep, move the focus to the rejected
//      box (an option group gets no focus), show the message (under its Title, one OK button) and stop; the result boxes keep what they showed.
//   2. Otherwise CalculatePensionValue(inputs): clear the four result boxes, then print one line
//      into each: DeathPossibility into Picture3, PaymentPeriod into Picture4, GrossValue into
//      Picture1 and, when there is one, PostTaxValue into Picture2 (else it stays empty).

#include <cstdint>
#include <optional>
#include <string>

#include "financecalc/EntryText.h"

namespace financecalc {

// What the window's boxes and options hold when the button is pressed.
struct PensionEntries {
    std::string CurrentAgeYrs;
    std::string CurrentAgeMos;
    std::string AgePayableYrs;
    std::string AgePayableMos;
    bool AtAge = false;  // "At Age" chosen; otherwise "At Death", and the terminate boxes are not read
    std::string AgeTerminateYrs;
    std::string AgeTerminateMos;
    bool ModelDunmerle = false;  // "By Gender Only" chosen; otherwise "By Gender and Race/Ethnicity"
    bool SexMale = false;
    bool SexFemale = false;
    bool RaceBlack = false;
    bool RaceWhite = false;
    bool RaceHispanic = false;
    std::string PensionAmount;
    std::string DiscountRate;
    std::string TaxRate;
};

// The valuation inputs an accepted check writes.
struct PensionInputs {
    float HolderAgeYrs = 0;  // whole years, 1 to 99
    float HolderAgeMos = 0;  // whole months, 0 to 12 (12: one more whole year)
    std::string HolderSexCode;  // "m" or "f"
    double GrossPensionMo = 0;
    float PayableAge = 0;  // PayableAgeYrs + PayableAgeMos / 12
    float PayableAgeYrs = 0;  // 1 to 98
    float PayableAgeMos = 0;  // 0 to 12
    float TerminateAgeYrs = 0;  // 2 to 99; 0 with 0 months: payment until death
    float TerminateAgeMos = 0;
    float PensionDiscountRate = 0;  // yearly, as a decimal, 0 to below 1
    float PensionTaxRate = 0;  // as a decimal, 0 to below 1
    std::string HolderRaceCode;  // "w", "b", "h", or "arace" for the model by gender only
    int16_t ValuationModel = 2;  // 1 by gender only, 2 by gender and race/ethnicity
};

// The box a rejection sends the focus to.
enum class PensionBox {
    CurrentAgeYrs,
    CurrentAgeMos,
    AgePayableYrs,
    AgePayableMos,
    AgeTerminateYrs,
    AgeTerminateMos,
    PensionAmount,
    DiscountRate,
    TaxRate,
};

struct PensionRejection {
    std::string Message;
    std::optional<PensionBox> Focus;  // none for the sex and race options
    std::string Title = std::string(kEntryErrorTitle);
};

struct PensionCheck {
    std::optional<PensionRejection> Rejection;  // the first rejected entry, if any
    PensionInputs Inputs;  // complete only when nothing was rejected
};

// Checks the entries in the window's order and stops at the first rejection. A box is accepted
// only when its whole text is a figure (runtime/FigureText.h): ages, months and rates plain
// unsigned figures ("0,05" and "5e00" are none), the amount dollars with "$" and thousands
// commas, a minus in front allowed, no parentheses. Ages and months are cut to their whole
// part; an empty month box counts as 0. Any finite amount is accepted, a negative one too, as
// long as its payments add up to a finite sum: once every other entry is accepted, an amount
// whose valuation would overflow is rejected with the amount's message after all. The texts
// of the boxes are never changed.
PensionCheck CheckDataEntry4(const PensionEntries& entries);

// The valuation's texts and the figures behind them.
struct PensionValuation {
    std::string DeathPossibility;  // " #0.00%": the chance of dying before the pension is payable
    std::string PaymentPeriod;  // " ####.00" and " Years"
    std::string GrossValue;  // " $###,###,###" of the present value cut to whole dollars
    std::optional<std::string> PostTaxValue;  // the same after tax; none with a tax rate of 0

    double DeathPossibilityFraction = 0;  // q
    double Period = 0;  // D, in years
    double Payments = 0;  // n: the payments are the whole k with 1 <= k <= n
    float DeferralMonths = 0;  // M
    double PaymentStreamValue = 0;  // the payments valued at the age payable
    double GrossPresentValue = 0;  // V, before it is cut to whole dollars
};

// Values the pension: the holder's survivors at the current and payable ages, the period of
// payments (to the terminate age or over the life expectancy at the age payable, measured from
// the current age when that is past the age payable), the monthly payments discounted by
// v = 1 − r/12 to the age payable and by v^M back to today, reduced by the chance of death
// before pay status and then by the tax rate. inputs must be as CheckDataEntry4 accepts them;
// codes that name no life table, and figures that are not finite, give empty texts.
PensionValuation CalculatePensionValue(const PensionInputs& inputs);

}  // namespace financecalc
