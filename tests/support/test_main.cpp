// One main() for every test program that links windows: a QApplication on the offscreen
// platform, no printer (FakePrinters.h), the test harness in test mode (unanswered modal
// windows and dialogs fail the running test at once), then GoogleTest. Every test starts from
// the start-of-program model.
#include "FakePrinters.h"
#include "WindowTest.h"
#include "model/TheModel.h"
#include "platform/Fonts.h"
#include "platform/NumericLocale.h"
#include "platform/TestHarness.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Each test starts with an empty script and log, and the model as the program starts.
class HarnessReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        platform::testing::ResetHarness();
        TheModel().Reset();
    }
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the tests find the project's files and the published reference tables.
    if (qEnvironmentVariableIsEmpty("MDCALC_TEST_SOURCE_DIR"))
        qputenv("MDCALC_TEST_SOURCE_DIR", MDCALC_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("MDCALC_REFERENCE_DIR"))
        qputenv("MDCALC_REFERENCE_DIR", MDCALC_SOURCE_DIR "/tests/data");
    QApplication app(argc, argv);
    platform::UseCNumbers();  // as the program does
    platform::RegisterBundledFonts();  // the windows are designed in Tahoma
    // No printer, whatever the machine has: a test that prints sets up its own.
    fakeprinters::SetPrinters({});
    platform::testing::SetTestMode(true);
    platform::testing::ReportHarnessFailuresToGoogleTest();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HarnessReset);
    return RUN_ALL_TESTS();
}
