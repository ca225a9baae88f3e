// The case window: one case is the text of its boxes and the state of its options. The window
// is built once, exactly as designed (no load handler); the program-wide case variables are
// filled from it only when a computation starts. Its controls are public because the income,
// results, worksheet and case-file code read and write them directly.
#pragma once

#include "income/AmountCaret.h"
#include "parentingcalc/NightsAndShares.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <span>
#include <string>

class Form1 : public platform::Form {
public:
    using Control = platform::Control;
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using OptionButton = platform::OptionButton;
    using CheckBox = platform::CheckBox;
    using ComboBox = platform::ComboBox;
    using CommandButton = platform::CommandButton;
    using Menu = platform::Menu;
    template <class T>
    using ControlArray = platform::ControlArray<T>;

    Form1();
    ~Form1() override;

    // ---- public methods ----------------------------------------------------------------------
    // Cleans a typed amount in place ("$1,234.50" -> "1234.50" and two code-0 characters);
    // every window reads its amount boxes through this.
    void RemoveCurrencyChars(QString& EntryString);
    void RemoveCurrencyChars(std::string& EntryString);

    // Choosing "Alimony Taxable to Payee" shows a note about the 2019 tax change.
    void OptionTaxedToPayee_Click();

    // ---- custody layout and the children counts (Form1Custody.cpp) ----------------------------
    // Shows the groups the chosen arrangement and counts make meaningful. Every pass clears the
    // caregiver choice, except the one that gives the window back after a screen image.
    enum class CaregiverChoice { Clear, Keep };
    void ApplyCustodyLayout(CaregiverChoice caregiver = CaregiverChoice::Clear);
    void NoMinorOption_Click();
    void CustodialOption_Click();
    void NonCustodialOption_Click();
    void SharedOption_Click();
    // The two counts lay the window out as they change; minors above the children born are
    // refused at once.
    void NumChild_Change();
    void MinChild_Change();
    // Shows the education and skills reference table beside the case window (not modal).
    void EdSkillsCommand_Click();

    // ---- split custody (Form1Split.cpp) --------------------------------------------------------
    // One row per minor, youngest first; fewer than two minors turns the case back to sole custody.
    void SplitOption_Click();
    // Recounts the shown rows into each party's children and the counts by family size (Index
    // is not used).
    void ClaimChild_Click(int Index);
    void OtherChild_Click(int Index);
    void ClaimantPossessionSplit_Change();
    void OtherPossessionSplit_Change();

    // ---- shared custody (Form1Shared.cpp) ------------------------------------------------------
    // Prepares the parenting-time window for the number of minors, shows it and takes its
    // averages back into the shared panel.
    void SharedCalc_Click();
    // The panel's boxes are the parenting-time window's averages, locked against typing. Should
    // the user change one's text, the other three follow the figure it holds; a key that changes
    // no text changes nothing.
    void ClaimDays_Edited();
    void PayerDays_Edited();
    void PercentOfTimeValue_Edited();
    void PayerPerCent_Edited();
    // A fraction written from outside the panel (a case file) that is no number or outside 0 to
    // 1 is emptied after its message.
    void PercentOfTimeValue_Change();
    void PayerPerCent_Change();

    // ---- validation and parsing (Form1Checks.cpp, Form1CareChecks.cpp, Form1AlimonyChecks.cpp)
    // Each returns 1 when it refused an entry (its message shown, the focus on the refused box
    // where there is one) and 0 when the case may go on; what was accepted before a refusal
    // stays parsed into the model.
    int CheckDataEntry1();  // the case: children, custody, incomes, tax status, day care
    int CheckDataEntry2();  // the alimony facts, the expenses and the last child support
    int CheckDataEntry3();  // the expenses and the current alimony

    // ---- the two computation commands (Form1HandOff.cpp) ---------------------------------------
    // Checks and parses the case, opens the results window, refreshes the income records and the
    // parenting time, and runs the child support computation into the results window.
    void ChildSupportButton_Click();
    // Checks and parses the case with the alimony facts, refreshes the income records and the
    // parenting time, computes the child support without alimony, the score and the award, and
    // only then shows the alimony results window. A refusal gives the current alimony back.
    void AlimonyButton_Click();

    // ---- tax jurisdiction (Form1Jurisdiction.cpp) ----------------------------------------------
    // The state handlers lay out the party's row (yearly amount box, or the county row); the
    // county handlers turn the county picked into the party's county tax code.
    void ClaimStateTaxCombo_Click();
    void PayerStateTaxCombo_Click();
    void ClaimLocalTaxCombo_Click();
    void PayerLocalTaxCombo_Click();
    // The county tax code of a county list entry, exactly as listed; empty for any other text.
    static QString CountyTaxCode(const QString& county);
    // The list's name of a county named as earlier case files spell it ("Alleghany County" is
    // "Allegany County"); any other text as it is.
    static QString CurrentCountyName(const QString& county);

    // ---- the case data file (Form1File.cpp) -----------------------------------------------------
    // "Save Client Data To File" and "Open Client Data From File": the file dialog, then the
    // whole case written or read; the case window is shown afterwards.
    void Save_Click();
    void Open_Click();
    // Writes the whole case into the file (complete, or the file is left as it was); reads a
    // case file back into every window. Each tells a failure in a message and returns false.
    bool SaveData(const QString& FileName);
    bool OpenData(const QString& FileName);

    // ---- clear, quit and the options menus (Form1Clear.cpp, Form1Quit.cpp, Form1Menus.cpp) -----
    void ClearAll_Click();
    // What "Clear All Data" clears, without asking (reading a case file starts from it).
    void ClearCaseEntries();
    void Quit_Click();
    void dont_Click();
    void Curve_Click();
    void Linear_Click();
    void ProposedTables_Click();
    // "Run A Maryland Worksheet": the court worksheet over the case window, laid out for the
    // custody chosen (Form1Worksheet.cpp).
    void RunWaWs_Click();

    // The income buttons open the party's income window; "Print Income PopUp" prints both
    // parties' income detail.
    void EnterClaimIncome_Click();
    void EnterPayerIncome_Click();
    void PrintPopUp_Click();

    // Print look for a screen image, and back; the print menu's screen image and printer set-up.
    void MakeScreenWhite();
    void MakeScreenGrey();
    void PrintScreenImage_Click();
    void PrinterSetup_Click();

    // The Tools menu's side calculators, opened with the case window as their caller.
    void DB_Click();
    void IRA_Click();
    void FinCalc_Click();
    // The overnight estimator beside the case window (Form1Onight.cpp).
    void OnightE_Click();

    // Preferences, help and documents menus (Form1Prefs.cpp): the preparer window, where the
    // file dialogs start, the button colour and display-scaling windows, and the help (the
    // user manual) and the guidelines guide in the preview.
    void ChangePrintDefault_Click();
    void LastLocation_Click();
    void USerDefault_Click();
    void Colors_Click();
    void Scaling_Click();
    void NewHelp_Click();
    void ViewManual_Click();
    void WSInstructions_Click();

    // The text of the tax-law note shown by OptionTaxedToPayee_Click.
    static const QString& PayeeTaxNote();

    // The counties of the local-tax boxes, in list order.
    static const QStringList& CountyList();

    // The window's layout table (Form1Layout.cpp).
    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    // Typing keeps to what the case file holds: a double quote becomes an apostrophe, a
    // character the file's code page lacks is refused.
    void Form_KeyPress(int& KeyAscii) override;
    // The window never closes by itself: closing it asks whether to quit the program.
    void Form_Unload(int& Cancel) override;

private:
    void BuildSplitRows();
    void FillLists();
    void BuildMenus();
    void WireHandlers();
    void WireCaseHandlers();
    void WireTools();
    void WirePrefsMenus();
    void WireFileMenu();
    void WireHandOff();

    // Layout blocks, each a fixed list of settings (Form1Custody.cpp).
    void ShowExpenseGroups();
    void HideExpenseGroups();
    void HideSharedGroup();
    void ShowSharedGroup();
    void HideSplitGroup();
    void ShowSplitGroup();
    void ShowCaregiverOptions(CaregiverChoice caregiver);
    void HideCaregiverOptions();
    void SelectNoMinors();
    void EnableCustodyOptions();

    // The split rows as the minors count lays them out; false when it lays out none.
    bool LayOutSplitRows(double minors);
    void PossessionSplitChanged(TextBox& changed, const TextBox& other, const QString& message);
    void ShareChanged(TextBox& box, const QString& message);
    // The shared panel's boxes: what each takes from the user, and the other three following it.
    void WireSharedPanel();
    void SharedBoxEdited(parentingcalc::TimeFigure given);
    void SharedBoxKeyPress(parentingcalc::TimeFigure given, int& KeyAscii);
    TextBox& SharedBox(parentingcalc::TimeFigure figure);
    // The message refusing a figure of the panel: the box named, and its range.
    static QString SharedRefusal(parentingcalc::TimeFigure figure);
    void StateChosen(ComboBox& state, TextBox& amount, Label& caption, Label& rule, ComboBox& county);
    void CountyChosen(ComboBox& county, std::string& code);

    // The two halves of CheckDataEntry1 and the expense rule of the other two checks.
    int CheckCareCredit();
    int CheckExpenseBox(TextBox& box, float& value);

    // The amount boxes: a zero in one gives way to the amount typed or pasted into it.
    ZeroAmountEntry zeroEntry_;
    // The shared panel as it stood before the user's first edit in the box with the keyboard:
    // what the panel goes back to when that box is refused or left without a figure.
    struct SharedEntry {
        QString texts[4];  // by parentingcalc::TimeFigure
        float claimNights = 0, payerNights = 0;
        bool edited = false;  // the user has changed the box's text since it took the keyboard
    };
    SharedEntry sharedEntry_;
    void StartSharedEntry();
    void PutSharedBack(const TextBox* keep);

    // The parenting-time window's nights into the model, then its averages (both commands).
    void RefreshParentingTime();
    // A shared case needs the nights of every minor; false, after the message, when one is missing.
    bool SharedNightsEntered();

public:
    // ---- controls, in the window's control order ---------------------------------------------
    // Claimant's personal status
    Frame Frame4{this, "Frame4"};
    Label Label11{&Frame4, "Label11"};
    TextBox ClaimantName{&Frame4, "ClaimantName"};
    Frame ParentFrame{&Frame4, "ParentFrame"};
    Label Label20{&ParentFrame, "Label20"};
    OptionButton OptionMother{&ParentFrame, "OptionMother"};
    OptionButton OptionFather{&ParentFrame, "OptionFather"};
    Label NumChildLabel{&Frame4, "NumChildLabel"};
    TextBox NumChild{&Frame4, "NumChild"};
    Label MinChildLabel{&Frame4, "MinChildLabel"};
    TextBox MinChild{&Frame4, "MinChild"};
    Label Label3{&Frame4, "Label3"};
    TextBox ClaimAge{&Frame4, "ClaimAge"};
    Label Label2{&Frame4, "Label2"};
    TextBox YrsMarriage{&Frame4, "YrsMarriage"};
    Label Label5{&Frame4, "Label5"};
    TextBox EdSkillScore{&Frame4, "EdSkillScore"};
    CommandButton RunWaWs{&Frame4, "RunWaWs"};
    CommandButton EdSkillsCommand{&Frame4, "EdSkillsCommand"};
    CommandButton ClearAll{&Frame4, "ClearAll"};

    // Family custodial status
    Frame Frame1{this, "Frame1"};
    OptionButton NoMinorOption{&Frame1, "NoMinorOption"};
    OptionButton CustodialOption{&Frame1, "CustodialOption"};
    OptionButton NonCustodialOption{&Frame1, "NonCustodialOption"};
    OptionButton SharedOption{&Frame1, "SharedOption"};
    OptionButton SplitOption{&Frame1, "SplitOption"};
    CommandButton SharedCalc{&Frame1, "SharedCalc"};
    // Shared possession panel
    Frame ShareSplitFrame{&Frame1, "ShareSplitFrame"};
    Label Label18{&ShareSplitFrame, "Label18"};
    Label Label19{&ShareSplitFrame, "Label19"};
    Label PercentOfTime{&ShareSplitFrame, "PercentOfTime"};
    TextBox ClaimDays{&ShareSplitFrame, "ClaimDays"};
    TextBox PercentOfTimeValue{&ShareSplitFrame, "PercentOfTimeValue"};
    Label Label17{&ShareSplitFrame, "Label17"};
    TextBox PayerDays{&ShareSplitFrame, "PayerDays"};
    TextBox PayerPerCent{&ShareSplitFrame, "PayerPerCent"};
    // Split possession panel (on top of the shared panel)
    Frame Frame10{&Frame1, "Frame10"};
    ControlArray<Frame> ChildFrame{&Frame10, "ChildFrame"};
    ControlArray<Label> ChildLabel{&Frame10, "ChildLabel"};
    ControlArray<OptionButton> ClaimChild{&Frame10, "ClaimChild"};
    ControlArray<OptionButton> OtherChild{&Frame10, "OtherChild"};
    TextBox ClaimantPossessionSplit{&Frame10, "ClaimantPossessionSplit"};
    TextBox OtherPossessionSplit{&Frame10, "OtherPossessionSplit"};

    // Day care expenses
    Frame FrameDay{this, "FrameDay"};
    Label ClaimDayCareLabel{&FrameDay, "ClaimDayCareLabel"};
    TextBox ClaimDayCare{&FrameDay, "ClaimDayCare"};
    Label ClaimNumCareLabel{&FrameDay, "ClaimNumCareLabel"};
    TextBox ClaimNumCare{&FrameDay, "ClaimNumCare"};
    Label OtherDayCareLabel{&FrameDay, "OtherDayCareLabel"};
    TextBox OtherDayCare{&FrameDay, "OtherDayCare"};
    Label PayerNumCareLabel{&FrameDay, "PayerNumCareLabel"};
    TextBox OtherNumCare{&FrameDay, "OtherNumCare"};

    // Claimant's income and tax status
    Frame Frame3{this, "Frame3"};
    Frame Frame5{&Frame3, "Frame5"};
    OptionButton ClaimHeadHouse{&Frame5, "ClaimHeadHouse"};
    OptionButton ClaimSingle{&Frame5, "ClaimSingle"};
    OptionButton ClaimMarried{&Frame5, "ClaimMarried"};
    CheckBox ClaimItemizedCheck{&Frame5, "ClaimItemizedCheck"};
    CheckBox ClaimSelfCheck{&Frame5, "ClaimSelfCheck"};
    Label Label7{&Frame3, "Label7"};
    TextBox ClaimGrossInc{&Frame3, "ClaimGrossInc"};
    CommandButton EnterClaimIncome{&Frame3, "EnterClaimIncome"};
    Label Label1{&Frame3, "Label1"};
    TextBox ClaimDependents{&Frame3, "ClaimDependents"};
    Label Label9{&Frame3, "Label9"};
    TextBox ClaimDepend17{&Frame3, "ClaimDepend17"};
    Label Label8{&Frame3, "Label8"};
    TextBox ClaimDepend6{&Frame3, "ClaimDepend6"};
    Label Label13{&Frame3, "Label13"};
    Label Label23{&Frame3, "Label23"};
    ComboBox ClaimStateTaxCombo{&Frame3, "ClaimStateTaxCombo"};
    TextBox ClaimStateTax{&Frame3, "ClaimStateTax"};
    Label Label25{&Frame3, "Label25"};
    ComboBox ClaimLocalTaxCombo{&Frame3, "ClaimLocalTaxCombo"};
    Label Label21{&Frame3, "Label21"};

    // Other party's income and tax status
    Frame Frame2{this, "Frame2"};
    Frame Frame6{&Frame2, "Frame6"};
    OptionButton PayerHeadHouse{&Frame6, "PayerHeadHouse"};
    OptionButton PayerSingle{&Frame6, "PayerSingle"};
    OptionButton PayerMarried{&Frame6, "PayerMarried"};
    CheckBox PayerItemizedCheck{&Frame6, "PayerItemizedCheck"};
    CheckBox PayerSelfCheck{&Frame6, "PayerSelfCheck"};
    Label Label4{&Frame2, "Label4"};
    TextBox PayGrossInc{&Frame2, "PayGrossInc"};
    CommandButton EnterPayerIncome{&Frame2, "EnterPayerIncome"};
    Label Label15{&Frame2, "Label15"};
    TextBox PayerDependents{&Frame2, "PayerDependents"};
    Label Label10{&Frame2, "Label10"};
    TextBox PayerDepend17{&Frame2, "PayerDepend17"};
    Label Label12{&Frame2, "Label12"};
    TextBox PayerDepend6{&Frame2, "PayerDepend6"};
    Label Label14{&Frame2, "Label14"};
    Label Label24{&Frame2, "Label24"};
    ComboBox PayerStateTaxCombo{&Frame2, "PayerStateTaxCombo"};
    TextBox PayerStateTax{&Frame2, "PayerStateTax"};
    Label Label22{&Frame2, "Label22"};
    ComboBox PayerLocalTaxCombo{&Frame2, "PayerLocalTaxCombo"};
    Label Label26{&Frame2, "Label26"};

    // Child health expenses
    Frame Frame8{this, "Frame8"};
    Label ClaimHealthCareLabel{&Frame8, "ClaimHealthCareLabel"};
    TextBox ClaimHealthCare{&Frame8, "ClaimHealthCare"};
    Label ClaimExtraordLabel{&Frame8, "ClaimExtraordLabel"};
    TextBox ClaimExtraord{&Frame8, "ClaimExtraord"};
    Label ClaimMedLabel{&Frame8, "ClaimMedLabel"};
    TextBox ClaimMed{&Frame8, "ClaimMed"};
    Label OtherHealthCareLabel{&Frame8, "OtherHealthCareLabel"};
    TextBox OtherHealthCare{&Frame8, "OtherHealthCare"};
    Label OtherExtraordLabel{&Frame8, "OtherExtraordLabel"};
    TextBox OtherExtraord{&Frame8, "OtherExtraord"};
    Label OtherMedLabel{&Frame8, "OtherMedLabel"};
    TextBox OtherMed{&Frame8, "OtherMed"};

    // Additional expenses
    Frame Frame9{this, "Frame9"};
    Label ClaimSpecialLabel{&Frame9, "ClaimSpecialLabel"};
    TextBox ClaimSpecial{&Frame9, "ClaimSpecial"};
    Label OtherSpecialLabel{&Frame9, "OtherSpecialLabel"};
    TextBox OtherSpecial{&Frame9, "OtherSpecial"};

    // Alimony and computations
    Frame Frame7{this, "Frame7"};
    Label Label6{&Frame7, "Label6"};
    TextBox CurrentMaintTransfer{&Frame7, "CurrentMaintTransfer"};
    OptionButton OptionTaxedToPayer{&Frame7, "OptionTaxedToPayer"};
    OptionButton OptionTaxedToPayee{&Frame7, "OptionTaxedToPayee"};
    // Under the alimony button (created before it), so they stay out of sight when shown.
    TextBox ChildSupport{&Frame7, "ChildSupport"};
    Label CSLabel{&Frame7, "CSLabel"};
    CommandButton ChildSupportButton{&Frame7, "ChildSupportButton"};
    CommandButton AlimonyButton{&Frame7, "AlimonyButton"};

    // Caregiver characterization
    Frame CharacterizationFrame{this, "CharacterizationFrame"};
    OptionButton CharOption1{&CharacterizationFrame, "CharOption1"};
    OptionButton CharOption2{&CharacterizationFrame, "CharOption2"};
    OptionButton CharOption3{&CharacterizationFrame, "CharOption3"};

    // Shown only while a screen image of the window is printed
    Frame TradeMark{this, "TradeMark"};
    Label lblProductName{&TradeMark, "lblProductName"};
    Label lblVersion{&TradeMark, "lblVersion"};

    // ---- menus ---------------------------------------------------------------------------------
    Menu FIle{this, "FIle", "      File"};
    Menu Save{&FIle, "Save", "Save Client Data To File"};
    Menu Open{&FIle, "Open", "Open Client Data From File"};
    Menu FileSep1{&FIle, "FileSep1", "-"};
    Menu Quit{&FIle, "Quit", "Quit Program"};

    Menu Print{this, "Print", "     Print"};
    Menu PrinterSetup{&Print, "PrinterSetup", "Printer Setup"};
    Menu PrintSep1{&Print, "PrintSep1", "-"};
    Menu PrintScreenImage{&Print, "PrintScreenImage", "Print Screen Image"};
    Menu PrintSep2{&Print, "PrintSep2", "-"};
    Menu PrintPopUp{&Print, "PrintPopUp", "Print Income PopUp"};

    Menu PR{this, "PR", "    Preparer Defaults"};
    Menu ChangePrintDefault{&PR, "ChangePrintDefault", "Change Your Default Name And Office For Printouts"};
    Menu PRSep1{&PR, "PRSep1", "-"};
    Menu DataLoc{&PR, "DataLoc", "Change Default Folder Location For Saved Data"};
    Menu LastLocation{&DataLoc, "LastLocation",
                      "Always Open To The Last Location Where Program Data Files Were Saved"};
    Menu DataLocSep1{&DataLoc, "DataLocSep1", "-"};
    Menu USerDefault{&DataLoc, "USerDefault",
                     "Always Open To A Default Location (Click Here To Enter) For Saving  Data Files"};
    Menu PRSep2{&PR, "PRSep2", "-"};
    Menu Colors{&PR, "Colors", "Change Command Button Style And Colors"};
    Menu PRSep3{&PR, "PRSep3", "-"};
    Menu Scaling{&PR, "Scaling", "Program Display Scaling"};
    Menu PRSep4{&PR, "PRSep4", "-"};

    Menu ExtrapDef{this, "ExtrapDef", "     Extrapolation Defaults"};
    Menu dont{&ExtrapDef, "dont", "Don't Extrapolate Child Support For Combined Income > $30,000 "};
    Menu ExtrapSep1{&ExtrapDef, "ExtrapSep1", "-"};
    Menu Curve{&ExtrapDef, "Curve", "Extrapolate Using A Best Fit Parabolic Extension Of The CS Schedule Tables"};
    Menu ExtrapSep2{&ExtrapDef, "ExtrapSep2", "-"};
    Menu Linear{&ExtrapDef, "Linear", "Extrapolate Using Linear Regression Of The $29900-$30000 Income Data Points"};

    Menu CSTable{this, "CSTable", "     Child Support Table Defaults"};
    Menu ProposedTables{&CSTable, "ProposedTables", "Use The CS Tables Effective 7/1/22"};
    Menu PriorTables{&CSTable, "PriorTables", "Use The CS Tables Effective Before 7/1/22"};

    Menu Tools{this, "Tools", "     Tools"};
    Menu DB{&Tools, "DB", "Defined Benefit Plan Calculator"};
    Menu ToolsSep1{&Tools, "ToolsSep1", "-"};
    Menu IRA{&Tools, "IRA", "72(t) Withdrawal Calculator"};
    Menu ToolsSep2{&Tools, "ToolsSep2", "-"};
    Menu FinCalc{&Tools, "FinCalc", "Financial Calculator"};
    Menu ToolsSep3{&Tools, "ToolsSep3", "-"};
    Menu OnightE{&Tools, "OnightE", "Overnight Count Estimator"};
    Menu AssetIndex{&Tools, "AssetIndex", "Asset Valuation Index"};

    Menu View{this, "View", "     Help"};
    Menu NewHelp{&View, "NewHelp", "Interactive Help"};
    Menu ViewSep1{&View, "ViewSep1", "-"};
    Menu ViewManual{&View, "ViewManual", "View Or Print User Manual"};
    Menu ViewSep2{&View, "ViewSep2", "-"};
    Menu WSInstructions{&View, "WSInstructions", "Article - Family Law \u00A712-204"};

    // Fixed formula choices read by the child support engine; hidden for the whole run.
    Menu Split{this, "Split", "Split"};
    Menu DualWS{&Split, "DualWS", "Use Dual Worksheet Method"};
    Menu Shared{this, "Shared", "Shared"};
    Menu Colorado{&Shared, "Colorado", "Use Sum Of Days Times 1.5 Method"};
    Menu SumDays{&Shared, "SumDays", "Use Simple Sum Of Days Method"};
    Menu SquaredDays{&Shared, "SquaredDays", "Use Sum Of Days Squared Method"};

    // File and printer dialog of the menus.
    platform::CommonDialog CommonDialog1{this};
};
