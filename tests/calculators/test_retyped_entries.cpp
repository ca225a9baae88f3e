// An entry a calculator refuses, typed again as its message asks: the keys typed straight after
// the OK replace the refused text, and the calculation then runs without the message again. The
// refused texts are ones that the retyped figure behind them would still leave refused.
#include "CalculatorTestSupport.h"
#include "RefusedEntry.h"

#include "calculators/CalculatorCommands.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"

#include <functional>

using namespace platform;
namespace ht = platform::testing;

namespace {

class RetypedEntryTest : public CalculatorTest {};

TEST_F(RetypedEntryTest, TheRetypedFigureReplacesTheRefusedText)
{
    struct Row {
        const char* what;
        // Opens the calculator with entries it takes; gives the box to refuse and the button.
        std::function<TextBox&(std::function<void()>& check)> open;
        const char* refused;
        const char* message;
        const char* retyped;
    };
    const Row rows[] = {
        {"pension valuation: a tax rate with a letter",
         [](std::function<void()>& check) -> TextBox& {
             OpenDefinedBenefitCalculator(kCallerCaseWindow);
             Form7& f = FormInstance<Form7>();
             ht::ChooseOption(f.ModelDunmerle);
             ht::ChooseOption(f.SexFemale);
             ht::ReplaceText(f.CurrentAgeYrs, "45");
             ht::ReplaceText(f.AgePayableYrs, "62");
             ht::ReplaceText(f.PensionAmount, "$2,000");
             ht::ReplaceText(f.DiscountRate, ".05");
             check = [&f] { ht::Click(f.RunDBReport); };
             return f.TaxRate;
         },
         "x", "Please ReEnter The Tax Rate(As A Decimal)", "0"},
        {"72(t) withdrawals: an age below 18",
         [](std::function<void()>& check) -> TextBox& {
             Open72tCalculator(kCallerCaseWindow);
             Form72t& f = FormInstance<Form72t>();
             ht::ReplaceText(f.AgeEndYrs, "55");
             ht::ReplaceText(f.IRAAmount, "$500,000");
             ht::ReplaceText(f.InterestRate, "5");
             ht::ReplaceText(f.IraInterestRate, "6");
             check = [&f] { ht::Click(f.Run72TReport); };
             return f.CurrentAgeYrs;
         },
         "5", "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)", "50"},
        {"financial calculator: a blank inside the rate",
         [](std::function<void()>& check) -> TextBox& {
             OpenFinancialCalculator(kCallerCaseWindow);
             FormFin& f = FormInstance<FormFin>();
             ht::ChooseOption(f.Option6);
             ht::ReplaceText(f.Text1, "500");
             ht::ReplaceText(f.Text2, "20");
             ht::ReplaceText(f.Text4, "8");
             check = [&f] { ht::Click(f.CmdAnswer); };
             return f.Text3;
         },
         "1 2", "Invalid/illogical input data", "12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DiscardAllForms();
        std::function<void()> check;
        TextBox& box = row.open(check);
        ExpectRetypedEntryTaken(box, row.refused, check, row.message, row.retyped);
    }
}

} // namespace
