// Start-up: the settings it writes, the splash window and its buttons, the update page, the
// resolution stop, the missing-font warning and its help, the web page and help file openers.
#include "ShellTestSupport.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "incomecalc/IncomePeriods.h"
#include "platform/Dialogs.h"
#include "platform/ControlDump.h"
#include "platform/Fonts.h"
#include "platform/Printer.h"
#include "shell/FormVS.h"
#include "shell/MessageBox.h"
#include "model/TheModel.h"

#include "FileWriteWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

#include <cmath>
#include <map>
#include <string>

using namespace platform;
namespace pt = platform::testing;

namespace {

class StartupTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        platform::RegisterBundledFonts();
    }

    frmSplash* Splash() { return LoadedInstance<frmSplash>(); }

    // Where this machine has no Tahoma at all, start-up warns once; answer it.
    static void AnswerFontWarningIfAny()
    {
        if (!platform::FontInstalled("Tahoma"))
            pt::AnswerNextMsgBox(msgbox::OK);
    }

    void ExpectButtonsOffered()
    {
        frmSplash* s = Splash();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Visible());
        EXPECT_TRUE(s->Command1.Visible());
        EXPECT_TRUE(s->Command2.Visible());
        EXPECT_TRUE(s->Command3.Visible());
        EXPECT_FALSE(s->LoadLabel.Visible());
    }
};

const char* const Look = "Pellanor2024";
const char* const Md = "Kestrum_Md";
const char* const Md2024 = "Kestrum_2024_Md";

TEST_F(StartupTest, FirstRunWritesEverySettingAndOffersTheButtons)
{
    CaseModel& m = TheModel();
    m.IncomePeriodFactor = 3.0f;
    AnswerFontWarningIfAny();
    FileWriteWatch watch(QString::fromStdString(SettingsFolder()), ".ini");

    Main();

    // Each settings file is written once, however many of its values start-up sets.
    if (watch.Available()) {
        EXPECT_EQ(watch.Take(),
                  (std::map<std::string, int>{{"Kestrum_2024_Md.ini", 1}, {"Kestrum_Md.ini", 1}, {"Pellanor2024.ini", 1}}));
    }

    const struct {
        const char* app;
        const char* key;
        std::string value;
    } expected[] = {
        {Look, "ThemeColor", "8421504"},
        {Look, "BackColor", "12632319"},
        {Look, "ForeColor", "0"},
        {Look, "VisualStyle", "False"},
        {Look, "BorderStyle", "5"},
        {Look, "ScreenDefault", "PN"},
        {Md, "MonAdj", "1"},
        {Md, "FileSaveDefault", "WindowsDefault"},
        {Md2024, "Formula", "Proposed"},
        {Md2024, "DataLoc", (QCoreApplication::applicationDirPath() + QDir::separator() + "Qdx Data").toStdString()},
        {Md, "WSRounding", "NoCents"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Get(e.app, e.key), e.value) << e.app << " " << e.key;

    EXPECT_EQ(endCount_, 0);
    EXPECT_EQ(m.IncomePeriodFactor, 1.0f);
    EXPECT_TRUE(pt::ShownOfKind("Box").empty());
    ExpectButtonsOffered();

    // The case window is built and themed behind the splash, not shown.
    Form1* f1 = LoadedInstance<Form1>();
    ASSERT_NE(f1, nullptr);
    EXPECT_FALSE(f1->Visible());
    EXPECT_TRUE(f1->ProposedTables.Checked());
    EXPECT_EQ(f1->Frame7.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_TRUE(f1->LastLocation.Checked());
    EXPECT_FALSE(f1->USerDefault.Checked());
    EXPECT_EQ(m.PaletteBackColor, 14215661);
    EXPECT_EQ(m.WorksheetZoom, "Large");
    EXPECT_EQ(Printer().FontName(), "Tahoma");
    EXPECT_EQ(Printer().FontSize(), 10.0);
    EXPECT_FALSE(Printer().FontBold());
    EXPECT_FALSE(Printer().FontItalic());
}

TEST_F(StartupTest, LaterRunKeepsTheUsersValuesAndRestoresTheFormula)
{
    Put(Md, "MonAdj", "0.8");
    Put(Md, "FileSaveDefault", "UserDefault");
    Put(Md2024, "Formula", "Prior");
    Put(Md, "WSRounding", "ShowCents");
    Put(Md2024, "DataLoc", "/srv/cases");
    Put(Look, "ScreenDefault", "Sys");
    Put(Look, "ThemeColor", "255");
    AnswerFontWarningIfAny();

    Main();

    EXPECT_EQ(Get(Md, "MonAdj"), "0.8");
    EXPECT_EQ(Get(Md, "FileSaveDefault"), "UserDefault");
    EXPECT_EQ(Get(Md2024, "Formula"), "Proposed");
    EXPECT_EQ(Get(Md, "WSRounding"), "ShowCents");
    EXPECT_EQ(Get(Md2024, "DataLoc"), "/srv/cases");
    EXPECT_EQ(Get(Look, "ScreenDefault"), "Sys");
    EXPECT_EQ(Get(Look, "ThemeColor"), "255");
    EXPECT_EQ(Get(Look, "BackColor"), "12632319");  // still empty before: written

    Form1* f1 = LoadedInstance<Form1>();
    ASSERT_NE(f1, nullptr);
    EXPECT_TRUE(f1->USerDefault.Checked());
    EXPECT_FALSE(f1->LastLocation.Checked());
    EXPECT_EQ(TheModel().PaletteBackColor, SystemColor(syscolor::ButtonFace));
    // The adjustment applies to the windows scaled at start-up: 800 x 600 gives 1 x 0.8.
    EXPECT_EQ(static_cast<float>(TheModel().DisplayScaleX), 0.8f);
    EXPECT_EQ(endCount_, 0);
    ExpectButtonsOffered();
}

TEST_F(StartupTest, ScreenFactorsAndTheLargeFontStop)
{
    const struct {
        ScreenInfo screen;
        const char* monAdj;
        float x, y;
        bool stops;
    } cases[] = {
        {{640, 480, 12, 12}, "", 0.64f, 0.64f, true},
        {{640, 480, 15, 15}, "", 0.8f, 0.8f, false},
        {{800, 600, 15, 15}, "", 1.0f, 1.0f, false},
        {{1024, 768, 15, 15}, "", 1.28f, 1.28f, false},
        {{1280, 960, 12, 12}, "", 1.28f, 1.28f, false},
        {{1280, 960, 15, 15}, "", 1.6f, 1.6f, false},
        // An adjustment that would land a larger screen on 0.64 is not applied.
        {{1024, 768, 15, 15}, "0.5", 1.28f, 1.28f, false},
        {{800, 600, 15, 15}, "0.64", 1.0f, 1.0f, false},
        // On the small screen itself an adjustment moves the factor off 0.64.
        {{640, 480, 12, 12}, "0.75", 0.48f, 0.48f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.widthPx << "x" << c.screen.heightPx << "@"
                                          << c.screen.twipsPerPixelX << " MonAdj '" << c.monAdj << "'");
        TearDown();
        SetUp();
        SetFakeScreen(c.screen);
        Put(Md, "MonAdj", c.monAdj);
        if (c.stops)
            pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));
        else
            AnswerFontWarningIfAny();

        Main();

        if (c.stops) {
            const auto boxes = pt::ShownOfKind("Box");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Please Note That.....");
            EXPECT_EQ(boxes[0].text,
                      "This Program Will Not Run At 640 X 480 Resolution Using Large Fonts. Please Reset Your "
                      "Monitor Resolution To Small Fonts Or Use A Higher Resolution Than 640 X 480");
            EXPECT_EQ(boxes[0].buttons, "OK");
            EXPECT_EQ(endCount_, 1);
            // Ended before the later settings and before the buttons.
            EXPECT_EQ(Get(Md2024, "Formula"), "");
            EXPECT_EQ(Get(Md, "WSRounding"), "");
            ASSERT_NE(Splash(), nullptr);
            EXPECT_FALSE(Splash()->Command3.Visible());
        } else {
            EXPECT_EQ(static_cast<float>(TheModel().DisplayScaleX), c.x);
            EXPECT_EQ(static_cast<float>(TheModel().DisplayScaleY), c.y);
            EXPECT_EQ(endCount_, 0);
            EXPECT_TRUE(pt::ShownOfKind("Box").empty());
            ExpectButtonsOffered();
        }
    }
}

// On the screens practitioners use, with each permitted screen adjustment and with or without
// a taskbar: the splash is centred with its buttons on the screen and the first one focused;
// every window built at start-up fits the work area when restored; the Other party's income
// window comes out the size of the Claimant's, and the income tabs' captions fit their tabs.
TEST_F(StartupTest, WindowsFitTheScreenAtEverySizeAndAdjustment)
{
    const ScreenInfo screens[] = {
        {1920, 1080, 15, 15},
        {1920, 1080, 15, 15, 0, 0, 1920, 1040},
        {1366, 768, 15, 15},
        {1366, 768, 15, 15, 0, 0, 1366, 728},
    };
    for (const ScreenInfo& screen : screens) {
        for (const char* monAdj : {"1", "0.75", "0.5"}) {
            SCOPED_TRACE(::testing::Message() << screen.widthPx << "x" << screen.heightPx << " work "
                                              << screen.workHeightPx << " MonAdj " << monAdj);
            TearDown();
            SetUp();
            SetFakeScreen(screen);
            Put(Md, "MonAdj", monAdj);
            AnswerFontWarningIfAny();

            Main();

            const WorkArea a = ScreenWorkArea();
            auto fits = [&](Form& f) {
                SCOPED_TRACE(f.Name().toStdString());
                EXPECT_LE(f.Width(), a.width + 0.5);
                EXPECT_LE(f.Height(), a.height + 0.5);
            };
            auto inside = [&](Form& f) {
                SCOPED_TRACE(f.Name().toStdString());
                EXPECT_GE(f.Left(), a.left);
                EXPECT_GE(f.Top(), a.top);
                EXPECT_LE(f.Left() + f.Width(), a.left + a.width + 0.5);
                EXPECT_LE(f.Top() + f.Height(), a.top + a.height + 0.5);
            };

            frmSplash* splash = Splash();
            ASSERT_NE(splash, nullptr);
            inside(*splash);
            EXPECT_NEAR(splash->Left() + splash->Width() / 2, a.left + a.width / 2, 15.0);
            EXPECT_NEAR(splash->Top() + splash->Height() / 2, a.top + a.height / 2, 15.0);
            EXPECT_TRUE(splash->Command3.HasFocus());

            for (Form* f : LoadedForms()) {
                if (f->MdiParent() != nullptr)
                    continue;  // a page inside a frame, which scrolls it
                if (f->WindowState() == Form::Maximized)
                    f->SetWindowState(Form::Normal);  // the size it is restored to
                fits(*f);
            }
            Form12& claim = FormInstance<Form12>();
            Form13& other = FormInstance<Form13>();
            EXPECT_FLOAT_EQ(other.Width(), claim.Width());
            EXPECT_FLOAT_EQ(other.Height(), claim.Height());
            EXPECT_FLOAT_EQ(other.SSTab1.FontSize(), claim.SSTab1.FontSize());
            const QFontMetrics metrics(ToQFont(claim.SSTab1.Font()));
            for (int i = 0; i < claim.SSTab1.Tabs(); ++i) {
                SCOPED_TRACE(claim.SSTab1.TabCaption(i).toStdString());
                const QStringList lines = claim.SSTab1.TabCaptionLines(i);
                EXPECT_LE(lines.size() * metrics.height(), claim.SSTab1.TabRect(i).height());
            }

            pt::Click(splash->Command3);
            inside(FormInstance<Form1>());
        }
    }
}

TEST_F(StartupTest, MissingTahomaIsReportedOnceBeforeTheButtons)
{
    qputenv("MDCALC_HIDE_FONTS", "Tahoma");
    ASSERT_FALSE(FontInstalled(QStringLiteral("Tahoma")));
    pt::AnswerNextMsgBox(msgbox::OK);

    Main();

    const auto boxes = pt::ShownOfKind("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Your Tahoma Font Is Missing");
    EXPECT_TRUE(boxes[0].text.startsWith("The Tahoma font is not installed on this computer."));
    EXPECT_TRUE(boxes[0].text.contains("Please click Help for information on on how to obtain"));
    EXPECT_TRUE(boxes[0].buttons.contains("Help"));
    EXPECT_EQ(endCount_, 0);
    EXPECT_EQ(Get(Md, "WSRounding"), "NoCents");
    ExpectButtonsOffered();
}

// The warning's Help opens the program's own help, the user manual, in the preview: no help file
// is looked for and no folder is named. The box stays up until its OK; leaving the manual
// returns to the splash, which has not let the user into the program.
TEST_F(StartupTest, FontWarningHelpOpensTheUserManual)
{
    qputenv("MDCALC_HIDE_FONTS", "Tahoma");
    ASSERT_TRUE(QFileInfo::exists(ProgramFolderPath(QString::fromLatin1(UserManualFile))));
    pt::AnswerNextMsgBoxHelp();
    pt::AnswerNextMsgBox(msgbox::OK);

    Main();

    const auto boxes = pt::ShownOfKind("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Your Tahoma Font Is Missing");
    EXPECT_EQ(boxes[0].buttons, "OK/Help");
    for (const char* word : {"Microsoft", "Windows", "/", "\\"}) {
        EXPECT_FALSE(boxes[0].text.contains(QString::fromLatin1(word))) << word;
    }
    EXPECT_EQ(pt::ShownOfKind("MsgBoxHelp").size(), 1u);

    FormVS* vs = LoadedInstance<FormVS>();
    ASSERT_NE(vs, nullptr);
    EXPECT_TRUE(vs->Visible());
    EXPECT_TRUE(vs->VS.IsDocEnded());
    EXPECT_TRUE(vs->VS.PageText(1).contains("User Manual"));
    EXPECT_TRUE(vs->VS.PageText(1).contains("Tahoma"));
    ExpectButtonsOffered();

    pt::ChooseMenu(vs->Exit);
    FlushUnloadedForms();
    EXPECT_FALSE(IsInstanceLoaded<FormVS>());
    EXPECT_TRUE(Splash()->Visible());
    EXPECT_FALSE(LoadedInstance<Form1>()->Visible());
    EXPECT_EQ(endCount_, 0);
}

TEST_F(StartupTest, FontInstalledIgnoresCase)
{
    if (!platform::FontInstalled("Tahoma"))
        GTEST_SKIP() << "Tahoma is not available to this test run";
    EXPECT_TRUE(FontInstalled(QStringLiteral("tahoma")));
    EXPECT_FALSE(FontInstalled(QStringLiteral("No Such Face 12345")));
}

class SplashButtonsTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        AnswerFontWarningIfAny();
        Main();
        ASSERT_NE(Splash(), nullptr);
    }
};

TEST_F(SplashButtonsTest, EnterCaseDataShowsTheCaseWindow)
{
    pt::Click(Splash()->Command3);
    FlushUnloadedForms();

    EXPECT_EQ(Splash(), nullptr);
    ASSERT_NE(LoadedInstance<Form1>(), nullptr);
    EXPECT_TRUE(LoadedInstance<Form1>()->Visible());
    EXPECT_EQ(endCount_, 0);
}

// The keyboard alone starts the program: the first button has the focus, and Enter or Space
// presses it.
TEST_F(SplashButtonsTest, EnterOrSpaceEntersTheCaseData)
{
    for (const int key : {keys::Return, keys::Space}) {
        SCOPED_TRACE(key);
        TearDown();
        SetUp();
        ASSERT_TRUE(Splash()->Command3.HasFocus());

        pt::PressKey(*Splash(), key);
        FlushUnloadedForms();

        EXPECT_EQ(Splash(), nullptr);
        ASSERT_NE(LoadedInstance<Form1>(), nullptr);
        EXPECT_TRUE(LoadedInstance<Form1>()->Visible());
        EXPECT_EQ(endCount_, 0);
    }
}

TEST_F(SplashButtonsTest, ExitEndsWithoutTheCaseWindow)
{
    pt::Click(Splash()->Command1);

    EXPECT_EQ(endCount_, 1);
    EXPECT_EQ(Splash(), nullptr);
    EXPECT_FALSE(LoadedInstance<Form1>()->Visible());
}

TEST_F(SplashButtonsTest, ClosingTheSplashEndsTheProgram)
{
    pt::CloseByUser(*Splash());
    EXPECT_EQ(endCount_, 1);
}

// A copy built with an update page: the splash names its site, and the command opens the page
// with the version and ends the program, whatever the browser did. A message it shows on the
// way has its title whole.
class UpdatePageTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        SetUpdatePage(QStringLiteral("https://updates.example.org/ChkVerMd.htm"));
        AnswerFontWarningIfAny();
        Main();
        ASSERT_NE(Splash(), nullptr);
    }
};

TEST_F(UpdatePageTest, CheckForUpdateOpensThePageAndEndsWhateverHappened)
{
    EXPECT_TRUE(Splash()->Label3.Visible());
    EXPECT_EQ(Splash()->Label3.Caption(), "updates.example.org");
    const struct {
        UrlOpenResult result;
        const char* title;
        const char* text;
    } cases[] = {
        {UrlOpenResult::Opened, nullptr, nullptr},
        // The address the user can type into a browser elsewhere, on a line of its own.
        {UrlOpenResult::NoHandler, "Browser Not Found",
         "Could not find your Browser\r\nhttps://updates.example.org/ChkVerMd.htm?Ver=5.41"},
        {UrlOpenResult::LaunchFailed, "URL Failed", "Web Page Not Opened\r\nhttps://updates.example.org/ChkVerMd.htm?Ver=5.41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        pt::ClearLog();
        endCount_ = 0;
        QStringList opened;
        SetUrlOpener([&](const QString& url) {
            opened << url;
            return c.result;
        });
        float width = 0, captionFit = 0;
        int shownLines = 0;
        if (c.title != nullptr)
            pt::AnswerNextModal("Box", [&](Form& box) {
                width = box.Width();
                captionFit = box.CaptionFitWidth();
                shownLines = static_cast<Box&>(box).Text1.LineCount();
                pt::ClickButtonAnswer("Command1")(box);
            });

        pt::Click(Splash()->Command2);

        EXPECT_EQ(opened, QStringList{"https://updates.example.org/ChkVerMd.htm?Ver=5.41"});
        EXPECT_EQ(endCount_, 1);
        const auto boxes = pt::ShownOfKind("Box");
        if (c.title == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, c.title);
            EXPECT_EQ(boxes[0].text, c.text);
            EXPECT_EQ(boxes[0].buttons, "OK");
            EXPECT_GE(width, captionFit);
            EXPECT_EQ(shownLines, 2) << "the address is not whole on the line under the words";
        }
    }
}

// The page as given at build time decides what the splash shows and what is opened: its site's
// name under the version, the version added to a query it may already have.
TEST_F(StartupTest, UpdatePageDecidesTheSplashAddressAndThePageOpened)
{
    const struct {
        const char* page;
        const char* site;
        const char* opened;
    } cases[] = {
        {"https://updates.example.org/ChkVerMd.htm", "updates.example.org", "https://updates.example.org/ChkVerMd.htm?Ver=5.41"},
        {"http://www.example.net:8080/check?product=md", "www.example.net",
         "http://www.example.net:8080/check?product=md&Ver=5.41"},
        {"  https://example.org/  ", "example.org", "https://example.org/?Ver=5.41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        TearDown();
        SetUp();
        SetUpdatePage(QString::fromLatin1(c.page));
        AnswerFontWarningIfAny();
        Main();
        ASSERT_NE(Splash(), nullptr);
        EXPECT_EQ(Splash()->Label3.Caption(), c.site);
        EXPECT_TRUE(Splash()->Label3.Visible());
        QStringList opened;
        SetUrlOpener([&](const QString& url) {
            opened << url;
            return UrlOpenResult::Opened;
        });
        pt::Click(Splash()->Command2);
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opened)});
        EXPECT_EQ(endCount_, 1);
    }
}

// Without an update page the splash names no address, and "Check For Update" says plainly that
// this copy has none, opens nothing and leaves the user at the splash with a way on.
TEST_F(SplashButtonsTest, WithoutAnUpdatePageCheckForUpdateSaysSoAndTheSplashStays)
{
    for (const QString& line : DumpControls(*Splash())) {
        EXPECT_FALSE(line.contains("example", Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(line.contains("www.", Qt::CaseInsensitive)) << line.toStdString();
    }
    EXPECT_FALSE(Splash()->Label3.Visible());
    QStringList opened;
    SetUrlOpener([&](const QString& url) {
        opened << url;
        return UrlOpenResult::Opened;
    });
    pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));

    pt::Click(Splash()->Command2);

    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(endCount_, 0);
    const auto boxes = pt::ShownOfKind("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Check For Update");
    EXPECT_EQ(boxes[0].text, NoUpdatePageText);
    EXPECT_TRUE(boxes[0].text.contains("No update page is set for this copy"));
    ExpectButtonsOffered();

    // The way on: into the program.
    pt::Click(Splash()->Command3);
    FlushUnloadedForms();
    ASSERT_NE(LoadedInstance<Form1>(), nullptr);
    EXPECT_TRUE(LoadedInstance<Form1>()->Visible());
}

// The cache variable the copy was built with is the page the program uses.
TEST_F(StartupTest, TheBuildSettingIsThePageInUse)
{
    EXPECT_EQ(BuiltUpdatePage(), QStringLiteral(MDCALC_UPDATE_PAGE_AS_BUILT).trimmed());
    UseBuiltUpdatePage();
    EXPECT_EQ(UpdatePage(), BuiltUpdatePage());
    EXPECT_EQ(UpdateSiteCaption().isEmpty(), BuiltUpdatePage().isEmpty());
}

TEST_F(ShellTest, MissingHelpFileIsNamedInTheSystemMessageBox)
{
    bool opened = false;
    SetUrlOpener([&](const QString&) {
        opened = true;
        return UrlOpenResult::Opened;
    });
    pt::AnswerNextMsgBox(msgbox::OK);

    EXPECT_FALSE(OpenHelpFile(QStringLiteral("NoSuchHelpFile.HLP")));

    EXPECT_FALSE(opened);
    const auto boxes = pt::ShownOfKind("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("NoSuchHelpFile.HLP"));
    // By its name: the folder it was looked for in is the program's, meaningless to the user.
    EXPECT_FALSE(boxes[0].text.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
}

TEST_F(ShellTest, PresentHelpFileGoesToTheDesktop)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Guide.html");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList opened;
    SetUrlOpener([&](const QString& url) {
        opened << url;
        return UrlOpenResult::Opened;
    });

    EXPECT_TRUE(OpenHelpFile(path));

    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith("file://"));
    EXPECT_TRUE(pt::ShownOfKind("MsgBox").empty());
}

} // namespace
