#include "income/IncomeButtons.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/IncomePrintout.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "shell/MessageBox.h"

#include <exception>

using namespace platform;

void OpenIncomeWindow(IncomeParty party)
{
    IncomeWindow& window = party == IncomeParty::Claim ? static_cast<IncomeWindow&>(FormInstance<Form12>())
                                                       : static_cast<IncomeWindow&>(FormInstance<Form13>());
    window.SSTab1.SetTab(0);
    window.ShowModal(LoadedInstance<Form1>());
}

void PrintIncomePopUp()
{
    if (!ShowPrinterDialog())
        return;
    bool printed = false;
    try {
        Printer().UsePrinter(SelectedPrinter());
        printed = PrintIncomeDetail();
    } catch (const std::exception&) {
        printed = false;
    }
    if (printed)
        return;
    // Nothing reached the printer: drop what was drawn and say so.
    Printer().KillDoc();
    ShowMessage(QStringLiteral("The Income Detail Could Not Be Printed. Please Check The Printer And Try Again."), 0,
                QStringLiteral("Printer Error"));
}
