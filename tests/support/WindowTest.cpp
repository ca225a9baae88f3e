#include "WindowTest.h"

#include "platform/Forms.h"

#include <QByteArray>

#include <string>

namespace platform::testing {

void WindowTest::SetUp()
{
    SetTestMode(true);
    ResetHarness();
}

void WindowTest::TearDown()
{
    FinishWindowTest();
}

void FinishWindowTest()
{
    ExpectNoPendingAnswers();
    ClearStandingAnswers();
    DiscardAllForms();
}

void ReportHarnessFailuresToGoogleTest()
{
    SetFailureHook([](const QString& message) {
        const std::string text = message.toStdString();
        const TestPlace place = FailurePlace();
        if (place.line > 0) {
            const QByteArray file = place.file.toUtf8();
            ADD_FAILURE_AT(file.constData(), place.line) << text;
        } else if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
            ADD_FAILURE_AT(test->file(), test->line()) << text;
        } else {
            ADD_FAILURE() << text;
        }
    });
}

} // namespace platform::testing
