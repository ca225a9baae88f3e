#pragma once
// "Bonus Calculator" for alimony: what share of the Other party's average yearly bonus should go
// to the Claimant as alimony. The bonus is added to the Other party's wages, the alimony road's
// computations run with it and again without it, and the two suggested awards are compared;
// the user's own award, when one was in force, is put back afterwards, so the case and the
// results window are left as they were. Opened modally from the alimony results window only.
//
// The figures of the last completed calculation outlive the window (the printout reads them);
// its boxes start empty at every opening.

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <span>
#include <string>
#include <vector>

// The figures of the last completed calculation, yearly or monthly as named.
struct AlimonyBonusFigures {
    float AvgBonusYr = 0.0f;          // the bonus as entered
    float AlimonyNoBonusYr = 0.0f;    // the suggested award without the bonus
    float AlimonyWithBonusYr = 0.0f;  // the suggested award with it
    float AlimonyBonusDiffYr = 0.0f;  // with less without
    float CSNoBonusMo = 0.0f;         // the child support the alimony computation used, without
    float CSWithBonusMo = 0.0f;       // and with the bonus
    float BonusTransferShare = 0.0f;  // the difference / the bonus (0.05 is 5 percent)
    std::string SavedPayerEarned;     // the Other party's wages box as it was
};
AlimonyBonusFigures& TheAlimonyBonusFigures();

class FormBonusAlm : public platform::Form {
public:
    FormBonusAlm();

    void ButtonPlus1_Click();  // "Calculate Transfer"
    void ButtonPlus2_Click();  // "About This Calculator"
    void PrintBonus_Click();   // the printer dialog, then the printout

    // The printout on the program's printer; false when the printer failed.
    static bool PrintBonusAlm();

    // The lines shown in Picture1 by the last calculation in this window.
    const std::vector<std::string>& ShownLines() const { return shown_; }

    static std::span<const platform::LayoutRow> DesignLayout();

    // The printout's closing note, line by line as printed.
    static const std::vector<std::string>& NoteLines();

private:
    void ShowFigures();

    std::vector<std::string> shown_;

public:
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
    platform::Menu PrintBonus{&PrintT, "PrintBonus", "                      Print This Calculation"};

    platform::CommonDialog CommonDialog1{this};
};
