#pragma once
// "Financial Calculations": the financial calculator's window. The user picks one of seven
// time-value-of-money calculations; the window labels and shows the boxes that calculation reads,
// lets only amounts be typed into them and shows the answer of "Calculate Result" (the arithmetic
// is financecalc/FinancialCalculator.h). It reads and writes nothing of the case.

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <span>

class FormFin : public platform::Form {
public:
    FormFin();

    // Digits, ".", blank and backspace pass; every other key code becomes 0 (swallowed).
    static void FilterAmountKey(int& mInKey);
    // Not empty when trimmed, and only digits and at most one ".".
    static bool IsAmountEntry(const QString& txt);
    // The normal background of the frames, labels and options (after a screen image).
    void MakeFormFinGrey();
    // The print look of a screen image: buttons hidden, the same backgrounds white.
    void HideFormFinButtons();
    void MakeFormFinWhite();

    // Handlers, public so that tests and callers run them as the user's actions do.
    void CmdAnswer_Click();
    void CmdClear_Click();
    void cmdReturn_Click();
    void Quit_Click();
    void PrintScreen_Click();
    void PrinterSetup_Click();

    int CalcChoice() const { return calcChoice_; }

    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void Option_Click(int choice);
    void ClearFinEntries();
    void ShowFinEntries();
    void SetPlainBackgrounds(platform::OleColor color);
    platform::OptionButton& OptionFor(int choice);
    platform::TextBox& Box(int number);
    platform::Label& BoxLabel(int number);

    int calcChoice_ = 0;

public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using OptionButton = platform::OptionButton;
    using CommandButton = platform::CommandButton;
    using Menu = platform::Menu;

    Frame Frame3{this, "Frame3"};
    OptionButton Option1{&Frame3, "Option1"};
    OptionButton Option2{&Frame3, "Option2"};
    OptionButton Option3{&Frame3, "Option3"};
    OptionButton Option4{&Frame3, "Option4"};
    OptionButton Option6{&Frame3, "Option6"};
    OptionButton Option5{&Frame3, "Option5"};
    OptionButton Option7{&Frame3, "Option7"};

    Frame Frame1{this, "Frame1"};
    Label Label1{&Frame1, "Label1"};
    TextBox Text1{&Frame1, "Text1"};
    Label Label2{&Frame1, "Label2"};
    TextBox Text2{&Frame1, "Text2"};
    Label Label3{&Frame1, "Label3"};
    TextBox Text3{&Frame1, "Text3"};
    Label Label4{&Frame1, "Label4"};
    TextBox Text4{&Frame1, "Text4"};
    CommandButton CmdAnswer{&Frame1, "CmdAnswer"};
    CommandButton CmdClear{&Frame1, "CmdClear"};

    Frame Frame2{this, "Frame2"};
    Label lblAnswer{&Frame2, "lblAnswer"};
    TextBox TxtAnswer{&Frame2, "TxtAnswer"};
    Label lblAnswerNote{&Frame2, "lblAnswerNote"};
    CommandButton cmdReturn{&Frame2, "cmdReturn"};

    Menu FIle{this, "FIle", "File"};
    Menu Quit{&FIle, "Quit", "Quit Program"};
    Menu Print{this, "Print", "     Print"};
    Menu PrintScreen{&Print, "PrintScreen", "Print Screen Image"};
    Menu anotherline{&Print, "anotherline", "-"};
    Menu PrinterSetup{&Print, "PrinterSetup", "Printer Setup"};

    platform::CommonDialog CommonDialog1{this};
};
