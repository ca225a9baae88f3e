// Alimony under the user's language: the user's own award with cents put in force, its present
// value, then the bonus calculator, which runs the case again with that award. Under a
// decimal-comma or the Turkish locale the results window, the calculator and the case are those
// of "C".
#include "LocaleTest.h"

#include "../alimony/AlimonyWindowTest.h"

#include <map>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

// What one locale's run leaves behind, compared with the run under "C": the nine results panels
// line by line, the bonus calculator's shown lines with its Text1 box as the last entry, and a
// copy of the whole case model.
struct AlimonyOutcome {
    std::vector<std::vector<std::string>> panels;
    std::vector<std::string> calculator;
    CaseModel model;
};

class LocaleAlimonyTest : public AlimonyWindowTest {
protected:
    // Run expects its caller to have discarded the forms, reset the model and set the locale
    // first. It reads only what the user sees plus the model, so any difference between locales
    // shows up in the comparison.
    static AlimonyOutcome Run()
    {
        AlimonyOutcome out;
        AlimonyFacts facts;
        facts.ClaimWages = "$30,000.55";
        facts.PayerWages = "$120,000.45";
        Form3& f = RunAlimonyCommandFor(facts);
        // Typing a new award and clicking ChangeAward is what the test later expects to give
        // AlimonyAwardYr 20000.55 and AwardOverrideFlag "Y".
        ReplaceText(f.NewAward, "$20,000.55");
        Click(f.ChangeAward);
        ReplaceText(f.PresentValueDuration, "8");
        // The rates are typed with a point, as under "C". Every locale must read them the same way
        // for the models to compare equal.
        ReplaceText(f.PresentValueTax, ".2");
        ReplaceText(f.PresentValueDiscount, ".04");
        Click(f.PresentValueButton);
        AnswerNextModal("FormBonusAlm", [&](Form& w) {
            auto& calculator = static_cast<FormBonusAlm&>(w);
            ReplaceText(calculator.Text2, "$20,000");
            Click(calculator.ButtonPlus1);
            out.calculator = calculator.ShownLines();
            out.calculator.push_back(calculator.Text1.Text().toStdString());
            CloseByUser(calculator);
        });
        ChooseMenu(f.RunAlmBonus);
        for (const PictureBox* p : {&f.Picture1, &f.Picture3, &f.Picture4, &f.Picture5, &f.Picture6, &f.Picture7,
                                    &f.Picture8, &f.Picture9, &f.Picture10})
            out.panels.push_back(f.PanelLines(*p));
        out.model = TheModel();
        return out;
    }
};

TEST_F(LocaleAlimonyTest, TheUsersAwardAndTheBonusCalculatorGiveTheFiguresOfC)
{
    std::map<std::string, AlimonyOutcome> outcomes;
    for (const std::string& name : testlocale::CThenUserLocales()) {
        SCOPED_TRACE(name);
        // Discarding the forms and resetting the model give each locale a fresh program. Without
        // this, one run would see the award and windows left by the run before it.
        DiscardAllForms();
        TheModel().Reset();
        // The scope lives for one iteration, so Qt's default locale is restored before the next
        // name is set.
        testlocale::UserLocaleScope locale(name.c_str());
        ASSERT_TRUE(locale.Set());
        outcomes[name] = Run();
    }
    const AlimonyOutcome& c = outcomes.at("C");
    // An exact float comparison: the typed "$20,000.55" must parse to the very float nearest
    // 20000.55.
    EXPECT_EQ(c.model.AlimonyResults.AlimonyAwardYr, 20000.55f);
    EXPECT_EQ(c.model.AlimonyResults.AwardOverrideFlag, "Y");
    EXPECT_GT(c.model.AlimonyResults.PresentValueAmt, 0.0f) << "the award's present value kept";
    EXPECT_FALSE(c.calculator.empty());
    for (const char* name : testlocale::kUserLocales) {
        SCOPED_TRACE(name);
        const AlimonyOutcome& got = outcomes.at(name);
        EXPECT_EQ(got.panels, c.panels);
        EXPECT_EQ(got.calculator, c.calculator);
        EXPECT_TRUE(got.model == c.model) << "the award " << got.model.AlimonyResults.AlimonyAwardYr << " (under C "
                                          << c.model.AlimonyResults.AlimonyAwardYr << ")";
    }
}

}  // namespace
