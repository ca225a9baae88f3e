#pragma once
// The engine seam of the running program: the engine reads and writes the real windows. The
// case window, the income windows and the business windows are reached directly. The
// worksheet window and the results window register what the engine needs of them through the
// hooks below when they are built; while a hook is empty its menu items read unchecked and
// its writes and drawing do nothing.

#include "engine/EngineSeam.h"

#include <functional>
#include <string>

class WindowEngineSeam : public EngineSeam {
public:
    // ---- hooks set by the worksheet window (Form9) -------------------------------------------
    std::function<bool()> Form9Curve;                    // its Curve item is checked
    std::function<bool()> Form9Linear;                   // its Linear item is checked
    std::function<void(int index, bool visible)> Form9ExText2;  // shows or hides ExText2(index)
    // ---- hook set by the results window (Form5) ----------------------------------------------
    std::function<void()> DrawCSResults;                 // ShowCSResults

    bool Form1DontChecked() const override;
    bool Form1CurveChecked() const override;
    bool Form1LinearChecked() const override;
    bool Form9CurveChecked() const override;
    bool Form9LinearChecked() const override;
    void SetExText2Visible(int index, bool visible) override;

    bool DualWSChecked() const override;
    bool ColoradoChecked() const override;
    bool SumDaysChecked() const override;
    bool SquaredDaysChecked() const override;

    bool OptionTaxedToPayeeSelected() const override;
    bool OptionTaxedToPayerSelected() const override;

    std::string ClaimStateTaxComboText() const override;
    std::string PayerStateTaxComboText() const override;

    int ClaimEICCheckValue() const override;
    int PayerEICCheckValue() const override;

    void ClaimGetBusinessDeduction(float AGI) override;
    void PayerGetBusinessDeduction(float AGI) override;

    void SetChildSupportText(const std::string& text) override;
    void ShowCSResults() override;
    int ShowMessage(const std::string& text, int buttons, const std::string& title) override;
};

// The program's one window-backed seam (its hooks are where Form9 and Form5 register).
WindowEngineSeam& TheWindowEngineSeam();

// Makes the engine use the windows from now on; start-up calls it once, before any run.
void InstallWindowEngineSeam();
