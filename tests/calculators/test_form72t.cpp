// The 72(t) withdrawal calculator's window as its user drives it: the six results and the
// projected balance table of the method chosen, every entry message through the window, the
// table's scrolling, and the two help windows with the rates page.
#include "CalculatorTestSupport.h"
#include "RefusedEntry.h"

#include "calculators/CalculatorCommands.h"
#include "calculators/Form72t.h"
#include "shell/DesignStyles.h"
#include "shell/MessageBox.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Drives the 72(t) window through the shared calculator fixture. Open raises the window the way
// the case window does and returns the live form. Enter replaces the five figure boxes in the
// order age, end age, balance, interest rate and annual gain, and Results reads the six locked
// results in one fixed order so whole sets compare at once. Each test opens the window, types,
// clicks Run72TReport and then reads the results or TableLines. The screen is faked before a
// window is opened, and each modal answer or URL opener is set up before the click that needs it.
class Form72tTest : public CalculatorTest {
protected:
    // Opens as if from the case window, the caller these tests share, and returns the form so each
    // check reads its controls directly.
    Form72t& Open()
    {
        Open72tCalculator(kCallerCaseWindow);
        return FormInstance<Form72t>();
    }

    // Replaces each box's text rather than adding to it, so one window can take a second set of
    // entries after a first; the holder's name is left as it is.
    static void Enter(Form72t& f, const QString& age, const QString& end, const QString& balance, const QString& rate,
                      const QString& gain)
    {
        ht::ReplaceText(f.CurrentAgeYrs, age);
        ht::ReplaceText(f.AgeEndYrs, end);
        ht::ReplaceText(f.IRAAmount, balance);
        ht::ReplaceText(f.InterestRate, rate);
        ht::ReplaceText(f.IraInterestRate, gain);
    }

    // Yearly then monthly for life expectancy, amortization and annuity, the same order as the
    // expected lists the tests compare against.
    static QStringList Results(const Form72t& f)
    {
        return {f.LEYearly.Text(),      f.LEMonthly.Text(),     f.AmortYearly.Text(),
                f.AmortMonthly.Text(),  f.AnnuityYearly.Text(), f.AnnuityMonthly.Text()};
    }
};

TEST_F(Form72tTest, OpensInItsDesignState)
{
    Form72t& f = Open();
    EXPECT_EQ(f.Caption(), "72(t) IRA Withdrawals");
    EXPECT_EQ(f.WindowState(), Form::Maximized);
    // The annuity method is already chosen before the user picks any.
    EXPECT_TRUE(f.MethodAnnuity.Value());
    for (const TextBox* box : {&f.LEYearly, &f.LEMonthly, &f.AmortYearly, &f.AmortMonthly, &f.AnnuityYearly,
                               &f.AnnuityMonthly}) {
        // All six results are read-only and stay empty until a calculation.
        EXPECT_TRUE(box->Locked());
        EXPECT_EQ(box->BackColor(), FromRGB(192, 255, 255));  // &HFFFFC0
        EXPECT_TRUE(box->Text().isEmpty());
    }
    EXPECT_FALSE(f.TradeMark.Visible());
    EXPECT_EQ(f.Return.Caption(), "Return");
    // -75 is the table's resting top, the place the scroll bar test returns to at value 0.
    EXPECT_FLOAT_EQ(f.Picture1.Top(), -75.0f);
    EXPECT_EQ(f.ActiveControl(), &f.HolderName);
}

TEST_F(Form72tTest, ResultsAndTheTableOfEachMethod)
{
    Form72t& f = Open();
    // Ages 50 to 55 give five withdrawal years, and the balance is typed with a dollar sign and a
    // comma as a user might.
    Enter(f, "50", "55", "$500,000", "5", "6");
    ht::Click(f.Run72TReport);
    const QStringList results = {"$14,620", "$1,218", "$30,807", "$2,567", "$30,409", "$2,534"};
    EXPECT_EQ(Results(f), results);
    EXPECT_EQ(f.Frame12.Caption(), "Projected IRA Account Balance/Yr (Annuity Method)");
    EXPECT_EQ(f.IRAAmount.Text(), "$500,000") << "the balance is read from a cleaned copy";

    // The member pointer lets one loop choose each option on the same window.
    struct Method {
        OptionButton Form72t::*option;
        QString caption;
        QString withdrawal;  // the first row's
        bool level;          // every row withdraws the same
    };
    const Method methods[] = {
        {&Form72t::MethodMin, "Projected IRA Account Balance/Yr (Minimum Withdrawal Method)", "$14,620", false},
        {&Form72t::MethodAmort, "Projected IRA Account Balance/Yr (Amortization Method)", "$30,807", true},
        {&Form72t::MethodAnnuity, "Projected IRA Account Balance/Yr (Annuity Method)", "$30,409", true},
    };
    for (const Method& m : methods) {
        SCOPED_TRACE(m.caption.toStdString());
        ht::ChooseOption(f.*(m.option));
        ht::Click(f.Run72TReport);
        EXPECT_EQ(Results(f), results) << "the results do not depend on the method";
        EXPECT_EQ(f.Frame12.Caption(), m.caption);
        const auto& lines = f.TableLines();
        // End age 55 is not a row: ages 50 through 54 make five rows under the header.
        ASSERT_EQ(lines.size(), 6u) << "the header and five years";
        EXPECT_EQ(lines[0][0], "Age");
        EXPECT_EQ(lines[0][4], "End Balance");
        EXPECT_EQ(lines[1][0], "50");
        EXPECT_EQ(lines[1][1], "500,000");
        // The first row withdraws the method's yearly result: $14,620 is LEYearly for the minimum
        // method, $30,807 is AmortYearly and $30,409 is AnnuityYearly.
        EXPECT_EQ(lines[1][2], m.withdrawal);
        EXPECT_EQ(lines[5][0], "54");
        // The minimum method's withdrawal changes from year to year, so its last row must differ
        // from its first, while the two level methods repeat it.
        EXPECT_EQ(lines[5][2] == m.withdrawal, m.level);
        for (std::size_t row = 2; row < lines.size(); ++row)
            EXPECT_EQ(lines[row][1], lines[row - 1][4]) << "each year begins with the last one's end";
    }
}

// The entries typed one after another with Tab between them: each figure lands in its own box
// (the "?" beside the rate waits until after the last entry), and the calculation takes them
// without a message.
TEST_F(Form72tTest, TabLeadsFromEachEntryToTheNext)
{
    Form72t& f = Open();
    ht::TypeInto(f.HolderName, QStringLiteral("Pat Doe\t50\t55\t500000\t5\t6\t"));
    EXPECT_EQ((QStringList{f.HolderName.Text(), f.CurrentAgeYrs.Text(), f.AgeEndYrs.Text(), f.IRAAmount.Text(),
                           f.InterestRate.Text(), f.IraInterestRate.Text()}),
              (QStringList{"Pat Doe", "50", "55", "500000", "5", "6"}));
    // Tab from the gain box lands on the rate's "?" button, AboutInterest, not on the calculate
    // button.
    EXPECT_EQ(f.ActiveControl(), &f.AboutInterest);
    ht::Click(f.Run72TReport);
    EXPECT_FALSE(f.LEYearly.Text().isEmpty());
    EXPECT_FALSE(f.TableLines().empty());
}

TEST_F(Form72tTest, EveryEntryMessageThroughTheWindow)
{
    const QString age = "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
    const QString end =
        "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From Current Age)";
    const QString rate = "Please ReEnter The Interest Rate(As A Percentage)";
    const QString gain = "Please ReEnter Annual Gain of the IRA (As A Percentage)";
    struct Rejected {
        const char* what;
        QStringList entries;  // age, end, balance, rate, gain
        QString message;
        // The box that must hold the keyboard once the message has been answered.
        TextBox Form72t::*focus;
    };
    // Each row is judged alone: 18 and 59 bound the current age, the end must come at least 5
    // years later, and 116 is refused while 115 is taken in the table test.
    const Rejected rows[] = {
        {"age 17.9", {"17.9", "30", "1000", "5", "6"}, age, &Form72t::CurrentAgeYrs},
        {"age 60", {"60", "70", "1000", "5", "6"}, age, &Form72t::CurrentAgeYrs},
        {"end 4.9 years on", {"50", "54.9", "1000", "5", "6"}, end, &Form72t::AgeEndYrs},
        {"end past the mortality table", {"50", "116", "1000", "5", "6"}, end, &Form72t::AgeEndYrs},
        {"a blank inside the balance", {"50", "60", "1 000", "5", "6"}, "Please ReEnter The Current IRA Amount",
         &Form72t::IRAAmount},
        {"interest 100", {"50", "60", "1000", "100", "6"}, rate, &Form72t::InterestRate},
        {"interest with no finite withdrawals", {"18", "30", "1000", "-60", "6"}, rate, &Form72t::InterestRate},
        {"gain 100", {"50", "60", "1000", "5", "100"}, gain, &Form72t::IraInterestRate},
        {"a loss of all and more", {"50", "60", "1000", "5", "-3000"}, gain, &Form72t::IraInterestRate},
        // Texts that are no whole figure, never the number they begin with.
        {"interest 5,5", {"50", "60", "1000", "5,5", "6"}, rate, &Form72t::InterestRate},
        {"interest 5%", {"50", "60", "1000", "5%", "6"}, rate, &Form72t::InterestRate},
        {"gain 6,5", {"50", "60", "1000", "5", "6,5"}, gain, &Form72t::IraInterestRate},
        {"balance 100e00", {"50", "60", "100e00", "5", "6"}, "Please ReEnter The Current IRA Amount",
         &Form72t::IRAAmount},
        {"balance 1,00", {"50", "60", "1,00", "5", "6"}, "Please ReEnter The Current IRA Amount",
         &Form72t::IRAAmount},
    };
    Form72t& f = Open();
    for (const Rejected& row : rows) {
        SCOPED_TRACE(row.what);
        // A good calculation comes first, so unchanged results prove that the refused click left
        // them alone.
        Enter(f, "50", "55", "$500,000", "5", "6");
        ht::Click(f.Run72TReport);
        const QStringList before = Results(f);
        const std::size_t tableBefore = f.TableLines().size();

        Enter(f, row.entries[0], row.entries[1], row.entries[2], row.entries[3], row.entries[4]);
        // Beeps are counted from here, so only this click's beeps are compared.
        const int beeps = ht::BeepCount();
        // The OK answer is set up before the click that raises the message.
        AnswerOk();
        ht::Click(f.Run72TReport);
        EXPECT_EQ(LastMessage().title, "Entry Error");
        EXPECT_EQ(LastMessage().text, row.message);
        EXPECT_EQ(ht::BeepCount(), beeps + 2) << "the check's beep and the message box's";
        EXPECT_EQ(f.ActiveControl(), &(f.*(row.focus)));
        EXPECT_TRUE(ReadyToRetype(f.*(row.focus)));
        // A refusal changes neither the six results nor the length of the table.
        EXPECT_EQ(Results(f), before);
        EXPECT_EQ(f.TableLines().size(), tableBefore);
    }
}

// The same entries written the other ways figures are written: the same results.
TEST_F(Form72tTest, FiguresAreTakenAsTheyShow)
{
    Form72t& f = Open();
    // The baseline uses the plainest spelling, with decimal rates.
    Enter(f, "50", "55", "500000", "5.5", "6.5");
    ht::Click(f.Run72TReport);
    const QStringList results = Results(f);
    const auto table = f.TableLines();
    ASSERT_FALSE(results[0].isEmpty());
    // Spellings with a dollar sign, thousands commas, trailing zeros and blanks before, after and
    // inside the sign.
    for (const QStringList& typed : {QStringList{"50", "55", "$500,000", "5.50", "6.5"},
                                     QStringList{" 50 ", "55.0", " $ 500,000.00 ", " 5.5", "6.50 "}}) {
        SCOPED_TRACE(typed.join('|').toStdString());
        Enter(f, typed[0], typed[1], typed[2], typed[3], typed[4]);
        ht::Click(f.Run72TReport);
        // No "Box" message window appears for any of these spellings.
        EXPECT_TRUE(ht::ShownOfKind("Box").empty());
        EXPECT_EQ(Results(f), results);
        EXPECT_EQ(f.TableLines(), table);
    }
}

TEST_F(Form72tTest, TheTableGrowsWithTheWindowItsColumnsClearOfEachOther)
{
    struct Case {
        ScreenInfo screen;
    };
    // Three screen widths and heights, with the other two fields the same.
    const Case cases[] = {{{800, 600, 15, 15}}, {{1366, 768, 15, 15}}, {{1920, 1080, 15, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.widthPx);
        // Earlier windows are discarded so that Open builds a new one laid out for the faked
        // screen.
        DiscardAllForms();
        SetFakeScreen(c.screen);
        Form72t& f = Open();
        // The table's font grows as every other text of the window does.
        EXPECT_FLOAT_EQ(f.Picture1.FontSize(), static_cast<float>(8.25 * TheModel().DisplayScaleMin));
        // One arrow click on the scroll bar moves the table by one line of its text.
        EXPECT_EQ(f.VScroll1.SmallChange(), static_cast<int>(f.Picture1.TextHeight("Age")));
        // The widest figures over the longest span the window takes: ages 18 through 114 give 97
        // years from a balance of 750,000,000.
        Enter(f, "18", "115", "750000000", "5", "6");
        ht::Click(f.Run72TReport);
        // Every text of every line, the header included, ends before the next column starts, and
        // the last column stays inside the table's viewport.
        const auto lefts = financecalc::ProjectionColumnLefts(f.Picture1.Width(), TheModel().DisplayScaleMin);
        // The 97 years plus the header.
        ASSERT_EQ(f.TableLines().size(), 98u);
        for (const auto& line : f.TableLines()) {
            for (std::size_t col = 0; col + 1 < line.size(); ++col)
                EXPECT_LT(lefts[col] + f.Picture1.TextWidth(line[col]), lefts[col + 1])
                    << line[col].toStdString() << " | " << line[col + 1].toStdString();
            // The End Balance column must stay clear of the scroll bar inside Picture2.
            EXPECT_LT(lefts[4] + f.Picture1.TextWidth(line[4]), f.Picture2.ScaleWidth() - f.VScroll1.Width());
        }
        // The last line is in reach of the scroll bar.
        const float lineHeight = f.Picture1.TextHeight("Age");
        // Counted from the header's scaled top, the picture has room for one line more than the
        // table holds.
        EXPECT_LE(static_cast<float>(financecalc::kProjectionHeaderTop) * TheModel().DisplayScaleMin +
                      (f.TableLines().size() + 1) * lineHeight,
                  f.Picture1.Height());
    }
}

TEST_F(Form72tTest, TheScrollBarMovesTheTableAndACalculationKeepsThePlace)
{
    Form72t& f = Open();
    // The table can be scrolled before any calculation has filled it.
    EXPECT_GT(f.VScroll1.Max(), 0);
    f.VScroll1.UserScrollTo(1);
    EXPECT_FLOAT_EQ(f.Picture1.Top(), -1.0f) << "74 twips lower than at rest";
    f.VScroll1.UserScrollTo(600);
    EXPECT_FLOAT_EQ(f.Picture1.Top(), -600.0f);
    // Ages 40 to 99 make 60 rows, and the header brings the count to 61.
    Enter(f, "40", "100", "100000", "5", "6");
    ht::Click(f.Run72TReport);
    // Recalculating keeps the scroll value and the table's top where the user left them.
    EXPECT_EQ(f.VScroll1.Value(), 600);
    EXPECT_FLOAT_EQ(f.Picture1.Top(), -600.0f);
    EXPECT_EQ(f.TableLines().size(), 61u);
    f.VScroll1.UserScrollTo(0);
    // Value 0 returns the table to -75, the top it opens with.
    EXPECT_FLOAT_EQ(f.Picture1.Top(), -75.0f);
}

TEST_F(Form72tTest, HelpWindowsAreModalAndTheRatesPageOpens)
{
    QStringList opened;
    // Records each address asked for and reports it opened, so no browser starts.
    SetUrlOpener([&](const QString& url) {
        opened << url;
        return UrlOpenResult::Opened;
    });
    Form72t& f = Open();

    // The methods help closes as soon as it shows; its answer is set up before the click that
    // opens it.
    ht::AnswerNextModal("Form72tA", ht::CloseAnswer());
    ht::Click(f.About);
    Form72tA* methods = LoadedInstance<Form72tA>();
    ASSERT_NE(methods, nullptr);
    EXPECT_EQ(methods->Caption(), "About 72t Methods");
    // Its text scales with the display, as the table's font does.
    EXPECT_FLOAT_EQ(methods->RichTextBox1.FontSize(), static_cast<float>(12.0 * TheModel().DisplayScaleMin));
    EXPECT_TRUE(methods->RichTextBox1.Text().contains("59 1/2"));

    // Inside the rates help the IRS button is clicked, and then the help is hidden so the click on
    // AboutInterest returns.
    ht::AnswerNextModal("Form72tB", [](Form& help) {
        ht::Click(static_cast<Form72tB&>(help).IRSWeb);
        help.Hide();
    });
    ht::Click(f.AboutInterest);
    Form72tB* rates = LoadedInstance<Form72tB>();
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->Caption(), "About 72t Interest");
    EXPECT_EQ(rates->IRSWeb.Caption(), "Go To The IRS Web Site");
    // Exactly one address, the rates page, was asked for.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("/app/picklist/list/federalRates.html")) << opened[0].toStdString();
    // Once the help windows are gone, the calculator is active again.
    EXPECT_EQ(ActiveForm(), &f);
}

// Without a browser, or when it does not start, the rates page's address is given under the
// message, whole on a line of its own, for the user to type into a browser elsewhere.
TEST_F(Form72tTest, WithoutABrowserTheRatesPageAddressIsGiven)
{
    const struct {
        UrlOpenResult result;
        const char* title;
        const char* words;
    } cases[] = {
        {UrlOpenResult::NoHandler, "Browser Not Found", "Could not find your Browser"},
        {UrlOpenResult::LaunchFailed, "URL Failed", "Web Page Not Opened"},
    };
    Form72t& f = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The log is cleared for each case, so ShownOfKind sees only this case's box.
        ht::ClearLog();
        // The opener captures c by reference, and the next case replaces the opener before c
        // changes.
        SetUrlOpener([&](const QString&) { return c.result; });
        int shownLines = 0;
        // The Box answer is set up inside the help's answer, before IRSWeb is clicked, because the
        // failure message appears while the help is still shown.
        ht::AnswerNextModal("Form72tB", [&](Form& help) {
            ht::AnswerNextModal("Box", [&](Form& box) {
                // The line count is read while the box is shown, before Command1 dismisses it.
                shownLines = static_cast<Box&>(box).Text1.LineCount();
                ht::ClickButtonAnswer("Command1")(box);
            });
            ht::Click(static_cast<Form72tB&>(help).IRSWeb);
            help.Hide();
        });
        ht::Click(f.AboutInterest);
        const auto boxes = ht::ShownOfKind("Box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.title);
        // The words come first, then a CRLF, then the whole address that Form72tB gives.
        EXPECT_EQ(boxes[0].text, QString::fromLatin1(c.words) + "\r\n" + Form72tB::RatesPageAddress());
        EXPECT_EQ(shownLines, 2) << "the address is not whole on the line under the words";
    }
}

} // namespace
