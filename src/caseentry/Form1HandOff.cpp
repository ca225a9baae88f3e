// The case window's two computation commands: the one place where everything a computation reads
// is brought together, in a fixed order - the income windows yearly, the case checked and parsed,
// the income records and the parenting time refreshed from their windows, the run flags set - and
// only then the engines run. The child support command opens its results window first and lets
// the engine draw into it; the alimony command computes everything first and shows its window
// last. A refusal ends a command with its message shown and nothing opened.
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
    AlimonyButton.Click = [this] { AlimonyButton_Click(); };
}

void Form1::RefreshParentingTime()
{
    CaseModel& m = TheModel();
    Form16& parenting = FormInstance<Form16>();
    for (int k = 0; k <= 5; ++k)
        m.ClaimChildNights[k] = static_cast<float>(NightsIn(*this, parenting.ClaimDays[k]).value_or(0.0));
    parenting.AssignTierVars();
    parenting.CalculateAvTime();
    parenting.CalculateTierTotal();
}

// A shared case is computed child by child from the parenting-time window: a minor whose nights
// were never entered there (the minors raised after it was closed) would count as spending no
// night with the Claimant.
bool Form1::SharedNightsEntered()
{
    CaseModel& m = TheModel();
    if (m.CustodyType != "Shared")
        return true;
    Form16& parenting = FormInstance<Form16>();
    const int minors = std::min(m.MinorChildren, 6);
    for (int k = 0; k < minors; ++k) {
        if (!NightsIn(*this, parenting.ClaimDays[k])) {
            // The nights are entered in the parenting-time window: the keyboard on its button.
            RefuseEntry(SharedCalc,
                        QStringLiteral("Please Enter The Percentage Of Time Children Are In Claimant's Possession "
                                       "(As A Decimal)"),
                        QStringLiteral("Entry Error"), true);
            return false;
        }
    }
    return true;
}

void Form1::ChildSupportButton_Click()
{
    CaseModel& m = TheModel();

    m.CompareSoleFlag = CompareWithSole();
    FormInstance<Form12>().Yearly_Click();
    FormInstance<Form13>().Yearly_Click();
    if (CheckDataEntry1() == 1)
        return;
    if (CheckDataEntry3() == 1)
        return;
    if (!SharedNightsEntered())
        return;

    OpenForm5ForRun();
    m.IncomeChangeState = 1;
    m.AlimonyRunFlag = 0;

    RefreshBothIncomes();
    RefreshParentingTime();

    m.CompareSoleFlag = CompareWithSole();
    CalculateCS();
}

void Form1::AlimonyButton_Click()
{
    // The tax treatment, yearly entry, the current alimony emptied and the run flags.
    BeginAlimonyRun();
    if (CheckDataEntry1() == 1 || CheckDataEntry2() == 1) {
        RefuseAlimonyRun();
        return;
    }

    RefreshBothIncomes();
    RefreshParentingTime();

    if (CheckDataEntry3() == 1 || !SharedNightsEntered()) {
        RefuseAlimonyRun();
        return;
    }
    FinishAlimonyRun();
}
