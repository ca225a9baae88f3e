// The base of every test that drives the program's windows. Each test starts in test mode
// with an empty script and log, and ends with every window gone. It fails when it leaves a
// scripted answer unused, meets a modal window or dialog nobody answered, or acts on a control
// the user could not reach; each failure points at the test's own line: the line that
// scripted the answer, the action that opened the window or failed, else the test itself.
//
//   class IncomeWindowTest : public platform::testing::WindowTest { ... };
//   void SetUp() override { WindowTest::SetUp(); ... }       // the base first
//   void TearDown() override { WindowTest::TearDown(); ... }  // the base first
#pragma once

#include "platform/Forms.h"
#include "platform/TestHarness.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace platform::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The single instance of window class T, shown (a user can act only on a shown window).
    template <class T>
    static T& Shown()
    {
        T& w = FormInstance<T>();
        w.Show();
        return w;
    }
};

// What a WindowTest checks and clears at its end: answers left unused fail the test; standing
// answers and every window are dropped.
void FinishWindowTest();

// Harness failures become GoogleTest failures at the test's line (test_main.cpp installs it).
void ReportHarnessFailuresToGoogleTest();

} // namespace platform::testing
