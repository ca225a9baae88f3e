#pragma once
// "Recommended Alimony": the alimony results window. The case window's alimony command builds it
// afresh for every run, the computations fill its panels (AlimonyRun.h, AlimonyDrawing.h), and
// the user works with the recommendation here: an award of their own or the suggested one
// again, the present value of the award, each party's tax credits, the report, a screen image,
// the bonus calculator, and the way back to the case window carrying the monthly award.
//
// The window holds no figures of its own: they live in the case model. What it drew into each
// panel is kept as text (PanelLines) for the readers of the window.

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <map>
#include <span>
#include <string>
#include <vector>

class Form3 : public platform::Form {
public:
    Form3();
    ~Form3() override;

    // ---- public methods ----------------------------------------------------------------------
    // The normal look after a screen image: frames and labels in the palette's colour.
    void MakeForm3Grey();

    // ---- commands ------------------------------------------------------------------------------
    void ChangeAward_Click();            // the user's own yearly award
    void UseSuggested_Click();           // back to the suggested award
    void ReturnToDataCommand_Click();    // the monthly award into the case, back to the case window
    void PresentValueButton_Click();     // the present value of the award in force
    void ClaimCreditButton_Click();      // the Claimant's tax credits
    void OtherCreditButton_Click();      // the Other party's tax credits
    void PVHelp_Click();                 // "About Present Value"
    void PrintScreenImage_Click();       // a screen image of this window (caller code 3)
    void PreviewMaint_Click();           // the alimony report in the preview
    void PrinterSetup_Click();
    void ChangeName_Click();             // the preparer window
    void RunAlmBonus_Click();            // the bonus calculator, modal
    void FinCalc_Click();                // the side calculators, this window hidden meanwhile
    void DefinedBenefitCalculator_Click();
    void linnnnnn_Click();               // 72(t) withdrawals
    void ONC_Click();                    // the overnight estimator beside this window
    void QuitProgram_Click();

    // Unloads the window without giving the case window anything back (a new alimony command
    // replacing a window left from an earlier one).
    void Discard();

    // What the drawing printed into a panel since it was last cleared, one entry per line;
    // pieces placed by moving the print position are separated by a tab.
    const std::vector<std::string>& PanelLines(const platform::PictureBox& panel) const;
    std::vector<std::string>& PanelRecord(const platform::PictureBox& panel);

    // The window's layout table (Form3Layout.cpp).
    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    // A typed double quote becomes an apostrophe.
    void Form_KeyPress(int& KeyAscii) override;
    // However the window goes, the case window comes back; closed by its close box after the
    // alimony command emptied the case's current alimony, that alimony is put back.
    void Form_Unload(int& Cancel) override;

private:
    // The print look of a screen image and its buttons.
    void MakeForm3White();
    void HideForm3Buttons();
    std::vector<platform::Control*> PaletteBackgrounds();
    void WireHandlers();

    std::map<const platform::PictureBox*, std::vector<std::string>> panelLines_;
    bool returned_ = false;  // left by the return command, the award carried back

public:
    // ---- controls, in the window's control order -----------------------------------------------
    using Frame = platform::Frame;
    using TextBox = platform::TextBox;
    using PictureBox = platform::PictureBox;
    using CommandButton = platform::CommandButton;
    using Menu = platform::Menu;

    Frame Frame9{this, "Frame9"};
    TextBox ClaimantName{&Frame9, "ClaimantName"};

    Frame Frame5{this, "Frame5"};
    platform::Label Label{&Frame5, "Label"};
    PictureBox Picture2{&Frame5, "Picture2"};
    TextBox CaseScore{&Picture2, "CaseScore"};
    PictureBox Picture1{&Frame5, "Picture1"};

    Frame Frame4{this, "Frame4"};
    PictureBox Picture4{&Frame4, "Picture4"};

    Frame Frame3{this, "Frame3"};
    PictureBox Picture3{&Frame3, "Picture3"};
    platform::Label Label2{&Frame3, "Label2"};
    TextBox NewAward{&Frame3, "NewAward"};
    CommandButton UseSuggested{&Frame3, "UseSuggested"};
    CommandButton ChangeAward{&Frame3, "ChangeAward"};

    Frame Frame1{this, "Frame1"};
    PictureBox Picture5{&Frame1, "Picture5"};
    CommandButton ClaimCreditButton{&Frame1, "ClaimCreditButton"};

    Frame Frame2{this, "Frame2"};
    PictureBox Picture6{&Frame2, "Picture6"};
    CommandButton OtherCreditButton{&Frame2, "OtherCreditButton"};

    Frame Frame7{this, "Frame7"};
    PictureBox Picture7{&Frame7, "Picture7"};
    CommandButton ReturnToDataCommand{&Frame7, "ReturnToDataCommand"};

    Frame Frame6{this, "Frame6"};
    platform::Label PresentVal{&Frame6, "PresentVal"};
    TextBox PresentValueDuration{&Frame6, "PresentValueDuration"};
    platform::Label Label3{&Frame6, "Label3"};
    TextBox PresentValueTax{&Frame6, "PresentValueTax"};
    platform::Label Label4{&Frame6, "Label4"};
    TextBox PresentValueDiscount{&Frame6, "PresentValueDiscount"};
    PictureBox Picture8{&Frame6, "Picture8"};
    CommandButton PVHelp{&Frame6, "PVHelp"};
    CommandButton PresentValueButton{&Frame6, "PresentValueButton"};

    Frame Frame8{this, "Frame8"};
    TextBox Text1{&Frame8, "Text1"};
    PictureBox Picture9{&Frame8, "Picture9"};
    PictureBox Picture10{&Frame8, "Picture10"};
    Frame TradeMark{&Frame8, "TradeMark"};
    platform::Label lblProductName{&TradeMark, "lblProductName"};
    platform::Label lblVersion{&TradeMark, "lblVersion"};

    // ---- menus -----------------------------------------------------------------------------------
    Menu FIle{this, "FIle", "     File"};
    Menu QuitProgram{&FIle, "QuitProgram", "Quit Program"};

    Menu Print{this, "Print", "     Print"};
    Menu PrintScreenImage{&Print, "PrintScreenImage", "Print Screen Image"};
    Menu PrintSep1{&Print, "PrintSep1", "-"};
    Menu PreviewMaint{&Print, "PreviewMaint", "Print/Preview An Alimony Report Or Save As PDF"};
    Menu PrintSep2{&Print, "PrintSep2", "-"};
    Menu PrinterSetup{&Print, "PrinterSetup", "Printer Setup"};

    Menu ChangePreparer{this, "ChangePreparer", "     Preparer Defaults"};
    Menu ChangeName{&ChangePreparer, "ChangeName", "Change Default Name And Office"};

    Menu Tools{this, "Tools", "     Tools"};
    Menu DefinedBenefitCalculator{&Tools, "DefinedBenefitCalculator", "Defined Benefit Plan Calculator"};
    Menu ToolsSep1{&Tools, "ToolsSep1", "-"};
    Menu FinCalc{&Tools, "FinCalc", "Financial Calculator"};
    Menu ToolsSep2{&Tools, "ToolsSep2", "-"};
    Menu linnnnnn{&Tools, "linnnnnn", "72(t) Withdrawal Calculator"};
    Menu ToolsSep3{&Tools, "ToolsSep3", "-"};
    Menu ONC{&Tools, "ONC", "Overnight Count Estimator"};

    Menu AlmBonus{this, "AlmBonus", "     Bonus Calculator"};
    Menu RunAlmBonus{&AlmBonus, "RunAlmBonus", "Run A Bonus Calculation"};

    // The printer set-up dialog.
    platform::CommonDialog CommonDialog1{this};
};
