// Shared custody on the case window: the button that prepares the parenting-time window for the
// number of minors and takes its averages back, and the shared panel's four boxes, nights per year
// and fractions of the year for each party. The boxes show the window's averages; a figure in
// one follows only from a change of its text, so that a key that changes none (Tab, an arrow,
// Shift) leaves every figure as the parenting-time window gave it.
#include "caseentry/Form1.h"

#include "caseentry/EntryText.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/MessageBox.h"

#include <array>

using namespace platform;

namespace {

const QString kEntryError = QStringLiteral("Entry Error");

// Captions of the parenting-time window's child frames by the number of minors, 1 to 6.
constexpr std::array<std::array<const char*, 6>, 6> kFrameCaptions = {{
    {"Only Child", "", "", "", "", ""},
    {"Youngest Child", "Oldest Child", "", "", "", ""},
    {"Youngest Child", "Middle Child", "Oldest Child", "", "", ""},
    {"Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child", "", ""},
    {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child", ""},
    {"Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
     "Oldest Child(ren)"},
}};

QString Nights(float v)
{
    return runtime::FormatQ(v, "###.0");
}

QString Fraction(float v)
{
    return runtime::FormatQ(v, ".###");
}

const QString kClaimShareMessage =
    QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
const QString kPayerShareMessage =
    QStringLiteral("Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A Decimal)");

// What a box of the panel holds: a figure (no "$", no minus), the start of one, or no figure.
runtime::FigureReading ReadShared(const QString& text)
{
    return figures::Read(text, entry::kPlain);
}

} // namespace

QString Form1::SharedRefusal(parentingcalc::TimeFigure figure)
{
    using parentingcalc::TimeFigure;
    switch (figure) {
    case TimeFigure::ClaimShare:
        return kClaimShareMessage;
    case TimeFigure::PayerShare:
        return kPayerShareMessage;
    case TimeFigure::ClaimNights:
        return QStringLiteral("Please ReEnter The Number Of Overnights That The Children Are In Claimant's "
                              "Possession (Entry Must Be Between 0 And 365)");
    case TimeFigure::PayerNights:
        break;
    }
    return QStringLiteral("Please ReEnter The Number Of Overnights That The Children Are In Other Party's Possession "
                          "(Entry Must Be Between 0 And 365)");
}

void Form1::SharedCalc_Click()
{
    const std::optional<double> value = entry::Figure(MinChild.Text(), entry::kPlain);
    // A count that rounds to no minor is refused too: the window would average over none.
    const std::optional<int16_t> minors = value && *value > 0 && *value <= 6 ? runtime::CInt(*value) : std::nullopt;
    if (!minors || *minors == 0) {
        RefuseEntry(MinChild,
                    QStringLiteral("Please Enter Number Of Children To Be Supported (Entry Must Be Between 0 And 6)"),
                    kEntryError, true);
        return;
    }
    TheModel().MinorChildren = *minors;

    Form16& f16 = FormInstance<Form16>();
    const auto& captions = kFrameCaptions[static_cast<std::size_t>(*minors - 1)];
    for (int i = 0; i < 6; ++i) {
        f16.ShareFrame[i].SetCaption(QString::fromUtf8(captions[static_cast<std::size_t>(i)]));
        f16.ShareFrame[i].SetVisible(i < *minors);
    }
    f16.OpenOver(*this);

    f16.AssignTierVars();
    f16.CalculateAvTime();
    f16.CalculateTierTotal();
}

// ---- the panel's four boxes ---------------------------------------------------------------------

void Form1::WireSharedPanel()
{
    using parentingcalc::TimeFigure;
    ClaimDays.Edited = [this] { ClaimDays_Edited(); };
    PayerDays.Edited = [this] { PayerDays_Edited(); };
    PercentOfTimeValue.Edited = [this] { PercentOfTimeValue_Edited(); };
    PayerPerCent.Edited = [this] { PayerPerCent_Edited(); };
    PercentOfTimeValue.Change = [this] { PercentOfTimeValue_Change(); };
    PayerPerCent.Change = [this] { PayerPerCent_Change(); };
    for (const TimeFigure figure : parentingcalc::kTimeFigures) {
        TextBox& box = SharedBox(figure);
        // A figure in the box's range, or the start of one; a key that would leave anything else
        // is refused with a beep (one out of range with its message, below).
        box.AcceptsText = [figure](const QString& text) {
            const runtime::FigureReading read = ReadShared(text);
            return read.State == runtime::FigureState::Begun ||
                   (read.State == runtime::FigureState::Whole && parentingcalc::InRange(figure, read.Value));
        };
        box.KeyDown = [this](int&, int) { StartSharedEntry(); };
        box.KeyPress = [this, figure](int& KeyAscii) {
            StartSharedEntry();
            SharedBoxKeyPress(figure, KeyAscii);
        };
        box.GotFocus = [this] {
            sharedEntry_.edited = false;
            StartSharedEntry();
        };
        box.LostFocus = [this, &box, figure] {
            // Left without a figure after the user's edits: the panel as it was.
            if (sharedEntry_.edited && ReadShared(box.Text()).State != runtime::FigureState::Whole) {
                const bool slipped = box.Text() != sharedEntry_.texts[static_cast<int>(figure)];
                PutSharedBack(nullptr);
                if (slipped) {
                    BeepRefusedCharacter();
                    KeyboardBackToBox(box);
                }
            }
            sharedEntry_.edited = false;
        };
    }
}

void Form1::StartSharedEntry()
{
    // Until the user's first edit, the panel as it stands now: a case read meanwhile included.
    if (sharedEntry_.edited)
        return;
    using parentingcalc::TimeFigure;
    for (const TimeFigure figure : parentingcalc::kTimeFigures)
        sharedEntry_.texts[static_cast<int>(figure)] = SharedBox(figure).Text();
    sharedEntry_.claimNights = TheModel().ClaimOvernightsYr;
    sharedEntry_.payerNights = TheModel().PayerOvernightsYr;
}

void Form1::PutSharedBack(const TextBox* keep)
{
    using parentingcalc::TimeFigure;
    for (const TimeFigure figure : parentingcalc::kTimeFigures)
        if (TextBox& box = SharedBox(figure); &box != keep)
            box.SetText(sharedEntry_.texts[static_cast<int>(figure)]);
    TheModel().ClaimOvernightsYr = sharedEntry_.claimNights;
    TheModel().PayerOvernightsYr = sharedEntry_.payerNights;
}

TextBox& Form1::SharedBox(parentingcalc::TimeFigure figure)
{
    using parentingcalc::TimeFigure;
    switch (figure) {
    case TimeFigure::ClaimNights:
        return ClaimDays;
    case TimeFigure::ClaimShare:
        return PercentOfTimeValue;
    case TimeFigure::PayerNights:
        return PayerDays;
    case TimeFigure::PayerShare:
        break;
    }
    return PayerPerCent;
}

void Form1::SharedBoxKeyPress(parentingcalc::TimeFigure given, int& KeyAscii)
{
    if (KeyAscii < 32)
        return;  // Backspace, Enter and the clipboard's keys: judged by what they leave
    TextBox& box = SharedBox(given);
    const runtime::FigureReading read = ReadShared(box.TextWithTyped(static_cast<char32_t>(KeyAscii)));
    if (read.State == runtime::FigureState::Whole && !parentingcalc::InRange(given, read.Value)) {
        KeyAscii = 0;
        PutSharedBack(nullptr);
        RefuseEntry(box, SharedRefusal(given), kEntryError);
    }
}

void Form1::SharedBoxEdited(parentingcalc::TimeFigure given)
{
    using parentingcalc::TimeFigure;
    sharedEntry_.edited = true;
    const runtime::FigureReading read = ReadShared(SharedBox(given).Text());
    if (read.State != runtime::FigureState::Whole || !parentingcalc::InRange(given, read.Value)) {
        PutSharedBack(&SharedBox(given));  // nothing to take yet: beside the box, the panel as it was
        return;
    }
    const parentingcalc::TimeSplit s = parentingcalc::SplitFrom(given, static_cast<float>(read.Value));
    CaseModel& m = TheModel();
    m.ClaimOvernightsYr = s.ClaimNights;
    m.PayerOvernightsYr = s.PayerNights;
    const auto write = [&](TimeFigure figure, const QString& text) {
        if (figure != given)
            SharedBox(figure).SetText(text);
    };
    write(TimeFigure::ClaimNights, Nights(s.ClaimNights));
    write(TimeFigure::PayerNights, Nights(s.PayerNights));
    write(TimeFigure::PayerShare, Fraction(s.PayerShare));
    write(TimeFigure::ClaimShare, Fraction(s.ClaimShare));
}

void Form1::ClaimDays_Edited()
{
    SharedBoxEdited(parentingcalc::TimeFigure::ClaimNights);
}

void Form1::PayerDays_Edited()
{
    SharedBoxEdited(parentingcalc::TimeFigure::PayerNights);
}

void Form1::PercentOfTimeValue_Edited()
{
    SharedBoxEdited(parentingcalc::TimeFigure::ClaimShare);
}

void Form1::PayerPerCent_Edited()
{
    SharedBoxEdited(parentingcalc::TimeFigure::PayerShare);
}

void Form1::ShareChanged(TextBox& box, const QString& message)
{
    const QString& text = box.Text();
    if (text == QString(QChar(27)))
        return;
    const runtime::FigureReading read = ReadShared(text);
    if (read.State == runtime::FigureState::Begun ||
        (read.State == runtime::FigureState::Whole &&
         parentingcalc::InRange(parentingcalc::TimeFigure::ClaimShare, read.Value)))
        return;
    RefuseEntry(box, message, kEntryError);
    box.SetText(QString());
}

void Form1::PercentOfTimeValue_Change()
{
    ShareChanged(PercentOfTimeValue, kClaimShareMessage);
}

void Form1::PayerPerCent_Change()
{
    ShareChanged(PayerPerCent, kPayerShareMessage);
}
