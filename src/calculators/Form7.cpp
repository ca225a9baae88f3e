// The defined-benefit pension valuation's window: its layout table, the model and terminate-age
// options, the valuation printed into its four result boxes, the help window, and the commands
// of its buttons and menus.
#include "calculators/Form7.h"

#include "calculators/CalculatorCommands.h"
#include "financecalc/PensionValuation.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/DesignStyles.h"
#include "shell/FigureEntry.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"
#include "shell/ScreenImage.h"

#include <initializer_list>

using namespace platform;

namespace {

namespace ds = design;

// Left: the holder's ages, then the holder and the pension; right: the model, the results, the
// calculate button and the notes. The keyboard follows the entries in reading order.
constexpr LayoutRow kForm7Layout[] = {
    Row("Frame16", ds::GroupFrame, "Pension Holder's Age Status", 120, 60, 5760, 2580),
    Row("Frame2", ds::PanelFrame, "Current Age of Pension Holder", 120, 300, 2700, 780),
    Row("CurrentAgeYrs", ds::EntryBox, "", 120, 330, 600, 285).Tab(0),
    Row("Label3", ds::PlainLabel, "Yrs", 780, 360, 420, 210),
    Row("CurrentAgeMos", ds::EntryBox, "", 1320, 330, 600, 285).Tab(1),
    Row("Label4", ds::PlainLabel, "Months", 1980, 360, 660, 210),
    Row("Frame3", ds::PanelFrame, "Age When Pension is Payable", 2940, 300, 2700, 780),
    Row("AgePayableYrs", ds::EntryBox, "", 120, 330, 600, 285).Tab(2),
    Row("Label2", ds::PlainLabel, "Yrs", 780, 360, 420, 210),
    Row("AgePayableMos", ds::EntryBox, "", 1320, 330, 600, 285).Tab(3),
    Row("Label5", ds::PlainLabel, "Months", 1980, 360, 660, 210),
    Row("Frame6", ds::PanelFrame, "Age When Pension Terminates", 120, 1200, 5520, 1260),
    Row("Frame18", ds::HolderFrame, 120, 300, 5280, 300),
    Row("AtAge", ds::Option, "At Age", 0, 30, 1200, 240).Tab(4),
    Row("AtDeath", ds::Option, "At Death", 1440, 30, 1200, 240).Chosen().Tab(5),
    Row("AgeTerminateYrs", ds::EntryBox, "", 120, 780, 600, 285).Disabled().Tab(6),
    Row("Yrs", ds::PlainLabel, "Yrs", 780, 810, 420, 210).Disabled(),
    Row("AgeTerminateMos", ds::EntryBox, "", 1320, 780, 600, 285).Disabled().Tab(7),
    Row("Months", ds::PlainLabel, "Months", 1980, 810, 660, 210).Disabled(),

    Row("Frame15", ds::GroupFrame, "Holder's Personal And Pension Status", 120, 2760, 5760, 5400),
    Row("Frame7", ds::HolderFrame, 120, 360, 5520, 660),
    Row("Label1", ds::PlainLabel, "Pension Holder's Name", 120, 255, 1920, 210),
    Row("HolderName", ds::WordsBox, "", 2100, 225, 3300, 285).Tab(8),
    Row("Frame1", ds::PanelFrame, "Gender", 120, 1200, 2700, 1200),
    Row("SexMale", ds::Option, "Male", 240, 360, 1500, 240).Tab(9),
    Row("SexFemale", ds::Option, "Female", 240, 720, 1500, 240).Tab(10),
    Row("Frame4", ds::PanelFrame, "Race/Ethnicity", 2940, 1200, 2700, 1200),
    Row("RaceHispanic", ds::Option, "Hispanic", 240, 300, 2200, 240).Tab(11),
    Row("RaceWhite", ds::Option, "White/ Other", 240, 600, 2200, 240).Tab(12),
    Row("RaceBlack", ds::Option, "Black", 240, 900, 2200, 240).Tab(13),
    Row("Frame8", ds::PanelFrame, "Pension Amount", 120, 2580, 5520, 960),
    Row("Label10", ds::PlainLabel, "Gross Amount Per Month", 120, 450, 2400, 210),
    Row("PensionAmount", ds::EntryBox, "", 2640, 420, 1500, 285).Tab(14),
    Row("Frame5", ds::PanelFrame, "Discount And Tax Rates", 120, 3720, 5520, 1440),
    Row("Label6", ds::PlainLabel, "Discount Rate (As a Decimal)", 120, 450, 2640, 210),
    Row("DiscountRate", ds::EntryBox, "", 2880, 420, 1200, 285).Tab(15),
    Row("Label7", ds::PlainLabel, "Tax Rate (As a Decimal)", 120, 930, 2640, 210),
    Row("TaxRate", ds::EntryBox, "", 2880, 900, 1200, 285).Tab(16),

    Row("Frame14", ds::HolderFrame, 6000, 60, 5880, 1500),
    Row("Frame13", ds::PanelFrame, "Model Type To Use", 120, 120, 3720, 1260),
    Row("ModelDunmerle", ds::Option, "By Gender Only", 120, 300, 3400, 240).Tab(17),
    Row("ModelDB", ds::Option, "By Gender and Race/Ethnicity", 120, 570, 3400, 240).Chosen().Tab(18),
    Row("About", ds::PushButton, "About These Models", 120, 855, 2400, 345).Bold().Tab(19),
    Row("Return", ds::PushButton, "Return", 4080, 480, 1560, 555).Bold().Tab(20),

    Row("Frame12", ds::GroupFrame, "Defined Benefit Report", 6000, 1680, 5880, 3960),
    Row("Frame11", ds::PanelFrame, "Pension Payment Expectations", 120, 300, 5640, 1380),
    Row("Label11", ds::PlainLabel, "Pre-Payout Death Possibility (As a Percentage Likelihood)", 120, 300, 3480, 405)
        .Wrapped(),
    Row("Picture3", ds::ResultPicture, 3720, 300, 1800, 375).Font(9.75f),
    Row("Label12", ds::PlainLabel, "Expected Period of Payments ", 120, 870, 3480, 210),
    Row("Picture4", ds::ResultPicture, 3720, 810, 1800, 375).Font(9.75f),
    Row("Frame9", ds::PanelFrame, "Present Value of Gross Pension", 120, 1800, 5640, 900),
    Row("Picture1", ds::ResultPicture, 1620, 345, 2400, 375).Font(9.75f),
    Row("Frame10", ds::PanelFrame, "Post Tax Present Value of Pension", 120, 2820, 5640, 900),
    Row("Picture2", ds::ResultPicture, 1620, 345, 2400, 375).Font(9.75f),

    Row("Frame19", ds::HolderFrame, 6000, 5760, 5880, 1200),
    Row("TradeMark", ds::PrintNoticeFrame, 120, 150, 3480, 930).Hidden(),
    Row("lblCompanyProduct", ds::PrintNoticeLabel, "Defined Benefit Calculator", 120, 90, 3240, 240).Font(9.0f),
    Row("lblProductName", ds::PrintNoticeLabel, "Kestrum 2024 - Maryland", 120, 360, 3240, 240).Font(9.0f),
    Row("lblVersion", ds::PrintNoticeLabel, "Version 5.41", 120, 630, 3240, 240).Font(9.0f),
    Row("RunDBReport", ds::PushButton, "Calculate Plan Value", 3780, 300, 1920, 615).Bold().Tab(21),

    Row("Frame17", ds::GroupFrame, "Notes", 6000, 7080, 5880, 1080),
};

// Builds the description that RunScreenImageProtocol works from. It carries code 7 and lambdas
// that look the window up through FormInstance each time they run. It also carries the two looks:
// the white one first hides the buttons and shows the banner, then whitens the backgrounds; the
// grey one only recolours the backgrounds.
ScreenImageCaller Form7Caller()
{
    ScreenImageCaller me;
    me.Code = 7;
    // The window is fetched when the protocol calls this, not captured when the caller is built,
    // so a caller made before the window is loaded still reaches it.
    me.Window = []() -> Form& { return FormInstance<Form7>(); };
    me.IsLoaded = [] { return IsInstanceLoaded<Form7>(); };
    me.MakeWhite = [] {
        Form7& f = FormInstance<Form7>();
        f.HideForm7Buttons();
        f.MakeForm7White();
    };
    me.MakeGrey = [] { FormInstance<Form7>().MakeForm7Grey(); };
    me.Maximise = true;
    return me;
}

// The valuation inputs of the last accepted check; like the program's module variables they
// outlive the window and are rewritten before every valuation.
financecalc::PensionInputs& ValuationInputs()
{
    // A function-local static is built on the first call and lives until the program ends.
    // CheckDataEntry4 writes it and CalculatePensionValue reads it, so the valuation always sees
    // the inputs of the last accepted check.
    static financecalc::PensionInputs inputs;
    return inputs;
}

} // namespace

// The layout table is applied before anything else here, so every named control has its designed
// place, caption and tab stop before the PensionAmount figure corrections and the click handlers
// are attached.
Form7::Form7() : Form("Form7")
{
    SetCaption(QStringLiteral("Defined Benefit Plans"));
    SetClientSize(12000, 8250);
    ApplyLayout(*this, kForm7Layout);
    figures::TakeFigureCorrections(PensionAmount, {.Negative = true});

    // Each button and menu item is routed to a member handler, so a click and a direct call to
    // that handler do the same thing.
    RunDBReport.Click = [this] { RunDBReport_Click(); };
    AtAge.Click = [this] { AtAge_Click(); };
    AtDeath.Click = [this] { AtDeath_Click(); };
    ModelDB.Click = [this] { ModelDB_Click(); };
    ModelDunmerle.Click = [this] { ModelDunmerle_Click(); };
    About.Click = [this] { About_Click(); };
    Return.Click = [this] { Return_Click(); };
    QuitProgram.Click = [this] { QuitProgram_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
}

// Returns the same table the constructor applies, so the design can be read without building a
// window.
std::span<const LayoutRow> Form7::DesignLayout()
{
    return kForm7Layout;
}

void Form7::Form_Load()
{
    // Every load maximises the window, whatever size it was left at.
    SetWindowState(Maximized);
}

void Form7::Form_Unload(int& /*Cancel*/)
{
    // Closing the window by any route shows the calculator's calling window again.
    ShowFinCalcCaller();
}

// Copies every age, amount and rate box as text and every option as a bool into PensionEntries,
// then lets financecalc::CheckDataEntry4 judge them. HolderName is not passed, so the name never
// affects the check. Returns 0 on acceptance, 1 after a beep and a message when no box is to
// blame, and otherwise whatever RefuseEntry returns for the blamed box.
int Form7::CheckDataEntry4()
{
    financecalc::PensionEntries e;
    e.CurrentAgeYrs = CurrentAgeYrs.Text().toStdString();
    e.CurrentAgeMos = CurrentAgeMos.Text().toStdString();
    e.AgePayableYrs = AgePayableYrs.Text().toStdString();
    e.AgePayableMos = AgePayableMos.Text().toStdString();
    e.AtAge = AtAge.Value();
    // The terminate-age boxes are read even when "At Death" is chosen; AtDeath_Click empties them,
    // so they then carry empty text.
    e.AgeTerminateYrs = AgeTerminateYrs.Text().toStdString();
    e.AgeTerminateMos = AgeTerminateMos.Text().toStdString();
    e.ModelDunmerle = ModelDunmerle.Value();
    e.SexMale = SexMale.Value();
    e.SexFemale = SexFemale.Value();
    e.RaceBlack = RaceBlack.Value();
    e.RaceWhite = RaceWhite.Value();
    e.RaceHispanic = RaceHispanic.Value();
    e.PensionAmount = PensionAmount.Text().toStdString();
    e.DiscountRate = DiscountRate.Text().toStdString();
    e.TaxRate = TaxRate.Text().toStdString();

    // The check itself changes nothing here. ValuationInputs is overwritten only on acceptance, so
    // a rejected entry leaves the last accepted inputs in place.
    const financecalc::PensionCheck check = financecalc::CheckDataEntry4(e);
    if (!check.Rejection) {
        ValuationInputs() = check.Inputs;
        return 0;
    }
    const QString message = QString::fromStdString(check.Rejection->Message);
    const QString title = QString::fromStdString(check.Rejection->Title);
    if (!check.Rejection->Focus) {
        // An option left unchosen: no box to return to.
        Beep();
        ShowMessage(message, financecalc::kEntryErrorButtons, title);
        return 1;
    }
    // The Focus value cast to int indexes this array, so its order has to follow the order of that
    // enumeration; for example, index 6 selects PensionAmount.
    TextBox* boxes[] = {&CurrentAgeYrs,   &CurrentAgeMos, &AgePayableYrs, &AgePayableMos, &AgeTerminateYrs,
                        &AgeTerminateMos, &PensionAmount, &DiscountRate,  &TaxRate};
    return RefuseEntry(*boxes[static_cast<int>(*check.Rejection->Focus)], message, title, true);
}

// Works only from ValuationInputs, so it has to follow an accepted CheckDataEntry4, as
// RunDBReport_Click arranges. All four boxes and their remembered lines are cleared first, so a
// result missing this time shows blank rather than the previous one.
void Form7::CalculatePensionValue()
{
    const financecalc::PensionValuation v = financecalc::CalculatePensionValue(ValuationInputs());
    for (PictureBox* p : {&Picture3, &Picture4, &Picture1, &Picture2}) {
        p->Cls();
        printed_[p].clear();
    }
    PrintResult(Picture3, v.DeathPossibility);
    PrintResult(Picture4, v.PaymentPeriod);
    PrintResult(Picture1, v.GrossValue);
    // When there is no post-tax value, Picture2 stays cleared and its entry in printed_ stays
    // empty, so ResultLine gives "" for it.
    if (v.PostTaxValue)
        PrintResult(Picture2, *v.PostTaxValue);
}

// The line is stored in printed_, keyed by the box's address, before it is printed, so ResultLine
// reports exactly what the box shows.
void Form7::PrintResult(PictureBox& box, const std::string& line)
{
    printed_[&box] = QString::fromStdString(line);
    box.Print(printed_[&box]);
}

// Uses find rather than operator[] because this is const and must not add entries; a box never
// printed gives an empty QString.
QString Form7::ResultLine(const PictureBox& box) const
{
    const auto it = printed_.find(&box);
    return it == printed_.end() ? QString() : it->second;
}

// Any result other than 1 runs the valuation; an accepted check returns 0.
void Form7::RunDBReport_Click()
{
    if (CheckDataEntry4() != 1)
        CalculatePensionValue();
}

// Click can fire without the option ending up chosen, so nothing changes unless AtAge is now set.
// The terminate boxes and their labels become usable, and the result label drops "Expected"
// because the period is then a fixed span.
void Form7::AtAge_Click()
{
    if (!AtAge.Value())
        return;
    for (Control* c : std::initializer_list<Control*>{&AgeTerminateMos, &AgeTerminateYrs, &Months, &Yrs})
        c->SetEnabled(true);
    Label12.SetCaption(QStringLiteral("Period of Payments"));
}

// Emptying the terminate boxes means the check, which reads them regardless, sees no leftover age
// once death ends the pension.
void Form7::AtDeath_Click()
{
    if (!AtDeath.Value())
        return;
    for (Control* c : std::initializer_list<Control*>{&AgeTerminateMos, &AgeTerminateYrs, &Months, &Yrs})
        c->SetEnabled(false);
    AgeTerminateYrs.SetText(QString());
    AgeTerminateMos.SetText(QString());
    Label12.SetCaption(QStringLiteral("Expected Period of Payments"));
}

// The race frame and options are enabled again but none is chosen, because ModelDunmerle_Click
// cleared them all.
void Form7::ModelDB_Click()
{
    if (!ModelDB.Value())
        return;
    for (Control* c : std::initializer_list<Control*>{&Frame4, &RaceBlack, &RaceWhite, &RaceHispanic})
        c->SetEnabled(true);
}

// Disables the race choices and unchosen all three, so the entries passed to the check carry false
// for every race.
void Form7::ModelDunmerle_Click()
{
    if (!ModelDunmerle.Value())
        return;
    for (Control* c : std::initializer_list<Control*>{&Frame4, &RaceBlack, &RaceWhite, &RaceHispanic})
        c->SetEnabled(false);
    for (OptionButton* o : {&RaceBlack, &RaceWhite, &RaceHispanic})
        o->SetValue(false);
}

void Form7::About_Click()
{
    // An open help window is only brought forward: scaling it again would stretch it again.
    if (Form8* open = LoadedInstance<Form8>()) {
        ShowOver(*open, *this);
        return;
    }
    // On the first showing the help window is scaled and themed once, its text box is sized, and
    // the window is shown over this one without being modal.
    Form8& help = FormInstance<Form8>();
    ScaleAndThemeForm(help);
    SizeHelpText(help.RichTextBox1);
    ShowOver(help, *this);
}

// The calling window is shown before this one unloads, so there is always a window in front when
// this one goes.
void Form7::Return_Click()
{
    ShowFinCalcCaller();
    Unload();
}

// Quitting goes through the shared command rather than closing only this window.
void Form7::QuitProgram_Click()
{
    QuitProgramCommand();
}

// Printer setup uses this window's own common dialog.
void Form7::PrinterSetup_Click()
{
    PrinterSetupCommand(CommonDialog1);
}

// Covers only frames, plain labels and options. Entry boxes, result pictures, buttons and the
// banner keep their own colours in both looks.
void Form7::SetPlainBackgrounds(OleColor color)
{
    Control* plain[] = {&Frame1,  &Frame2,  &Frame3,  &Frame4,  &Frame5,  &Frame6,  &Frame7,  &Frame8,
                        &Frame9,  &Frame10, &Frame11, &Frame12, &Frame13, &Frame14, &Frame15, &Frame16,
                        &Frame17, &Frame18, &Frame19, &Label1,  &Label2,  &Label3,  &Label4,  &Label5,
                        &Label6,  &Label7,  &Label10, &Label11, &Label12, &Yrs,     &Months,  &AtAge,
                        &AtDeath, &SexMale, &SexFemale, &RaceHispanic, &RaceWhite, &RaceBlack,
                        &ModelDunmerle, &ModelDB};
    for (Control* c : plain)
        c->SetBackColor(color);
}

// The grey look takes its colour from the model's palette at the time of the call, not from a
// fixed value.
void Form7::MakeForm7Grey()
{
    SetPlainBackgrounds(TheModel().PaletteBackColor);
}

void Form7::MakeForm7White()
{
    SetPlainBackgrounds(design::White);
}

// Hides the three buttons and shows the banner frame, which the layout keeps hidden, so they
// appear only in a screen image.
void Form7::HideForm7Buttons()
{
    About.SetVisible(false);
    Return.SetVisible(false);
    RunDBReport.SetVisible(false);
    TradeMark.SetVisible(true);
}

// A fresh caller is built for every print, with the same settings each time.
void Form7::PrintScreenImage_Click()
{
    RunScreenImageProtocol(Form7Caller());
}

// ---- the help window ----------------------------------------------------------------------------

Form8::Form8() : Form("Form8")
{
    // The text box fills the client with a 60-unit margin on each side: 60 + 8280 + 60 = 8400 wide
    // and 60 + 6480 + 60 = 6600 high. It is locked, so the help text can be scrolled and read but
    // not edited. Scaling is left to the opener, About_Click.
    SetCaption(QStringLiteral("About Defined Benefit Plans"));
    SetClientSize(8400, 6600);
    RichTextBox1.Move(60, 60, 8280, 6480);
    RichTextBox1.SetMultiLine(true);
    RichTextBox1.SetScrollBars(2);
    RichTextBox1.SetLocked(true);
    RichTextBox1.SetBackColor(design::White);
    RichTextBox1.SetFontName(QStringLiteral("Tahoma"));
    RichTextBox1.SetFontSize(10);
    RichTextBox1.SetText(HelpText());
}

void Form8::Form_Unload(int& /*Cancel*/)
{
    // Only a valuation that is still open comes forward; one the user has left stays closed.
    if (Form7* valuation = LoadedInstance<Form7>(); valuation != nullptr && valuation->Visible())
        valuation->Show();
}
