// The base fixture of the window tests: what fails a test, and the line the failure points at.
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "WindowTest.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
namespace pt = platform::testing;

namespace {

// A window whose button opens a modal window.
class AskForm : public Form {
public:
    AskForm() : Form("AskForm") { Ask.Click = [this] { Ask_Click(); }; }
    void Ask_Click() { Answer.ShowModal(); }
    CommandButton Ask{this, "Ask"};
    Form Answer{"Answer"};
};

// The failures `body` and the end of its test report, as GoogleTest records them.
std::vector<::testing::TestPartResult> FailuresOf(const std::function<void()>& body)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        body();
        pt::FinishWindowTest();
    }
    std::vector<::testing::TestPartResult> out;
    for (int i = 0; i < results.size(); ++i)
        out.push_back(results.GetTestPartResult(i));
    return out;
}

void LeaveAnAnswerUnused()
{
    pt::AnswerNextMsgBox(msgbox::OK);
    pt::FinishWindowTest();
}

class WindowTestFixture : public pt::WindowTest {};

TEST_F(WindowTestFixture, AnAnswerLeftUnusedFailsTheTestAtTheLineThatScriptedIt)
{
    EXPECT_NONFATAL_FAILURE(LeaveAnAnswerUnused(), "scripted answer left unused: MsgBox");

    int line = 0;
    const auto failures = FailuresOf([&] {
        pt::AnswerNextModal("Answer", pt::CloseAnswer());
        line = __LINE__ + 1;
        pt::AnswerNextFileDialog("/tmp/case.QDX");
        AskForm f;
        f.Show();
        pt::Click(f.Ask);  // uses the first answer only
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].nonfatally_failed());
    EXPECT_EQ(failures[0].line_number(), line);
    EXPECT_EQ(std::string(failures[0].file_name()), __FILE__);
}

TEST_F(WindowTestFixture, AWindowNobodyAnswersFailsAtTheLineThatOpenedIt)
{
    int clickLine = 0;
    const auto failures = FailuresOf([&] {
        AskForm f;
        f.Show();
        clickLine = __LINE__ + 1;
        pt::Click(f.Ask);  // the user's action
        f.Ask_Click();     // the program called directly: the test's own line
    });
    ASSERT_EQ(failures.size(), 2u);
    for (const auto& failure : failures)
        EXPECT_NE(std::string(failure.message()).find("no scripted answer"), std::string::npos) << failure.message();
    EXPECT_EQ(failures[0].line_number(), clickLine);
    EXPECT_EQ(failures[1].line_number(), ::testing::UnitTest::GetInstance()->current_test_info()->line());
}

} // namespace
