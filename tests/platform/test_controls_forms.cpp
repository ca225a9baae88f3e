// Window registry, lifetime, modal showing and the test harness's scripting.
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "platform/Wait.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace platform;
namespace pt = platform::testing;

namespace {

int g_loads = 0;
int g_destroyed = 0;
int g_boxResult = 0;

// A message-box-like window: Command1 "Yes"/"OK", Command2 "No".
class BoxForm : public Form {
public:
    BoxForm() : Form("Box")
    {
        SetFixedDialog(true);
        SetClientSize(5340, 3090);
        Command1.SetCaption("Yes");
        Command2.SetCaption("No");
        Command1.Click = [this] { Command1_Click(); };
        Command2.Click = [this] { Command2_Click(); };
    }
    ~BoxForm() override { ++g_destroyed; }
    void Command1_Click()
    {
        g_boxResult = 6;
        Unload();
        Text1.SetText("after unload");  // the handler may go on after unloading its window
    }
    void Command2_Click()
    {
        g_boxResult = 7;
        Unload();
    }

    TextBox Text1{this, "Text1"};
    CommandButton Command1{this, "Command1"};
    CommandButton Command2{this, "Command2"};

protected:
    void Form_Load() override { ++g_loads; }
};

// A long-lived window: closing only hides it.
class StayForm : public Form {
public:
    StayForm() : Form("Form12") {}
    bool allowUnload = false;
    std::vector<int> modes;

protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override
    {
        modes.push_back(UnloadMode);
        if (!allowUnload) {
            Cancel = 1;
            Hide();
        }
    }
};

int AskBox(const QString& text)
{
    auto& box = FormInstance<BoxForm>();
    box.Text1.SetText(text);
    pt::Log("Box", "Exit", text, "Yes/No");
    box.ShowModal();
    const int r = g_boxResult;
    g_boxResult = 0;
    return r;
}

class FormsTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        g_loads = 0;
        g_destroyed = 0;
        g_boxResult = 0;
    }
    void TearDown() override { WindowTest::TearDown(); }
};

TEST_F(FormsTest, RegistryFindsLoadedWindowsCaseInsensitively)
{
    EXPECT_FALSE(IsFormLoaded("box"));
    auto& box = FormInstance<BoxForm>();
    EXPECT_TRUE(IsFormLoaded("box"));
    EXPECT_TRUE(IsFormLoaded("BOX"));
    EXPECT_EQ(FindForm("bOx"), &box);
    EXPECT_EQ(&FormInstance<BoxForm>(), &box);
    EXPECT_EQ(g_loads, 1);
    EXPECT_TRUE(box.Unload());
    EXPECT_FALSE(IsFormLoaded("Box"));
    EXPECT_FALSE(IsInstanceLoaded<BoxForm>());
    FlushUnloadedForms();
    EXPECT_EQ(g_destroyed, 1);
    auto& again = FormInstance<BoxForm>();  // built afresh
    EXPECT_EQ(g_loads, 2);
    EXPECT_EQ(again.Text1.Text(), "");
}

TEST_F(FormsTest, StaleReferenceToAnUnloadedWindowDoesNotReloadIt)
{
    auto& old = FormInstance<BoxForm>();
    old.Unload();
    old.Show();  // a handler that goes on after unloading its own window
    EXPECT_FALSE(IsFormLoaded("Box"));
    auto& fresh = FormInstance<BoxForm>();
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(g_loads, 2);
    FlushUnloadedForms();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_TRUE(IsFormLoaded("Box"));
}

TEST_F(FormsTest, QueryUnloadCanCancelAndHide)
{
    auto& f = FormInstance<StayForm>();
    f.Show();
    EXPECT_TRUE(f.Visible());
    pt::CloseByUser(f);
    EXPECT_TRUE(IsFormLoaded("Form12"));
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(UnloadAllForms());
    f.allowUnload = true;
    EXPECT_TRUE(UnloadAllForms());
    EXPECT_FALSE(IsFormLoaded("Form12"));
    EXPECT_EQ(f.modes, (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(LoadedForms().empty());
}

TEST_F(FormsTest, ScriptedModalAnswersAreUsedInOrderAndLogged)
{
    pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));
    pt::AnswerNextModal("box", pt::ClickButtonAnswer("Command2"));
    EXPECT_EQ(AskBox("Quit?"), 6);
    EXPECT_EQ(AskBox("Really?"), 7);
    pt::ExpectNoPendingAnswers();
    const auto boxes = pt::ShownOfKind("Box");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Really?");
    EXPECT_EQ(boxes[1].buttons, "Yes/No");
    EXPECT_EQ(pt::ShownOfKind("Modal").size(), 2u);
    EXPECT_FALSE(IsFormLoaded("Box"));
}

TEST_F(FormsTest, UnansweredModalFailsAtOnceAndClosesTheWindow)
{
    QStringList failures;
    const auto previous = pt::GetFailureHook();
    pt::SetFailureHook([&](const QString& m) { failures << m; });
    const int r = AskBox("Nobody answers");
    // An answer that leaves the window up is a failure too.
    pt::AnswerNextModal("Box", [](Form&) {});
    AskBox("Left open");
    // An answer scripted for another window does not fit.
    pt::AnswerNextModal("Form5", pt::CloseAnswer());
    AskBox("Wrong window");
    pt::ExpectNoPendingAnswers();
    pt::SetFailureHook(previous);
    EXPECT_EQ(r, 0);
    ASSERT_EQ(failures.size(), 4);
    EXPECT_TRUE(failures[0].contains("no scripted answer"));
    EXPECT_TRUE(failures[1].contains("left modal window Box open"));
    EXPECT_TRUE(failures[2].contains("Form5"));
    EXPECT_TRUE(failures[3].contains("left unused"));
    EXPECT_FALSE(FormInstance<BoxForm>().Visible());
}

TEST_F(FormsTest, StandingAnswersServeEveryShowing)
{
    pt::AnswerEveryModal("Box", pt::ClickButtonAnswer("Command2"));
    EXPECT_EQ(AskBox("a"), 7);
    EXPECT_EQ(AskBox("b"), 7);
}

TEST_F(FormsTest, DialogsAreAnsweredFromTheScript)
{
    pt::AnswerNextMsgBox(msgbox::OK);
    pt::AnswerNextFileDialog("/tmp/case.QDX");
    pt::AnswerNextFileDialogCancel();
    pt::AnswerNextColorDialog(FromRGB(1, 2, 3));
    pt::AnswerNextFolderDialog("/tmp/data/");
    pt::AnswerNextPrinterDialog(false);
    EXPECT_EQ(MsgBox("Your Tahoma Font Is Missing", msgbox::OKOnly | msgbox::HelpButton, "Font"), msgbox::OK);
    CommonDialog dlg;
    dlg.Filter = "Kestrum_2024 Files|*.QDX";
    dlg.DefaultExt = "QDX";
    EXPECT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, "/tmp/case.QDX");
    EXPECT_EQ(dlg.FileTitle, "case.QDX");
    dlg.CancelError = true;
    EXPECT_THROW(dlg.ShowOpen(), DialogCancelled);
    EXPECT_EQ(ShowColorDialog(0), FromRGB(1, 2, 3));
    EXPECT_EQ(BrowseForFolderDialog("Pick"), QString("/tmp/data"));
    EXPECT_FALSE(ShowPrinterDialog());
    pt::ExpectNoPendingAnswers();
    EXPECT_EQ(pt::ShownLog().front().buttons, "OK/Help");
    EXPECT_EQ(pt::ShownLog().front().title, "Font");
}

// Help runs the box's help each time it is pressed and leaves the box up; the answer that
// follows closes it. Help on a box without a Help button is a fault of the test's script.
TEST_F(FormsTest, HelpButtonRunsItsHelpAndTheBoxStays)
{
    int helped = 0;
    pt::AnswerNextMsgBoxHelp();
    pt::AnswerNextMsgBoxHelp();
    pt::AnswerNextMsgBox(msgbox::OK);
    EXPECT_EQ(MsgBox("Text", msgbox::OKOnly | msgbox::HelpButton, "With Help", [&] { ++helped; }), msgbox::OK);
    EXPECT_EQ(helped, 2);
    EXPECT_EQ(pt::ShownOfKind("MsgBox").size(), 1u);
    EXPECT_EQ(pt::ShownOfKind("MsgBoxHelp").size(), 2u);
    pt::ExpectNoPendingAnswers();

    QStringList failures;
    const auto previous = pt::GetFailureHook();
    pt::SetFailureHook([&](const QString& m) { failures << m; });
    pt::AnswerNextMsgBoxHelp();
    pt::AnswerNextMsgBox(msgbox::Yes);
    const int result = MsgBox("Sure?", msgbox::YesNo, "No Help", [&] { ++helped; });
    pt::SetFailureHook(previous);
    EXPECT_EQ(result, msgbox::Yes);
    EXPECT_EQ(helped, 2);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("without a Help button"));
}

TEST_F(FormsTest, MissingHelpFileIsNamedPresentOneOpens)
{
    QTemporaryDir dir;
    const QString present = dir.filePath("present.HLP");
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(OpenHelpFile(present, 99));
    EXPECT_TRUE(pt::ShownOfKind("MsgBox").empty());

    const QString missing = dir.filePath("KESTRUMMdHELP.HLP");
    pt::AnswerNextMsgBox(msgbox::OK);
    EXPECT_FALSE(OpenHelpFile(missing, 99));
    pt::ExpectNoPendingAnswers();
    EXPECT_EQ(pt::LastShown().title, "Help File Not Found");
    EXPECT_TRUE(pt::LastShown().text.contains("KESTRUMMdHELP.HLP"));
    EXPECT_FALSE(pt::LastShown().text.contains(QDir::toNativeSeparators(dir.path())));
}

TEST_F(FormsTest, UnscriptedDialogFailsAndCountsAsCancel)
{
    QStringList failures;
    const auto previous = pt::GetFailureHook();
    pt::SetFailureHook([&](const QString& m) { failures << m; });
    pt::AnswerNextMsgBox(msgbox::Yes);  // a message box answer does not answer a file dialog
    const auto r = ShowOpenDialog({});
    pt::ClearAnswers();
    pt::SetFailureHook(previous);
    EXPECT_FALSE(r.has_value());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("MsgBox"));
}

TEST_F(FormsTest, VbFiltersBecomeQtNameFilters)
{
    EXPECT_EQ(ToQtNameFilters("Kestrum_2024 Files|*.QDX"), QStringList{"Kestrum_2024 Files (*.QDX *.qdx)"});
    EXPECT_EQ(ToQtNameFilters("PDF (*.pdf)|*.pdf|All Files|*.*"),
              (QStringList{"PDF (*.pdf *.PDF)", "All Files (*.*)"}));
}

TEST_F(FormsTest, ModalShowBlocksUntilHiddenInRealMode)
{
    pt::SetTestMode(false);
    auto& box = FormInstance<BoxForm>();
    bool returned = false;
    QTimer::singleShot(50, [&] {
        EXPECT_FALSE(returned);
        EXPECT_TRUE(box.IsModalShown());
        box.Command2.UserClick();
    });
    QElapsedTimer t;
    t.start();
    box.ShowModal();
    returned = true;
    pt::SetTestMode(true);
    EXPECT_GE(t.elapsed(), 40);
    EXPECT_EQ(g_boxResult, 7);
    EXPECT_FALSE(IsFormLoaded("Box"));
}

TEST_F(FormsTest, PumpEventsForWaitsInRealModeAndOnlyProcessesInTestMode)
{
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    PumpEventsFor(0.5);
    EXPECT_LT(t.elapsed(), 200);
    EXPECT_TRUE(fired);

    pt::SetTestMode(false);
    t.restart();
    PumpEventsFor(0.25);
    const qint64 waited = t.elapsed();
    pt::SetTestMode(true);
    EXPECT_GE(waited, 250);
    EXPECT_LT(waited, 1000);
}

TEST_F(FormsTest, BeepIsCountedSilentlyInTestMode)
{
    Beep();
    Beep();
    EXPECT_EQ(pt::BeepCount(), 2);
}

TEST_F(FormsTest, OuterAndInnerSizesDifferByTheFrame)
{
    BoxForm f;
    EXPECT_FLOAT_EQ(f.ScaleWidth(), 5340);
    EXPECT_FLOAT_EQ(f.ScaleHeight(), 3090);
    EXPECT_FLOAT_EQ(f.Width() - f.ScaleWidth(), f.FrameWidthTwips());
    f.SetWidth(4000);
    EXPECT_FLOAT_EQ(f.Width(), 4000);
    f.SetWindowState(Form::Maximized);
    EXPECT_EQ(f.WindowState(), Form::Maximized);
}

TEST_F(FormsTest, CaptureGivesTheInnerAreaInPixels)
{
    BoxForm f;
    f.SetBackColor(FromRGB(10, 20, 30));
    f.Command1.SetVisible(false);
    f.Command2.SetVisible(false);
    f.Text1.SetVisible(false);
    const QImage img = pt::Capture(f);
    EXPECT_EQ(img.width(), qRound(f.ScaleWidth() / 15.0));
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(10, 20, 30));
}

} // namespace
