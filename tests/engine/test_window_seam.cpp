// The window-backed engine seam: what the engine reads of and writes to the case, income and
// business windows, the hooks of the worksheet and results windows, and an engine run through
// the windows against the same case run headless.
#include "test_child_support_fixture.h"

#include "caseentry/Form1.h"
#include "engine/WindowEngineSeam.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "model/TheModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

class WindowSeamTest : public ChildSupportCase {
protected:
    void SetUp() override
    {
        ChildSupportCase::SetUp();
        ht::ResetHarness();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        RegisterBundledFonts();
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
        ClearHooks();
    }

    void TearDown() override
    {
        ht::ExpectNoPendingAnswers();
        ClearHooks();
        DiscardAllForms();
        FlushUnloadedForms();
        screen_.reset();
        qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
        ChildSupportCase::TearDown();
    }

    static void ClearHooks()
    {
        WindowEngineSeam& w = TheWindowEngineSeam();
        w.Form9Curve = nullptr;
        w.Form9Linear = nullptr;
        w.Form9ExText2 = nullptr;
        w.DrawCSResults = nullptr;
    }

    // Marks one of the case window's extrapolation items, as a click there leaves them.
    static void MarkExtrapolation(Form1& f, Menu& chosen)
    {
        for (Menu* m : {&f.dont, &f.Curve, &f.Linear})
            m->SetChecked(m == &chosen);
    }

    Form1& CaseWindow() { return FormInstance<Form1>(); }
    WindowEngineSeam& Seam() { return TheWindowEngineSeam(); }

    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
    std::optional<FakeScreenScope> screen_;
};

TEST_F(WindowSeamTest, ReadsTheCaseWindowsMenus)
{
    Form1& f = CaseWindow();
    WindowEngineSeam& s = Seam();
    // As the window opens: dont marked, the fixed methods as designed.
    EXPECT_TRUE(s.Form1DontChecked());
    EXPECT_FALSE(s.Form1CurveChecked());
    EXPECT_FALSE(s.Form1LinearChecked());
    EXPECT_TRUE(s.DualWSChecked());
    EXPECT_TRUE(s.ColoradoChecked());
    EXPECT_FALSE(s.SumDaysChecked());
    EXPECT_FALSE(s.SquaredDaysChecked());

    struct Case {
        Menu* chosen;
        bool dont, curve, linear;
    };
    const Case cases[] = {
        {&f.Curve, false, true, false},
        {&f.Linear, false, false, true},
        {&f.dont, true, false, false},
    };
    for (const Case& c : cases) {
        MarkExtrapolation(f, *c.chosen);
        EXPECT_EQ(s.Form1DontChecked(), c.dont) << c.chosen->Name().toStdString();
        EXPECT_EQ(s.Form1CurveChecked(), c.curve) << c.chosen->Name().toStdString();
        EXPECT_EQ(s.Form1LinearChecked(), c.linear) << c.chosen->Name().toStdString();
    }
    f.SumDays.SetChecked(true);
    f.Colorado.SetChecked(false);
    EXPECT_TRUE(s.SumDaysChecked());
    EXPECT_FALSE(s.ColoradoChecked());
}

TEST_F(WindowSeamTest, ReadsTheAlimonyOptionsAndStateCombos)
{
    Form1& f = CaseWindow();
    WindowEngineSeam& s = Seam();
    EXPECT_TRUE(s.OptionTaxedToPayerSelected());
    EXPECT_FALSE(s.OptionTaxedToPayeeSelected());
    EXPECT_EQ(s.ClaimStateTaxComboText(), "Maryland");
    EXPECT_EQ(s.PayerStateTaxComboText(), "Maryland");

    ht::AnswerNextModal(QStringLiteral("Box"), ht::ClickButtonAnswer(QStringLiteral("Command1")));  // the payee note
    ht::ChooseOption(f.OptionTaxedToPayee);
    EXPECT_TRUE(s.OptionTaxedToPayeeSelected());
    EXPECT_FALSE(s.OptionTaxedToPayerSelected());

    ht::PickComboItem(f.PayerStateTaxCombo, QStringLiteral("Other"));
    EXPECT_EQ(s.PayerStateTaxComboText(), "Other");
    EXPECT_EQ(s.ClaimStateTaxComboText(), "Maryland");
    f.ClaimStateTaxCombo.UserType(QStringLiteral("Virginia"));
    EXPECT_EQ(s.ClaimStateTaxComboText(), "Virginia");
}

TEST_F(WindowSeamTest, ReadsEachIncomeWindowsEICBox)
{
    WindowEngineSeam& s = Seam();
    EXPECT_EQ(s.ClaimEICCheckValue(), 0);
    EXPECT_EQ(s.PayerEICCheckValue(), 0);
    FormInstance<Form13>().PayerEICCheck.SetValue(1);  // it sits on a tab not shown
    EXPECT_EQ(s.ClaimEICCheckValue(), 0);
    EXPECT_EQ(s.PayerEICCheckValue(), 1);
    FormInstance<Form12>().ClaimEICCheck.SetValue(1);
    EXPECT_EQ(s.ClaimEICCheckValue(), 1);
}

TEST_F(WindowSeamTest, BusinessDeductionComesFromThePartysBusinessWindow)
{
    CaseModel& m = TheModel();
    // Stale figures of an earlier run: the window's own computation replaces them (an empty
    // business window gives no deduction and no carryover), for its party only.
    m.ClaimIncome.BusinessDeduction = 777;
    m.ClaimIncome.BusinessLossCarryover = -5;
    m.PayerIncome.BusinessDeduction = 888;
    Seam().ClaimGetBusinessDeduction(50000);
    EXPECT_EQ(m.ClaimIncome.BusinessDeduction, 0.0f);
    EXPECT_EQ(m.ClaimIncome.BusinessLossCarryover, 0.0f);
    EXPECT_EQ(m.PayerIncome.BusinessDeduction, 888.0f);
    Seam().PayerGetBusinessDeduction(50000);
    EXPECT_EQ(m.PayerIncome.BusinessDeduction, 0.0f);
}

TEST_F(WindowSeamTest, WritesTheTransferAndShowsMessages)
{
    WindowEngineSeam& s = Seam();
    s.SetChildSupportText("$1,234");
    EXPECT_EQ(CaseWindow().ChildSupport.Text(), QStringLiteral("$1,234"));

    ht::AnswerNextModal(QStringLiteral("Box"), ht::ClickButtonAnswer(QStringLiteral("Command2")));
    EXPECT_EQ(s.ShowMessage("Switch?", 4, "Case Type Notice"), 7);
    ht::AnswerNextModal(QStringLiteral("Box"), ht::ClickButtonAnswer(QStringLiteral("Command1")));
    EXPECT_EQ(s.ShowMessage("Noted.", 0, "Case Type Notice"), 0);
    const auto boxes = ht::ShownOfKind(QStringLiteral("Box"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Case Type Notice"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Switch?"));
    EXPECT_EQ(boxes[0].buttons, QStringLiteral("Yes/No"));
}

TEST_F(WindowSeamTest, WorksheetAndResultsReachedThroughTheirHooks)
{
    WindowEngineSeam& s = Seam();
    // Nothing registered: unchecked, and writes and drawing do nothing.
    EXPECT_FALSE(s.Form9CurveChecked());
    EXPECT_FALSE(s.Form9LinearChecked());
    s.SetExText2Visible(0, true);
    s.ShowCSResults();

    bool curve = true;
    std::vector<std::pair<int, bool>> markers;
    int drawings = 0;
    s.Form9Curve = [&] { return curve; };
    s.Form9Linear = [] { return false; };
    s.Form9ExText2 = [&](int index, bool visible) { markers.emplace_back(index, visible); };
    s.DrawCSResults = [&] { ++drawings; };
    EXPECT_TRUE(s.Form9CurveChecked());
    curve = false;
    EXPECT_FALSE(s.Form9CurveChecked());
    s.SetExText2Visible(1, true);
    s.SetExText2Visible(0, false);
    s.ShowCSResults();
    EXPECT_EQ(markers, (std::vector<std::pair<int, bool>>{{1, true}, {0, false}}));
    EXPECT_EQ(drawings, 1);
}

TEST_F(WindowSeamTest, InstallMakesTheEngineUseTheWindows)
{
    InstallWindowEngineSeam();
    EXPECT_EQ(&TheEngineSeam(), static_cast<EngineSeam*>(&TheWindowEngineSeam()));
    SetEngineSeam(nullptr);
    EXPECT_EQ(&TheEngineSeam(), static_cast<EngineSeam*>(&DefaultEngineSeam()));
}

// One case, run once headless and once through the windows set the same way: the same taxes,
// the same transfer, and the transfer in the case window's box. The Other party's income lies
// above the schedule, so the extrapolation choice read from the case window matters, and the
// Claimant's earned income credit depends on her income window's box.
TEST_F(WindowSeamTest, EngineRunMatchesTheHeadlessRun)
{
    auto setCase = [this] {
        ResetAll();
        SetCase("Cust", 2, 18000, 420000);
        SetWages(TheModel().ClaimIncome, 18000);
        SetWages(TheModel().PayerIncome, 420000);
        TheModel().ClaimIncome.EICChildren = 2;
        TheModel().ClaimChildrenUnder17 = 2;
        TheModel().ClaimStateExemptions = 3;
        TheModel().PayerStateExemptions = 1;
        TheModel().ClaimCountyCode = "5R";
        TheModel().PayerCountyCode = "7R";
    };

    setCase();
    seam.ChooseCurve();
    seam.ClaimEICCheck = 1;
    CalculateCS();
    const PartyTaxResult claimHeadless = TheModel().ClaimTax;
    const PartyTaxResult payerHeadless = TheModel().PayerTax;
    const float transferHeadless = TheModel().CSResult.CSTransferMo;
    const std::string textHeadless = seam.ChildSupportText;
    ASSERT_GT(claimHeadless.EICYr, 0.0f);
    ASSERT_FALSE(textHeadless.empty());

    Form1& f = CaseWindow();
    MarkExtrapolation(f, f.Curve);
    FormInstance<Form12>().ClaimEICCheck.SetValue(1);
    int drawings = 0;
    TheWindowEngineSeam().DrawCSResults = [&] { ++drawings; };
    setCase();
    {
        ScopedEngineSeam windows(TheWindowEngineSeam());
        CalculateCS();
    }
    EXPECT_EQ(TheModel().CSResult.CSTransferMo, transferHeadless);
    EXPECT_EQ(f.ChildSupport.Text().toStdString(), textHeadless);
    EXPECT_EQ(TheModel().ClaimTax.EICYr, claimHeadless.EICYr);
    EXPECT_EQ(TheModel().ClaimTax.FedCreditsYr, claimHeadless.FedCreditsYr);
    EXPECT_EQ(TheModel().ClaimTax.StateTaxYr, claimHeadless.StateTaxYr);
    EXPECT_EQ(TheModel().PayerTax.FedTaxYr, payerHeadless.FedTaxYr);
    EXPECT_EQ(TheModel().PayerTax.StateTaxYr, payerHeadless.StateTaxYr);
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(ht::ShownOfKind(QStringLiteral("Box")).empty());

    // The same case with dont marked on the case window gives another transfer: the run did
    // follow the window's mark.
    MarkExtrapolation(f, f.dont);
    setCase();
    {
        ScopedEngineSeam windows(TheWindowEngineSeam());
        CalculateCS();
    }
    EXPECT_NE(TheModel().CSResult.CSTransferMo, transferHeadless);
}

} // namespace
