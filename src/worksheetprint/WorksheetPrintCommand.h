#pragma once
// The worksheet's "Print/Preview Worksheet Or Save As PDF" command and what it reads of the
// windows: the court form of the case's custody - Worksheets B and C for shared custody, else
// Worksheet A (two under split custody) - previewed in the preview window, from which the user
// prints it or saves it as a PDF file.

#include "platform/Controls.h"
#include "worksheetprint/WorksheetPrintout.h"

#include <QString>
#include <QStringList>

// The lines the comments box shows at its current width and font (one empty line when the box
// is empty), each cut to kCommentLineLimit characters. The text is laid out once for all of
// them: a long comment costs the print in proportion to its length.
QStringList GetTextBoxLines(const platform::TextBox& Box);

// What the printout reads of the worksheet window, the case window and the settings.
WorksheetPrintInputs ReadWorksheetPrintInputs();

// The command: the worksheet is calculated first, so the form shows the figures of the entries
// and custody on screen (when the calculation stops on an entry error, its message shows and the
// computed lines print blank); then the preview opens over the hidden worksheet with the form.
void PrintWorksheetCommand();
