// The dependency and overnights calculator's behaviour: filling it from the case, the check of
// the revised values with its refusals and warnings, the comparison drawn into the pictures, the
// nights boxes that keep to the year, Reset, and the screen image.
#include "parenting/FormDepends.h"

#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
#include "model/TheModel.h"
#include "parentingcalc/DependsChange.h"
#include "parentingcalc/NightsAndShares.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/DesignStyles.h"
#include "shell/FigureEntry.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"
#include "shell/ScreenImage.h"
#include "shell/SharedProcs.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

using namespace platform;

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Nights(float nights)
{
    return runtime::Format(nights, "##0.0");
}

bool ClaimantIsParent1()
{
    return FormInstance<Form1>().OptionMother.Value();
}

bool SharedCustody()
{
    return TheModel().CustodyType == "Shared";
}

constexpr const char* kClaimNightsMessage = "Please ReEnter The Revised Overnights For The Claimant";
constexpr const char* kPayerNightsMessage = "Please ReEnter The Revised Overnights For The Other Party";

// The window beeps before each of its messages.
constexpr bool kBeepFirst = true;

// The value a nights box shows while it is typed into: its figure, or 0 while it holds none yet.
double TypedNights(const TextBox& box)
{
    // Empty or half-typed text reads as 0 nights, so clearing the Claimant's box makes the Other
    // party's box show whatever RestOfYearText gives for 0 rather than keeping its old figure.
    return figures::Value(box.Text(), parentingcalc::kTimeFigureRules).value_or(0.0);
}

} // namespace

// Scaling and theming are not done here; OpenDependsCalculator does them once, for a fresh
// instance only.
FormDepends::FormDepends() : Form("FormDepends")
{
    SetCaption(QStringLiteral("Change In Dependency And/Or Shared Overnights Calculator"));
    SetClientSize(8235, 6660);
    ApplyLayout(*this, DesignLayout());
    WireHandlers();
}

void FormDepends::WireHandlers()
{
    Calculate.Click = [this] { Calculate_Click(); };
    Reset.Click = [this] { Reset_Click(); };
    PrintRevised.Click = [this] { PrintRevised_Click(); };
    ClaimNights.Edited = [this] { ClaimNights_Edited(); };
    PayerNights.Edited = [this] { PayerNights_Edited(); };
    ClaimNights.GotFocus = [this] { ClaimNights_GotFocus(); };
    PayerNights.GotFocus = [this] { PayerNights_GotFocus(); };
    // Both nights boxes are bound to the same time-figure rules that TypedNights and NightsEdited
    // read them with.
    for (TextBox* nights : {&ClaimNights, &PayerNights})
        figures::KeepToFigure(*nights, parentingcalc::kTimeFigureRules);
}

// ---- drawing with its record --------------------------------------------------------------------

const std::vector<std::string>& FormDepends::PanelLines(const PictureBox& panel) const
{
    // A panel with nothing drawn yet gets this one static empty list, so the reference returned
    // stays valid after the call.
    static const std::vector<std::string> none;
    const auto it = lines_.find(&panel);
    return it == lines_.end() ? none : it->second;
}

// The screen and its text record are cleared together, so the record keeps mirroring exactly what
// the panel shows.
void FormDepends::Clear(PictureBox& panel)
{
    panel.Cls();
    lines_[&panel].clear();
    lineOpen_[&panel] = false;
}

// Text joins the open line if there is one, else starts a new one; Piece("a"), Piece("b"), EndLine
// records the single line "ab".
void FormDepends::Piece(PictureBox& panel, const std::string& text)
{
    panel.Print(Q(text), false);
    std::vector<std::string>& lines = lines_[&panel];
    if (lineOpen_[&panel])
        lines.back() += text;
    else
        lines.push_back(text);
    lineOpen_[&panel] = true;
}

// The tab in the record marks the jump to column x, so "   Total State Tax Exemptions = " then
// At(column, "3") records "   Total State Tax Exemptions = \t3".
void FormDepends::At(PictureBox& panel, float x, const std::string& text)
{
    panel.SetCurrentX(x);
    panel.Print(Q(text), false);
    std::vector<std::string>& lines = lines_[&panel];
    if (lineOpen_[&panel])
        lines.back() += "\t" + text;
    else
        lines.push_back("\t" + text);
    lineOpen_[&panel] = true;
}

// With no line open, an empty line is recorded, so two EndLine calls in a row keep a blank line in
// the record as on screen.
void FormDepends::EndLine(PictureBox& panel)
{
    panel.Print(QString());
    if (!lineOpen_[&panel])
        lines_[&panel].emplace_back();
    lineOpen_[&panel] = false;
}

// ---- the case's values --------------------------------------------------------------------------

void FormDepends::PutCaseValuesInBoxes()
{
    const CaseModel& m = TheModel();
    ClaimDependents.SetText(Q(runtime::CStr(m.ClaimStateExemptions)));
    PayerDependents.SetText(Q(runtime::CStr(m.PayerStateExemptions)));
    PayerDepend17.SetText(Q(runtime::CStr(m.PayerChildrenUnder17)));
    ClaimDepend17.SetText(Q(runtime::CStr(m.ClaimChildrenUnder17)));
    ClaimNights.SetText(Q(Nights(m.ClaimOvernightsYr)));
    PayerNights.SetText(Q(Nights(m.PayerOvernightsYr)));
    // The boxes show the case's nights to one decimal; what they stand for is the case's nights.
    NewClaimNights = m.ClaimOvernightsYr;
    NewPayerNights = m.PayerOvernightsYr;
    // nightsTaken_ is the texts and figures as the window last accepted them; the entry snapshot
    // starts equal to it, and no box owns the entry yet.
    nightsTaken_ = NightsNow();
    nightsEntry_ = nightsTaken_;
    nightsEntryBox_ = nullptr;
}

void FormDepends::ShowCaseValues()
{
    const CaseModel& m = TheModel();
    Clear(Picture1);
    Clear(Picture5);
    const bool parent1 = ClaimantIsParent1();
    const bool shared = SharedCustody();
    // The widest label sets the column, so both numbers in a block start at the same x whatever
    // label precedes them.
    const float column = Picture1.TextWidth(QStringLiteral("   Exemptions Under Age 17 = "));

    // The numbers stand at one column, also where the text before them runs past it.
    const auto block = [&](PictureBox& panel, const std::string& heading, int32_t exemptions, int32_t under17) {
        Piece(panel, heading);
        EndLine(panel);
        Piece(panel, "   Total State Tax Exemptions = ");
        At(panel, column, runtime::PrintedNumber(exemptions));
        EndLine(panel);
        Piece(panel, "   Children Under Age 17 = ");
        At(panel, column, runtime::PrintedNumber(under17));
        EndLine(panel);
    };
    block(Picture1, std::string(" ") + (parent1 ? "Parent 1" : "Parent 2") + " (Claimant)", m.ClaimStateExemptions,
          m.ClaimChildrenUnder17);
    // Picture1 always gets this blank line after its block, while Picture5 gets its blank line
    // only in shared custody.
    EndLine(Picture1);
    if (shared) {
        Piece(Picture1, "   Av. Overnights = " + Nights(m.ClaimOvernightsYr));
        EndLine(Picture1);
    }
    block(Picture5, std::string(" ") + (parent1 ? "Parent 2" : "Parent 1") + " (Other Party)", m.PayerStateExemptions,
          m.PayerChildrenUnder17);
    if (shared) {
        EndLine(Picture5);
        Piece(Picture5, "   Av. Overnights = " + Nights(m.PayerOvernightsYr));
        EndLine(Picture5);
    }

    // Every opening puts the case's values back in the boxes, so revised figures typed earlier do
    // not survive a reopen.
    PutCaseValuesInBoxes();
    // The nights labels and boxes exist only for shared custody; otherwise the calculator handles
    // dependents only.
    for (Control* c : std::initializer_list<Control*>{&Label4, &Label5, &ClaimNights, &PayerNights})
        c->SetVisible(shared);
    if (shared) {
        Frame1.SetCaption(QStringLiteral("Initial Overnights and Dependencies"));
        Frame3.SetCaption(QStringLiteral("New Overnights and/or Dependencies"));
        Frame2.SetCaption(QStringLiteral("Resulting Difference in Shared Child Support and Net Incomes (after taxes)"));
    } else {
        Frame1.SetCaption(QStringLiteral("Initial Dependencies"));
        Frame3.SetCaption(QStringLiteral("New Dependencies"));
        Frame2.SetCaption(QStringLiteral("Child Support and Resulting Difference in Net Incomes (after taxes)"));
    }
}

void FormDepends::Reset_Click()
{
    // Only the result panels are cleared; Picture1 and Picture5 keep the case values, and the
    // boxes return to the case's figures.
    for (PictureBox* panel : {&Picture4, &Picture2, &Pictures[0], &Pictures[1]})
        Clear(*panel);
    PutCaseValuesInBoxes();
}

// ---- the nights boxes ---------------------------------------------------------------------------

FormDepends::NightsState FormDepends::NightsNow() const
{
    return {ClaimNights.Text(), PayerNights.Text(), NewClaimNights, NewPayerNights};
}

// The snapshot is what a refused entry in this box restores: both texts and both unrounded
// figures.
void FormDepends::StartNightsEntry(const TextBox& box, const NightsState& from)
{
    nightsEntryBox_ = &box;
    nightsEntry_ = from;
}

// Focus snapshots the boxes as they stand, so a refusal returns to the state when this box took
// the keyboard.
void FormDepends::ClaimNights_GotFocus()
{
    StartNightsEntry(ClaimNights, NightsNow());
}

void FormDepends::PayerNights_GotFocus()
{
    StartNightsEntry(PayerNights, NightsNow());
}

void FormDepends::ClaimNights_Edited()
{
    NightsEdited(ClaimNights);
}

void FormDepends::PayerNights_Edited()
{
    NightsEdited(PayerNights);
}

void FormDepends::NightsEdited(TextBox& box)
{
    // An edit arriving without focus (a paste or drop into an unfocused box) starts its entry from
    // the last accepted state instead.
    if (nightsEntryBox_ != &box)
        StartNightsEntry(box, nightsTaken_);  // changed without the keyboard: from the nights as taken
    const bool claimant = &box == &ClaimNights;
    const runtime::FigureReading read = figures::Read(box.Text(), parentingcalc::kTimeFigureRules);
    // Only a complete reading outside the nights range is refused; both boxes share the
    // ClaimNights range, while partial text falls through and counts as 0.
    if (read.State == runtime::FigureState::Whole &&
        !parentingcalc::InRange(parentingcalc::TimeFigure::ClaimNights, read.Value)) {
        // Both boxes and both figures go back to the snapshot, and nightsTaken_ follows so
        // NightsShownIn still recognises the restored texts as the window's own.
        ClaimNights.SetText(nightsEntry_.claimText);
        PayerNights.SetText(nightsEntry_.payerText);
        NewClaimNights = nightsEntry_.claim;
        NewPayerNights = nightsEntry_.payer;
        nightsTaken_ = nightsEntry_;
        RefuseEntry(box, Q(claimant ? kClaimNightsMessage : kPayerNightsMessage), QStringLiteral("Entry Error"),
                    kBeepFirst);
        return;
    }
    TextBox& other = claimant ? PayerNights : ClaimNights;
    float& typed = claimant ? NewClaimNights : NewPayerNights;
    float& rest = claimant ? NewPayerNights : NewClaimNights;
    // The typed box's figure is kept unrounded, and the other box's figure is the exact rest of
    // the year while its text is only the rounded form.
    const double nights = TypedNights(box);
    typed = static_cast<float>(nights);
    rest = parentingcalc::RestOfYear(nights);
    other.SetText(Q(parentingcalc::RestOfYearText(typed)));
    // Recording the texts just written lets NightsShownIn later swap a rounded text such as
    // "121.67" back for its exact figure.
    nightsTaken_ = NightsNow();
}

float FormDepends::NightsShownIn(const TextBox& box, float read) const
{
    const bool claimant = &box == &ClaimNights;
    // Text the window did not write itself, for example a paste, is taken at its face value.
    if (box.Text() != (claimant ? nightsTaken_.claimText : nightsTaken_.payerText))
        return read;  // put there by other means than the window's own: the text is all there is
    return claimant ? nightsTaken_.claim : nightsTaken_.payer;
}

// ---- the calculation ----------------------------------------------------------------------------

int FormDepends::CheckDependsEntry()
{
    // Each count box pairs with the field it fills and the message shown if it is refused.
    struct Count {
        TextBox* box;
        float* value;
        const char* message;
    };
    const Count counts[] = {
        {&ClaimDependents, &NewClaimDependents,
         "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)"},
        {&PayerDependents, &NewPayerDependents,
         "Please ReEnter The Revised Total Number Of Other Party's State Tax Exemptions (Including Other Party)"},
        {&ClaimDepend17, &NewClaimDepend17,
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child "
         "Tax Credit), Or Enter 0 If None"},
        {&PayerDepend17, &NewPayerDepend17,
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Other Party (For The Federal "
         "Child Tax Credit), Or Enter 0 If None"},
    };
    // Boxes are checked in table order; the first refusal returns 1, so later boxes are neither
    // read nor stored.
    for (const Count& c : counts) {
        const std::optional<float> value = AcceptedCount(c.box->Text().toStdString());
        if (!value) {
            RefuseEntry(*c.box, Q(c.message), QStringLiteral("Entry Error"), kBeepFirst);
            return 1;
        }
        *c.value = *value;
    }

    // The children under 17 against the minors, unrounded; once one warning was answered No the
    // sum is not questioned.
    const auto minors = static_cast<float>(TheModel().MinorChildren);
    // goneOn records that a per-party warning was answered No, which suppresses the sum warning
    // below.
    bool goneOn = false;
    if (NewClaimDepend17 > minors) {
        if (AskToReEnter(ClaimDepend17,
                         QStringLiteral("Number Of Children That Are Claimant's Revised Dependents Under Age 17 "
                                        "Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                                        "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."),
                         QStringLiteral("Entry Warning"), kBeepFirst))
            return 1;
        goneOn = true;
    }
    if (NewPayerDepend17 > minors) {
        if (AskToReEnter(PayerDepend17,
                         QStringLiteral("Number Of Children That Are Other Party's Revised Dependents Under Age 17 "
                                        "Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                                        "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."),
                         QStringLiteral("Entry Warning"), kBeepFirst))
            return 1;
        goneOn = true;
    }
    // With 2 minors, Claimant 2 and Other party 1 raise no per-party warning, but the sum 3
    // exceeds 2 and is questioned, with the focus returned to the Claimant's box.
    if (!goneOn && NewClaimDepend17 + NewPayerDepend17 > minors) {
        if (AskToReEnter(ClaimDepend17,
                         QStringLiteral("The Sum Of The Children Under Age 17 Declared By Claimant And Other Party "
                                        "Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                                        "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."),
                         QStringLiteral("Entry Warning"), kBeepFirst))
            return 1;
    }

    // Without shared custody, the nights are neither checked nor changed and keep the values set
    // from the case or the last edit.
    if (!SharedCustody())
        return 0;
    // Each box read whole, then taken as the nights the window worked out for it rather than its
    // rounded text read back: "243.333" typed shows "121.67" for the rest, and the two make the year.
    const std::optional<float> claimNights = AcceptedNights(ClaimNights.Text().toStdString());
    if (!claimNights) {
        RefuseEntry(ClaimNights, Q(kClaimNightsMessage), QStringLiteral("Entry Error"), kBeepFirst);
        return 1;
    }
    NewClaimNights = NightsShownIn(ClaimNights, *claimNights);
    const std::optional<float> payerNights = AcceptedNights(PayerNights.Text().toStdString());
    if (!payerNights) {
        RefuseEntry(PayerNights, Q(kPayerNightsMessage), QStringLiteral("Entry Error"), kBeepFirst);
        return 1;
    }
    NewPayerNights = NightsShownIn(PayerNights, *payerNights);
    // Only a pair that MakeUpTheYear accepts passes; any other pair is refused on the Claimant's
    // box.
    if (parentingcalc::MakeUpTheYear(NewClaimNights, NewPayerNights))
        return 0;
    RefuseEntry(ClaimNights, QStringLiteral("Total Sum Of Claimant's and Other Party's Overnights Must Equal 365"),
                QStringLiteral("Entry Error"), kBeepFirst);
    return 1;
}

void FormDepends::Calculate_Click()
{
    // A return of 1 means a box was refused or a warning was answered Yes to re-enter; either way
    // nothing is calculated.
    if (CheckDependsEntry() == 1)
        return;
    CalculateDependsChange();
}

// The notes in the figures' font, made just small enough that they fit the panel on a narrow
// screen, where the longest would otherwise be cut off at the right or the last at the bottom.
void FormDepends::FitNotesFont(const std::vector<std::string>& notes)
{
    // Copying Picture4's font first restarts each fit from full size, so earlier shrinking does
    // not carry over.
    Picture2.SetFont(Picture4.Font());
    auto fits = [&] {
        float widest = 0;
        for (const std::string& note : notes)
            widest = std::max(widest, Picture2.TextWidth(Q(note)));
        const float tall = static_cast<float>(notes.size()) * Picture2.TextHeight(QStringLiteral("X"));
        return widest <= Picture2.ScaleWidth() && tall <= Picture2.ScaleHeight();
    };
    // The size shrinks by 3% per step and never drops below three quarters of the figures' size;
    // starting at 12, it stops before a step would go under 9.
    const float smallest = Picture4.FontSize() * 0.75f;
    while (!fits() && Picture2.FontSize() * 0.97f >= smallest)
        Picture2.SetFontSize(Picture2.FontSize() * 0.97f);
}

void FormDepends::CalculateDependsChange()
{
    const DependsRevision revised{NewClaimDependents, NewPayerDependents, NewClaimDepend17,
                                  NewPayerDepend17,   NewClaimNights,     NewPayerNights};
    const DependsComparison c =
        CompareDependsChange(TheModel(), ReadChildSupportInputs(), revised, ClaimantIsParent1());
    // The original monthly support is kept on the form for use outside this method.
    OrigChildSupportMo = c.OrigChildSupportMo;

    // All four result panels and their records are emptied before the new comparison is drawn.
    for (PictureBox* panel : {&Pictures[0], &Pictures[1], &Picture4, &Picture2})
        Clear(*panel);
    FitNotesFont(c.Notes);
    for (const std::string& note : c.Notes) {
        Piece(Picture2, note);
        EndLine(Picture2);
    }
    for (const std::string& line : c.SupportLines) {
        Piece(Picture4, line);
        EndLine(Picture4);
    }
    // Each amount ends at the same right edge.
    const auto margin = static_cast<float>(100.0 * TheModel().DisplayScaleX);
    for (int i : {kClaimantPicture, kOtherPartyPicture}) {
        PictureBox& panel = Pictures[i];
        for (const AdjustmentLine& line : c.PartyLines[static_cast<std::size_t>(i)]) {
            if (!line.Label.empty())
                Piece(panel, line.Label);
            if (!line.Amount.empty())
                At(panel, panel.Width() - margin - panel.TextWidth(Q(line.Amount)), line.Amount);
            EndLine(panel);
        }
    }
}

// ---- screen image -------------------------------------------------------------------------------

void FormDepends::SetBackgrounds(OleColor color)
{
    for (Control* c : std::initializer_list<Control*>{&Frame1, &Frame2, &Frame3, &Label1, &Label2, &Label3, &Label4,
                                                      &Label5, &Label6, &Label7})
        c->SetBackColor(color);
}

void FormDepends::MakeFormDependsGrey()
{
    SetBackgrounds(TheModel().PaletteBackColor);
}

void FormDepends::MakeFormDependsWhite()
{
    SetBackgrounds(design::White);
}

void FormDepends::HideDependsButtons()
{
    Calculate.SetVisible(false);
    Reset.SetVisible(false);
}

void FormDepends::PrintRevised_Click()
{
    ScreenImageCaller me;
    me.Code = 22;
    // The callbacks look the calculator up on each call instead of capturing this, since the
    // window may be closed while the image is taken.
    me.Window = []() -> Form& { return FormInstance<FormDepends>(); };
    // A calculator closed while the picture was up is not brought back empty.
    me.IsLoaded = [] { return IsInstanceLoaded<FormDepends>(); };
    // The white image is taken without the Calculate and Reset buttons.
    me.MakeWhite = [] {
        FormDepends& f = FormInstance<FormDepends>();
        f.HideDependsButtons();
        f.MakeFormDependsWhite();
    };
    me.MakeGrey = [] { FormInstance<FormDepends>().MakeFormDependsGrey(); };
    me.Maximise = false;
    RunScreenImageProtocol(me);
}

// ---- opening ------------------------------------------------------------------------------------

void OpenDependsCalculator(const Form* opener)
{
    // Scaling again would stretch an open calculator a second time.
    const bool fresh = !::IsFormLoaded(QStringLiteral("FormDepends"));
    // This call creates the calculator when no instance is loaded, so `fresh` has to be computed
    // before it.
    FormDepends& calculator = FormInstance<FormDepends>();
    if (fresh)
        ScaleAndThemeForm(calculator);
    // The case's values are redrawn and the boxes refilled on every opening, whether the instance
    // is new or reused.
    calculator.ShowCaseValues();
    ShowOver(calculator, opener);
}
