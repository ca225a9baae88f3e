#pragma once
// "Bonus Calculator" for child support: what share of the Other party's average yearly bonus
// should go to the Claimant as child support. The bonus is added to the Other party's earned
// income, the computation runs, the transfer is compared with the last one; then the income is
// put back and the computation runs again, so the case, the case window's boxes and the results
// window are those of the case without the bonus once more.
//
// Modal, opened from the results window only. Its boxes start empty at each opening; the figures
// of the last completed calculation stay for the program's run, for the printout.

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "results/TextPanel.h"

#include <span>
#include <string>

// The figures of the last completed calculation (all single precision, the transfer's sign:
// positive when the Other party pays the Claimant).
struct CSBonusFigures {
    float AvgBonusYr = 0.0f;          // the bonus as entered
    float CSNoBonusMo = 0.0f;         // the case's transfer before the calculation
    float CSWithBonusMo = 0.0f;       // the transfer with the bonus
    float CSBonusDiffMo = 0.0f;       // with less without
    float AlimonyAssumedMo = 0.0f;    // the case's current alimony the runs used
    float BonusTransferShare = 0.0f;  // the monthly difference x 12 / the bonus
    std::string SavedPayerEarned;     // the earned-income box's text before the bonus
};

// The program's one set; starts at 0.
CSBonusFigures& TheCSBonusFigures();

class FormBonusCS : public platform::Form {
public:
    FormBonusCS();

    void ButtonPlus1_Click();  // "Calculate Transfer"
    void ButtonPlus2_Click();  // "About This Calculator"
    void PrintTest_Click();    // "Print This Calculation"

    // The result lines written into Picture1 by the last calculation of this opening.
    TextPanel& ResultPanel() { return panel_; }

    static std::span<const platform::LayoutRow> DesignLayout();

private:
    // Draws the calculation on the program's printer; false when the printer failed.
    bool PrintBonusCS();

public:
    // ---- controls, in the window's control order -----------------------------------------------
    platform::Frame Frame1{this, "Frame1"};
    platform::Label Label2{&Frame1, "Label2"};
    platform::TextBox Text2{&Frame1, "Text2"};
    platform::CommandButton ButtonPlus2{&Frame1, "ButtonPlus2"};
    platform::CommandButton ButtonPlus1{&Frame1, "ButtonPlus1"};
    platform::Frame Frame2{this, "Frame2"};
    platform::Label Label1{&Frame2, "Label1"};
    platform::TextBox Text1{&Frame2, "Text1"};
    platform::PictureBox Picture1{&Frame2, "Picture1"};

    platform::Menu PrintT{this, "PrintT", "Print"};
    platform::Menu PrintTest{&PrintT, "PrintTest", "                      Print This Calculation"};

    platform::CommonDialog CommonDialog1{this};

private:
    TextPanel panel_{Picture1};
};

// The amount as plain number text of up to seven significant digits, written out in full (an
// income box reads no exponent form): 36000, 1234.5, 12345680.
std::string PlainAmountText(float amount);
