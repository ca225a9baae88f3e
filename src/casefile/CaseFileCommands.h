#pragma once
// The save and open commands' work, shared by the case window and the worksheet: the file
// dialogs, writing a case so that a failure never leaves a file empty or cut short, and
// reading one so that a file that is not a case leaves the case on screen as it was. Every
// failure is told in a message; a cancelled dialog ends the command without one.

#include <QString>

#include <optional>

namespace platform {
class CommonDialog;
}

namespace casefile {

// The dialogs: case files ("*.QDX", the extension added to a name typed without one), starting
// in the data folder when the user chose to keep files there and the folder exists, else where
// the dialog starts by itself; the program's current folder is never changed. Saving proposes
// the case name as the file name and asks before replacing a file. The chosen path, or nothing
// when the user cancels.
std::optional<QString> ChooseFileToSave(platform::CommonDialog& dialog);
std::optional<QString> ChooseFileToOpen(platform::CommonDialog& dialog);

// The case name as a proposed file name: without the characters a file name cannot hold and
// without control characters; a name of dots alone proposes nothing.
QString ProposedFileName(const QString& caseName);

// Writes the whole case into the file, replacing it only once the record is complete. False
// (after its message) when the file was not written.
bool SaveCaseFile(const QString& path);

// Reads and checks the whole file, then gives the case to the windows. False (after its
// message) when the file is not a case file the program can read; the windows are untouched.
bool OpenCaseFile(const QString& path);

} // namespace casefile
