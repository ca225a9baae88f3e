// The three side calculators as their callers use them: opened from the case window's Tools menu
// and, through the opening functions, from the alimony and child support results windows; the
// caller hidden and shown again however the calculator is left; a loaded calculator not scaled
// twice; quitting; and their screen images, which come back to a calculator only while it is
// still loaded.
#include "CalculatorTestSupport.h"

#include "caseentry/Form1.h"
#include "calculators/CalculatorCommands.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"
#include "shell/DesignStyles.h"
#include "shell/Form6.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

struct Calculator {
    const char* name;
    std::function<void(std::int16_t)> open;
    std::function<Form*()> loaded;
    Menu Form1::*menuItem;
    const char* returnButton;
    const char* quitItem;
    const char* printItem;
    std::int16_t screenCode;
    std::vector<const char*> printHidden;  // buttons hidden for the picture
};

std::vector<Calculator> Calculators()
{
    return {
        {"FormFin", OpenFinancialCalculator, [] { return static_cast<Form*>(LoadedInstance<FormFin>()); },
         &Form1::FinCalc, "cmdReturn", "Quit", "PrintScreen", 9, {"CmdAnswer", "CmdClear", "cmdReturn"}},
        {"Form7", OpenDefinedBenefitCalculator, [] { return static_cast<Form*>(LoadedInstance<Form7>()); },
         &Form1::DB, "Return", "QuitProgram", "PrintScreenImage", 7, {"About", "Return", "RunDBReport"}},
        {"Form72t", Open72tCalculator, [] { return static_cast<Form*>(LoadedInstance<Form72t>()); }, &Form1::IRA,
         "Return", "QuitProgram", "PrintScreenImage", 72, {"About", "AboutInterest"}},
    };
}

CommandButton& ButtonOf(Form& f, const char* name)
{
    return *dynamic_cast<CommandButton*>(f.FindControl(QString::fromLatin1(name)));
}

Menu& MenuOf(Form& f, const char* name)
{
    return *dynamic_cast<Menu*>(f.FindControl(QString::fromLatin1(name)));
}

class CalculatorOpenersTest : public CalculatorTest {
protected:
    // Opens the calculator from the caller of that code as its user does: the case window's
    // Tools menu, or a results window's item (a stand-in calling the opening function).
    Form& OpenFrom(const Calculator& calc, std::int16_t caller)
    {
        if (caller == kCallerCaseWindow) {
            ht::ChooseMenu(Shown<Form1>().*(calc.menuItem));
        } else {
            if (caller == kCallerAlimony)
                Shown<StandInForm3>();
            else
                Shown<StandInForm5>();
            calc.open(caller);
        }
        Form* f = calc.loaded();
        EXPECT_NE(f, nullptr) << calc.name;
        return *f;
    }

    static Form* CallerWindow(std::int16_t caller)
    {
        return FindForm(FinCalcCallerName(caller));
    }
};

TEST_F(CalculatorOpenersTest, EachCalculatorFromEachCallerAndBackByReturnOrCloseBox)
{
    const std::int16_t callers[] = {kCallerCaseWindow, kCallerAlimony, kCallerChildSupport};
    for (const Calculator& calc : Calculators()) {
        for (const std::int16_t caller : callers) {
            for (const bool byCloseBox : {false, true}) {
                SCOPED_TRACE(std::string(calc.name) + " from " + std::to_string(caller) +
                             (byCloseBox ? " closed" : " returned"));
                Form& f = OpenFrom(calc, caller);
                EXPECT_EQ(TheModel().FinCalcCaller, caller);
                EXPECT_TRUE(f.Visible());
                EXPECT_EQ(ActiveForm(), &f);
                Form* opener = CallerWindow(caller);
                ASSERT_NE(opener, nullptr);
                EXPECT_FALSE(opener->Visible()) << "the caller steps aside";

                if (byCloseBox)
                    ht::CloseByUser(f);
                else
                    ht::Click(ButtonOf(f, calc.returnButton));
                EXPECT_EQ(calc.loaded(), nullptr) << "left calculators are unloaded";
                EXPECT_TRUE(opener->Visible());
                EXPECT_EQ(ActiveForm(), opener);
                DiscardAllForms();
            }
        }
    }
}

TEST_F(CalculatorOpenersTest, TheCaseWindowHidesTheWorksheetWindowsOnlyForThePensionValuation)
{
    class Sheet : public Form {
    public:
        Sheet() : Form("Form9") {}
    };
    for (const Calculator& calc : Calculators()) {
        SCOPED_TRACE(calc.name);
        Shown<Sheet>();
        OpenFrom(calc, kCallerCaseWindow);
        EXPECT_EQ(FormInstance<Sheet>().Visible(), std::string(calc.name) != "Form7");
        DiscardAllForms();
    }
}

TEST_F(CalculatorOpenersTest, ACallerThatIsGoneIsNotBroughtBack)
{
    for (const Calculator& calc : Calculators()) {
        SCOPED_TRACE(calc.name);
        Shown<Form1>().Hide();
        Form& f = OpenFrom(calc, kCallerChildSupport);
        FormInstance<StandInForm5>().Unload();
        ht::CloseByUser(f);
        EXPECT_FALSE(IsInstanceLoaded<StandInForm5>()) << "not loaded again";
        EXPECT_FALSE(FormInstance<Form1>().Visible()) << "nor the case window in its place";
        DiscardAllForms();
    }
}

TEST_F(CalculatorOpenersTest, AnOpenerFindingItsCalculatorLoadedOnlyBringsItForward)
{
    SetFakeScreen(ScreenInfo{1280, 960, 15, 15});  // a screen that stretches what it scales
    for (const Calculator& calc : Calculators()) {
        SCOPED_TRACE(calc.name);
        Form& f = OpenFrom(calc, kCallerAlimony);
        const float width = f.Width(), height = f.Height();
        const float firstControlWidth = f.Controls().front()->Width();
        Shown<StandInForm5>();
        EXPECT_NE(ActiveForm(), &f);
        calc.open(kCallerChildSupport);
        EXPECT_EQ(calc.loaded(), &f) << "the same window, entries kept";
        EXPECT_EQ(ActiveForm(), &f);
        EXPECT_FLOAT_EQ(f.Width(), width);
        EXPECT_FLOAT_EQ(f.Height(), height);
        EXPECT_FLOAT_EQ(f.Controls().front()->Width(), firstControlWidth) << "not stretched again";
        EXPECT_EQ(TheModel().FinCalcCaller, kCallerChildSupport) << "returns to the last opener";
        DiscardAllForms();
    }
}

TEST_F(CalculatorOpenersTest, QuitAsksAndOnYesEndsWithoutShowingTheCaller)
{
    for (const Calculator& calc : Calculators()) {
        SCOPED_TRACE(calc.name);
        Form& f = OpenFrom(calc, kCallerCaseWindow);
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command2"));
        ht::ChooseMenu(MenuOf(f, calc.quitItem));
        EXPECT_EQ(LastMessage().title, "Exit");
        EXPECT_EQ(LastMessage().text, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
        EXPECT_EQ(LastMessage().buttons, "Yes/No");
        EXPECT_EQ(calc.loaded(), &f) << "No changes nothing";
        EXPECT_EQ(endCount_, 0);

        AnswerOk();
        ht::ChooseMenu(MenuOf(f, calc.quitItem));
        EXPECT_EQ(TheModel().QuitFlag, 1);
        // Every window unloaded but the case window, which refuses; the program ends anyway.
        ASSERT_EQ(LoadedForms().size(), 1u);
        EXPECT_EQ(LoadedForms().front()->Name(), "Form1");
        EXPECT_EQ(endCount_, 1);
        DiscardAllForms();
        ResetCodes();
        endCount_ = 0;
    }
}

TEST_F(CalculatorOpenersTest, PrinterSetupPassesOverACancelledDialog)
{
    for (const Calculator& calc : Calculators()) {
        SCOPED_TRACE(calc.name);
        Form& f = OpenFrom(calc, kCallerCaseWindow);
        for (const bool ok : {false, true}) {
            ht::AnswerNextPrinterSetupDialog(ok);
            ht::ChooseMenu(MenuOf(f, "PrinterSetup"));
            EXPECT_EQ(ActiveForm(), &f);
        }
        EXPECT_EQ(ht::ShownOfKind("PrinterSetup").size(), 2u);
        DiscardAllForms();
        ht::ClearLog();
    }
}

TEST_F(CalculatorOpenersTest, ClosingWhileTheProgramQuitsLeavesTheCallerHidden)
{
    for (const Calculator& calc : Calculators()) {
        SCOPED_TRACE(calc.name);
        Form& f = OpenFrom(calc, kCallerCaseWindow);
        TheModel().QuitFlag = 1;
        ht::CloseByUser(f);
        EXPECT_FALSE(FormInstance<Form1>().Visible());
        DiscardAllForms();
        ResetCodes();
    }
}

class CalculatorScreenImageTest : public CalculatorOpenersTest {
protected:
    void SetUp() override
    {
        CalculatorOpenersTest::SetUp();
        savedPalette_ = TheModel().PaletteBackColor;
        TheModel().PaletteBackColor = FromRGB(237, 233, 216);
    }
    void TearDown() override
    {
        CalculatorOpenersTest::TearDown();
        TheModel().PaletteBackColor = savedPalette_;
    }
    std::int32_t savedPalette_ = 0;
};

TEST_F(CalculatorScreenImageTest, PictureInPrintLookThenTheCalculatorBackAsItWas)
{
    for (const Calculator& calc : Calculators()) {
        SCOPED_TRACE(calc.name);
        Form& f = OpenFrom(calc, kCallerCaseWindow);
        // A frame and an option stand for the controls whose background the looks change.
        Control& frame = *f.FindControl(QStringLiteral("Frame3"));
        Control* trademark = f.FindControl(QStringLiteral("TradeMark"));

        ht::ChooseMenu(MenuOf(f, calc.printItem));
        Form6* f6 = LoadedInstance<Form6>();
        ASSERT_NE(f6, nullptr);
        EXPECT_TRUE(f6->Visible());
        EXPECT_FALSE(f.Visible());
        EXPECT_EQ(TheModel().PrintScreenCaller, calc.screenCode);
        EXPECT_FALSE(f6->Picture3.Picture().isNull()) << "the window was captured";
        for (const char* name : calc.printHidden)
            EXPECT_FALSE(f.FindControl(QString::fromLatin1(name))->Visible()) << name;
        EXPECT_EQ(frame.BackColor(), design::White);
        if (trademark != nullptr) {
            EXPECT_TRUE(trademark->Visible());
        }

        ht::Click(f6->Command4);  // "Cancel Print And Return"
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.WindowState(), Form::Maximized);
        for (const char* name : calc.printHidden)
            EXPECT_TRUE(f.FindControl(QString::fromLatin1(name))->Visible()) << name;
        EXPECT_EQ(frame.BackColor(), FromRGB(237, 233, 216));
        if (trademark != nullptr) {
            EXPECT_FALSE(trademark->Visible());
        }
        DiscardAllForms();
    }
}

TEST_F(CalculatorScreenImageTest, ACalculatorGoneWhileThePictureWasUpStaysGone)
{
    for (const bool quitting : {false, true}) {
        for (const Calculator& calc : Calculators()) {
            SCOPED_TRACE(std::string(calc.name) + (quitting ? " quitting" : ""));
            Form& f = OpenFrom(calc, kCallerCaseWindow);
            ht::ChooseMenu(MenuOf(f, calc.printItem));
            if (quitting)
                TheModel().QuitFlag = 1;
            f.Unload();
            FormInstance<Form6>().Unload();
            EXPECT_EQ(calc.loaded(), nullptr) << "not loaded again, unscaled";
            DiscardAllForms();
            ResetCodes();
        }
    }
}

} // namespace
