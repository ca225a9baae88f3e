#pragma once
// "72(t) IRA Withdrawals": the 72(t) withdrawal calculator's window. The user enters the holder's
// ages, the account balance, the interest rate and the expected gain; the window shows the yearly
// and monthly penalty-free withdrawals of the three methods and a scrolled table of the projected
// balance under the method chosen (the arithmetic is financecalc/Withdrawal72t.h). Its help
// windows are Form72tA and Form72tB. It reads and writes nothing of the case.

#include "financecalc/Withdrawal72t.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

class Form72t : public platform::Form {
public:
    Form72t();

    // The entry check; 1 when an entry was rejected (said, focus on its box), else 0.
    int CheckDataEntry4();
    // Normal backgrounds after a screen image.
    void MakeForm72Grey();
    // The print look of a screen image: help buttons hidden, banner shown, backgrounds white.
    void HideForm72Buttons();
    void MakeForm72White();
    // After scaling: the scroll bar's range is the table's height beyond its viewport, in twips,
    // and one step of its arrows a line of the table in its scaled font.
    void FitTable();

    // Handlers, public so that tests and callers run them as the user's actions do.
    void Run72TReport_Click();
    void About_Click();
    void AboutInterest_Click();
    void VScroll1_Change();
    void Return_Click();
    void QuitProgram_Click();
    void PrinterSetup_Click();
    void PrintScreenImage_Click();

    // What the last accepted check stored; kept while the window is loaded.
    const financecalc::Withdrawal72tValues& Values() const { return values_; }

    // The lines the last calculation drew into the table, the header first: the texts of the
    // five columns of each.
    const std::vector<std::array<QString, 5>>& TableLines() const { return tableLines_; }

    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void Calculate72tWithdrawals();
    // A rejection's box refused: the keyboard there, a beep, the message, the box's text selected.
    int Refuse(const financecalc::Withdrawal72tRejection& rejection);
    void DrawProjection(const financecalc::Withdrawal72tResult& result);
    void SetPlainBackgrounds(platform::OleColor color);
    void ShowHelp(platform::Form& help, platform::TextBox& text);

    financecalc::Withdrawal72tValues values_;
    std::vector<std::array<QString, 5>> tableLines_;

public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using OptionButton = platform::OptionButton;
    using CommandButton = platform::CommandButton;
    using PictureBox = platform::PictureBox;
    using Menu = platform::Menu;

    // Entries
    Frame Frame16{this, "Frame16"};
    Frame Frame7{&Frame16, "Frame7"};
    Label Label1{&Frame7, "Label1"};
    TextBox HolderName{&Frame7, "HolderName"};
    Frame Frame2{&Frame16, "Frame2"};
    TextBox CurrentAgeYrs{&Frame2, "CurrentAgeYrs"};
    Label Label3{&Frame2, "Label3"};
    Frame Frame3{&Frame16, "Frame3"};
    TextBox AgeEndYrs{&Frame3, "AgeEndYrs"};
    Label Label2{&Frame3, "Label2"};
    Frame Frame8{&Frame16, "Frame8"};
    TextBox IRAAmount{&Frame8, "IRAAmount"};
    Frame Frame5{&Frame16, "Frame5"};
    TextBox InterestRate{&Frame5, "InterestRate"};
    Label Label6{&Frame5, "Label6"};
    CommandButton AboutInterest{&Frame5, "AboutInterest"};
    Frame Frame4{&Frame16, "Frame4"};
    TextBox IraInterestRate{&Frame4, "IraInterestRate"};
    Label Label10{&Frame4, "Label10"};

    // Results
    Frame Frame17{this, "Frame17"};
    Label Label8{&Frame17, "Label8"};
    Label Label9{&Frame17, "Label9"};
    Label Label4{&Frame17, "Label4"};
    TextBox LEYearly{&Frame17, "LEYearly"};
    TextBox LEMonthly{&Frame17, "LEMonthly"};
    Label Label5{&Frame17, "Label5"};
    TextBox AmortYearly{&Frame17, "AmortYearly"};
    TextBox AmortMonthly{&Frame17, "AmortMonthly"};
    Label Label7{&Frame17, "Label7"};
    TextBox AnnuityYearly{&Frame17, "AnnuityYearly"};
    TextBox AnnuityMonthly{&Frame17, "AnnuityMonthly"};

    // Banner (screen images only) and commands
    Frame Frame19{this, "Frame19"};
    Frame TradeMark{&Frame19, "TradeMark"};
    Label lblCompanyProduct{&TradeMark, "lblCompanyProduct"};
    Label lblProductName{&TradeMark, "lblProductName"};
    CommandButton Run72TReport{&Frame19, "Run72TReport"};
    CommandButton Return{&Frame19, "Return"};

    // Method and table
    Frame Frame14{this, "Frame14"};
    Frame Frame13{&Frame14, "Frame13"};
    OptionButton MethodMin{&Frame13, "MethodMin"};
    OptionButton MethodAmort{&Frame13, "MethodAmort"};
    OptionButton MethodAnnuity{&Frame13, "MethodAnnuity"};
    CommandButton About{&Frame13, "About"};
    Frame Frame12{&Frame14, "Frame12"};
    PictureBox Picture2{&Frame12, "Picture2"};
    PictureBox Picture1{&Picture2, "Picture1"};
    platform::VScrollBar VScroll1{&Frame12, "VScroll1"};

    Menu FIle{this, "FIle", "     File"};
    Menu QuitProgram{&FIle, "QuitProgram", "Quit Program"};
    Menu Print{this, "Print", "     Print"};
    Menu PrintScreenImage{&Print, "PrintScreenImage", "Print Screen Image"};
    Menu PrintSep1{&Print, "PrintSep1", "-"};
    Menu PrinterSetup{&Print, "PrinterSetup", "Printer Setup"};

    platform::CommonDialog CommonDialog1{this};
};

// "About 72t Methods": the help text on the 72(t) exception and its three methods (modal).
class Form72tA : public platform::Form {
public:
    Form72tA();
    static const QString& HelpText();

    platform::TextBox RichTextBox1{this, "RichTextBox1"};
};

// "About 72t Interest": the help text on the rates and the projection, with a button to the tax
// authority's page of applicable federal rates (modal).
class Form72tB : public platform::Form {
public:
    Form72tB();
    static const QString& HelpText();
    static const QString& RatesPageAddress();
    void IRSWeb_Click();

    platform::TextBox RichTextBox1{this, "RichTextBox1"};
    platform::CommandButton IRSWeb{this, "IRSWeb"};
};
