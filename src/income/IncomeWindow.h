// The income window of one party: the Claimant's Form12 and the Other party's Form13 are one
// design built here. Each box holds an amount as text; the party's PartyIncome record holds it
// as a number (every edit of the user's and the three refresh methods keep the two in step).
//
// The twins differ only where the party matters: the names of their boxes (Claim... / Payer...,
// ClaimantAge65 / OtherAge65), the texts naming the party, the self-employed frame's caption, the
// note on alimony from the current marriage (Claimant only), the business window they open, the
// case-window boxes they write, the imputation caption, and the Other party's prior child
// support box being emptied (not set to "$") when it holds no number. Form12.h and Form13.h give
// the controls their own names and declare the public methods in each window's order.
#pragma once

#include "income/AmountCaret.h"
#include "income/AmountEntry.h"
#include "incomecalc/IncomePeriods.h"
#include "model/TheModel.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <array>
#include <memory>
#include <span>

class IncomeWindow : public platform::Form {
public:
    using TextBox = platform::TextBox;
    using Label = platform::Label;
    using CheckBox = platform::CheckBox;
    using OptionButton = platform::OptionButton;
    using PictureBox = platform::PictureBox;
    using Frame = platform::Frame;
    using Menu = platform::Menu;
    using CommandButton = platform::CommandButton;
    using TabControl = platform::TabControl;

    IncomeParty Party() const { return party_; }

    // The keyboard order of the party's window (platform/Layout.h).
    static std::span<const platform::LayoutRow> DesignLayout(IncomeParty party);

    // ---- refresh procedures ----------------------------------------------------------------
    // Every amount box into its member (a box that is not a whole amount leaves its member alone).
    void AssignPopUpVars();
    // The twelve income boxes rewritten from their members (an empty box, or a text that is no
    // amount, is emptied and its member set to 0), the total, GrossIncYr and the case window's
    // monthly gross. The box the keyboard is in is settled first (AmountEntry).
    void AddIncomeVars();
    // Adjustment, deduction, credit and prior-support boxes and members, the case window's
    // business box, the adjustments total, the three bases and the two age flags.
    void AssignDeductVars();

    // ---- entry periods -----------------------------------------------------------------------
    void Yearly_Click();
    void Monthly_Click();
    void SemiWeekly_Click();
    void Weekly_Click();
    void Hourly_Click();
    // The period whose menu item carries the check mark (tested Yearly first).
    IncomePeriod CheckedPeriod() const;

    // Runs when the window becomes active: totals, deductions, monthly entry, normal state. The
    // worksheet's import calls it directly.
    void Form_Activate() override;

    // Enables the controls of the tab shown and disables those of the hidden tabs and every menu
    // item; the focus goes to the visible tab's control with the lowest tab index. Both windows'
    // tab handlers use the Other party's window's copy.
    void ChangeTab(TabControl& SStab);

protected:
    explicit IncomeWindow(IncomeParty party);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    // Typing keeps to what the case file holds (casefile/EntryCharacters.h).
    void Form_KeyPress(int& KeyAscii) override;

    // The public key handlers of the twins forward here: the box's text, put there by their
    // caller, is read into its member; KeyCode 13 is Enter.
    void AmountKeyUp(TextBox& box, int KeyCode);

private:
    struct AmountBox {
        TextBox* Box;
        float PartyIncome::*Member;
        bool Income;     // one of the twelve income boxes
        TextBox* Enter;  // where Enter moves the focus (nullptr: it stays)
    };

    bool IsClaim() const { return party_ == IncomeParty::Claim; }
    QString Nm(const char* suffix) const;
    PartyIncome& Income() const { return TheModel().IncomeOf(party_); }

    void BuildTab0();
    void BuildTab1();
    void BuildTab2();
    void BuildTab3();
    void BuildMenus();
    void WireHandlers();
    const AmountBox* FindAmountBox(const TextBox& box) const;
    float& MemberOf(const AmountBox& a) const { return Income().*(a.Member); }
    void WriteConvertedBoxes();
    // The period a member's amount is held in: the checked one, or yearly for one that never
    // converts.
    IncomePeriod PeriodOf(float PartyIncome::*member) const;
    void ChoosePeriod(IncomePeriod period);

    // Event handlers.
    void SSTab1_Click(int PreviousTab);
    void ButtonPlus1_Click();
    void ExitOut_Click();
    void Impute_Click();
    void ItemizedDeduction_Click();
    void StandardDeduction_Click();
    void EICCheck_Click();
    void AmountKeyPress(TextBox& box, int& KeyAscii);
    void AmountBox_Edited(const AmountBox& a);
    void AmountBox_KeyUp(const AmountBox& a, int KeyCode);
    void AmountBox_LostFocus(const AmountBox& a);
    void AmountBox_GotFocus(const AmountBox& a);
    void Self_GotFocus();  // the locked business income box
    void StartEntry(const AmountBox& a);
    // The box that keeps the keyboard while the window is written afresh, entered again.
    void EnterKeyboardBoxAgain();
    // Enter in an amount box: the totals refreshed after an income box, the focus moved on.
    void EnterPressed(const AmountBox& a);

    const IncomeParty party_;
    std::array<AmountBox, 22> amountBoxes_{};
    ZeroAmountEntry zeroEntry_;
    AmountEntry entry_;

public:
    // ---- controls, in the window's control order (Form12.h / Form13.h name them per party) ----
    TabControl SSTab1{this, "SSTab1"};

    // Tab 0 "Gross Income"
    PictureBox Picture1{platform::OnTab(SSTab1, 0), "Picture1"};
    platform::ControlArray<Label> IncomeCaption{&Picture1, "IncomeCaption"};
    CommandButton ButtonPlus1{&Picture1, "ButtonPlus1"};
    TextBox Earned{&Picture1, Nm("Earned")};
    TextBox EarnedExempt{&Picture1, Nm("EarnedExempt")};
    TextBox Self{&Picture1, Nm("Self")};
    TextBox ST{&Picture1, Nm("ST")};
    TextBox LT{&Picture1, Nm("LT")};
    TextBox PT{&Picture1, Nm("PT")};
    TextBox Pension{&Picture1, Nm("Pension")};
    TextBox Gov{&Picture1, Nm("Gov")};
    TextBox OSMuni{&Picture1, Nm("OSMuni")};
    TextBox Free{&Picture1, Nm("Free")};
    TextBox PriorMaint{&Picture1, Nm("PriorMaint")};
    TextBox SS{&Picture1, Nm("SS")};
    Label Label3{platform::OnTab(SSTab1, 0), "Label3"};
    TextBox Total{platform::OnTab(SSTab1, 0), Nm("Total")};
    Label TimeLabel{platform::OnTab(SSTab1, 0), "TimeLabel"};
    // The note on alimony from the current marriage: on the Claimant's window only.
    std::unique_ptr<Label> Label4;

    // Tab 1 "Adjustments To Gross Income For Fed Tax Calculation"
    TextBox Text1{platform::OnTab(SSTab1, 1), "Text1"};
    PictureBox Picture2{platform::OnTab(SSTab1, 1), "Picture2"};
    Label Label5{&Picture2, "Label5"};
    TextBox IRADeduct{&Picture2, Nm("IRADeduct")};
    Label Label6{&Picture2, "Label6"};
    TextBox OtherDeduct{&Picture2, Nm("OtherDeduct")};
    Frame SelfDeductionFrame{platform::OnTab(SSTab1, 1), "SelfDeductionFrame"};
    TextBox Text2{&SelfDeductionFrame, "Text2"};
    TextBox SelfRetirementDeduct{&SelfDeductionFrame, Nm("SelfRetirementDeduct")};
    TextBox Text3{&SelfDeductionFrame, "Text3"};
    TextBox SelfHealthDeduct{&SelfDeductionFrame, Nm("SelfHealthDeduct")};
    Label Label10{platform::OnTab(SSTab1, 1), "Label10"};

    // Tab 2 "Fed Tax Credits And Deductions"
    PictureBox Picture3{platform::OnTab(SSTab1, 2), "Picture3"};
    Label Label15{&Picture3, "Label15"};
    OptionButton StandardDeduction{&Picture3, Nm("StandardDeduction")};
    CheckBox Age65{&Picture3, IsClaim() ? "ClaimantAge65" : "OtherAge65"};
    CheckBox NotFullTime{&Picture3, IsClaim() ? "ClaimantNotFullTime" : "OtherNotFullTime"};
    OptionButton ItemizedDeduction{&Picture3, Nm("ItemizedDeduction")};
    Label Label9{&Picture3, "Label9"};
    Label Label23{&Picture3, "Label23"};
    TextBox ItemizedAmount{&Picture3, Nm("ItemizedAmount")};
    TextBox StateItemizedAmount{&Picture3, Nm("StateItemizedAmount")};
    Label Label24{&Picture3, "Label24"};
    Label Label25{&Picture3, "Label25"};
    TextBox ItemizedNoLimit{&Picture3, Nm("ItemizedNoLimit")};
    PictureBox Picture4{&Picture3, "Picture4"};
    CheckBox RealSDCheck{&Picture4, Nm("RealSDCheck")};
    PictureBox Picture5{platform::OnTab(SSTab1, 2), "Picture5"};
    Label Label16{&Picture5, "Label16"};
    CheckBox EICCheck{&Picture5, Nm("EICCheck")};
    OptionButton EICNone{&Picture5, Nm("EICNone")};
    OptionButton EICOne{&Picture5, Nm("EICOne")};
    OptionButton EICTwo{&Picture5, Nm("EICTwo")};
    OptionButton EICThree{&Picture5, Nm("EICThree")};
    PictureBox Picture6{platform::OnTab(SSTab1, 2), "Picture6"};
    Label Label18{&Picture6, "Label18"};
    TextBox OtherCredits{&Picture6, Nm("OtherCredits")};
    Label Label19{&Picture6, "Label19"};
    Label Label17{platform::OnTab(SSTab1, 2), "Label17"};

    // Tab 3 "Other Deductions Applied To Support Worksheet"
    PictureBox Picture7{platform::OnTab(SSTab1, 3), "Picture7"};
    TextBox Text4{&Picture7, "Text4"};
    TextBox PriorChildSupport{&Picture7, Nm("PriorChildSupport")};
    Label Label20{&Picture7, "Label20"};
    TextBox PriorMaintPaid{&Picture7, Nm("PriorMaintPaid")};
    Label Label21{&Picture7, "Label21"};
    TextBox PriorMaintPaid2{&Picture7, Nm("PriorMaintPaid2")};
    Label Label26{&Picture7, "Label26"};
    Label Label27{&Picture7, "Label27"};
    Label TimeLabel2{platform::OnTab(SSTab1, 3), "TimeLabel2"};

    // Menus
    Menu Time{this, "Time", "Entry Time Period"};
    Menu Yearly{&Time, "Yearly", "Yearly"};
    Menu Monthly{&Time, "Monthly", "Monthly"};
    Menu SemiWeekly{&Time, "SemiWeekly", "SemiWeekly"};
    Menu Weekly{&Time, "Weekly", "Weekly"};
    Menu Hourly{&Time, "Hourly", "Hourly"};
    Menu Impute{this, "Impute", "     Impute Income"};
    Menu ExitOut{this, "ExitOut", "          Exit"};

    // The twelve income boxes, in the order the refresh procedures read them.
    std::array<TextBox*, 12> IncomeBoxes() { return {&Earned, &EarnedExempt, &Self, &ST, &LT, &PT, &Pension, &Gov, &OSMuni, &Free, &PriorMaint, &SS}; }
};
