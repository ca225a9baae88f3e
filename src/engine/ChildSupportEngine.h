#pragma once
// The child support guideline computation. Plain C++: never Qt, never a window, never
// TheModel(). It works on the case model it is handed - the case, both parties' income and
// business records and the parenting-time tiers - and leaves its figures in the model's tax
// and child support results. What it needs of the windows comes in ChildSupportInputs, read
// before the run; what the windows must show comes back in ChildSupportOutcome.

#include <optional>
#include <string>

#include "engine/Schedule.h"
#include "incomecalc/BusinessDeduction.h"
#include "model/CaseModel.h"

// What the run reads of the windows.
struct ChildSupportInputs {
    // The case window's "dont" extrapolation item is checked: the schedule is not extended.
    bool DontExtrapolate = true;
    // The extension marked on the case window or the worksheet (Curve / Linear).
    ScheduleExtensionMarks Extension;
    // The case window's alimony tax option "taxed to the payee" is selected.
    bool TaxedToPayee = false;
    // Each party's state combo text is exactly "Maryland"; otherwise its entered state tax is used.
    bool ClaimInMaryland = true;
    bool PayerInMaryland = true;
    // The value of each income window's earned income credit check box (1: checked).
    int ClaimEICCheck = 0;
    int PayerEICCheck = 0;
    // The "Service Trade" check boxes of each party's business column 0.
    ServiceTrades ClaimTrades{};
    ServiceTrades PayerTrades{};
};

// Sole custody would give the lower support than the shared custody just computed.
struct SoleCustodyNotice {
    float SoleTransferMo = 0.0f;
    float SharedTransferMo = 0.0f;
    std::string Text;  // the message, shown under the title "Case Type Notice"
};

// What the windows show after a run: draw the results, then the notice, then the box.
struct ChildSupportOutcome {
    // The shared case was compared with sole custody (run as sole custody, then shared again).
    bool ComparedWithSole = false;
    std::optional<SoleCustodyNotice> Notice;
    // The text for the case window's ChildSupport box; none during an alimony run, when the
    // transfer goes to the model's EstChildSupportMo instead.
    std::optional<std::string> ChildSupportText;
};

// One run: taxes and net incomes of both parties (with each party's qualified business income
// deduction from its business column 0), adjusted incomes and shares, the schedule amounts,
// obligations, transfer and tiered support for every family size up to the number of minors,
// the sole-custody comparison of a shared case run from the child support button, and the
// hand-off of the transfer. MinorChildren and CustodyType, which the run walks and switches,
// are always put back, however the run ends.
ChildSupportOutcome CalculateCS(CaseModel& m, const ChildSupportInputs& in);

// The shared-custody overnights multiplier for a party's average overnights per year:
// 1.1 up to and including 94, then 1.08, 1.06, 1.04, 1.02 up to 98, 102, 105, 109, and 1.0
// above 109.
float OvernightsMultiplier(float nights);
