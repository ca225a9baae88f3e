// The alimony bonus calculator, opened from the results window: the share of the Other party's
// bonus that goes to alimony, the case left exactly as it was afterwards (the user's own award
// included), refused entries changing nothing, its help, and the printout.
#include "AlimonyWindowTest.h"
#include "RefusedEntry.h"

#include "../platform/test_pdf_tools.h"

#include "results/Form18.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <chrono>
#include <functional>

using namespace platform;
using namespace platform::testing;

namespace {

class BonusCalculatorTest : public AlimonyWindowTest {
protected:
    // Opens the calculator from the results window; `inside` works in it, then it is closed.
    static void InCalculator(Form3& f, const std::function<void(FormBonusAlm&)>& inside)
    {
        AnswerNextModal("FormBonusAlm", [inside](Form& w) {
            auto& calculator = static_cast<FormBonusAlm&>(w);
            inside(calculator);
            CloseByUser(calculator);
        });
        ChooseMenu(f.RunAlmBonus);
    }

    static void Calculate(FormBonusAlm& b, const QString& bonus)
    {
        ReplaceText(b.Text2, bonus);
        Click(b.ButtonPlus1);
    }

    // Everything of the results window a user reads.
    static std::vector<std::vector<std::string>> Panels(const Form3& f)
    {
        std::vector<std::vector<std::string>> panels;
        for (const PictureBox* p : {&f.Picture1, &f.Picture3, &f.Picture4, &f.Picture5, &f.Picture6, &f.Picture7,
                                    &f.Picture8, &f.Picture9, &f.Picture10})
            panels.push_back(f.PanelLines(*p));
        return panels;
    }

    static std::string M(float amount) { return runtime::Format(amount, "$####0"); }
};

TEST_F(BonusCalculatorTest, LeavesTheCaseAsItWasWithOrWithoutTheUsersAward)
{
    for (const char* userAward : {"", "$50,000"}) {
        SCOPED_TRACE(*userAward ? "the user's award in force" : "the suggested award in force");
        TheModel().Reset();
        Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
        if (*userAward) {
            ReplaceText(f.NewAward, userAward);
            Click(f.ChangeAward);
        }
        ReplaceText(f.PresentValueDuration, "8");
        ReplaceText(f.PresentValueTax, ".2");
        ReplaceText(f.PresentValueDiscount, ".04");
        Click(f.PresentValueButton);

        const CaseModel before = TheModel();
        const auto panels = Panels(f);
        const QString wages = FormInstance<Form13>().PayerEarned.Text();
        const QString caseGross = CaseWindow().PayGrossInc.Text();

        InCalculator(f, [](FormBonusAlm& b) { Calculate(b, "$20,000"); });

        const CaseModel& after = TheModel();
        EXPECT_TRUE(after.AlimonyResults == before.AlimonyResults);
        EXPECT_TRUE(after.PayerIncome == before.PayerIncome);
        EXPECT_TRUE(after.ClaimTax == before.ClaimTax);
        EXPECT_TRUE(after.PayerTax == before.PayerTax);
        EXPECT_TRUE(after.CSResult == before.CSResult);
        EXPECT_TRUE(after == before) << "another figure of the case differs";
        EXPECT_EQ(Panels(f), panels);
        EXPECT_EQ(FormInstance<Form13>().PayerEarned.Text(), wages);
        EXPECT_EQ(CaseWindow().PayGrossInc.Text(), caseGross);
        EXPECT_EQ(f.NewAward.Text(), userAward);
        EXPECT_EQ(CaseWindow().CurrentMaintTransfer.Text(), "");

        // Both figures compared are suggested awards: the one in force without the bonus.
        const AlimonyBonusFigures& fig = TheAlimonyBonusFigures();
        EXPECT_EQ(fig.AlimonyNoBonusYr, before.AlimonyResults.SuggestedAwardYr);
        EXPECT_GT(fig.AlimonyWithBonusYr, fig.AlimonyNoBonusYr);
        // The child support with the suggested award, not with the user's.
        EXPECT_EQ(fig.CSNoBonusMo == before.AlimonyResults.EstChildSupportMo, *userAward == '\0');
        FormInstance<Form3>().Discard();
        FlushUnloadedForms();
    }
}

TEST_F(BonusCalculatorTest, ShowsTheShareOfTheBonusAndBothComputations)
{
    Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
    std::vector<std::string> shown;
    QString share;
    InCalculator(f, [&](FormBonusAlm& b) {
        EXPECT_EQ(b.Caption(), "Bonus Calculator");
        EXPECT_EQ(b.Text2.Text(), "");
        Calculate(b, "$20,000");
        shown = b.ShownLines();
        share = b.Text1.Text();
    });
    const AlimonyBonusFigures& fig = TheAlimonyBonusFigures();
    EXPECT_EQ(fig.AvgBonusYr, 20000.0f);
    EXPECT_EQ(fig.AlimonyBonusDiffYr, fig.AlimonyWithBonusYr - fig.AlimonyNoBonusYr);
    EXPECT_FLOAT_EQ(fig.BonusTransferShare, fig.AlimonyBonusDiffYr / 20000.0f);
    EXPECT_EQ(share.toStdString(), runtime::Format(fig.BonusTransferShare, "##.#0%"));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Alimony/Mo Without Bonus: " + M(fig.AlimonyNoBonusYr / 12.0f) + " (" + M(fig.AlimonyNoBonusYr) +
                             "/Yr)",
                         "Alimony/Mo With Bonus: " + M(fig.AlimonyWithBonusYr / 12.0f) + " (" +
                             M(fig.AlimonyWithBonusYr) + "/Yr)",
                         "Difference In Alimony Recommendations/Mo: " + M(fig.AlimonyBonusDiffYr / 12.0f) + " (" +
                             M(fig.AlimonyBonusDiffYr) + "/Yr)",
                         "",
                         "Child Support Amounts Used In The Alimony Calculations",
                         "Child Support/Mo Without Bonus: " + runtime::Format(fig.CSNoBonusMo, "$##0"),
                         "Child Support/Mo With Bonus: " + M(fig.CSWithBonusMo),
                     }));
    // The bonus raises the Other party's income: more alimony, and more child support is paid
    // on it.
    EXPECT_GT(fig.AlimonyBonusDiffYr, 0.0f);
    EXPECT_GT(fig.CSWithBonusMo, fig.CSNoBonusMo);

    // Typed without currency signs, the same figures.
    const AlimonyBonusFigures first = fig;
    InCalculator(f, [](FormBonusAlm& b) { Calculate(b, "20000"); });
    EXPECT_EQ(TheAlimonyBonusFigures().AlimonyWithBonusYr, first.AlimonyWithBonusYr);
    EXPECT_EQ(TheAlimonyBonusFigures().BonusTransferShare, first.BonusTransferShare);
}

TEST_F(BonusCalculatorTest, AboutThisCalculatorShowsTheBonusHelpOverIt)
{
    Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
    InCalculator(f, [](FormBonusAlm& w) {
        AnswerNextModal("Form18", [](Form& help) {
            auto& h = static_cast<Form18&>(help);
            EXPECT_EQ(h.Caption(), "About Bonus Calculator");
            EXPECT_TRUE(h.RichTextBox1.Text().startsWith("Variable Bonus Income: Child Support and Alimony"));
            CloseByUser(help);
        });
        Click(w.ButtonPlus2);
        EXPECT_TRUE(w.Visible()) << "the calculator stays open beneath it";
    });
}

TEST_F(BonusCalculatorTest, RefusedBonusesChangeNothing)
{
    Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
    InCalculator(f, [](FormBonusAlm& b) { Calculate(b, "10000"); });
    const CaseModel before = TheModel();
    const AlimonyBonusFigures figures = TheAlimonyBonusFigures();

    // Not a figure above 0; a text that is no whole figure, never read as the number it begins
    // with or as its digits.
    for (const char* typed :
         {"", "0", "-5000", "bonus", "1e31", "1e30", "5e00", "5,5", "5,00", "1e3", "50%", "&H10", "(5000)", "5 000"}) {
        SCOPED_TRACE(typed);
        InCalculator(f, [typed](FormBonusAlm& b) {
            ReplaceText(b.Text2, typed);
            AnswerNextModal("Box", ClickButtonAnswer("Command1"));
            Click(b.ButtonPlus1);
            const ShownEntry box = ShownOfKind("Box").back();
            EXPECT_EQ(box.text, "Please ReEnter The Other Party's Average Yearly Bonus");
            EXPECT_EQ(box.title, "Entry Error");
            EXPECT_EQ(b.ActiveControl(), &b.Text2);
            EXPECT_TRUE(ReadyToRetype(b.Text2));
            EXPECT_EQ(b.Text1.Text(), "");
            EXPECT_EQ(b.Text2.Text(), typed);
        });
        EXPECT_TRUE(TheModel() == before);
        EXPECT_EQ(TheAlimonyBonusFigures().AlimonyWithBonusYr, figures.AlimonyWithBonusYr);
        EXPECT_EQ(TheAlimonyBonusFigures().AvgBonusYr, figures.AvgBonusYr);
    }
}

// A bonus corrected as people do, a click back into the "15,000" entered and a zero taken out
// there, is the digits left; one pasted with the no-break space a web page gives it is the figure
// it shows.
TEST_F(BonusCalculatorTest, ABonusCorrectedOrPastedIsTakenAsTheFigureItShows)
{
    Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
    InCalculator(f, [](FormBonusAlm& b) {
        ReplaceText(b.Text2, QStringLiteral("15,000"));
        PressKey(b.Text2, keys::Tab);
        ClickInText(b.Text2, 4);
        PressKey(b.Text2, keys::Back);
        EXPECT_EQ(b.Text2.Text(), QStringLiteral("1,500"));
        Click(b.ButtonPlus1);
        EXPECT_TRUE(ShownOfKind("Box").empty());
    });
    EXPECT_EQ(TheAlimonyBonusFigures().AvgBonusYr, 1500.0f);
    InCalculator(f, [](FormBonusAlm& b) {
        ReplaceText(b.Text2, QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("$2,000\u00a0"));
        PressKey(b.Text2, 'V', keys::CtrlMask);
        Click(b.ButtonPlus1);
        EXPECT_TRUE(ShownOfKind("Box").empty());
    });
    EXPECT_EQ(TheAlimonyBonusFigures().AvgBonusYr, 2000.0f);
}

// A bonus is taken as the figure it shows: "$" and thousands commas read, nothing more.
TEST_F(BonusCalculatorTest, BonusesAreTakenAsTheFigureTheyShow)
{
    Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
    struct Case {
        const char* typed;
        float bonus;
    };
    for (const Case& c : {Case{"$20,000", 20000.0f}, Case{" 1,000 ", 1000.0f}, Case{"55", 55.0f},
                          Case{"$ 16.50", 16.5f}}) {
        SCOPED_TRACE(c.typed);
        InCalculator(f, [&c](FormBonusAlm& b) {
            Calculate(b, c.typed);
            EXPECT_TRUE(ShownOfKind("Box").empty());
            EXPECT_FALSE(b.Text1.Text().isEmpty());
        });
        EXPECT_EQ(TheAlimonyBonusFigures().AvgBonusYr, c.bonus);
    }
}

TEST_F(BonusCalculatorTest, PrintsTheLastCalculation)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bonus.pdf");
    Printer().SetOutputPdf(pdf);
    runtime::SetTodayForTesting(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                            std::chrono::day{5}});
    Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
    InCalculator(f, [](FormBonusAlm& b) { Calculate(b, "20000"); });

    // Reopened: empty boxes, the last figures printed; a cancelled printer dialog prints nothing.
    InCalculator(f, [](FormBonusAlm& b) {
        EXPECT_EQ(b.Text2.Text(), "");
        AnswerNextPrinterDialog(false);
        ChooseMenu(b.PrintBonus);
        EXPECT_FALSE(QFileInfo::exists(Printer().OutputPdf()));
        AnswerNextPrinterDialog(true);
        ChooseMenu(b.PrintBonus);
    });
    runtime::SetTodayForTesting(std::nullopt);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), "1");

    const AlimonyBonusFigures& fig = TheAlimonyBonusFigures();
    QString text = pdftools::Text(pdf).simplified();
    text.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
    const QStringList expected = {
        "ALIMONY BONUS CALCULATOR",
        "Case Name: Doe v. Doe",
        "Date: 3/5/2024",
        "Other Party's Average Yearly Bonus = $20000/Yr",
        "PerCent Of Yearly Bonus To Transfer As Alimony To Claimant = " +
            QString::fromStdString(runtime::Format(fig.BonusTransferShare * 100.0f, "###.#0")) + "%",
        "Alimony Per Mo. With Estimated Bonus = " + QString::fromStdString(M(fig.AlimonyWithBonusYr / 12.0f)),
        "Child Support/Mo With Bonus = " + QString::fromStdString(M(fig.CSWithBonusMo)),
        QString::fromStdString(FormBonusAlm::NoteLines().front()),
    };
    for (const QString& piece : expected)
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString();
}

} // namespace
