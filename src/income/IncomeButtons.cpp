#include "income/IncomeButtons.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/IncomePrintout.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"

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
    try {
        if (!ShowPrinterDialog())
            return;
        Printer().UsePrinter(SelectedPrinter());
        PrintIncomeDetail();
    } catch (const std::exception&) {
        Printer().KillDoc();
    }
}
