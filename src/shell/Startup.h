#pragma once
// Start-up: Main writes the default settings, shows the splash window while the long-lived
// windows are built and scaled behind it, refuses a 640 x 480 large-font screen, fixes the
// schedule choice, checks for the Tahoma font (its warning's Help opens the user manual) and
// then offers the splash window's three buttons. Also the program's way to end at once, the
// update page, and the openers for web pages and help files.

#include "platform/Desktop.h"
#include "platform/Form.h"

#include <QString>

#include <functional>

// The program's entry point after the application object exists.
void Main();

// The splash window: title, version and "Loading............." while the program starts, then
// the buttons "Enter Case Data", "Check For Update" and "Exit Without Loading Program".
class frmSplash : public platform::Form {
public:
    frmSplash();

    void Command1_Click();  // "Exit Without Loading Program"
    void Command2_Click();  // "Check For Update"
    void Command3_Click();  // "Enter Case Data"

    // Hides "Loading............." and shows the three buttons.
    void OfferButtons();

protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    bool buttonsOffered_ = false;

public:
    platform::Image imgLogo{this, "imgLogo"};
    platform::Label lblProductName{this, "lblProductName"};
    platform::Label Label1{this, "Label1"};
    platform::Label lblVersion{this, "lblVersion"};
    platform::Label Label2{this, "Label2"};
    platform::Label lblCompanyProduct{this, "lblCompanyProduct"};
    platform::Label Label3{this, "Label3"};
    platform::Label Label4{this, "Label4"};
    platform::Label Label5{this, "Label5"};
    platform::Label LoadLabel{this, "LoadLabel"};
    platform::CommandButton Command3{this, "Command3"};
    platform::CommandButton Command2{this, "Command2"};
    platform::CommandButton Command1{this, "Command1"};
};

// ---- texts and places ------------------------------------------------------------------------

// The program's version, as the splash shows it and as the update check sends it.
inline constexpr const char* ProgramVersion = "5.41";

// The page "Check For Update" opens is given when the program is built (the CMake cache
// variable MDCALC_UPDATE_PAGE, a full http or https address); a copy built without one has
// none, and its splash shows no address.
QString BuiltUpdatePage();
// The page in use: the built one unless a test set another. Empty: none.
QString UpdatePage();
void SetUpdatePage(const QString& page);  // tests
void UseBuiltUpdatePage();
// The address opened: the page with the version added to its query ("Ver=5.41").
QString UpdateCheckUrl();
// The address the splash shows: the page's host name, empty without a page.
QString UpdateSiteCaption();
// What the command says when this copy has no update page.
inline constexpr const char* NoUpdatePageTitle = "Check For Update";
inline constexpr const char* NoUpdatePageText =
    "No update page is set for this copy of the program, so it cannot check for a newer version. "
    "Please ask whoever supplied this copy whether a newer version is available.";

// The default folder for saved cases: the program's folder and "Qdx Data" (not created here).
QString DefaultDataLocation();

// The pause that keeps the splash window up before the windows are built, in seconds. The
// benchmark sets it to 0.
inline double SplashPauseSeconds = 0.5;

// ---- ending the program ------------------------------------------------------------------------

// Ends the program at once: no window's unload handler runs and nothing is asked. The default
// leaves the event loop (or keeps it from starting when start-up has not finished); tests
// replace it to watch for the end.
void EndProgram();
using EndProgramHandler = std::function<void()>;
void SetEndProgramHandler(EndProgramHandler handler);  // empty: the default again
bool ProgramEndRequested();
void ResetProgramEndRequest();

// ---- fonts, web pages, help files ----------------------------------------------------------

// Whether a font family of that name is installed (case-insensitive).
bool FontInstalled(const QString& FontName);

// Opens an address in the user's browser; shows "Could not find your Browser" when nothing on
// the system opens web addresses, "Web Page Not Opened" when the browser fails to start, either
// with the address on the line below.
void OpenWebPage(const QString& Url);

using UrlOpenResult = platform::UrlOpenResult;
using UrlOpener = std::function<UrlOpenResult(const QString& url)>;
// Replaces the desktop's opener, platform::OpenUrlWithDesktop (tests); empty gives the
// desktop's back.
void SetUrlOpener(UrlOpener opener);

// Opens a help file of the program's folder with the desktop's handler for it; when the file
// is missing, says so (by its name) in the system message box. Returns true when the file was
// handed over.
bool OpenHelpFile(const QString& fileName);

// The worksheet window's cents menus from "WSRounding" ("NoCents" checks NoCents, anything
// else ShowCents), when the worksheet is loaded.
void SetWorksheetCentsMenus();
