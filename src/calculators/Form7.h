#pragma once
// "Defined Benefit Plans": the defined-benefit pension valuation's window. The user enters the
// holder's ages, sex and race or ethnicity, the monthly pension and the discount and tax rates,
// picks a mortality model and reads the four results printed into the window (the arithmetic is
// financecalc/PensionValuation.h). Its help window is Form8. It writes nothing into the case.

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <map>
#include <span>
#include <string>

class Form7 : public platform::Form {
public:
    Form7();

    // The entry check; 1 when an entry was rejected (said, focus on its box), else 0.
    int CheckDataEntry4();
    // Normal backgrounds after a screen image; the print look before one.
    void MakeForm7Grey();
    void MakeForm7White();
    void HideForm7Buttons();

    // Handlers, public so that tests and callers run them as the user's actions do.
    void RunDBReport_Click();
    void AtAge_Click();
    void AtDeath_Click();
    void ModelDB_Click();
    void ModelDunmerle_Click();
    void About_Click();
    void Return_Click();
    void QuitProgram_Click();
    void PrinterSetup_Click();
    void PrintScreenImage_Click();

    // The line the last valuation printed into one of the four result boxes ("" when none).
    QString ResultLine(const platform::PictureBox& box) const;

    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void CalculatePensionValue();
    void PrintResult(platform::PictureBox& box, const std::string& line);
    void SetPlainBackgrounds(platform::OleColor color);

    std::map<const platform::PictureBox*, QString> printed_;

public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using OptionButton = platform::OptionButton;
    using CommandButton = platform::CommandButton;
    using PictureBox = platform::PictureBox;
    using Menu = platform::Menu;

    // The holder's ages
    Frame Frame16{this, "Frame16"};
    Frame Frame2{&Frame16, "Frame2"};
    TextBox CurrentAgeYrs{&Frame2, "CurrentAgeYrs"};
    Label Label3{&Frame2, "Label3"};
    TextBox CurrentAgeMos{&Frame2, "CurrentAgeMos"};
    Label Label4{&Frame2, "Label4"};
    Frame Frame3{&Frame16, "Frame3"};
    TextBox AgePayableYrs{&Frame3, "AgePayableYrs"};
    Label Label2{&Frame3, "Label2"};
    TextBox AgePayableMos{&Frame3, "AgePayableMos"};
    Label Label5{&Frame3, "Label5"};
    Frame Frame6{&Frame16, "Frame6"};
    Frame Frame18{&Frame6, "Frame18"};
    OptionButton AtAge{&Frame18, "AtAge"};
    OptionButton AtDeath{&Frame18, "AtDeath"};
    TextBox AgeTerminateYrs{&Frame6, "AgeTerminateYrs"};
    Label Yrs{&Frame6, "Yrs"};
    TextBox AgeTerminateMos{&Frame6, "AgeTerminateMos"};
    Label Months{&Frame6, "Months"};

    // The holder and the pension
    Frame Frame15{this, "Frame15"};
    Frame Frame7{&Frame15, "Frame7"};
    Label Label1{&Frame7, "Label1"};
    TextBox HolderName{&Frame7, "HolderName"};
    Frame Frame1{&Frame15, "Frame1"};
    OptionButton SexMale{&Frame1, "SexMale"};
    OptionButton SexFemale{&Frame1, "SexFemale"};
    Frame Frame4{&Frame15, "Frame4"};
    OptionButton RaceHispanic{&Frame4, "RaceHispanic"};
    OptionButton RaceWhite{&Frame4, "RaceWhite"};
    OptionButton RaceBlack{&Frame4, "RaceBlack"};
    Frame Frame8{&Frame15, "Frame8"};
    Label Label10{&Frame8, "Label10"};
    TextBox PensionAmount{&Frame8, "PensionAmount"};
    Frame Frame5{&Frame15, "Frame5"};
    Label Label6{&Frame5, "Label6"};
    TextBox DiscountRate{&Frame5, "DiscountRate"};
    Label Label7{&Frame5, "Label7"};
    TextBox TaxRate{&Frame5, "TaxRate"};

    // The model and the return
    Frame Frame14{this, "Frame14"};
    Frame Frame13{&Frame14, "Frame13"};
    OptionButton ModelDunmerle{&Frame13, "ModelDunmerle"};
    OptionButton ModelDB{&Frame13, "ModelDB"};
    CommandButton About{&Frame13, "About"};
    CommandButton Return{&Frame14, "Return"};

    // The results
    Frame Frame12{this, "Frame12"};
    Frame Frame11{&Frame12, "Frame11"};
    Label Label11{&Frame11, "Label11"};
    PictureBox Picture3{&Frame11, "Picture3"};
    Label Label12{&Frame11, "Label12"};
    PictureBox Picture4{&Frame11, "Picture4"};
    Frame Frame9{&Frame12, "Frame9"};
    PictureBox Picture1{&Frame9, "Picture1"};
    Frame Frame10{&Frame12, "Frame10"};
    PictureBox Picture2{&Frame10, "Picture2"};

    // The banner (screen images only) and the calculate button
    Frame Frame19{this, "Frame19"};
    Frame TradeMark{&Frame19, "TradeMark"};
    Label lblCompanyProduct{&TradeMark, "lblCompanyProduct"};
    Label lblProductName{&TradeMark, "lblProductName"};
    Label lblVersion{&TradeMark, "lblVersion"};
    CommandButton RunDBReport{&Frame19, "RunDBReport"};

    Frame Frame17{this, "Frame17"};

    Menu FIle{this, "FIle", "     File"};
    Menu QuitProgram{&FIle, "QuitProgram", "Quit Program"};
    Menu Print{this, "Print", "     Print"};
    Menu PrintScreenImage{&Print, "PrintScreenImage", "Print Screen Image"};
    Menu PrintSep1{&Print, "PrintSep1", "-"};
    Menu PrinterSetup{&Print, "PrinterSetup", "Printer Setup"};

    platform::CommonDialog CommonDialog1{this};
};

// "About Defined Benefit Plans": the help window of the pension valuation, shown beside it (not
// modal). Closing it brings the valuation forward when that is still open.
class Form8 : public platform::Form {
public:
    Form8();
    static const QString& HelpText();

protected:
    void Form_Unload(int& Cancel) override;

public:
    platform::TextBox RichTextBox1{this, "RichTextBox1"};
};
