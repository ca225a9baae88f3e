#pragma once
// The alimony computation: the recommended yearly award from the Other party to the Claimant,
// its duration, its tax treatment, the child support with it and both parties' net incomes.
// Plain C++: never Qt, never a window, never TheModel(). It works on the case model it is handed
// and leaves the alimony figures in the model's AlimonyResults; what it needs of the windows
// comes in AlimonyInputs, read before the run, and what the windows must do comes back in
// AlimonyOutcome.
//
// What a window does with a computation, in this order:
//  1. RedrawStrength: clear the strength panel (Form3.Picture1) and print the model's
//     CaseStrengthText into it, one line per "\r\n"-separated piece.
//  2. Clear the tax-note panel (Form3.Picture9) and print the model's AlimonyTaxNote.
//  3. HandOff: the child support engine ran with the award; treat its outcome as any child
//     support run from the windows: draw the child support results from the model, then show
//     the "Case Type Notice" when there is one (there is no ChildSupport box text in an
//     alimony run).
//  4. Draw the results window from the model's figures (ShowAlimonyResults).

#include <optional>
#include <string>

#include "alimonycalc/CaseScore.h"
#include "engine/ChildSupportEngine.h"
#include "model/CaseModel.h"

// What the computation reads of the windows.
struct AlimonyInputs {
    // What the child support engine reads of the windows; the tax passes take the state combos,
    // the earned income credit boxes and the service-trade boxes from it as well.
    ChildSupportInputs Engine;
    // The results window's "New Alimony Award Per Year" box as typed; read only when the model's
    // AwardOverrideFlag is "Y" (the award command accepted it first, see CheckNewAward).
    std::string NewAwardText;
};

struct AlimonyOutcome {
    // Scored below 42: the strength panel is printed again (its text may have changed).
    bool RedrawStrength = false;
    // The engine's run with the award handed to it, when it ran (an alimony run from the case
    // window: AlimonyRunFlag 1).
    std::optional<ChildSupportOutcome> HandOff;
};

// One alimony computation on the scored case (CalculateCaseScore ran before, and its snapshots
// hold). Every computation starts from the child support without alimony; the model's
// AlimonyTaxMode (0 taxed to the payee, 2 taxed to the payer) chooses the tax treatment and is
// the same afterwards. Taxed to the payer, the award is the one that gives the Claimant the
// same share of the combined net incomes, without any tax effect, as the taxable award would;
// the duration follows that award. A user's award (AwardOverrideFlag "Y") replaces the
// suggested one after the duration is chosen. Leaves the award (never negative), the suggested
// award, the duration lines, the tax note, the net incomes, both parties' taxes and, after a
// hand-off, the child support with the award (whole dollars) and the monthly award handed over
// (AlimonyTransferMo); the present value is emptied. For a case without minors it also clears
// the case's health insurance, extraordinary medical, additional and cash medical expenses.
AlimonyOutcome CalculateAlimony(CaseModel& m, const AlimonyInputs& in);

// The computations of the case window's alimony command once its checks have passed and the
// income and parenting-time figures are refreshed (AlimonyRunFlag 1, AlimonyTransferMo 0,
// AlimonyTaxMode set from the tax option): the child support without alimony, the scoring, the
// alimony computation. The bonus calculator runs the same three.
//
// The window, after the run: handle ChildSupport as any child support run from the windows
// (draw, notice); prepare the results window (clear the present-value panel, the case name, an
// empty new-award box, clear the tax-note panel); show Score (score box, strength panel); then
// handle Alimony as CalculateAlimony's outcome above.
struct AlimonyRoadOutcome {
    ChildSupportOutcome ChildSupport;
    CaseScoreOutcome Score;
    AlimonyOutcome Alimony;
};
AlimonyRoadOutcome RunAlimonyRoad(CaseModel& m, const AlimonyInputs& in);
