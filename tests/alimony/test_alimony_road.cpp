// The alimony button end to end, driven as a user drives it: the case typed into the case
// window, each party's wages typed into its income window, the overnights into the
// parenting-time window, then the alimony button; the results window's panels, the return to the
// case window with the monthly award, and the runs a check refuses, all headless.
//
// Every case is 15 years of marriage, a Claimant of 45 with 5 education and skills points, and
// 30,000 of wages against 120,000 (a gap of 90,000), so the score is worked out by hand: 16.38
// points for the marriage, 4 for the age, 20.90 for the need, 5 for one child and 7.5 for two,
// -15 when the Other party was the primary caregiver. The awards are the computation's own.
#include "AlimonyWindowTest.h"

#include "parenting/Form16.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

#include <QRegularExpression>

#include <functional>

using namespace platform;
namespace ht = platform::testing;

namespace {

class AlimonyRoadTest : public AlimonyWindowTest {
protected:
    struct Entry {
        const char* custody;  // "Cust", "NonCust", "Shared", "Split"
        const char* minors;
        bool claimHead;       // head of household, else single
        bool payerHead;
        int caregiver;        // 1 the Claimant, 3 the Other party
    };

    // The case window as a user fills it, the tax treatment last; each party's yearly wages typed
    // into its income window.
    static Form1& TypeCase(const Entry& e, bool taxedToPayer)
    {
        Form1& f = Shown<Form1>();
        ht::TypeInto(f.ClaimantName, "Doe v. Doe");
        ht::TypeInto(f.NumChild, e.minors);
        ht::TypeInto(f.MinChild, e.minors);
        const std::string custody = e.custody;
        ht::ChooseOption(custody == "Cust"      ? f.CustodialOption
                         : custody == "NonCust" ? f.NonCustodialOption
                         : custody == "Shared"  ? f.SharedOption
                                                : f.SplitOption);
        ht::TypeInto(f.ClaimAge, "45");
        ht::TypeInto(f.YrsMarriage, "15");
        ht::TypeInto(f.EdSkillScore, "5");
        ht::ChooseOption(e.caregiver == 1 ? f.CharOption1 : f.CharOption3);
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
        TypeWages(f.EnterClaimIncome, "Form12", "30000");
        TypeWages(f.EnterPayerIncome, "Form13", "120000");
        if (taxedToPayer) {
            ht::ChooseOption(f.OptionTaxedToPayer);
        } else {
            ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));  // the note on the 2019 change
            ht::ChooseOption(f.OptionTaxedToPayee);
        }
        return f;
    }

    static void TypeWages(CommandButton& button, const char* window, const char* yearly)
    {
        ht::AnswerNextModal(window, [&](Form& w) {
            auto& income = static_cast<IncomeWindow&>(w);
            ht::ChooseMenu(income.Yearly);
            ht::TypeInto(income.Earned, yearly);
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

    // How each custody arrangement is completed once the case is typed.
    static void CompleteCustody(Form1& f, const std::string& custody)
    {
        if (custody == "Shared")
            TypeNights(f, {"219"});
        if (custody == "Split") {
            ht::ChooseOption(f.ClaimChild[0]);  // the younger with the Claimant
            ht::ChooseOption(f.OtherChild[1]);
        }
    }

    // The monthly amount the award sentence names.
    static QString MonthlyIn(const std::string& sentence)
    {
        static const QRegularExpression monthly(QStringLiteral("Or  (\\$[0-9,]+) Per Month"));
        return monthly.match(QString::fromStdString(sentence)).captured(1);
    }
};

TEST_F(AlimonyRoadTest, EveryCustodyUnderBothTaxTreatments)
{
    using Lines_ = std::vector<std::string>;
    const Lines_ goodCase = {" This Is A Good Case For Short Term Alimony."};
    const Lines_ shortTerm = {" Alimony Should Run For 4.5 To 5 Years.", ""};
    struct Road {
        Entry entry;
        const char* score;
        Lines_ strength;
        Lines_ duration;
        const char* claimCaption;
        const char* payerCaption;
        Lines_ caseData;  // from the number of children on
        const char* awardToPayee;
        const char* awardToPayer;
    };
    const Road roads[] = {
        {{"Cust", "1", true, false, 1}, "51.28", goodCase, shortTerm, "Claimant (custodial)", "Other (noncustodial)",
         {" Number Of Children\t = 1 ", " Number Of Minors\t = 1 ", " St. Exempts/Children < Age 17", " Claimant = 1/0",
          " Other Party = 1/0", "", " Claimant's File Status: HH", " Other's File Status: S",
          " Primary Caregiver: Claimant"},
         " Recommended Alimony Is $11,556 Per Year  Or  $963 Per Month.",
         " Recommended Alimony Is $9,147 Per Year  Or  $762 Per Month."},
        {{"NonCust", "1", false, true, 3}, "36.28",
         {" This Represents An Arguable Case For Alimony,", " Due To The Parties' Income Differential."},
         {" Alimony Should Run From 3 To 5 Years.", ""}, "Claimant (noncustodial)", "Other (custodial)",
         {" Number Of Children\t = 1 ", " Number Of Minors\t = 1 ", " St. Exempts/Children < Age 17", " Claimant = 1/0",
          " Other Party = 1/0", "", " Claimant's File Status: S", " Other's File Status: HH",
          " Primary Caregiver: Other"},
         " Recommended Alimony Is $12,252 Per Year  Or  $1,021 Per Month.",
         " Recommended Alimony Is $9,875 Per Year  Or  $823 Per Month."},
        {{"Shared", "1", true, false, 1}, "51.28", goodCase, shortTerm, "Claimant (shared cust.)",
         "Other (shared custody)",
         {" Number Of Children\t = 1 ", " Number Of Minors\t = 1 ", " St. Exempts/Children < Age 17", " Claimant = 1/0",
          " Other Party = 1/0", "", "       - Shared Custody -", " Claimant's Nights\t = 219.0",
          " Other Party's Nights\t = 146.0", " Claimant's File Status: HH", " Other's File Status: S",
          " Primary Caregiver: Claimant"},
         " Recommended Alimony Is $13,056 Per Year  Or  $1,088 Per Month.",
         " Recommended Alimony Is $10,369 Per Year  Or  $864 Per Month."},
        {{"Split", "2", true, true, 1}, "53.78", goodCase, shortTerm, "Claimant (split custody)", "Other (split custody)",
         {" Number Of Children\t = 2 ", " Number Of Minors\t = 2 ", " St. Exempts/Children < Age 17", " Claimant = 1/0",
          " Other Party = 1/0", "", "       - Split Custody -", " Claimant's Children\t = 1 ",
          " Other Party's Children\t = 1 ", " Claimant's File Status: HH", " Other's File Status: HH",
          " Primary Caregiver: Claimant"},
         " Recommended Alimony Is $11,868 Per Year  Or  $989 Per Month.",
         " Recommended Alimony Is $9,517 Per Year  Or  $793 Per Month."},
    };
    for (const Road& road : roads) {
        for (const bool taxedToPayer : {false, true}) {
            SCOPED_TRACE(std::string(road.entry.custody) + (taxedToPayer ? ", taxed to the payer" : ", taxed to the payee"));
            DiscardAllForms();
            TheModel().Reset();
            Form1& f = TypeCase(road.entry, taxedToPayer);
            CompleteCustody(f, road.entry.custody);
            ht::TypeInto(f.CurrentMaintTransfer, "$900");
            ht::ClearLog();
            ht::Click(f.AlimonyButton);

            ASSERT_TRUE(IsInstanceLoaded<Form3>());
            Form3& r = Results();
            EXPECT_TRUE(r.Visible());
            EXPECT_FALSE(f.Visible());
            EXPECT_TRUE(ht::ShownOfKind("Box").empty());
            EXPECT_EQ(f.CurrentMaintTransfer.Text(), "") << "an alimony run assumes none";
            EXPECT_EQ(r.ClaimantName.Text(), " Doe v. Doe");
            EXPECT_EQ(r.Frame8.Caption(), "Using The Child Support Tables Effective 7/1/22");
            EXPECT_EQ(r.CaseScore.Text(), road.score);
            EXPECT_EQ(Lines(r.Picture1), road.strength);
            EXPECT_EQ(Lines(r.Picture4), road.duration);
            EXPECT_EQ(Lines(r.Picture9),
                      Lines_{taxedToPayer ? "The Calculation Shown Has Alimony Taxed To Payer."
                                          : "The Calculation Shown Has Alimony Taxed To Payee."});
            EXPECT_EQ(r.Frame1.Caption(), road.claimCaption);
            EXPECT_EQ(r.Frame2.Caption(), road.payerCaption);
            EXPECT_EQ(Lines(r.Picture5).at(0), " Gross Income\t$30,000");
            EXPECT_EQ(Lines(r.Picture6).at(0), " Gross Income\t$120,000");
            Lines_ caseData = {" Years Of Marriage\t = 15 ", " Age Of Claimant\t = 45 ", " Claimant Ed/Skill\t = 5 "};
            caseData.insert(caseData.end(), road.caseData.begin(), road.caseData.end());
            EXPECT_EQ(Lines(r.Picture7), caseData);
            const Lines_ sentence = Lines(r.Picture3);
            ASSERT_EQ(sentence.size(), 1u);
            EXPECT_EQ(sentence[0], taxedToPayer ? road.awardToPayer : road.awardToPayee);

            // Back to the case window with the monthly award.
            const QString monthly = MonthlyIn(sentence[0]);
            ht::Click(r.ReturnToDataCommand);
            EXPECT_EQ(f.CurrentMaintTransfer.Text(), monthly);
            EXPECT_TRUE(f.Visible());
            EXPECT_FALSE(IsInstanceLoaded<Form3>());
            FlushUnloadedForms();
        }
    }
}

TEST_F(AlimonyRoadTest, ARefusedRunLeavesTheCaseWindowWithItsCurrentAlimony)
{
    struct Refusal {
        const char* name;
        std::function<void(Form1&)> spoil;
        const char* message;
    };
    const Refusal refusals[] = {
        {"the case check", [](Form1& f) { ht::ReplaceText(f.ClaimDependents, "1,"); },
         "Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)"},
        {"the alimony facts", [](Form1& f) { ht::ReplaceText(f.ClaimAge, "12"); }, "Please ReEnter Claimant's Age"},
        {"a minor without nights",
         [](Form1& f) {
             // A second minor after the parenting-time window was closed.
             ht::ReplaceText(f.NumChild, "2");
             ht::ReplaceText(f.MinChild, "2");
             ht::ChooseOption(f.SharedOption);
             ht::ChooseOption(f.CharOption1);
         },
         "Please Enter The Percentage Of Time Children Are In Claimant's Possession (As A Decimal)"},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = TypeCase({"Shared", "1", true, false, 1}, true);
        CompleteCustody(f, "Shared");
        ht::TypeInto(f.CurrentMaintTransfer, "$700");
        c.spoil(f);
        ht::ClearLog();
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
        ht::Click(f.AlimonyButton);

        const std::vector<ht::ShownEntry> boxes = ht::ShownOfKind("Box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Entry Error");
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(f.CurrentMaintTransfer.Text(), "$700");
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(IsInstanceLoaded<Form3>());
        EXPECT_EQ(TheModel().AlimonyRunFlag, 1);
    }

    // Mended, the case runs, the worksheet open beside it going out of sight with the case window;
    // leaving the results by the close box keeps the case's alimony.
    Form1& f = FormInstance<Form1>();
    TypeNights(f, {"219", "219"});
    ht::Click(f.RunWaWs);
    ASSERT_TRUE(FormInstance<MDIForm1>().Visible());
    ht::SwitchTo(f);
    ht::Click(f.AlimonyButton);
    ASSERT_TRUE(IsInstanceLoaded<Form3>());
    EXPECT_TRUE(Results().Visible());
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(FormInstance<MDIForm1>().Visible());
    EXPECT_FALSE(FormInstance<Form9>().Visible());
    EXPECT_EQ(f.CurrentMaintTransfer.Text(), "");
    ht::CloseByUser(Results());
    EXPECT_EQ(f.CurrentMaintTransfer.Text(), "$700");
    EXPECT_TRUE(f.Visible());
}

} // namespace
