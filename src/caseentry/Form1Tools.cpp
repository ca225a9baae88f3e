// The case window's Tools menu: the side calculators (defined-benefit pension valuation, 72(t)
// withdrawals, financial calculator), each opened with the case window as the caller it returns
// to. The calculators never read or change the case.
#include "caseentry/Form1.h"

#include "calculators/CalculatorCommands.h"

void Form1::WireTools()
{
    DB.Click = [this] { DB_Click(); };
    IRA.Click = [this] { IRA_Click(); };
    FinCalc.Click = [this] { FinCalc_Click(); };
    OnightE.Click = [this] { OnightE_Click(); };
}

void Form1::DB_Click()
{
    OpenDefinedBenefitCalculator(kCallerCaseWindow);
}

void Form1::IRA_Click()
{
    Open72tCalculator(kCallerCaseWindow);
}

void Form1::FinCalc_Click()
{
    OpenFinancialCalculator(kCallerCaseWindow);
}
