// The defined-benefit pension valuation's window as its user drives it: the terminate-age and
// model options, the worked examples valued and printed into the four result boxes, every entry
// message through the window, and the help window beside it.
#include "CalculatorTestSupport.h"
#include "RefusedEntry.h"

#include "calculators/CalculatorCommands.h"
#include "calculators/Form7.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

class Form7Test : public CalculatorTest {
protected:
    Form7& Open()
    {
        OpenDefinedBenefitCalculator(kCallerCaseWindow);
        return FormInstance<Form7>();
    }

    // The first worked example as a user types it: all races female (by gender only), 45 years
    // 6 months, payable at 62, until death, $2,000 a month, discount 0.05, tax 0.25.
    static void TypeFirstExample(Form7& f)
    {
        ht::ChooseOption(f.ModelDunmerle);
        ht::ChooseOption(f.SexFemale);
        ht::ReplaceText(f.CurrentAgeYrs, "45");
        ht::ReplaceText(f.CurrentAgeMos, "6");
        ht::ReplaceText(f.AgePayableYrs, "62");
        ht::ReplaceText(f.PensionAmount, "$2,000");
        ht::ReplaceText(f.DiscountRate, ".05");
        ht::ReplaceText(f.TaxRate, ".25");
    }

    static bool HasInk(const PictureBox& p)
    {
        const QImage image = p.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    }
};

TEST_F(Form7Test, OpensInItsDesignState)
{
    Form7& f = Open();
    EXPECT_EQ(f.Caption(), "Defined Benefit Plans");
    EXPECT_EQ(f.WindowState(), Form::Maximized);
    EXPECT_TRUE(f.AtDeath.Value());
    EXPECT_TRUE(f.ModelDB.Value());
    EXPECT_FALSE(f.AgeTerminateYrs.Enabled());
    EXPECT_FALSE(f.Months.Enabled());
    EXPECT_TRUE(f.RaceWhite.Enabled());
    EXPECT_FALSE(f.SexMale.Value() || f.SexFemale.Value());
    EXPECT_FALSE(f.TradeMark.Visible());
    EXPECT_EQ(f.Return.Caption(), "Return");
    EXPECT_EQ(f.ActiveControl(), &f.CurrentAgeYrs);
}

TEST_F(Form7Test, TerminateAgeAndModelOptions)
{
    Form7& f = Open();
    ht::ChooseOption(f.AtAge);
    for (const Control* c : std::initializer_list<const Control*>{&f.AgeTerminateYrs, &f.AgeTerminateMos, &f.Yrs,
                                                                  &f.Months})
        EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
    EXPECT_EQ(f.Label12.Caption(), "Period of Payments");
    ht::ReplaceText(f.AgeTerminateYrs, "80");
    ht::ReplaceText(f.AgeTerminateMos, "6");

    ht::ChooseOption(f.AtDeath);
    EXPECT_FALSE(f.AgeTerminateYrs.Enabled());
    EXPECT_FALSE(f.Yrs.Enabled());
    EXPECT_TRUE(f.AgeTerminateYrs.Text().isEmpty());
    EXPECT_TRUE(f.AgeTerminateMos.Text().isEmpty());
    EXPECT_EQ(f.Label12.Caption(), "Expected Period of Payments");
    ht::ChooseOption(f.AtAge);
    EXPECT_TRUE(f.AgeTerminateYrs.Text().isEmpty()) << "enabled again, empty";

    ht::ChooseOption(f.RaceBlack);
    ht::ChooseOption(f.ModelDunmerle);
    EXPECT_FALSE(f.Frame4.Enabled());
    EXPECT_FALSE(f.RaceBlack.Enabled());
    EXPECT_FALSE(f.RaceBlack.Value());
    ht::ChooseOption(f.ModelDB);
    EXPECT_TRUE(f.Frame4.Enabled());
    EXPECT_TRUE(f.RaceHispanic.Enabled());
    EXPECT_FALSE(f.RaceBlack.Value() || f.RaceWhite.Value() || f.RaceHispanic.Value()) << "none chosen again";
}

TEST_F(Form7Test, WorkedExamplesPrintedIntoTheResultBoxes)
{
    struct Example {
        const char* what;
        std::function<void(Form7&)> type;
        QString death, period, gross, postTax;
    };
    const Example examples[] = {
        {"all races female 45y6m, payable at 62, until death", [](Form7&) {}, " 6.97%", " 23.00 Years", " $133,649",
         " $100,237"},
        {"the same payable at 62 years 4 months",
         [](Form7& f) { ht::ReplaceText(f.AgePayableMos, "4"); }, " 7.21%", " 22.73 Years", " $130,070", " $97,552"},
        {"white male 50, payable at 65, to 80",
         [](Form7& f) {
             ht::ChooseOption(f.ModelDB);
             ht::ChooseOption(f.RaceWhite);
             ht::ChooseOption(f.SexMale);
             ht::ReplaceText(f.CurrentAgeYrs, "50");
             ht::ReplaceText(f.CurrentAgeMos, "");
             ht::ReplaceText(f.AgePayableYrs, "65");
             ht::ReplaceText(f.AgePayableMos, "");
             ht::ChooseOption(f.AtAge);
             ht::ReplaceText(f.AgeTerminateYrs, "80");
             ht::ReplaceText(f.PensionAmount, "1500");
             ht::ReplaceText(f.DiscountRate, "0.04");
             ht::ReplaceText(f.TaxRate, "0.2");
         },
         " 12.95%", " 15.00 Years", " $97,017", " $77,613"},
        {"a tax rate of 0 leaves the post-tax box empty",
         [](Form7& f) { ht::ReplaceText(f.TaxRate, "0"); }, " 12.95%", " 15.00 Years", " $97,017", ""},
    };
    Form7& f = Open();
    TypeFirstExample(f);
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        e.type(f);
        ht::Click(f.RunDBReport);
        EXPECT_EQ(f.ResultLine(f.Picture3), e.death);
        EXPECT_EQ(f.ResultLine(f.Picture4), e.period);
        EXPECT_EQ(f.ResultLine(f.Picture1), e.gross);
        EXPECT_EQ(f.ResultLine(f.Picture2), e.postTax);
        EXPECT_TRUE(HasInk(f.Picture1));
        EXPECT_EQ(HasInk(f.Picture2), !e.postTax.isEmpty()) << "the box is cleared before each valuation";
        if (&e == &examples[0]) {
            EXPECT_EQ(f.PensionAmount.Text(), "$2,000") << "the amount is read from a cleaned copy";
        }
    }
}

TEST_F(Form7Test, EveryEntryMessageThroughTheWindow)
{
    struct Rejected {
        std::function<void(Form7&)> change;
        QString message;
        TextBox Form7::*focus;  // nullptr: an option group, the focus stays on the button
    };
    const Rejected rows[] = {
        {[](Form7& f) { ht::ReplaceText(f.CurrentAgeYrs, "100"); },
         "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)", &Form7::CurrentAgeYrs},
        {[](Form7& f) { ht::ReplaceText(f.CurrentAgeMos, "12.5"); },
         "Please ReEnter The Number Of Months In Holder's Current Age", &Form7::CurrentAgeMos},
        {[](Form7& f) { ht::ReplaceText(f.AgePayableYrs, "99"); },
         "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable", &Form7::AgePayableYrs},
        {[](Form7& f) { ht::ReplaceText(f.AgePayableMos, "x"); },
         "Please ReEnter The Number Of Months In Holder's Age When Pension Is Payable", &Form7::AgePayableMos},
        {[](Form7& f) {
             ht::ChooseOption(f.AtAge);
             ht::ReplaceText(f.AgeTerminateYrs, "1");
         },
         "Please ReEnter The Number Of Years In Holder's Age When Pension Terminates", &Form7::AgeTerminateYrs},
        {[](Form7& f) {
             ht::ChooseOption(f.AtAge);
             ht::ReplaceText(f.AgeTerminateYrs, "80");
             ht::ReplaceText(f.AgeTerminateMos, "13");
         },
         "Please ReEnter The Number Of Months In Holder's Age When Pension Terminates", &Form7::AgeTerminateMos},
        {[](Form7& f) { ht::ChooseOption(f.ModelDB); }, "Please Enter The Pension Holder's Race", nullptr},
        {[](Form7& f) { ht::ReplaceText(f.PensionAmount, "2 000"); }, "Please ReEnter The Gross Pension Amount Per Month",
         &Form7::PensionAmount},
        // 276 payments of these add up beyond any number: no "Inf" may reach the result boxes.
        {[](Form7& f) { ht::ReplaceText(f.PensionAmount, "1" + QString(308, '0')); },
         "Please ReEnter The Gross Pension Amount Per Month", &Form7::PensionAmount},
        // Texts that are no whole figure, never the number they begin with.
        {[](Form7& f) { ht::ReplaceText(f.PensionAmount, "(2000)"); },
         "Please ReEnter The Gross Pension Amount Per Month", &Form7::PensionAmount},
        {[](Form7& f) { ht::ReplaceText(f.PensionAmount, "2e00"); },
         "Please ReEnter The Gross Pension Amount Per Month", &Form7::PensionAmount},
        {[](Form7& f) { ht::ReplaceText(f.DiscountRate, "0,05"); }, "Please ReEnter The Discount Rate(As A Decimal)",
         &Form7::DiscountRate},
        {[](Form7& f) { ht::ReplaceText(f.DiscountRate, "5%"); }, "Please ReEnter The Discount Rate(As A Decimal)",
         &Form7::DiscountRate},
        {[](Form7& f) { ht::ReplaceText(f.PensionAmount, "-" + QString(308, '9')); },
         "Please ReEnter The Gross Pension Amount Per Month", &Form7::PensionAmount},
        {[](Form7& f) { ht::ReplaceText(f.DiscountRate, "1"); }, "Please ReEnter The Discount Rate(As A Decimal)",
         &Form7::DiscountRate},
        {[](Form7& f) { ht::ReplaceText(f.TaxRate, "0,25"); }, "Please ReEnter The Tax Rate(As A Decimal)",
         &Form7::TaxRate},
    };
    Form7& f = Open();
    for (const Rejected& row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        TypeFirstExample(f);
        ht::ReplaceText(f.AgePayableMos, "");
        ht::ChooseOption(f.AtDeath);
        ht::Click(f.RunDBReport);
        ASSERT_EQ(f.ResultLine(f.Picture1), " $133,649");

        row.change(f);
        const int beeps = ht::BeepCount();
        AnswerOk();
        ht::Click(f.RunDBReport);
        EXPECT_EQ(LastMessage().title, "Entry Error");
        EXPECT_EQ(LastMessage().text, row.message);
        EXPECT_EQ(ht::BeepCount(), beeps + 2) << "the check's beep and the message box's";
        EXPECT_EQ(f.ActiveControl(), row.focus ? static_cast<Control*>(&(f.*(row.focus))) : &f.RunDBReport);
        if (row.focus) {
            EXPECT_TRUE(ReadyToRetype(f.*(row.focus)));
        }
        EXPECT_EQ(f.ResultLine(f.Picture1), " $133,649") << "the results stay";
    }

    // The sex comes first of the options: a new window has none chosen.
    f.Unload();
    Form7& fresh = Open();
    ht::ReplaceText(fresh.CurrentAgeYrs, "45");
    ht::ReplaceText(fresh.AgePayableYrs, "62");
    AnswerOk();
    ht::Click(fresh.RunDBReport);
    EXPECT_EQ(LastMessage().text, "Please Enter The Pension Holder's Sex");
}

// The first worked example typed in the other ways the figures are written: the same value.
TEST_F(Form7Test, FiguresAreTakenAsTheyShow)
{
    struct Typed {
        const char* amount;
        const char* discount;
    };
    Form7& f = Open();
    for (const Typed& t : {Typed{"2000", "0.05"}, Typed{" $ 2,000.00 ", ".050"}, Typed{"$2000", " 0.05 "}}) {
        SCOPED_TRACE(t.amount);
        TypeFirstExample(f);
        ht::ReplaceText(f.PensionAmount, t.amount);
        ht::ReplaceText(f.DiscountRate, t.discount);
        ht::Click(f.RunDBReport);
        EXPECT_TRUE(ht::ShownOfKind("Box").empty());
        EXPECT_EQ(f.ResultLine(f.Picture1), " $133,649");
        EXPECT_EQ(f.ResultLine(f.Picture2), " $100,237");
    }
}

TEST_F(Form7Test, HelpWindowBesideTheValuation)
{
    SetFakeScreen(ScreenInfo{1280, 960, 15, 15});  // a screen that stretches what it scales
    Form7& f = Open();
    ht::Click(f.About);
    Form8* help = LoadedInstance<Form8>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Visible());
    EXPECT_FALSE(help->IsModalShown());
    EXPECT_EQ(help->Caption(), "About Defined Benefit Plans");
    EXPECT_FLOAT_EQ(help->RichTextBox1.FontSize(), static_cast<float>(12.0 * TheModel().DisplayScaleMin));
    EXPECT_EQ(help->RichTextBox1.SelStart(), 0);
    EXPECT_TRUE(help->RichTextBox1.Text().contains("coverture", Qt::CaseInsensitive));
    const float width = help->Width();

    ht::SwitchTo(f);
    ht::ReplaceText(f.CurrentAgeYrs, "45");  // the valuation stays usable
    ht::Click(f.About);
    EXPECT_EQ(LoadedInstance<Form8>(), help);
    EXPECT_EQ(ActiveForm(), help);
    EXPECT_FLOAT_EQ(help->Width(), width) << "scaled once per load";

    ht::CloseByUser(*help);
    EXPECT_EQ(ActiveForm(), &f);

    // Left open after the valuation was left, it closes without bringing the valuation back.
    ht::Click(f.About);
    ht::SwitchTo(f);
    ht::Click(f.Return);
    ht::CloseByUser(FormInstance<Form8>());
    EXPECT_FALSE(IsInstanceLoaded<Form7>());
}

} // namespace
