// Shared custody on the case window: the button that prepares the parenting-time window for the
// number of minors and takes its averages back, and the shared panel's four boxes, nights per year
// and fractions of the year for each party, which the key handlers keep consistent.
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
constexpr float kYear = 365.0f;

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

template <class T>
QString Fraction(T v)
{
    return runtime::FormatQ(v, ".###");
}

// A shared box's number: its cleaned text's value, 0 when that is no number.
double BoxNumber(const TextBox& box)
{
    const QString cleaned = entry::Cleaned(box.Text());
    return entry::ReadsAsNumber(cleaned) ? entry::ValueOf(cleaned) : 0.0;
}

} // namespace

void Form1::SharedCalc_Click()
{
    const QString& v = MinChild.Text();
    const double value = entry::ValueOf(v);
    // A count that rounds to no minor is refused too: the window would average over none.
    const std::optional<int16_t> minors =
        value > 0 && value <= 6 && entry::ReadsAsNumber(v) ? entry::CountOf(v) : std::nullopt;
    if (!minors || *minors == 0) {
        FocusOn(MinChild);
        Beep();
        ShowMessage(QStringLiteral("Please Enter Number Of Children To Be Supported (Entry Must Be Between 0 And 6)"),
                    0, kEntryError);
        ReturnToBox(MinChild);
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

void Form1::ClaimDays_KeyUp(int /*KeyCode*/, int /*Shift*/)
{
    CaseModel& m = TheModel();
    m.ClaimOvernightsYr = static_cast<float>(BoxNumber(ClaimDays));
    m.PayerOvernightsYr = kYear - m.ClaimOvernightsYr;
    PayerDays.SetText(Nights(m.PayerOvernightsYr));
    PayerPerCent.SetText(Fraction(m.PayerOvernightsYr / kYear));
    PercentOfTimeValue.SetText(Fraction(m.ClaimOvernightsYr / kYear));
}

void Form1::PayerDays_KeyUp(int /*KeyCode*/, int /*Shift*/)
{
    CaseModel& m = TheModel();
    m.PayerOvernightsYr = static_cast<float>(BoxNumber(PayerDays));
    m.ClaimOvernightsYr = kYear - m.PayerOvernightsYr;
    ClaimDays.SetText(Nights(m.ClaimOvernightsYr));
    PayerPerCent.SetText(Fraction(m.PayerOvernightsYr / kYear));
    PercentOfTimeValue.SetText(Fraction(m.ClaimOvernightsYr / kYear));
}

void Form1::PercentOfTimeValue_KeyUp(int /*KeyCode*/, int /*Shift*/)
{
    CaseModel& m = TheModel();
    const double p = BoxNumber(PercentOfTimeValue);
    m.PayerOvernightsYr = static_cast<float>(365.0 - 365.0 * p);
    m.ClaimOvernightsYr = kYear - m.PayerOvernightsYr;
    ClaimDays.SetText(Nights(m.ClaimOvernightsYr));
    PayerDays.SetText(Nights(m.PayerOvernightsYr));
    PayerPerCent.SetText(Fraction(1.0 - p));
}

void Form1::PayerPerCent_KeyUp(int /*KeyCode*/, int /*Shift*/)
{
    CaseModel& m = TheModel();
    const double q = BoxNumber(PayerPerCent);
    m.ClaimOvernightsYr = static_cast<float>(365.0 - 365.0 * q);
    m.PayerOvernightsYr = kYear - m.ClaimOvernightsYr;
    ClaimDays.SetText(Nights(m.ClaimOvernightsYr));
    PayerDays.SetText(Nights(m.PayerOvernightsYr));
    PercentOfTimeValue.SetText(Fraction(1.0 - q));
}

void Form1::ShareChanged(TextBox& box, const QString& message)
{
    const QString& text = box.Text();
    if (text.isEmpty() || text == QStringLiteral(".") || text == QString(QChar(27)))
        return;
    const double share = entry::ValueOf(text);
    if (entry::ReadsAsNumber(text) && share >= 0 && share <= 1)
        return;
    FocusOn(box);
    ShowMessage(message, 0, kEntryError);
    box.SetText(QString());
}

void Form1::PercentOfTimeValue_Change()
{
    ShareChanged(PercentOfTimeValue, QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's "
                                                    "Possession (As A Decimal)"));
}

void Form1::PayerPerCent_Change()
{
    ShareChanged(PayerPerCent, QStringLiteral("Please ReEnter Percent Of Time That Children Are In Other Party's "
                                              "Possession (As A Decimal)"));
}
