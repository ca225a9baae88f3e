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
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

using namespace platform;

namespace {

constexpr float kYear = 365.0f;

QString Nights(float v)
{
    return runtime::FormatQ(v, "##0.0");
}

QString Share(float v)
{
    return runtime::FormatQ(v, ".##0");
}

// What a child box holds: a number, the start of one (nothing, a point, a minus), or no number.
// The characters a typed amount may carry ("$", ",", "%", blanks) are read past.
enum class Reading { InProgress, Number, NoNumber };
struct EntryReading {
    Reading kind;
    double value;
};

EntryReading ReadEntryText(const QString& text)
{
    QString cleaned = entry::Cleaned(text);
    if (const qsizetype end = cleaned.indexOf(QChar(0)); end >= 0)
        cleaned.truncate(end);
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    if (!number.match(cleaned).hasMatch())
        return {Reading::NoNumber, 0};
    if (std::none_of(cleaned.cbegin(), cleaned.cend(), [](QChar c) { return c.isDigit(); }))
        return {Reading::InProgress, 0};
    return {Reading::Number, entry::ValueOf(cleaned)};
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
    m.PayerChildNights[Average] = kYear - m.ClaimChildNights[Average];
    m.PayerChildShare[Average] = m.PayerChildNights[Average] / kYear;
    m.ClaimChildShare[Average] = m.ClaimChildNights[Average] / kYear;

    const QString claimNights = Nights(kYear - m.PayerChildNights[Average]);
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
        m.PayerTierNights[k] = kYear - m.ClaimTierNights[k];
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

void Form16::ApplyRule(Column column, int Index)
{
    CaseModel& m = TheModel();
    TextBox& box = BoxOf(column, Index);
    const float value = BoxValue(box);
    switch (column) {
    case Column::ClaimNights:
        m.ClaimChildNights[Index] = value;
        m.PayerChildNights[Index] = kYear - m.ClaimChildNights[Index];
        m.PayerChildShare[Index] = m.PayerChildNights[Index] / kYear;
        m.ClaimChildShare[Index] = m.ClaimChildNights[Index] / kYear;
        break;
    case Column::PayerNights:
        m.PayerChildNights[Index] = value;
        m.ClaimChildNights[Index] = kYear - m.PayerChildNights[Index];
        m.PayerChildShare[Index] = m.PayerChildNights[Index] / kYear;
        m.ClaimChildShare[Index] = m.ClaimChildNights[Index] / kYear;
        break;
    case Column::PayerShare:
        m.PayerChildShare[Index] = value;
        m.ClaimChildShare[Index] = 1.0f - m.PayerChildShare[Index];
        m.ClaimChildNights[Index] = kYear - m.PayerChildShare[Index] * kYear;
        m.PayerChildNights[Index] = kYear - m.ClaimChildNights[Index];
        break;
    case Column::ClaimShare:
        m.ClaimChildShare[Index] = value;
        m.PayerChildShare[Index] = 1.0f - m.ClaimChildShare[Index];
        m.PayerChildNights[Index] = kYear - m.ClaimChildShare[Index] * kYear;
        m.ClaimChildNights[Index] = kYear - m.PayerChildNights[Index];
        break;
    }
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

void Form16::EndEntry()
{
    if (entry_.box == nullptr)
        return;
    TextBox& box = *entry_.box;
    const EntryReading read = ReadEntryText(box.Text());
    if (read.kind == Reading::Number && InRange(entry_.column, read.value)) {
        // Put in without a key of its own (a drop): taken as a typed number is.
        if (box.Text() != entry_.applied) {
            entry_.applied = box.Text();
            ApplyRule(entry_.column, entry_.index);
        }
    } else {
        // Left empty: a refused entry.
        const bool slipped = box.Text() != entry_.texts[static_cast<int>(entry_.column)];
        RestoreEntry();
        if (slipped)
            Beep();
    }
    entry_ = Entry{};
}

bool Form16::TakeEntry(Column column, int Index)
{
    if (Index == Average)
        return false;  // locked: its text never changes
    EnsureEntry(column, Index);
    refusingKey_ = false;
    const QString& text = entry_.box->Text();
    if (text == entry_.applied)
        return false;  // Tab, an arrow, Shift, a refused character
    entry_.applied = text;
    const EntryReading read = ReadEntryText(text);
    if (read.kind == Reading::Number && InRange(column, read.value))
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
    RestoreEntry();
    Try([&] { box->SetFocus(); });
    Beep();
    ShowMessage(QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A "
                               "Decimal)"),
                0, QStringLiteral("Entry Error"));
    // The keyboard comes back to the box the user was typing in, its text ready to be typed over.
    ReturnToBox(*box);
}

bool Form16::InRange(Column column, double value)
{
    const double top = (column == Column::ClaimNights || column == Column::PayerNights) ? kYear : 1.0;
    return value >= 0 && value <= top;
}

void Form16::Entry_GotFocus(Column column, int Index)
{
    if (Index != Average)
        EnsureEntry(column, Index);
}

void Form16::Entry_LostFocus(Column column, int Index)
{
    if (entry_.box == &BoxOf(column, Index))
        EndEntry();
}

void Form16::Entry_KeyDown(Column column, int Index)
{
    refusingKey_ = false;  // a new key
    if (Index != Average)
        EnsureEntry(column, Index);
}

void Form16::RefuseCharacter(int& KeyAscii)
{
    KeyAscii = 0;
    refusingKey_ = true;
    BeepRefusedCharacter();
}

void Form16::Entry_KeyPress(Column column, int Index, int& KeyAscii)
{
    if (Index == Average)
        return;  // locked
    EnsureEntry(column, Index);
    if (KeyAscii < 32)
        return;  // Backspace, Enter and the clipboard's keys
    if (refusingKey_) {
        KeyAscii = 0;  // the rest of a paste whose start was refused
        return;
    }
    const TextBox& box = BoxOf(column, Index);
    const char32_t typed = static_cast<char32_t>(KeyAscii);
    const QString& text = box.Text();
    const QString after = text.left(box.SelStart()) + QString::fromUcs4(&typed, 1) +
                          text.mid(static_cast<qsizetype>(box.SelStart()) + box.SelLength());
    const EntryReading read = ReadEntryText(after);
    if (read.kind == Reading::NoNumber) {
        RefuseCharacter(KeyAscii);
    } else if (read.kind == Reading::Number && !InRange(column, read.value)) {
        KeyAscii = 0;
        refusingKey_ = true;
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
    if (read.kind == Reading::InProgress || (read.kind == Reading::Number && InRange(column, read.value)))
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
    refusingKey_ = true;
    if (read.kind == Reading::NoNumber) {
        RestoreEntry();
        Beep();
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
    if (youngest.kind != Reading::Number || !InRange(Column::ClaimNights, youngest.value)) {
        Beep();
        return;
    }
    writing_ = true;
    for (int i = 1; i < Minors(); ++i) {
        m.ClaimChildNights[i] = BoxValue(ClaimDays[0]);
        m.PayerChildNights[i] = kYear - m.ClaimChildNights[i];
        m.PayerChildShare[i] = m.PayerChildNights[i] / kYear;
        m.ClaimChildShare[i] = m.ClaimChildNights[i] / kYear;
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
