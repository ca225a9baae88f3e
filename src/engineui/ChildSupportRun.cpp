#include "engineui/ChildSupportRun.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "results/ShowCSResults.h"
#include "shell/MessageBox.h"

#include <QString>

using platform::FormInstance;

namespace {

bool Checked(const std::function<bool()>& item)
{
    return item ? item() : false;
}

ServiceTrades TradesOf(const BusinessWindow& w)
{
    return {static_cast<int16_t>(w.ATrade[0].Value()), static_cast<int16_t>(w.BTrade[0].Value()),
            static_cast<int16_t>(w.CTrade[0].Value()), static_cast<int16_t>(w.DTrade[0].Value())};
}

} // namespace

EngineWindowHooks& TheEngineWindowHooks()
{
    static EngineWindowHooks hooks;
    return hooks;
}

ChildSupportInputs ReadChildSupportInputs()
{
    const Form1& f = FormInstance<Form1>();
    const EngineWindowHooks& hooks = TheEngineWindowHooks();
    ChildSupportInputs in;
    in.DontExtrapolate = f.dont.Checked();
    in.Extension.Linear = f.Linear.Checked() || Checked(hooks.Form9Linear);
    in.Extension.Curve = f.Curve.Checked() || Checked(hooks.Form9Curve);
    in.TaxedToPayee = f.OptionTaxedToPayee.Value();
    in.ClaimInMaryland = f.ClaimStateTaxCombo.Text() == QLatin1String("Maryland");
    in.PayerInMaryland = f.PayerStateTaxCombo.Text() == QLatin1String("Maryland");
    in.ClaimEICCheck = FormInstance<Form12>().ClaimEICCheck.Value();
    in.PayerEICCheck = FormInstance<Form13>().PayerEICCheck.Value();
    in.ClaimTrades = TradesOf(FormInstance<Form26>());
    in.PayerTrades = TradesOf(FormInstance<Form27>());
    return in;
}

ChildSupportOutcome CalculateCS()
{
    const ChildSupportInputs in = ReadChildSupportInputs();
    ChildSupportOutcome out = CalculateCS(TheModel(), in);
    ShowChildSupportOutcome(out);
    return out;
}

void ShowChildSupportOutcome(const ChildSupportOutcome& out)
{
    if (const EngineWindowHooks& hooks = TheEngineWindowHooks(); hooks.DrawCSResults)
        hooks.DrawCSResults();
    else
        ShowCSResults();
    if (out.Notice)
        ShowMessage(QString::fromStdString(out.Notice->Text), 0, QStringLiteral("Case Type Notice"));
    if (out.ChildSupportText)
        FormInstance<Form1>().ChildSupport.SetText(QString::fromStdString(*out.ChildSupportText));
}
