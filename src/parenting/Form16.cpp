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
    for (ControlArray<TextBox>* boxes : {&ClaimDays, &PayerDays, &PercentOfTimeValue, &PayerPerCent})
        boxes->KeyPress = [](int, int& KeyAscii) { casefile::KeepToCaseFileCharacters(KeyAscii); };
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
    CaseModel& m = TheModel();
    m.ClaimChildNights[Index] = BoxValue(ClaimDays[Index]);
    m.PayerChildNights[Index] = kYear - m.ClaimChildNights[Index];
    m.PayerChildShare[Index] = m.PayerChildNights[Index] / kYear;
    m.ClaimChildShare[Index] = m.ClaimChildNights[Index] / kYear;
    WriteChild(Index, &ClaimDays[Index]);
    RefreshAverage();
}

void Form16::PayerDays_KeyUp(int Index, int /*KeyCode*/, int /*Shift*/)
{
    CaseModel& m = TheModel();
    m.PayerChildNights[Index] = BoxValue(PayerDays[Index]);
    m.ClaimChildNights[Index] = kYear - m.PayerChildNights[Index];
    m.PayerChildShare[Index] = m.PayerChildNights[Index] / kYear;
    m.ClaimChildShare[Index] = m.ClaimChildNights[Index] / kYear;
    WriteChild(Index, &PayerDays[Index]);
    RefreshAverage();
}

void Form16::PayerPerCent_KeyUp(int Index, int /*KeyCode*/, int /*Shift*/)
{
    CaseModel& m = TheModel();
    m.PayerChildShare[Index] = BoxValue(PayerPerCent[Index]);
    m.ClaimChildShare[Index] = 1.0f - m.PayerChildShare[Index];
    m.ClaimChildNights[Index] = kYear - m.PayerChildShare[Index] * kYear;
    m.PayerChildNights[Index] = kYear - m.ClaimChildNights[Index];
    WriteChild(Index, &PayerPerCent[Index]);
    RefreshAverage();
}

void Form16::PercentOfTimeValue_KeyUp(int Index, int /*KeyCode*/, int /*Shift*/)
{
    CaseModel& m = TheModel();
    m.ClaimChildShare[Index] = BoxValue(PercentOfTimeValue[Index]);
    m.PayerChildShare[Index] = 1.0f - m.ClaimChildShare[Index];
    m.PayerChildNights[Index] = kYear - m.ClaimChildShare[Index] * kYear;
    m.ClaimChildNights[Index] = kYear - m.PayerChildNights[Index];
    WriteChild(Index, &PercentOfTimeValue[Index]);
    RefreshAverage();
}

void Form16::PercentOfTimeValue_Change(int Index)
{
    if (Index == Average)
        return;
    const QString text = PercentOfTimeValue[Index].Text();
    if (text.isEmpty() || text == QStringLiteral(".") || text == QString(QChar(27)))
        return;  // an entry in progress
    // Typed or written by a rule alike: nights outside the year make a share outside 0 to 1.
    const double share = entry::ValueOf(text);
    if (entry::ReadsAsNumber(text) && share >= 0 && share <= 1)
        return;
    for (TextBox* box : {&ClaimDays[Index], &PayerDays[Index], &PayerPerCent[Index], &PercentOfTimeValue[Index]})
        box->SetText(QString());
    Try([&] { PercentOfTimeValue[Index].SetFocus(); });
    Beep();
    ShowMessage(QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A "
                               "Decimal)"),
                0, QStringLiteral("Entry Error"));
}

void Form16::CopyTime_Click()
{
    CaseModel& m = TheModel();
    if (m.MinorChildren == 1)
        return;
    for (int i = 1; i < Minors(); ++i) {
        m.ClaimChildNights[i] = BoxValue(ClaimDays[0]);
        m.PayerChildNights[i] = kYear - m.ClaimChildNights[i];
        m.PayerChildShare[i] = m.PayerChildNights[i] / kYear;
        m.ClaimChildShare[i] = m.ClaimChildNights[i] / kYear;
        WriteChild(i, nullptr);
    }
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
    CaseModel& m = TheModel();
    for (int i = 0; i < Minors(); ++i)
        m.ClaimChildNights[i] = BoxValue(ClaimDays[i]);
    AssignTierVars();
    CalculateAvTime();
    CalculateTierTotal();
    Hide();
    SetWindowState(Maximized);  // the next activation brings it back to normal
}
