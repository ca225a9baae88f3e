// The worksheet frame: its design, its buttons and the worksheet operations that glue the page's
// boxes and the case window to the worksheet arithmetic.
#include "worksheet/MDIForm1.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/DesignStyles.h"
#include "shell/MessageBox.h"
#include "shell/Prefs.h"
#include "worksheet/Form9.h"
#include "worksheetcalc/WorksheetImport.h"
#include "worksheetcalc/WorksheetReading.h"
#include "worksheetcalc/WorksheetRun.h"

using namespace platform;
using worksheetcalc::ClaimantParent;
using worksheetcalc::Custody;

namespace {

namespace ds = design;

// The frame fills the design screen; start-up stretches it to the real one.
constexpr float kFrameWidth = 12000;
constexpr float kFrameHeight = 9000;
constexpr float kBarHeight = 630;

const LayoutRow kMDIForm1Layout[] = {
    Row("Picture1", ds::FrameBar, 0, 0, kFrameWidth - 120, kBarHeight),
    Row("Clear", ds::PushButton, "Clear Sheet", 210, 75, 2640, 465),
    Row("GetDataFromCommand", ds::PushButton, "Get Data From Express Form", 3120, 75, 2640, 465),
    Row("Return", ds::PushButton, "Return To Express Form", 6030, 75, 2640, 465),
    Row("CalculateWSCommand", ds::CalculateButton, "Calculate WorkSheet", 8940, 75, 2640, 465),
};

std::string Text(const TextBox& box)
{
    return box.Text().toStdString();
}

// The custody option chosen on the case window.
Custody CustodyChosen(const Form1& f1)
{
    if (f1.SharedOption.Value())
        return Custody::Shared;
    if (f1.SplitOption.Value())
        return Custody::Split;
    if (f1.CustodialOption.Value())
        return Custody::Custodial;
    if (f1.NonCustodialOption.Value())
        return Custody::NonCustodial;
    return Custody::NoMinors;
}

ClaimantParent ClaimantChosen(const Form1& f1)
{
    if (f1.OptionMother.Value())
        return ClaimantParent::Parent1;
    if (f1.OptionFather.Value())
        return ClaimantParent::Parent2;
    return ClaimantParent::None;
}

} // namespace

MDIForm1::MDIForm1() : Form("MDIForm1")
{
    SetCaption(QStringLiteral("Maryland Child Support Worksheet"));
    SetBackColor(ds::WindowGrey);
    Move(0, 0, kFrameWidth, kFrameHeight);
    ApplyLayout(*this, kMDIForm1Layout);
    SetMdiWorkAreaTop(kBarHeight);

    Clear.Click = [this] { Clear_Click(); };
    GetDataFromCommand.Click = [this] { GetDataFromCommand_Click(); };
    Return.Click = [this] { Return_Click(); };
    CalculateWSCommand.Click = [this] { CalculateWSCommand_Click(); };
}

std::span<const LayoutRow> MDIForm1::DesignLayout()
{
    return kMDIForm1Layout;
}

void MDIForm1::Form_Load()
{
    MDIForm_Load();
}

void MDIForm1::MDIForm_Load()
{
    SetMinButton(false);
    SetMaxButton(false);
}

void MDIForm1::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The page's own unload handling decides: it never closes and asks whether to quit.
    if (Form9* page = LoadedInstance<Form9>())
        if (!page->Unload(UnloadMode))
            Cancel = 1;
}

// ---- clearing -----------------------------------------------------------------------------------

void MDIForm1::ClearData1()
{
    FormInstance<Form9>().WriteValueBoxes(worksheetcalc::ClearData1());
}

void MDIForm1::ClearData2()
{
    Form9& f9 = FormInstance<Form9>();
    const auto empty = [](ControlArray<TextBox>& boxes, int first, int last) {
        for (int i = first; i <= last; ++i)
            boxes[i].SetText(QString());
    };
    empty(f9.Preparedby, 0, 5);
    empty(f9.Dated, 0, 2);
    empty(f9.County, 0, 1);
    empty(f9.CourtAddress, 0, 1);
    empty(f9.CaseName, 0, 3);
    empty(f9.CaseAdd, 0, 3);
    empty(f9.CaseCity, 0, 3);
    empty(f9.CasePhone, 0, 3);
    empty(f9.CaseNumber, 0, 1);
    empty(f9.Child, 1, 12);
    empty(f9.Birth, 1, 12);
    empty(f9.Comments, 0, 2);
}

void MDIForm1::Clear_Click()
{
    if (ShowMessage(QStringLiteral("Are You Sure That You Want To Delete All Entries In This Worksheet?"), 4,
                    QStringLiteral("Warning")) == 7)
        return;
    ClearData1();
    ClearData2();
}

// ---- the import -----------------------------------------------------------------------------------

void MDIForm1::GetDataFromCommand_Click()
{
    GetDataFrom();
}

void MDIForm1::GetDataFrom()
{
    Form1& f1 = FormInstance<Form1>();
    Form12& f12 = FormInstance<Form12>();
    Form13& f13 = FormInstance<Form13>();

    // Monthly amounts on the case window and in both income records.
    f12.Monthly_Click();
    f13.Monthly_Click();
    f12.Form_Activate();
    f13.Form_Activate();

    worksheetcalc::WorksheetImportInputs in;
    in.Claimant = f1.OptionFather.Value() ? ClaimantParent::Parent2 : ClaimantParent::Parent1;
    in.Split = f1.SplitOption.Value();
    in.ClaimGrossInc = Text(f1.ClaimGrossInc);
    in.PayGrossInc = Text(f1.PayGrossInc);
    in.ClaimDayCare = Text(f1.ClaimDayCare);
    in.OtherDayCare = Text(f1.OtherDayCare);
    in.ClaimHealthCare = Text(f1.ClaimHealthCare);
    in.OtherHealthCare = Text(f1.OtherHealthCare);
    in.ClaimExtraord = Text(f1.ClaimExtraord);
    in.OtherExtraord = Text(f1.OtherExtraord);
    in.ClaimMed = Text(f1.ClaimMed);
    in.OtherMed = Text(f1.OtherMed);
    in.ClaimSpecial = Text(f1.ClaimSpecial);
    in.OtherSpecial = Text(f1.OtherSpecial);
    in.ClaimDays = Text(f1.ClaimDays);
    in.PayerDays = Text(f1.PayerDays);
    in.CurrentMaintTransfer = Text(f1.CurrentMaintTransfer);

    const worksheetcalc::WorksheetImport imported = worksheetcalc::GetDataFrom(TheModel(), in);
    FormInstance<Form9>().WriteValueBoxes(imported.Writes);
    TheModel().AlimonyResults.AlimonyTransferMo = imported.AlimonyTransferMo;

    f12.Yearly_Click();
    f13.Yearly_Click();
}

// ---- reading and computing ------------------------------------------------------------------------

void MDIForm1::AssignWSVars()
{
    Form9& f9 = FormInstance<Form9>();
    const worksheetcalc::WorksheetReading reading =
        worksheetcalc::AssignWSVars(Cells, f9.ValueBoxTexts(), CustodyChosen(FormInstance<Form1>()));
    Cells = reading.Cells;
    f9.WriteValueBoxes(reading.Writes);
}

void MDIForm1::CalculateWSCommand_Click()
{
    CalculateWS();
}

MDIForm1::RunEnd MDIForm1::CalculateWS()
{
    Form1& f1 = FormInstance<Form1>();
    Form9& f9 = FormInstance<Form9>();
    CaseModel& m = TheModel();
    f9.EndEntry();  // the box still being typed in is read as if left

    worksheetcalc::WorksheetRunInputs in;
    in.WSRounding = prefs::Get(prefs::AppMd, "WSRounding");
    in.CustodyOption = CustodyChosen(f1);
    in.Claimant = ClaimantChosen(f1);
    in.MinChild = Text(f1.MinChild);
    in.NumChild = Text(f1.NumChild);
    in.ClaimantPossessionSplit = Text(f1.ClaimantPossessionSplit);
    in.OtherPossessionSplit = Text(f1.OtherPossessionSplit);
    in.DontChecked = f1.dont.Checked();
    in.Schedule.ExtrapolateFlag = m.ExtrapolateFlag;
    in.Schedule.Extension.Linear = f1.Linear.Checked() || f9.Linear.Checked();
    in.Schedule.Extension.Curve = f1.Curve.Checked() || f9.Curve.Checked();

    const worksheetcalc::WorksheetRun run = worksheetcalc::CalculateWS(Cells, f9.ValueBoxTexts(), in);
    Cells = run.Cells;
    f9.WriteValueBoxes(run.Writes);
    if (run.MinorChildren)
        m.MinorChildren = *run.MinorChildren;
    if (run.ClaimSplitChildren)
        m.ClaimSplitChildren = *run.ClaimSplitChildren;
    if (run.PayerSplitChildren)
        m.PayerSplitChildren = *run.PayerSplitChildren;
    for (int k = 0; k < worksheetcalc::kSheetCopies; ++k)
        if (run.Marks[static_cast<std::size_t>(k)])
            f9.ExText2[k].SetVisible(*run.Marks[static_cast<std::size_t>(k)]);

    if (!run.Error)
        return RunEnd::Calculated;
    const QString text = QString::fromStdString(run.Error->Text);
    const QString title = QString::fromStdString(run.Error->Title);
    if (run.Error->ShowCaseWindow) {
        f1.Show();
        RefuseEntry(f1.MinChild, text, title, true);
        return RunEnd::Stopped;
    }
    if (run.Error->Box) {
        RefuseEntry(f9.ValueBox(run.Error->Box->Array, run.Error->Box->Member), text, title);
        return RunEnd::EntryRefused;
    }
    ShowMessage(text, 0, title);
    return RunEnd::Stopped;
}

// ---- leaving ----------------------------------------------------------------------------------------

void MDIForm1::Return_Click()
{
    FormInstance<Form1>().Show();
    FormInstance<Form9>().Hide();
    Hide();
}

void MDIForm1::ScrollOneLine(int direction)
{
    if (direction == 1)
        ScrollMdiWorkArea(0);
    else if (direction == -1)
        ScrollMdiWorkArea(1);
}
