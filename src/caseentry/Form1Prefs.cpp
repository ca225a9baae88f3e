// The case window's preferences and help menus: the preparer window, where the case-file and
// PDF dialogs start, the button colour and display-scaling windows, and the program's help:
// the user manual and the guide to the guidelines in the preview. Per-user settings and outside
// files only: nothing here touches the case being entered.
#include "caseentry/Form1.h"

#include "model/TheModel.h"
#include "platform/Dialogs.h"
#include "shell/Form14.h"
#include "shell/Form20.h"
#include "shell/FormScaling.h"
#include "shell/FormVS.h"
#include "shell/Prefs.h"
#include "shell/SharedProcs.h"

namespace {

constexpr const char* GuidelinesFile = "MDFamLawArticle.rtf";

} // namespace

void Form1::WirePrefsMenus()
{
    ChangePrintDefault.Click = [this] { ChangePrintDefault_Click(); };
    LastLocation.Click = [this] { LastLocation_Click(); };
    USerDefault.Click = [this] { USerDefault_Click(); };
    Colors.Click = [this] { Colors_Click(); };
    Scaling.Click = [this] { Scaling_Click(); };
    NewHelp.Click = [this] { NewHelp_Click(); };
    ViewManual.Click = [this] { ViewManual_Click(); };
    WSInstructions.Click = [this] { WSInstructions_Click(); };
}

void Form1::ChangePrintDefault_Click()
{
    ShowPreparerWindow(this);
}

void Form1::LastLocation_Click()
{
    USerDefault.SetChecked(false);
    LastLocation.SetChecked(true);
    prefs::Save(prefs::AppMd, "FileSaveDefault", "WindowsDefault");
}

void Form1::USerDefault_Click()
{
    // The dialogs switch to the default folder even when the user keeps the current one.
    std::string& folder = TheModel().DataFolderPath;
    folder = prefs::Get(prefs::AppMd2024, "DataLoc");
    prefs::Save(prefs::AppMd, "FileSaveDefault", "UserDefault");
    prefs::Save(prefs::AppMd2024, "DataLoc", folder);

    const QString current = QString::fromStdString(folder);
    const QString prompt =
        QStringLiteral("Click On The Folder To Set Or Change As The Default For Your Data Saves And Then Click OK\n"
                       "Or Click CANCEL To Use Your Current Default Which Is: ") +
        current;
    const QString chosen = BrowseForFolder(this, prompt);
    if (!chosen.isEmpty()) {
        prefs::Save(prefs::AppMd2024, "DataLoc", chosen.toStdString());
        platform::MsgBox(chosen, platform::msgbox::OKOnly | platform::msgbox::Information,
                         QStringLiteral("This Folder Is Now Your Default Location For Data Saves"));
        prefs::Save(prefs::AppMd, "FileSaveDefault", "UserDefault");
    } else {
        prefs::Save(prefs::AppMd2024, "DataLoc", folder);
        platform::MsgBox(current, platform::msgbox::OKOnly | platform::msgbox::Information,
                         QStringLiteral("This Folder Remains Your Default Location For Data Saves"));
    }
    USerDefault.SetChecked(true);
    LastLocation.SetChecked(false);
}

void Form1::Colors_Click()
{
    ShowButtonColorWindow(this);
}

void Form1::Scaling_Click()
{
    ShowScalingWindow(this);
}

// The program's help is its user manual.
void Form1::NewHelp_Click()
{
    ShowUserManual("Manual");
}

void Form1::ViewManual_Click()
{
    ShowUserManual("Manual");
}

void Form1::WSInstructions_Click()
{
    PreviewRtfDocument(QString::fromLatin1(GuidelinesFile), "Manual");
}
