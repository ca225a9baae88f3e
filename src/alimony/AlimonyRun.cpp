#include "alimony/AlimonyRun.h"

#include "alimony/AlimonyDrawing.h"
#include "alimony/Form3.h"
#include "alimonycalc/AlimonyComputation.h"
#include "alimonycalc/CaseScore.h"
#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"

#include <charconv>
#include <string>

using platform::FormInstance;

namespace {

QString& MaintTransferBeforeRun()
{
    static QString text;
    return text;
}

void PrintStrength(Form3& f, const std::string& strength)
{
    PanelText panel(f, f.Picture1);
    panel.Clear();
    panel.Lines(strength);
}

void ShowAlimonyOutcome(const AlimonyOutcome& out)
{
    Form3& f = FormInstance<Form3>();
    const AlimonyResult& a = TheModel().AlimonyResults;
    if (out.RedrawStrength)
        PrintStrength(f, a.CaseStrengthText);
    PanelText note(f, f.Picture9);
    note.Clear();
    note.Line(a.AlimonyTaxNote);
    if (out.HandOff)
        ShowChildSupportOutcome(*out.HandOff);
    ShowAlimonyResults();
}

void RunAlimony(const std::string& newAwardText)
{
    AlimonyInputs in;
    in.Engine = ReadChildSupportInputs();
    in.NewAwardText = newAwardText;
    ShowAlimonyOutcome(CalculateAlimony(TheModel(), in));
}

void HideIfLoaded(const char* name)
{
    if (platform::Form* f = platform::FindForm(QString::fromLatin1(name)))
        f->Hide();
}

} // namespace

void CalculateCaseScore()
{
    const CaseScoreOutcome out = CalculateCaseScore(TheModel());
    Form3& f = FormInstance<Form3>();
    f.CaseScore.SetText(QString::fromStdString(out.CaseScoreText));
    PrintStrength(f, out.StrengthText);
}

void CalculateAlimony()
{
    RunAlimony(FormInstance<Form3>().NewAward.Text().toStdString());
}

void CalculateAlimonyWithUserAward(float awardYr)
{
    // Nine significant digits give the single-precision award back exactly; written with a point
    // whatever the machine's language, as the award's reader expects.
    char text[32];
    const std::to_chars_result r =
        std::to_chars(text, text + sizeof text, static_cast<double>(awardYr), std::chars_format::general, 9);
    RunAlimony(std::string(text, r.ptr));
}

void BeginAlimonyRun()
{
    Form1& f = FormInstance<Form1>();
    CaseModel& m = TheModel();
    if (f.OptionTaxedToPayer.Value())
        m.AlimonyResults.AlimonyTaxMode = 2;
    else if (f.OptionTaxedToPayee.Value())
        m.AlimonyResults.AlimonyTaxMode = 0;
    FormInstance<Form12>().Yearly_Click();
    FormInstance<Form13>().Yearly_Click();
    MaintTransferBeforeRun() = f.CurrentMaintTransfer.Text();
    f.CurrentMaintTransfer.SetText(QString());
    m.AlimonyResults.AlimonyTransferMo = 0.0f;
    m.AlimonyRunFlag = 1;
}

void RefuseAlimonyRun()
{
    FormInstance<Form1>().CurrentMaintTransfer.SetText(MaintTransferBeforeRun());
}

const QString& CurrentMaintTransferBeforeRun()
{
    return MaintTransferBeforeRun();
}

void RefreshBothIncomes()
{
    Form12& claim = FormInstance<Form12>();
    Form13& payer = FormInstance<Form13>();
    claim.AssignPopUpVars();
    payer.AssignPopUpVars();
    claim.AddIncomeVars();
    claim.AssignDeductVars();
    payer.AddIncomeVars();
    payer.AssignDeductVars();
}

void FinishAlimonyRun()
{
    CalculateCS();

    // Built afresh for every run: a window left from an earlier one goes without a word.
    if (Form3* earlier = platform::LoadedInstance<Form3>())
        earlier->Discard();
    Form3& f = FormInstance<Form3>();
    ScaleAndThemeForm(f);

    CalculateCaseScore();
    PanelText(f, f.Picture8).Clear();
    f.ClaimantName.SetText(QStringLiteral(" ") + FormInstance<Form1>().ClaimantName.Text());
    f.NewAward.SetText(QString());
    PanelText(f, f.Picture9).Clear();

    CalculateAlimony();

    if (prefs::Get(prefs::AppMd2024, "Formula") == "Proposed")
        f.Frame8.SetCaption(QStringLiteral("Using The Child Support Tables Effective 7/1/22"));
    f.Show();
    FormInstance<Form1>().Hide();
    HideIfLoaded("Form9");
    HideIfLoaded("MDIForm1");
}
