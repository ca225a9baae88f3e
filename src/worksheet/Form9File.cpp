// The worksheet's file menu: the case window's save and open of the whole case, with the
// worksheet's own file dialog; the worksheet stays the window in front.
#include "worksheet/Form9.h"

#include "caseentry/Form1.h"
#include "casefile/CaseFileCommands.h"
#include "platform/Forms.h"

void Form9::SaveWorksheet_Click()
{
    EndEntry();  // the file keeps what the boxes hold as left
    if (const std::optional<QString> path = casefile::ChooseFileToSave(CommonDialog1))
        platform::FormInstance<Form1>().SaveData(*path);
}

void Form9::OpenWorksheet_Click()
{
    if (const std::optional<QString> path = casefile::ChooseFileToOpen(CommonDialog1))
        platform::FormInstance<Form1>().OpenData(*path);
}
