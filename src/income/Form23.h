// The income-imputation dialog: replaces one party's earned wages by a full-time wage at a
// jurisdiction's 2024 minimum wage (monthly) or by the 2023 census median gross income of the
// party's worker group, sex and age band (yearly), or sets them to 0 ("Do Not Impute"). The
// choice in force is applied when the dialog closes; a dialog closed without the user having
// chosen any option leaves the wages as they were. Each opening builds the dialog afresh.
#pragma once

#include "platform/Form.h"
#include "platform/Layout.h"

#include <span>
#include <string>

// The party the dialog works on: "Claimant" or "Other Party" (set by the opener).
inline std::string ImputedParty;

class Form23 : public platform::Form {
public:
    Form23();

    // The keyboard order (platform/Layout.h).
    static std::span<const platform::LayoutRow> DesignLayout();

    // Whether the user has chosen one of the three options since the dialog opened.
    bool UserChoseOption() const { return userChoseOption_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void DoNotImpute_Click();
    void WageImpute_Click();
    void MedianImpute_Click();
    void WageCombo_Click();
    void AgeCombo_Click();
    void CPSAll_Click();
    void CPSFull_Click();
    void Option1_Click();
    void Option2_Click();
    void LookupMedianIncome();
    // The enabled states of the three bands for the option just chosen (0, 1, 2), then Male.
    void SetBandStates(int chosen);

    bool userChoseOption_ = false;

public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using OptionButton = platform::OptionButton;
    using ComboBox = platform::ComboBox;

    Frame Frame1{this, "Frame1"};
    OptionButton DoNotImpute{&Frame1, "DoNotImpute"};
    TextBox DoNot{&Frame1, "DoNot"};
    platform::Line Line3{&Frame1, "Line3"};
    OptionButton WageImpute{&Frame1, "WageImpute"};
    Label Label2{&Frame1, "Label2"};
    ComboBox WageCombo{&Frame1, "WageCombo"};
    Label Label3{&Frame1, "Label3"};
    TextBox Hourly{&Frame1, "Hourly"};
    Label Label6{&Frame1, "Label6"};
    TextBox MoMin{&Frame1, "MoMin"};
    Label Label7{&Frame1, "Label7"};
    TextBox YrMin{&Frame1, "YrMin"};
    platform::Line Line1{&Frame1, "Line1"};
    OptionButton MedianImpute{&Frame1, "MedianImpute"};
    Frame Frame2{&Frame1, "Frame2"};
    OptionButton Option1{&Frame2, "Option1"};
    OptionButton Option2{&Frame2, "Option2"};
    Frame Frame3{&Frame1, "Frame3"};
    OptionButton CPSAll{&Frame3, "CPSAll"};
    OptionButton CPSFull{&Frame3, "CPSFull"};
    Label Label1{&Frame1, "Label1"};
    ComboBox AgeCombo{&Frame1, "AgeCombo"};
    Label Label5{&Frame1, "Label5"};
    TextBox GrossMedian{&Frame1, "GrossMedian"};
    Label Label8{&Frame1, "Label8"};
    TextBox GrossMedianYr{&Frame1, "GrossMedianYr"};
    platform::Line Line2{&Frame1, "Line2"};
    Label Label4{&Frame1, "Label4"};
    TextBox History{&Frame1, "History"};
};
