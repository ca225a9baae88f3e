#pragma once
// The alimony computations run from the windows: the arithmetic (alimonycalc) on the program's
// model with what it needs read from the windows, and its outcome shown in the alimony results
// window Form3 (built when it is not loaded, never shown here). Also the case window's alimony
// command around its checks: what it does before them, what a refusal puts back, and the run
// that shows Form3 once they have passed.

#include <QString>

// The scoring: the score into Form3's CaseScore ("##0.00"), the strength sentence into its
// Picture1, which is cleared first.
void CalculateCaseScore();

// One alimony computation with the award in force (Form3's NewAward while the user's award is
// in force), then the window brought up to date: the strength sentence again for a weak case,
// the tax-treatment note into Picture9 (cleared first), the child support results and notice of
// the engine's run with the award, and the results drawing (ShowAlimonyResults).
void CalculateAlimony();

// The same with the user's yearly award given as a number instead of Form3's box: the bonus
// calculator puts back exactly the award that was in force.
void CalculateAlimonyWithUserAward(float awardYr);

// ---- the case window's alimony command ---------------------------------------------------------
// Before its checks: the tax treatment from the case window's option, both income windows in
// yearly entry, the case's current alimony emptied (its text kept), AlimonyTransferMo 0 and
// AlimonyRunFlag 1.
void BeginAlimonyRun();

// A check refused the case: the case's current alimony gets back the text it had.
void RefuseAlimonyRun();

// The text the case's current alimony held when the last alimony command began.
const QString& CurrentMaintTransferBeforeRun();

// Once the checks have passed and the income and parenting-time figures are refreshed: the
// child support without alimony, Form3 built afresh and scaled, the scoring, Form3 prepared
// (present value and tax-note panels cleared, the case name with one leading blank, an empty
// new-award box), the alimony computation, the frame naming the child support tables, then
// Form3 shown and the case and worksheet windows hidden.
void FinishAlimonyRun();

// The income refresh of both parties, as the computations' roads run it before an engine.
void RefreshBothIncomes();
