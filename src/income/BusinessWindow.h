#pragma once
// The business-income window, one design for both parties: Form26 (the Claimant's) and Form27
// (the Other party's) derive from it and supply the texts and names that differ
// (BusinessWindowDesign). It takes up to four businesses and REIT-type income into the party's
// two BusinessIncome columns (column 0 the party, column 1 the hidden "New Spouse" column),
// converts them between entry periods, totals them into the party's business income and
// computes the party's qualified business income deduction.
//
// The window stays loaded for the whole run; closing it only hides it, after switching it to
// yearly and handing the grand total to the party's income window (only ending the program
// unloads it). While it is closed its figures are yearly.

#include <array>
#include <cstdint>
#include <span>

#include <QString>

#include "income/AmountCaret.h"
#include "income/AmountEntry.h"
#include "incomecalc/BusinessTotals.h"
#include "incomecalc/IncomePeriods.h"
#include "model/TheModel.h"
#include "platform/Form.h"
#include "platform/Layout.h"

// What sets the two windows apart.
struct BusinessWindowDesign {
    QString FormName;             // "Form26" / "Form27"
    IncomeParty Party;
    QString IncomeWindowName;     // the party's income window: "Form12" / "Form13"
    QString IncomeSelfBox;        // its business income box: "ClaimSelf" / "PayerSelf"
    QString Caption;
    QString Heading1;
    QString Heading2;
    QString FrameABCaption;
    QString PartyBusinessIncome;  // spanning heading over the first two columns
    QString PartyAllocableShare;  // spanning heading over the W-2 wage and asset columns
    QString REITLabel;            // the party's label in the REIT frame
    QString ExitCaption;
    QString HelpName;             // the help menu item's name
    QString HelpCaption;
};

class BusinessWindow : public platform::Form {
public:
    using TextBox = platform::TextBox;
    using Label = platform::Label;
    using Frame = platform::Frame;
    using CheckBox = platform::CheckBox;
    using Menu = platform::Menu;
    template <class T>
    using ControlArray = platform::ControlArray<T>;

    explicit BusinessWindow(BusinessWindowDesign design);
    ~BusinessWindow() override;

    IncomeParty Party() const { return design_.Party; }
    // The keyboard order of both windows (platform/Layout.h).
    static std::span<const platform::LayoutRow> DesignLayout();
    // The party's records: the window's two columns and the income record it feeds.
    std::array<BusinessIncome, 2>& Columns() const { return TheModel().BusinessOf(design_.Party); }
    PartyIncome& Income() const { return TheModel().IncomeOf(design_.Party); }

    // ---- public methods ------------------------------------------------------------------------
    // Each time the window becomes active: yearly, both columns totalled, then monthly.
    void Form_Activate() override;
    // Reads the boxes of column Index into the record; a box that is not a number leaves its
    // member as it was (the case-file reader calls this after filling the boxes).
    void AssignBusinessVars(int Index);
    // Multiplies the 38 period-dependent values by BusinessPeriodFactor and rewrites their boxes.
    void BusinessTimeAdjust();
    // Rewrites the amount boxes of column Index from the record (an empty box, or a text that is
    // no amount, is emptied and its member set to 0), totals both columns, shows the totals and
    // sets the party's SelfAmt to column 0's grand total. The box the keyboard is in is settled
    // first (AmountEntry).
    void AddBusinessVars(int Index);
    // The party's SEIncome, STPassThru and FicaWages from column 0 (call while yearly).
    void AssignNewVars();
    // The party's qualified business income deduction and loss carryover for a yearly AGI.
    void GetBusinessDeduction(float AGI);
    void Monthly_Click();
    void Yearly_Click();

    // The "New Spouse" column's frames, total headings and boxes, hidden before the window is
    // shown from the income window.
    void HideNewSpouseColumn();

    // The checked entry period (never Hourly).
    IncomePeriod CheckedPeriod() const;

    // The 17 amount arrays in the order of kBusinessAmountBoxes.
    const std::array<ControlArray<TextBox>*, 17>& AmountArrays() const { return amountArrays_; }
    // The array Enter moves to from the array at position i of AmountArrays().
    ControlArray<TextBox>& EnterTarget(std::size_t i) const;

    // The "Exit" item: closes the window as its close box does.
    void ExitOut_Click();

protected:
    void Form_Unload(int& Cancel) override;
    // Shows the help on the business deduction, modal over this window.
    void ShowBusinessHelp();

private:
    void SemiWeekly_Click();
    void Weekly_Click();
    void PeriodClick(IncomePeriod chosen);
    Menu& PeriodItem(IncomePeriod period);

    // The handlers of every amount box; `array` is its array's place in AmountArrays().
    void Amount_GotFocus(std::size_t array, int Index);
    void Amount_KeyPress(TextBox& box, int& KeyAscii);
    void Amount_Edited(std::size_t array, int Index);
    void Amount_KeyUp(std::size_t array, int Index, int& KeyCode, int Shift);
    void Amount_LostFocus(std::size_t array, int Index);
    // The figure of an amount box: the member of its array in its column.
    float& MemberOf(std::size_t array, int Index) const;
    void StartEntry(std::size_t array, int Index);
    // The box that keeps the keyboard while the window is written afresh, entered again.
    void EnterKeyboardBoxAgain();

    void Layout();
    void WireHandlers();
    void ShowTotals();
    void TellIncomeWindowYearly();
    void WriteIncomeSelfBox(const QString& text);

    const BusinessWindowDesign design_;
    std::array<ControlArray<TextBox>*, 17> amountArrays_{};
    ZeroAmountEntry zeroEntry_;
    AmountEntry entry_;

public:
    // ---- controls, in the window's control order -------------------------------------------
    Frame Frame1{this, "Frame1"};
    Label Label1{&Frame1, "Label1"};
    Label Label2{&Frame1, "Label2"};

    // Businesses A and B: sole proprietorship, LLC or partnership.
    Frame Frame4{&Frame1, "Frame4"};
    Label Label3{&Frame4, "Label3"};
    Label Label4{&Frame4, "Label4"};
    Label Label5{&Frame4, "Label5"};
    Label Label6{&Frame4, "Label6"};
    Label Label7{&Frame4, "Label7"};
    Label Label8{&Frame4, "Label8"};
    Label Label9{&Frame4, "Label9"};
    Label Label10{&Frame4, "Label10"};
    Frame Frame2{&Frame4, "Frame2"};
    Label Label11{&Frame2, "Label11"};
    Label Label12{&Frame2, "Label12"};
    Label Label13{&Frame2, "Label13"};
    Label Label14{&Frame2, "Label14"};
    Label Label15{&Frame2, "Label15"};

    // Businesses C and D: S corporations.
    Frame Frame5{&Frame1, "Frame5"};
    Label Label18{&Frame5, "Label18"};
    Label Label19{&Frame5, "Label19"};
    Label Label20{&Frame5, "Label20"};
    Label Label21{&Frame5, "Label21"};
    Label Label22{&Frame5, "Label22"};
    Label Label23{&Frame5, "Label23"};
    Label Label24{&Frame5, "Label24"};
    Label Label25{&Frame5, "Label25"};
    Frame Frame3{&Frame5, "Frame3"};
    Label Label28{&Frame3, "Label28"};
    Label Label29{&Frame3, "Label29"};
    Label Label30{&Frame3, "Label30"};
    Label Label31{&Frame3, "Label31"};
    Label Label32{&Frame3, "Label32"};

    // REIT dividends, cooperative dividends, publicly traded partnership income.
    Frame Frame6{&Frame1, "Frame6"};
    Label Label33{&Frame6, "Label33"};
    Label Label34{&Frame6, "Label34"};
    Frame Frame7{&Frame6, "Frame7"};
    Label Label35{&Frame7, "Label35"};

    // The totals line: column 0, the period label, then column 1's headings.
    Label Label36{&Frame1, "Label36"};
    Label Label37{&Frame1, "Label37"};
    Label Label39{&Frame1, "Label39"};
    Label Label40{&Frame1, "Label40"};
    Label Label41{&Frame1, "Label41"};
    Label Label42{&Frame1, "Label42"};
    Label PTimeLabel{&Frame1, "PTimeLabel"};
    Label Label26{&Frame1, "Label26"};
    Label Label17{&Frame1, "Label17"};
    Label Label38{&Frame1, "Label38"};
    Label Label16{&Frame1, "Label16"};
    Label Label27{&Frame1, "Label27"};

    // "Service Trade" check boxes (item 0 in the party's column, item 1 in "New Spouse").
    ControlArray<CheckBox> ATrade{&Frame4, "ATrade"};
    ControlArray<CheckBox> BTrade{&Frame4, "BTrade"};
    ControlArray<CheckBox> CTrade{&Frame5, "CTrade"};
    ControlArray<CheckBox> DTrade{&Frame5, "DTrade"};

    // Amount boxes.
    ControlArray<TextBox> AWages{&Frame4, "AWages"};
    ControlArray<TextBox> BWages{&Frame4, "BWages"};
    ControlArray<TextBox> CWages{&Frame5, "CWages"};
    ControlArray<TextBox> DWages{&Frame5, "DWages"};
    ControlArray<TextBox> CPass{&Frame5, "CPass"};
    ControlArray<TextBox> DPass{&Frame5, "DPass"};
    ControlArray<TextBox> REIT{&Frame6, "REIT"};
    ControlArray<TextBox> AW2{&Frame4, "AW2"};
    ControlArray<TextBox> BW2{&Frame4, "BW2"};
    ControlArray<TextBox> CW2{&Frame5, "CW2"};
    ControlArray<TextBox> DW2{&Frame5, "DW2"};
    ControlArray<TextBox> ACap{&Frame4, "ACap"};
    ControlArray<TextBox> BCap{&Frame4, "BCap"};
    ControlArray<TextBox> CCap{&Frame5, "CCap"};
    ControlArray<TextBox> DCap{&Frame5, "DCap"};
    ControlArray<TextBox> ANot{&Frame4, "ANot"};
    ControlArray<TextBox> BNot{&Frame4, "BNot"};
    ControlArray<TextBox> TotalWages{&Frame1, "TotalWages"};
    ControlArray<TextBox> TotalPass{&Frame1, "TotalPass"};

    // Menus.
    Menu Time{this, "Time", "Entry Time Period"};
    Menu Yearly{&Time, "Yearly", "Yearly"};
    Menu Monthly{&Time, "Monthly", "Monthly"};
    Menu SemiWeekly{&Time, "SemiWeekly", "SemiWeekly"};
    Menu Weekly{&Time, "Weekly", "Weekly"};
    Menu Hourly{&Time, "Hourly", "Hourly"};
    Menu ExitOut{this, "ExitOut", design_.ExitCaption};
    Menu HelpItem{this, design_.HelpName, design_.HelpCaption};
};

// A box's text for a stored amount: "$ ###,###.#0".
QString BusinessAmountText(float value);
