#include "engine/WindowEngineSeam.h"

#include "caseentry/Form1.h"
#include "income/BusinessWindows.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "platform/Forms.h"
#include "shell/MessageBox.h"

#include <QString>

using platform::FormInstance;

namespace {

Form1& CaseWindow()
{
    return FormInstance<Form1>();
}

} // namespace

bool WindowEngineSeam::Form1DontChecked() const
{
    return CaseWindow().dont.Checked();
}

bool WindowEngineSeam::Form1CurveChecked() const
{
    return CaseWindow().Curve.Checked();
}

bool WindowEngineSeam::Form1LinearChecked() const
{
    return CaseWindow().Linear.Checked();
}

bool WindowEngineSeam::Form9CurveChecked() const
{
    return Form9Curve ? Form9Curve() : false;
}

bool WindowEngineSeam::Form9LinearChecked() const
{
    return Form9Linear ? Form9Linear() : false;
}

void WindowEngineSeam::SetExText2Visible(int index, bool visible)
{
    if (Form9ExText2)
        Form9ExText2(index, visible);
}

bool WindowEngineSeam::DualWSChecked() const
{
    return CaseWindow().DualWS.Checked();
}

bool WindowEngineSeam::ColoradoChecked() const
{
    return CaseWindow().Colorado.Checked();
}

bool WindowEngineSeam::SumDaysChecked() const
{
    return CaseWindow().SumDays.Checked();
}

bool WindowEngineSeam::SquaredDaysChecked() const
{
    return CaseWindow().SquaredDays.Checked();
}

bool WindowEngineSeam::OptionTaxedToPayeeSelected() const
{
    return CaseWindow().OptionTaxedToPayee.Value();
}

bool WindowEngineSeam::OptionTaxedToPayerSelected() const
{
    return CaseWindow().OptionTaxedToPayer.Value();
}

std::string WindowEngineSeam::ClaimStateTaxComboText() const
{
    return CaseWindow().ClaimStateTaxCombo.Text().toStdString();
}

std::string WindowEngineSeam::PayerStateTaxComboText() const
{
    return CaseWindow().PayerStateTaxCombo.Text().toStdString();
}

int WindowEngineSeam::ClaimEICCheckValue() const
{
    return FormInstance<Form12>().ClaimEICCheck.Value();
}

int WindowEngineSeam::PayerEICCheckValue() const
{
    return FormInstance<Form13>().PayerEICCheck.Value();
}

void WindowEngineSeam::ClaimGetBusinessDeduction(float AGI)
{
    GetBusinessDeductionFor(IncomeParty::Claim, AGI);
}

void WindowEngineSeam::PayerGetBusinessDeduction(float AGI)
{
    GetBusinessDeductionFor(IncomeParty::Payer, AGI);
}

void WindowEngineSeam::SetChildSupportText(const std::string& text)
{
    CaseWindow().ChildSupport.SetText(QString::fromStdString(text));
}

void WindowEngineSeam::ShowCSResults()
{
    if (DrawCSResults)
        DrawCSResults();
}

int WindowEngineSeam::ShowMessage(const std::string& text, int buttons, const std::string& title)
{
    return ::ShowMessage(QString::fromStdString(text), buttons, QString::fromStdString(title));
}

WindowEngineSeam& TheWindowEngineSeam()
{
    static WindowEngineSeam seam;
    return seam;
}

void InstallWindowEngineSeam()
{
    SetEngineSeam(&TheWindowEngineSeam());
}
