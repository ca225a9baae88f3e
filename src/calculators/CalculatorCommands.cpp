// Opening the side calculators from their callers, the return to the caller, and the quit and
// printer set-up commands the three calculators share.
#include "calculators/CalculatorCommands.h"

#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"
#include "model/TheModel.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "shell/MessageBox.h"
#include "shell/ScaleTheme.h"
#include "shell/Startup.h"

#include <initializer_list>

using namespace platform;

namespace {

// A calculator is scaled once per load: one the opener finds loaded is only shown (which also
// brings it to the front), since scaling it again would stretch it again.
template <class T>
T& ShowCalculator()
{
    const bool fresh = !IsInstanceLoaded<T>();
    T& calculator = FormInstance<T>();
    if (fresh)
        ScaleAndThemeForm(calculator);
    return calculator;
}

void HideIfLoaded(std::initializer_list<QString> names)
{
    for (const QString& name : names)
        if (Form* f = FindForm(name))
            f->Hide();
}

} // namespace

QString FinCalcCallerName(std::int16_t caller)
{
    switch (caller) {
    case kCallerAlimony:
        return QStringLiteral("Form3");
    case kCallerChildSupport:
        return QStringLiteral("Form5");
    default:
        return QStringLiteral("Form1");
    }
}

void OpenFinancialCalculator(std::int16_t caller)
{
    TheModel().FinCalcCaller = caller;
    ShowCalculator<FormFin>().Show();
    HideIfLoaded({FinCalcCallerName(caller)});
}

void OpenDefinedBenefitCalculator(std::int16_t caller)
{
    TheModel().FinCalcCaller = caller;
    ShowCalculator<Form7>().Show();
    if (caller == kCallerAlimony || caller == kCallerChildSupport)
        HideIfLoaded({FinCalcCallerName(caller)});
    else
        HideIfLoaded({QStringLiteral("Form1"), QStringLiteral("Form9"), QStringLiteral("MDIForm1")});
}

void Open72tCalculator(std::int16_t caller)
{
    TheModel().FinCalcCaller = caller;
    Form72t& calculator = ShowCalculator<Form72t>();
    calculator.FitTable();
    calculator.Show();
    // The results windows hide themselves too: the calculator fills the screen over them.
    HideIfLoaded({QStringLiteral("Form1"), FinCalcCallerName(caller)});
}

void ShowFinCalcCaller()
{
    if (TheModel().QuitFlag == 1)
        return;
    if (Form* caller = FindForm(FinCalcCallerName(TheModel().FinCalcCaller)))
        caller->Show();
}

void QuitProgramCommand()
{
    if (ShowMessage(QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"), 4,
                    QStringLiteral("Exit")) != 6)
        return;
    TheModel().QuitFlag = 1;
    Try([] { UnloadAllForms(); });
    EndProgram();
}

void PrinterSetupCommand(CommonDialog& dialog)
{
    Try([&] {
        dialog.Flags = cdl::PDPrintSetup;
        if (dialog.ShowPrinter())
            Printer().UsePrinter(SelectedPrinter());
    });
    dialog.Flags = 0;
}

void SizeHelpText(TextBox& text)
{
    text.SetSelStart(0);
    text.SetSelLength(40000);
    text.SetFontSize(static_cast<float>(12.0 * TheModel().DisplayScaleMin));
    text.SetSelStart(0);
}
