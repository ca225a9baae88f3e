// The child support run from the windows: what is read of the case, income and business
// windows and of the worksheet's hooks, and what the run shows - the results drawn, then the
// notice, then the case window's box - checked against the same case run on a plain model.
#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "model/TheModel.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "WindowTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

class ChildSupportRunTest : public ht::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        RegisterBundledFonts();
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
        TheEngineWindowHooks() = EngineWindowHooks{};
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        TheEngineWindowHooks() = EngineWindowHooks{};
        FlushUnloadedForms();
        screen_.reset();
        qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
    }

    // Marks one of the case window's extrapolation items, as a click there leaves them.
    static void MarkExtrapolation(Form1& f, Menu& chosen)
    {
        for (Menu* item : {&f.dont, &f.Curve, &f.Linear})
            item->SetChecked(item == &chosen);
    }

    static void SetWages(PartyIncome& p, float wagesYr)
    {
        p.EarnedAmt = p.TotalAmt = p.FicaWages = wagesYr;
        p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr;
    }

    // Gross incomes only, so no tax moves the figures.
    static void SetCase(CaseModel& m, const std::string& custody, float claimGrossYr, float payerGrossYr)
    {
        m.CustodyType = custody;
        m.MinorChildren = m.ChildrenOfMarriage = 1;
        m.ClaimFilingStatus = "Head";
        m.PayerFilingStatus = "Single";
        m.ClaimIncome.GrossIncYr = claimGrossYr;
        m.PayerIncome.GrossIncYr = payerGrossYr;
    }

    Form1& CaseWindow() { return FormInstance<Form1>(); }

    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
    std::optional<FakeScreenScope> screen_;
};

TEST_F(ChildSupportRunTest, ReadsTheExtrapolationMarks)
{
    Form1& f = CaseWindow();
    // As the window opens: dont marked.
    ChildSupportInputs in = ReadChildSupportInputs();
    EXPECT_TRUE(in.DontExtrapolate);
    EXPECT_FALSE(in.Extension.Curve);
    EXPECT_FALSE(in.Extension.Linear);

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
        SCOPED_TRACE(c.chosen->Name().toStdString());
        MarkExtrapolation(f, *c.chosen);
        in = ReadChildSupportInputs();
        EXPECT_EQ(in.DontExtrapolate, c.dont);
        EXPECT_EQ(in.Extension.Curve, c.curve);
        EXPECT_EQ(in.Extension.Linear, c.linear);
    }

    // A mark on the worksheet counts as well, through its hooks.
    bool curve = true;
    TheEngineWindowHooks().Form9Curve = [&] { return curve; };
    TheEngineWindowHooks().Form9Linear = [] { return false; };
    EXPECT_TRUE(ReadChildSupportInputs().Extension.Curve);
    EXPECT_FALSE(ReadChildSupportInputs().Extension.Linear);
    curve = false;
    EXPECT_FALSE(ReadChildSupportInputs().Extension.Curve);
}

TEST_F(ChildSupportRunTest, ReadsTheAlimonyOptionAndStateCombos)
{
    Form1& f = Shown<Form1>();
    ChildSupportInputs in = ReadChildSupportInputs();
    EXPECT_FALSE(in.TaxedToPayee);
    EXPECT_TRUE(in.ClaimInMaryland);
    EXPECT_TRUE(in.PayerInMaryland);

    ht::AnswerNextModal(QStringLiteral("Box"), ht::ClickButtonAnswer(QStringLiteral("Command1")));  // the payee note
    ht::ChooseOption(f.OptionTaxedToPayee);
    ht::PickComboItem(f.PayerStateTaxCombo, QStringLiteral("Other"));
    in = ReadChildSupportInputs();
    EXPECT_TRUE(in.TaxedToPayee);
    EXPECT_FALSE(in.PayerInMaryland);
    EXPECT_TRUE(in.ClaimInMaryland);

    // Only the exact text counts (the list cannot be typed into; a case file may still set it).
    f.ClaimStateTaxCombo.SetText(QStringLiteral("maryland"));
    EXPECT_FALSE(ReadChildSupportInputs().ClaimInMaryland);
}

TEST_F(ChildSupportRunTest, ReadsEachPartysIncomeAndBusinessBoxes)
{
    ChildSupportInputs in = ReadChildSupportInputs();
    EXPECT_EQ(in.ClaimEICCheck, 0);
    EXPECT_EQ(in.PayerEICCheck, 0);
    EXPECT_EQ(in.ClaimTrades, (ServiceTrades{0, 0, 0, 0}));
    EXPECT_EQ(in.PayerTrades, (ServiceTrades{0, 0, 0, 0}));

    FormInstance<Form13>().PayerEICCheck.SetValue(1);  // it sits on a tab not shown
    FormInstance<Form26>().CTrade[0].SetValue(1);
    FormInstance<Form27>().ATrade[0].SetValue(1);
    FormInstance<Form27>().DTrade[1].SetValue(1);  // the "New Spouse" column does not count
    in = ReadChildSupportInputs();
    EXPECT_EQ(in.ClaimEICCheck, 0);
    EXPECT_EQ(in.PayerEICCheck, 1);
    EXPECT_EQ(in.ClaimTrades, (ServiceTrades{0, 0, 1, 0}));
    EXPECT_EQ(in.PayerTrades, (ServiceTrades{1, 0, 0, 0}));
    FormInstance<Form12>().ClaimEICCheck.SetValue(1);
    EXPECT_EQ(ReadChildSupportInputs().ClaimEICCheck, 1);
}

TEST_F(ChildSupportRunTest, DrawsThenShowsTheNoticeThenWritesTheBox)
{
    // Claimant 1,500 and the Other party 3,500 a month, shared with 273 nights: the shared
    // support 693 is compared with sole custody, which gives 647: the notice.
    CaseModel& m = TheModel();
    SetCase(m, "Shared", 18000.0f, 42000.0f);
    for (int k = 1; k <= 6; ++k) {
        m.ClaimTierNights[k] = 273.0f;
        m.PayerTierNights[k] = 92.0f;
    }
    m.CompareSoleFlag = 1;
    Form1& f = CaseWindow();
    f.ChildSupport.SetText(QStringLiteral("$1"));

    std::vector<std::string> order;
    TheEngineWindowHooks().DrawCSResults = [&] {
        order.push_back("draw " + f.ChildSupport.Text().toStdString());
        EXPECT_EQ(m.CustodyType, "Shared") << "drawn from the shared figures";
        EXPECT_NEAR(m.CSResult.CSTransferMo, 693.20, 5e-3);
    };
    ht::AnswerNextModal(QStringLiteral("Box"), [&](Form& box) {
        order.push_back("notice " + f.ChildSupport.Text().toStdString());
        ht::ClickButtonAnswer(QStringLiteral("Command1"))(box);
    });
    const ChildSupportOutcome out = CalculateCS();

    EXPECT_EQ(order, (std::vector<std::string>{"draw $1", "notice $1"}));
    EXPECT_EQ(f.ChildSupport.Text(), QStringLiteral("$693"));
    EXPECT_TRUE(out.ComparedWithSole);
    const auto boxes = ht::ShownOfKind(QStringLiteral("Box"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Case Type Notice"));
    EXPECT_EQ(boxes[0].buttons, QStringLiteral("OK"));
    EXPECT_EQ(boxes[0].text.toStdString(), out.Notice->Text);
}

TEST_F(ChildSupportRunTest, AlimonyRunDrawsButLeavesTheBox)
{
    CaseModel& m = TheModel();
    SetCase(m, "Cust", 24000.0f, 36000.0f);
    m.AlimonyRunFlag = 1;
    CaseWindow().ChildSupport.SetText(QStringLiteral("$1,000"));
    int drawings = 0;
    TheEngineWindowHooks().DrawCSResults = [&] { ++drawings; };
    CalculateCS();
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(m.AlimonyResults.EstChildSupportMo, 554.0f);
    EXPECT_EQ(CaseWindow().ChildSupport.Text(), QStringLiteral("$1,000"));
    EXPECT_TRUE(ht::ShownOfKind(QStringLiteral("Box")).empty());
}

TEST_F(ChildSupportRunTest, AFailedDrawingLeavesTheCaseAndTheBox)
{
    // A shared case compared with sole custody, whose drawing fails: the case keeps its
    // custody and minors, and nothing further happens.
    CaseModel& m = TheModel();
    SetCase(m, "Shared", 24000.0f, 36000.0f);
    m.MinorChildren = m.ChildrenOfMarriage = 3;
    for (int k = 1; k <= 6; ++k) {
        m.ClaimTierNights[k] = 100.0f;
        m.PayerTierNights[k] = 265.0f;
    }
    m.CompareSoleFlag = 1;
    CaseWindow().ChildSupport.SetText(QStringLiteral("$1"));
    TheEngineWindowHooks().DrawCSResults = [] { throw std::runtime_error("drawing failed"); };
    EXPECT_THROW(CalculateCS(), std::runtime_error);
    EXPECT_EQ(m.CustodyType, "Shared");
    EXPECT_EQ(m.MinorChildren, 3);
    EXPECT_EQ(CaseWindow().ChildSupport.Text(), QStringLiteral("$1"));
}

// One case, run once on a plain model with the inputs set by hand and once through the windows
// set the same way: the same taxes, the same transfer, and the transfer in the case window's
// box. The Other party's income lies above the schedule, so the extrapolation mark read from
// the case window matters, and the Claimant's earned income credit depends on her income
// window's box.
TEST_F(ChildSupportRunTest, WindowRunMatchesThePlainRun)
{
    auto setCase = [this](CaseModel& m) {
        m.Reset();
        SetCase(m, "Cust", 18000, 420000);
        m.MinorChildren = m.ChildrenOfMarriage = 2;
        SetWages(m.ClaimIncome, 18000);
        SetWages(m.PayerIncome, 420000);
        m.ClaimIncome.EICChildren = 2;
        m.ClaimChildrenUnder17 = 2;
        m.ClaimStateExemptions = 3;
        m.PayerStateExemptions = 1;
        m.ClaimCountyCode = "5R";
        m.PayerCountyCode = "7R";
    };

    CaseModel plain;
    setCase(plain);
    ChildSupportInputs in;
    in.DontExtrapolate = false;
    in.Extension.Curve = true;
    in.ClaimEICCheck = 1;
    const ChildSupportOutcome plainOut = CalculateCS(plain, in);
    ASSERT_GT(plain.ClaimTax.EICYr, 0.0f);
    ASSERT_TRUE(plainOut.ChildSupportText);

    Form1& f = CaseWindow();
    MarkExtrapolation(f, f.Curve);
    FormInstance<Form12>().ClaimEICCheck.SetValue(1);
    CaseModel& m = TheModel();
    setCase(m);
    CalculateCS();
    EXPECT_EQ(m.CSResult.CSTransferMo, plain.CSResult.CSTransferMo);
    EXPECT_EQ(f.ChildSupport.Text().toStdString(), *plainOut.ChildSupportText);
    EXPECT_EQ(m.ClaimTax, plain.ClaimTax);
    EXPECT_EQ(m.PayerTax, plain.PayerTax);
    EXPECT_EQ(m.CSResult, plain.CSResult);
    EXPECT_TRUE(ht::ShownOfKind(QStringLiteral("Box")).empty());

    // The same case with dont marked on the case window gives another transfer: the run did
    // follow the window's mark.
    MarkExtrapolation(f, f.dont);
    setCase(m);
    CalculateCS();
    EXPECT_NE(m.CSResult.CSTransferMo, plain.CSResult.CSTransferMo);
}

}  // namespace
