// Leaving the program goes through the case window: "Quit Program" and closing the window ask
// the same question, and on Yes every window is unloaded and the program ends. Nothing is saved
// on the way out; the question reminds the user to save first.
#include "caseentry/Form1.h"

#include "model/TheModel.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "shell/MessageBox.h"
#include "shell/Startup.h"

namespace {

bool UserWantsToQuit()
{
    return ShowMessage(QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"), 4,
                       QStringLiteral("Exit")) == 6;
}

// From here nothing can stop the end: windows that refuse to unload (this one and the
// worksheet) stay loaded, failures are passed over.
void QuitProgram()
{
    TheModel().QuitFlag = 1;
    platform::Try([] { platform::UnloadAllForms(); });
    EndProgram();
}

} // namespace

void Form1::Quit_Click()
{
    if (UserWantsToQuit())
        QuitProgram();
}

void Form1::Form_Unload(int& Cancel)
{
    // Never closed by its own closing: it stays with the case unless the program ends.
    Cancel = 1;
    if (TheModel().QuitFlag == 1)
        return;  // a quit is under way and is unloading the windows
    if (UserWantsToQuit())
        QuitProgram();
}
