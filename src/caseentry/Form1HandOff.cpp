// The case window's child support command: the one place where everything the computation reads
// is brought together, in a fixed order - the income windows yearly, the case checked and parsed,
// the results window opened, the income records and the parenting time refreshed from their
// windows, the run flags set - and only then the engine run, which draws into the results window
// already on screen. A refusal ends the command with its message shown and nothing opened.
#include "caseentry/Form1.h"

#include "alimony/AlimonyRun.h"
#include "engineui/ChildSupportRun.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "results/Form5.h"
#include "runtime/Runtime.h"
#include "shell/MessageBox.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace platform;

namespace {

// A nights box of the parenting-time window as the command reads it: currency characters removed
// from a copy; nullopt when nothing is left.
std::optional<double> NightsIn(Form1& f, const TextBox& box)
{
    QString text = box.Text();
    f.RemoveCurrencyChars(text);
    std::string cleaned = text.toStdString();
    runtime::TrimAtNul(cleaned);
    if (cleaned.empty())
        return std::nullopt;
    return runtime::CDbl(cleaned).value_or(0.0);
}

int16_t CompareWithSole()
{
    return TheModel().CustodyType == "Shared" ? 1 : 0;
}

} // namespace

void Form1::WireHandOff()
{
    ChildSupportButton.Click = [this] { ChildSupportButton_Click(); };
}

void Form1::ChildSupportButton_Click()
{
    CaseModel& m = TheModel();
    Form12& claim = FormInstance<Form12>();
    Form13& payer = FormInstance<Form13>();
    Form16& parenting = FormInstance<Form16>();

    m.CompareSoleFlag = CompareWithSole();
    claim.Yearly_Click();
    payer.Yearly_Click();
    if (CheckDataEntry1() == 1)
        return;
    if (CheckDataEntry3() == 1)
        return;

    // A shared case is computed child by child from the parenting-time window: a minor whose
    // nights were never entered there (the minors raised after it was closed) would count as
    // spending no night with the Claimant.
    if (m.CustodyType == "Shared") {
        const int minors = std::min(m.MinorChildren, 6);
        for (int k = 0; k < minors; ++k) {
            if (!NightsIn(*this, parenting.ClaimDays[k])) {
                Try([&] { SharedCalc.SetFocus(); });
                Beep();
                ShowMessage(QStringLiteral("Please Enter The Percentage Of Time Children Are In Claimant's Possession "
                                           "(As A Decimal)"),
                            0, QStringLiteral("Entry Error"));
                return;
            }
        }
    }

    OpenForm5ForRun();
    m.IncomeChangeState = 1;
    m.AlimonyRunFlag = 0;

    RefreshBothIncomes();
    for (int k = 0; k <= 5; ++k)
        m.ClaimChildNights[k] = static_cast<float>(NightsIn(*this, parenting.ClaimDays[k]).value_or(0.0));
    parenting.AssignTierVars();
    parenting.CalculateAvTime();
    parenting.CalculateTierTotal();

    m.CompareSoleFlag = CompareWithSole();
    CalculateCS();
}
