// The results window's commands, its opening and its look for a screen image; the layout is in
// Form5Layout.cpp, the drawing in ShowCSResults.cpp.
#include "results/Form5.h"

#include "calculators/CalculatorCommands.h"
#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
#include "engineui/Form10.h"
#include "model/TheModel.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "platform/Forms.h"
#include "runtime/NumberFormat.h"
#include "results/CSReport.h"
#include "results/FormBonusCS.h"
#include "shell/DesignStyles.h"
#include "shell/Form14.h"
#include "shell/FormVS.h"
#include "shell/OpenedWindows.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"
#include "shell/ScreenImage.h"

#include <stdexcept>

using namespace platform;

namespace {

constexpr const char* kExtrapolationItems[] = {"dont", "Curve", "Linear"};

// An extrapolation item of a window that keeps the three, found by name: the worksheet window
// is its own window class, and a window that is not loaded has nothing to mark.
Menu* ExtrapolationItem(Form* window, const char* item)
{
    if (window == nullptr)
        return nullptr;
    return dynamic_cast<Menu*>(window->FindControl(QString::fromLatin1(item)));
}

void SetChecked(Form* window, const char* item, bool checked)
{
    if (Menu* m = ExtrapolationItem(window, item))
        m->SetChecked(checked);
}

void HideLoaded(const char* name)
{
    if (Form* f = FindForm(QString::fromLatin1(name)))
        f->Hide();
}

ScreenImageCaller Form5Caller()
{
    ScreenImageCaller me;
    me.Code = 5;
    me.Window = []() -> Form& { return FormInstance<Form5>(); };
    me.MakeWhite = [] {
        Form5& f = FormInstance<Form5>();
        // The product label takes the return button's place; the buttons stay off the picture.
        f.ReturnToDataCommand.SetVisible(false);
        f.ButtonPlus2.SetVisible(false);
        f.ClaimCreditButton.SetVisible(false);
        f.OtherCreditButton.SetVisible(false);
        f.TradeMark.SetVisible(true);
        f.MakeForm5White();
    };
    me.MakeGrey = [] { FormInstance<Form5>().MakeForm5Grey(); };
    me.Maximise = true;
    return me;
}

} // namespace

void Form5::BuildMenus()
{
    dont.SetChecked(true);
    // Built by a run started elsewhere, the window shows the choice the engine follows, not
    // only the design's mark, so its notes and the report match the figures.
    if (Form* f1 = FindForm(QStringLiteral("Form1"))) {
        for (const char* item : kExtrapolationItems) {
            if (Menu* m = ExtrapolationItem(f1, item); m != nullptr && m->Checked()) {
                for (const char* other : kExtrapolationItems)
                    SetChecked(this, other, other == item);
                break;
            }
        }
    }
}

void Form5::WireHandlers()
{
    ButtonPlus2.Click = [this] { ButtonPlus2_Click(); };
    dont.Click = [this] { dont_Click(); };
    Curve.Click = [this] { Curve_Click(); };
    Linear.Click = [this] { Linear_Click(); };
    PreviewCS.Click = [this] { PreviewCS_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    ChangeName.Click = [this] { ChangeName_Click(); };
    RunCSBonus.Click = [this] { RunCSBonus_Click(); };
    FinCalc.Click = [this] { FinCalc_Click(); };
    DefinedBenefitCalculator.Click = [this] { DefinedBenefitCalculator_Click(); };
    t72.Click = [this] { t72_Click(); };
    ONE.Click = [this] { ONE_Click(); };
    FlipCalc.Click = [this] { FlipCalc_Click(); };
    ReturnToDataCommand.Click = [this] { ReturnToDataCommand_Click(); };
    QuitProgram.Click = [this] { QuitProgram_Click(); };
    ClaimCreditButton.Click = [this] { ClaimCreditButton_Click(); };
    OtherCreditButton.Click = [this] { OtherCreditButton_Click(); };
}

TextPanel& Form5::Panel(const PictureBox& box)
{
    for (TextPanel& p : panels_)
        if (&p.Box() == &box)
            return p;
    throw std::invalid_argument("not a picture box of the results window");
}

// ---- look --------------------------------------------------------------------------------------

void Form5::MakeForm5White()
{
    for (Frame* f : {&Frame1, &Frame2, &Frame5, &Frame6, &Frame7, &Frame9, &Frame10})
        f->SetBackColor(design::White);
}

void Form5::MakeForm5Grey()
{
    const OleColor back = TheModel().PaletteBackColor;
    for (Frame* f : {&Frame1, &Frame2, &Frame5, &Frame6, &Frame7, &Frame9, &Frame10})
        f->SetBackColor(back);
}

// ---- tier view ---------------------------------------------------------------------------------

void Form5::ButtonPlus2_Click()
{
    if (Picture8.Visible()) {
        Picture8.SetVisible(false);
        Frame5.SetCaption(QStringLiteral(" Monthly Child Support Calculation"));
        const std::string palette = prefs::Get(prefs::AppLook, "ScreenDefault");
        // The program's own palette ("MS" its older name) has its own caption blue.
        Frame5.SetForeColor(palette == "PN" || palette == "MS" ? OwnTitleBlue : design::GroupCaption);
    } else {
        Frame5.SetForeColor(design::Red);
        Picture8.SetVisible(true);
        Frame5.SetCaption(QStringLiteral(" Tier - Without Net Expense Obligation of ") +
                          QString::fromStdString(runtime::Format(TheModel().CSResult.PayerNetExpenseMo, "$###,##0")));
    }
}

// ---- extrapolation -----------------------------------------------------------------------------

void Form5::dont_Click()
{
    ChooseExtrapolation(Extrapolation::Dont);
}

void Form5::Curve_Click()
{
    ChooseExtrapolation(Extrapolation::Curve);
}

void Form5::Linear_Click()
{
    ChooseExtrapolation(Extrapolation::Linear);
}

void Form5::ChooseExtrapolation(Extrapolation chosen)
{
    TheModel().ExtrapolateFlag = chosen == Extrapolation::Dont ? 0 : 1;
    const char* chosenItem = kExtrapolationItems[static_cast<int>(chosen)];
    Form* windows[] = {FindForm(QStringLiteral("Form9")), FindForm(QStringLiteral("Form1")), this};
    for (Form* w : windows)
        SetChecked(w, chosenItem, true);
    for (const char* item : kExtrapolationItems) {
        if (item == chosenItem)
            continue;
        for (Form* w : windows)
            SetChecked(w, item, false);
    }
    // The case's current values, as the last run left them: no entry check, no refresh.
    CalculateCS();
}

void CopyExtrapolationChoice()
{
    Form* f1 = FindForm(QStringLiteral("Form1"));
    for (const char* item : kExtrapolationItems) {
        Menu* m = ExtrapolationItem(f1, item);
        if (m == nullptr || !m->Checked())
            continue;
        Form* f5 = FindForm(QStringLiteral("Form5"));
        Form* f9 = FindForm(QStringLiteral("Form9"));
        for (const char* each : kExtrapolationItems) {
            SetChecked(f5, each, each == item);
            SetChecked(f9, each, each == item);
        }
        return;
    }
}

// ---- report, screen image, printer -------------------------------------------------------------

void Form5::PreviewCS_Click()
{
    FormVS& vs = OpenPreview("Form5");
    vs.VS.SetMarginTop(720);
    vs.VS.SetMarginBottom(720);
    vs.VS.SetMarginLeft(700);
    vs.VS.SetMarginRight(360);
    MakeCSReport(vs.VS);
    vs.VS.EndDoc();
}

void Form5::PrintScreenImage_Click()
{
    RunScreenImageProtocol(Form5Caller());
}

void Form5::PrinterSetup_Click()
{
    PrinterSetupCommand(CommonDialog1);
}

void Form5::ChangeName_Click()
{
    ShowPreparerWindow(this);
}

// ---- tools -------------------------------------------------------------------------------------

void Form5::RunCSBonus_Click()
{
    FormBonusCS& bonus = FormInstance<FormBonusCS>();
    ScaleAndThemeForm(bonus);
    ShowModalOver(bonus, *this);
}

// Each calculator hides this window while it is up and shows it again, as it was, when left.
void Form5::FinCalc_Click()
{
    OpenFinancialCalculator(kCallerChildSupport);
}

void Form5::DefinedBenefitCalculator_Click()
{
    OpenDefinedBenefitCalculator(kCallerChildSupport);
}

void Form5::t72_Click()
{
    Open72tCalculator(kCallerChildSupport);
}

// Both tools stay beside the results, which stay on screen.
void Form5::ONE_Click()
{
    OpenOvernightEstimator(this);
}

void Form5::FlipCalc_Click()
{
    OpenDependsCalculator(this);
}

void Form5::ClaimCreditButton_Click()
{
    ShowTaxCredits(IncomeParty::Claim, this);
}

void Form5::OtherCreditButton_Click()
{
    ShowTaxCredits(IncomeParty::Payer, this);
}

// ---- leaving -----------------------------------------------------------------------------------

void Form5::ReturnToDataCommand_Click()
{
    FormInstance<Form1>().Show();
    Unload();
}

void Form5::Form_Unload(int& /*Cancel*/)
{
    CaseModel& m = TheModel();
    m.IncomeChangeState = 0;
    // While the program quits every window goes; nothing is shown again.
    if (m.QuitFlag == 1)
        return;
    FormInstance<Form1>().Show();
}

void Form5::QuitProgram_Click()
{
    QuitProgramCommand();
}

void Form5::Form_KeyPress(int& KeyAscii)
{
    // A double quote would break the case file's quoted fields.
    if (KeyAscii == 34)
        KeyAscii = 39;
}

// ---- opening -----------------------------------------------------------------------------------

Form5& OpenForm5ForRun()
{
    Form5& f = FormInstance<Form5>();
    ScaleAndThemeForm(f);
    if (prefs::Get(prefs::AppMd2024, "Formula") == "Proposed")
        f.Frame10.SetCaption(QStringLiteral("Using The Child Support Tables Effective 7/1/22"));
    f.Show();
    HideLoaded("Form1");
    HideLoaded("Form9");
    HideLoaded("MDIForm1");
    f.ClaimantName.SetText(QStringLiteral(" ") + FormInstance<Form1>().ClaimantName.Text());
    CopyExtrapolationChoice();
    return f;
}
