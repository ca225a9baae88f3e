/*
 * Gathers what the worksheet printout needs from the case window, the worksheet window and the
 * settings into one WorksheetPrintInputs, then runs the print command. The command calculates the
 * worksheet first and returns early when an entry is refused. Otherwise it hides the worksheet,
 * opens the preview, and draws Worksheet B or A from the frame's cells. When the calculation does
 * not finish, the computed lines print blank.
 */
#include "worksheetprint/WorksheetPrintCommand.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "shell/Form14.h"
#include "shell/FormVS.h"
#include "shell/Prefs.h"
#include "shell/SharedProcs.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

using namespace platform;

int GetTextBoxLineCount(const TextBox& Box)
{
    return Box.LineCount();
}

QString GetTextBoxLine(int LineIndex, const TextBox& Box)
{
    // Every line is cut to kCommentLineLimit characters, so a display line of 200 characters
    // prints its first 170.
    return Box.Line(LineIndex).left(kCommentLineLimit);
}

namespace {

// The boxes of one sheet copy outside its value boxes: the caption boxes of the first sheet
// (member 0) serve Worksheet A's first family and Worksheet B alike; the comments, preparer and
// date boxes are each sheet's own.
SheetHeader ReadSheetHeader(const Form9& f9, int copy)
{
    // Only the second family's copy reads caption set 1; copy 0 and the Worksheet B copy both read
    // set 0.
    const int caption = copy == worksheetcalc::kSecondFamilyCopy ? 1 : 0;
    SheetHeader s;
    s.County = f9.County[caption].Text();
    s.CourtAddress = f9.CourtAddress[caption].Text();
    s.CaseNumber = f9.CaseNumber[caption].Text();
    for (int side = 0; side < 2; ++side) {
        const auto k = static_cast<std::size_t>(side);
        // Party boxes come in pairs per caption set: set 0 reads members 0 and 1, set 1 reads
        // members 2 and 3.
        const int member = 2 * caption + side;
        s.CaseName[k] = f9.CaseName[member].Text();
        s.CaseAdd[k] = f9.CaseAdd[member].Text();
        s.CaseCity[k] = f9.CaseCity[member].Text();
        s.CasePhone[k] = f9.CasePhone[member].Text();
    }
    for (int child = 0; child < 6; ++child) {
        // Children are counted from 1: set 0 reads members 1 to 6, set 1 reads members 7 to 12.
        const int member = 6 * caption + child + 1;
        s.Child[static_cast<std::size_t>(child)] = f9.Child[member].Text();
        s.Birth[static_cast<std::size_t>(child)] = f9.Birth[member].Text();
    }
    // Comments, preparer and date are indexed by the copy itself, not by the caption set; for
    // example, copy 2 reads Preparedby members 4 and 5.
    const TextBox& comments = f9.Comments[copy];
    const int lines = GetTextBoxLineCount(comments);
    for (int i = 0; i < lines; ++i)
        s.CommentLines << GetTextBoxLine(i, comments);
    s.Preparedby = {f9.Preparedby[2 * copy].Text(), f9.Preparedby[2 * copy + 1].Text()};
    s.Dated = f9.Dated[copy].Text();
    return s;
}

} // namespace

WorksheetPrintInputs ReadWorksheetPrintInputs()
{
    const Form1& f1 = FormInstance<Form1>();
    const Form9& f9 = FormInstance<Form9>();
    const CaseModel& m = TheModel();
    WorksheetPrintInputs in;
    in.WSRounding = prefs::Get(prefs::AppMd, "WSRounding");
    in.FontName = QString::fromStdString(m.WorksheetFontName);
    in.PrintFontSize = m.WorksheetPrintFontSize;
    in.Seal = Form9::PrintedSeal();
    in.SplitOption = f1.SplitOption.Value();
    in.OptionMother = f1.OptionMother.Value();
    in.DontChecked = f1.dont.Checked();
    in.ShadeIndividualExpenses = ReadPreparerChoices().shadeIndividualExpenses;
    in.Boxes = f9.ValueBoxTexts();
    for (int copy = 0; copy < worksheetcalc::kSheetCopies; ++copy)
        in.Sheets[static_cast<std::size_t>(copy)] = ReadSheetHeader(f9, copy);
    return in;
}

void PrintWorksheetCommand()
{
    MDIForm1& frame = FormInstance<MDIForm1>();
    const MDIForm1::RunEnd end = frame.CalculateWS();
    if (end == MDIForm1::RunEnd::EntryRefused)
        return;  // the keyboard waits in the box for the figure

    FormInstance<Form9>().Hide();
    FormVS& preview = OpenPreview("Form9");
    WorksheetPrintInputs in = ReadWorksheetPrintInputs();
    // Any run end other than Calculated blanks the computed lines, so figures left over from an
    // earlier run do not print.
    in.ComputedLinesBlank = end != MDIForm1::RunEnd::Calculated;
    ResetPrinterFont();
    // The case window's shared-custody option alone decides whether Worksheet B or Worksheet A is
    // drawn.
    if (FormInstance<Form1>().SharedOption.Value())
        MakeWorksheetB(preview.VS, frame.Cells, in);
    else
        MakeWorksheetA(preview.VS, frame.Cells, in);
    preview.VS.EndDoc();
}
