// The case window's own small handlers and public methods; the layout is in Form1Layout.cpp.
#include "caseentry/Form1.h"

#include "caseentry/EntryText.h"
#include "caseentry/Form1ScreenImage.h"
#include "casefile/EntryCharacters.h"
#include "income/IncomeButtons.h"
#include "platform/Errors.h"
#include "runtime/Helpers.h"
#include "shell/FigureEntry.h"
#include "shell/HelpersQt.h"
#include "shell/MessageBox.h"

// Built on the first call and returned by reference afterwards, so every caller shares the one
// copy.
const QString& Form1::PayeeTaxNote()
{
    static const QString note = QStringLiteral(
        "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are "
        "not tax deductible for the payer and thus are not taxable income for the payee. Select this option "
        "only if you want an alimony recommendation under prior tax law or want to modify an existing order "
        "where alimony was taxable to the payee and an income deduction to the payer.");
    return note;
}

// WireFileMenu runs before WireCaseHandlers, and each assigns handlers to its own controls.
void Form1::WireHandlers()
{
    OptionTaxedToPayee.Click = [this] { OptionTaxedToPayee_Click(); };
    RunWaWs.Click = [this] { RunWaWs_Click(); };
    EnterClaimIncome.Click = [this] { EnterClaimIncome_Click(); };
    EnterPayerIncome.Click = [this] { EnterPayerIncome_Click(); };
    PrintPopUp.Click = [this] { PrintPopUp_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    WireFileMenu();
    WireCaseHandlers();
}

void Form1::WireCaseHandlers()
{
    // Custody layout and the counts.
    NoMinorOption.Click = [this] { NoMinorOption_Click(); };
    CustodialOption.Click = [this] { CustodialOption_Click(); };
    NonCustodialOption.Click = [this] { NonCustodialOption_Click(); };
    SharedOption.Click = [this] { SharedOption_Click(); };
    NumChild.Change = [this] { NumChild_Change(); };
    MinChild.Change = [this] { MinChild_Change(); };
    EdSkillsCommand.Click = [this] { EdSkillsCommand_Click(); };

    // Split and shared custody.
    SplitOption.Click = [this] { SplitOption_Click(); };
    // These two handlers belong to control arrays, so the clicked member's Index is passed through
    // to the named handler.
    ClaimChild.Click = [this](int Index) { ClaimChild_Click(Index); };
    OtherChild.Click = [this](int Index) { OtherChild_Click(Index); };
    ClaimantPossessionSplit.Change = [this] { ClaimantPossessionSplit_Change(); };
    OtherPossessionSplit.Change = [this] { OtherPossessionSplit_Change(); };
    SharedCalc.Click = [this] { SharedCalc_Click(); };
    WireSharedPanel();

    // Tax jurisdiction.
    ClaimStateTaxCombo.Click = [this] { ClaimStateTaxCombo_Click(); };
    PayerStateTaxCombo.Click = [this] { PayerStateTaxCombo_Click(); };
    ClaimLocalTaxCombo.Click = [this] { ClaimLocalTaxCombo_Click(); };
    PayerLocalTaxCombo.Click = [this] { PayerLocalTaxCombo_Click(); };

    // Clear, quit and the computation options.
    ClearAll.Click = [this] { ClearAll_Click(); };
    Quit.Click = [this] { Quit_Click(); };
    dont.Click = [this] { dont_Click(); };
    Curve.Click = [this] { Curve_Click(); };
    Linear.Click = [this] { Linear_Click(); };
    ProposedTables.Click = [this] { ProposedTables_Click(); };

    // The counts take from the user only a count or the start of one, as their checks read them:
    // a "$" or a letter is refused as it is typed.
    for (TextBox* box : {&NumChild, &MinChild, &ClaimDependents, &PayerDependents, &ClaimDepend17, &PayerDepend17,
                         &ClaimDepend6, &PayerDepend6})
        figures::KeepToFigure(*box, entry::kPlain);
    for (TextBox* box : {&ClaimNumCare, &OtherNumCare})
        figures::KeepToFigure(*box, entry::kCareCount);

    // The amount boxes, monthly expenses and transfers and the other state's tax.
    for (TextBox* box : {&ClaimDayCare, &OtherDayCare, &ClaimHealthCare, &OtherHealthCare, &ClaimExtraord,
                         &OtherExtraord, &ClaimMed, &OtherMed, &ClaimSpecial, &OtherSpecial, &CurrentMaintTransfer,
                         &ClaimStateTax, &PayerStateTax}) {
        // All thirteen amount boxes share the one zeroEntry_ helper. Each lambda captures its own
        // box pointer, so the helper is told which box was entered or typed into.
        box->GotFocus = [this, box] { zeroEntry_.BoxEntered(*box); };
        box->KeyPress = [this, box](int& KeyAscii) { zeroEntry_.KeyPress(*box, KeyAscii); };
        // Only the current alimony transfer takes a signed amount. The other boxes follow kAmount,
        // which allows no minus sign.
        figures::TakeFigureCorrections(*box, box == &CurrentMaintTransfer ? entry::kSignedAmount : entry::kAmount);
    }
}

void Form1::EnterClaimIncome_Click()
{
    OpenIncomeWindow(IncomeParty::Claim);
}

void Form1::EnterPayerIncome_Click()
{
    OpenIncomeWindow(IncomeParty::Payer);
}

void Form1::PrintPopUp_Click()
{
    PrintIncomePopUp();
}

// The global qualifier reaches the free function of the same name. Without it the call would
// resolve to this member and recurse forever.
void Form1::MakeScreenWhite()
{
    ::MakeScreenWhite(*this);
}

void Form1::MakeScreenGrey()
{
    ::MakeScreenGrey(*this);
}

void Form1::PrintScreenImage_Click()
{
    ::PrintScreenImage_Click(*this);
}

void Form1::PrinterSetup_Click()
{
    ::PrinterSetup_Click(*this);
}

// Two overloads, for Qt and standard strings, both cleaned in place by the runtime's rule.
void Form1::RemoveCurrencyChars(QString& EntryString)
{
    runtime::RemoveCurrencyChars(EntryString);
}

void Form1::RemoveCurrencyChars(std::string& EntryString)
{
    runtime::RemoveCurrencyChars(EntryString);
}

// The 0 button code means a plain message with no choice to return; the option stays selected.
void Form1::OptionTaxedToPayee_Click()
{
    // The choice stands; the note only warns that the post-2018 rule is the usual one.
    ShowMessage(PayeeTaxNote(), 0, QStringLiteral("Entry Information"));
}

// Every key typed anywhere on the window passes the case file's character rule first, which may
// rewrite KeyAscii.
void Form1::Form_KeyPress(int& KeyAscii)
{
    casefile::KeepToCaseFileCharacters(KeyAscii);
}
