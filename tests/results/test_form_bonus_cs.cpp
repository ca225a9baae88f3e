// The child support bonus calculator, driven through its window over the results window: the
// figures of a bonus against the same case run by hand with the bonus in the income window,
// the case left exactly as it was, refused entries, the alimony the runs assume, the help
// window and the printout.
#include "ResultsTestSupport.h"
#include "RefusedEntry.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "platform/Wait.h"
#include "results/Form18.h"
#include "results/FormBonusCS.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>

#include <functional>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Fixture for the bonus calculator tests. Each test starts and ends with the bonus figures reset
// to a default CSBonusFigures, so AvgBonusYr, CSNoBonusMo and CSWithBonusMo show only what that
// test's own calculator runs wrote.
class FormBonusCSTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        // Reset after the base setup, so figures that an earlier test left in the shared object
        // cannot pass for this test's results.
        TheCSBonusFigures() = CSBonusFigures{};
    }
    void TearDown() override
    {
        // Clears the PDF path that BonusPrintoutTest sets, so a later test's print is not written
        // into a file from a finished test.
        Printer().SetOutputPdf(QString());
        TheCSBonusFigures() = CSBonusFigures{};
        // The base teardown runs last, after this fixture's own shared state is cleared.
        ResultsTest::TearDown();
    }

    // A sole custody case with wages typed into both income windows, run as the child support
    // command runs it: the income windows yearly, the results window open, the income refreshed,
    // the engine run.
    void OpenCase(const QString& currentAlimony = QString())
    {
        Form1& f1 = Shown<Form1>();
        // This text is the "Case Name:" line of the printout.
        f1.ClaimantName.SetText(QStringLiteral("Smith v. Smith"));
        // An empty string leaves the alimony box blank. CopyAlimonyBox turns its text into the
        // monthly alimony that the calculator's last line reports.
        f1.CurrentMaintTransfer.SetText(currentAlimony);
        CaseModel& m = TheModel();
        m.CustodyType = "Cust";
        m.MinorChildren = m.ChildrenOfMarriage = 2;
        m.ClaimFilingStatus = "Head";
        m.PayerFilingStatus = "Single";
        m.ClaimStateExemptions = 3;
        m.PayerStateExemptions = 1;
        m.ClaimChildrenUnder17 = 2;
        // Yearly entry first: a period change rewrites the boxes from the income records.
        FormInstance<Form12>().Yearly_Click();
        FormInstance<Form13>().Yearly_Click();
        // Both figures are yearly because of the Yearly_Click calls above. The Other party's 62000
        // is the base that the hand runs raise by the bonus.
        FormInstance<Form12>().ClaimEarned.SetText(QStringLiteral("30000"));
        FormInstance<Form13>().PayerEarned.SetText(QStringLiteral("62000"));
        // The alimony goes into the model before the engine runs, as the case window's checks
        // would do before the child support command.
        CopyAlimonyBox();
        // The results window must be open: the calculator is reached from its menu, and the run
        // draws into it.
        OpenForm5ForRun();
        // Refresh comes before CalculateCS so the engine reads the typed wages and not the income
        // records' earlier contents.
        Refresh();
        CalculateCS();
    }

    // What the case window's checks do with the current alimony box.
    static void CopyAlimonyBox()
    {
        QString text = FormInstance<Form1>().CurrentMaintTransfer.Text();
        // Strips currency characters from the local copy in place, so "$1,500" gives 1500. The box
        // itself keeps its text, as TheCaseIsAsItWasAfterwards checks.
        FormInstance<Form1>().RemoveCurrencyChars(text);
        // An empty box is expected to give 0 here. The first case of TheCaseIsAsItWasAfterwards
        // relies on it ("$0 ($0/Yr)").
        TheModel().AlimonyResults.AlimonyTransferMo = static_cast<float>(runtime::Val(text.toStdString()));
    }

    // The income records as the income windows leave them when the user closes them, and as
    // the child support command refreshes them.
    static void Refresh()
    {
        // Two separate loops: both windows finish AssignPopUpVars before either one adds income or
        // assigns deductions.
        for (IncomeWindow* w : std::initializer_list<IncomeWindow*>{&FormInstance<Form12>(), &FormInstance<Form13>()})
            w->AssignPopUpVars();
        for (IncomeWindow* w : std::initializer_list<IncomeWindow*>{&FormInstance<Form12>(), &FormInstance<Form13>()}) {
            w->AddIncomeVars();
            w->AssignDeductVars();
        }
        // The two income windows' records are complete before Form26 and Form27 read them.
        FormInstance<Form26>().AssignNewVars();
        FormInstance<Form27>().AssignNewVars();
    }

    // The monthly transfer the case window's box shows after a run with the Other party's wages
    // typed as `wages`.
    static int TransferWithWages(const QString& wages)
    {
        // Only the Other party's wages change, so the case is otherwise the one OpenCase built.
        FormInstance<Form13>().PayerEarned.SetText(wages);
        Refresh();
        CalculateCS();
        // Reads the case window's child support box, which the run fills, rather than a model
        // field. This is the figure a user would compare by hand.
        QString text = FormInstance<Form1>().ChildSupport.Text();
        FormInstance<Form1>().RemoveCurrencyChars(text);
        // A box showing "$554" gives 554. The cast to int drops any fraction.
        return static_cast<int>(runtime::Val(text.toStdString()));
    }

    // Opens the calculator from the results window; `work` acts in it, then it is closed.
    void InCalculator(const std::function<void(FormBonusCS&)>& work)
    {
        // The handler is registered before the menu is chosen, because the calculator opens
        // modally and the handler is what acts inside it.
        ht::AnswerNextModal("FormBonusCS", [&](Form& w) {
            work(static_cast<FormBonusCS&>(w));
            // Closing as the user would runs the window's own close path, which the tests that
            // check the case afterwards rely on.
            ht::CloseByUser(w);
        });
        ht::ChooseMenu(Results().RunCSBonus);
    }

    // Types the bonus in place of whatever Text2 held, then clicks ButtonPlus1 to calculate on
    // that text.
    static void Calculate(FormBonusCS& w, const QString& bonus)
    {
        ht::ReplaceText(w.Text2, bonus);
        ht::Click(w.ButtonPlus1);
    }
};

TEST_F(FormBonusCSTest, FiguresOfABonusMatchTheCaseRunWithTheBonusTyped)
{
    OpenCase();
    // The hand run: 62000 with no bonus, then 82000, which is the same wages plus the 20,000 bonus
    // the calculator is given below.
    const int without = TransferWithWages(QStringLiteral("62000"));
    const int with = TransferWithWages(QStringLiteral("82000"));
    // The bonus must change the support, or the difference and the share compared below would be
    // trivially zero.
    ASSERT_GT(with, without);
    // Puts the wages back, so the calculator starts from the case without the bonus.
    TransferWithWages(QStringLiteral("62000"));

    QStringList lines;
    QString share;
    InCalculator([&](FormBonusCS& w) {
        EXPECT_EQ(w.Caption(), "Bonus Calculator");
        EXPECT_TRUE(w.Text2.Text().isEmpty());
        Calculate(w, QStringLiteral("$20,000"));
        lines = w.ResultPanel().Lines();
        share = w.Text1.Text();
    });
    auto line = [](const char* label, int monthly) {
        // With a monthly figure of 554, the line reads "<label>$554 ($6648/Yr)". The panel shows
        // no thousands separators.
        return QStringLiteral("%1$%2 ($%3/Yr)").arg(QLatin1String(label)).arg(monthly).arg(monthly * 12);
    };
    EXPECT_EQ(lines, (QStringList{line("Child Support/Mo Without Bonus: ", without),
                                  line("Child Support/Mo With Estimated Bonus: ", with),
                                  line("Difference In Child Support/Mo: ", with - without), "",
                                  "Calculations Assume Alimony/Mo Transfer Of: $0 ($0/Yr)"}));
    // The share is the yearly difference over the bonus: a difference of 100 a month gives 1200 /
    // 20000 = 0.06.
    EXPECT_EQ(share.toStdString(), runtime::Format((with - without) * 12.0f / 20000.0f, "##.#0%"));
    // The figures outlive the calculator window, so they can be read after it closes.
    const CSBonusFigures& fig = TheCSBonusFigures();
    EXPECT_EQ(fig.AvgBonusYr, 20000.0f);
    EXPECT_EQ(fig.CSNoBonusMo, static_cast<float>(without));
    EXPECT_EQ(fig.CSWithBonusMo, static_cast<float>(with));
}

TEST_F(FormBonusCSTest, TheCaseIsAsItWasAfterwards)
{
    struct Case {
        const char* what;
        QString alimonyBox;
        const char* assumed;
    };
    const Case cases[] = {
        {"no current alimony", QString(), "Calculations Assume Alimony/Mo Transfer Of: $0 ($0/Yr)"},
        {"current alimony with currency signs", QStringLiteral("$1,500"),
         "Calculations Assume Alimony/Mo Transfer Of: $1500 ($18000/Yr)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenCase(c.alimonyBox);
        Form1& f1 = FormInstance<Form1>();
        Form13& f13 = FormInstance<Form13>();
        // A full copy of the model, compared with operator== once the calculator has run its bonus
        // case and closed.
        const CaseModel before = TheModel();
        const QString earnedText = f13.PayerEarned.Text();
        const QString transferText = f1.ChildSupport.Text();
        const QString grossText = f1.PayGrossInc.Text();
        // The drawn transfer panel and the Other party's column must also survive the calculator's
        // internal run.
        const QStringList drawn = Lines(Results().Picture3);
        const QStringList column = Lines(Results().Picture6);

        QString assumed;
        InCalculator([&](FormBonusCS& w) {
            Calculate(w, QStringLiteral("25000"));
            // The last panel line is the alimony assumption, taken from the box text after
            // currency signs are removed: "$1,500" becomes 1500 a month and 18000 a year.
            assumed = w.ResultPanel().Lines().last();
        });
        EXPECT_EQ(assumed, c.assumed);
        EXPECT_TRUE(TheModel() == before) << "the model holds the case without the bonus";
        EXPECT_EQ(f13.PayerEarned.Text(), earnedText);
        EXPECT_EQ(f1.ChildSupport.Text(), transferText);
        EXPECT_EQ(f1.PayGrossInc.Text(), grossText);
        EXPECT_EQ(f1.CurrentMaintTransfer.Text(), c.alimonyBox) << "the current alimony box keeps its own text";
        EXPECT_EQ(Lines(Results().Picture3), drawn);
        EXPECT_EQ(Lines(Results().Picture6), column);
        // Unloading and flushing lets the next case's OpenCase start from a freshly loaded results
        // window.
        Results().Unload();
        FlushUnloadedForms();
    }
}

TEST_F(FormBonusCSTest, EntriesThatAreNoBonusAreRefusedAndChangeNothing)
{
    OpenCase();
    const CaseModel before = TheModel();
    struct Case {
        std::string typed;
        const char* earned;  // the Other party's wages typed in the income window
    };
    const Case cases[] = {
        {"0", "62000"},   {"-5000", "62000"}, {"letters", "62000"}, {"", "62000"},
        {"2" + std::string(30, '0'), "62000"},                        // beyond what an income box takes
        {"2" + std::string(29, '0'), "900000000000000000000000000000"},  // the wages with it would be
        // No whole figure: never the number the text begins with, nor its digits.
        {"5e00", "62000"}, {"5,5", "62000"}, {"5,00", "62000"}, {"1e3", "62000"}, {"50%", "62000"},
        {"&H10", "62000"}, {"(5000)", "62000"}, {"5 000", "62000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FormInstance<Form13>().PayerEarned.SetText(QString::fromLatin1(c.earned));
        Refresh();
        CalculateCS();
        // Each case has its own baseline, because the loop changes the wages before every run.
        const CaseModel atStart = TheModel();
        InCalculator([&](FormBonusCS& w) {
            // The message box is modal, so its OK answer (Command1) is registered before the entry
            // that raises it.
            ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
            const int beeps = ht::BeepCount();
            Calculate(w, QString::fromStdString(c.typed));
            // Exactly two beeps since the baseline: one from the window and one from the box.
            EXPECT_EQ(ht::BeepCount() - beeps, 2) << "the window's beep and the message box's";
            const ht::ShownEntry box = ht::ShownOfKind("Box").back();
            EXPECT_EQ(box.title, "Entry Error");
            EXPECT_EQ(box.text, "Please ReEnter The Other Party's Average Yearly Bonus");
            EXPECT_EQ(box.buttons, "OK");
            EXPECT_TRUE(w.Text2.HasFocus());
            // The bad entry stays in Text2, focused and ready to retype. Share and result panel
            // stay empty.
            EXPECT_TRUE(ReadyToRetype(w.Text2));
            EXPECT_TRUE(w.Text1.Text().isEmpty());
            EXPECT_TRUE(w.ResultPanel().Lines().isEmpty());
        });
        EXPECT_TRUE(TheModel() == atStart);
        // Still 0, as SetUp left it: a refused entry writes no figures.
        EXPECT_EQ(TheCSBonusFigures().AvgBonusYr, 0.0f);
    }
    // Restoring 62000 and rerunning must give back the original model. This shows that only the
    // loop's wage changes, not the calculator, had altered it.
    FormInstance<Form13>().PayerEarned.SetText(QStringLiteral("62000"));
    Refresh();
    CalculateCS();
    EXPECT_TRUE(TheModel() == before);
}

TEST_F(FormBonusCSTest, TypedCurrencySignsAreIgnored)
{
    OpenCase();
    QStringList plain, signs;
    InCalculator([&](FormBonusCS& w) {
        Calculate(w, QStringLiteral("25000"));
        plain = w.ResultPanel().Lines();
        // Dollar signs, commas, surrounding spaces and ".00" must all read as the same 25000.
        for (const char* typed : {"$25,000", " $ 25,000.00 ", "25,000"}) {
            SCOPED_TRACE(typed);
            Calculate(w, QString::fromLatin1(typed));
            signs = w.ResultPanel().Lines();
            EXPECT_EQ(plain, signs);
        }
    });
    EXPECT_TRUE(ht::ShownOfKind("Box").empty());
    // The last of the four runs leaves 25000 as the yearly bonus.
    EXPECT_EQ(TheCSBonusFigures().AvgBonusYr, 25000.0f);
}

TEST_F(FormBonusCSTest, HelpWindowShowsTheBonusTextAtTheDisplaysSize)
{
    OpenCase();
    InCalculator([&](FormBonusCS& w) {
        ht::AnswerNextModal("Form18", [](Form& help) {
            auto& f = static_cast<Form18&>(help);
            EXPECT_EQ(f.Caption(), "About Bonus Calculator");
            EXPECT_TRUE(f.RichTextBox1.Text().startsWith("Variable Bonus Income: Child Support and Alimony"));
            // The help text is 12 points scaled by the display's smaller scale factor.
            EXPECT_FLOAT_EQ(f.RichTextBox1.FontSize(), static_cast<float>(12.0 * TheModel().DisplayScaleMin));
            // The caret sits at the start with nothing selected, in a locked box.
            EXPECT_EQ(f.RichTextBox1.SelStart(), 0);
            EXPECT_EQ(f.RichTextBox1.SelLength(), 0);
            EXPECT_TRUE(f.RichTextBox1.Locked());
            ht::CloseByUser(help);
        });
        // ButtonPlus2 opens the help window that the handler above answers.
        ht::Click(w.ButtonPlus2);
    });
}

// Printout fixture. Output goes to a PDF in the test's settings directory, and today's date is
// fixed so the printed date line is known.
class BonusPrintoutTest : public FormBonusCSTest {
protected:
    void SetUp() override
    {
        FormBonusCSTest::SetUp();
        pdf_ = settingsDir_->filePath("bonus.pdf");
        Printer().SetOutputPdf(pdf_);
        // A fixed date makes the printout read "Date: 3/5/2024".
        runtime::SetTodayForTesting(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                                std::chrono::day{5}});
    }
    void TearDown() override
    {
        // Clears the fixed date before the base teardown, so later tests see the real date.
        runtime::SetTodayForTesting(std::nullopt);
        FormBonusCSTest::TearDown();
    }

    // Extracts the PDF text with pdftotext in layout mode. A run longer than 30 seconds gives an
    // empty list.
    QStringList PrintedLines() const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf_, QStringLiteral("-")});
        if (!p.waitForFinished(30000))
            return {};
        QStringList lines;
        // Blank lines are dropped and whitespace is collapsed. The "fi" ligature becomes plain
        // "fi" so lines compare with plain strings.
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (!line.simplified().isEmpty())
                lines << line.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
        return lines;
    }

    QString pdf_;
};

TEST_F(BonusPrintoutTest, PrintsTheLastCalculationWithTheCaseAndPreparer)
{
    // Skipped rather than failed where the text extractor is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Preparer");
    // "No" keeps the office line off the printout, as the "Office:" check at the end confirms.
    SaveSetting("Kestrum_Md", "UserPrefs", "OfficeCheck", "No");
    OpenCase();
    InCalculator([&](FormBonusCS& w) {
        // Before any calculation the figures are all 0.
        ht::AnswerNextPrinterDialog(true);
        ht::ChooseMenu(w.PrintTest);
        QStringList zero = PrintedLines();
        EXPECT_TRUE(zero.contains("Other Party's Average Yearly Bonus = $0/Yr"));
        EXPECT_TRUE(zero.contains("PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = .00%"));
        // The first PDF is removed, so the PDF read after the test holds only the second printout.
        QFile::remove(pdf_);

        Calculate(w, QStringLiteral("20000"));
        ht::AnswerNextPrinterDialog(true);
        ht::ChooseMenu(w.PrintTest);
    });
    const CSBonusFigures& fig = TheCSBonusFigures();
    // The printout's money format rounds to whole dollars with no separators.
    auto money = [](float v) { return QString::fromStdString(runtime::Format(v, "$####0")); };
    const QStringList expected = {
        "CHILD SUPPORT BONUS CALCULATOR",
        "Case Name: Smith v. Smith",
        "Prepared By: Pat Preparer",
        "Date: 3/5/2024",
        "Other Party's Average Yearly Bonus = $20000/Yr",
        "PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = " +
            QString::fromStdString(runtime::Format(fig.BonusTransferShare * 100.0, "###.#0")) + "%",
        "Child Support/Mo Without Bonus = " + money(fig.CSNoBonusMo) + " (" + money(fig.CSNoBonusMo * 12) + "/Yr)",
        "Child Support/Mo With Estimated Bonus = " + money(fig.CSWithBonusMo) + " (" +
            money(fig.CSWithBonusMo * 12) + "/Yr)",
        "Difference In Support Amounts/Mo = " + money(fig.CSBonusDiffMo) + " (" + money(fig.CSBonusDiffMo * 12) +
            "/Yr)",
    };
    const QStringList printed = PrintedLines();
    // The nine heading and figure lines, then the eight-line note and nothing more.
    ASSERT_GE(printed.size(), expected.size() + 8) << printed.join('\n').toStdString();
    EXPECT_EQ(printed.mid(0, expected.size()), expected) << printed.join('\n').toStdString();
    // The note: eight lines, the first as the printout starts it.
    EXPECT_TRUE(printed[expected.size()].startsWith("Note: The simplest way to handle variable bonus income"));
    EXPECT_EQ(printed.size(), expected.size() + 8);
    EXPECT_FALSE(printed.join(' ').contains("Office:"));
    // Unlike the calculator's panel, the printout has no alimony line.
    EXPECT_FALSE(printed.join(' ').contains("Alimony")) << "the printout leaves the alimony out";
}

TEST_F(BonusPrintoutTest, CancelledPrinterDialogPrintsNothing)
{
    OpenCase();
    InCalculator([&](FormBonusCS& w) {
        // A cancelled dialog must leave no PDF and raise no message box.
        ht::AnswerNextPrinterDialog(false);
        ht::ChooseMenu(w.PrintTest);
    });
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_TRUE(ht::ShownOfKind("Box").empty());
}

// PlainAmountText writes at most seven significant digits and never uses an exponent.
TEST(PlainAmountText, SevenDigitsWrittenOut)
{
    struct Case {
        float amount;
        const char* text;
    };
    const Case cases[] = {
        {36000.0f, "36000"},
        {1234.5f, "1234.5"},
        {100000.0078125f, "100000"},
        {123456.78f, "123456.8"},
        {12345678.0f, "12345680"},  // no exponent form: the income box would not read it
        {-2500.0f, "-2500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlainAmountText(c.amount), c.text) << c.amount;
}

} // namespace
