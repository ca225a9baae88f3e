/*
 * Builds and runs a business-income window. Layout places the two business frames, the REIT frame
 * and the totals line; each amount array holds the party's box (element 0) and the "New Spouse"
 * box (element 1). WireHandlers hooks every box to shared handlers by its position in
 * kBusinessAmountBoxes. AddBusinessVars keeps boxes and record in step, while entry_ and
 * zeroEntry_ follow the box with the keyboard. The period menu converts both columns through
 * PeriodClick; closing converts back to yearly, hands the grand total to the income window and
 * only hides.
 */
#include "income/BusinessWindow.h"

#include <string>
#include <utility>

#include "casefile/EntryCharacters.h"
#include "model/TheModel.h"
#include "incomecalc/BusinessDeduction.h"
#include "income/AmountCaret.h"
#include "income/FormBus.h"
#include "incomecalc/IncomeTotals.h"
#include "platform/Forms.h"
#include "platform/Layout.h"
#include "runtime/NumberFormat.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"
#include "shell/DesignStyles.h"

using namespace platform;
using namespace runtime;

namespace {

// Enter moves along four rings of the same column; REIT joins the first at AWages.
// Positions in kBusinessAmountBoxes: AWages 0, BWages 1, CWages 2, DWages 3, CPass 4, DPass 5,
// REIT 6, AW2 7, BW2 8, CW2 9, DW2 10, ACap 11, BCap 12, CCap 13, DCap 14, ANot 15, BNot 16.
constexpr std::array<std::size_t, 17> kEnterNext = {1, 2, 3, 4, 5, 0, 0, 8, 9, 10, 7, 12, 13, 14, 11, 16, 15};

// Geometry (twips). Column 0 boxes sit at these offsets in their frame, column 1 boxes at the
// "New Spouse" offsets in the inner frame.
// The "New Spouse" column is never shown from the income window, so it gets the narrower room.
constexpr float kBoxW = 1220, kBoxH = 285, kHeadingPad = 60;
// Column 0 boxes stand 1300 apart (a 1220 box and an 80 gap), so column 3 ends at 5580 + 1220 =
// 6800, before the "New Spouse" frame at 6900.
constexpr std::array<float, 4> kCol0X = {1680, 2980, 4280, 5580};
constexpr float kSpouseBoxW = 820;
// The narrower column-1 boxes stand 880 apart (an 820 box and a 60 gap); the last ends at 3640 +
// 820 = 4460, inside the 4560-wide spouse frame.
constexpr std::array<float, 4> kCol1X = {1000, 1880, 2760, 3640};
// In business-frame coordinates the spouse frame spans 6900 to 11460 of the 11520-wide business
// frame.
constexpr float kSpouseFrameX = 6900, kSpouseFrameY = 260, kSpouseFrameW = 4560;
// The two business rows sit 480 apart. Column-1 boxes use them less kSpouseFrameY, so both columns
// line up in the outer frame.
constexpr float kRowAY = 1370, kRowBY = 1850;
constexpr float kHeadingY = 470, kHeadingH = 860;

// The keyboard order: the frame of businesses A and B, then C and D, then REIT income; in a
// frame the party's column before the "New Spouse" column, each business's row with its
// "Service Trade" check box first and then its amounts from left to right.
constexpr LayoutRow kBusinessKeyboardOrder[] = {
    KeyRow("ATrade").Element(0).Tab(0), KeyRow("AWages").Element(0).Tab(1), KeyRow("ANot").Element(0).Tab(2),
    KeyRow("AW2").Element(0).Tab(3), KeyRow("ACap").Element(0).Tab(4),
    KeyRow("BTrade").Element(0).Tab(5), KeyRow("BWages").Element(0).Tab(6), KeyRow("BNot").Element(0).Tab(7),
    KeyRow("BW2").Element(0).Tab(8), KeyRow("BCap").Element(0).Tab(9),
    KeyRow("ATrade").Element(1).Tab(10), KeyRow("AWages").Element(1).Tab(11), KeyRow("ANot").Element(1).Tab(12),
    KeyRow("AW2").Element(1).Tab(13), KeyRow("ACap").Element(1).Tab(14),
    KeyRow("BTrade").Element(1).Tab(15), KeyRow("BWages").Element(1).Tab(16), KeyRow("BNot").Element(1).Tab(17),
    KeyRow("BW2").Element(1).Tab(18), KeyRow("BCap").Element(1).Tab(19),
    KeyRow("CTrade").Element(0).Tab(20), KeyRow("CWages").Element(0).Tab(21), KeyRow("CPass").Element(0).Tab(22),
    KeyRow("CW2").Element(0).Tab(23), KeyRow("CCap").Element(0).Tab(24),
    KeyRow("DTrade").Element(0).Tab(25), KeyRow("DWages").Element(0).Tab(26), KeyRow("DPass").Element(0).Tab(27),
    KeyRow("DW2").Element(0).Tab(28), KeyRow("DCap").Element(0).Tab(29),
    KeyRow("CTrade").Element(1).Tab(30), KeyRow("CWages").Element(1).Tab(31), KeyRow("CPass").Element(1).Tab(32),
    KeyRow("CW2").Element(1).Tab(33), KeyRow("CCap").Element(1).Tab(34),
    KeyRow("DTrade").Element(1).Tab(35), KeyRow("DWages").Element(1).Tab(36), KeyRow("DPass").Element(1).Tab(37),
    KeyRow("DW2").Element(1).Tab(38), KeyRow("DCap").Element(1).Tab(39),
    KeyRow("REIT").Element(0).Tab(40), KeyRow("REIT").Element(1).Tab(41),
};

// The amount parsers take std::string, so box text passes through here.
std::string Utf8(const QString& s) { return s.toStdString(); }

// Gives every heading the same captioned, word-wrapped style. The colour defaults to the system
// button-text colour; the span headings pass blue.
void StyleHeading(Label& label, const QString& caption, OleColor color = SystemColor(syscolor::ButtonText))
{
    label.SetCaption(caption);
    label.SetAlignment(2);
    label.SetWordWrap(true);
    label.SetBackStyle(0);
    label.SetForeColor(color);
}

} // namespace

QString BusinessAmountText(float value)
{
    // The stored single is shown with all its digits: a drifted 100,000.0078125 reads $ 100,000.01.
    return QString::fromStdString(Format(static_cast<double>(value), "$ ###,###.#0"));
}

// amountArrays_ must list the arrays in kBusinessAmountBoxes order, because every handler and loop
// pairs amountArrays_[i] with that table's member i. Layout runs first because it creates both
// elements of every array. ApplyLayout then orders those elements, and WireHandlers reaches them
// through At(0) and At(1).
BusinessWindow::BusinessWindow(BusinessWindowDesign design)
    : Form(design.FormName), design_(std::move(design))
{
    amountArrays_ = {&AWages, &BWages, &CWages, &DWages, &CPass, &DPass, &REIT, &AW2, &BW2,
                     &CW2,    &DW2,    &ACap,  &BCap,  &CCap,  &DCap,  &ANot, &BNot};
    Layout();
    ApplyLayout(*this, kBusinessKeyboardOrder);
    WireHandlers();
    casefile::KeepPastedTextToCaseFileCharacters(*this);
}

std::span<const LayoutRow> BusinessWindow::DesignLayout()
{
    // The same keyboard-order table the constructor applies.
    return kBusinessKeyboardOrder;
}

BusinessWindow::~BusinessWindow() = default;

void BusinessWindow::Layout()
{
    SetCaption(design_.Caption);
    SetFixedDialog(true);
    SetClientSize(11880, 7620);

    Frame1.Move(60, 0, 11760, 7560);
    Frame1.SetCaption(QString());

    Label1.Move(120, 120, 11520, 240);
    StyleHeading(Label1, design_.Heading1);
    Label1.SetFontBold(true);
    Label2.Move(120, 360, 11520, 420);
    StyleHeading(Label2, design_.Heading2);

    const QString netQualified = QStringLiteral("Net Income\nSubject to SE\nAnd Qualified\nFor Deduction");
    const QString netNotQualified = QStringLiteral("Net Income\nSubject to SE\nNot Qualified\nFor Deduction");
    const QString employeeW2 = QStringLiteral("Employee\nW-2 Wages");
    const QString assets = QStringLiteral("Depreciable\nAssets");
    const QString passThru = QStringLiteral("Pass-thru\nDistributions ");
    const QString spouseShare = QStringLiteral("Spouse's Allocable Share Of");

    // One business frame: the spanning headings, four column headings, two row labels with
    // their "Service Trade" check boxes, and the "New Spouse" frame with its own headings.
    struct FrameParts {
        Frame& frame;
        Label& span1;
        Label& span2;
        std::array<Label*, 4> headings;
        Label& rowLabel1;
        Label& rowLabel2;
        Frame& spouse;
        Label& spouseSpan;
        std::array<Label*, 4> spouseHeadings;
        std::array<QString, 4> headingTexts;
        QString caption;
        QString rows[2];
        float top;
    };
    // The A/B frame at 780 and the C/D frame at 3170 are each 2330 high, so they end at 3110 and
    // 5500, clear of the REIT frame at 5560. The employee W-2 and assets headings are shared; the
    // first two headings, the caption and the row names differ.
    const std::array<FrameParts, 2> frames = {{
        {Frame4, Label3, Label4, {&Label5, &Label6, &Label7, &Label8}, Label9, Label10, Frame2, Label11,
         {&Label12, &Label13, &Label14, &Label15}, {netQualified, netNotQualified, employeeW2, assets},
         design_.FrameABCaption, {QStringLiteral("Business A"), QStringLiteral("Business B")}, 780},
        {Frame5, Label18, Label19, {&Label20, &Label21, &Label22, &Label23}, Label24, Label25, Frame3, Label28,
         {&Label29, &Label30, &Label31, &Label32}, {QStringLiteral("W-2 Wages"), passThru, employeeW2, assets},
         QStringLiteral("S-Corp Where Earned Wages Are Subject to FICA Payable at the Corporate Level and Profit "
                        "Is Passed Through to the Individual"),
         {QStringLiteral("Business C"), QStringLiteral("Business D")}, 3170},
    }};
    for (const FrameParts& p : frames) {
        p.frame.Move(120, p.top, 11520, 2330);
        p.frame.SetCaption(p.caption);
        p.frame.SetForeColor(design::Red);
        // Spans columns 0 and 1 with the heading pad on both sides: x = 1680 - 60 = 1620, width =
        // 2980 + 1220 - 1680 + 120 = 2640. span2 does the same over columns 2 and 3.
        p.span1.Move(kCol0X[0] - kHeadingPad, 240, kCol0X[1] + kBoxW - kCol0X[0] + 2 * kHeadingPad, 220);
        StyleHeading(p.span1, design_.PartyBusinessIncome, design::Blue);
        p.span2.Move(kCol0X[2] - kHeadingPad, 240, kCol0X[3] + kBoxW - kCol0X[2] + 2 * kHeadingPad, 220);
        StyleHeading(p.span2, design_.PartyAllocableShare, design::Blue);
        for (std::size_t c = 0; c < 4; ++c) {
            p.headings[c]->Move(kCol0X[c] - kHeadingPad, kHeadingY, kBoxW + 2 * kHeadingPad, kHeadingH);
            StyleHeading(*p.headings[c], p.headingTexts[c]);
        }
        p.rowLabel1.Move(120, kRowAY - 80, 1400, 220);
        p.rowLabel1.SetCaption(p.rows[0]);
        p.rowLabel1.SetBackStyle(0);
        p.rowLabel2.Move(120, kRowBY - 80, 1400, 220);
        p.rowLabel2.SetCaption(p.rows[1]);
        p.rowLabel2.SetBackStyle(0);

        p.spouse.Move(kSpouseFrameX, kSpouseFrameY, kSpouseFrameW, 2000);
        p.spouse.SetCaption(QStringLiteral("New Spouse"));
        p.spouse.SetForeColor(design::Blue);
        // Starts over column 1 and stops 80 short of the spouse frame's right edge, 4560 - 1880 -
        // 80 = 2600 wide; its alignment is then set apart from the other headings.
        p.spouseSpan.Move(kCol1X[1], 40, kSpouseFrameW - kCol1X[1] - 80, 220);
        StyleHeading(p.spouseSpan, spouseShare, design::Blue);
        p.spouseSpan.SetAlignment(1);
        for (std::size_t c = 0; c < 4; ++c) {
            // Spouse headings sit inside the spouse frame, so the outer heading row 470 becomes
            // 470 - 260 = 210.
            p.spouseHeadings[c]->Move(kCol1X[c] - 30, kHeadingY - kSpouseFrameY, kSpouseBoxW + 60, kHeadingH);
            StyleHeading(*p.spouseHeadings[c], p.headingTexts[c]);
        }
    }

    // Service-trade check boxes: under each row label, and in the "New Spouse" frames.
    const std::array<std::pair<ControlArray<CheckBox>*, std::pair<Frame*, float>>, 4> trades = {{
        {&ATrade, {&Frame2, kRowAY}},
        {&BTrade, {&Frame2, kRowBY}},
        {&CTrade, {&Frame3, kRowAY}},
        {&DTrade, {&Frame3, kRowBY}},
    }};
    // Element 0 stands 150 below its row at x 100. Element 1 goes into that business's spouse
    // frame (Frame2 for A and B, Frame3 for C and D), moved up by kSpouseFrameY.
    for (const auto& [array, where] : trades) {
        CheckBox& own = array->Add(0);
        own.Move(100, where.second + 150, 1560, 240);
        own.SetCaption(QStringLiteral("Service Trade"));
        CheckBox& spouse = array->Add(1, where.first);
        spouse.Move(60, where.second - kSpouseFrameY, 920, 240);
        spouse.SetCaption(QStringLiteral("Service Trade"));
    }

    // Amount boxes: array, frame of column 1, row, column, background.
    struct BoxPlace {
        ControlArray<TextBox>* array;
        Frame* spouseFrame;
        float row;
        std::size_t column;
        OleColor back;
    };
    // These are the 16 amount arrays of businesses A to D; REIT, the 17th, is placed below with
    // its own frame. The W-2 and assets columns (2 and 3) get the light-grey back, and the income
    // columns white.
    const std::array<BoxPlace, 16> places = {{
        {&AWages, &Frame2, kRowAY, 0, design::White}, {&ANot, &Frame2, kRowAY, 1, design::White},
        {&AW2, &Frame2, kRowAY, 2, design::LightGrey},      {&ACap, &Frame2, kRowAY, 3, design::LightGrey},
        {&BWages, &Frame2, kRowBY, 0, design::White}, {&BNot, &Frame2, kRowBY, 1, design::White},
        {&BW2, &Frame2, kRowBY, 2, design::LightGrey},      {&BCap, &Frame2, kRowBY, 3, design::LightGrey},
        {&CWages, &Frame3, kRowAY, 0, design::White}, {&CPass, &Frame3, kRowAY, 1, design::White},
        {&CW2, &Frame3, kRowAY, 2, design::LightGrey},      {&CCap, &Frame3, kRowAY, 3, design::LightGrey},
        {&DWages, &Frame3, kRowBY, 0, design::White}, {&DPass, &Frame3, kRowBY, 1, design::White},
        {&DW2, &Frame3, kRowBY, 2, design::LightGrey},      {&DCap, &Frame3, kRowBY, 3, design::LightGrey},
    }};
    for (const BoxPlace& p : places) {
        TextBox& own = p.array->Add(0);
        own.Move(kCol0X[p.column], p.row, kBoxW, kBoxH);
        own.SetBackColor(p.back);
        // Element 1 is created inside the business's spouse frame, its row shifted by
        // kSpouseFrameY to stand level with the party's box.
        TextBox& spouse = p.array->Add(1, p.spouseFrame);
        spouse.Move(kCol1X[p.column], p.row - kSpouseFrameY, kSpouseBoxW, kBoxH);
        spouse.SetBackColor(p.back);
    }

    // REIT frame.
    Frame6.Move(120, 5560, 11520, 1000);
    Frame6.SetCaption(QStringLiteral("REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income"));
    Frame6.SetForeColor(design::Red);
    // The heading stands below the frame's caption, the box below the heading's two lines.
    Label33.Move(120, 710, 1400, 220);
    Label33.SetCaption(design_.REITLabel);
    Label33.SetBackStyle(0);
    Label34.Move(kCol0X[1] - kHeadingPad, 240, kBoxW + 2 * kHeadingPad, 420);
    StyleHeading(Label34, passThru);
    // The REIT box takes column 1's x in both columns, under the pass-through headings Label34 and
    // Label35.
    TextBox& reit = REIT.Add(0);
    reit.Move(kCol0X[1], 670, kBoxW, kBoxH);
    reit.SetBackColor(design::White);
    Frame7.Move(kSpouseFrameX, 80, kSpouseFrameW, 860);
    Frame7.SetCaption(QStringLiteral("New Spouse"));
    Frame7.SetForeColor(design::Blue);
    Label35.Move(kCol1X[1] - 200, 140, kSpouseBoxW + 400, 420);
    StyleHeading(Label35, passThru);
    TextBox& reitSpouse = REIT.Add(1, &Frame7);
    reitSpouse.Move(kCol1X[1], 540, kSpouseBoxW, kBoxH);
    reitSpouse.SetBackColor(design::White);

    // Totals line (Frame1 coordinates: the business frames sit at 120).
    const float totalsTop = 6640;
    // Frame1 coordinates add the business frames' 120 offset: wages0 = 1800, pass0 = 3100, wages1
    // = 120 + 6900 + 1000 = 8020, pass1 = 9300.
    const float wages0 = 120 + kCol0X[0], pass0 = 120 + kCol0X[1];
    const float wages1 = 120 + kSpouseFrameX + kCol1X[0], pass1 = wages1 + 1280;
    Label36.Move(240, totalsTop + 620, 1000, 240);
    Label36.SetCaption(QStringLiteral("Totals"));
    Label36.SetFontBold(true);
    Label36.SetBackStyle(0);
    // Each heading pairs its x with its line, 0 to 2, in the three-line stack over its total box.
    const std::array<std::pair<Label*, std::pair<float, int>>, 10> totalHeadings = {{
        {&Label37, {wages0, 0}}, {&Label39, {wages0, 1}}, {&Label40, {wages0, 2}},
        {&Label41, {pass0, 1}},  {&Label42, {pass0, 2}},
        {&Label26, {wages1, 0}}, {&Label17, {wages1, 1}}, {&Label38, {wages1, 2}},
        {&Label16, {pass1, 1}},  {&Label27, {pass1, 2}},
    }};
    const std::array<QString, 10> totalTexts = {
        QStringLiteral("Business Income"), QStringLiteral("Subject to SE"), QStringLiteral("and/or FICA"),
        QStringLiteral("Pass-thru"),       QStringLiteral("Distributions "),
        QStringLiteral("Business Income"), QStringLiteral("Subject to SE"), QStringLiteral("and/or FICA"),
        QStringLiteral("Pass-thru"),       QStringLiteral("Distributions "),
    };
    for (std::size_t i = 0; i < totalHeadings.size(); ++i) {
        const auto& [label, where] = totalHeadings[i];
        // Only wages1 (8020) and pass1 (9300) lie beyond 120 + 6900 = 7020, so those five headings
        // take the narrow spouse width.
        const bool spouse = where.first > 120 + kSpouseFrameX;
        const float width = spouse ? kSpouseBoxW : kBoxW;
        // Three stacked lines, each a line of the font high, ending where the boxes start.
        label->Move(where.first - 200, totalsTop - 25 + where.second * 215, width + 400, 215);
        StyleHeading(*label, totalTexts[i]);
    }
    const std::array<std::pair<ControlArray<TextBox>*, std::array<float, 2>>, 2> totals = {{
        {&TotalWages, {wages0, wages1}},
        {&TotalPass, {pass0, pass1}},
    }};
    for (const auto& [array, xs] : totals) {
        for (int i = 0; i < 2; ++i) {
            // Element 0 shows column 0's total and element 1 the "New Spouse" column's. Both are
            // locked and out of the tab order, written only by ShowTotals.
            TextBox& box = array->Add(i);
            box.Move(xs[static_cast<std::size_t>(i)], totalsTop + 620, i == 0 ? kBoxW : kSpouseBoxW, kBoxH);
            box.SetBackColor(design::LockedCyan);
            box.SetLocked(true);
            box.SetTabStop(false);
        }
    }
    // The period caption stands on the totals row over column 2; PeriodClick recaptions it.
    PTimeLabel.Move(120 + kCol0X[2], totalsTop + 640, 1600, 240);
    PTimeLabel.SetCaption(QStringLiteral("YEARLY"));
    PTimeLabel.SetForeColor(design::Red);
    PTimeLabel.SetFontBold(true);
    PTimeLabel.SetBackStyle(0);

    // Menus.
    Yearly.SetChecked(true);
    // Hourly stays hidden and disabled, and CheckedPeriod never returns it.
    Hourly.SetVisible(false);
    Hourly.SetEnabled(false);
}

void BusinessWindow::WireHandlers()
{
    // Both elements of every array get the amount rule, with the period read from the menu at each
    // check, so a period change applies at once. The handlers capture i, the array's position in
    // kBusinessAmountBoxes, which maps a box back to its record member and its Enter target.
    for (std::size_t i = 0; i < amountArrays_.size(); ++i) {
        ControlArray<TextBox>& array = *amountArrays_[i];
        for (int item = 0; item < 2; ++item)
            KeepToAmount(array.At(item), [this] { return CheckedPeriod(); });
        array.GotFocus = [this, i](int Index) { Amount_GotFocus(i, Index); };
        // KeyPress works on the box itself, reached through the window's own control array.
        array.KeyPress = [this, &array](int Index, int& KeyAscii) { Amount_KeyPress(array.At(Index), KeyAscii); };
        array.Edited = [this, i](int Index) { Amount_Edited(i, Index); };
        array.KeyUp = [this, i](int Index, int& KeyCode, int Shift) { Amount_KeyUp(i, Index, KeyCode, Shift); };
        array.LostFocus = [this, i](int Index) { Amount_LostFocus(i, Index); };
    }
    Yearly.Click = [this] { Yearly_Click(); };
    Monthly.Click = [this] { Monthly_Click(); };
    SemiWeekly.Click = [this] { SemiWeekly_Click(); };
    Weekly.Click = [this] { Weekly_Click(); };
    ExitOut.Click = [this] { ExitOut_Click(); };
}

BusinessWindow::ControlArray<BusinessWindow::TextBox>& BusinessWindow::EnterTarget(std::size_t i) const
{
    // The array that Enter moves to from array i: for example, from CPass (4) to DPass (5), and
    // from DPass back to AWages (0).
    return *amountArrays_[kEnterNext[i]];
}

// ---- activation and closing ---------------------------------------------------------------------

void BusinessWindow::Form_Activate()
{
    // Whatever period was checked, the window opens in monthly terms. Yearly_Click converts both
    // columns to yearly, the two AddBusinessVars calls rewrite the boxes and totals, and
    // Monthly_Click converts to monthly. With Weekly checked, for example, amounts go from weekly
    // to yearly and then from yearly to monthly.
    Yearly_Click();
    AddBusinessVars(0);
    AddBusinessVars(1);
    Monthly_Click();
    EnterKeyboardBoxAgain();
}

// Shown again, the window keeps the keyboard in the box it had, which gets no GotFocus; but its
// text was just written afresh, with the caret before the "$", where every digit typed would be
// refused. The box is entered as when the window first opened.
void BusinessWindow::EnterKeyboardBoxAgain()
{
    if (!Visible())
        return;  // a window not on show takes no keys
    // Only the amount boxes are matched. The one with the keyboard gets its caret, zero entry and
    // AmountEntry set up as if it had just taken the keyboard.
    const Control* keyboard = ActiveControl();
    for (std::size_t array = 0; array < amountArrays_.size(); ++array)
        for (int column = 0; column <= 1; ++column)
            if (amountArrays_[array]->Exists(column) && &amountArrays_[array]->At(column) == keyboard)
                Amount_GotFocus(array, column);
}

void BusinessWindow::Form_Unload(int& Cancel)
{
    // Ending the program unloads every window; otherwise the window only hides.
    if (TheModel().QuitFlag == 1)
        return;
    // Cancel = 1 keeps the window loaded, with its records, while it is hidden.
    Cancel = 1;
    // The box being typed in is settled and the entry dropped before any box is read, so a
    // half-typed amount goes back first.
    entry_.End();
    // The window returns to yearly, since the records are yearly whenever it is closed. The income
    // window is switched to yearly both before and after SelfAmt takes column 0's grand total.
    Yearly_Click();
    TellIncomeWindowYearly();
    Income().SelfAmt = Columns()[0].GrandTotal;
    TellIncomeWindowYearly();
    // Rewrites boxes and totals from the yearly values; AddBusinessTotals sets SelfAmt from column
    // 0's grand total once more.
    AddBusinessVars(0);
    AddBusinessVars(1);
    // The income window's box gets the grand total in its own format, with a leading zero.
    WriteIncomeSelfBox(QString::fromStdString(Format(static_cast<double>(Columns()[0].GrandTotal), "$###,##0.00")));
    Hide();
}

void BusinessWindow::ExitOut_Click()
{
    // Closing from the menu takes the same path as closing the window; when QuitFlag is 1,
    // Form_Unload does nothing.
    int Cancel = 1;
    Form_Unload(Cancel);
}

// The income window is reached by name so that either window can be built without the other;
// it is loaded at start-up, and when it is not (a headless run) there is nothing to update.
void BusinessWindow::TellIncomeWindowYearly()
{
    Form* income = FindForm(design_.IncomeWindowName);
    if (income == nullptr)
        return;
    // A missing or non-menu "Yearly" control leaves the income window as it is; otherwise that
    // item's Click handler runs.
    if (auto* item = dynamic_cast<Menu*>(income->FindControl(QStringLiteral("Yearly"))))
        detail::Fire(item->Click);
}

void BusinessWindow::WriteIncomeSelfBox(const QString& text)
{
    Form* income = FindForm(design_.IncomeWindowName);
    if (income == nullptr)
        return;
    // Only a text box found under that name takes the text.
    if (auto* box = dynamic_cast<TextBox*>(income->FindControl(design_.IncomeSelfBox)))
        box->SetText(text);
}

void BusinessWindow::HideNewSpouseColumn()
{
    // Hides both spouse frames of the business frames, the REIT spouse frame and the five headings
    // over column 1's totals.
    for (Control* c : std::initializer_list<Control*>{&Frame2, &Frame3, &Frame7, &Label16, &Label17, &Label26,
                                                      &Label27, &Label38})
        c->SetVisible(false);
    // The column-1 total boxes stand in Frame1, outside the spouse frames, and are hidden here
    // along with column 1 of the A to D income arrays.
    for (ControlArray<TextBox>* array : {&AWages, &BWages, &CWages, &DWages, &CPass, &DPass, &TotalWages, &TotalPass})
        array->At(1).SetVisible(false);
}

// ---- record and boxes -----------------------------------------------------------------------------

void BusinessWindow::AssignBusinessVars(int Index)
{
    // A half-typed box is settled first, so it is read as it went back. A box whose text does not
    // parse leaves its member unchanged, and any Index other than 0 means column 1.
    entry_.Settle();
    BusinessIncome& column = Columns()[Index == 0 ? 0 : 1];
    const int item = Index == 0 ? 0 : 1;
    for (std::size_t i = 0; i < kBusinessAmountBoxes.size(); ++i) {
        float value = 0.0f;
        if (ParseAmount(Utf8(amountArrays_[i]->At(item).Text()), value, CheckedPeriod()))
            column.*(kBusinessAmountBoxes[i].Member) = value;
    }
}

void BusinessWindow::AddBusinessVars(int Index)
{
    // Settled before the boxes are read and rewritten; this column's boxes then show only stored
    // values or nothing.
    entry_.Settle();
    const int item = Index == 0 ? 0 : 1;
    BusinessIncome& column = Columns()[static_cast<std::size_t>(item)];
    for (std::size_t i = 0; i < kBusinessAmountBoxes.size(); ++i) {
        TextBox& box = amountArrays_[i]->At(item);
        float& member = column.*(kBusinessAmountBoxes[i].Member);
        // Only whether the text is an amount matters here: the box shows the stored value.
        if (KeepsAmount(Utf8(box.Text()), member, CheckedPeriod()))
            box.SetText(BusinessAmountText(member));
        else
            box.SetText(QString());
    }
    // Totals both columns, whichever was refreshed, and sets the party's SelfAmt.
    AddBusinessTotals(Columns(), Income());
    ShowTotals();
    // The box with the keyboard was just rewritten, so the entry takes its new text and figure as
    // the ones to return to.
    entry_.Restart();
}

void BusinessWindow::ShowTotals()
{
    for (int i = 0; i < 2; ++i) {
        const BusinessIncome& column = Columns()[static_cast<std::size_t>(i)];
        TotalWages[i].SetText(BusinessAmountText(column.TotalWages));
    }
    for (int i = 0; i < 2; ++i) {
        const BusinessIncome& column = Columns()[static_cast<std::size_t>(i)];
        TotalPass[i].SetText(BusinessAmountText(column.TotalPass));
    }
}

void BusinessWindow::AssignNewVars()
{
    ::AssignNewVars(Income(), Columns()[0]);
}

void BusinessWindow::GetBusinessDeduction(float AGI)
{
    // Only the party's check boxes (element 0) count, each Value narrowed to int16_t for
    // ServiceTrades.
    const ServiceTrades trades = {static_cast<int16_t>(ATrade[0].Value()), static_cast<int16_t>(BTrade[0].Value()),
                                  static_cast<int16_t>(CTrade[0].Value()), static_cast<int16_t>(DTrade[0].Value())};
    const CaseModel& m = TheModel();
    // design_.Party picks the party's own filing status.
    const std::string& status = design_.Party == IncomeParty::Claim ? m.ClaimFilingStatus : m.PayerFilingStatus;
    ::GetBusinessDeduction(AGI, status, Income(), Columns()[0], trades);
}

// ---- entry periods ---------------------------------------------------------------------------------

Menu& BusinessWindow::PeriodItem(IncomePeriod period)
{
    switch (period) {
    case IncomePeriod::Yearly: return Yearly;
    case IncomePeriod::Monthly: return Monthly;
    case IncomePeriod::SemiWeekly: return SemiWeekly;
    case IncomePeriod::Weekly: return Weekly;
    case IncomePeriod::Hourly: return Hourly;
    }
    // Reached only for a value outside the enumeration; Yearly is the fallback.
    return Yearly;
}

IncomePeriod BusinessWindow::CheckedPeriod() const
{
    // The first checked of Monthly, SemiWeekly and Weekly wins. With none of them checked the
    // period is Yearly; Hourly never counts.
    if (Monthly.Checked())
        return IncomePeriod::Monthly;
    if (SemiWeekly.Checked())
        return IncomePeriod::SemiWeekly;
    if (Weekly.Checked())
        return IncomePeriod::Weekly;
    return IncomePeriod::Yearly;
}

void BusinessWindow::PeriodClick(IncomePeriod chosen)
{
    // The record is brought up to the boxes in the current period before conversion, so the factor
    // applies to what the user sees.
    entry_.Settle();
    AddBusinessVars(0);
    AddBusinessVars(1);
    Menu& item = PeriodItem(chosen);
    // Choosing the checked period keeps the factor at 1, yet BusinessTimeAdjust still rewrites
    // every box from the record.
    if (item.Checked()) {
        TheModel().BusinessPeriodFactor = 1.0f;
    } else {
        const IncomePeriod previous = CheckedPeriod();
        PeriodItem(previous).SetChecked(false);
        // Converts from the period the values are held in to the chosen one; BusinessTimeAdjust
        // below applies the factor.
        TheModel().BusinessPeriodFactor = PeriodFactor(previous, chosen);
        item.SetChecked(true);
        // The label is a string_view that need not end in a null, so its size is passed.
        PTimeLabel.SetCaption(QString::fromUtf8(IncomePeriodLabel(chosen).data(),
                                                static_cast<qsizetype>(IncomePeriodLabel(chosen).size())));
    }
    BusinessTimeAdjust();
    entry_.Restart();  // the box with the keyboard holds its amount in the new period
}

void BusinessWindow::BusinessTimeAdjust()
{
    ::BusinessTimeAdjust(Columns(), TheModel().BusinessPeriodFactor);
    // Once the record is converted, all 34 amount boxes and the totals are rewritten from it in
    // the new period.
    for (int item = 0; item < 2; ++item) {
        const BusinessIncome& column = Columns()[static_cast<std::size_t>(item)];
        for (std::size_t i = 0; i < kBusinessAmountBoxes.size(); ++i)
            amountArrays_[i]->At(item).SetText(BusinessAmountText(column.*(kBusinessAmountBoxes[i].Member)));
    }
    ShowTotals();
}

void BusinessWindow::Yearly_Click() { PeriodClick(IncomePeriod::Yearly); }
void BusinessWindow::Monthly_Click() { PeriodClick(IncomePeriod::Monthly); }
void BusinessWindow::SemiWeekly_Click() { PeriodClick(IncomePeriod::SemiWeekly); }
void BusinessWindow::Weekly_Click() { PeriodClick(IncomePeriod::Weekly); }

// ---- typing in the amount boxes ------------------------------------------------------------------

float& BusinessWindow::MemberOf(std::size_t array, int Index) const
{
    // Index 0 is the party's column; any other index is the "New Spouse" column.
    return Columns()[Index == 0 ? 0 : 1].*(kBusinessAmountBoxes[array].Member);
}

void BusinessWindow::StartEntry(std::size_t array, int Index)
{
    // The period is read whenever the entry needs it, so a period change while the box holds the
    // keyboard is followed.
    entry_.Start(amountArrays_[array]->At(Index), MemberOf(array, Index), [this] { return CheckedPeriod(); });
}

void BusinessWindow::Amount_GotFocus(std::size_t array, int Index)
{
    TextBox& box = amountArrays_[array]->At(Index);
    // The caret is placed before BoxEntered sees the box. StartEntry comes last, so a box still
    // held elsewhere is settled as this one is taken.
    PlaceAmountCaret(box);
    zeroEntry_.BoxEntered(box);
    StartEntry(array, Index);
}

void BusinessWindow::Amount_KeyPress(TextBox& box, int& KeyAscii)
{
    // Enter is swallowed here and acted on at its release in Amount_KeyUp, which moves to the next
    // box.
    if (KeyAscii == 13)
        KeyAscii = 0;
    casefile::KeepToCaseFileCharacters(KeyAscii);
    // The zero entry sees the character last, after the window's own handling, as ZeroAmountEntry
    // expects.
    zeroEntry_.KeyPress(box, KeyAscii);
}

// The figure follows every change the user makes to the text, as it is made: a key's release may
// come when the keyboard is already in the next box.
void BusinessWindow::Amount_Edited(std::size_t array, int Index)
{
    TextBox& box = amountArrays_[array]->At(Index);
    // An edit reaching a box that does not hold the entry (a drop) starts the entry before the
    // figure follows. At that point the member still holds the amount to return to.
    if (!entry_.Holds(box))
        entry_.StartAfterEdit(box, MemberOf(array, Index), [this] { return CheckedPeriod(); });
    FollowEditedAmount(box, MemberOf(array, Index), CheckedPeriod());
    entry_.Edited(box);
}

void BusinessWindow::Amount_KeyUp(std::size_t array, int Index, int& KeyCode, int)
{
    // Enter moves to the next box of the same ring in the same column; for example, ANot (15) of
    // column 1 goes to BNot (16) of column 1.
    if (KeyCode == 13)
        EnterTarget(array).At(Index == 0 ? 0 : 1).SetFocus();
}

void BusinessWindow::Amount_LostFocus(std::size_t array, int Index)
{
    TextBox& box = amountArrays_[array]->At(Index);
    // Leave runs before AddBusinessVars, so a box left with no amount goes back before its column
    // is re-read. The keyboard is handed back only after the column's boxes and totals are
    // rewritten.
    const bool wentBack = entry_.Leave(box);
    AddBusinessVars(Index);
    if (wentBack)
        KeyboardBackToBox(box);
}

// ---- help ------------------------------------------------------------------------------------------

void BusinessWindow::ShowBusinessHelp()
{
    FormBus& help = FormInstance<FormBus>();
    ScaleAndThemeForm(help);
    // Selects the first 40000 characters so the scaled font size applies to them, then moves the
    // selection back to the start before the help is shown over this window.
    help.RichTextBox1.SetSelStart(0);
    help.RichTextBox1.SetSelLength(40000);
    help.RichTextBox1.SetFontSize(static_cast<float>(10.0 * TheModel().DisplayScaleMin));
    help.RichTextBox1.SetSelStart(0);
    ShowModalOver(help, *this);
}
