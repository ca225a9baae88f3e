// The Claimant's income window "Claimant's Income" (the shared design is IncomeWindow.h).
#pragma once

#include "income/IncomeAliases.h"
#include "income/IncomeWindow.h"

class Form12 : public IncomeWindow {
public:
    Form12();

    // Public methods, in the window's order. The key handlers store the box's amount in its
    // member; with KeyCode 13 they also refresh the totals and move the focus along.
    using IncomeWindow::AssignPopUpVars;
    void ClaimPriorChildSupport_KeyUp(int KeyCode = 0, int Shift = 0);
    void ClaimPriorMaintPaid_KeyUp(int KeyCode = 0, int Shift = 0);
    void ClaimPriorMaintPaid2_KeyUp(int KeyCode = 0, int Shift = 0);
    void ClaimEarned_KeyUp(int KeyCode = 0, int Shift = 0);
    void ClaimEarnedExempt_KeyUp(int KeyCode = 0, int Shift = 0);
    using IncomeWindow::Form_Activate;
    using IncomeWindow::Monthly_Click;
    using IncomeWindow::AddIncomeVars;
    using IncomeWindow::Yearly_Click;
    using IncomeWindow::AssignDeductVars;

    static std::span<const platform::LayoutRow> DesignLayout() { return IncomeWindow::DesignLayout(IncomeParty::Claim); }

    // Controls under the Claimant's names.
    MDCALC_INCOME_WINDOW_ALIASES(Claim)
    platform::CheckBox& ClaimantAge65 = Age65;
    platform::CheckBox& ClaimantNotFullTime = NotFullTime;
};
