#pragma once
// The worksheet's "Print/Preview Worksheet Or Save As PDF" command and what it reads of the
// windows: the court form of the case's custody - Worksheets B and C for shared custody, else
// Worksheet A (two under split custody) - previewed in the preview window, from which the user
// prints it or saves it as a PDF file.

#include "platform/Controls.h"
#include "worksheetprint/WorksheetPrintout.h"

#include <QString>

// The number of lines the comments box shows at its current width and font (1 when empty).
int GetTextBoxLineCount(const platform::TextBox& Box);
// Line LineIndex of the box as shown, cut to kCommentLineLimit characters; empty past the end.
QString GetTextBoxLine(int LineIndex, const platform::TextBox& Box);

// What the printout reads of the worksheet window, the case window and the settings.
WorksheetPrintInputs ReadWorksheetPrintInputs();

// The command: the worksheet is calculated first, so the form shows the figures of the entries
// and custody on screen (when the calculation stops on an entry error, its message shows and the
// computed lines print blank); then the preview opens over the hidden worksheet with the form.
void PrintWorksheetCommand();
