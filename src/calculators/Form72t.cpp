// The 72(t) withdrawal calculator's window: its layout table, the entry check and the results of
// "Calculate 72(t) Withdrawals", the projected balance table and its scrolling, the help windows,
// and the commands of its buttons and menus.
#include "calculators/Form72t.h"

#include "calculators/CalculatorCommands.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/DesignStyles.h"
#include "shell/FigureEntry.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"
#include "shell/ScreenImage.h"
#include "shell/Startup.h"

#include <algorithm>

using namespace platform;

namespace {

namespace ds = design;

// Left: the entries, the six results, the banner and the two commands; right: the method and the
// projected balance table, whose sheet (Picture1) is taller than its viewport (Picture2). The
// keyboard takes the same order, the "?" on the rates after the last entry.
constexpr LayoutRow kForm72tLayout[] = {
    Row("Frame16", ds::GroupFrame, "IRA Holder's Personal And Account Status", 120, 60, 5100, 4380),
    Row("Frame7", ds::HolderFrame, 120, 300, 4860, 600),
    Row("Label1", ds::PlainLabel, "IRA Holder's Name", 120, 240, 1560, 210),
    Row("HolderName", ds::WordsBox, "", 1740, 210, 2940, 285).Tab(0),
    Row("Frame2", ds::PanelFrame, "Current Age of IRA Holder", 120, 1020, 4860, 600),
    Row("CurrentAgeYrs", ds::EntryBox, "", 120, 240, 720, 285).Tab(1),
    Row("Label3", ds::PlainLabel, "Yrs (59 Maximum)", 960, 270, 3720, 210),
    Row("Frame3", ds::PanelFrame, "Holder's Age When 72(t) Withdrawals End", 120, 1680, 4860, 600),
    Row("AgeEndYrs", ds::EntryBox, "", 120, 240, 720, 285).Tab(2),
    Row("Label2", ds::PlainLabel, "Yrs (Minimum 5 yrs from Current Age)", 960, 270, 3720, 210),
    Row("Frame8", ds::PanelFrame, "Current Balance in IRA Account", 120, 2340, 4860, 600),
    Row("IRAAmount", ds::EntryBox, "", 120, 240, 1800, 285).Tab(3),
    Row("Frame5", ds::PanelFrame, "120% of Federal Mid-Term Interest Rate", 120, 3000, 4860, 600),
    Row("InterestRate", ds::EntryBox, "", 120, 240, 720, 285).Tab(4),
    Row("Label6", ds::PlainLabel, "(As a Percentage)", 960, 270, 1800, 210),
    Row("AboutInterest", ds::PushButton, "?", 4200, 180, 435, 345).Bold().Tab(6),
    Row("Frame4", ds::PanelFrame, "Expected Interest Earned on IRA Account", 120, 3660, 4860, 600),
    Row("IraInterestRate", ds::EntryBox, "", 120, 240, 720, 285).Tab(5),
    Row("Label10", ds::PlainLabel, "(As a Percentage)", 960, 270, 1800, 210),

    Row("Frame17", ds::GroupFrame, "Allowable Penalty-Free Withdrawals (By 72(t) Method)", 120, 4560, 5100, 2160),
    Row("Label8", ds::PlainLabel, "Yearly Withdrawal", 2460, 285, 1140, 405).Wrapped(),
    Row("Label9", ds::PlainLabel, "Monthly Withdrawals", 3720, 285, 1140, 405).Wrapped(),
    Row("Label4", ds::PlainLabel, "Life Expectancy (Minimum) Method", 120, 660, 2280, 405).Wrapped(),
    Row("LEYearly", ds::LockedBox, "", 2460, 705, 1140, 285).Tab(7),
    Row("LEMonthly", ds::LockedBox, "", 3720, 705, 1140, 285).Tab(8),
    Row("Label5", ds::PlainLabel, "Amortization Method", 120, 1140, 2280, 405).Wrapped(),
    Row("AmortYearly", ds::LockedBox, "", 2460, 1185, 1140, 285).Tab(9),
    Row("AmortMonthly", ds::LockedBox, "", 3720, 1185, 1140, 285).Tab(10),
    Row("Label7", ds::PlainLabel, "Annuity Method", 120, 1620, 2280, 405).Wrapped(),
    Row("AnnuityYearly", ds::LockedBox, "", 2460, 1665, 1140, 285).Tab(11),
    Row("AnnuityMonthly", ds::LockedBox, "", 3720, 1665, 1140, 285).Tab(12),

    Row("Frame19", ds::HolderFrame, 120, 6840, 5100, 1320),
    Row("TradeMark", ds::PrintNoticeFrame, 120, 150, 2640, 1050).Hidden(),
    Row("lblCompanyProduct", ds::PrintNoticeLabel, "72(t) IRA Withdrawal Calculator", 120, 210, 2400, 240).Font(9.0f),
    Row("lblProductName", ds::PrintNoticeLabel, "Kestrum 2024 - Maryland", 120, 570, 2400, 240).Font(9.0f),
    Row("Run72TReport", ds::PushButton, "Calculate 72(t) Withdrawals", 2880, 150, 2100, 555).Bold().Tab(13),
    Row("Return", ds::PushButton, "Return", 2880, 780, 2100, 435).Bold().Tab(14),

    Row("Frame14", ds::HolderFrame, 5280, 60, 6600, 8100),
    Row("Frame13", ds::PanelFrame, "72(t) Method (for projected account balance)", 120, 120, 6360, 1200),
    Row("MethodMin", ds::Option, "Life Expectancy (Minimum)", 120, 300, 3240, 240).Tab(15),
    Row("MethodAmort", ds::Option, "Amortization", 120, 570, 3240, 240).Tab(16),
    Row("MethodAnnuity", ds::Option, "Annuity", 120, 840, 3240, 240).Chosen().Tab(17),
    Row("About", ds::PushButton, "About These Methods", 3720, 420, 2400, 435).Bold().Tab(18),
    Row("Frame12", ds::GroupFrame, "Projected IRA Account Balance/Yr ", 120, 1440, 6360, 6540),
    Row("Picture2", ds::ResultPicture, 30, 300, 6060, 6120).Tab(19),
    Row("Picture1", ds::DrawingSheet, -30, -75, 7095, 20000).Font(8.25f).Tab(20),
    Row("VScroll1", ds::VerticalScroll, 6090, 300, 240, 6120).Tab(21),
};

// The screen-image description for this window, with code 72. Its white look hides only the two
// help buttons and shows the banner, then whitens the backgrounds; the grey look only recolours
// them.
ScreenImageCaller Form72tCaller()
{
    ScreenImageCaller me;
    me.Code = 72;
    me.Window = []() -> Form& { return FormInstance<Form72t>(); };
    me.IsLoaded = [] { return IsInstanceLoaded<Form72t>(); };
    me.MakeWhite = [] {
        Form72t& f = FormInstance<Form72t>();
        f.HideForm72Buttons();
        f.MakeForm72White();
    };
    me.MakeGrey = [] { FormInstance<Form72t>().MakeForm72Grey(); };
    me.Maximise = true;
    return me;
}

// Converts the calculation's std::string results for the Qt controls.
QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The table's font as designed; the display scaling grows it with every other control's.
constexpr float kTableDesignFontSize = 8.25f;

} // namespace

// The layout is applied first because FitTable reads the designed sizes of the sheet and its
// viewport. With the scroll minimum at 0, FitTable then sets the range from the sheet's designed
// 20000-unit height.
Form72t::Form72t() : Form("Form72t")
{
    SetCaption(QStringLiteral("72(t) IRA Withdrawals"));
    SetClientSize(12000, 8250);
    ApplyLayout(*this, kForm72tLayout);
    figures::TakeFigureCorrections(IRAAmount, {.Negative = true});
    Label8.SetAlignment(2);
    Label9.SetAlignment(2);
    VScroll1.SetMin(0);
    FitTable();

    Run72TReport.Click = [this] { Run72TReport_Click(); };
    About.Click = [this] { About_Click(); };
    AboutInterest.Click = [this] { AboutInterest_Click(); };
    // The table scrolls on the bar's Change event, so every new scroll position moves the sheet.
    VScroll1.Change = [this] { VScroll1_Change(); };
    Return.Click = [this] { Return_Click(); };
    QuitProgram.Click = [this] { QuitProgram_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
}

std::span<const LayoutRow> Form72t::DesignLayout()
{
    return kForm72tLayout;
}

void Form72t::Form_Load()
{
    SetWindowState(Maximized);
}

void Form72t::Form_Unload(int& /*Cancel*/)
{
    ShowFinCalcCaller();
}

// The maximum is how far the sheet reaches below the viewport's inner height. For example, a
// 20000-high sheet in a viewport 6000 high inside gives a maximum of 14000; a sheet shorter than
// the viewport gives 0. A large step is one page (the inner height) but never less than one line,
// and all values are cut to whole units.
void Form72t::FitTable()
{
    // One step of the arrows is one line of the table.
    const float line = Picture1.TextHeight(QStringLiteral("Age"));
    const float beyond = Picture1.Height() - Picture2.ScaleHeight();
    VScroll1.SetMax(static_cast<int>(std::max(0.0f, beyond)));
    VScroll1.SetSmallChange(static_cast<int>(line));
    VScroll1.SetLargeChange(static_cast<int>(std::max(line, Picture2.ScaleHeight())));
}

// Passes the entries together with values_, which the financecalc check and the later calculation
// share. HolderName is not passed. Returns 0 on acceptance and otherwise Refuse's result.
int Form72t::CheckDataEntry4()
{
    financecalc::Withdrawal72tEntries e;
    e.CurrentAgeYrs = CurrentAgeYrs.Text().toStdString();
    e.AgeEndYrs = AgeEndYrs.Text().toStdString();
    e.IRAAmount = IRAAmount.Text().toStdString();
    e.InterestRate = InterestRate.Text().toStdString();
    e.IraInterestRate = IraInterestRate.Text().toStdString();
    e.MethodMin = MethodMin.Value();
    e.MethodAmort = MethodAmort.Value();
    e.MethodAnnuity = MethodAnnuity.Value();

    const auto rejection = financecalc::CheckDataEntry4(e, values_);
    if (!rejection)
        return 0;
    return Refuse(*rejection);
}

// Serves both the entry check and a rejection from the calculation. The Focus value cast to int
// indexes this array, so its order has to follow that enumeration; for example, 2 selects
// IRAAmount.
int Form72t::Refuse(const financecalc::Withdrawal72tRejection& rejection)
{
    TextBox* boxes[] = {&CurrentAgeYrs, &AgeEndYrs, &IRAAmount, &InterestRate, &IraInterestRate};
    return RefuseEntry(*boxes[static_cast<int>(rejection.Focus)], Text(rejection.Message), Text(rejection.Title),
                       true);
}

// Any result other than 1 runs the calculation; an accepted check returns 0.
void Form72t::Run72TReport_Click()
{
    if (CheckDataEntry4() != 1)
        Calculate72tWithdrawals();
}

// Uses the values_ left by the last accepted check. A rejection returns before any box is written,
// so the previous results and table stay on screen.
void Form72t::Calculate72tWithdrawals()
{
    const financecalc::Withdrawal72tResult r = financecalc::Calculate72tWithdrawals(values_);
    if (r.Rejection) {
        // Rates with no finite withdrawals: asked again like a rejected entry; nothing changes.
        Refuse(*r.Rejection);
        return;
    }
    LEYearly.SetText(Text(r.LEYearly));
    LEMonthly.SetText(Text(r.LEMonthly));
    AmortYearly.SetText(Text(r.AmortYearly));
    AmortMonthly.SetText(Text(r.AmortMonthly));
    AnnuityYearly.SetText(Text(r.AnnuityYearly));
    AnnuityMonthly.SetText(Text(r.AnnuityMonthly));
    // The table's frame caption is part of the result, so it changes with every calculation.
    Frame12.SetCaption(Text(r.Frame12Caption));
    DrawProjection(r);
}

// fontScale is the ratio of the sheet's present font size to its 8.25 design size. For example, a
// font grown to 16.5 gives 2.0, which doubles the column lefts and the header top. needed is the
// header top plus (rows + 3) lines: 30 rows need room for 33 lines below the header top, covering
// the header, the blank line after it and one line more. The sheet only ever grows; FitTable then
// moves the scroll bar's end.
void Form72t::DrawProjection(const financecalc::Withdrawal72tResult& result)
{
    const double fontScale = Picture1.FontSize() / kTableDesignFontSize;
    const auto lefts = financecalc::ProjectionColumnLefts(Picture1.Width(), fontScale);
    const float line = Picture1.TextHeight(QStringLiteral("Age"));
    // The sheet holds the longest table: a taller one grows it, and the scroll bar reaches its end.
    const float needed = static_cast<float>(financecalc::kProjectionHeaderTop * fontScale) +
                         static_cast<float>(result.Projection.size() + 3) * line;
    if (needed > Picture1.Height()) {
        Picture1.SetHeight(needed);
        FitTable();
    }
    // The sheet and tableLines_ are cleared together, so tableLines_ always holds the lines of the
    // table now drawn.
    Picture1.Cls();
    tableLines_.clear();
    // Each text is placed at its column's left on the same top, and the line's texts are recorded
    // in tableLines_.
    auto printLine = [&](float top, const std::array<QString, 5>& texts) {
        for (std::size_t col = 0; col < lefts.size(); ++col) {
            Picture1.SetCurrentX(static_cast<float>(lefts[col]));
            Picture1.SetCurrentY(top);
            Picture1.Print(texts[col], false);
        }
        tableLines_.push_back(texts);
    };
    float top = static_cast<float>(financecalc::kProjectionHeaderTop * fontScale);
    std::array<QString, 5> header;
    for (std::size_t col = 0; col < header.size(); ++col) {
        const std::string_view h = financecalc::kProjectionHeaders[col];
        // The header views carry their own length, so the conversion uses that size rather than
        // relying on a terminator.
        header[col] = QString::fromLatin1(h.data(), static_cast<qsizetype>(h.size()));
    }
    printLine(top, header);
    top += 2 * line;  // the header, then one empty line
    for (const financecalc::ProjectionRow& row : result.Projection) {
        const auto texts = financecalc::ProjectionRowTexts(row);
        printLine(top, {Text(texts[0]), Text(texts[1]), Text(texts[2]), Text(texts[3]), Text(texts[4])});
        top += line;
    }
}

// Position 0 puts the sheet back at its designed top of -75 from the layout; any other position v
// sets the sheet's top to -v.
void Form72t::VScroll1_Change()
{
    const int v = VScroll1.Value();
    Picture1.SetTop(v != 0 ? static_cast<float>(-v) : -75.0f);
}

// Scaling and theming, text sizing, then modal display over this window: the order both help
// windows share on their first showing.
void Form72t::ShowHelp(Form& help, TextBox& text)
{
    ScaleAndThemeForm(help);
    SizeHelpText(text);
    ShowModalOver(help, *this);
}

// The same branch serves the methods help window here and the interest help window in
// AboutInterest_Click.
void Form72t::About_Click()
{
    // A help window left loaded (hidden) is shown again as it is: scaled once per load.
    if (Form72tA* open = LoadedInstance<Form72tA>()) {
        ShowModalOver(*open, *this);
        return;
    }
    Form72tA& help = FormInstance<Form72tA>();
    ShowHelp(help, help.RichTextBox1);
}

void Form72t::AboutInterest_Click()
{
    if (Form72tB* open = LoadedInstance<Form72tB>()) {
        ShowModalOver(*open, *this);
        return;
    }
    Form72tB& help = FormInstance<Form72tB>();
    ShowHelp(help, help.RichTextBox1);
}

// The calling window is shown before this one unloads, so there is always a window in front when
// this one goes.
void Form72t::Return_Click()
{
    ShowFinCalcCaller();
    Unload();
}

// Quitting goes through the shared command rather than closing only this window.
void Form72t::QuitProgram_Click()
{
    QuitProgramCommand();
}

// Printer setup uses this window's own common dialog.
void Form72t::PrinterSetup_Click()
{
    PrinterSetupCommand(CommonDialog1);
}

// Covers only frames, plain labels and options. Entry boxes, locked result boxes, the table
// pictures, buttons and the banner keep their own colours in both looks.
void Form72t::SetPlainBackgrounds(OleColor color)
{
    Control* plain[] = {&Frame2,  &Frame3,  &Frame4,  &Frame5,  &Frame7,  &Frame8,    &Frame12,     &Frame13,
                        &Frame14, &Frame16, &Frame17, &Frame19, &Label1,  &Label2,    &Label3,      &Label4,
                        &Label5,  &Label6,  &Label7,  &Label8,  &Label9,  &Label10,   &MethodMin,   &MethodAmort,
                        &MethodAnnuity};
    for (Control* c : plain)
        c->SetBackColor(color);
}

void Form72t::MakeForm72Grey()
{
    SetPlainBackgrounds(TheModel().PaletteBackColor);
}

void Form72t::MakeForm72White()
{
    SetPlainBackgrounds(design::White);
}

// Only the two help buttons are hidden; the calculate and Return buttons stay visible in the
// image. The banner frame, hidden in the layout, is shown.
void Form72t::HideForm72Buttons()
{
    About.SetVisible(false);
    AboutInterest.SetVisible(false);
    TradeMark.SetVisible(true);
}

// A fresh caller is built for every print.
void Form72t::PrintScreenImage_Click()
{
    RunScreenImageProtocol(Form72tCaller());
}

// ---- the help windows ---------------------------------------------------------------------------

namespace {

// Shared setup for both help windows. The box keeps a 60-unit margin in the 8400-wide client (60 +
// 8280 + 60), and only the height differs between the two windows.
void HelpBox(TextBox& box, const QString& text, float height)
{
    box.Move(60, 60, 8280, height);
    box.SetMultiLine(true);
    box.SetScrollBars(2);
    box.SetLocked(true);
    box.SetBackColor(design::White);
    box.SetFontName(QStringLiteral("Tahoma"));
    box.SetFontSize(10);
    box.SetText(text);
}

} // namespace

Form72tA::Form72tA() : Form("Form72tA")
{
    SetCaption(QStringLiteral("About 72t Methods"));
    SetClientSize(8400, 6600);
    // Height 6480 fills the client down to 6540, leaving 60 below the box in the 6600-high client.
    HelpBox(RichTextBox1, HelpText(), 6480);
}

Form72tB::Form72tB() : Form("Form72tB")
{
    SetCaption(QStringLiteral("About 72t Interest"));
    SetClientSize(8400, 6600);
    // Height 5820 ends the box at 5880, leaving room for the button placed at 6000, which is 495
    // high and so ends at 6495.
    HelpBox(RichTextBox1, HelpText(), 5820);
    IRSWeb.SetCaption(QStringLiteral("Go To The IRS Web Site"));
    IRSWeb.Move(2700, 6000, 3000, 495);
    IRSWeb.SetBackColor(design::ButtonPink);
    IRSWeb.SetStyle(1);
    IRSWeb.SetFontBold(true);
    IRSWeb.SetTag(design::ButtonMarker);
    IRSWeb.Click = [this] { IRSWeb_Click(); };
}

// The address is built once and returned by reference on every call.
const QString& Form72tB::RatesPageAddress()
{
    static const QString address = QStringLiteral("https://apps.irs.gov/app/picklist/list/federalRates.html");
    return address;
}

// Clicking the button opens the rates page through OpenWebPage.
void Form72tB::IRSWeb_Click()
{
    OpenWebPage(RatesPageAddress());
}
