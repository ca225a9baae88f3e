#include "shell/Startup.h"

#include "caseentry/Form1.h"
#include "incomecalc/IncomePeriods.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Logos.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "platform/Wait.h"
#include "shell/MessageBox.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"
#include "shell/SetUpDisplay.h"
#include "model/TheModel.h"
#include "shell/DesignStyles.h"
#include "shell/FormVS.h"
#include "worksheet/Form9.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

using namespace platform;

namespace {

bool& EndRequested()
{
    static bool requested = false;
    return requested;
}

EndProgramHandler& EndHandler()
{
    static EndProgramHandler handler;
    return handler;
}

UrlOpener& Opener()
{
    static UrlOpener opener;
    return opener;
}

UrlOpenResult OpenUrl(const QString& url)
{
    return Opener() ? Opener()(url) : OpenUrlWithDesktop(url);
}

// The default of a setting, written only where the stored value is empty.
void WriteDefault(const char* app, const char* key, const std::string& value)
{
    if (prefs::Get(app, key).empty())
        prefs::Save(app, key, value);
}

constexpr const char* ResolutionText =
    "This Program Will Not Run At 640 X 480 Resolution Using Large Fonts. Please Reset Your Monitor "
    "Resolution To Small Fonts Or Use A Higher Resolution Than 640 X 480";
constexpr const char* ResolutionTitle = "Please Note That.....";

constexpr const char* FontMissingText =
    "The Tahoma font is not installed on this computer. Without this font, this program may not "
    "display correctly. Please click Help for information on on how to obtain or re-install this font "
    "on your computer.";
constexpr const char* FontMissingTitle = "Your Tahoma Font Is Missing";

// The page set at build time; a test may put another in its place.
std::optional<QString>& UpdatePageOverride()
{
    static std::optional<QString> page;
    return page;
}

QString ProgramFolderFile(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + fileName;
}

} // namespace

// ---- splash window -------------------------------------------------------------------------------

frmSplash::frmSplash() : Form("frmSplash")
{
    SetCaption(QStringLiteral("Kestrum 2024 MD"));
    SetClientSize(7440, 4200);
    SetFixedDialog(true);
    SetControlBox(true);

    imgLogo.Move(240, 240, 960, 960);
    imgLogo.SetStretch(true);
    imgLogo.SetPicture(SplashLogo());

    lblProductName.Move(1440, 240, 5760, 450);
    lblProductName.SetFont(FontSpec{QStringLiteral("Tahoma"), 15.75f, true});
    lblProductName.SetForeColor(SystemColor(syscolor::ActiveTitleBar));
    lblProductName.SetCaption(QStringLiteral("Maryland Alimony"));
    Label1.Move(1440, 690, 5760, 390);
    Label1.SetFont(FontSpec{QStringLiteral("Tahoma"), 12.0f, true});
    Label1.SetForeColor(SystemColor(syscolor::ActiveTitleBar));
    Label1.SetCaption(QStringLiteral(" and Child Support Calculations"));

    lblVersion.Move(1440, 1200, 2760, 300);
    lblVersion.SetCaption(QStringLiteral("Kestrum 2024 MD"));
    Label2.Move(4320, 1200, 2880, 300);
    Label2.SetCaption(QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion));
    lblCompanyProduct.Move(1440, 1530, 2760, 300);
    lblCompanyProduct.SetCaption(QStringLiteral("Pellanor"));
    Label3.Move(4320, 1530, 2880, 300);
    // The address of the update page's site, when this copy has one.
    Label3.SetCaption(UpdateSiteCaption());
    Label3.SetVisible(!Label3.Caption().isEmpty());

    Label4.Move(240, 2040, 6960, 285);
    Label4.SetAlignment(2);
    Label4.SetCaption(QStringLiteral("For the family-law practitioners of Maryland"));
    Label5.Move(240, 2340, 6960, 285);
    Label5.SetAlignment(2);
    Label5.SetCaption(QStringLiteral("and for the families they serve"));

    LoadLabel.Move(240, 3120, 6960, 420);
    LoadLabel.SetAlignment(2);
    LoadLabel.SetFont(FontSpec{QStringLiteral("Tahoma"), 9.75f, true});
    LoadLabel.SetCaption(QStringLiteral("Loading............."));

    const struct {
        CommandButton* button;
        float left;
        const char* caption;
    } buttons[] = {{&Command3, 240, "Enter Case Data"},
                   {&Command2, 2600, "Check For Update"},
                   {&Command1, 4960, "Exit Without Loading Program"}};
    for (const auto& b : buttons) {
        b.button->Move(b.left, 3090, 2240, 480);
        b.button->SetTag(design::ButtonMarker);
        b.button->SetCaption(QString::fromLatin1(b.caption));
        b.button->SetVisible(false);
    }

    // Enter goes into the program; the keyboard alone can start it.
    Command3.SetDefault(true);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

void frmSplash::OfferButtons()
{
    Command1.SetVisible(true);
    Command2.SetVisible(true);
    Command3.SetVisible(true);
    LoadLabel.SetVisible(false);
    buttonsOffered_ = true;
    // The window showed with no button to focus; the default one takes the focus now, so that
    // Enter and Space press it.
    Try([this] { Command3.SetFocus(); });
}

void frmSplash::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != 0)
        return;
    // Closed by the user: while loading there is nothing to leave yet; once the buttons are
    // offered, closing the splash means not entering the program, and the windows built
    // behind it must not keep an invisible program running.
    if (!buttonsOffered_) {
        Cancel = 1;
        return;
    }
    EndProgram();
}

void frmSplash::Command3_Click()
{
    FormInstance<Form1>().Show();
    Unload();
}

void frmSplash::Command2_Click()
{
    if (UpdatePage().isEmpty()) {
        // Nothing to open: say so and leave the other two buttons to the user.
        ShowMessage(QString::fromLatin1(NoUpdatePageText), 0, QString::fromLatin1(NoUpdatePageTitle));
        return;
    }
    OpenWebPage(UpdateCheckUrl());
    EndProgram();
}

void frmSplash::Command1_Click()
{
    Unload();
    EndProgram();
}

// ---- start-up ---------------------------------------------------------------------------------

QString BuiltUpdatePage()
{
#ifdef MDCALC_UPDATE_PAGE
    return QStringLiteral(MDCALC_UPDATE_PAGE).trimmed();
#else
    return {};
#endif
}

QString UpdatePage()
{
    return UpdatePageOverride() ? *UpdatePageOverride() : BuiltUpdatePage();
}

void SetUpdatePage(const QString& page)
{
    UpdatePageOverride() = page.trimmed();
}

void UseBuiltUpdatePage()
{
    UpdatePageOverride().reset();
}

QString UpdateCheckUrl()
{
    const QString page = UpdatePage();
    if (page.isEmpty())
        return {};
    QUrl url(page);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("Ver"), QString::fromLatin1(ProgramVersion));
    url.setQuery(query);
    return url.toString();
}

QString UpdateSiteCaption()
{
    const QString page = UpdatePage();
    return page.isEmpty() ? QString() : QUrl(page).host();
}

QString DefaultDataLocation()
{
    return ProgramFolderFile(QStringLiteral("Qdx Data"));
}

void Main()
{
    ResetProgramEndRequest();
    // Start-up's settings are one change set: each file is written once, when Main returns.
    SettingsBatch settingsBatch;

    WriteDefault(prefs::AppLook, "ThemeColor", "8421504");
    WriteDefault(prefs::AppLook, "BackColor", "12632319");
    WriteDefault(prefs::AppLook, "ForeColor", "0");
    WriteDefault(prefs::AppLook, "VisualStyle", "False");
    WriteDefault(prefs::AppLook, "BorderStyle", "5");
    WriteDefault(prefs::AppLook, "ScreenDefault", "PN");
    WriteDefault(prefs::AppMd, "MonAdj", "1");
    WriteDefault(prefs::AppMd, "FileSaveDefault", "WindowsDefault");

    frmSplash& splash = FormInstance<frmSplash>();
    ScaleAndThemeForm(splash);
    // Centred at the size it is shown at.
    splash.CenterOnScreen();
    splash.Show();

    // Let the splash paint before the windows are built behind it.
    PumpEventsFor(SplashPauseSeconds);

    SetUpDisplay();
    TheModel().IncomePeriodFactor = 1.0f;

    // A 640-pixel-wide screen at 12 twips per pixel (640 x 480 with large fonts) is too small.
    // The factor the windows were scaled with is tested; a screen adjustment that would bring
    // a larger screen to it is not applied (ScreenAdjustment).
    if (static_cast<float>(TheModel().DisplayScaleX) == 0.64f) {
        ShowMessage(QString::fromLatin1(ResolutionText), 0, QString::fromLatin1(ResolutionTitle));
        EndProgram();
        return;
    }

    if (prefs::Get(prefs::AppMd2024, "Formula") != "Proposed")
        prefs::Save(prefs::AppMd2024, "Formula", "Proposed");
    if (Form1* f1 = LoadedInstance<Form1>()) {
        f1->ProposedTables.SetChecked(true);
        f1->Frame7.SetCaption(QStringLiteral("Using The Child Support Tables Effective 7/1/22"));
    }

    WriteDefault(prefs::AppMd2024, "DataLoc", DefaultDataLocation().toStdString());

    // Help opens the user manual, whose start-up section tells how to get the font back; the
    // preview, once left, shows nothing else: the splash is still up behind it.
    if (!FontInstalled(QStringLiteral("Tahoma")))
        MsgBox(QString::fromLatin1(FontMissingText), msgbox::OKOnly | msgbox::HelpButton,
               QString::fromLatin1(FontMissingTitle), [] { ShowUserManual(StartupManualCaller); });

    WriteDefault(prefs::AppMd, "WSRounding", "NoCents");
    SetWorksheetCentsMenus();

    if (frmSplash* s = LoadedInstance<frmSplash>())
        s->OfferButtons();
}

void SetWorksheetCentsMenus()
{
    Form9* f9 = LoadedInstance<Form9>();
    if (f9 == nullptr)
        return;
    const bool noCents = prefs::Get(prefs::AppMd, "WSRounding") == "NoCents";
    f9->NoCents.SetChecked(noCents);
    f9->ShowCents.SetChecked(!noCents);
}

// ---- ending -----------------------------------------------------------------------------------

void EndProgram()
{
    EndRequested() = true;
    if (EndHandler()) {
        EndHandler()();
        return;
    }
    // Leaves every running event loop; main() then drops the windows without their handlers.
    QCoreApplication::exit(0);
}

void SetEndProgramHandler(EndProgramHandler handler)
{
    EndHandler() = std::move(handler);
}

bool ProgramEndRequested()
{
    return EndRequested();
}

void ResetProgramEndRequest()
{
    EndRequested() = false;
}

// ---- fonts, web pages, help files ---------------------------------------------------------------

bool FontInstalled(const QString& FontName)
{
    return platform::FontInstalled(FontName.toStdString());
}

void SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

void OpenWebPage(const QString& Url)
{
    // The address on a line of its own: the user can still type it into a browser elsewhere.
    const QString address = QStringLiteral("\r\n") + Url;
    switch (OpenUrl(Url)) {
    case UrlOpenResult::Opened:
        break;
    case UrlOpenResult::NoHandler:
        ShowMessage(QStringLiteral("Could not find your Browser") + address, 48, QStringLiteral("Browser Not Found"));
        break;
    case UrlOpenResult::LaunchFailed:
        ShowMessage(QStringLiteral("Web Page Not Opened") + address, 48, QStringLiteral("URL Failed"));
        break;
    }
}

bool OpenHelpFile(const QString& fileName)
{
    const QString path = QFileInfo(fileName).isAbsolute() ? fileName : ProgramFolderFile(fileName);
    if (!QFileInfo::exists(path)) {
        platform::ShowMissingHelpFile(path);
        return false;
    }
    return OpenUrl(LocalFileUrl(path)) == UrlOpenResult::Opened;
}
