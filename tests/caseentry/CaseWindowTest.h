// Common ground of the case window's behaviour tests: a fresh model and settings folder, the
// 800 x 600 design screen, the case window on screen, the program's end caught, and short ways
// to answer the program's message box and read what it showed.
#pragma once

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "shell/Startup.h"
#include "WindowTest.h"

#include <QTemporaryDir>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <source_location>

class CaseWindowTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        screen_.emplace(platform::ScreenInfo{800, 600, 15, 15});
        TheModel().Reset();
        endCount_ = 0;
        SetEndProgramHandler([this] { ++endCount_; });
        ResetProgramEndRequest();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        SetEndProgramHandler({});
        ResetProgramEndRequest();
        TheModel().Reset();
        screen_.reset();
        if (previousSettingsDir_.isEmpty())
            qunsetenv("MDCALC_SETTINGS_DIR");
        else
            qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
    }

    // The case window on screen, as the splash's "Enter Case Data" leaves it.
    static Form1& form() { return Shown<Form1>(); }

    // The next message box is answered with its first button (OK or Yes) or its second (No).
    static void AnswerOk(std::source_location where = std::source_location::current())
    {
        platform::testing::AnswerNextModal(QStringLiteral("Box"), platform::testing::ClickButtonAnswer("Command1", -1, where),
                                           where);
    }
    static void AnswerYes(std::source_location where = std::source_location::current()) { AnswerOk(where); }
    static void AnswerNo(std::source_location where = std::source_location::current())
    {
        platform::testing::AnswerNextModal(QStringLiteral("Box"), platform::testing::ClickButtonAnswer("Command2", -1, where),
                                           where);
    }

    // The message boxes shown so far.
    static std::size_t BoxCount() { return platform::testing::ShownOfKind(QStringLiteral("Box")).size(); }
    static platform::testing::ShownEntry LastBox()
    {
        const auto boxes = platform::testing::ShownOfKind(QStringLiteral("Box"));
        return boxes.empty() ? platform::testing::ShownEntry{} : boxes.back();
    }

    // The name of the control with the focus in the case window ("" for none).
    static QString FocusName()
    {
        const platform::Control* c = platform::FormInstance<Form1>().ActiveControl();
        return c != nullptr ? c->Name() : QString();
    }

    int endCount_ = 0;

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
    std::optional<platform::FakeScreenScope> screen_;
};
