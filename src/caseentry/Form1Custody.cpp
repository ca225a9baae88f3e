// The case window's layout by custody arrangement and children counts: ten show-and-hide blocks,
// the pass that combines them for the chosen arrangement, and the two count boxes, which lay the
// window out as they change and refuse more minors than children born.
//
// The layout keeps no state of its own: it reads the custody options and the two counts and only
// shows, hides, enables and empties controls. It never parses anything into the model.
#include "caseentry/Form1.h"

#include "caseentry/EntryText.h"
#include "platform/Forms.h"
#include "shell/DesignStyles.h"
#include "shell/Form2.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"

#include <initializer_list>

using namespace platform;

namespace {

const QString kEntryError = QStringLiteral("Entry Error");

} // namespace

// ---- building blocks ----------------------------------------------------------------------------

void Form1::ShowExpenseGroups()
{
    // The fixed pink, whatever button colours the user chose: these two come back from disabled.
    for (CommandButton* b : {&RunWaWs, &ChildSupportButton}) {
        b->SetEnabled(true);
        b->SetBackColor(design::ButtonPink);
    }
    ChildSupport.SetVisible(true);
    CSLabel.SetVisible(true);
    for (Control* c : std::initializer_list<Control*>{
             &ClaimDayCare, &OtherDayCare, &ClaimNumCare, &OtherNumCare, &ClaimHealthCare, &OtherHealthCare,
             &ClaimDayCareLabel, &OtherDayCareLabel, &ClaimNumCareLabel, &PayerNumCareLabel, &ClaimHealthCareLabel,
             &OtherHealthCareLabel, &ClaimMed, &OtherMed, &ClaimMedLabel, &OtherMedLabel, &ClaimExtraord,
             &OtherExtraord, &ClaimExtraordLabel, &OtherExtraordLabel, &ClaimSpecial, &OtherSpecial,
             &ClaimSpecialLabel, &OtherSpecialLabel})
        c->SetVisible(true);
}

void Form1::HideExpenseGroups()
{
    RunWaWs.SetEnabled(false);
    ChildSupportButton.SetEnabled(false);
    ChildSupport.SetVisible(false);
    CSLabel.SetVisible(false);
    ChildSupport.SetText(QString());
    const std::initializer_list<TextBox*> boxes = {&ClaimDayCare,    &OtherDayCare,    &ClaimNumCare, &OtherNumCare,
                                                   &ClaimHealthCare, &OtherHealthCare, &ClaimMed,     &OtherMed,
                                                   &ClaimExtraord,   &OtherExtraord,   &ClaimSpecial, &OtherSpecial};
    for (TextBox* b : boxes)
        b->SetVisible(false);
    for (Label* l : {&ClaimDayCareLabel, &OtherDayCareLabel, &ClaimNumCareLabel, &PayerNumCareLabel,
                     &ClaimHealthCareLabel, &OtherHealthCareLabel, &ClaimMedLabel, &OtherMedLabel,
                     &ClaimExtraordLabel, &OtherExtraordLabel, &ClaimSpecialLabel, &OtherSpecialLabel})
        l->SetVisible(false);
    for (TextBox* b : boxes)
        b->SetText(QString());
}

void Form1::HideSharedGroup()
{
    // The four boxes keep their texts: the panel comes back with them.
    ShareSplitFrame.SetEnabled(false);
    ShareSplitFrame.SetVisible(false);
    SharedCalc.SetVisible(false);
    for (Control* c : std::initializer_list<Control*>{&Label17, &PercentOfTime, &Label18, &Label19, &PayerPerCent,
                                                      &PercentOfTimeValue, &ClaimDays, &PayerDays})
        c->SetVisible(false);
}

void Form1::ShowSharedGroup()
{
    ShareSplitFrame.SetEnabled(true);
    ShareSplitFrame.SetVisible(true);
    SharedCalc.SetVisible(true);
    for (Control* c : std::initializer_list<Control*>{&Label17, &PercentOfTime, &Label18, &Label19, &PayerPerCent,
                                                      &PercentOfTimeValue, &ClaimDays, &PayerDays})
        c->SetVisible(true);
}

void Form1::HideSplitGroup()
{
    Frame10.SetEnabled(false);
    Frame10.SetVisible(false);
    OtherPossessionSplit.SetVisible(false);
    ClaimantPossessionSplit.SetVisible(false);
}

void Form1::ShowSplitGroup()
{
    Frame10.SetEnabled(true);
    Frame10.SetVisible(true);
    ClaimantPossessionSplit.SetVisible(true);
    OtherPossessionSplit.SetVisible(true);
}

void Form1::ShowCaregiverOptions(CaregiverChoice caregiver)
{
    for (OptionButton* o : {&CharOption1, &CharOption2, &CharOption3}) {
        o->SetVisible(true);
        if (caregiver == CaregiverChoice::Clear)
            o->SetValue(false);
    }
    CharacterizationFrame.SetEnabled(true);
}

void Form1::HideCaregiverOptions()
{
    for (OptionButton* o : {&CharOption1, &CharOption2, &CharOption3}) {
        o->SetVisible(false);
        o->SetValue(false);
    }
    CharacterizationFrame.SetEnabled(false);
}

void Form1::SelectNoMinors()
{
    NoMinorOption.SetEnabled(true);
    NoMinorOption.SetValue(true);
    for (OptionButton* o : {&CustodialOption, &SplitOption, &SharedOption, &NonCustodialOption})
        o->SetEnabled(false);
}

void Form1::EnableCustodyOptions()
{
    NoMinorOption.SetEnabled(true);
    NoMinorOption.SetValue(false);
    for (OptionButton* o : {&CustodialOption, &SplitOption, &SharedOption, &NonCustodialOption})
        o->SetEnabled(true);
}

// ---- the layout pass ----------------------------------------------------------------------------

void Form1::ApplyCustodyLayout(CaregiverChoice caregiver)
{
    if (NoMinorOption.Value()) {
        HideSharedGroup();
        HideSplitGroup();
        ShowCaregiverOptions(caregiver);
        HideExpenseGroups();
    } else if (NonCustodialOption.Value() || CustodialOption.Value()) {
        HideSharedGroup();
        HideSplitGroup();
        ShowCaregiverOptions(caregiver);
        ShowExpenseGroups();
    } else if (SharedOption.Value()) {
        ShowSharedGroup();
        HideSplitGroup();
        ShowCaregiverOptions(caregiver);
        ShowExpenseGroups();
    } else if (SplitOption.Value()) {
        ShowSplitGroup();
        HideSharedGroup();
        ShowCaregiverOptions(caregiver);
        ShowExpenseGroups();
    } else {
        ShowCaregiverOptions(caregiver);
        HideSharedGroup();
        HideSplitGroup();
        ShowExpenseGroups();
    }

    // Neither children nor minors: not even the caregiver question is asked.
    if (entry::ValueOf(NumChild.Text()) == 0 && NoMinorOption.Value()) {
        HideSharedGroup();
        HideSplitGroup();
        HideCaregiverOptions();
        HideExpenseGroups();
    }
}

void Form1::NoMinorOption_Click()
{
    ApplyCustodyLayout();
}

void Form1::CustodialOption_Click()
{
    ApplyCustodyLayout();
}

void Form1::NonCustodialOption_Click()
{
    ApplyCustodyLayout();
}

void Form1::SharedOption_Click()
{
    ApplyCustodyLayout();
}

// ---- the two counts -----------------------------------------------------------------------------

void Form1::NumChild_Change()
{
    if (NumChild.Text().isEmpty())
        return;
    if (entry::ValueOf(NumChild.Text()) != 0) {
        MinChildLabel.SetEnabled(true);
        MinChild.SetEnabled(true);
        EnableCustodyOptions();
        ShowExpenseGroups();
    } else {
        SelectNoMinors();
        HideExpenseGroups();
        MinChildLabel.SetEnabled(false);
        MinChild.SetEnabled(false);
        MinChild.SetText(QString());
    }
    ApplyCustodyLayout();
}

void Form1::MinChild_Change()
{
    if (MinChild.Text().isEmpty())
        return;
    if (entry::ValueOf(NumChild.Text()) < entry::ValueOf(MinChild.Text())) {
        RefuseEntry(MinChild, QStringLiteral("Minor Children Can Not Exceed Number Of Children Born"), kEntryError);
        MinChild.SetText(QString());  // runs this handler again, which stops at the empty text
        return;
    }
    if (entry::ValueOf(MinChild.Text()) != 0) {
        EnableCustodyOptions();
        ShowExpenseGroups();
        NoMinorOption.SetEnabled(false);
    } else {
        SelectNoMinors();
        HideExpenseGroups();
    }
    if (SplitOption.Value()) {
        // New rows for the new count, then each party's children counted again.
        ClaimantPossessionSplit.SetText(QString());
        OtherPossessionSplit.SetText(QString());
        SplitOption_Click();
        ClaimChild_Click(0);
    }
    ApplyCustodyLayout();
}

void Form1::EdSkillsCommand_Click()
{
    // For reference while the score is typed: the case window stays usable beside it.
    Form2& table = platform::FormInstance<Form2>();
    ScaleAndThemeTabForm(table);
    ShowOver(table, *this);  // an open table stays where the user put it
}
