/*
 * Switches the case window between its print look and its normal look, and hooks it into the
 * shared screen-image protocol. MakeScreenWhite and MakeScreenGrey walk the same fixed lists of
 * controls and the same child-row arrays, so a control added to one look must be added to these
 * lists to be restored in the other. Form1Caller packages both looks, the window accessor and
 * caller code 1 for registration and for "Print Screen Image". The printer set-up command is
 * handled separately.
 */
#include "caseentry/Form1ScreenImage.h"

#include "caseentry/Form1.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "shell/ScreenImage.h"
#include "model/TheModel.h"
#include "shell/DesignStyles.h"

#include <exception>
#include <vector>

using namespace platform;

namespace {

// The controls whose background turns white for the picture, array members aside.
std::vector<Control*> PlainBackgrounds(Form1& F)
{
    // Pointers into F's member controls. The list is built fresh on each call, so the pointers are
    // only held while F is alive.
    return {
        // frames
        &F.Frame1, &F.Frame2, &F.Frame3, &F.Frame4, &F.Frame5, &F.Frame6, &F.Frame7, &F.Frame8, &F.Frame9,
        &F.Frame10, &F.FrameDay, &F.CharacterizationFrame, &F.ShareSplitFrame, &F.ParentFrame,
        // options
        &F.CharOption1, &F.CharOption2, &F.CharOption3, &F.NoMinorOption, &F.NonCustodialOption,
        &F.CustodialOption, &F.SharedOption, &F.SplitOption, &F.ClaimSingle, &F.ClaimMarried, &F.ClaimHeadHouse,
        &F.PayerSingle, &F.PayerMarried, &F.PayerHeadHouse, &F.OptionMother, &F.OptionFather,
        // check boxes
        &F.ClaimItemizedCheck, &F.ClaimSelfCheck, &F.PayerItemizedCheck, &F.PayerSelfCheck,
        // labels
        &F.Label1, &F.Label2, &F.Label3, &F.Label4, &F.Label5, &F.Label6, &F.Label7, &F.Label9, &F.Label10,
        &F.Label11, &F.Label13, &F.Label14, &F.Label15, &F.Label17, &F.Label18, &F.Label19, &F.Label20,
        &F.Label21, &F.Label22, &F.Label23, &F.Label24, &F.Label25, &F.Label26, &F.NumChildLabel,
        &F.MinChildLabel, &F.CSLabel, &F.PercentOfTime, &F.ClaimDayCareLabel, &F.OtherDayCareLabel,
        &F.ClaimNumCareLabel, &F.PayerNumCareLabel, &F.ClaimHealthCareLabel, &F.OtherHealthCareLabel,
        &F.ClaimExtraordLabel, &F.OtherExtraordLabel, &F.ClaimMedLabel, &F.OtherMedLabel, &F.ClaimSpecialLabel,
        &F.OtherSpecialLabel,
    };
}

// The entry boxes that are shaded in the normal look.
std::vector<Control*> ShadedBoxes(Form1& F)
{
    // These boxes do not take the palette colour back. The grey look gives them LockedCyan, so
    // they are listed apart from the plain backgrounds.
    return {&F.ClaimGrossInc, &F.PayGrossInc,        &F.ClaimDays,               &F.PayerDays,
            &F.PayerPerCent,  &F.PercentOfTimeValue, &F.ClaimantPossessionSplit, &F.OtherPossessionSplit};
}

// These buttons are hidden for the picture and shown again afterwards.
std::vector<Control*> CommandButtons(Form1& F)
{
    return {&F.AlimonyButton,    &F.EdSkillsCommand,  &F.ChildSupportButton,
            &F.RunWaWs,          &F.EnterClaimIncome, &F.EnterPayerIncome};
}

template <class T>
void SetArrayBack(const ControlArray<T>& arr, int i, OleColor c)
{
    // An array member that is not loaded is skipped, so a missing index in any of the four arrays
    // is not an error.
    if (arr.Exists(i))
        arr[i].SetBackColor(c);
}

void SetArraysBack(Form1& F, OleColor c)
{
    // Indices 0 to 5 cover all six child rows, visible or not, so hidden rows match the look when
    // they are shown later.
    for (int i = 0; i <= 5; ++i) {
        SetArrayBack(F.ChildLabel, i, c);
        SetArrayBack(F.ChildFrame, i, c);
        SetArrayBack(F.ClaimChild, i, c);
        SetArrayBack(F.OtherChild, i, c);
    }
}

} // namespace

void MakeScreenWhite(Form1& F)
{
    F.TradeMark.SetVisible(true);
    for (Control* b : CommandButtons(F))
        b->SetVisible(false);
    for (Control* c : PlainBackgrounds(F))
        c->SetBackColor(design::White);
    for (Control* c : ShadedBoxes(F))
        c->SetBackColor(design::White);
    F.SharedCalc.SetVisible(false);
    F.ClearAll.SetVisible(false);
    SetArraysBack(F, design::White);
}

void MakeScreenGrey(Form1& F)
{
    // The palette is read at restore time, so a palette change made while the window was white is
    // the one applied.
    const OleColor back = TheModel().PaletteBackColor;  // the palette in use now
    F.TradeMark.SetVisible(false);
    for (Control* b : CommandButtons(F))
        b->SetVisible(true);
    for (Control* c : PlainBackgrounds(F))
        c->SetBackColor(back);
    for (Control* c : ShadedBoxes(F))
        c->SetBackColor(design::LockedCyan);
    F.SharedCalc.SetVisible(true);
    F.ClearAll.SetVisible(true);
    SetArraysBack(F, back);
    // The closing layout pass hides "Enter Shared Parenting Time" again unless the custody is
    // shared; a print changes nothing of the case, so the caregiver choice stays.
    F.ApplyCustodyLayout(Form1::CaregiverChoice::Keep);
}

namespace {

ScreenImageCaller Form1Caller()
{
    ScreenImageCaller me;
    me.Code = 1;
    // The lambdas capture nothing and fetch the form instance each time they run, so the caller
    // can outlive any particular reference to the window.
    me.Window = []() -> Form& { return FormInstance<Form1>(); };
    me.MakeWhite = [] { MakeScreenWhite(FormInstance<Form1>()); };
    me.MakeGrey = [] { MakeScreenGrey(FormInstance<Form1>()); };
    me.Maximise = true;
    return me;
}

} // namespace

void RegisterForm1ScreenImageCaller()
{
    RegisterScreenImageCaller(Form1Caller());
}

void PrintScreenImage_Click(Form1& /*F*/)
{
    RunScreenImageProtocol(Form1Caller());
}

void PrinterSetup_Click(Form1& F)
{
    // Every step goes on whatever the one before did, Cancel included.
    try {
        // The print-setup flag is set only for this dialog. The reset below puts Flags back to 0
        // whatever happens, so later uses of CommonDialog1 do not inherit it.
        F.CommonDialog1.Flags = cdl::PDPrintSetup;
        // The program's printer changes only when the dialog reports a choice. A Cancel, or an
        // exception from any step, leaves the printer as it was.
        if (F.CommonDialog1.ShowPrinter())
            Printer().UsePrinter(SelectedPrinter());
    } catch (const std::exception&) {
    }
    F.CommonDialog1.Flags = 0;
}
