// The windows the tests on a real screen open, each the way a user opens it from the case
// window (a click on its button, or the menu command's own code where the window comes from a
// menu), and what a test needs to know of them.
#pragma once

#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

class Form1;
class Form5;
class FormFind;
class FormVS;

namespace realscreen {

struct WindowOpening {
    const char* name;  // the test's name for it
    // Opens the window from the active case window and returns it once it is active on the screen
    // (nullptr, with a test failure, when it does not come).
    std::function<platform::Form*(Form1&)> open;
    // The window's layout table; empty for a window built in code.
    std::span<const platform::LayoutRow> table;
};

// The case window itself, the income, business and parenting-time windows, the imputation
// dialog, both bonus calculators, the three side calculators, the worksheet, the overnight
// estimator and the what-if tool.
WindowOpening CaseWindow();
WindowOpening ClaimantIncome();
WindowOpening OtherPartyIncome();
WindowOpening ClaimantBusiness();
WindowOpening ParentingTime();
WindowOpening Imputation();
WindowOpening ChildSupportBonus();
WindowOpening AlimonyBonus();
WindowOpening FinancialCalculator();
WindowOpening PensionCalculator();
WindowOpening Withdrawal72t();
WindowOpening Worksheet();
WindowOpening OvernightEstimator();
WindowOpening WhatIfTool();

// The user manual in the preview window, from the case window's "View Or Print User Manual";
// the preview once it is active (nullptr, with a test failure, when it does not come).
FormVS* OpenManualPreview(Form1& f1);

// The preview's "Find" command, then the word typed into the find dialog with the keyboard; the
// dialog once the box shows the word (nullptr, with a test failure, when it does not).
FormFind* OpenFindAndType(FormVS& preview, const QString& word);

// The child support results of a small case typed into the case window (two children, one a
// minor in the Claimant's custody, no incomes, every count and expense 0), from its child
// support button; the results window once it is active.
Form5* OpenChildSupportResults(Form1& f1);

// The entry boxes a user reaches with Tab as the window declares them: the controls its layout
// table numbers, in that order, then the others in the window's control order; of them the entry
// boxes (platform::IsEntryBox) that are enabled and visible: each one the user can type into must
// be reached. Run on the program's thread.
std::vector<platform::Control*> DeclaredEntryChain(const platform::Form& form,
                                                   std::span<const platform::LayoutRow> table);

// "Name" or "Name(3)" for an element of a control array.
QString ControlLabel(const platform::Control* c);

} // namespace realscreen
