// The base of the screen tests: a fresh settings folder, the program's font, the program's end
// caught, and the windows checked as a user reads them (ScreenFit.h).
#pragma once

#include "platform/Form.h"
#include "ScreenFit.h"
#include "ScreenTour.h"
#include "WindowTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

class ScreenTest : public platform::testing::WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program started on the screen, the case window shown.
    static Form1& StartOn(const ScreenSize& screen) { return StartProgram(screen.info); }

    // Fails the test with every unreadable text of the window, naming the window, and when the
    // window stands off the screen.
    static void ExpectReadable(const platform::Form& form, const std::string& what,
                               std::span<const platform::testing::AllowedCover> allowed = {});

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
};
