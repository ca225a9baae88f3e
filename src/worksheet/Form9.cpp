// The worksheet page: building its controls from the design, its value boxes by name, and the
// commands of its menus (the size and font commands are in Form9Zoom.cpp).
#include "worksheet/Form9.h"

#include "calculators/CalculatorCommands.h"
#include "caseentry/Form1.h"
#include "casefile/EntryCharacters.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/ScreenMetrics.h"
#include "shell/DesignStyles.h"
#include "shell/Form14.h"
#include "shell/FigureEntry.h"
#include "shell/FormVS.h"
#include "shell/MessageBox.h"
#include "shell/Prefs.h"
#include "shell/WheelHook.h"
#include "worksheet/Form9Design.h"
#include "worksheet/MDIForm1.h"
#include "worksheetcalc/WorksheetReading.h"
#include "worksheetprint/WorksheetPrintCommand.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

using namespace platform;
using worksheet_design::Panel;

namespace {

namespace ds = design;

// The colour every ruling line of the array L takes in FinishControls.
constexpr OleColor kRuleGrey = FromRGB(128, 128, 128);

// The court seal: a grey emblem designed 38 x 43 pixels, drawn as large as fits `box` (pixels).
constexpr int kSealPixelsWide = 38;
constexpr int kSealPixelsHigh = 43;

// Draws the seal in its 38 x 43 design grid and scales it by the smaller of the two ratios, so its
// shape is kept and it fits the box both ways. A box of 76 x 100 pixels gives 76 / 38 = 2 and 100
// / 43 ≈ 2.33, so scale 2 and a 76 x 86 image. The 0.1 floor and the 1-pixel minimum keep an empty
// or tiny box from giving a zero-sized image.
QImage SealImage(QSize box)
{
    constexpr double kWidth = kSealPixelsWide, kHeight = kSealPixelsHigh;
    const double scale = std::max(0.1, std::min(box.width() / kWidth, box.height() / kHeight));
    QImage seal(std::max(1, static_cast<int>(kWidth * scale)), std::max(1, static_cast<int>(kHeight * scale)),
                QImage::Format_Grayscale8);
    // The image is 8-bit grey, so this background and every colour below are stored as grey
    // levels.
    seal.fill(64);
    QPainter p(&seal);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, coordinates are in the design grid whatever the image size: the outer disc
    // spans 2 to 36 across and 4 to 38 down.
    p.scale(scale, scale);
    p.setPen(QPen(QColor(200, 200, 200), 2));
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(2, 4, 34, 34));
    p.setPen(QPen(QColor(230, 230, 230), 1));
    // The inner ring and the cross through its centre (19, 21) are outlines only.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 10, 22, 22));
    p.drawLine(QPointF(19, 14), QPointF(19, 28));
    p.drawLine(QPointF(12, 21), QPointF(26, 21));
    return seal;
}

} // namespace

// The order matters. BuildControls creates the arrays' members before ApplyLayout places them from
// the layout table. FinishControls, and its FitSeals, then read the laid-out sizes. WireHandlers
// comes last because WireEntryBoxes looks up value boxes with ValueBox, which throws for one not
// yet created.
Form9::Form9() : Form("Form9")
{
    SetCaption(QStringLiteral("Maryland Child Support Worksheet"));
    SetBackColor(ds::WindowGrey);
    SetKeyPreview(true);
    BuildControls();
    ApplyLayout(*this, DesignLayout());
    FinishControls();
    // The starting menu checks: no extrapolation and no cents.
    dont.SetChecked(true);
    NoCents.SetChecked(true);
    casefile::KeepPastedTextToCaseFileCharacters(*this);
    WireHandlers();  // the caption boxes' drops keep to the case file's characters, then to the width
}

Form9::~Form9()
{
    // The hook's callback captures this, so the page is unhooked before it goes.
    UnhookWheel(*this);
}

void Form9::Form_Load()
{
    // The page lives in the worksheet frame, which loads with it.
    SetMdiParent(&FormInstance<MDIForm1>());
    // The client area takes the design page's full size, which has room for every sheet panel at
    // once.
    const worksheet_design::Design& d = worksheet_design::Form9Design();
    SetClientSize(d.pageWidth, d.pageHeight);
    Move(0, 0);
}

ControlArray<TextBox>& Form9::TextArray(const std::string& name)
{
    // Header arrays are named members of the page. Any other name is a value array, made on its
    // first request and kept in valueArrays_, so each later request for that name gets the same
    // array. ExText2 is a header array, so the marks are never value boxes.
    ControlArray<TextBox>* const headers[] = {&County,   &CaseNumber, &CourtAddress, &CaseName, &CaseAdd,
                                              &CaseCity, &CasePhone,  &Child,        &Birth,    &Comments,
                                              &Preparedby, &Dated,    &ExText2};
    for (ControlArray<TextBox>* a : headers)
        if (a->Name() == QLatin1String(name.c_str()))
            return *a;
    auto it = valueArrays_.find(name);
    if (it == valueArrays_.end())
        it = valueArrays_
                 .emplace(name, std::make_unique<ControlArray<TextBox>>(this, QString::fromStdString(name)))
                 .first;
    return *it->second;
}

void Form9::BuildControls()
{
    // Elements come in the design's creation order, which is the page's order. An element on
    // Panel::Page gets no panel and goes on the form itself.
    for (const worksheet_design::Element& e : worksheet_design::Form9Design().elements) {
        Control* panel = e.panel == Panel::Frame1   ? static_cast<Control*>(&Frame1)
                         : e.panel == Panel::Frame2 ? static_cast<Control*>(&Frame2)
                         : e.panel == Panel::Frame3 ? static_cast<Control*>(&Frame3)
                                                    : nullptr;
        const Parent where = panel != nullptr ? Parent(panel) : Parent(this);
        switch (e.kind) {
        case ControlKind::TextBox:
            TextArray(e.array).Add(e.index, where);
            break;
        // Only the label array "t" is matched by name; every other label element goes into
        // TableCaption.
        case ControlKind::Label:
            (std::string_view(e.array) == "t" ? t : TableCaption).Add(e.index, where);
            break;
        case ControlKind::Line:
            L.Add(e.index, where);
            break;
        // Kinds other than text box, label and line create nothing here.
        default:
            break;
        }
    }
}

void Form9::FinishControls()
{
    for (const worksheet_design::Element& e : worksheet_design::Form9Design().elements) {
        // Elements with alignment 0 (left) are skipped. The others are found by name and index,
        // tried first as a text box, then as a label.
        if (e.alignment == 0)
            continue;
        if (auto* box = dynamic_cast<TextBox*>(FindControl(QString::fromLatin1(e.array), e.index)))
            box->SetAlignment(e.alignment);
        else if (auto* label = dynamic_cast<Label*>(FindControl(QString::fromLatin1(e.array), e.index)))
            label->SetAlignment(e.alignment);
    }
    // The comments boxes wrap their text and take scroll bar setting 2.
    Comments.ForEach([](TextBox& box) {
        box.SetMultiLine(true);
        box.SetScrollBars(2);
    });
    L.ForEach([](Line& line) { line.SetBorderColor(kRuleGrey); });
    // Runs after layout, so the seals are drawn for the boxes' placed sizes.
    FitSeals();
}

void Form9::FitSeals()
{
    // The boxes measure in twips; each seal is drawn in screen pixels at that size.
    for (PictureBox* box : {&Picture3, &Picture4})
        box->SetPicture(SealImage(QSize(TwipsToPixelsX(box->Width()), TwipsToPixelsY(box->Height()))));
}

QImage Form9::PrintedSeal()
{
    // Always the design size, unlike FitSeals, which follows the boxes.
    return SealImage(QSize(kSealPixelsWide, kSealPixelsHigh));
}

void Form9::WireHandlers()
{
    SaveWorksheet.Click = [this] { SaveWorksheet_Click(); };
    OpenWorksheet.Click = [this] { OpenWorksheet_Click(); };
    Quit.Click = [this] { Quit_Click(); };
    PReviewPrint.Click = [this] { PReviewPrint_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    ChangeFont.Click = [this] { ChangeFont_Click(); };
    ZoomIn.Click = [this] { ZoomIn_Click(); };
    ZoomOut.Click = [this] { ZoomOut_Click(); };
    dont.Click = [this] { dont_Click(); };
    Curve.Click = [this] { Curve_Click(); };
    Linear.Click = [this] { Linear_Click(); };
    NoCents.Click = [this] { NoCents_Click(); };
    ShowCents.Click = [this] { ShowCents_Click(); };
    ChangeName.Click = [this] { ChangeName_Click(); };
    WSInstructions.Click = [this] { WSInstructions_Click(); };

    // The one-line boxes of the court caption and the date take typing, pasting and drops only
    // as far as their text prints whole at full size on every form.
    for (ControlArray<TextBox>* boxes :
         {&CaseName, &CaseAdd, &CaseCity, &CasePhone, &CaseNumber, &County, &CourtAddress, &Dated}) {
        // Each handler keeps the array's address and picks the member by Index, so one handler per
        // event serves every member of the eight arrays.
        boxes->KeyDown = [this, boxes](int Index, int& KeyCode, int Shift) {
            CaptionEditBegins((*boxes)[Index], KeyCode, Shift);
        };
        boxes->KeyPress = [this, boxes](int Index, int& KeyAscii) { RefuseOverfill((*boxes)[Index], KeyAscii); };
        boxes->KeyUp = [this, boxes](int Index, int&, int) { CaptionKeyUp((*boxes)[Index]); };
        boxes->Click = [this, boxes](int Index) { CaptionClick((*boxes)[Index]); };
    }
    // The eight caption arrays are header arrays, not value arrays, so the focus and key handlers
    // WireEntryBoxes sets on value arrays never replace theirs.
    WireEntryBoxes();
}

// ---- the value boxes ------------------------------------------------------------------------------

TextBox* Form9::FindValueBox(std::string_view array, int member) const
{
    // valueArrays_ compares with std::less<>, so a string_view finds its array without building a
    // string. A missing array or member gives nullptr.
    const auto it = valueArrays_.find(array);
    if (it == valueArrays_.end() || !it->second->Exists(member))
        return nullptr;
    return &(*it->second)[member];
}

TextBox& Form9::ValueBox(std::string_view array, int member) const
{
    TextBox* box = FindValueBox(array, member);
    if (box == nullptr)
        throw std::out_of_range("the worksheet has no value box " + std::string(array) + "(" +
                                std::to_string(member) + ")");
    return *box;
}

worksheetcalc::WorksheetBoxTexts Form9::ValueBoxTexts() const
{
    worksheetcalc::WorksheetBoxTexts texts;
    for (const auto& [name, boxes] : valueArrays_) {
        const std::string_view array(name);
        // Every member of every value array, entry or computed, is keyed by array name and member
        // index.
        boxes->ForEach([&](TextBox& box) { texts[{array, box.Index()}] = box.Text().toStdString(); });
    }
    return texts;
}

void Form9::WriteValueBoxes(const worksheetcalc::BoxWrites& writes)
{
    // Writes go in list order, so a later write to the same box wins. A write naming a box the
    // page lacks throws there, with the earlier writes already made.
    for (const worksheetcalc::BoxWrite& w : writes)
        ValueBox(w.Box.Array, w.Box.Member).SetText(QString::fromStdString(w.Text));
}

void Form9::WireEntryBoxes()
{
    for (const worksheetcalc::EntryBox& entry : worksheetcalc::EntryBoxes()) {
        // A box listed by EntryBoxes that the design never made throws here, during construction.
        TextBox& box = ValueBox(entry.Box.Array, entry.Box.Member);
        entryKinds_[&box] = entry.Kind;
        figures::KeepToFigure(box, worksheetcalc::EntryRules(entry.Kind));
    }
    // Every value array, entry or computed, gets these handlers. For a computed box,
    // EntryBox_GotFocus still ends the previous entry but starts none.
    for (auto& [name, boxes] : valueArrays_) {
        ControlArray<TextBox>* array = boxes.get();
        array->GotFocus = [this, array](int Index) { EntryBox_GotFocus((*array)[Index]); };
        array->LostFocus = [this, array](int Index) {
            TextBox& box = (*array)[Index];
            // Only the tracked box is checked; when its text was put back, the keyboard is sent
            // back to it.
            if (entry_.box == &box && EndEntry())
                KeyboardBackToBox(box);
        };
        array->KeyDown = [this, array](int Index, int&, int) {
            // A key in a value box that is not the tracked one starts tracking it, as after a
            // command has called EndEntry while the keyboard stayed in the box.
            if (entry_.box != &(*array)[Index])
                EntryBox_GotFocus((*array)[Index]);
        };
    }
}

void Form9::EntryBox_GotFocus(TextBox& Box)
{
    // The box being left is checked first. The new box is then tracked only if it is an entry box,
    // holding its text as it is now.
    EndEntry();
    if (entryKinds_.count(&Box) != 0)
        entry_ = Entry{&Box, Box.Text()};
}

bool Form9::EndEntry()
{
    if (entry_.box == nullptr)
        return false;
    TextBox& box = *entry_.box;
    const QString held = entry_.held;
    // The entry is cleared before anything else, so a call that arrives while this one runs finds
    // no entry to end.
    entry_ = Entry{};
    const worksheetcalc::EntryReading read =
        worksheetcalc::ReadEntryText(box.Text().toStdString(), entryKinds_.at(&box));
    // A text that reads as a figure stays, and so does an unchanged one even if it reads as none.
    // Example: a box held "120" and now reads "-"; that is no figure and differs, so the box goes
    // back to "120" with a beep, and EndEntry returns true.
    if (read.State != worksheetcalc::EntryState::NoFigure || box.Text() == held)
        return false;
    box.SetText(held);
    if (box.HasFocus())
        ReturnToBox(box);  // what is typed next replaces it
    Beep();
    return true;
}

std::vector<TextBox*> Form9::ValueBoxes() const
{
    std::vector<TextBox*> out;
    // Controls() gives the page's order; a text box counts when its name is one of the value
    // arrays.
    for (Control* c : Controls())
        if (c->Kind() == ControlKind::TextBox && valueArrays_.count(c->Name().toStdString()) != 0)
            out.push_back(static_cast<TextBox*>(c));
    return out;
}

void Form9::FitPageToSheets()
{
    // The page's bottom is the lowest edge among the visible panels.
    float bottom = 0;
    for (const Frame* panel : {&Frame1, &Frame2, &Frame3})
        if (panel->Visible())
            bottom = std::max(bottom, panel->Top() + panel->Height());
    const CaseModel& m = TheModel();
    const double zoom = m.WorksheetZoom == "Small" ? m.WorksheetZoomFactor : 1.0;
    // The margin is 240 twips, scaled to the screen and, when the sheet is reduced, by the zoom
    // factor. At DisplayScaleY 1 and a factor of 0.75 it is 180 twips; FrameHeightTwips is added
    // on top.
    const auto margin = static_cast<float>(240.0 * m.DisplayScaleY * zoom);
    SetHeight(bottom + margin + FrameHeightTwips());
}

// ---- window events ----------------------------------------------------------------------------------

void Form9::Form_Activate()
{
    // The callback passes zeros; Form_MouseMove reads only the recorded direction.
    HookWheel(*this, [this] { Form_MouseMove(0, 0, 0, 0); });
}

void Form9::Form_Deactivate()
{
    UnhookWheel(*this);
}

void Form9::Form_MouseMove(int, int, float, float)
{
    // Taking the direction clears it, so a real mouse move after a wheel step finds 0 and does not
    // scroll again.
    const int direction = TakeWheelDirection(*this);
    if (direction != 0)
        FormInstance<MDIForm1>().ScrollOneLine(direction);
}

void Form9::Form_KeyPress(int& KeyAscii)
{
    // With KeyPreview set in the constructor, this sees each typed key before the control it goes
    // to.
    casefile::KeepToCaseFileCharacters(KeyAscii);
}

void Form9::Form_Unload(int& Cancel)
{
    // Unhooked first, as the hook requires. Cancel is always set, so this event never closes the
    // page itself; unless QuitFlag is already 1, it runs the quit command.
    UnhookWheel(*this);
    Cancel = 1;
    if (TheModel().QuitFlag != 1)
        QuitProgramCommand();
}

// ---- menu commands ------------------------------------------------------------------------------

void Form9::Quit_Click()
{
    QuitProgramCommand();
}

void Form9::PReviewPrint_Click()
{
    PrintWorksheetCommand();
}

void Form9::PrinterSetup_Click()
{
    PrinterSetupCommand(CommonDialog1);
}

// The choice is the case window's command, which keeps the three windows in step; the worksheet
// then recomputes with it.
void Form9::dont_Click()
{
    FormInstance<Form1>().dont_Click();
    FormInstance<MDIForm1>().CalculateWS();
}

void Form9::Curve_Click()
{
    // The case window's handler runs first, so the recompute that follows reads the new choice.
    FormInstance<Form1>().Curve_Click();
    FormInstance<MDIForm1>().CalculateWS();
}

void Form9::Linear_Click()
{
    FormInstance<Form1>().Linear_Click();
    FormInstance<MDIForm1>().CalculateWS();
}

void Form9::NoCents_Click()
{
    // The two checks are kept exclusive, the choice is saved as the WSRounding preference, and the
    // worksheet is recomputed so the boxes show the new rounding.
    NoCents.SetChecked(true);
    ShowCents.SetChecked(false);
    prefs::Save(prefs::AppMd, "WSRounding", "NoCents");
    FormInstance<MDIForm1>().CalculateWS();
}

void Form9::ShowCents_Click()
{
    NoCents.SetChecked(false);
    ShowCents.SetChecked(true);
    prefs::Save(prefs::AppMd, "WSRounding", "ShowCents");
    FormInstance<MDIForm1>().CalculateWS();
}

void Form9::ChangeName_Click()
{
    ShowPreparerWindow(this);
}

void Form9::WSInstructions_Click()
{
    // The worksheet stays on screen; leaving the preview brings it to the front again.
    PreviewRtfDocument(QStringLiteral("MDFamLawArticle.rtf"), "Form9");
}
