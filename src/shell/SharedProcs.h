#pragma once
// Small shared procedures of the windows: whether a window is loaded, the folder picker and
// the printer's text attributes before a direct printout.

#include <QString>

namespace platform {
class Form;
}

// True when a window of that name is loaded; the name compares without regard to case.
bool IsFormLoaded(const QString& FormName);

// Lets the user pick a folder, starting from the top of the file system; Title is the prompt
// (it may hold a line break). The chosen folder without a trailing separator (except the root
// itself), or "" when cancelled.
QString BrowseForFolder(platform::Form* OwnerWindow, const QString& Title);

// Bold, italic, underline and strikethrough off, transparent text on, solid lines, on the
// program's printer. Font name and size stay as they are. Never fails.
void ResetPrinterFont();
