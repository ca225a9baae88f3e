#include "alimony/AlimonyDrawing.h"

#include "alimony/AlimonyTexts.h"
#include "alimony/Form3.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "runtime/NumberFormat.h"

#include <QString>

using platform::PictureBox;

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The case data: a value row prints its label, then at the value column " =" and the number
// printed by itself.
void DrawCaseData(Form3& f, const CaseModel& m)
{
    PanelText p(f, f.Picture7);
    p.Clear();
    const float valueX = f.Picture7.TextWidth(QStringLiteral("Claimant's Exemptions "));
    auto value = [&](const char* label, auto number) {
        p.Piece(label);
        p.At(valueX, " =" + runtime::PrintedNumber(number));
        p.EndLine();
    };
    auto nights = [&](const char* label, float n) {
        p.Piece(label);
        p.At(valueX, " = " + runtime::Format(n, "###.0"));
        p.EndLine();
    };
    auto pair = [](int32_t exemptions, int32_t under17) {
        return runtime::CStr(exemptions) + "/" + runtime::CStr(under17);
    };

    value(" Years Of Marriage", m.MarriageYears);
    value(" Age Of Claimant", m.ClaimAgeYears);
    value(" Claimant Ed/Skill", m.EdSkillPoints);
    value(" Number Of Children", m.ChildrenOfMarriage);
    value(" Number Of Minors", m.MinorChildren);
    p.Line(" St. Exempts/Children < Age 17");
    p.Line(" Claimant = " + pair(m.ClaimStateExemptions, m.ClaimChildrenUnder17));
    p.Line(" Other Party = " + pair(m.PayerStateExemptions, m.PayerChildrenUnder17));
    p.EndLine();
    // The custody block's heading sits a little higher, closer to the lines above.
    if (m.CustodyType == "Split") {
        p.MoveUp(100);
        p.Line("       - Split Custody -");
        value(" Claimant's Children", m.ClaimSplitChildren);
        value(" Other Party's Children", m.PayerSplitChildren);
    } else if (m.CustodyType == "Shared") {
        p.MoveUp(100);
        p.Line("       - Shared Custody -");
        nights(" Claimant's Nights", m.ClaimOvernightsYr);
        nights(" Other Party's Nights", m.PayerOvernightsYr);
    }
    p.Line(" Claimant's File Status: " + FilingStatusCode(m.ClaimFilingStatus));
    p.Line(" Other's File Status: " + FilingStatusCode(m.PayerFilingStatus));
    if (m.ChildrenOfMarriage != 0) {
        if (const std::string caregiver = CaregiverLine(m.CaregiverCode); !caregiver.empty())
            p.Line(caregiver);
    }
}

// A party's column: every amount ends 200 twips (scaled) inside the panel's right edge.
void DrawPartyColumn(Form3& f, PictureBox& panel, const std::vector<AmountRow>& rows)
{
    PanelText p(f, panel);
    p.Clear();
    const auto edge = static_cast<float>(panel.Width() - 200.0 * TheModel().DisplayScaleX);
    for (const AmountRow& row : rows) {
        if (!row.Label.empty())
            p.Piece(row.Label);
        p.EndingAt(edge, row.Amount);
        p.EndLine();
    }
}

} // namespace

// ---- PanelText ----------------------------------------------------------------------------------

PanelText::PanelText(Form3& window, PictureBox& panel) : panel_(panel), lines_(window.PanelRecord(panel)) {}

void PanelText::Record(const std::string& text, bool moved)
{
    if (!open_) {
        lines_.emplace_back();
        open_ = true;
    }
    if (moved)
        lines_.back() += '\t';
    lines_.back() += text;
}

void PanelText::Clear()
{
    panel_.Cls();
    lines_.clear();
    open_ = false;
}

void PanelText::Piece(const std::string& text)
{
    Record(text, false);
    panel_.Print(Q(text), false);
}

void PanelText::At(float x, const std::string& text)
{
    Record(text, true);
    panel_.SetCurrentX(x);
    panel_.Print(Q(text), false);
}

void PanelText::EndingAt(float edge, const std::string& text)
{
    At(edge - panel_.TextWidth(Q(text)), text);
}

void PanelText::EndLine()
{
    if (!open_)
        lines_.emplace_back();
    open_ = false;
    panel_.Print(QString(), true);
}

void PanelText::Line(const std::string& text)
{
    Piece(text);
    EndLine();
}

void PanelText::Lines(const std::string& text)
{
    std::string::size_type from = 0;
    for (;;) {
        const auto at = text.find("\r\n", from);
        Line(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 2;
    }
}

void PanelText::MoveUp(float twips)
{
    panel_.SetCurrentY(panel_.CurrentY() - twips);
}

// ---- the drawing --------------------------------------------------------------------------------

void ShowAlimonyResults()
{
    CaseModel& m = TheModel();
    Form3& f = platform::FormInstance<Form3>();
    const AlimonyResult& a = m.AlimonyResults;

    PanelText duration(f, f.Picture4);
    duration.Clear();
    duration.Line(a.DurationText1);
    duration.Line(a.DurationText2);

    PanelText award(f, f.Picture3);
    award.Clear();
    award.Line(AwardSentence(a.AlimonyCaseScore, a.SuggestedAwardYr, AwardSentenceStyle::Window));

    DrawCaseData(f, m);

    const PartyTexts captions = WindowPartyCaptions(m.CustodyType);
    f.Frame1.SetCaption(Q(captions.Claim));
    f.Frame2.SetCaption(Q(captions.Payer));

    StoreExpensesPaid(m);
    DrawPartyColumn(f, f.Picture5, PartyColumn(m, IncomeParty::Claim));
    DrawPartyColumn(f, f.Picture6, PartyColumn(m, IncomeParty::Payer));

    PanelText note(f, f.Picture10);
    note.Clear();
    if (GrossIncomesAdjusted(m)) {
        for (const char* line : kGrossAdjustedNote)
            note.Line(line);
    }
}
