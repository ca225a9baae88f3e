// The child support road under the user's language: a sole-custody case with cents typed into
// the case window and both income windows, the child support button, the results window, the
// report saved as a PDF file and the case saved to a file. Under a decimal-comma or the Turkish
// locale every text, figure and byte is the one the program gives under "C"; a case file saved
// under "C" opens and computes the same under them.
#include "LocaleTest.h"

#include "../platform/test_pdf_tools.h"
#include "../results/ResultsTestSupport.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "platform/ControlDump.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "results/FormBonusCS.h"
#include "runtime/Runtime.h"
#include "shell/Form17.h"
#include "shell/FormVS.h"

#include <QFile>

#include <chrono>
#include <clocale>
#include <functional>
#include <map>
#include <string>

using namespace platform;
namespace ht = platform::testing;

namespace {

// What the user sees and keeps of one run.
struct RoadOutcome {
    QStringList boxes;           // message boxes shown
    QStringList results;         // the results window's panels, line by line
    QStringList caseWindow;      // the case window's controls
    QString childSupport;        // the case window's result box
    CaseModel model;
    QString report;              // the report's PDF text
    QStringList bonus;           // the bonus calculator's figures for a bonus of 12 million
    QByteArray caseFile;         // the case saved
};

class LocaleRoadTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        ASSERT_TRUE(pdftools::Available()) << "pdftotext and pdfinfo are needed: install the Debian package "
                                              "poppler-utils (tools/setup.sh does it)";
        SaveSetting("Kestrum_2024_Md", "UserPrefs", "Formula", "Proposed");
        SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Preparer");
        runtime::SetTodayForTesting(
            std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3}, std::chrono::day{5}});
    }
    void TearDown() override
    {
        runtime::SetTodayForTesting(std::nullopt);
        ResultsTest::TearDown();
    }

    QString File(const QString& name) const { return settingsDir_->filePath(name); }

    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Opens a party's income window with its button, lets `work` type into it and closes it.
    static void TypeIncome(CommandButton& button, const char* window, const std::function<void(IncomeWindow&)>& work)
    {
        ht::AnswerNextModal(window, [&](Form& w) {
            work(static_cast<IncomeWindow&>(w));
            ht::CloseByUser(w);
        });
        ht::Click(button);
    }

    // Two minors with the Claimant, day care of 640.50 a month for both, earnings of 3,250.75 and
    // 5,400.40 a month.
    static Form1& TypeCase()
    {
        Form1& f = Shown<Form1>();
        ht::TypeInto(f.ClaimantName, "Smith v. Smith");
        ht::TypeInto(f.NumChild, "2");
        ht::TypeInto(f.MinChild, "2");
        ht::ChooseOption(f.CustodialOption);
        ht::ChooseOption(f.ClaimHeadHouse);
        ht::ChooseOption(f.PayerSingle);
        // The Claimant's exemptions: herself and both children, who are under six.
        ht::TypeInto(f.ClaimDependents, "3");
        ht::TypeInto(f.PayerDependents, "1");
        ht::TypeInto(f.ClaimDepend17, "2");
        ht::TypeInto(f.ClaimDepend6, "2");
        ht::TypeInto(f.PayerDepend17, "0");
        ht::TypeInto(f.PayerDepend6, "0");
        ht::TypeInto(f.ClaimDayCare, "640.50");
        ht::TypeInto(f.ClaimNumCare, "2");
        for (TextBox* amount : {&f.OtherDayCare, &f.OtherNumCare, &f.ClaimHealthCare, &f.OtherHealthCare,
                                &f.ClaimExtraord, &f.OtherExtraord, &f.ClaimMed, &f.OtherMed, &f.ClaimSpecial,
                                &f.OtherSpecial})
            ht::TypeInto(*amount, "0");
        TypeIncome(f.EnterClaimIncome, "Form12", [](IncomeWindow& w) { ht::TypeInto(w.Earned, "3,250.75"); });
        TypeIncome(f.EnterPayerIncome, "Form13", [](IncomeWindow& w) { ht::TypeInto(w.Earned, "5,400.40"); });
        return f;
    }

    static QStringList ResultLines()
    {
        Form5& r = Results();
        QStringList lines;
        for (const PictureBox* box : {&r.Picture1, &r.Picture2, &r.Picture3, &r.Picture4, &r.Picture5, &r.Picture6,
                                      &r.Picture7, &r.Picture8})
            lines << Lines(*box) << QStringLiteral("--");
        return lines;
    }

    static QStringList BoxTexts()
    {
        QStringList texts;
        for (const ht::ShownEntry& e : ht::ShownOfKind(QStringLiteral("Box")))
            texts << e.title + QStringLiteral(": ") + e.text;
        return texts;
    }

    // The report previewed from the results window and saved as a PDF file; its text.
    QString ReportText(const QString& name)
    {
        ht::ChooseMenu(Results().PreviewCS);
        const QString pdf = File(name);
        ht::AnswerNextFileDialog(pdf);
        ht::ChooseMenu(FormInstance<FormVS>().SaveAsPDF);
        ht::Click(FormInstance<Form17>().OK);
        ht::ChooseMenu(FormInstance<FormVS>().Exit);
        return pdftools::Text(pdf);
    }

    // The child support button pressed; what the results window, the report and a saved case file
    // hold.
    RoadOutcome ChildSupport(Form1& f, const QString& tag)
    {
        RoadOutcome out;
        ht::Click(f.ChildSupportButton);
        out.boxes = BoxTexts();
        if (!IsInstanceLoaded<Form5>() || !Results().Visible())
            return out;
        out.results = ResultLines();
        out.childSupport = f.ChildSupport.Text();
        out.report = ReportText(tag + QStringLiteral(".pdf"));
        // A bonus that takes the wages past ten million, which the income box is given written out.
        ht::AnswerNextModal("FormBonusCS", [&](Form& w) {
            auto& calculator = static_cast<FormBonusCS&>(w);
            ht::TypeInto(calculator.Text2, "$12,000,000");
            ht::Click(calculator.ButtonPlus1);
            out.bonus = calculator.ResultPanel().Lines();
            out.bonus << calculator.Text1.Text();
            ht::CloseByUser(w);
        });
        ht::ChooseMenu(Results().RunCSBonus);
        ht::Click(Results().ReturnToDataCommand);
        out.model = TheModel();
        out.caseWindow = DumpControls(f);
        const QString path = File(tag + QStringLiteral(".QDX"));
        ht::AnswerNextFileDialog(path);
        ht::ChooseMenu(f.Save);
        out.caseFile = Bytes(path);
        return out;
    }

    static void NewProgram()
    {
        DiscardAllForms();
        TheModel().Reset();
        ht::ClearLog();
    }

    static void ExpectSame(const RoadOutcome& got, const RoadOutcome& c)
    {
        EXPECT_EQ(got.boxes, c.boxes);
        EXPECT_EQ(got.results, c.results);
        EXPECT_EQ(got.childSupport, c.childSupport);
        EXPECT_EQ(got.caseWindow, c.caseWindow);
        EXPECT_TRUE(got.model == c.model) << "the case model differs: yearly gross " << got.model.ClaimIncome.GrossIncYr
                                          << " (under C " << c.model.ClaimIncome.GrossIncYr << "), child support "
                                          << got.model.CSResult.CSTransferMo << " (under C "
                                          << c.model.CSResult.CSTransferMo << ")";
        EXPECT_EQ(got.report.toStdString(), c.report.toStdString());
        EXPECT_EQ(got.bonus, c.bonus);
        EXPECT_EQ(got.caseFile.toStdString(), c.caseFile.toStdString());
    }
};

TEST_F(LocaleRoadTest, TheCaseTypedUnderEveryLocaleGivesTheFiguresOfC)
{
    std::map<std::string, RoadOutcome> outcomes;
    for (const std::string& name : testlocale::CThenUserLocales()) {
        SCOPED_TRACE(name);
        NewProgram();
        testlocale::UserLocaleScope locale(name.c_str());
        ASSERT_TRUE(locale.Set());
        Form1& f = TypeCase();
        outcomes[name] = ChildSupport(f, QString::fromStdString(name));
    }

    // Under "C": the case as the guidelines give it.
    const RoadOutcome& c = outcomes.at("C");
    EXPECT_TRUE(c.boxes.isEmpty()) << c.boxes.join('\n').toStdString();
    ASSERT_FALSE(c.results.isEmpty());
    EXPECT_TRUE(c.results.contains(QStringLiteral(" Gross Income\t$39,009"))) << c.results.join('\n').toStdString();
    EXPECT_TRUE(c.results.contains(QStringLiteral(" Gross Income\t$64,805"))) << c.results.join('\n').toStdString();
    EXPECT_EQ(c.childSupport, "$1,514");
    EXPECT_EQ(c.model.ClaimIncome.GrossIncYr, 39009.0f);
    EXPECT_EQ(c.model.ClaimDayCareMo, 640.5f);
    EXPECT_FALSE(c.caseFile.isEmpty());
    ASSERT_EQ(c.bonus.size(), 6);
    EXPECT_EQ(c.bonus[0], "Child Support/Mo Without Bonus: $1514 ($18168/Yr)");
    EXPECT_TRUE(c.bonus[1].startsWith("Child Support/Mo With Estimated Bonus: $")) << c.bonus[1].toStdString();
    EXPECT_NE(c.bonus[1], "Child Support/Mo With Estimated Bonus: $1514 ($18168/Yr)");

    for (const char* name : testlocale::kUserLocales) {
        SCOPED_TRACE(name);
        ExpectSame(outcomes.at(name), c);
    }
}

TEST_F(LocaleRoadTest, ACaseFileSavedUnderCOpensSavesAndComputesTheSameUnderEveryLocale)
{
    // Under "C": the case typed and saved; opened, saved again and computed.
    const QString saved = File(QStringLiteral("saved-under-C.QDX"));
    std::map<std::string, QByteArray> savedAgain;
    std::map<std::string, RoadOutcome> outcomes;
    for (const std::string& name : testlocale::CThenUserLocales()) {
        SCOPED_TRACE(name);
        NewProgram();
        testlocale::UserLocaleScope locale(name.c_str());
        ASSERT_TRUE(locale.Set());
        if (name == "C") {
            TypeCase();
            ht::AnswerNextFileDialog(saved);
            ht::ChooseMenu(FormInstance<Form1>().Save);
            NewProgram();
        }
        ht::AnswerNextFileDialog(saved);
        ht::ChooseMenu(Shown<Form1>().Open);
        const QString again = File(QString::fromStdString(name) + QStringLiteral("-again.QDX"));
        ht::AnswerNextFileDialog(again);
        ht::ChooseMenu(FormInstance<Form1>().Save);
        savedAgain[name] = Bytes(again);
        outcomes[name] = ChildSupport(FormInstance<Form1>(), QString::fromStdString(name));
    }

    const RoadOutcome& c = outcomes.at("C");
    ASSERT_FALSE(c.results.isEmpty());
    EXPECT_TRUE(c.boxes.isEmpty()) << c.boxes.join('\n').toStdString();
    ASSERT_FALSE(savedAgain.at("C").isEmpty());
    for (const char* name : testlocale::kUserLocales) {
        SCOPED_TRACE(name);
        EXPECT_EQ(savedAgain.at(name).toStdString(), savedAgain.at("C").toStdString()) << "opened and saved again";
        ExpectSame(outcomes.at(name), c);
    }
}

} // namespace
