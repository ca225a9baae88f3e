// The case window's screen image: its white print look, the picture printed landscape and
// portrait on the program's printer, and the window given back as it was.
#include "caseentry/Form1.h"
#include "caseentry/Form1ScreenImage.h"

#include "../platform/test_pdf_tools.h"

#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "shell/Form6.h"
#include "shell/ScreenImage.h"
#include "model/TheModel.h"
#include "WindowTest.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

constexpr OleColor White = FromRGB(255, 255, 255);
constexpr OleColor ShadedCyan = FromRGB(192, 255, 255);  // &HFFFFC0

// Fixture for the case window's print look: it points the settings folder at a fresh temporary
// folder, fixes the screen size, swaps in a known palette colour and sends printer output to a PDF
// file in that folder, and TearDown puts each of these back.
class Form1ScreenImageTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Kept so TearDown can restore the variable; otherwise later tests in the same process
        // would look for settings in a deleted temporary folder.
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", dir_.path().toUtf8());
        // The assertion stops SetUp, so no test runs against a settings folder it could not write.
        ASSERT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1"));
        // A fixed screen size keeps the window's layout, and with it the label position check,
        // independent of the machine running the test.
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
        savedPalette_ = TheModel().PaletteBackColor;
        // A palette that is not white, so the grey look can be told apart from the white one; with
        // a white palette both looks would pass the same checks.
        TheModel().PaletteBackColor = FromRGB(237, 233, 216);
        pdf_ = dir_.filePath("case-window.pdf");
        // Printing goes to this file, so the print test can read its page count and page size.
        Printer().SetOutputPdf(pdf_);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        Printer().SetOutputPdf(QString());
        // Orientation is set back to portrait in case a print in this test left it landscape.
        Printer().SetOrientation(PageOrientation::Portrait);
        TheModel().PaletteBackColor = savedPalette_;
        ClearScreenImageCallers();
        screen_.reset();
        qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
    }

    Form1& form() { return FormInstance<Form1>(); }

    // Every control whose background the two looks change, array members included.
    std::vector<Control*> PlainControls()
    {
        Form1& f = form();
        std::vector<Control*> v = {&f.Frame1,       &f.Frame10,     &f.FrameDay,           &f.CharacterizationFrame,
                                   &f.ParentFrame,  &f.CharOption3, &f.SplitOption,        &f.PayerHeadHouse,
                                   &f.OptionFather, &f.ClaimSelfCheck, &f.PayerItemizedCheck, &f.Label1,
                                   &f.Label26,      &f.CSLabel,     &f.PercentOfTime,      &f.OtherSpecialLabel};
        for (int i = 0; i <= 5; ++i) {
            for (const QString name : {"ChildLabel", "ChildFrame", "ClaimChild", "OtherChild"})
                if (Control* c = f.FindControl(name, i))
                    v.push_back(c);
        }
        // The count check catches any array with fewer than six rows: 16 named controls plus 4
        // arrays × 6 rows gives 40.
        EXPECT_EQ(v.size(), 16u + 24u);  // the four split-row arrays, six rows each
        return v;
    }
    // Amount boxes that turn white in the print look but return to ShadedCyan in the normal look,
    // whatever the palette.
    std::vector<Control*> ShadedBoxes()
    {
        Form1& f = form();
        return {&f.ClaimGrossInc, &f.PayGrossInc,        &f.ClaimDays,               &f.PayerDays,
                &f.PayerPerCent,  &f.PercentOfTimeValue, &f.ClaimantPossessionSplit, &f.OtherPossessionSplit};
    }
    // Command buttons hidden in the print look and shown again in the normal look.
    std::vector<Control*> Buttons()
    {
        Form1& f = form();
        return {&f.AlimonyButton, &f.EdSkillsCommand, &f.ChildSupportButton, &f.RunWaWs,
                &f.EnterClaimIncome, &f.EnterPayerIncome, &f.ClearAll};
    }

    // label8Back_ must be captured by the test before the look changes; otherwise Label8 is
    // compared against 0.
    void ExpectNormalLook(OleColor back)
    {
        Form1& f = form();
        EXPECT_FALSE(f.TradeMark.Visible());
        for (Control* b : Buttons())
            EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
        for (Control* c : PlainControls())
            EXPECT_EQ(c->BackColor(), back) << c->Name().toStdString() << " " << c->Index();
        for (Control* c : ShadedBoxes())
            EXPECT_EQ(c->BackColor(), ShadedCyan) << c->Name().toStdString();
        // Boxes outside the lists keep their own colours in both looks.
        EXPECT_EQ(f.Label8.BackColor(), label8Back_);
    }

    QTemporaryDir dir_;
    QByteArray previousSettingsDir_;
    std::optional<FakeScreenScope> screen_;
    std::int32_t savedPalette_ = 0;
    QString pdf_;
    // Set by each test from Label8 before any look change, and read by ExpectNormalLook.
    OleColor label8Back_ = 0;
};

TEST_F(Form1ScreenImageTest, WhiteLookForThePictureAndGreyLookBack)
{
    Form1& f = form();
    // Captured first, so the check below shows that MakeScreenWhite leaves Label8's colour alone.
    label8Back_ = f.Label8.BackColor();
    MakeScreenWhite(f);
    EXPECT_TRUE(f.TradeMark.Visible());
    for (Control* b : Buttons())
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
    EXPECT_FALSE(f.SharedCalc.Visible());
    for (Control* c : PlainControls())
        EXPECT_EQ(c->BackColor(), White) << c->Name().toStdString() << " " << c->Index();
    for (Control* c : ShadedBoxes())
        EXPECT_EQ(c->BackColor(), White) << c->Name().toStdString();
    EXPECT_EQ(f.Label8.BackColor(), label8Back_);
    // The product label covers the lower part of the alimony group; the amount stays above it.
    EXPECT_LE(f.Frame7.Top() + f.CurrentMaintTransfer.Top() + f.CurrentMaintTransfer.Height(), f.TradeMark.Top());

    // The palette in use when the look comes back decides the colour.
    TheModel().PaletteBackColor = static_cast<std::int32_t>(SystemColor(15));
    // The palette was changed after the white look, so a match here shows MakeScreenGrey reads the
    // palette at this point rather than reusing colours remembered before the print look.
    MakeScreenGrey(f);
    ExpectNormalLook(SystemColor(15));
}

TEST_F(Form1ScreenImageTest, ScreenImagePrintsLandscapeAndPortraitAndGivesTheWindowBack)
{
    // The page count and page size are read with these tools, so without them the test cannot
    // check the PDF.
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    struct Case {
        const char* name;
        bool landscape;
    };
    // One pass per orientation on the same window; Command1 prints landscape and Command3 prints
    // portrait.
    for (const Case c : {Case{"landscape", true}, Case{"portrait", false}}) {
        SCOPED_TRACE(c.name);
        // Removing the file from the earlier pass means the existence check below can only pass on
        // this pass's print.
        QFile::remove(pdf_);
        Form1& f = form();
        label8Back_ = f.Label8.BackColor();
        f.Show();
        // After this click the case window is hidden and Form6 shows the captured picture, while
        // the case window stays in its white look behind it.
        PrintScreenImage_Click(f);

        EXPECT_FALSE(f.Visible());
        EXPECT_EQ(TheModel().PrintScreenCaller, 1);
        Form6* f6 = LoadedInstance<Form6>();
        ASSERT_NE(f6, nullptr);
        EXPECT_TRUE(f6->Visible());
        EXPECT_FALSE(f6->Picture3.Picture().isNull());
        EXPECT_TRUE(f.TradeMark.Visible());  // still in its print look behind Form6

        // Queues the "print" answer for the printer dialog that the next click opens.
        ht::AnswerNextPrinterDialog(true);
        ht::Click(c.landscape ? f6->Command1 : f6->Command3);

        ASSERT_TRUE(QFileInfo::exists(pdf_));
        EXPECT_EQ(pdftools::InfoField(pdf_, "Pages"), "1");
        const QStringList size = pdftools::InfoField(pdf_, "Page size").split(' ');
        ASSERT_GE(size.size(), 3);
        // The page size reads as width, "x", height, so parts 0 and 2 are compared: "792 x 612
        // pts" gives 792 > 612, which is landscape.
        EXPECT_EQ(size[0].toDouble() > size[2].toDouble(), c.landscape) << size.join(' ').toStdString();

        EXPECT_FALSE(IsInstanceLoaded<Form6>());
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.WindowState(), Form::Maximized);
        ExpectNormalLook(TheModel().PaletteBackColor);
        // Completes the unloading before the next pass loads Form6 again.
        FlushUnloadedForms();
    }
}

TEST_F(Form1ScreenImageTest, CancelledPrintGivesTheWindowBackWithNothingPrinted)
{
    Form1& f = form();
    label8Back_ = f.Label8.BackColor();
    f.Show();
    PrintScreenImage_Click(f);
    ht::AnswerNextPrinterDialog(false);
    ht::Click(FormInstance<Form6>().Command1);
    // The PDF path lies in this test's own temporary folder, so a missing file means the cancelled
    // dialog printed nothing.
    EXPECT_FALSE(QFileInfo::exists(pdf_));
    EXPECT_FALSE(IsInstanceLoaded<Form6>());
    EXPECT_TRUE(f.Visible());
    ExpectNormalLook(TheModel().PaletteBackColor);
}

// The closing layout pass decides "Enter Shared Parenting Time".
TEST_F(Form1ScreenImageTest, SharedParentingButtonFollowsTheCustodyAfterThePrint)
{
    Form1& f = form();
    // Sole custody runs first, then shared custody on the same window, so the second pass also
    // shows the button coming back after it was hidden.
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "sole");
        if (shared)
            f.SharedOption.SetValue(true);
        else
            f.CustodialOption.SetValue(true);
        f.Show();
        PrintScreenImage_Click(f);
        // Command4 returns to the case window with no printer answer queued; only the visibility
        // of SharedCalc after that return is checked.
        ht::Click(FormInstance<Form6>().Command4);
        EXPECT_EQ(f.SharedCalc.Visible(), shared);
        FlushUnloadedForms();
    }
}

// A print changes nothing of the case: the caregiver chosen before it is still chosen after it.
TEST_F(Form1ScreenImageTest, CaregiverChoiceSurvivesThePrint)
{
    Form1& f = form();
    // Two children, so the second caregiver option is one the window offers; both its value and
    // its visibility are checked after the print.
    f.NumChild.SetText("2");
    f.CharOption2.SetValue(true);
    f.Show();
    PrintScreenImage_Click(f);
    ht::Click(FormInstance<Form6>().Command4);
    EXPECT_TRUE(f.CharOption2.Value());
    EXPECT_TRUE(f.CharOption2.Visible());
}

TEST_F(Form1ScreenImageTest, PrinterSetupIgnoresCancelAndResetsTheFlags)
{
    Form1& f = form();
    for (const bool ok : {false, true}) {
        // A cancelled dialog is tried first, then an accepted one; Flags must be 0 after each, and
        // each call must show the dialog, giving two.
        ht::AnswerNextPrinterSetupDialog(ok);
        PrinterSetup_Click(f);
        EXPECT_EQ(f.CommonDialog1.Flags, 0);
    }
    EXPECT_EQ(ht::ShownOfKind("PrinterSetup").size(), 2u);
}

} // namespace
