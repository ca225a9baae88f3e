#include "ScreenTour.h"

#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "shell/Startup.h"

#include <string>

using namespace platform;
namespace ht = platform::testing;

Form1& StartProgram(std::optional<ScreenInfo> screen, const std::function<void(const Form&)>& atSplash)
{
    ht::ExpectNoPendingAnswers();  // answers the last start left unused fail where they were scripted
    ht::ClearStandingAnswers();
    DiscardAllForms();
    TheModel().Reset();
    SetFakeScreen(screen);
    const double pause = SplashPauseSeconds;
    SplashPauseSeconds = 0;
    Main();
    SplashPauseSeconds = pause;
    if (frmSplash* splash = LoadedInstance<frmSplash>()) {
        if (atSplash)
            atSplash(*splash);
        ht::Click(splash->Command3);
    }
    return FormInstance<Form1>();
}

void InIncomeWindow(CommandButton& button, const char* window, const std::function<void(IncomeWindow&)>& work)
{
    ht::AnswerNextModal(window, [&](Form& w) {
        work(static_cast<IncomeWindow&>(w));
        ht::CloseByUser(w);
    });
    ht::Click(button);
}

void TypeCase(Form1& f, const char* custodyText)
{
    const std::string custody = custodyText;
    ht::TypeInto(f.ClaimantName, "Smith v. Smith");
    ht::TypeInto(f.NumChild, "2");
    ht::TypeInto(f.MinChild, "2");
    ht::ChooseOption(custody == "Cust"      ? f.CustodialOption
                     : custody == "NonCust" ? f.NonCustodialOption
                     : custody == "Shared"  ? f.SharedOption
                                            : f.SplitOption);
    // Whoever has the children most of the year heads a household.
    ht::ChooseOption(custody == "Shared" ? f.ClaimSingle : f.ClaimHeadHouse);
    ht::ChooseOption(custody == "Cust" ? f.PayerSingle : f.PayerHeadHouse);
    for (TextBox* count : {&f.ClaimDependents, &f.PayerDependents})
        ht::TypeInto(*count, "1");
    for (TextBox* count : {&f.ClaimDepend17, &f.ClaimDepend6, &f.PayerDepend17, &f.PayerDepend6})
        ht::TypeInto(*count, "0");
    // Day care for one child, paid by the party the children live with.
    const bool claimCares = custody != "Shared";
    ht::TypeInto(claimCares ? f.ClaimDayCare : f.OtherDayCare, "450");
    ht::TypeInto(claimCares ? f.ClaimNumCare : f.OtherNumCare, "1");
    ht::TypeInto(claimCares ? f.OtherDayCare : f.ClaimDayCare, "0");
    ht::TypeInto(claimCares ? f.OtherNumCare : f.ClaimNumCare, "0");
    for (TextBox* amount : {&f.ClaimHealthCare, &f.OtherHealthCare, &f.ClaimExtraord,
                            &f.OtherExtraord, &f.ClaimMed, &f.OtherMed, &f.ClaimSpecial, &f.OtherSpecial})
        ht::TypeInto(*amount, "0");
    InIncomeWindow(f.EnterClaimIncome, "Form12", [](IncomeWindow& w) { ht::TypeInto(w.Earned, "4500"); });
    InIncomeWindow(f.EnterPayerIncome, "Form13", [](IncomeWindow& w) { ht::TypeInto(w.Earned, "6500"); });
    if (custody == "Split") {
        ht::ChooseOption(f.ClaimChild[0]);
        ht::ChooseOption(f.OtherChild[1]);
    }
    if (custody == "Shared") {
        ht::AnswerNextModal("Form16", [](Form& w) {
            auto& days = static_cast<Form16&>(w).ClaimDays;
            ht::ReplaceText(days[0], "150");
            ht::ReplaceText(days[1], "150");
            ht::CloseByUser(w);
        });
        ht::Click(f.SharedCalc);
    }
}
