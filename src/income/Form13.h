// The Other party's income window "Other Party's Income" (the shared design is IncomeWindow.h).
#pragma once

#include "income/IncomeAliases.h"
#include "income/IncomeWindow.h"

class Form13 : public IncomeWindow {
public:
    Form13();

    // Public methods, in the window's order (ChangeTab serves both income windows).
    using IncomeWindow::ChangeTab;
    using IncomeWindow::AssignPopUpVars;
    using IncomeWindow::Form_Activate;
    void PayerPriorMaintPaid_KeyUp(int KeyCode = 0, int Shift = 0);
    void PayerPriorMaintPaid2_KeyUp(int KeyCode = 0, int Shift = 0);
    void PayerPriorChildSupport_KeyUp(int KeyCode = 0, int Shift = 0);
    void PayerEarned_KeyUp(int KeyCode = 0, int Shift = 0);
    void PayerEarnedExempt_KeyUp(int KeyCode = 0, int Shift = 0);
    using IncomeWindow::Monthly_Click;
    using IncomeWindow::AddIncomeVars;
    using IncomeWindow::Yearly_Click;
    using IncomeWindow::AssignDeductVars;

    static std::span<const platform::LayoutRow> DesignLayout() { return IncomeWindow::DesignLayout(IncomeParty::Payer); }

    // Controls under the Other party's names.
    MDCALC_INCOME_WINDOW_ALIASES(Payer)
    platform::CheckBox& OtherAge65 = Age65;
    platform::CheckBox& OtherNotFullTime = NotFullTime;
};
