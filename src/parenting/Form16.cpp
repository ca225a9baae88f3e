// The parenting-time window's behaviour: the rules that keep a child's four boxes consistent, the
// averages over all children and by family size, the copy of the youngest child's nights, and
// the window that only hides when closed.
//
// Every edit keeps what the boxes show: after a rule the nights are read back from the boxes, so
// the model holds the one-decimal nights a box shows, not the value the rule computed.
#include "parenting/Form16.h"

#include "caseentry/EntryText.h"
#include "caseentry/Form1.h"
#include "casefile/EntryCharacters.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/FigureEntry.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"

#include <algorithm>
#include <initializer_list>

using namespace platform;
using parentingcalc::kNightsInYear;
using parentingcalc::kTimeFigureRules;

namespace {

QString Nights(float v)
{
    return runtime::FormatQ(v, "##0.0");
}

QString Share(float v)
{
    return runtime::FormatQ(v, ".##0");
}

// What a child box holds, read whole by the one figure rule: a number, the start of one (nothing,
// a point, a minus, a "$"), or no number.
enum class Reading { InProgress, Number, NoNumber };
struct EntryReading {
    Reading kind;
    double value;
};

EntryReading ReadEntryText(const QString& text)
{
    const runtime::FigureReading read = figures::Read(text, kTimeFigureRules);
    switch (read.State) {
    case runtime::FigureState::Whole:
        return {Reading::Number, read.Value};
    case runtime::FigureState::Begun:
        return {Reading::InProgress, 0};
    case runtime::FigureState::NoFigure:
        break;
    }
    return {Reading::NoNumber, 0};
}

// The refusal of a number out of range names the box and its range.
QString OutOfRangeMessage(parentingcalc::TimeFigure column)
{
    switch (column) {
    case parentingcalc::TimeFigure::ClaimNights:
        return QStringLiteral("Please ReEnter The Overnights Per Year That Children Are In Claimant's Possession "
                              "(From 0 To 365)");
    case parentingcalc::TimeFigure::PayerNights:
        return QStringLiteral("Please ReEnter The Overnights Per Year That Children Are In Other Party's Possession "
                              "(From 0 To 365)");
    case parentingcalc::TimeFigure::ClaimShare:
        return QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A "
                              "Decimal From 0 To 1)");
    case parentingcalc::TimeFigure::PayerShare:
        break;
    }
    return QStringLiteral("Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A "
                          "Decimal From 0 To 1)");
}

float TextValue(const QString& text)
{
    const EntryReading read = ReadEntryText(text);
    return read.kind == Reading::Number ? static_cast<float>(read.value) : 0.0f;
}

} // namespace

Form16::Form16() : Form("Form16")
{
    SetCaption("Parenting Time - Based On Overnight Possession Of Children");
    SetClientSize(8760, 6555);
    ApplyLayout(*this, DesignLayout());
    // The average boxes are computed: the Tab key passes them by.
    for (ControlArray<TextBox>* boxes : {&ClaimDays, &PercentOfTimeValue, &PayerDays, &PayerPerCent})
        (*boxes)[Average].SetTabStop(false);
    WireHandlers();
    casefile::KeepPastedTextToCaseFileCharacters(*this);
    // An edit that would leave a child box no number is refused as it is made, with a beep.
    for (ControlArray<TextBox>* boxes : {&ClaimDays, &PercentOfTimeValue, &PayerDays, &PayerPerCent})
        for (int i = 0; i < Average; ++i)
            figures::KeepToFigure((*boxes)[i], kTimeFigureRules);
}

void Form16::BuildFrames()
{
    for (int i = 0; i <= Average; ++i) {
        Frame& frame = ShareFrame.Add(i);
        for (ControlArray<Label>* labels : {&Label16, &Label18, &Label17, &Label19, &Label8})
            labels->Add(i, &frame);
        ClaimDays.Add(i, &frame);
        PercentOfTimeValue.Add(i, &frame);
        Label12.Add(i, &frame);
        PayerDays.Add(i, &frame);
        PayerPerCent.Add(i, &frame);
    }
}

void Form16::WireHandlers()
{
    ClaimDays.KeyUp = [this](int i, int& k, int s) { ClaimDays_KeyUp(i, k, s); };
    PayerDays.KeyUp = [this](int i, int& k, int s) { PayerDays_KeyUp(i, k, s); };
    PercentOfTimeValue.KeyUp = [this](int i, int& k, int s) { PercentOfTimeValue_KeyUp(i, k, s); };
    PayerPerCent.KeyUp = [this](int i, int& k, int s) { PayerPerCent_KeyUp(i, k, s); };
    PercentOfTimeValue.Change = [this](int i) { PercentOfTimeValue_Change(i); };
    ClaimDays.Change = [this](int i) { Entry_Change(Column::ClaimNights, i); };
    PayerDays.Change = [this](int i) { Entry_Change(Column::PayerNights, i); };
    PayerPerCent.Change = [this](int i) { Entry_Change(Column::PayerShare, i); };
    for (const Column column : kColumns) {
        ControlArray<TextBox>& boxes = column == Column::ClaimNights  ? ClaimDays
                                       : column == Column::ClaimShare ? PercentOfTimeValue
                                       : column == Column::PayerNights ? PayerDays
                                                                       : PayerPerCent;
        boxes.GotFocus = [this, column](int i) { Entry_GotFocus(column, i); };
        boxes.LostFocus = [this, column](int i) { Entry_LostFocus(column, i); };
        boxes.KeyDown = [this, column](int i, int&, int) { Entry_KeyDown(column, i); };
        boxes.KeyPress = [this, column](int i, int& KeyAscii) { Entry_KeyPress(column, i, KeyAscii); };
    }
    CopyTime.Click = [this] { CopyTime_Click(); };
    PrintParentingTime.Click = [this] { PrintParentingTime_Click(); };
}

int Form16::Minors() const
{
    return std::clamp(static_cast<int>(TheModel().MinorChildren), 0, 6);
}

// A box's text as the case file and the averages read it, whoever wrote it: a file's text is
// taken as it always was (a text that is no number gives 0).
float Form16::BoxValue(const TextBox& box) const
{
    const QString cleaned = entry::Cleaned(box.Text());
    return entry::ReadsAsNumber(cleaned) ? static_cast<float>(entry::ValueOf(cleaned)) : 0.0f;
}

void Form16::WriteChild(int Index, TextBox* skip)
{
    const CaseModel& m = TheModel();
    const auto write = [skip](TextBox& box, const QString& text) {
        if (&box != skip)
            box.SetText(text);
    };
    write(ClaimDays[Index], Nights(m.ClaimChildNights[Index]));
    write(PayerDays[Index], Nights(m.PayerChildNights[Index]));
    write(PayerPerCent[Index], Share(m.PayerChildShare[Index]));
    write(PercentOfTimeValue[Index], Share(m.ClaimChildShare[Index]));
}

// ---- public methods -----------------------------------------------------------------------------

void Form16::AssignTierVars()
{
    CaseModel& m = TheModel();
    for (int i = 0; i <= Average; ++i) {
        m.ClaimChildNights[i] = BoxValue(ClaimDays[i]);
        m.PayerChildNights[i] = BoxValue(PayerDays[i]);
    }
}

void Form16::CalculateAvTime()
{
    CaseModel& m = TheModel();
    m.PayerChildNights[Average] = kNightsInYear - m.ClaimChildNights[Average];
    m.PayerChildShare[Average] = m.PayerChildNights[Average] / kNightsInYear;
    m.ClaimChildShare[Average] = m.ClaimChildNights[Average] / kNightsInYear;

    const QString claimNights = Nights(kNightsInYear - m.PayerChildNights[Average]);
    const QString payerNights = Nights(m.PayerChildNights[Average]);
    const QString payerShare = Share(m.PayerChildShare[Average]);
    const QString claimShare = Share(m.ClaimChildShare[Average]);
    ClaimDays[Average].SetText(claimNights);
    PayerDays[Average].SetText(payerNights);
    PayerPerCent[Average].SetText(payerShare);
    PercentOfTimeValue[Average].SetText(claimShare);

    Form1& f = FormInstance<Form1>();
    f.ClaimDays.SetText(claimNights);
    f.PayerDays.SetText(payerNights);
    f.PayerPerCent.SetText(payerShare);
    f.PercentOfTimeValue.SetText(claimShare);
}

void Form16::CalculateTierTotal()
{
    AssignTierVars();
    CaseModel& m = TheModel();
    const int minors = Minors();
    float sum = 0.0f;
    for (int k = 1; k <= minors; ++k) {
        sum += m.ClaimChildNights[k - 1];
        m.ClaimTierNights[k] = sum / static_cast<float>(k);
        m.PayerTierNights[k] = kNightsInYear - m.ClaimTierNights[k];
    }
    if (minors > 0) {
        m.ClaimChildNights[Average] = sum / static_cast<float>(minors);
        ClaimDays[Average].SetText(Nights(m.ClaimChildNights[Average]));
    }
    CalculateAvTime();
}

// ---- handlers -----------------------------------------------------------------------------------

void Form16::RefreshAverage()
{
    AssignTierVars();
    CaseModel& m = TheModel();
    // A nights box being typed in that holds no number yet counts at the nights it had.
    if (entry_.box != nullptr && ReadEntryText(entry_.box->Text()).kind == Reading::InProgress) {
        m.ClaimChildNights[entry_.index] = TextValue(entry_.texts[static_cast<int>(Column::ClaimNights)]);
        m.PayerChildNights[entry_.index] = TextValue(entry_.texts[static_cast<int>(Column::PayerNights)]);
    }
    const int minors = Minors();
    if (minors > 0) {
        float sum = 0.0f;
        for (int i = 0; i < minors; ++i)
            sum += m.ClaimChildNights[i];
        m.ClaimChildNights[Average] = sum / static_cast<float>(minors);
        ClaimDays[Average].SetText(Nights(m.ClaimChildNights[Average]));
    }
    CalculateAvTime();
}

void Form16::ClaimDays_KeyUp(int Index, int /*KeyCode*/, int /*Shift*/)
{
    if (TakeEntry(Column::ClaimNights, Index))
        ApplyRule(Column::ClaimNights, Index);
}

void Form16::PayerDays_KeyUp(int Index, int /*KeyCode*/, int /*Shift*/)
{
    if (TakeEntry(Column::PayerNights, Index))
        ApplyRule(Column::PayerNights, Index);
}

void Form16::PayerPerCent_KeyUp(int Index, int /*KeyCode*/, int /*Shift*/)
{
    if (TakeEntry(Column::PayerShare, Index))
        ApplyRule(Column::PayerShare, Index);
}

void Form16::PercentOfTimeValue_KeyUp(int Index, int /*KeyCode*/, int /*Shift*/)
{
    if (TakeEntry(Column::ClaimShare, Index))
        ApplyRule(Column::ClaimShare, Index);
}

void Form16::PercentOfTimeValue_Change(int Index)
{
    Entry_Change(Column::ClaimShare, Index);
}

void Form16::SetChild(int Index, const parentingcalc::TimeSplit& split)
{
    CaseModel& m = TheModel();
    m.ClaimChildNights[Index] = split.ClaimNights;
    m.ClaimChildShare[Index] = split.ClaimShare;
    m.PayerChildNights[Index] = split.PayerNights;
    m.PayerChildShare[Index] = split.PayerShare;
}

void Form16::ApplyRule(Column column, int Index)
{
    TextBox& box = BoxOf(column, Index);
    SetChild(Index, parentingcalc::SplitFrom(column, TextValue(box.Text())));
    writing_ = true;
    WriteChild(Index, &box);
    writing_ = false;
    RefreshAverage();
}

// ---- the entry in progress ----------------------------------------------------------------------

TextBox& Form16::BoxOf(Column column, int Index)
{
    switch (column) {
    case Column::ClaimNights:
        return ClaimDays[Index];
    case Column::ClaimShare:
        return PercentOfTimeValue[Index];
    case Column::PayerNights:
        return PayerDays[Index];
    case Column::PayerShare:
        break;
    }
    return PayerPerCent[Index];
}

void Form16::StartEntry(Column column, int Index)
{
    const CaseModel& m = TheModel();
    entry_ = Entry{};
    entry_.box = &BoxOf(column, Index);
    entry_.column = column;
    entry_.index = Index;
    entry_.applied = entry_.box->Text();
    for (const Column c : kColumns)
        entry_.texts[static_cast<int>(c)] = BoxOf(c, Index).Text();
    entry_.figures = {m.ClaimChildNights[Index], m.ClaimChildShare[Index], m.PayerChildNights[Index],
                      m.PayerChildShare[Index]};
}

void Form16::EnsureEntry(Column column, int Index)
{
    if (entry_.box == &BoxOf(column, Index))
        return;
    EndEntry();
    StartEntry(column, Index);
}

bool Form16::EndEntry()
{
    if (entry_.box == nullptr)
        return false;
    TextBox& box = *entry_.box;
    bool wentBack = false;
    const EntryReading read = ReadEntryText(box.Text());
    if (read.kind == Reading::Number && parentingcalc::InRange(entry_.column, read.value)) {
        // Put in without a key of its own (a drop): taken as a typed number is.
        if (box.Text() != entry_.applied) {
            entry_.applied = box.Text();
            ApplyRule(entry_.column, entry_.index);
        }
    } else {
        // Left empty: a refused entry.
        wentBack = box.Text() != entry_.texts[static_cast<int>(entry_.column)];
        RestoreEntry();
        if (wentBack)
            Beep();
    }
    entry_ = Entry{};
    return wentBack;
}

bool Form16::TakeEntry(Column column, int Index)
{
    if (Index == Average)
        return false;  // locked: its text never changes
    EnsureEntry(column, Index);
    const QString& text = entry_.box->Text();
    if (text == entry_.applied)
        return false;  // Tab, an arrow, Shift, a refused character
    entry_.applied = text;
    const EntryReading read = ReadEntryText(text);
    if (read.kind == Reading::Number && parentingcalc::InRange(column, read.value))
        return true;
    if (read.kind == Reading::InProgress)
        PutChildBack(entry_.box);  // nothing to take yet: beside the box, the child as it was
    return false;
}

void Form16::PutChildBack(const TextBox* keep)
{
    const int i = entry_.index;
    writing_ = true;
    for (const Column c : kColumns)
        if (TextBox& box = BoxOf(c, i); &box != keep)
            box.SetText(entry_.texts[static_cast<int>(c)]);
    writing_ = false;
    CaseModel& m = TheModel();
    m.ClaimChildNights[i] = entry_.figures[0];
    m.ClaimChildShare[i] = entry_.figures[1];
    m.PayerChildNights[i] = entry_.figures[2];
    m.PayerChildShare[i] = entry_.figures[3];
    RefreshAverage();
}

void Form16::RestoreEntry()
{
    if (entry_.box == nullptr)
        return;
    PutChildBack(nullptr);
    entry_.applied = entry_.box->Text();
    if (entry_.box->HasFocus())
        ReturnToBox(*entry_.box);  // what is typed next replaces it
}

void Form16::RefuseOutOfRange()
{
    TextBox* box = entry_.box;
    if (box == nullptr)
        return;
    const Column column = entry_.column;
    RestoreEntry();
    // The keyboard comes back to the box the user was typing in, its text ready to be typed over.
    RefuseEntry(*box, OutOfRangeMessage(column), QStringLiteral("Entry Error"), true);
}

void Form16::Entry_GotFocus(Column column, int Index)
{
    if (Index != Average)
        EnsureEntry(column, Index);
}

void Form16::Entry_LostFocus(Column column, int Index)
{
    TextBox& box = BoxOf(column, Index);
    if (entry_.box == &box && EndEntry())
        KeyboardBackToBox(box);
}

void Form16::Entry_KeyDown(Column column, int Index)
{
    if (Index != Average)
        EnsureEntry(column, Index);
}

// A character that would leave no number is refused by the box itself (KeepToFigure); here, one
// that makes a number out of range. In a paste each character is judged against the text the
// ones before it made, and the refusal ends the paste.
void Form16::Entry_KeyPress(Column column, int Index, int& KeyAscii)
{
    if (Index == Average)
        return;  // locked
    EnsureEntry(column, Index);
    if (KeyAscii < 32)
        return;  // Backspace, Enter and the clipboard's keys
    const EntryReading read = ReadEntryText(BoxOf(column, Index).TextWithTyped(static_cast<char32_t>(KeyAscii)));
    if (read.kind == Reading::Number && !parentingcalc::InRange(column, read.value)) {
        KeyAscii = 0;
        RefuseOutOfRange();
    }
}

void Form16::Entry_Change(Column column, int Index)
{
    // Only the user's own edits while the window is up: the window's rules, the case file and
    // "Clear All Data" write the boxes too.
    if (writing_ || Index == Average || !Visible())
        return;
    TextBox& box = BoxOf(column, Index);
    const EntryReading read = ReadEntryText(box.Text());
    if (read.kind == Reading::InProgress ||
        (read.kind == Reading::Number && parentingcalc::InRange(column, read.value)))
        return;
    if (entry_.box != &box) {
        // Changed before it had the keyboard: the child as the figures kept have it.
        EndEntry();
        StartEntry(column, Index);
        const CaseModel& m = TheModel();
        const float kept[] = {m.ClaimChildNights[Index], m.ClaimChildShare[Index], m.PayerChildNights[Index],
                              m.PayerChildShare[Index]};
        const int c = static_cast<int>(column);
        entry_.texts[c] = (column == Column::ClaimNights || column == Column::PayerNights) ? Nights(kept[c])
                                                                                            : Share(kept[c]);
    }
    if (read.kind == Reading::NoNumber) {
        // A text the box took from a file, edited into another that is no number.
        RestoreEntry();
        BeepRefusedCharacter();
    } else {
        RefuseOutOfRange();
    }
}

void Form16::CopyTime_Click()
{
    EndEntry();
    CaseModel& m = TheModel();
    if (m.MinorChildren == 1)
        return;
    // Nothing to copy: the other children keep their nights.
    const EntryReading youngest = ReadEntryText(ClaimDays[0].Text());
    if (youngest.kind != Reading::Number || !parentingcalc::InRange(Column::ClaimNights, youngest.value)) {
        Beep();
        return;
    }
    const parentingcalc::TimeSplit split =
        parentingcalc::SplitFrom(Column::ClaimNights, static_cast<float>(youngest.value));
    writing_ = true;
    for (int i = 1; i < Minors(); ++i) {
        SetChild(i, split);
        WriteChild(i, nullptr);
    }
    writing_ = false;
    RefreshAverage();
    CalculateTierTotal();
}

// ---- the window ---------------------------------------------------------------------------------

void Form16::KeepNormalWidth()
{
    if (keepingWidth_)
        return;  // the width set below reports a resize of its own
    keepingWidth_ = true;
    SetWindowState(Normal);
    SetWidth(static_cast<float>(TheModel().DisplayScaleX * 8880.0));
    keepingWidth_ = false;
}

void Form16::OpenOver(Form& opener)
{
    // Normal before it is shown: a window manager may leave a window maximised that is restored
    // while it is being mapped.
    KeepNormalWidth();
    ShowModalOver(*this, opener);
}

void Form16::Form_Activate()
{
    KeepNormalWidth();
}

void Form16::Form_Resize()
{
    KeepNormalWidth();
}

void Form16::Form_Unload(int& Cancel)
{
    // Ending the program unloads every window; otherwise the window only hides.
    if (TheModel().QuitFlag == 1)
        return;
    Cancel = 1;
    EndEntry();
    CaseModel& m = TheModel();
    for (int i = 0; i < Minors(); ++i)
        m.ClaimChildNights[i] = BoxValue(ClaimDays[i]);
    AssignTierVars();
    CalculateAvTime();
    CalculateTierTotal();
    Hide();
    SetWindowState(Maximized);  // the next activation brings it back to normal
}
