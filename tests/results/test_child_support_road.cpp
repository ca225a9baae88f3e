// The child support road end to end, driven as a user drives it: the case typed into the case
// window, each party's income typed into its income window, the overnights into the
// parenting-time window, then the child support button; an entry the button refuses typed again,
// the results window's panels, the report saved as a PDF file, and the bonus calculator, all
// headless.
//
// The incomes are typed as income free of tax, so the results are the guideline's own figures of
// 2,000 and 3,000 a month (a schedule amount of 924 for one child), known from the guideline's
// worked examples rather than from the engine under test.
#include "ResultsTestSupport.h"
#include "RefusedEntry.h"

#include "../platform/test_pdf_tools.h"

#include "caseentry/Form1.h"
#include "engine/Schedule.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "parenting/Form16.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "results/FormBonusCS.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/Form17.h"
#include "shell/FormVS.h"

#include <QStandardPaths>

#include <functional>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

class ChildSupportRoadTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        // As every start of the program leaves it.
        SaveSetting("Kestrum_2024_Md", "UserPrefs", "Formula", "Proposed");
    }

    struct Entry {
        const char* custody;       // "Cust", "NonCust", "Shared", "Split"
        const char* minors;
        const char* claimMonthly;  // income free of tax, a month
        const char* payerMonthly;
        bool claimHead = true;     // head of household, else single
        bool payerHead = false;
    };

    // The case window as a user fills it: name, children, custody, each party's tax status and
    // dependents, no expenses; then each party's monthly income typed into its income window.
    static Form1& TypeCase(const Entry& e)
    {
        Form1& f = Shown<Form1>();
        ht::TypeInto(f.ClaimantName, "Smith v. Smith");
        ht::TypeInto(f.NumChild, e.minors);
        ht::TypeInto(f.MinChild, e.minors);
        const std::string custody = e.custody;
        ht::ChooseOption(custody == "Cust"      ? f.CustodialOption
                         : custody == "NonCust" ? f.NonCustodialOption
                         : custody == "Shared"  ? f.SharedOption
                                                : f.SplitOption);
        ht::ChooseOption(e.claimHead ? f.ClaimHeadHouse : f.ClaimSingle);
        ht::ChooseOption(e.payerHead ? f.PayerHeadHouse : f.PayerSingle);
        for (TextBox* count : {&f.ClaimDependents, &f.PayerDependents})
            ht::TypeInto(*count, "1");
        for (TextBox* count : {&f.ClaimDepend17, &f.ClaimDepend6, &f.PayerDepend17, &f.PayerDepend6})
            ht::TypeInto(*count, "0");
        for (TextBox* amount : {&f.ClaimDayCare, &f.OtherDayCare, &f.ClaimNumCare, &f.OtherNumCare, &f.ClaimHealthCare,
                                &f.OtherHealthCare, &f.ClaimExtraord, &f.OtherExtraord, &f.ClaimMed, &f.OtherMed,
                                &f.ClaimSpecial, &f.OtherSpecial})
            ht::TypeInto(*amount, "0");
        TypeIncome(f.EnterClaimIncome, "Form12", [&](IncomeWindow& w) { ht::TypeInto(w.Free, e.claimMonthly); });
        TypeIncome(f.EnterPayerIncome, "Form13", [&](IncomeWindow& w) { ht::TypeInto(w.Free, e.payerMonthly); });
        return f;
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

    // The parenting-time window opened with its button, the Claimant's nights typed per child.
    static void TypeNights(Form1& f, const std::vector<const char*>& claimNights)
    {
        ht::AnswerNextModal("Form16", [&](Form& w) {
            auto& f16 = static_cast<Form16&>(w);
            for (size_t i = 0; i < claimNights.size(); ++i)
                ht::ReplaceText(f16.ClaimDays[static_cast<int>(i)], claimNights[i]);
            ht::CloseByUser(w);
        });
        ht::Click(f.SharedCalc);
    }

    static QString Transfer() { return Lines(Results().Picture3).value(0); }
};

TEST_F(ChildSupportRoadTest, SoleCustodyEitherWay)
{
    struct Case {
        Entry entry;
        const char* transfer;
        const char* box;  // the case window's hidden result
        const char* claimSupport;
    };
    const Case cases[] = {
        {{"Cust", "1", "2000", "3000"}, " Child Support Is $554 Per Month.  Payable By Other Parent. ", "$554",
         " Child Support/Month\t$554"},
        {{"NonCust", "1", "2000", "3000", false, true}, " Child Support Is -$370 Per Month.  Payable By Claimant. ",
         "-$370", " Child Support/Month\t-$370"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.custody);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = TypeCase(c.entry);
        ht::Click(f.ChildSupportButton);

        Form5& r = Results();
        EXPECT_TRUE(r.Visible());
        EXPECT_FALSE(f.Visible());
        EXPECT_EQ(r.ClaimantName.Text(), " Smith v. Smith");
        EXPECT_EQ(r.Frame10.Caption(), "Using The Child Support Tables Effective 7/1/22");
        EXPECT_EQ(Transfer(), c.transfer);
        EXPECT_EQ(f.ChildSupport.Text(), c.box);
        EXPECT_EQ(LineStarting(r.Picture5, " Gross Income"), " Gross Income\t$24,000");
        EXPECT_EQ(LineStarting(r.Picture6, " Gross Income"), " Gross Income\t$36,000");
        EXPECT_EQ(LineStarting(r.Picture5, " Child Support/Month"), c.claimSupport);
        EXPECT_EQ(Lines(r.Picture2).value(0), " Basic Support: \t$924");
        EXPECT_EQ(TheModel().IncomeChangeState, 1);
        EXPECT_TRUE(ht::ShownOfKind("Box").empty());

        // Back to the case window: the results window goes.
        ht::Click(r.ReturnToDataCommand);
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(IsInstanceLoaded<Form5>());
    }
}

TEST_F(ChildSupportRoadTest, SharedCustodyFromTheParentingTimeWindow)
{
    // 100 nights with the Claimant: a share of .274, so the Claimant files single and the Other
    // party as head of household, as the shared-custody filing questions expect.
    Form1& f = TypeCase({"Shared", "1", "2000", "3000", false, true});
    TypeNights(f, {"100"});
    ht::Click(f.ChildSupportButton);
    Form5& r = Results();
    ASSERT_TRUE(r.Visible());
    EXPECT_EQ(r.Frame1.Caption(), "Claimant (shared cust.)");
    EXPECT_EQ(Lines(r.Picture1).value(0), " Claimant's Basic (Adjusted by 1.06)  \t$587");
    EXPECT_EQ(Lines(r.Picture4).value(0), " Other's Basic Obligation  \t$832");
    EXPECT_EQ(Lines(r.Picture3).mid(0, 2),
              (QStringList{" Child Support Is -$198 Per Month.  Payable By Claimant.  Shared: Sum Of Days Formula "
                           "(Using 1.5 Times Basic).",
                           " (.274 Of $832) Minus (.726 Of $587)  Is The Net Transfer"}));
    EXPECT_TRUE(Lines(r.Picture7).contains(" Claimant's Nights\t = 100.0"));
    EXPECT_TRUE(Lines(r.Picture7).contains(" Other's Nights\t = 265.0"));
    EXPECT_EQ(Lines(r.Picture8).value(0).remove('\t'),
              "1 Child:  Basic Support/Mo Is -$198 - 100.0 Claimant Av. Nights, 265.0 Other's Av. Nights");
    EXPECT_EQ(f.ChildSupport.Text(), "-$198");
    EXPECT_TRUE(ht::ShownOfKind("Box").empty()) << "sole custody gives more: no notice";
}

TEST_F(ChildSupportRoadTest, SharedCustodyThatSoleCustodyBeatsGivesTheNoticeOverTheResults)
{
    // 1,500 and 3,500 a month, 273 nights with the Claimant: shared 693.20, sole custody 647.
    Form1& f = TypeCase({"Shared", "1", "1500", "3500", true, false});
    TypeNights(f, {"273"});
    QString drawnAtNotice;
    QString boxAtNotice;
    ht::AnswerNextModal("Box", [&](Form& box) {
        drawnAtNotice = Transfer();
        boxAtNotice = f.ChildSupport.Text();
        ht::ClickButtonAnswer("Command1")(box);
    });
    ht::Click(f.ChildSupportButton);

    const auto boxes = ht::ShownOfKind("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Case Type Notice");
    EXPECT_EQ(boxes[0].buttons, "OK");
    EXPECT_EQ(boxes[0].text, "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be $647 "
                             "Which Is Lower Than The Shared Custody Support Of $693 Just Calculated. You Probably "
                             "Want To Run This Case As Sole Custody. ");
    // The notice comes over the shared results already drawn, before the case window's box.
    EXPECT_TRUE(drawnAtNotice.startsWith(" Child Support Is $693 Per Month."));
    EXPECT_NE(boxAtNotice, "$693");
    EXPECT_EQ(f.ChildSupport.Text(), "$693");
    EXPECT_EQ(TheModel().CustodyType, "Shared");
    EXPECT_EQ(TheModel().CompareSoleFlag, 0);
}

TEST_F(ChildSupportRoadTest, SplitCustodyTwoFamilies)
{
    Form1& f = TypeCase({"Split", "2", "2000", "3000", true, true});
    ht::ChooseOption(f.ClaimChild[0]);  // the younger with the Claimant
    ht::ChooseOption(f.OtherChild[1]);
    ht::Click(f.ChildSupportButton);
    Form5& r = Results();
    ASSERT_TRUE(r.Visible());
    EXPECT_EQ(r.Frame2.Caption(), "Other (split custody)");
    EXPECT_EQ(Lines(r.Picture1).value(0), " Claimant's Basic Ob. To Fam 2 \t$370");
    EXPECT_EQ(Lines(r.Picture4).value(0), " Other's Basic Ob. To Fam 1 \t$554");
    EXPECT_EQ(Lines(r.Picture3).mid(0, 2),
              (QStringList{" Child Support Is $184 Per Month.  Payable By Other Parent.  Uses Dual Worksheets For Split "
                           "Custody.",
                           " ($554) Minus ($370)  Is The Net Transfer"}));
    const QStringList tiers = Lines(r.Picture8);
    ASSERT_EQ(tiers.size(), 2);
    EXPECT_EQ(QString(tiers[0]).remove('\t'), "2 Children:  Basic Support/Mo Is $184 - 1,1 Split");
    EXPECT_EQ(QString(tiers[1]).remove('\t'), "1 Child:  Basic Support/Mo Is $554 - 1,0 Split");
    EXPECT_TRUE(Lines(r.Picture7).contains(" Claimant's Children\t =  1 "));
    EXPECT_EQ(f.ChildSupport.Text(), "$184");
}

TEST_F(ChildSupportRoadTest, AboveTheScheduleWithEachExtrapolationChoice)
{
    struct Case {
        const char* item;
        bool extrapolate;
        ScheduleExtensionMarks marks;
        const char* note;
    };
    const Case cases[] = {
        {"dont", false, {}, " Combined Gross Income Is Greater Than $30,000.  Basic Support Is Limited By The Schedule Table."},
        {"Curve", true, {false, true},
         " Combined Gross Income Is Greater Than $30,000.  Basic Support Parabolically Extrapolated Beyond The "
         "Schedule Table."},
        {"Linear", true, {true, false},
         " Combined Gross Income Is Greater Than $30,000.  Basic Support Linearly Extrapolated Beyond The Schedule "
         "Table."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = TypeCase({"Cust", "1", "20000", "20000"});
        ht::ChooseMenu(*dynamic_cast<Menu*>(f.FindControl(QString::fromLatin1(c.item))));
        ht::Click(f.ChildSupportButton);
        Form5& r = Results();
        ASSERT_TRUE(r.Visible());
        EXPECT_TRUE(dynamic_cast<Menu*>(r.FindControl(QString::fromLatin1(c.item)))->Checked());
        EXPECT_EQ(Lines(r.Picture3).value(1), c.note);
        // The basic support of a combined 40,000 a month, as the schedule gives it for the choice.
        const double basic = std::round(ScheduleBasicSupport(1, 40000.0, c.extrapolate, c.marks));
        EXPECT_EQ(Lines(r.Picture2).value(0).toStdString(), " Basic Support: \t" + runtime::Format(basic, "$###,##0"));
    }
}

TEST_F(ChildSupportRoadTest, AMinorWithoutNightsRefusesTheSharedRun)
{
    Form1& f = TypeCase({"Shared", "2", "2000", "3000", false, true});
    TypeNights(f, {"100", "100"});
    // A third minor after the parenting-time window was closed: its nights were never entered.
    ht::ReplaceText(f.NumChild, "3");
    ht::ReplaceText(f.MinChild, "3");
    ht::ChooseOption(f.SharedOption);
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
    ht::Click(f.ChildSupportButton);
    const ht::ShownEntry refused = ht::ShownOfKind("Box").back();
    EXPECT_EQ(refused.title, "Entry Error");
    EXPECT_EQ(refused.text, "Please Enter The Percentage Of Time Children Are In Claimant's Possession (As A Decimal)");
    EXPECT_FALSE(IsInstanceLoaded<Form5>());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.SharedCalc);

    // With the third child's nights entered the case runs.
    TypeNights(f, {"100", "100", "100"});
    ht::Click(f.ChildSupportButton);
    EXPECT_TRUE(Results().Visible());
    EXPECT_TRUE(Transfer().startsWith(" Child Support Is -$"));
}

TEST_F(ChildSupportRoadTest, AnEntryRetypedAfterItsRefusalReplacesTheRefusedText)
{
    // The figure typed straight after the message's OK must be the box's whole entry, not one
    // more character behind the refused text: each refused text here would stay refused so.
    struct Row {
        TextBox Form1::*box;
        const char* refused;
        const char* message;
        const char* retyped;  // what the case had: the run gives its support again
    };
    const Row rows[] = {
        {&Form1::ClaimSpecial, "P",
         "Please ReEnter Claimant's Monthly Visitation Transportation and Child Education Expenses, Or Enter A $0 If "
         "There Are No Payments",
         "0"},
        {&Form1::OtherDayCare, "-5",
         "Please ReEnter Other Parent's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments", "0"},
        // A count begun with a thousands comma: the keys that make no count are refused as typed.
        {&Form1::ClaimDependents, "1,",
         "Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)", "1"},
        {&Form1::PayerDepend17, "1,",
         "Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For The Federal Child Tax "
         "Credit), Or Enter 0 If None",
         "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = TypeCase({"Cust", "1", "2000", "3000"});
        ExpectRetypedEntryTaken(f.*(row.box), row.refused, [&f] { ht::Click(f.ChildSupportButton); }, row.message,
                                row.retyped);
        EXPECT_TRUE(Results().Visible());
        EXPECT_EQ(Transfer().toStdString(), " Child Support Is $554 Per Month.  Payable By Other Parent. ");
    }
}

TEST_F(ChildSupportRoadTest, ReportSavedAsPdfReadsInOrder)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    runtime::SetTodayForTesting(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                            std::chrono::day{5}});
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Preparer");
    Form1& f = TypeCase({"Cust", "2", "2000", "3000"});
    ht::Click(f.ChildSupportButton);
    ht::ChooseMenu(Results().PreviewCS);
    const QString pdf = settingsDir_->filePath("road.pdf");
    ht::AnswerNextFileDialog(pdf);
    ht::ChooseMenu(FormInstance<FormVS>().SaveAsPDF);
    ht::Click(FormInstance<Form17>().OK);
    runtime::SetTodayForTesting(std::nullopt);

    QStringList lines;
    for (const QString& line : pdftools::Text(pdf).replace(QChar(0xFB01), QStringLiteral("fi")).split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    const QStringList expected = {
        "Child Support Report For: Smith v. Smith",
        "Prepared By: Pat Preparer",
        "Date: 3/5/2024",
        "Claimant (custodial) Other Parent (non-custodial) Case Data",
        "Gross Income $24,000 Gross Income $36,000 Number Of Children =2",
        "Income/Month $2,000 Income/Month $3,000",
        "Child Support/Month " + QString::fromStdString(runtime::Format(TheModel().CSResult.CSTransferMo, "$##,###,##0")),
        "% Of Combined Adj. Gross 40.00% % Of Combined Adj. Gross 60.00%",
        "Presumed Monthly Child Support Calculation Total Support",
        "Child Support Transfer (Using The Post 7/1/22 Tables)",
        "Child Support Is " + f.ChildSupport.Text() + " Per Month.",
        "Payable By Other Parent.",
        "Tiered Child Support",
        "Without Net Expense Obligation Of $0",
        "2 Children: Basic Support/Mo Is " + f.ChildSupport.Text(),
        "1 Child: Basic Support/Mo Is $554",
        "Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent.",
        "Smith v. Smith 3/5/2024 Page 1 of 1",
    };
    qsizetype at = 0;
    for (const QString& want : expected) {
        qsizetype found = -1;
        for (qsizetype i = at; i < lines.size() && found < 0; ++i)
            if (lines[i].startsWith(want))
                found = i;
        ASSERT_GE(found, 0) << "missing or out of order: " << want.toStdString() << "\n"
                            << lines.join('\n').toStdString();
        at = found + 1;
    }
}

TEST_F(ChildSupportRoadTest, BonusCalculatorAgainstTheWagesTypedByHandAndTheCaseUnchanged)
{
    Form1& f = TypeCase({"Cust", "1", "2000", "3000"});
    ht::Click(f.ChildSupportButton);
    ASSERT_EQ(f.ChildSupport.Text(), "$554");
    const CaseModel before = TheModel();
    const QStringList drawn = Lines(Results().Picture6);

    QStringList lines;
    ht::AnswerNextModal("FormBonusCS", [&](Form& w) {
        auto& bonus = static_cast<FormBonusCS&>(w);
        ht::TypeInto(bonus.Text2, "$20,000");
        ht::Click(bonus.ButtonPlus1);
        lines = bonus.ResultPanel().Lines();
        ht::CloseByUser(w);
    });
    ht::ChooseMenu(Results().RunCSBonus);
    EXPECT_TRUE(TheModel() == before) << "the case as it was before the calculation";
    EXPECT_EQ(Lines(Results().Picture6), drawn);
    EXPECT_EQ(f.ChildSupport.Text(), "$554");
    EXPECT_EQ(f.CurrentMaintTransfer.Text(), "") << "an empty current alimony stays empty";
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Child Support/Mo Without Bonus: $554 ($6648/Yr)");
    EXPECT_EQ(lines[4], "Calculations Assume Alimony/Mo Transfer Of: $0 ($0/Yr)");

    // The same bonus typed by hand as the Other party's yearly wages gives the same transfer.
    ht::Click(Results().ReturnToDataCommand);
    TypeIncome(f.EnterPayerIncome, "Form13", [](IncomeWindow& w) {
        ht::ChooseMenu(w.Yearly);
        ht::TypeInto(w.Earned, "20000");
    });
    ht::Click(f.ChildSupportButton);
    const int withWages = static_cast<int>(runtime::Val(QString(f.ChildSupport.Text()).remove('$').remove(',').toStdString()));
    EXPECT_EQ(lines[1].toStdString(), "Child Support/Mo With Estimated Bonus: $" + std::to_string(withWages) + " ($" +
                                          std::to_string(withWages * 12) + "/Yr)");
    EXPECT_EQ(lines[2].toStdString(), "Difference In Child Support/Mo: $" + std::to_string(withWages - 554) + " ($" +
                                          std::to_string((withWages - 554) * 12) + "/Yr)");
}

} // namespace
