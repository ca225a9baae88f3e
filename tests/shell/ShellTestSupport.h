#pragma once
// Common set-up of the shell's tests: a fresh settings folder, a fake screen, the harness reset,
// no update page, and the program's end caught instead of leaving the event loop.

#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "model/TheModel.h"
#include "shell/Startup.h"
#include "WindowTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class ShellTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(settingsDir_->isValid());
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toLocal8Bit());
        qunsetenv("MDCALC_HIDE_FONTS");
        platform::SetFakeScreen(platform::ScreenInfo{800, 600, 15, 15});
        endCount_ = 0;
        SetEndProgramHandler([this] { ++endCount_; });
        ResetProgramEndRequest();
        // Whatever page this build was given, the tests start from a copy without one.
        SetUpdatePage(QString());
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        SetEndProgramHandler({});
        SetUrlOpener({});
        UseBuiltUpdatePage();
        platform::SetFakeScreen(std::nullopt);
        qunsetenv("MDCALC_HIDE_FONTS");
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

    int endCount_ = 0;

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
};
