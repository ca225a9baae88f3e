/*
 * Builds, for each window the real-screen tests examine, a WindowOpening: a name, a function that
 * drives the already-open case window (Form1) the way a user does, and the window's layout table
 * where it has one. The function clicks a button, types keys, chooses a menu or posts the tool's
 * own open call to the GUI thread. It then returns the window once it is active. Openers that pass
 * through the claimant income window stop with nullptr when it does not come. Other helpers open
 * the manual preview and its find dialog, fill a small child-support case, and list the entry
 * boxes in declared Tab order.
 */
#include "Windows.h"

#include "RealScreen.h"

#include "alimony/FormBonusAlm.h"
#include "calculators/CalculatorCommands.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form23.h"
#include "income/Form26.h"
#include "parenting/Form16.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "results/Form5.h"
#include "results/FormBonusCS.h"
#include "shell/FormFind.h"
#include "shell/FormVS.h"
#include "shell/ScaleTheme.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"


#include <algorithm>
#include <map>

using namespace platform;

namespace realscreen {

namespace {

// Waits for a window of type T to become active and hands it back as the plain Form* that every
// opener returns.
template <class T>
Form* Opened()
{
    return WaitForActive<T>();
}

// A modal window the case window's tools open: scaled, centred and shown over it.
template <class T>
void ShowModalOverCaseWindow()
{
    // Posted rather than run here: the calling test thread returns at once and waits for the
    // window to become active instead.
    PostToGui([] {
        T& w = FormInstance<T>();
        ScaleAndThemeForm(w);
        w.CenterOnScreen();
        // The loaded case window is the owner, so the modal window shows over it.
        w.ShowModal(LoadedInstance<Form1>());
    });
}

// ClaimantIncome, ClaimantBusiness and Imputation all go through this, because the business button
// and the impute menu live on the claimant income window.
Form12* OpenClaimantIncome(Form1& f1)
{
    ClickOn(f1.EnterClaimIncome);
    return WaitForActive<Form12>();
}

} // namespace

WindowOpening CaseWindow()
{
    // Nothing to open: the case window is already active when an opener runs, so it is returned as
    // it is.
    return {"CaseWindow", [](Form1& f1) -> Form* { return &f1; }, Form1::DesignLayout()};
}

WindowOpening ClaimantIncome()
{
    return {"ClaimantIncome", [](Form1& f1) -> Form* { return OpenClaimantIncome(f1); }, {}};
}

WindowOpening OtherPartyIncome()
{
    return {"OtherPartyIncome",
            [](Form1& f1) -> Form* {
                ClickOn(f1.EnterPayerIncome);
                return Opened<Form13>();
            },
            {}};
}

WindowOpening ClaimantBusiness()
{
    return {"ClaimantBusiness",
            [](Form1& f1) -> Form* {
                Form12* income = OpenClaimantIncome(f1);
                // Without the income window there is no business button to click, so the failure
                // is passed on as nullptr.
                if (income == nullptr)
                    return nullptr;
                ClickOn(income->ButtonPlus1);
                return Opened<Form26>();
            },
            {}};
}

WindowOpening ParentingTime()
{
    // Two children, both minors, in shared custody, typed and chosen as the user does, then the
    // button that shared custody shows.
    return {"ParentingTime",
            [](Form1& f1) -> Form* {
                ClickOn(f1.NumChild);
                XType(QStringLiteral("2"));
                ClickOn(f1.MinChild);
                XType(QStringLiteral("2"));
                ClickOn(f1.SharedOption);
                // The shared-custody button appears only after the option is chosen. Clicking
                // before it is visible and enabled would miss it, so the test fails here with a
                // message instead.
                if (!WaitFor([&f1] { return f1.SharedCalc.VisibleInWindow() && f1.SharedCalc.Enabled(); })) {
                    ADD_FAILURE() << "shared custody did not offer its parenting-time button";
                    return nullptr;
                }
                ClickOn(f1.SharedCalc);
                return Opened<Form16>();
            },
            Form16::DesignLayout()};
}

WindowOpening Imputation()
{
    return {"Imputation",
            [](Form1& f1) -> Form* {
                Form12* income = OpenClaimantIncome(f1);
                if (income == nullptr)
                    return nullptr;
                ChooseMenu(income->Impute);
                return Opened<Form23>();
            },
            {}};
}

WindowOpening ChildSupportBonus()
{
    return {"ChildSupportBonus",
            [](Form1&) -> Form* {
                ShowModalOverCaseWindow<FormBonusCS>();
                return Opened<FormBonusCS>();
            },
            FormBonusCS::DesignLayout()};
}

WindowOpening AlimonyBonus()
{
    return {"AlimonyBonus",
            [](Form1&) -> Form* {
                ShowModalOverCaseWindow<FormBonusAlm>();
                return Opened<FormBonusAlm>();
            },
            FormBonusAlm::DesignLayout()};
}

WindowOpening FinancialCalculator()
{
    return {"FinancialCalculator",
            [](Form1&) -> Form* {
                // These calculators come from menu commands, so each one's own open function is
                // called on the GUI thread with the case window as caller, as the menu does.
                PostToGui([] { OpenFinancialCalculator(kCallerCaseWindow); });
                return Opened<FormFin>();
            },
            FormFin::DesignLayout()};
}

WindowOpening PensionCalculator()
{
    return {"PensionCalculator",
            [](Form1&) -> Form* {
                PostToGui([] { OpenDefinedBenefitCalculator(kCallerCaseWindow); });
                return Opened<Form7>();
            },
            Form7::DesignLayout()};
}

WindowOpening Withdrawal72t()
{
    return {"Withdrawal72t",
            [](Form1&) -> Form* {
                PostToGui([] { Open72tCalculator(kCallerCaseWindow); });
                return Opened<Form72t>();
            },
            Form72t::DesignLayout()};
}

WindowOpening Worksheet()
{
    return {"Worksheet",
            [](Form1& f1) -> Form* {
                ClickOn(f1.RunWaWs);
                return Opened<Form9>();
            },
            Form9::DesignLayout()};
}

WindowOpening OvernightEstimator()
{
    return {"OvernightEstimator",
            [](Form1&) -> Form* {
                PostToGui([] { OpenOvernightEstimator(LoadedInstance<Form1>()); });
                return Opened<FormOnight>();
            },
            FormOnight::DesignLayout()};
}

WindowOpening WhatIfTool()
{
    return {"WhatIfTool",
            [](Form1&) -> Form* {
                // This tool is opened against the loaded results window (Form5), not the case
                // window.
                PostToGui([] { OpenDependsCalculator(LoadedInstance<Form5>()); });
                return Opened<FormDepends>();
            },
            FormDepends::DesignLayout()};
}

FormVS* OpenManualPreview(Form1& f1)
{
    ChooseMenu(f1.ViewManual);
    return WaitForActive<FormVS>();
}

FormFind* OpenFindAndType(FormVS& preview, const QString& word)
{
    ChooseMenu(preview.Findtxt);
    FormFind* find = WaitForActive<FormFind>();
    if (find == nullptr)
        return nullptr;
    // The word is typed only once the keyboard focus is in the find box; otherwise the keys would
    // land in another control.
    if (!WaitFor([find] { return QtFocusedControl(*find) == &find->txtFind; })) {
        ADD_FAILURE() << "the keyboard is not in the find dialog's text box";
        return nullptr;
    }
    XType(word);
    // The 3000 ms wait gives the typed keys time to reach the box. The failure message reads the
    // box on the GUI thread through OnGui.
    if (!WaitFor([&] { return find->txtFind.Text() == word; }, 3000)) {
        ADD_FAILURE() << "the find dialog's box shows " << OnGui([find] { return find->txtFind.Text(); }).toStdString();
        return nullptr;
    }
    return find;
}

Form5* OpenChildSupportResults(Form1& f1)
{
    const std::pair<TextBox*, const char*> typed[] = {
        {&f1.NumChild, "2"},        {&f1.MinChild, "1"},        {&f1.ClaimDependents, "2"},
        {&f1.PayerDependents, "1"}, {&f1.ClaimDepend17, "1"},   {&f1.ClaimDepend6, "0"},
        {&f1.PayerDepend17, "0"},   {&f1.PayerDepend6, "0"},    {&f1.ClaimDayCare, "0"},
        {&f1.ClaimNumCare, "0"},    {&f1.OtherDayCare, "0"},    {&f1.OtherNumCare, "0"},
        {&f1.ClaimHealthCare, "0"}, {&f1.OtherHealthCare, "0"}, {&f1.ClaimExtraord, "0"},
        {&f1.OtherExtraord, "0"},   {&f1.ClaimMed, "0"},        {&f1.OtherMed, "0"},
        {&f1.ClaimSpecial, "0"},    {&f1.OtherSpecial, "0"},
    };
    // Each box is clicked before its text is typed so that the keys go into that box.
    for (const auto& [box, text] : typed) {
        ClickOn(*box);
        XType(QString::fromLatin1(text));
    }
    for (const OptionButton* option : {&f1.CustodialOption, &f1.ClaimHeadHouse, &f1.PayerSingle})
        ClickOn(*option);
    // The results window opens from this button only after every box and option above is set.
    ClickOn(f1.ChildSupportButton);
    return WaitForActive<Form5>();
}

std::vector<Control*> DeclaredEntryChain(const Form& form, std::span<const LayoutRow> table)
{
    // Keyed by tab index, so the map yields the numbered controls in ascending tab order. Rows
    // with a negative index, line rows and names the form cannot find are skipped. Two rows with
    // the same index keep the later one.
    std::map<int, Control*> numbered;
    for (const LayoutRow& row : table)
        if (row.tabIndex >= 0 && !row.Has(LayoutRow::IsLine))
            if (Control* c = form.FindControl(QString::fromLatin1(row.name), row.index))
                numbered[row.tabIndex] = c;
    std::vector<Control*> order;
    for (const auto& [index, c] : numbered)
        order.push_back(c);
    // Controls the table did not number follow in the form's own order, menus excluded. The find
    // check keeps a control that is already listed from appearing twice.
    for (Control* c : form.Controls())
        if (c->Kind() != ControlKind::Menu && std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    std::vector<Control*> chain;
    // The filter runs last, so the entry boxes keep the order built above; those that cannot take
    // focus are dropped.
    for (Control* c : order)
        if (IsEntryBox(*c) && c->CanTakeFocus())
            chain.push_back(c);
    return chain;
}

QString ControlLabel(const Control* c)
{
    if (c == nullptr)
        return QStringLiteral("(none)");
    // A control in a control array carries its index, so two elements with the same name stay
    // apart in messages.
    return c->IsArrayElement() ? QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()) : c->Name();
}

} // namespace realscreen
