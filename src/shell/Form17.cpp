#include "shell/Form17.h"
#include "shell/DesignStyles.h"

using namespace platform;

Form17::Form17() : Form("Form17")
{
    SetCaption(QStringLiteral("SAVING IMAGE"));
    SetClientSize(6360, 3240);
    SetFixedDialog(true);

    Label1.SetCaption(QStringLiteral("SAVING IMAGE - PLEASE WAIT........"));
    Label1.Move(240, 2520, 5880, 375);
    Label1.SetAlignment(2);
    Label1.SetFontSize(12.0f);
    Label1.SetFontBold(true);
    Label1.SetForeColor(design::DarkRed);

    Label2.SetCaption(QStringLiteral(
        "You are saving the image of this document as a Portable Document File (PDF) which can be viewed or "
        "printed with a PDF reader. PDF is a suitable file format for emailing this document as PDF is "
        "platform independent. NOTE: Saving this image is not a substitute for saving your case data to file."));
    Label2.Move(240, 240, 5880, 2160);
    Label2.SetWordWrap(true);
    Label2.SetFontSize(9.75f);

    OK.SetCaption(QStringLiteral("OK"));
    // A plain button: it keeps its own look, whatever the user's button colours.
    OK.Move(2580, 2520, 1200, 450);

    OK.Click = [this] { OK_Click(); };
}

void Form17::OK_Click()
{
    Unload();
}
