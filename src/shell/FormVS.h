#pragma once
// "Print And Preview Document": the one window in which every report, court form and document of
// the program is previewed, printed, searched and saved as a PDF file. The window never fills
// itself; its opener follows this protocol:
//
//   FormVS& f = OpenPreview("Form5");        // records the opener, scales and shows the window,
//                                            // preview mode on, document started
//   f.VS.SetMarginBottom(720);               // margins: bottom, top, left, right (twips)
//   f.VS.SetMarginTop(720);
//   f.VS.SetMarginLeft(700);
//   f.VS.SetMarginRight(360);
//   ... draw with f.VS (a platform::DocumentSurface) ...
//   f.VS.EndDoc();
//
// A document kept in a rich-text file of the program's folder is opened whole with
// PreviewRtfDocument("Maryland_User_Manual.rtf", "Manual").
//
// Leaving the window (its "Exit Preview" command or closing it) discards the document, shows the
// opener again by its tag in PreviewCaller, and gives the scale factors the screen adjustment
// "MonAdj" that the preview's own scaling left out.

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DocumentControl.h"
#include "platform/DocumentSurface.h"
#include "platform/Form.h"
#include "platform/PdfWriter.h"

#include <QString>

#include <functional>
#include <string>

class FormVS : public platform::Form {
public:
    FormVS();

    void Exit_Click();
    void PrintDocument_Click();
    void SaveAsPDF_Click();
    void Findtxt_Click();

protected:
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

private:
    bool left_ = false;

public:
    platform::DocumentControl VS{this, "VS"};
    platform::PdfWriter VSPDF;
    platform::CommonDialog CommonDialog1{this};

    platform::Menu Exit{this, "Exit", "Exit Preview"};
    platform::Menu Print{this, "Print", "     Print"};
    platform::Menu PrintDocument{&Print, "PrintDocument", "Print This Document"};
    platform::Menu Find{this, "Find", "      Find"};
    platform::Menu Findtxt{&Find, "Findtxt", "Find A Text String In Document"};
    platform::Menu Save{this, "Save", "     Save"};
    platform::Menu SaveAsPDF{&Save, "SaveAsPDF", "Save This Image As A Portable Document File (PDF)"};
};

// The opener's first steps: PreviewCaller = CallerTag; the preview window loaded, scaled and
// shown (modeless); preview mode on; a document started. The opener then sets its margins,
// draws and ends the document.
FormVS& OpenPreview(const std::string& CallerTag);

// Margins of documents read from rich-text files, in twips.
inline constexpr double RtfMarginBottom = 400;
inline constexpr double RtfMarginTop = 720;
inline constexpr double RtfMarginLeft = 720;
inline constexpr double RtfMarginRight = 720;

// Shows a rich-text document in the preview: FileName in the program's folder (or a full path),
// opened for CallerTag. A missing or unreadable file gives an empty preview that can be left.
void PreviewRtfDocument(const QString& FileName, const std::string& CallerTag);

// The program's help: the user manual, "Maryland_User_Manual.rtf" of the program's folder, in
// the preview, opened for CallerTag ("Manual" from the case window, StartupManualCaller from
// the start-up warning, which shows nothing when the preview is left).
inline constexpr const char* UserManualFile = "Maryland_User_Manual.rtf";
inline constexpr const char* StartupManualCaller = "Startup";
void ShowUserManual(const std::string& CallerTag);

// The program's folder followed by the file name.
QString ProgramFolderPath(const QString& FileName);

// Who is shown again when the preview is left: a window registers how to show itself for its
// tag ("Form5", "Form3", "Form9"; "Form9" also shows its frame and puts itself at the frame's
// top). A tag with nothing registered shows the loaded window of that name ("Manual": Form1);
// any other tag shows nothing.
void RegisterPreviewCaller(const std::string& Tag, std::function<void()> ShowCaller);
void ClearPreviewCallers();
void ShowPreviewCaller(const std::string& Tag);

// The program-wide data folder (the model's DataFolderPath), which the PDF command sets
// from "DataLoc".
const std::string& PreviewDataFolderPath();
