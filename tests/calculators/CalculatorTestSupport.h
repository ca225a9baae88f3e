#pragma once
// Common set-up of the side calculators' window tests: a fresh settings folder ("MonAdj" 1), the
// 800 x 600 design screen, the program's end caught, the caller codes cleared, and stand-ins for
// the results windows that open the calculators.

#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "model/TheModel.h"
#include "shell/ScreenImage.h"
#include "shell/Startup.h"
#include "WindowTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A results window reduced to what the calculators see of it: its name.
template <int Code>
class StandInResults : public platform::Form {
public:
    StandInResults() : Form(Code == 3 ? QStringLiteral("Form3") : QStringLiteral("Form5"))
    {
        SetClientSize(6000, 4000);
        Label1.Move(120, 120, 3000, 300);
        Label1.SetCaption(QStringLiteral("Results"));
    }
    platform::Label Label1{this, "Label1"};
};
using StandInForm3 = StandInResults<3>;
using StandInForm5 = StandInResults<5>;

class CalculatorTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(settingsDir_->isValid());
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toLocal8Bit());
        ASSERT_TRUE(platform::SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1"));
        platform::SetFakeScreen(platform::ScreenInfo{800, 600, 15, 15});
        endCount_ = 0;
        SetEndProgramHandler([this] { ++endCount_; });
        ResetProgramEndRequest();
        ResetCodes();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        ResetCodes();
        ClearScreenImageCallers();
        SetEndProgramHandler({});
        SetUrlOpener({});
        platform::SetFakeScreen(std::nullopt);
        qunsetenv("MDCALC_SETTINGS_DIR");
        settingsDir_.reset();
    }

    static void ResetCodes()
    {
        TheModel().QuitFlag = 0;
        TheModel().FinCalcCaller = 0;
        TheModel().PrintScreenCaller = 0;
    }

    // Answers the next message box with its first button (OK, or Yes).
    static void AnswerOk(platform::testing::Here where = platform::testing::Here::current())
    {
        platform::testing::AnswerNextModal("Box", platform::testing::ClickButtonAnswer("Command1", -1, where),
                                           where);
    }

    // The last message shown through the program's message box.
    static platform::testing::ShownEntry LastMessage()
    {
        const auto boxes = platform::testing::ShownOfKind(QStringLiteral("Box"));
        return boxes.empty() ? platform::testing::ShownEntry{} : boxes.back();
    }

    int endCount_ = 0;

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
};
