// The alimony results window's commands; the layout is in Form3Layout.cpp.
#include "alimony/Form3.h"

#include "alimony/AlimonyDrawing.h"
#include "alimony/AlimonyReport.h"
#include "alimony/AlimonyRun.h"
#include "alimony/Form4.h"
#include "alimony/FormBonusAlm.h"
#include "alimonycalc/AwardEntries.h"
#include "calculators/CalculatorCommands.h"
#include "caseentry/Form1.h"
#include "engineui/Form10.h"
#include "model/TheModel.h"
#include "parenting/FormOnight.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/DesignStyles.h"
#include "shell/FigureEntry.h"
#include "shell/Form14.h"
#include "shell/FormVS.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"
#include "shell/ScreenImage.h"

using namespace platform;

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A refused entry: the keyboard into the box, a beep when the refusal asks for one, the message
// with one OK button, and the box's text selected for the entry typed again.
void Refuse(const EntryMessage& message, TextBox& box)
{
    RefuseEntry(box, Q(message.Text), Q(message.Title), message.BeepFirst);
}

} // namespace

Form3::Form3() : Form("Form3")
{
    SetCaption(QStringLiteral("Recommended Alimony"));
    SetClientSize(11880, 8250);  // 12,000 x 9,000 with frame, caption and menus
    // Key preview lets Form_KeyPress see each key typed into any box in the window first, which is
    // how the quote substitution reaches every entry.
    SetKeyPreview(true);
    Text1.SetMultiLine(true);
    ApplyLayout(*this, DesignLayout());
    // An award figure corrected inside counts the digits left; a pasted one replaces the blank.
    figures::TakeFigureCorrections(NewAward, {.Negative = true, .Parentheses = true});
    // The handlers are wired last, after the layout has set each control's design state.
    WireHandlers();
}

Form3::~Form3() = default;

void Form3::WireHandlers()
{
    // Each lambda captures this; the controls are members of the window, so no handler outlives
    // it.
    ChangeAward.Click = [this] { ChangeAward_Click(); };
    UseSuggested.Click = [this] { UseSuggested_Click(); };
    ReturnToDataCommand.Click = [this] { ReturnToDataCommand_Click(); };
    PresentValueButton.Click = [this] { PresentValueButton_Click(); };
    ClaimCreditButton.Click = [this] { ClaimCreditButton_Click(); };
    OtherCreditButton.Click = [this] { OtherCreditButton_Click(); };
    PVHelp.Click = [this] { PVHelp_Click(); };
    PrintScreenImage.Click = [this] { PrintScreenImage_Click(); };
    PreviewMaint.Click = [this] { PreviewMaint_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
    ChangeName.Click = [this] { ChangeName_Click(); };
    RunAlmBonus.Click = [this] { RunAlmBonus_Click(); };
    FinCalc.Click = [this] { FinCalc_Click(); };
    DefinedBenefitCalculator.Click = [this] { DefinedBenefitCalculator_Click(); };
    linnnnnn.Click = [this] { linnnnnn_Click(); };
    ONC.Click = [this] { ONC_Click(); };
    QuitProgram.Click = [this] { QuitProgram_Click(); };
}

const std::vector<std::string>& Form3::PanelLines(const PictureBox& panel) const
{
    // A panel never printed into yields a shared empty list instead of inserting an entry, so this
    // const reader leaves panelLines_ unchanged.
    static const std::vector<std::string> none;
    const auto it = panelLines_.find(&panel);
    return it == panelLines_.end() ? none : it->second;
}

std::vector<std::string>& Form3::PanelRecord(const PictureBox& panel)
{
    // The record is keyed by the panel's address; operator[] creates an empty one on first use.
    return panelLines_[&panel];
}

void Form3::Discard()
{
    // returned_ is set before Unload so Form_Unload does not hand the case window its pre-run
    // alimony text.
    returned_ = true;
    Unload();
}

// ---- the award ----------------------------------------------------------------------------------

void Form3::ChangeAward_Click()
{
    // A refusal leaves the override flag and both panels untouched, and puts the entry back in
    // NewAward for retyping.
    if (const auto refused = CheckNewAward(NewAward.Text().toStdString())) {
        Refuse(*refused, NewAward);
        return;
    }
    // "Y" puts the user's award in force, so CalculateAlimony reads NewAward; UseSuggested_Click
    // sets "N" to return to the suggested award.
    TheModel().AlimonyResults.AwardOverrideFlag = "Y";
    // The present value shown belonged to the award before.
    PanelText(*this, Picture8).Clear();
    PanelText(*this, Picture9).Clear();
    CalculateAlimony();
}

void Form3::UseSuggested_Click()
{
    TheModel().AlimonyResults.AwardOverrideFlag = "N";
    // The box is emptied so it no longer shows a figure that is not in force.
    NewAward.SetText(QString());
    PanelText(*this, Picture8).Clear();
    PanelText(*this, Picture9).Clear();
    CalculateAlimony();
}

void Form3::ReturnToDataCommand_Click()
{
    Form1& caseWindow = FormInstance<Form1>();
    // The monthly award text goes into the case window before returned_ is set and the window
    // unloads, so Form_Unload keeps this text rather than restoring the old one.
    caseWindow.CurrentMaintTransfer.SetText(Q(CurrentMaintTransferText(TheModel().AlimonyResults)));
    returned_ = true;
    caseWindow.Show();
    Unload();
}

void Form3::Form_Unload(int& /*Cancel*/)
{
    // While the program is quitting, the case window is neither restored nor shown.
    if (TheModel().QuitFlag == 1)
        return;
    Form1& caseWindow = FormInstance<Form1>();
    // Left without the award: the case keeps the alimony it had before the command.
    if (!returned_ && caseWindow.CurrentMaintTransfer.Text().isEmpty())
        caseWindow.CurrentMaintTransfer.SetText(CurrentMaintTransferBeforeRun());
    caseWindow.Show();
}

void Form3::Form_KeyPress(int& KeyAscii)
{
    // Code 34 is the double quote and 39 the apostrophe; rewriting KeyAscii in place replaces the
    // character typed.
    if (KeyAscii == 34)
        KeyAscii = 39;
}

// ---- present value and tax credits --------------------------------------------------------------

void Form3::PresentValueButton_Click()
{
    const PresentValueEntries entries{PresentValueDuration.Text().toStdString(), PresentValueTax.Text().toStdString(),
                                      PresentValueDiscount.Text().toStdString()};
    const PresentValueCheck check = CheckPresentValueEntry(TheModel(), entries);
    // A Result of 1 is a refusal. The box to refocus comes from check.Refused and falls back to
    // the duration box. A refusal without a message returns silently, leaving the earlier Picture8
    // result in place.
    if (check.Result == 1) {
        TextBox* box = check.Refused == PresentValueBox::TaxRate        ? &PresentValueTax
                       : check.Refused == PresentValueBox::DiscountRate ? &PresentValueDiscount
                                                                        : &PresentValueDuration;
        if (check.Message)
            Refuse(*check.Message, *box);
        return;
    }
    // The previous present value is cleared before the new one is written into Picture8.
    PanelText result(*this, Picture8);
    result.Clear();
    result.Piece(CalculatePresentValue(TheModel(), entries));
}

void Form3::ClaimCreditButton_Click()
{
    // Both credit buttons share ShowTaxCredits and differ only in the party they pass.
    ShowTaxCredits(IncomeParty::Claim, this);
}

void Form3::OtherCreditButton_Click()
{
    ShowTaxCredits(IncomeParty::Payer, this);
}

void Form3::PVHelp_Click()
{
    Form4& help = FormInstance<Form4>();
    ScaleAndThemeForm(help);
    SizeHelpText(help.RichTextBox1);
    ShowOver(help, *this);
}

// ---- printing -----------------------------------------------------------------------------------

std::vector<Control*> Form3::PaletteBackgrounds()
{
    // MakeForm3Grey and MakeForm3White recolour exactly this list, so a control added to the
    // palette must be listed here.
    return {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8, &Frame9,
            &PresentVal, &Label, &Label2, &Label3, &Label4};
}

void Form3::MakeForm3Grey()
{
    const OleColor back = TheModel().PaletteBackColor;
    for (Control* c : PaletteBackgrounds())
        c->SetBackColor(back);
}

void Form3::MakeForm3White()
{
    for (Control* c : PaletteBackgrounds())
        c->SetBackColor(design::White);
}

void Form3::HideForm3Buttons()
{
    for (Control* b : std::initializer_list<Control*>{&ChangeAward, &PresentValueButton, &ReturnToDataCommand,
                                                      &UseSuggested, &PVHelp, &ClaimCreditButton,
                                                      &OtherCreditButton})
        b->SetVisible(false);
    // The product label is shown over the adjusted-income note so that it appears in the screen
    // image.
    TradeMark.SetVisible(true);
}

void Form3::PrintScreenImage_Click()
{
    ScreenImageCaller me;
    me.Code = 3;
    // The callbacks fetch the window instance each time rather than holding this. MakeWhite hides
    // the buttons before whitening the background, and MakeGrey restores only the colours.
    me.Window = []() -> Form& { return FormInstance<Form3>(); };
    me.IsLoaded = [] { return IsInstanceLoaded<Form3>(); };
    me.MakeWhite = [] {
        Form3& f = FormInstance<Form3>();
        f.HideForm3Buttons();
        f.MakeForm3White();
    };
    me.MakeGrey = [] { FormInstance<Form3>().MakeForm3Grey(); };
    me.Maximise = true;
    RunScreenImageProtocol(me);
}

void Form3::PreviewMaint_Click()
{
    FormVS& preview = OpenPreview("Form3");
    // The margins are set before the report is written, and EndDoc closes the document after
    // MakeAlimonyReport has filled it.
    preview.VS.SetMarginBottom(720);
    preview.VS.SetMarginTop(720);
    preview.VS.SetMarginLeft(700);
    preview.VS.SetMarginRight(360);
    MakeAlimonyReport(preview.VS);
    preview.VS.EndDoc();
}

void Form3::PrinterSetup_Click()
{
    PrinterSetupCommand(CommonDialog1);
}

void Form3::ChangeName_Click()
{
    ShowPreparerWindow(this);
}

// ---- tools and quitting -------------------------------------------------------------------------

void Form3::RunAlmBonus_Click()
{
    FormBonusAlm& bonus = FormInstance<FormBonusAlm>();
    ScaleAndThemeForm(bonus);
    // The calculator is modal, so this window waits for it; it puts back the award that was in
    // force when it closes.
    ShowModalOver(bonus, *this);
}

void Form3::FinCalc_Click()
{
    // kCallerAlimony names this window as the caller that the calculator hides and later shows
    // again.
    OpenFinancialCalculator(kCallerAlimony);
}

void Form3::DefinedBenefitCalculator_Click()
{
    OpenDefinedBenefitCalculator(kCallerAlimony);
}

// The 72(t) calculator hides this window as the other two do; its return shows it again.
void Form3::linnnnnn_Click()
{
    Open72tCalculator(kCallerAlimony);
}

void Form3::ONC_Click()
{
    OpenOvernightEstimator(this);
}

void Form3::QuitProgram_Click()
{
    QuitProgramCommand();
}
