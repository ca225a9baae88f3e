#pragma once
// The entries of the alimony results window that the arithmetic decides on: the user's own
// yearly award, the present value of the award, and the monthly award the window carries back
// into the case. Plain C++: never Qt, never a window, never TheModel(). The window reads its
// boxes, shows the messages returned here (one OK button) and moves the focus as told.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/CaseModel.h"

// A refusal for the message box. The window refuses the box it names: the keyboard there, the
// message, then the box's text selected for the entry typed again.
struct EntryMessage {
    std::string Text;
    std::string Title;
    // A beep of the window's own before the message's.
    bool BeepFirst = false;
};

// "Change Alimony Award": the typed award must be a whole figure (runtime/FigureText.h: "$"
// and thousands commas, nothing else; "5,5", "1e00" and "50%" are none) of at least 0 that
// single precision can hold. A negative one, "-100" or "(100)" or "100-", is told it must be
// $0 or greater. Nothing when it is accepted: the window then sets AwardOverrideFlag to "Y",
// clears the present-value and tax-note panels and runs the computation with the box's text.
std::optional<EntryMessage> CheckNewAward(std::string_view newAwardText);

// The case's current alimony per month after the results window's return command: the yearly
// award in force / 12, in "$###,##0".
std::string CurrentMaintTransferText(const AlimonyResult& a);

// ---- present value --------------------------------------------------------------------------

// The three boxes of the present-value frame as typed.
struct PresentValueEntries {
    std::string Duration;      // years
    std::string TaxRate;       // a decimal
    std::string DiscountRate;  // a decimal, yearly
};

enum class PresentValueBox : uint8_t { None, Duration, TaxRate, DiscountRate };

struct PresentValueCheck {
    int16_t Result = 0;  // 0 accepted, 1 refused
    PresentValueBox Refused = PresentValueBox::None;
    std::optional<EntryMessage> Message;
};

// Checks the boxes in order and stops at the first refusal: each box's whole text must be an
// unsigned figure with no "$" (runtime/FigureText.h), the duration above 0 and at most 100
// years, each rate at least 0 and below 1. Each box accepted sets its figure in the model
// (PVDurationYears, PVTaxRate, PVDiscountRate), also when a later box is refused.
PresentValueCheck CheckPresentValueEntry(CaseModel& m, const PresentValueEntries& entries);

// The present value of the award in force, once CheckPresentValueEntry has accepted the boxes:
// reads them again, then sums one after-tax payment a month for the duration (a part month
// counts no payment), the first one not discounted and each later one once more by (1 - the
// monthly rate). Leaves the three figures, the monthly rate in PVDiscountRate and
// PresentValueAmt; returns the text for the present-value panel (cleared first): two blanks and
// the amount in "$##,###,##0".
std::string CalculatePresentValue(CaseModel& m, const PresentValueEntries& entries);

// The sum itself, for a yearly award, a duration in years, a tax rate and a monthly rate.
double PresentValueOfAward(float awardYr, float durationYears, float taxRate, float monthlyRate);
