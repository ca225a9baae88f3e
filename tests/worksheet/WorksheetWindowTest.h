// The fixture of the worksheet window tests: a fresh settings folder (the schedule formula and
// whole-dollar rounding as start-up leaves them), an 800 x 600 screen, the program's end caught,
// and helpers that set up a case on the case window and open, fill and compute the worksheet as
// the user does with the frame's buttons.
#pragma once

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"
#include "WindowTest.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

enum class CaseCustody { NoMinors, Custodial, NonCustodial, Shared, Split };

class WorksheetWindowTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(settingsDir_->isValid());
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toLocal8Bit());
        platform::SetFakeScreen(platform::ScreenInfo{800, 600, 15, 15});
        SetEndProgramHandler([this] { ++endCount_; });
        ResetProgramEndRequest();
        Put("Kestrum_2024_Md", "Formula", "Proposed");
        Put("Kestrum_Md", "WSRounding", "NoCents");
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        SetEndProgramHandler({});
        ResetProgramEndRequest();
        platform::SetFakeScreen(std::nullopt);
        qunsetenv("MDCALC_SETTINGS_DIR");
        settingsDir_.reset();
    }

    static void Put(const char* app, const char* key, const std::string& value)
    {
        ASSERT_TRUE(platform::SaveSetting(app, "UserPrefs", key, value));
    }
    static std::string Get(const char* app, const char* key)
    {
        return platform::GetSetting(app, "UserPrefs", key);
    }

    static Form1& CaseWindow() { return platform::FormInstance<Form1>(); }
    static Form9& Page() { return platform::FormInstance<Form9>(); }
    static MDIForm1& Frame() { return platform::FormInstance<MDIForm1>(); }

    // The case window on screen, filled in as the user does: the Claimant as Parent 1 or 2, the
    // children counts (one minor, two under split custody), the custody option and, under split
    // custody, the youngest minor with the Claimant and the next with the Other party.
    static Form1& Case(CaseCustody custody, bool claimantIsParent1, const char* minors = nullptr)
    {
        using namespace platform::testing;
        if (minors == nullptr)
            minors = custody == CaseCustody::Split ? "2" : "1";
        Form1& f1 = CaseWindow();
        f1.Show();
        ChooseOption(claimantIsParent1 ? f1.OptionMother : f1.OptionFather);
        ReplaceText(f1.NumChild, QString::fromLatin1(minors));
        ReplaceText(f1.MinChild, custody == CaseCustody::NoMinors ? QStringLiteral("0") : QString::fromLatin1(minors));
        platform::OptionButton* options[] = {&f1.NoMinorOption, &f1.CustodialOption, &f1.NonCustodialOption,
                                             &f1.SharedOption, &f1.SplitOption};
        if (custody != CaseCustody::NoMinors)
            ChooseOption(*options[static_cast<int>(custody)]);
        if (custody == CaseCustody::Split) {
            ChooseOption(f1.ClaimChild[0]);
            ChooseOption(f1.OtherChild[1]);
        }
        return f1;
    }

    // Both parties' yearly earned income, as typed into their income windows.
    static void Incomes(const char* claimantYearly, const char* otherYearly)
    {
        Form12& claimant = platform::FormInstance<Form12>();
        Form13& other = platform::FormInstance<Form13>();
        claimant.Yearly_Click();
        other.Yearly_Click();
        claimant.ClaimEarned.SetText(QString::fromLatin1(claimantYearly));
        claimant.ClaimEarned_KeyUp();
        other.PayerEarned.SetText(QString::fromLatin1(otherYearly));
        other.PayerEarned_KeyUp();
        claimant.AddIncomeVars();
        other.AddIncomeVars();
    }

    // "Run A Maryland Worksheet", then the frame's buttons. Without minor children the case
    // window offers no worksheet button; its command still lays the sheet out.
    static Form9& OpenWorksheet()
    {
        Form1& f1 = CaseWindow();
        if (f1.NoMinorOption.Value())
            f1.RunWaWs_Click();
        else
            platform::testing::Click(f1.RunWaWs);
        return Page();
    }
    static void Import() { platform::testing::Click(Frame().GetDataFromCommand); }
    static void Calculate() { platform::testing::Click(Frame().CalculateWSCommand); }

    static QString Box(const char* array, int member) { return Page().ValueBox(array, member).Text(); }

    // Types the text letter by letter as far as the box takes it: the letter it refuses and the
    // rest are not typed. The box's text then.
    static QString TypeUntilRefused(platform::TextBox& box, const QString& text)
    {
        for (const QChar letter : text) {
            const QString before = box.Text();
            platform::testing::TypeInto(box, QString(letter));
            if (box.Text() == before)
                break;
        }
        return box.Text();
    }

    int endCount_ = 0;

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
};
