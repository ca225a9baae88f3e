// The financial calculator's window: its layout table, the choice of a calculation, the typing
// filter, the answer of "Calculate Result", and the commands of its buttons and menus.
#include "calculators/FormFin.h"

#include "calculators/CalculatorCommands.h"
#include "financecalc/FinancialCalculator.h"
#include "model/TheModel.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "shell/DesignStyles.h"
#include "shell/MessageBox.h"
#include "shell/ScreenImage.h"

#include <array>
#include <string>

using namespace platform;

namespace {

namespace ds = design;

// Captions of the seven calculations, top to bottom as the window shows them: the fifth is
// Option6 and the sixth Option5.
constexpr LayoutRow kFormFinLayout[] = {
    Row("Frame3", ds::GroupFrame, "Calculation Options", 180, 120, 6945, 7965),
    Row("Option1", ds::Option,
        "MORTGAGE PAYMENT: Calculates a monthly mortgage payment based upon the total mortgage amount, a fixed "
        "interest rate, and a defined number of equal monthly payments.",
        120, 360, 6700, 705)
        .Bold().Tab(0),
    Row("Option2", ds::Option,
        "MORTGAGE INTEREST: Calculates a mortgage interest rate based upon the total mortgage amount and a defined "
        "number of equal monthly payments.",
        120, 1170, 6700, 645)
        .Bold().Tab(1),
    Row("Option3", ds::Option,
        "MORTGAGE BALANCE, PRINCIPAL, AND INTEREST PAID: Calculates the remaining mortgage balance, and the total "
        "amount of interest and principal paid after a defined number of equal monthly payments.",
        120, 1920, 6700, 855)
        .Bold().Tab(2),
    Row("Option4", ds::Option,
        "PRESENT VALUE OF A SINGLE FUTURE PAYMENT: Calculates the current investment necessary to create a single, "
        "lump sum payment at a future date, given a certain fixed interest rate and compounding frequency.",
        120, 2880, 6700, 915)
        .Bold().Tab(3),
    Row("Option6", ds::Option,
        "PRESENT VALUE OF A SERIES OF EQUAL FUTURE PAYMENTS: Calculates the current investment necessary to fund a "
        "defined number of equal withdrawals over a future number of years. Interest is compounded per withdrawal "
        "period, and withdrawals are made at the end of each period.",
        120, 3900, 6700, 1005)
        .Bold().Tab(4),
    Row("Option5", ds::Option,
        "FUTURE VALUE OF A SERIES OF EQUAL PAYMENTS: Calculates the future value of a series of regular deposits "
        "made over a defined number of years. Calculation assumes deposits are made at the beginning of each period "
        "and interest is compounded per payment period.",
        120, 5010, 6700, 1065)
        .Bold().Tab(5),
    Row("Option7", ds::Option,
        "FUTURE VALUE OF A SINGLE PAYMENT: Calculates the future value in a defined number of years of a single "
        "current investment, given a certain nominal yearly interest rate and compounding frequency.",
        120, 6180, 6700, 915)
        .Bold().Tab(6),

    Row("Frame1", ds::GroupFrame, "Data", 7200, 120, 4635, 3825),
    Row("Label1", ds::PlainLabel, "", 150, 450, 3420, 285).Bold(),
    Row("Text1", ds::EntryBox, "", 3660, 300, 885, 345).Hidden().Tab(7),
    Row("Label2", ds::PlainLabel, "", 150, 930, 3420, 285).Bold(),
    Row("Text2", ds::EntryBox, "", 3660, 780, 885, 345).Hidden().Tab(8),
    Row("Label3", ds::PlainLabel, "", 150, 1410, 3420, 285).Bold(),
    Row("Text3", ds::EntryBox, "", 3660, 1260, 885, 345).Hidden().Tab(9),
    Row("Label4", ds::PlainLabel, "", 150, 1860, 3420, 525).Bold().Wrapped(),
    Row("Text4", ds::EntryBox, "", 3660, 1740, 885, 345).Hidden().Tab(10),
    Row("CmdAnswer", ds::PushButton, "Calculate Result", 405, 3060, 1665, 555).Bold().Tab(11),
    Row("CmdClear", ds::PushButton, "Clear Data", 2265, 3060, 1545, 555).Bold().Tab(12),

    Row("Frame2", ds::GroupFrame, "Answer", 7200, 4020, 4635, 4065),
    Row("lblAnswer", ds::PlainLabel, "", 150, 420, 2880, 435).Bold().Wrapped().Hidden(),
    Row("TxtAnswer", ds::EntryBox, "", 3090, 300, 1455, 345).Hidden().Tab(13),
    Row("lblAnswerNote", ds::PlainLabel, "", 150, 1020, 4335, 1065).Bold().Wrapped().Hidden(),
    Row("cmdReturn", ds::PushButton, "Return", 1365, 2835, 2115, 555).Bold().Tab(14),
};

// Builds the description that RunScreenImageProtocol works from, with code 9. Each lambda looks
// the window up when it runs and captures nothing. MakeWhite hides the three buttons before
// whitening the backgrounds. MakeGrey only restores the backgrounds.
ScreenImageCaller FormFinCaller()
{
    ScreenImageCaller me;
    me.Code = 9;
    me.Window = []() -> Form& { return FormInstance<FormFin>(); };
    me.IsLoaded = [] { return IsInstanceLoaded<FormFin>(); };
    me.MakeWhite = [] {
        FormFin& f = FormInstance<FormFin>();
        f.HideFormFinButtons();
        f.MakeFormFinWhite();
    };
    me.MakeGrey = [] { FormInstance<FormFin>().MakeFormFinGrey(); };
    me.Maximise = true;
    return me;
}

} // namespace

// Sets the caption, the client size and the layout table. It then wires each option to
// Option_Click with the number in its own name. The entry boxes get the key filter and lose
// pasting, and the buttons and menus get their handlers.
FormFin::FormFin() : Form("FormFin")
{
    SetCaption(QStringLiteral("Financial Calculations"));
    SetClientSize(12000, 8265);
    ApplyLayout(*this, kFormFinLayout);

    Option1.Click = [this] { Option_Click(1); };
    Option2.Click = [this] { Option_Click(2); };
    Option3.Click = [this] { Option_Click(3); };
    Option4.Click = [this] { Option_Click(4); };
    // The choice follows the control's name, not its place on screen: Option5 is the sixth option
    // shown and still passes 5, and Option6, shown fifth, passes 6.
    Option5.Click = [this] { Option_Click(5); };
    Option6.Click = [this] { Option_Click(6); };
    Option7.Click = [this] { Option_Click(7); };
    // The entries take only what the key filter lets through, which swallows the clipboard's
    // Ctrl keys as well; no other way of pasting is offered either.
    for (TextBox* box : {&Text1, &Text2, &Text3, &Text4, &TxtAnswer}) {
        // The filter rewrites KeyAscii in place, and a key it refuses becomes 0. TxtAnswer gets
        // the same filter, so it takes the same keys as the four entries.
        box->KeyPress = [](int& KeyAscii) { FilterAmountKey(KeyAscii); };
        box->SetTakesPaste(false);
    }
    CmdAnswer.Click = [this] { CmdAnswer_Click(); };
    CmdClear.Click = [this] { CmdClear_Click(); };
    cmdReturn.Click = [this] { cmdReturn_Click(); };
    Quit.Click = [this] { Quit_Click(); };
    PrintScreen.Click = [this] { PrintScreen_Click(); };
    PrinterSetup.Click = [this] { PrinterSetup_Click(); };
}

// Hands out the whole constant table as a span, in the order ApplyLayout used it.
std::span<const LayoutRow> FormFin::DesignLayout()
{
    return kFormFinLayout;
}

// Writes the shared rule's answer back into the caller's key code, 0 for a swallowed key.
void FormFin::FilterAmountKey(int& mInKey)
{
    mInKey = financecalc::FilterAmountKey(mInKey);
}

// Converts to std::string so that the check is the same one the calculator library applies.
bool FormFin::IsAmountEntry(const QString& txt)
{
    return financecalc::IsAmountEntry(txt.toStdString());
}

// calcChoice_ is still 0 here, so clearing leaves every box hidden and no option underlined until
// one is clicked.
void FormFin::Form_Load()
{
    ClearFinEntries();
}

void FormFin::Form_Unload(int& /*Cancel*/)
{
    ShowFinCalcCaller();
}

// choice must be 1 to 7. The array is in number order, not screen order, so choice 5 is Option5,
// the sixth option on screen.
OptionButton& FormFin::OptionFor(int choice)
{
    OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7};
    return *options[choice - 1];
}

// number must be 1 to 4; Text1 to Text4 in that order.
TextBox& FormFin::Box(int number)
{
    TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4};
    return *boxes[number - 1];
}

// number must be 1 to 4, matching Box(number), so a label and its box always share an index.
Label& FormFin::BoxLabel(int number)
{
    Label* labels[] = {&Label1, &Label2, &Label3, &Label4};
    return *labels[number - 1];
}

// The choice is stored before clearing and showing, because ShowFinEntries reads calcChoice_.
// Clearing first blanks the previous calculation's labels, entries and answer, so a box the new
// choice does not use is left hidden and empty.
void FormFin::Option_Click(int choice)
{
    calcChoice_ = choice;
    ClearFinEntries();
    ShowFinEntries();
}

// Leaves calcChoice_ as it is. A later ShowFinEntries therefore relabels the same calculation.
void FormFin::ClearFinEntries()
{
    for (int i = 1; i <= 4; ++i)
        BoxLabel(i).SetCaption(QString());
    for (int i = 1; i <= 4; ++i) {
        Box(i).SetText(QString());
        Box(i).SetVisible(false);
    }
    for (int i = 1; i <= financecalc::kFinCalcChoices; ++i)
        OptionFor(i).SetFontUnderline(false);
    lblAnswerNote.SetCaption(QString());
    lblAnswerNote.SetVisible(false);
    lblAnswer.SetCaption(QString());
    lblAnswer.SetVisible(false);
    TxtAnswer.SetText(QString());
    TxtAnswer.SetVisible(false);
}

// Labels and reveals the boxes for calcChoice_ from the library's table. When the lookup gives no
// layout, the window stays as ClearFinEntries left it.
void FormFin::ShowFinEntries()
{
    const financecalc::FinCalcLayout* layout = financecalc::FinCalcLayoutFor(calcChoice_);
    if (layout == nullptr)
        return;
    // All four labels take the table's captions, but only the first BoxesInUse boxes are shown.
    // With BoxesInUse = 3, Text1 to Text3 appear and Text4 stays hidden and empty.
    for (int i = 1; i <= 4; ++i) {
        const std::string_view caption = layout->Labels[static_cast<std::size_t>(i - 1)];
        // The length is passed explicitly because a string_view need not end in a null character.
        BoxLabel(i).SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
        Box(i).SetVisible(i <= layout->BoxesInUse);
    }
    lblAnswer.SetCaption(
        QString::fromUtf8(layout->AnswerCaption.data(), static_cast<qsizetype>(layout->AnswerCaption.size())));
    // The window may be hidden (opened from code); the focus then simply stays where it was.
    Try([&] { Text1.SetFocus(); });
    // The underline marks which calculation the visible boxes belong to.
    OptionFor(calcChoice_).SetFontUnderline(true);
}

// Passes all four box texts, hidden ones included, to CalculateFinAnswer. The boxes stay empty
// while hidden, because ClearFinEntries empties them.
void FormFin::CmdAnswer_Click()
{
    const std::array<std::string, 4> boxes = {Text1.Text().toStdString(), Text2.Text().toStdString(),
                                              Text3.Text().toStdString(), Text4.Text().toStdString()};
    const financecalc::FinCalcOutcome out = financecalc::CalculateFinAnswer(calcChoice_, boxes);
    // A message ends the click before any answer field changes. When the message names a box from
    // 1 to 4, RefuseEntry points the user at that box; any other FocusBox gets a plain message
    // box.
    if (out.Message) {
        const QString message = QString::fromStdString(*out.Message);
        const QString title = QString::fromStdString(out.MessageTitle);
        if (out.FocusBox >= 1 && out.FocusBox <= 4)
            RefuseEntry(Box(out.FocusBox), message, title);
        else
            ShowMessage(message, financecalc::kEntryErrorButtons, title);
        return;
    }
    // Answer text, note and visibility are each set only when the outcome carries them. A field
    // the outcome leaves out keeps its earlier state.
    if (out.Answer)
        TxtAnswer.SetText(QString::fromStdString(*out.Answer));
    if (out.AnswerNote) {
        lblAnswerNote.SetCaption(QString::fromStdString(*out.AnswerNote));
        lblAnswerNote.SetVisible(true);
    }
    if (out.ShowAnswer) {
        lblAnswer.SetVisible(true);
        TxtAnswer.SetVisible(true);
    }
}

// Same as choosing the current option again: entries and answer are emptied, and the calculation's
// labels and boxes come back.
void FormFin::CmdClear_Click()
{
    ClearFinEntries();
    ShowFinEntries();
}

// ShowFinCalcCaller runs before Unload, so the calling window is shown before this one goes away.
void FormFin::cmdReturn_Click()
{
    ShowFinCalcCaller();
    Unload();
}

void FormFin::Quit_Click()
{
    QuitProgramCommand();
}

void FormFin::PrinterSetup_Click()
{
    PrinterSetupCommand(CommonDialog1);
}

// Only the frames, labels and options change colour. Entry boxes and buttons keep their own
// backgrounds.
void FormFin::SetPlainBackgrounds(OleColor color)
{
    Control* plain[] = {&Frame1,    &Frame2,  &Frame3,  &Label1,  &Label2,  &Label3,  &Label4,
                        &lblAnswer, &lblAnswerNote,     &Option1, &Option2, &Option3, &Option4,
                        &Option5,   &Option6, &Option7};
    for (Control* c : plain)
        c->SetBackColor(color);
}

void FormFin::MakeFormFinGrey()
{
    // The normal colour comes from the model's palette, not from a fixed constant.
    SetPlainBackgrounds(TheModel().PaletteBackColor);
}

void FormFin::MakeFormFinWhite()
{
    SetPlainBackgrounds(design::White);
}

// Hides only the three command buttons. The menus are left as they are.
void FormFin::HideFormFinButtons()
{
    CmdAnswer.SetVisible(false);
    CmdClear.SetVisible(false);
    cmdReturn.SetVisible(false);
}

void FormFin::PrintScreen_Click()
{
    RunScreenImageProtocol(FormFinCaller());
}
