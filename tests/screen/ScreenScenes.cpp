#include "ScreenScenes.h"

#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "alimony/Form4.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"
#include "engineui/Form10.h"
#include "income/BusinessWindow.h"
#include "income/Form23.h"
#include "parenting/Form16.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "results/Form5.h"
#include "results/FormBonusCS.h"
#include "shell/Form14.h"
#include "shell/Form17.h"
#include "shell/Form2.h"
#include "shell/Form6.h"
#include "shell/FormVS.h"
#include "shell/MessageBox.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

#include <QTemporaryDir>

#include <functional>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Controls that lie over others by design.
constexpr ht::AllowedCover kDesignedCovers[] = {
    {"Form5", "Picture8", "Picture1", "the tier view replaces the Claimant's obligation column while shown"},
    {"Form5", "Picture8", "Picture4", "the tier view replaces the Other party's obligation column while shown"},
    {"Form1", "AlimonyButton", "ChildSupport", "the run's result box is kept out of sight under the alimony button"},
    {"Form1", "AlimonyButton", "CSLabel", "the result box's note is kept out of sight under the alimony button"},
    {"Form1", "Frame10", "ShareSplitFrame",
     "the split panel lies over the disabled shared panel in their common place until the custody layout first runs"},
};


// A modal window opened by `open`: looked at, then closed by its close box.
void LookAtModal(const char* window, const Look& look, const std::string& what, const std::function<void()>& open)
{
    ht::AnswerNextModal(window, [&](Form& w) {
        look(w, what);
        ht::CloseByUser(w);
    });
    open();
}

Form5& ChildSupportResults(Form1& f, const char* custody)
{
    TypeCase(f, custody);
    ht::Click(f.ChildSupportButton);
    return FormInstance<Form5>();
}

Form3& AlimonyResults(Form1& f)
{
    TypeCase(f, "Cust");
    ht::ReplaceText(f.ClaimAge, "45");
    ht::ReplaceText(f.YrsMarriage, "15");
    ht::ReplaceText(f.EdSkillScore, "8");
    ht::ChooseOption(f.CharOption1);
    ht::Click(f.AlimonyButton);
    return FormInstance<Form3>();
}

// The results of a case of that custody, with and without the tier view.
void LookAtResults(Form1& f, const char* custody, const Look& look)
{
    Form5& r = ChildSupportResults(f, custody);
    look(r, "results");
    ht::Click(r.ButtonPlus2);
    look(r, "tier view");
}

// The worksheet of a case of that custody, full size, reduced and full size again.
void LookAtWorksheet(Form1& f, const char* custody, const Look& look)
{
    TypeCase(f, custody);
    ht::Click(f.RunWaWs);
    Form9& sheet = FormInstance<Form9>();
    look(FormInstance<MDIForm1>(), "frame");
    look(sheet, "full size");
    ht::ChooseMenu(sheet.ZoomIn);
    look(sheet, "reduced");
    ht::ChooseMenu(sheet.ZoomOut);
    look(sheet, "full size again");
}

void Calculate72t(Form72t& t)
{
    ht::TypeInto(t.HolderName, "Pat Smith");
    ht::TypeInto(t.CurrentAgeYrs, "50");
    ht::TypeInto(t.AgeEndYrs, "60");
    ht::TypeInto(t.IRAAmount, "250000");
    ht::TypeInto(t.InterestRate, "5");
    ht::TypeInto(t.IraInterestRate, "6");
    ht::Click(t.Run72TReport);
}

} // namespace

static const Scene kScenes[] = {
    {"case window empty", [](Form1& f, const Look& look) { look(f, "empty"); }},
    {"case window, sole custody",
     [](Form1& f, const Look& look) {
         TypeCase(f, "Cust");
         look(f, "sole custody");
     }},
    {"case window, shared custody",
     [](Form1& f, const Look& look) {
         TypeCase(f, "Shared");
         look(f, "shared custody");
     }},
    {"case window, split custody",
     [](Form1& f, const Look& look) {
         TypeCase(f, "Split");
         look(f, "split custody");
     }},
    {"income windows, every tab",
     [](Form1& f, const Look& look) {
         for (auto [button, window] : {std::pair{&f.EnterClaimIncome, "Form12"}, std::pair{&f.EnterPayerIncome, "Form13"}})
             InIncomeWindow(*button, window, [&](IncomeWindow& w) {
                 for (int tab = 0; tab < w.SSTab1.Tabs(); ++tab) {
                     ht::SelectTab(w.SSTab1, tab);
                     look(w, "tab " + std::to_string(tab));
                 }
             });
     }},
    {"income imputation and business income",
     [](Form1& f, const Look& look) {
         InIncomeWindow(f.EnterClaimIncome, "Form12", [&](IncomeWindow& w) {
             LookAtModal("Form23", look, "imputation", [&] { ht::ChooseMenu(w.Impute); });
             LookAtModal("Form26", look, "business income", [&] { ht::Click(w.ButtonPlus1); });
         });
     }},
    {"parenting time and the skills table",
     [](Form1& f, const Look& look) {
         TypeCase(f, "Shared");
         LookAtModal("Form16", look, "parenting time", [&] { ht::Click(f.SharedCalc); });
         ht::Click(f.EdSkillsCommand);
         Form2& table = FormInstance<Form2>();
         for (int tab = 0; tab < table.SSTab1.Tabs(); ++tab) {
             ht::SelectTab(table.SSTab1, tab);
             look(table, "skills tab " + std::to_string(tab));
         }
     }},
    {"child support results, sole custody", [](Form1& f, const Look& look) { LookAtResults(f, "Cust", look); }},
    {"child support results, shared custody", [](Form1& f, const Look& look) { LookAtResults(f, "Shared", look); }},
    {"child support results, split custody", [](Form1& f, const Look& look) { LookAtResults(f, "Split", look); }},
    {"tax credits, bonus calculator and overnight estimator",
     [](Form1& f, const Look& look) {
         Form5& r = ChildSupportResults(f, "Split");
         ht::Click(r.ClaimCreditButton);
         look(FormInstance<Form10>(), "tax credits");
         FormInstance<Form10>().Unload();
         ht::AnswerNextModal("FormBonusCS", [&](Form& w) {
             auto& bonus = static_cast<FormBonusCS&>(w);
             ht::TypeInto(bonus.Text2, "12000");
             ht::Click(bonus.ButtonPlus1);
             look(bonus, "bonus calculated");
             ht::CloseByUser(w);
         });
         ht::ChooseMenu(r.RunCSBonus);
         ht::ChooseMenu(r.ONE);
         look(FormInstance<FormOnight>(), "overnight estimator");
     }},
    {"flip tool",
     [](Form1& f, const Look& look) {
         Form5& r = ChildSupportResults(f, "Shared");
         ht::ChooseMenu(r.FlipCalc);
         FormDepends& d = FormInstance<FormDepends>();
         look(d, "opened");
         // The Other party's nights fall below half the year: the notes on filing status show.
         ht::ReplaceText(d.ClaimNights, "215");
         ht::ReplaceText(d.PayerNights, "150");
         ht::Click(d.Calculate);
         look(d, "calculated");
     }},
    {"alimony results and bonus calculator",
     [](Form1& f, const Look& look) {
         Form3& a = AlimonyResults(f);
         look(a, "alimony results");
         ht::AnswerNextModal("FormBonusAlm", [&](Form& w) {
             look(w, "alimony bonus");
             ht::CloseByUser(w);
         });
         ht::ChooseMenu(a.RunAlmBonus);
     }},
    {"side calculators",
     [](Form1& f, const Look& look) {
         ht::ChooseMenu(f.FinCalc);
         look(FormInstance<FormFin>(), "financial calculator");
         ht::Click(FormInstance<FormFin>().cmdReturn);
         ht::ChooseMenu(f.DB);
         look(FormInstance<Form7>(), "defined benefit");
         ht::Click(FormInstance<Form7>().Return);
         ht::ChooseMenu(f.IRA);
         Form72t& t = FormInstance<Form72t>();
         look(t, "72(t) opened");
         Calculate72t(t);
         look(t, "72(t) calculated");
     }},
    {"worksheet A full size and reduced", [](Form1& f, const Look& look) { LookAtWorksheet(f, "Cust", look); }},
    {"worksheets B and C full size and reduced", [](Form1& f, const Look& look) { LookAtWorksheet(f, "Shared", look); }},
    {"both families' worksheets A full size and reduced",
     [](Form1& f, const Look& look) { LookAtWorksheet(f, "Split", look); }},
    {"help windows",
     [](Form1& f, const Look& look) {
         InIncomeWindow(f.EnterClaimIncome, "Form12", [&](IncomeWindow& w) {
             ht::AnswerNextModal("Form26", [&](Form& business) {
                 LookAtModal("FormBus", look, "business help",
                             [&] { ht::ChooseMenu(static_cast<BusinessWindow&>(business).HelpItem); });
                 ht::CloseByUser(business);
             });
             ht::Click(w.ButtonPlus1);
         });
         ht::ChooseMenu(f.DB);
         Form7& pension = FormInstance<Form7>();
         ht::Click(pension.About);
         look(FormInstance<Form8>(), "pension help");
         ht::Click(pension.Return);
         ht::ChooseMenu(f.IRA);
         Form72t& t = FormInstance<Form72t>();
         LookAtModal("Form72tA", look, "72(t) methods help", [&] { ht::Click(t.About); });
         LookAtModal("Form72tB", look, "72(t) interest help", [&] { ht::Click(t.AboutInterest); });
     }},
    {"present value and bonus help",
     [](Form1& f, const Look& look) {
         Form3& a = AlimonyResults(f);
         ht::Click(a.PVHelp);
         look(FormInstance<Form4>(), "present value help");
         FormInstance<Form4>().Unload();
         ht::Click(a.ReturnToDataCommand);
         ht::Click(f.ChildSupportButton);
         Form5& r = FormInstance<Form5>();
         ht::AnswerNextModal("FormBonusCS", [&](Form& w) {
             LookAtModal("Form18", look, "bonus help", [&] { ht::Click(static_cast<FormBonusCS&>(w).ButtonPlus2); });
             ht::CloseByUser(w);
         });
         ht::ChooseMenu(r.RunCSBonus);
     }},
    {"preferences",
     [](Form1& f, const Look& look) {
         ht::ChooseMenu(f.ChangePrintDefault);
         look(FormInstance<Form14>(), "preparer");
         ht::CloseByUser(FormInstance<Form14>());
         LookAtModal("FormScaling", look, "display scaling", [&] { ht::ChooseMenu(f.Scaling); });
         LookAtModal("Form20", look, "button colours", [&] { ht::ChooseMenu(f.Colors); });
     }},
    {"screen image",
     [](Form1& f, const Look& look) {
         TypeCase(f, "Cust");
         ht::ChooseMenu(f.PrintScreenImage);
         look(FormInstance<Form6>(), "screen image");
     }},
    {"preview, find and the PDF notice",
     [](Form1& f, const Look& look) {
         ht::ChooseMenu(f.ViewManual);
         FormVS& preview = FormInstance<FormVS>();
         look(preview, "user manual");
         LookAtModal("FormFind", look, "find", [&] { ht::ChooseMenu(preview.Findtxt); });
         const QTemporaryDir dir;
         ht::AnswerNextFileDialog(dir.filePath("manual.pdf"));
         ht::ChooseMenu(preview.SaveAsPDF);
         look(FormInstance<Form17>(), "PDF notice");
     }},
    {"message boxes",
     [](Form1& f, const Look& look) {
         ht::AnswerNextModal("Box", [&](Form& box) {
             look(box, "quit question");
             ht::ClickButtonAnswer("Command2")(box);
         });
         ht::ChooseMenu(f.Quit);
         // A long message, wrapped over several lines.
         ht::TypeInto(f.NumChild, "2");
         ht::TypeInto(f.MinChild, "2");
         ht::ChooseOption(f.SharedOption);
         ht::TypeInto(f.ClaimNumCare, "1");
         ht::TypeInto(f.ClaimDayCare, "450");
         ht::AnswerNextModal("Box", [&](Form& box) {
             look(box, "entry error");
             ht::ClickButtonAnswer("Command1")(box);
         });
         ht::Click(f.ChildSupportButton);
     }},
};

std::span<const Scene> TourScenes()
{
    return kScenes;
}

std::span<const ht::AllowedCover> DesignedCovers()
{
    return kDesignedCovers;
}
