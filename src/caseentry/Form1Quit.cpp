// Leaving the program goes through the case window: "Quit Program" and closing the window ask
// the same question, and on Yes every window is unloaded and the program ends. Nothing is saved
// on the way out; the question reminds the user to save first. The case window itself refuses
// to unload, so it stays until the program ends.
#include "caseentry/Form1.h"

#include "calculators/CalculatorCommands.h"
#include "model/TheModel.h"

void Form1::Quit_Click()
{
    QuitProgramCommand();
}

void Form1::Form_Unload(int& Cancel)
{
    // Never closed by its own closing: it stays with the case unless the program ends.
    Cancel = 1;
    if (TheModel().QuitFlag == 1)
        return;  // a quit is under way and is unloading the windows
    QuitProgramCommand();
}
