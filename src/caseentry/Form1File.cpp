// The case window's file menu: saving the whole case to a case data file and opening one. The
// dialogs, the record and the windows' part are the case-file library's.
#include "caseentry/Form1.h"

#include "casefile/CaseFileCommands.h"

void Form1::WireFileMenu()
{
    Save.Click = [this] { Save_Click(); };
    Open.Click = [this] { Open_Click(); };
}

void Form1::Save_Click()
{
    if (const std::optional<QString> path = casefile::ChooseFileToSave(CommonDialog1))
        SaveData(*path);
    Show();
}

void Form1::Open_Click()
{
    if (const std::optional<QString> path = casefile::ChooseFileToOpen(CommonDialog1))
        OpenData(*path);
    Show();
}

bool Form1::SaveData(const QString& FileName)
{
    return casefile::SaveCaseFile(FileName);
}

bool Form1::OpenData(const QString& FileName)
{
    return casefile::OpenCaseFile(FileName);
}
