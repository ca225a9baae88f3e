// "Clear All Data": after the user confirms, every entry of the case goes back to its empty or
// default value, on the case window, both income windows, the parenting-time window and both
// business-income windows. Each setting has the consequences the same change by the user has
// (choosing "Custodial Parent is the Claimant" lays the window out, the standard deduction hides
// the "Itemizes" boxes, and so on).
//
// It leaves the alimony taxability choice, the menus and preferences, the income windows' entry
// periods and the worksheet alone. Every program-wide value of the case goes back to where a
// fresh start has it first: the computations read more than the windows show (the business
// windows' columns, the parenting-time figures, the last results, the county codes), and the
// next case must compute as it would in a fresh program.
#include "caseentry/Form1.h"

#include "alimony/FormBonusAlm.h"

#include "income/BusinessWindow.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Forms.h"
#include "results/FormBonusCS.h"
#include "shell/MessageBox.h"

#include <initializer_list>

using namespace platform;

namespace {

void Empty(std::initializer_list<TextBox*> boxes)
{
    for (TextBox* b : boxes)
        b->SetText(QString());
}

void Unchoose(std::initializer_list<OptionButton*> options)
{
    for (OptionButton* o : options)
        o->SetValue(false);
}

void ClearIncomeWindow(IncomeWindow& w)
{
    Empty({&w.Earned, &w.EarnedExempt, &w.Self, &w.ST, &w.LT, &w.PT, &w.Pension, &w.Gov, &w.OSMuni, &w.Free,
           &w.PriorMaint, &w.SS, &w.Total, &w.IRADeduct, &w.OtherDeduct, &w.SelfRetirementDeduct,
           &w.SelfHealthDeduct, &w.ItemizedAmount, &w.StateItemizedAmount, &w.ItemizedNoLimit, &w.OtherCredits,
           &w.PriorChildSupport, &w.PriorMaintPaid, &w.PriorMaintPaid2});
    w.StandardDeduction.SetValue(true);
    w.ItemizedDeduction.SetValue(false);
    w.EICCheck.SetValue(0);
    Unchoose({&w.EICNone, &w.EICOne, &w.EICTwo, &w.EICThree});
    w.Age65.SetValue(0);
    w.NotFullTime.SetValue(0);
}

void ClearBusinessWindow(BusinessWindow& w)
{
    for (int column = 0; column <= 1; ++column) {
        for (ControlArray<TextBox>* boxes :
             {&w.AWages, &w.ANot, &w.AW2, &w.ACap, &w.BWages, &w.BNot, &w.BW2, &w.BCap, &w.CWages, &w.CPass, &w.CW2,
              &w.CCap, &w.DWages, &w.DPass, &w.DW2, &w.DCap, &w.REIT})
            if (boxes->Exists(column))
                (*boxes)[column].SetText(QString());
        for (ControlArray<CheckBox>* trade : {&w.ATrade, &w.BTrade, &w.CTrade, &w.DTrade})
            if (trade->Exists(column))
                (*trade)[column].SetValue(0);
    }
}

} // namespace

void Form1::ClearAll_Click()
{
    if (ShowMessage(QStringLiteral("Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All "
                                   "Entries?"),
                    4, QStringLiteral("Clear All Data?")) != 6)
        return;
    ClearCaseEntries();
}

void Form1::ClearCaseEntries()
{
    TheModel().ClearCase();
    TheCSBonusFigures() = CSBonusFigures{};
    TheAlimonyBonusFigures() = AlimonyBonusFigures{};

    // The case window's entries.
    Empty({&ClaimantName, &NumChild, &MinChild, &ClaimAge, &YrsMarriage, &EdSkillScore});
    CustodialOption.SetValue(true);
    Unchoose({&NoMinorOption, &NonCustodialOption, &SharedOption, &SplitOption, &CharOption1, &CharOption2,
              &CharOption3});
    Empty({&ClaimantPossessionSplit, &OtherPossessionSplit, &PercentOfTimeValue, &ClaimDays, &PayerDays,
           &PayerPerCent});
    OptionMother.SetValue(true);
    OptionFather.SetValue(false);
    Unchoose({&ClaimSingle, &ClaimHeadHouse, &ClaimMarried, &PayerSingle, &PayerHeadHouse, &PayerMarried});
    for (CheckBox* c : {&ClaimItemizedCheck, &PayerItemizedCheck, &ClaimSelfCheck, &PayerSelfCheck}) {
        c->SetValue(0);
        c->SetVisible(false);
    }
    Empty({&ClaimGrossInc, &PayGrossInc, &ClaimDependents, &PayerDependents, &ClaimDepend17, &PayerDepend17,
           &ClaimDepend6, &PayerDepend6, &ClaimDayCare, &OtherDayCare, &ClaimNumCare, &OtherNumCare,
           &ClaimHealthCare, &OtherHealthCare, &ClaimExtraord, &OtherExtraord, &ClaimMed, &OtherMed, &ClaimSpecial,
           &OtherSpecial, &CurrentMaintTransfer, &ChildSupport});

    // Both income windows.
    ClearIncomeWindow(FormInstance<Form12>());
    ClearIncomeWindow(FormInstance<Form13>());

    // Both tax rows in the Maryland layout with no county: laid out here, since setting a
    // combo's text runs none of its handlers.
    ClaimStateTaxCombo.SetText(QStringLiteral("Maryland"));
    PayerStateTaxCombo.SetText(QStringLiteral("Maryland"));
    for (TextBox* amount : {&ClaimStateTax, &PayerStateTax}) {
        amount->SetText(QString());
        amount->SetVisible(false);
    }
    for (ComboBox* county : {&ClaimLocalTaxCombo, &PayerLocalTaxCombo}) {
        county->SetVisible(true);
        county->SetText(QStringLiteral("Select County"));
    }
    for (Label* label : {&Label25, &Label22, &Label21, &Label26})
        label->SetVisible(true);

    // The parenting-time window's nights and shares, the averages included.
    Form16& f16 = FormInstance<Form16>();
    for (int i = 0; i <= Form16::Average; ++i)
        for (ControlArray<TextBox>* boxes : {&f16.ClaimDays, &f16.PayerDays, &f16.PercentOfTimeValue, &f16.PayerPerCent})
            (*boxes)[i].SetText(QString());

    // The split rows' choices.
    for (int i = 0; i < 6; ++i) {
        ClaimChild[i].SetValue(false);
        OtherChild[i].SetValue(false);
    }

    // Both business windows, both columns.
    ClearBusinessWindow(FormInstance<Form26>());
    ClearBusinessWindow(FormInstance<Form27>());
}
