#pragma once
// "Child Support": the window one child support computation is shown in. It computes nothing:
// every run of the engine draws into it (ShowCSResults.h), also while it is hidden, and it
// carries the commands that act on the result - the tier view, the extrapolation choice and
// rerun, the report, the screen image, the tax credits, the bonus calculator, return and quit.
//
// The case window's child support command opens it (OpenForm5ForRun) before the engine runs.
// Leaving it in any way unloads it and shows the case window again; the next opening builds it
// afresh with the tier view hidden.

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "results/TextPanel.h"

#include <QString>

#include <array>
#include <span>

class Form5 : public platform::Form {
public:
    Form5();

    // ---- public methods ----------------------------------------------------------------------
    // The seven frames white for a screen image, and back to the palette's colour.
    void MakeForm5White();
    void MakeForm5Grey();

    // ---- commands ----------------------------------------------------------------------------
    void ButtonPlus2_Click();  // "Show/Hide Tier"
    void dont_Click();
    void Curve_Click();
    void Linear_Click();
    void PreviewCS_Click();
    void PrintScreenImage_Click();
    void PrinterSetup_Click();
    void ChangeName_Click();
    void RunCSBonus_Click();
    void FinCalc_Click();
    void DefinedBenefitCalculator_Click();
    void t72_Click();
    void ONE_Click();       // the overnight estimator beside this window
    void FlipCalc_Click();  // the dependency and overnights calculator, filled from the case
    void ReturnToDataCommand_Click();
    void QuitProgram_Click();
    void ClaimCreditButton_Click();
    void OtherCreditButton_Click();

    // What has been written into one of the window's picture boxes since it was last cleared.
    TextPanel& Panel(const platform::PictureBox& box);

    // The layout table (Form5Layout.cpp).
    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

private:
    enum class Extrapolation { Dont, Curve, Linear };
    void ChooseExtrapolation(Extrapolation chosen);
    void PrepareScreenImage();
    void BuildMenus();
    void WireHandlers();

public:
    // ---- controls, in the window's control order -----------------------------------------------
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using PictureBox = platform::PictureBox;
    using CommandButton = platform::CommandButton;
    using Menu = platform::Menu;

    // The Claimant's column
    Frame Frame1{this, "Frame1"};
    PictureBox Picture5{&Frame1, "Picture5"};
    CommandButton ClaimCreditButton{&Frame1, "ClaimCreditButton"};
    // The Other party's column
    Frame Frame2{this, "Frame2"};
    PictureBox Picture6{&Frame2, "Picture6"};
    CommandButton OtherCreditButton{&Frame2, "OtherCreditButton"};
    // Case name and case data
    Frame Frame9{this, "Frame9"};
    TextBox ClaimantName{&Frame9, "ClaimantName"};
    Frame Frame6{this, "Frame6"};
    PictureBox Picture7{&Frame6, "Picture7"};
    CommandButton ReturnToDataCommand{&Frame6, "ReturnToDataCommand"};
    Frame TradeMark{&Frame6, "TradeMark"};
    Label lblProductName{&TradeMark, "lblProductName"};
    Label lblVersion{&TradeMark, "lblVersion"};
    // Basic and total support
    Frame Frame7{this, "Frame7"};
    PictureBox Picture2{&Frame7, "Picture2"};
    CommandButton ButtonPlus2{&Picture2, "ButtonPlus2"};
    // The monthly calculation, and the tier view over it
    Frame Frame5{this, "Frame5"};
    PictureBox Picture1{&Frame5, "Picture1"};
    PictureBox Picture4{&Frame5, "Picture4"};
    PictureBox Picture8{&Frame5, "Picture8"};
    // The transfer
    Frame Frame10{this, "Frame10"};
    PictureBox Picture3{&Frame10, "Picture3"};

    // ---- menus ---------------------------------------------------------------------------------
    Menu FileMenu{this, "FileMenu", "File"};
    Menu QuitProgram{&FileMenu, "QuitProgram", "Quit Program"};

    Menu PrintMenu{this, "PrintMenu", "Print"};
    Menu PrintScreenImage{&PrintMenu, "PrintScreenImage", "Print Screen Image"};
    Menu PrintSep1{&PrintMenu, "PrintSep1", "-"};
    Menu PreviewCS{&PrintMenu, "PreviewCS", "Print/Preview Child Support Report Or Save As PDF"};
    Menu PrintSep2{&PrintMenu, "PrintSep2", "-"};
    Menu PrinterSetup{&PrintMenu, "PrinterSetup", "Printer Setup"};

    Menu PreparerMenu{this, "PreparerMenu", "Preparer Defaults"};
    Menu ChangeName{&PreparerMenu, "ChangeName", "Change Default Name And Office"};

    Menu Tools{this, "Tools", "Tools"};
    Menu DefinedBenefitCalculator{&Tools, "DefinedBenefitCalculator", "Defined Benefit Calculator"};
    Menu ToolsSep1{&Tools, "ToolsSep1", "-"};
    Menu FinCalc{&Tools, "FinCalc", "Financial Calculator"};
    Menu ToolsSep2{&Tools, "ToolsSep2", "-"};
    Menu t72{&Tools, "t72", "72(t) Withdrawal Calculator"};
    Menu ToolsSep3{&Tools, "ToolsSep3", "-"};
    Menu ONE{&Tools, "ONE", "Overnight Count Estimator"};

    Menu ExtrapDef{this, "ExtrapDef", "Extrapolation Default"};
    Menu dont{&ExtrapDef, "dont", "Don't Extrapolate Child Support For Combined Income > $30,000"};
    Menu ExtrapSep1{&ExtrapDef, "ExtrapSep1", "-"};
    Menu Curve{&ExtrapDef, "Curve", "Extrapolate Using A Best Fit Parabolic Extension Of The CS Schedule Tables"};
    Menu ExtrapSep2{&ExtrapDef, "ExtrapSep2", "-"};
    Menu Linear{&ExtrapDef, "Linear", "Extrapolate Using Linear Regression Of The $29900-$30000 Income Data Points"};

    Menu CSBonus{this, "CSBonus", " Bonus Calculator"};
    Menu RunCSBonus{&CSBonus, "RunCSBonus", "Run A Bonus Calculation"};

    Menu Flip{this, "Flip", "Dependency/Overnight Flip Tool"};
    Menu FlipCalc{&Flip, "FlipCalc", "Run Dependency/Overnight Flip Tool"};

    // The printer set-up dialog.
    platform::CommonDialog CommonDialog1{this};

private:
    std::array<TextPanel, 8> panels_{TextPanel{Picture1}, TextPanel{Picture2}, TextPanel{Picture3},
                                     TextPanel{Picture4}, TextPanel{Picture5}, TextPanel{Picture6},
                                     TextPanel{Picture7}, TextPanel{Picture8}};
};

// The child support command's steps that concern this window, before the engine runs: the
// window loaded, scaled and themed; the transfer frame captioned for the tables in use; shown,
// with the case window and the worksheet windows hidden; the case name copied with one blank in
// front; the case window's extrapolation choice copied onto this window and the worksheet.
Form5& OpenForm5ForRun();

// Copies the case window's extrapolation choice onto this window and the worksheet window, so
// the three show the same choice (the first checked of dont, Curve, Linear on the case window).
void CopyExtrapolationChoice();
