#include "income/BusinessWindows.h"

#include "income/Form26.h"
#include "income/Form27.h"
#include "platform/Forms.h"
#include "shell/ScaleTheme.h"
#include "model/TheModel.h"

using namespace platform;

namespace {

BusinessWindow& WindowOf(IncomeParty party)
{
    if (party == IncomeParty::Claim)
        return FormInstance<Form26>();
    return FormInstance<Form27>();
}
} // namespace

void ShowBusinessWindow(IncomeParty party)
{
    BusinessWindow& window = WindowOf(party);
    window.HideNewSpouseColumn();
    window.ShowModal(FindForm(party == IncomeParty::Claim ? QStringLiteral("Form12") : QStringLiteral("Form13")));
}

float GetBusinessDeductionFor(IncomeParty party, float AGI)
{
    WindowOf(party).GetBusinessDeduction(AGI);
    return TheModel().IncomeOf(party).BusinessDeduction;
}
