// The worksheet page's size, font and entry limits: "Reduce Sheet Size" shrinks every control,
// line and font by one factor for screens on which the full sheet does not fit, "Full Size" and
// reading a case undo it; the font command changes the face of the screen and printed sheets;
// the court caption's one-line boxes and the date refuse what would not print whole.
#include "worksheet/Form9.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/Wait.h"
#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetprint/WorksheetPrintout.h"

#include <stdexcept>
#include <utility>

using namespace platform;

namespace {

// Measured when a comments box holds too little text to show how its lines wrap.
const QString kMeasuringSentence = QStringLiteral(
    "Now is the time for all good men to come to the aid of their country. The quick red fox jumped over the "
    "lazy brown dog. Very good fox. Bad Doggy! Where is the Kitty?");

// The reduction factor for the screen in use; both directions compute it afresh.
double ZoomFactor()
{
    const CaseModel& m = TheModel();
    double f = m.DisplayScaleX == 1.0 || m.DisplayScaleX == 0.8 || m.DisplayScaleX == 1.024 ? 0.78 : 0.75;
    if (m.ScreenWidthPx < 800)
        f = 0.86;
    return f;
}

void ScaleGeometry(Control& c, double f)
{
    if (!c.HasGeometry())
        return;
    Try([&] { c.SetLeft(static_cast<float>(c.Left() * f)); });
    Try([&] { c.SetTop(static_cast<float>(c.Top() * f)); });
    Try([&] { c.SetHeight(static_cast<float>(c.Height() * f)); });
    Try([&] { c.SetWidth(static_cast<float>(c.Width() * f)); });
}

void ScaleLine(Line& line, double f)
{
    line.SetPoints(static_cast<float>(line.X1() * f), static_cast<float>(line.Y1() * f),
                   static_cast<float>(line.X2() * f), static_cast<float>(line.Y2() * f));
}

} // namespace

void Form9::ZoomIn_Click()
{
    CaseModel& m = TheModel();
    if (m.WorksheetZoom != "Large")
        return;
    m.WorksheetZoom = "Small";
    ReduceWorksheet();
}

void Form9::ZoomOut_Click()
{
    CaseModel& m = TheModel();
    if (m.WorksheetZoom != "Small")
        return;
    m.WorksheetZoom = "Large";
    WSZoomOutOK();
}

void Form9::ReduceWorksheet()
{
    CaseModel& m = TheModel();
    Hide();
    const int k = FormInstance<Form1>().SharedOption.Value() ? 2 : 0;
    OrigTextBoxWidth = Comments[k].Width();

    // How much narrower the comments box's text runs at the reduced font: measured on its own
    // text, or on the measuring sentence when that is too short to tell.
    Picture2.SetFont(Comments[k].Font());
    QString sample = Comments[k].Text();
    if (Picture2.TextWidth(sample) < Comments[k].Width() - 340)
        sample = kMeasuringSentence;
    const float oldWidth = Picture2.TextWidth(sample);

    const double f = ZoomFactor();
    m.WorksheetZoomFactor = f;
    SetWidth(static_cast<float>(Width() * f));
    SetHeight(static_cast<float>(Height() * f));
    Move(0, 0);
    SetFontSize(static_cast<float>(FontSize() * f));

    // Each control keeps its own size of font (titles, captions, small labels), reduced.
    fullSizeFonts_.clear();
    for (Control* c : Controls()) {
        if (c->HasFont()) {
            fullSizeFonts_[c] = c->FontSize();
            Try([&] { c->SetFontSize(static_cast<float>(c->FontSize() * f)); });
        }
        ScaleGeometry(*c, f);
    }
    L.ForEach([f](Line& line) { ScaleLine(line, f); });

    Picture2.SetFont(Comments[k].Font());
    const float newWidth = Picture2.TextWidth(sample);
    const float width = oldWidth > 0 ? newWidth / oldWidth * (OrigTextBoxWidth - 340) + 340 : OrigTextBoxWidth;
    Comments.ForEach([width](TextBox& box) { box.SetWidth(width); });
    FitSeals();

    SetTop(0);
    Show();
}

void Form9::WSZoomOutOK()
{
    CaseModel& m = TheModel();
    Hide();
    SetTop(0);
    const double f = 1.0 / ZoomFactor();
    m.WorksheetZoomFactor = f;
    SetWidth(static_cast<float>(Width() * f));
    SetHeight(static_cast<float>(Height() * f));
    Move(0, 0);
    SetFontSize(static_cast<float>(FontSize() * f));

    for (Control* c : Controls()) {
        ScaleGeometry(*c, f);
        if (!c->HasFont())
            continue;
        const auto full = fullSizeFonts_.find(c);
        const float size = full != fullSizeFonts_.end() ? full->second : static_cast<float>(c->FontSize() * f);
        Try([&] { c->SetFontSize(size); });
    }
    fullSizeFonts_.clear();
    L.ForEach([f](Line& line) { ScaleLine(line, f); });
    Comments.ForEach([this](TextBox& box) { box.SetWidth(OrigTextBoxWidth); });
    FitSeals();

    SetTop(0);
    Show();
}

void Form9::ChangeFont_Click()
{
    CaseModel& m = TheModel();
    QString face;
    CommonDialog1.CancelError = true;
    try {
        FontSpec preset;
        preset.name = QString::fromStdString(m.WorksheetFontName);
        preset.size = 10;
        CommonDialog1.Font = preset;
        CommonDialog1.Flags = 9218;  // printer fonts, ANSI character sets, sizes limited to 10
        CommonDialog1.ShowFont();
        face = CommonDialog1.Font.name;
        PrinterObject& printer = Printer();
        printer.SetFontName(face);
        m.WorksheetFontName = face.toStdString();
        printer.SetFontSize(10);
        m.WorksheetFontSize = m.WorksheetScreenFontSize;
        m.WorksheetPrintFontSize = 10;
    } catch (const std::exception&) {
        // Cancel, or no printer to take the font: whatever was set stays.
        CommonDialog1.CancelError = false;
        return;
    }
    // The new face everywhere; every control keeps its size.
    for (Control* c : Controls())
        if (c->HasFont())
            Try([&] { c->SetFontName(face); });
    CommonDialog1.CancelError = false;
}

namespace {

// The printed field of a caption or date box, known by its array.
CaptionField FieldOf(const TextBox& Box)
{
    const QString& name = Box.Name();
    if (name == QLatin1String("County"))
        return CaptionField::County;
    if (name == QLatin1String("CourtAddress"))
        return CaptionField::CourtAddress;
    if (name == QLatin1String("CaseNumber"))
        return CaptionField::CaseNumber;
    if (name == QLatin1String("Dated"))
        return CaptionField::Date;
    return CaptionField::Party;
}

} // namespace

float Form9::CaptionTextWidth(const QString& text)
{
    const CaseModel& m = TheModel();
    FontSpec printed;
    printed.name = QString::fromStdString(m.WorksheetFontName);
    printed.size = m.WorksheetPrintFontSize;
    Picture1.SetFont(printed);
    return Picture1.TextWidth(text);
}

bool Form9::CaptionTextFits(const TextBox& Box, const QString& text)
{
    const CaseModel& m = TheModel();
    const CaptionField field = FieldOf(Box);
    const double z = m.WorksheetZoom == "Small" ? m.WorksheetZoomFactor : 1.0;
    // A caption text, in the printed font, must stay within the box's full-size design width less
    // 200 (the date prints smaller than the caption: its printed field alone limits it),
    if (field != CaptionField::Date && CaptionTextWidth(text) > Box.Width() / (z * m.DisplayScaleX) - 200)
        return false;
    // and every text must print at full size on every form that prints it, not shrunk into its
    // field; a date prints on its own sheet copy's form only.
    PrintedOn forms = PrintedOn::EveryForm;
    if (field == CaptionField::Date)
        forms = Box.Index() == worksheetcalc::kSharedCopy ? PrintedOn::WorksheetsBAndC : PrintedOn::WorksheetA;
    return CaptionTextPrintsWhole(field, text, QString::fromStdString(m.WorksheetFontName), forms);
}

namespace {

// A key that deletes, or moves the caret or the selection: after it, typing is judged afresh.
bool MovesOrDeletes(int KeyCode)
{
    return KeyCode == keys::Back || KeyCode == keys::Delete || (KeyCode >= keys::PageUp && KeyCode <= keys::Down);
}

} // namespace

void Form9::CaptionEditBegins(TextBox& Box, int KeyCode, int Shift)
{
    // Ctrl with a key (not AltGr) and Shift+Insert paste, cut or select: no character is typed.
    const bool control = (Shift & keys::CtrlMask) != 0 && (Shift & keys::AltMask) == 0;
    captionEdits_[&Box] = CaptionEdit{Box.Text(), Box.Text(), !control && KeyCode != keys::Insert};
    if (MovesOrDeletes(KeyCode))
        captionRefusals_.erase(&Box);
}

void Form9::CaptionKeyUp(TextBox& Box)
{
    if (const auto edit = captionEdits_.find(&Box); edit != captionEdits_.end())
        edit->second.typing = false;
}

void Form9::CaptionClick(TextBox& Box)
{
    captionRefusals_.erase(&Box);  // the mouse puts the caret or a selection anew
}

void Form9::RefuseOverfill(TextBox& Box, int& KeyAscii)
{
    // A paste made without a key (none began the edit), or a text changed since the edit's last
    // character, begins an edit of its own.
    auto edit = captionEdits_.find(&Box);
    if (edit == captionEdits_.end() || edit->second.now != Box.Text())
        edit = captionEdits_.insert_or_assign(&Box, CaptionEdit{Box.Text(), Box.Text(), false}).first;
    const bool typed = std::exchange(edit->second.typing, false);
    if (KeyAscii < 32)
        return;  // Backspace, Enter and the clipboard's keys
    const QString after = Box.TextWithTyped(static_cast<char32_t>(KeyAscii));
    const RefusedAt here{Box.Text(), Box.SelStart(), Box.SelLength()};
    const auto refusal = captionRefusals_.find(&Box);
    const bool refusedHere = typed && refusal != captionRefusals_.end() && refusal->second.text == here.text &&
                             refusal->second.selStart == here.selStart &&
                             refusal->second.selLength == here.selLength;
    if (!refusedHere &&
        (CaptionTextFits(Box, after) || CaptionTextWidth(after) < CaptionTextWidth(edit->second.before))) {
        edit->second.now = after;
        return;
    }
    KeyAscii = 0;
    BeepRefusedCharacter();
    if (typed)
        captionRefusals_[&Box] = here;
}
