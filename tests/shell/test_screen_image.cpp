// Screen-image printing: the caller protocol, Form6's previews, printing landscape and portrait,
// the printer set-up, and the return to the caller by its code.
#include "ShellTestSupport.h"

#include "../platform/test_pdf_tools.h"

#include "platform/Printer.h"
#include "shell/Form6.h"
#include "shell/Prefs.h"
#include "shell/ScreenImage.h"
#include "model/TheModel.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

using namespace platform;
namespace pt = platform::testing;

namespace {

// A results window in miniature: its buttons hide for the picture and its product label shows.
class StandInForm5 : public Form {
public:
    // The window is named Form5 so that it matches caller code 5, whose restore list names exactly
    // these four buttons; it starts with the TradeMark frame hidden.
    StandInForm5() : Form("Form5")
    {
        SetClientSize(6000, 4000);
        SetBackColor(FromRGB(237, 233, 216));
        Label1.Move(120, 120, 3000, 300);
        Label1.SetCaption("Child support results");
        ReturnToDataCommand.Move(120, 600, 1500, 375);
        ButtonPlus2.Move(1800, 600, 1500, 375);
        ClaimCreditButton.Move(120, 1100, 1500, 375);
        OtherCreditButton.Move(1800, 1100, 1500, 375);
        TradeMark.Move(3600, 2000, 2000, 800);
        TradeMark.SetVisible(false);
    }
    // The white look hides the four buttons, shows the product frame and whitens the label, and
    // counts its calls so a test can check it ran exactly once.
    void MakeWhite()
    {
        ++whiteCalls;
        for (CommandButton* b : {&ReturnToDataCommand, &ButtonPlus2, &ClaimCreditButton, &OtherCreditButton})
            b->SetVisible(false);
        TradeMark.SetVisible(true);
        Label1.SetBackColor(FromRGB(255, 255, 255));
    }
    void MakeGrey()
    {
        ++greyCalls;
        // The buttons are back before the grey method runs.
        buttonsBackAtGrey = ReturnToDataCommand.Visible() && OtherCreditButton.Visible() && !TradeMark.Visible();
        Label1.SetBackColor(FromRGB(237, 233, 216));
    }
    int whiteCalls = 0;
    int greyCalls = 0;
    bool buttonsBackAtGrey = false;

    Label Label1{this, "Label1"};
    CommandButton ReturnToDataCommand{this, "ReturnToDataCommand"};
    CommandButton ButtonPlus2{this, "ButtonPlus2"};
    CommandButton ClaimCreditButton{this, "ClaimCreditButton"};
    CommandButton OtherCreditButton{this, "OtherCreditButton"};
    Frame TradeMark{this, "TradeMark"};
};

// Each lambda looks the window up through FormInstance rather than holding a reference, so the
// protocol reaches whichever instance exists at call time.
ScreenImageCaller Form5Caller(bool maximise = true)
{
    ScreenImageCaller c;
    c.Code = 5;
    c.Window = []() -> Form& { return FormInstance<StandInForm5>(); };
    c.MakeWhite = [] { FormInstance<StandInForm5>().MakeWhite(); };
    c.MakeGrey = [] { FormInstance<StandInForm5>().MakeGrey(); };
    c.Maximise = maximise;
    return c;
}

class ScreenImageTest : public ShellTest {
protected:
    // The failure hook is installed only when none is set, so one installed earlier is not
    // replaced. MonAdj "1" is what lets maximising callers be captured maximised, as
    // WindowStateFollowsMonAdjForCallersThatMaximise shows.
    void SetUp() override
    {
        ShellTest::SetUp();
        pt::SetTestMode(true);
        if (!pt::GetFailureHook())
            pt::SetFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ASSERT_TRUE(dir_.isValid());
        ClearScreenImageCallers();
        TheModel().PrintScreenCaller = 0;
        Put(prefs::AppMd, "MonAdj", "1");
        pdf_ = dir_.filePath("screen.pdf");
        Printer().SetOutputPdf(pdf_);
    }
    // Orientation is put back to portrait so that a landscape print in one test does not carry
    // into the next.
    void TearDown() override
    {
        Printer().SetOutputPdf(QString());
        Printer().SetOrientation(PageOrientation::Portrait);
        ClearScreenImageCallers();
        ShellTest::TearDown();
    }

    StandInForm5& StartWithForm5(bool maximise = true)
    {
        // The caller is shown before the protocol runs, because the protocol captures and then
        // hides it.
        auto& f5 = FormInstance<StandInForm5>();
        f5.Show();
        RunScreenImageProtocol(Form5Caller(maximise));
        return f5;
    }

    // Every third pixel is sampled in both directions against the top-left pixel. A null or
    // single-colour image counts as blank.
    static bool NotBlank(const QImage& img)
    {
        if (img.isNull())
            return false;
        const QRgb first = img.pixel(0, 0);
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixel(x, y) != first)
                    return true;
        return false;
    }

    QTemporaryDir dir_;
    QString pdf_;
};

// Picture3 stays hidden but already holds the capture that the two visible previews are built
// from.
TEST_F(ScreenImageTest, ProtocolCapturesHidesTheCallerAndShowsForm6)
{
    StandInForm5& f5 = StartWithForm5();
    EXPECT_EQ(f5.whiteCalls, 1);
    EXPECT_FALSE(f5.Visible());
    EXPECT_EQ(f5.WindowState(), Form::Maximized);
    EXPECT_EQ(TheModel().PrintScreenCaller, 5);

    Form6* f6 = LoadedInstance<Form6>();
    ASSERT_NE(f6, nullptr);
    EXPECT_TRUE(f6->Visible());
    EXPECT_EQ(f6->Caption(), "Print Screen Images");
    EXPECT_EQ(f6->Command1.Caption(), "Print Report LANDSCAPE");
    EXPECT_EQ(f6->Command3.Caption(), "Print Report PORTRAIT");
    EXPECT_EQ(f6->Command2.Caption(), "Show Your Printers Setup Dialog");
    EXPECT_EQ(f6->Command4.Caption(), "Cancel Print And Return");
    EXPECT_FALSE(f6->Picture3.Visible());
    EXPECT_FALSE(f6->Picture3.Picture().isNull());
    // The picture is the caller's white look: its product label shows, its buttons do not.
    EXPECT_TRUE(NotBlank(f6->Picture1.Image()));
    EXPECT_TRUE(NotBlank(f6->Picture2.Image()));
}

// The same Form5 instance is reused across cases, so greyCalls is zeroed each time.
// FlushUnloadedForms clears the closed Form6 before the next case.
TEST_F(ScreenImageTest, EveryWayOfClosingForm6ReturnsToTheCaller)
{
    struct Case {
        const char* name;
        std::function<void(Form6&)> close;
    };
    const std::vector<Case> cases = {
        {"cancel button", [](Form6& f) { pt::Click(f.Command4); }},
        {"close box", [](Form6& f) { pt::CloseByUser(f); }},
        {"printer dialog cancelled",
         [](Form6& f) {
             pt::AnswerNextPrinterDialog(false);
             pt::Click(f.Command1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInForm5& f5 = StartWithForm5();
        f5.greyCalls = 0;
        // Each way of closing must end the same way: Form6 unloaded, the grey method run once
        // after the buttons are back, and no PDF written.
        c.close(FormInstance<Form6>());
        EXPECT_FALSE(IsInstanceLoaded<Form6>());
        EXPECT_EQ(f5.greyCalls, 1);
        EXPECT_TRUE(f5.buttonsBackAtGrey);
        EXPECT_TRUE(f5.Visible());
        EXPECT_TRUE(f5.ButtonPlus2.Visible());
        EXPECT_TRUE(f5.ClaimCreditButton.Visible());
        EXPECT_FALSE(f5.TradeMark.Visible());
        EXPECT_FALSE(QFileInfo::exists(pdf_));
        FlushUnloadedForms();
    }
}

TEST_F(ScreenImageTest, PrintsOnePageInTheChosenOrientation)
{
    // The page count and page size are read from the PDF with external tools, so the test is
    // skipped when they are not installed.
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    struct Case {
        const char* name;
        bool landscape;
    };
    const Case cases[] = {{"landscape", true}, {"portrait", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf_);
        StandInForm5& f5 = StartWithForm5();
        pt::AnswerNextPrinterDialog(true);
        Form6& f6 = FormInstance<Form6>();
        pt::Click(c.landscape ? f6.Command1 : f6.Command3);
        ASSERT_TRUE(QFileInfo::exists(pdf_));
        EXPECT_EQ(pdftools::InfoField(pdf_, "Pages"), "1");
        // "842 x 595 pts (A4)": wider than high in landscape, whatever the paper.
        const QStringList size = pdftools::InfoField(pdf_, "Page size").split(' ');
        ASSERT_GE(size.size(), 3);
        // size[0] is the width and size[2] the height in the "W x H pts" field. A zero or missing
        // rotation shows that landscape comes from the page size, not from a rotated portrait
        // page.
        EXPECT_EQ(size[0].toDouble() > size[2].toDouble(), c.landscape) << size.join(' ').toStdString();
        const QString rotation = pdftools::InfoField(pdf_, "Page rot");
        EXPECT_TRUE(rotation.isEmpty() || rotation == "0") << rotation.toStdString();
        const auto printers = pt::ShownOfKind("Printer");
        ASSERT_FALSE(printers.empty());
        EXPECT_FALSE(IsInstanceLoaded<Form6>());
        EXPECT_TRUE(f5.Visible());
        EXPECT_TRUE(f5.ReturnToDataCommand.Visible());
        // A successful print shows no message box.
        EXPECT_TRUE(pt::ShownOfKind("Box").empty());
        FlushUnloadedForms();
        pt::ClearLog();
    }
}

TEST_F(ScreenImageTest, PrinterFailureIsSaidAndTheCallerStillComesBack)
{
    // Output to a folder that does not exist makes the print fail. The queued answer clicks
    // Command1 on the error box, so the flow can go on.
    Printer().SetOutputPdf(QStringLiteral("/no/such/folder/screen.pdf"));
    StandInForm5& f5 = StartWithForm5();
    pt::AnswerNextPrinterDialog(true);
    pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));
    pt::Click(FormInstance<Form6>().Command3);
    const auto boxes = pt::ShownOfKind("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Print Error");
    EXPECT_FALSE(IsInstanceLoaded<Form6>());
    EXPECT_TRUE(f5.Visible());
    EXPECT_EQ(f5.greyCalls, 1);
}

// Both a cancelled and an accepted printer set-up leave Form6 open with dialog flags at 0. A later
// print still writes the PDF.
TEST_F(ScreenImageTest, PrinterSetupKeepsForm6OpenAndAPrintMayFollow)
{
    StartWithForm5();
    pt::AnswerNextPrinterSetupDialog(false);  // cancel is ignored
    pt::Click(FormInstance<Form6>().Command2);
    pt::AnswerNextPrinterSetupDialog(true);
    pt::Click(FormInstance<Form6>().Command2);
    Form6* f6 = LoadedInstance<Form6>();
    ASSERT_NE(f6, nullptr);
    EXPECT_EQ(f6->CommonDialog1.Flags, 0);
    EXPECT_EQ(pt::ShownOfKind("PrinterSetup").size(), 2u);
    pt::AnswerNextPrinterDialog(true);
    pt::Click(f6->Command1);
    EXPECT_TRUE(QFileInfo::exists(pdf_));
}

TEST_F(ScreenImageTest, WindowStateFollowsMonAdjForCallersThatMaximise)
{
    struct Case {
        const char* monAdj;
        bool maximise;
        bool capturedMaximised;
    };
    const Case cases[] = {
        {"1", true, true},
        {"0.8", true, false},
        {"abc", true, false},   // read as a number: 0, not 1
        {"1", false, false},    // callers that never maximise keep their size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.monAdj) + (c.maximise ? " maximising" : " not maximising"));
        Put(prefs::AppMd, "MonAdj", c.monAdj);
        auto& f5 = FormInstance<StandInForm5>();
        f5.SetWindowState(Form::Normal);
        f5.Show();
        RunScreenImageProtocol(Form5Caller(c.maximise));
        // The picture has the window's size at the moment it was taken.
        const QImage picture = FormInstance<Form6>().Picture3.Picture();
        // The 6000-twip client is 400 pixels wide at 15 twips per pixel, so a wider picture means
        // the window was maximised when it was captured.
        EXPECT_EQ(picture.width() > 400, c.capturedMaximised) << picture.width();
        // A maximising caller is maximised once the capture is taken, even when MonAdj kept it
        // normal for the picture, and it stays maximised after Cancel.
        EXPECT_EQ(f5.WindowState(), c.maximise ? Form::Maximized : Form::Normal);
        pt::Click(FormInstance<Form6>().Command4);
        EXPECT_EQ(f5.WindowState(), c.maximise ? Form::Maximized : Form::Normal);
        FlushUnloadedForms();
    }
}

TEST_F(ScreenImageTest, RestoreListsFollowTheCallerTable)
{
    struct Case {
        std::int16_t code;
        std::vector<std::string> names;
        int tradeMarkAfter;
    };
    // TradeMarkAfter is the position in the restore list at which the product frame is handled,
    // and -1 means none. Codes 1, 4 and 17 restore no controls.
    const Case cases[] = {
        {1, {}, -1},
        {3, {"ChangeAward", "PresentValueButton", "ReturnToDataCommand", "UseSuggested", "PVHelp", "ClaimCreditButton",
             "OtherCreditButton"}, 4},
        {5, {"ReturnToDataCommand", "ButtonPlus2", "ClaimCreditButton", "OtherCreditButton"}, 1},
        {7, {"About", "RunDBReport", "Return"}, 3},
        {9, {"CmdAnswer", "CmdClear", "cmdReturn"}, -1},
        {17, {}, -1},
        {22, {"Reset", "Calculate"}, -1},
        {72, {"About", "AboutInterest"}, 2},
        {4, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ScreenImageRestoreList list = RestoreListFor(c.code);
        ASSERT_EQ(list.Count, static_cast<int>(c.names.size()));
        for (int i = 0; i < list.Count; ++i)
            EXPECT_EQ(list.Controls[i], c.names[static_cast<size_t>(i)]);
        EXPECT_EQ(list.TradeMarkAfter, c.tradeMarkAfter);
    }
    // A code nobody registered restores nothing and does not fail.
    ReturnToScreenImageCaller(42);
}

} // namespace
