// The next client: a case worked through every window, then a second case entered after "Clear
// All Data" or opened from its file over the first. The second case's child support, alimony,
// tax credits and saved file are those of the same case in a fresh program; nothing of the first
// case reaches a figure. The worksheet, the alimony tax treatment and the preferences are what a
// new case keeps on purpose.
#include "CaseFileTest.h"

#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "casefilecalc/CaseFileItems.h"
#include "engineui/Form10.h"
#include "income/Form23.h"
#include "results/Form5.h"
#include "results/FormBonusCS.h"

#include <QStringList>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

// What the user reads and keeps of the second case.
struct CaseOutcome {
    QStringList boxes;          // the message boxes shown
    QStringList childSupport;   // the child support results, panel by panel
    QString transfer;           // the case window's child support
    QStringList alimony;        // the alimony results, panel by panel
    QStringList credits;        // both parties' tax credits
    std::vector<std::string> file;  // the case saved, item by item, the worksheet's items left out
    CaseModel model;            // the program-wide values at the end
};

class NewCaseTest : public CaseFileTest {
protected:
    void SetUp() override
    {
        CaseFileTest::SetUp();
        FreshFigures();
    }

    // What a fresh program starts with beyond its windows and its model.
    static void FreshFigures()
    {
        TheCSBonusFigures() = CSBonusFigures{};
        TheAlimonyBonusFigures() = AlimonyBonusFigures{};
    }

    static void TypeIncome(CommandButton& button, const char* window, const std::function<void(IncomeWindow&)>& work)
    {
        ht::AnswerNextModal(window, [&](Form& w) {
            work(static_cast<IncomeWindow&>(w));
            ht::CloseByUser(w);
        });
        ht::Click(button);
    }

    static QStringList Boxes()
    {
        QStringList texts;
        for (const ht::ShownEntry& e : ht::ShownOfKind(QStringLiteral("Box")))
            texts << e.title + QStringLiteral(": ") + e.text;
        return texts;
    }

    // ---- the first case ------------------------------------------------------------------------

    static void ChildSupportRun(const std::function<void(Form5&)>& inResults = {})
    {
        Form1& f = CaseWindow();
        ht::Click(f.ChildSupportButton);
        ASSERT_TRUE(IsInstanceLoaded<Form5>()) << Boxes().join('\n').toStdString();
        Form5& r = FormInstance<Form5>();
        if (inResults)
            inResults(r);
        ht::Click(r.ReturnToDataCommand);
        FlushUnloadedForms();
    }

    // A shared case with something in every window: both income windows (itemized deductions, the
    // earned income credit, age 65, support paid to earlier families), both columns of both
    // business windows, the parenting time and the worksheet; child support with the bonus
    // calculator, imputed wages, alimony with its bonus calculator, a user's award, its present
    // value and the tax credits, and last a split arrangement computed.
    void WorkFirstCase()
    {
        FillCase(Custody::Shared);
        Form1& f = CaseWindow();
        f.Show();
        f.OptionTaxedToPayer.SetValue(true);
        ht::ReplaceText(f.ClaimNumCare, "1");  // one child more than half the year with the Claimant
        // The Claimant has the children less than half the year but stays head of household.
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command2"));

        ChildSupportRun([](Form5& r) {
            ht::AnswerNextModal("FormBonusCS", [](Form& w) {
                auto& bonus = static_cast<FormBonusCS&>(w);
                ht::TypeInto(bonus.Text2, "$20,000");
                ht::Click(bonus.ButtonPlus1);
                ht::CloseByUser(w);
            });
            ht::ChooseMenu(r.RunCSBonus);
        });

        // The Other party's wages imputed at the census median.
        TypeIncome(f.EnterPayerIncome, "Form13", [](IncomeWindow& w) {
            ht::AnswerNextModal("Form23", [](Form& d) {
                ht::ChooseOption(static_cast<Form23&>(d).MedianImpute);
                ht::CloseByUser(d);
            });
            ht::ChooseMenu(w.Impute);
        });

        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command2"));  // head of household all the same
        ht::Click(f.AlimonyButton);
        ASSERT_TRUE(IsInstanceLoaded<Form3>()) << Boxes().join('\n').toStdString();
        Form3& a = FormInstance<Form3>();
        ht::AnswerNextModal("FormBonusAlm", [](Form& w) {
            auto& bonus = static_cast<FormBonusAlm&>(w);
            ht::TypeInto(bonus.Text2, "$15,000");
            ht::Click(bonus.ButtonPlus1);
            ht::CloseByUser(w);
        });
        ht::ChooseMenu(a.RunAlmBonus);
        ht::ReplaceText(a.NewAward, "$30,000");
        ht::Click(a.ChangeAward);
        ht::ReplaceText(a.PresentValueDuration, "8");
        ht::ReplaceText(a.PresentValueTax, ".2");
        ht::ReplaceText(a.PresentValueDiscount, ".04");
        ht::Click(a.PresentValueButton);
        ht::Click(a.ClaimCreditButton);
        ht::Click(a.OtherCreditButton);
        ht::CloseByUser(FormInstance<Form10>());
        ht::Click(a.ReturnToDataCommand);
        FlushUnloadedForms();

        ht::ChooseOption(f.SplitOption);
        ht::ChooseOption(f.ClaimChild[0]);
        ht::ChooseOption(f.OtherChild[1]);
        ht::ChooseOption(f.ClaimChild[2]);
        ChildSupportRun();
    }

    // ---- the second case -----------------------------------------------------------------------

    // Sole custody of one child with the Claimant, wages of 38,000 and 92,000 a year and nothing
    // else, typed as a user types it; alimony taxed to the payee.
    static void TypeSecondCase()
    {
        Form1& f = CaseWindow();
        f.Show();
        ht::TypeInto(f.ClaimantName, "Doe v. Doe");
        ht::TypeInto(f.NumChild, "1");
        ht::TypeInto(f.MinChild, "1");
        ht::ChooseOption(f.CustodialOption);
        ht::TypeInto(f.ClaimAge, "41");
        ht::TypeInto(f.YrsMarriage, "12");
        ht::TypeInto(f.EdSkillScore, "4");
        ht::ChooseOption(f.CharOption1);
        ht::ChooseOption(f.ClaimHeadHouse);
        ht::ChooseOption(f.PayerSingle);
        ht::TypeInto(f.ClaimDependents, "2");
        ht::TypeInto(f.PayerDependents, "1");
        ht::TypeInto(f.ClaimDepend17, "1");
        for (TextBox* count : {&f.ClaimDepend6, &f.PayerDepend17, &f.PayerDepend6})
            ht::TypeInto(*count, "0");
        for (TextBox* amount : {&f.ClaimDayCare, &f.OtherDayCare, &f.ClaimNumCare, &f.OtherNumCare, &f.ClaimHealthCare,
                                &f.OtherHealthCare, &f.ClaimExtraord, &f.OtherExtraord, &f.ClaimMed, &f.OtherMed,
                                &f.ClaimSpecial, &f.OtherSpecial})
            ht::TypeInto(*amount, "0");
        TypeIncome(f.EnterClaimIncome, "Form12", [](IncomeWindow& w) {
            ht::ChooseMenu(w.Yearly);
            ht::TypeInto(w.Earned, "38000");
        });
        TypeIncome(f.EnterPayerIncome, "Form13", [](IncomeWindow& w) {
            ht::ChooseMenu(w.Yearly);
            ht::TypeInto(w.Earned, "92000");
        });
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));  // the note on the 2019 change
        ht::ChooseOption(f.OptionTaxedToPayee);
    }

    static std::string Spelled(const casefilecalc::Item& item)
    {
        using Form = casefilecalc::Item::Form;
        switch (item.form) {
        case Form::Text: return '"' + item.text + '"';
        case Form::True: return "#TRUE#";
        case Form::False: return "#FALSE#";
        case Form::Number: return item.text;
        case Form::Nothing: break;
        }
        return {};
    }

    // The file's items, the worksheet's left out: a new case keeps the worksheet. So are the hidden
    // boxes that start with a text the clear empties (another state's tax, "$0", and the itemized
    // limit, "No") and the hidden "Itemizes" boxes it unchecks: choosing Maryland or the standard
    // deduction does the same, and nothing reads them.
    static std::vector<std::string> CaseItems(const QByteArray& bytes)
    {
        const std::set<int> hiddenStarts = {20, 24, 40, 41, 202, 203, 207, 209};
        using casefilecalc::CaseWindow;
        using casefilecalc::FieldKind;
        const casefilecalc::ItemList read = casefilecalc::ReadItems(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), casefilecalc::kFieldCount);
        std::vector<std::string> items;
        for (std::size_t i = 0; i < read.items.size(); ++i) {
            const casefilecalc::Field& field = casefilecalc::FieldAt(static_cast<int>(i) + 1);
            const bool worksheet = field.Window == CaseWindow::Form9 || field.Kind == FieldKind::FontName ||
                                   field.Kind == FieldKind::FontSize || field.Kind == FieldKind::PrintFontSize;
            const bool left = worksheet || hiddenStarts.count(field.Number) != 0;
            items.push_back(left ? std::string() : Spelled(read.items[i]));
        }
        return items;
    }

    // Child support, then alimony with both parties' tax credits, then the case saved.
    CaseOutcome ComputeAndSave(const QString& name)
    {
        CaseOutcome out;
        Form1& f = CaseWindow();
        ht::ClearLog();
        ChildSupportRun([&](Form5& r) {
            for (PictureBox* p : {&r.Picture1, &r.Picture2, &r.Picture3, &r.Picture4, &r.Picture5, &r.Picture6,
                                  &r.Picture7, &r.Picture8})
                out.childSupport << r.Panel(*p).Lines() << QStringLiteral("--");
        });
        out.transfer = f.ChildSupport.Text();

        ht::Click(f.AlimonyButton);
        if (IsInstanceLoaded<Form3>()) {
            Form3& a = FormInstance<Form3>();
            for (const PictureBox* p : {&a.Picture1, &a.Picture3, &a.Picture4, &a.Picture5, &a.Picture6, &a.Picture7,
                                        &a.Picture8, &a.Picture9, &a.Picture10}) {
                for (const std::string& line : a.PanelLines(*p))
                    out.alimony << QString::fromStdString(line);
                out.alimony << QStringLiteral("--");
            }
            out.alimony << a.CaseScore.Text();
            for (CommandButton* credits : {&a.ClaimCreditButton, &a.OtherCreditButton}) {
                ht::Click(*credits);
                for (const std::string& line : FormInstance<Form10>().ListedLines())
                    out.credits << QString::fromStdString(line);
                ht::CloseByUser(FormInstance<Form10>());
            }
            ht::Click(a.ReturnToDataCommand);
            FlushUnloadedForms();
        }
        out.boxes = Boxes();

        const QString path = File(name);
        SaveAs(path);
        out.file = CaseItems(Bytes(path));
        out.model = TheModel();
        return out;
    }

    // The program-wide values of two runs, but for the run settings a new case keeps.
    static bool SameCase(const CaseModel& got, const CaseModel& fresh)
    {
        CaseModel a = got;
        static_cast<RunSettings&>(a) = static_cast<const RunSettings&>(fresh);
        return a == fresh;
    }

    // Which records of the model differ, for a failure's message.
    static std::string Differences(const CaseModel& got, const CaseModel& fresh)
    {
        std::string out;
        const auto note = [&](bool same, const char* what) {
            if (!same)
                out += std::string(what) + " ";
        };
        note(got.ClaimIncome == fresh.ClaimIncome, "ClaimIncome");
        note(got.PayerIncome == fresh.PayerIncome, "PayerIncome");
        note(got.ClaimBusiness == fresh.ClaimBusiness, "ClaimBusiness");
        note(got.PayerBusiness == fresh.PayerBusiness, "PayerBusiness");
        note(got.ClaimTax == fresh.ClaimTax, "ClaimTax");
        note(got.PayerTax == fresh.PayerTax, "PayerTax");
        note(got.CSResult == fresh.CSResult, "CSResult");
        note(got.AlimonyResults == fresh.AlimonyResults, "AlimonyResults");
        CaseModel rest = got;
        static_cast<RunSettings&>(rest) = static_cast<const RunSettings&>(fresh);
        rest.ClaimIncome = fresh.ClaimIncome;
        rest.PayerIncome = fresh.PayerIncome;
        rest.ClaimBusiness = fresh.ClaimBusiness;
        rest.PayerBusiness = fresh.PayerBusiness;
        rest.ClaimTax = fresh.ClaimTax;
        rest.PayerTax = fresh.PayerTax;
        rest.CSResult = fresh.CSResult;
        rest.AlimonyResults = fresh.AlimonyResults;
        note(rest == fresh, "the case's own values");
        return out;
    }

    static void ExpectSameOutcome(const CaseOutcome& got, const CaseOutcome& fresh)
    {
        EXPECT_EQ(got.boxes, fresh.boxes);
        EXPECT_EQ(got.childSupport.join('\n').toStdString(), fresh.childSupport.join('\n').toStdString());
        EXPECT_EQ(got.transfer, fresh.transfer);
        EXPECT_EQ(got.alimony.join('\n').toStdString(), fresh.alimony.join('\n').toStdString());
        EXPECT_EQ(got.credits.join('\n').toStdString(), fresh.credits.join('\n').toStdString());
        ASSERT_EQ(got.file.size(), fresh.file.size());
        for (std::size_t i = 0; i < got.file.size(); ++i)
            EXPECT_EQ(got.file[i], fresh.file[i]) << "field " << i + 1;
        EXPECT_TRUE(SameCase(got.model, fresh.model)) << Differences(got.model, fresh.model);
    }
};

TEST_F(NewCaseTest, ACaseEnteredAfterClearAllComputesAsInAFreshProgram)
{
    TypeSecondCase();
    const CaseOutcome fresh = ComputeAndSave(QStringLiteral("fresh.QDX"));
    ASSERT_FALSE(fresh.childSupport.isEmpty());
    ASSERT_FALSE(fresh.alimony.isEmpty());
    ASSERT_FALSE(fresh.credits.isEmpty());

    NewProgram();
    FreshFigures();
    WorkFirstCase();
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));  // Yes, clear
    ht::Click(CaseWindow().ClearAll);
    EXPECT_TRUE(SameCase(TheModel(), CaseModel{})) << Differences(TheModel(), CaseModel{});
    TypeSecondCase();
    const CaseOutcome cleared = ComputeAndSave(QStringLiteral("cleared.QDX"));
    ExpectSameOutcome(cleared, fresh);
}

TEST_F(NewCaseTest, ACaseOpenedOverAnotherHoldsWhatAFreshProgramOpeningItHolds)
{
    TypeSecondCase();
    const QString second = File(QStringLiteral("second.QDX"));
    SaveAs(second);

    NewProgram();
    FreshFigures();
    OpenFile(second);
    const CaseModel freshOpened = TheModel();
    const CaseOutcome fresh = ComputeAndSave(QStringLiteral("fresh.QDX"));
    ASSERT_FALSE(fresh.childSupport.isEmpty());

    NewProgram();
    FreshFigures();
    WorkFirstCase();
    OpenFile(second);
    EXPECT_TRUE(SameCase(TheModel(), freshOpened)) << Differences(TheModel(), freshOpened);
    const CaseOutcome opened = ComputeAndSave(QStringLiteral("opened.QDX"));
    ExpectSameOutcome(opened, fresh);
}

} // namespace
