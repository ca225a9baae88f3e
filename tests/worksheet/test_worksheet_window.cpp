// The worksheet window's own behaviour: clearing, the rounding and extrapolation menus (which
// recompute), reducing the sheet and back, the mouse wheel, closing, typed quotes, the caption
// boxes' width limit and the keyboard order.
#include "WorksheetWindowTest.h"

#include "platform/Printer.h"
#include "shell/Form14.h"
#include "shell/FormVS.h"
#include "shell/SetUpDisplay.h"
#include "worksheet/WorksheetSetUp.h"
#include "worksheetcalc/WorksheetBoxes.h"

#include <QApplication>
#include <QWidget>
#include <QWheelEvent>

using namespace platform;
using namespace platform::testing;

namespace {

// Adds three helpers to WorksheetWindowBehaviourTest: typing into a page box, a sole-custody sheet
// already computed, and one wheel notch sent to a control.
class WorksheetWindowBehaviourTest : public WorksheetWindowTest {
protected:
    // Replaces the whole text of the page's value box named by array and member, so that a box's
    // earlier placeholder never mixes with the typed amount.
    static void Enter(const char* array, int member, const char* text)
    {
        ReplaceText(Page().ValueBox(array, member), QString::fromLatin1(text));
    }
    // A sole-custody sheet with its incomes typed in and computed.
    static Form9& ComputedSoleSheet(const char* parent1 = "3000", const char* parent2 = "2000")
    {
        Case(CaseCustody::Custodial, true);
        Form9& f9 = OpenWorksheet();
        Enter("m1", 0, parent1);
        Enter("f1", 0, parent2);
        Enter("m8", 0, "200.50");
        Calculate();
        return f9;
    }
    // One notch of the mouse wheel over a control of the page (away from the user: up).
    static void Wheel(Control& over, bool away)
    {
        // In Qt an angle delta of 120 is one standard notch, and a positive y means the wheel
        // turned away from the user. The point (5, 5) is local to the widget; the event carries no
        // buttons, no modifiers, no scroll phase and no inversion.
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, away ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event synchronously, so the page's Top has already changed by the
        // time Wheel returns.
        QApplication::sendEvent(over.Widget(), &e);
    }
};

TEST_F(WorksheetWindowBehaviourTest, ThePageOpensWithEveryBoxAtItsPlaceholder)
{
    Form9& f9 = Page();
    int boxes = 0;
    for (const worksheetcalc::BoxWrite& w : worksheetcalc::ClearData1()) {
        // The shared copy's com9 box opens empty, although the list gives it a text. Every other
        // box must show exactly its placeholder from ClearData1.
        const bool sharedNights = w.Box.Array == "com9" && w.Box.Member == worksheetcalc::kSharedCopy;
        EXPECT_EQ(f9.ValueBox(w.Box.Array, w.Box.Member).Text().toStdString(), sharedNights ? "" : w.Text)
            << w.Box.Array << "(" << w.Box.Member << ")";
        ++boxes;
    }
    EXPECT_EQ(boxes, 167);  // every value box that has a placeholder
    EXPECT_EQ(f9.ExText2[2].Text(), "*Extrapolated* --->");
    EXPECT_FALSE(f9.ExText2[2].Visible());
    EXPECT_EQ(f9.CaseName[0].Text(), "");
}

TEST_F(WorksheetWindowBehaviourTest, ClearSheetAsksThenEmptiesEveryBoxButKeepsTheCells)
{
    Case(CaseCustody::Shared, true);
    Form9& f9 = OpenWorksheet();
    Enter("m1", 2, "3000");
    Enter("f1", 2, "2000");
    Enter("m9", 2, "200");
    Enter("f9", 2, "165");
    TypeInto(f9.CaseName[0], "Doe");
    TypeInto(f9.Birth[4], "1/2/2015");
    Calculate();
    // The cells are copied before clearing, so the final comparison proves that Clear empties the
    // boxes and leaves the last calculation's cells untouched.
    const worksheetcalc::WorksheetCells cells = Frame().Cells;

    // The answer is queued before the click because the warning is modal. Command1 and Command2
    // are its two buttons.
    AnswerNextModal("Box", ClickButtonAnswer("Command2"));  // No
    Click(Frame().Clear);
    EXPECT_EQ(ShownOfKind("Box").back().text, "Are You Sure That You Want To Delete All Entries In This Worksheet?");
    EXPECT_EQ(ShownOfKind("Box").back().title, "Warning");
    // After No, both a computed line and a typed caption keep their contents.
    EXPECT_EQ(Box("m5", 2), "$ 3,000");
    EXPECT_EQ(f9.CaseName[0].Text(), "Doe");

    AnswerNextModal("Box", ClickButtonAnswer("Command1"));  // Yes
    Click(Frame().Clear);
    // The boxes of all three copies (members 0, 1 and 2) go back to their placeholders. These are
    // prefixes only, such as "$", "%" or "A  $", empty for nights and for some lines, and 365 in
    // com9(2).
    for (const auto& [array, member, text] : std::initializer_list<std::tuple<const char*, int, const char*>>{
             {"m1", 2, "$"}, {"m5", 2, "$"}, {"m6", 2, "%"}, {"m9", 2, ""}, {"com9", 2, "365"},
             {"m10", 2, "A  %"}, {"f10", 2, "B  %"}, {"mNew9", 2, "A  $"}, {"fNew10", 2, "B  $"},
             {"f13", 2, "B  $"}, {"m21", 2, "$"}, {"m31", 2, "$"}, {"m1", 0, "$"}, {"com6", 0, ""},
             {"m7", 1, ""}, {"m16", 1, "$"}})
        EXPECT_EQ(Box(array, member), QString::fromLatin1(text)) << array << "(" << member << ")";
    EXPECT_EQ(f9.CaseName[0].Text(), "");
    EXPECT_EQ(f9.Birth[4].Text(), "");
    EXPECT_EQ(Frame().Cells, cells) << "the cells keep the last calculation";
}

TEST_F(WorksheetWindowBehaviourTest, RoundingMenusSaveTheChoiceAndRecompute)
{
    Form9& f9 = ComputedSoleSheet();
    EXPECT_EQ(Box("m13", 0), "$ 675");  // (924 + 200.50) x 60%
    // A cents menu stores its choice under Kestrum_Md/WSRounding, swaps the check marks and
    // recalculates at once, so the derived boxes change without a Calculate.
    ChooseMenu(f9.ShowCents);
    EXPECT_EQ(Get("Kestrum_Md", "WSRounding"), "ShowCents");
    EXPECT_TRUE(f9.ShowCents.Checked());
    EXPECT_FALSE(f9.NoCents.Checked());
    EXPECT_EQ(Box("m13", 0), "$ 674.70");
    EXPECT_EQ(Box("com12", 0), "$ 1,124.50");
    EXPECT_EQ(Box("m8", 0), "$200.50") << "the entry keeps its cents";
    // Going back to NoCents rounds 674.70 up to 675 again.
    ChooseMenu(f9.NoCents);
    EXPECT_EQ(Get("Kestrum_Md", "WSRounding"), "NoCents");
    EXPECT_EQ(Box("m13", 0), "$ 675");
}

TEST_F(WorksheetWindowBehaviourTest, ExtrapolationMarksFollowTheChoiceOnAllWindows)
{
    // Parent 2 stays at 2000, so parent1 alone sets the combined income. Only a combined amount
    // above 30000, the schedule's top row, shows the mark.
    const struct {
        const char* name;
        const char* parent1;
        bool marked;
    } cases[] = {
        {"combined $20,000, on the schedule", "18000", false},
        {"combined $30,000, its top row", "28000", false},
        {"combined $30,001, extended", "28001", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no forms and a reset model, so that one case's extrapolation
        // choice cannot carry into the next.
        DiscardAllForms();
        TheModel().Reset();
        Form9& f9 = ComputedSoleSheet(c.parent1, "2000");
        ChooseMenu(f9.Curve);
        // A choice made on the page reaches the model's flag and both windows' menus.
        EXPECT_EQ(TheModel().ExtrapolateFlag, 1);
        EXPECT_TRUE(CaseWindow().Curve.Checked());
        EXPECT_FALSE(CaseWindow().dont.Checked());
        EXPECT_FALSE(f9.dont.Checked());
        EXPECT_EQ(f9.ExText2[0].Visible(), c.marked);
        // Only ExText2[0] follows the choice; ExText2[1] stays hidden in every case here.
        EXPECT_FALSE(f9.ExText2[1].Visible());
        ChooseMenu(f9.dont);
        EXPECT_EQ(TheModel().ExtrapolateFlag, 0);
        EXPECT_TRUE(CaseWindow().dont.Checked());
        // With extrapolation off, the mark goes even at $30,001.
        EXPECT_FALSE(f9.ExText2[0].Visible());
    }
}

TEST_F(WorksheetWindowBehaviourTest, ReduceSheetSizeAndFullSizeAgain)
{
    Case(CaseCustody::Custodial, true);
    LayOutWorksheetWindows();  // as start-up does, on the 800 x 600 screen
    Form9& f9 = OpenWorksheet();
    const Label& title = f9.t[13];
    const Label& small = f9.t[19];
    const TextBox& box = f9.ValueBox("m16", 0);
    // These sizes and positions are read at full size. They are compared against the 0.78 factor
    // after reducing, and against themselves after ZoomOut.
    const float titleFont = title.FontSize();
    const float smallFont = small.FontSize();
    const float boxTop = box.Top();
    const float boxLeft = box.Left();
    const float pageHeight = f9.Height();
    const float commentsWidth = f9.Comments[0].Width();
    ASSERT_GT(titleFont, smallFont);
    // The seals fill their boxes (as far as their shape lets them) at every size of the sheet.
    auto sealFits = [](const PictureBox& seal) {
        // The control's size is in twips and the picture's size in pixels, so the room is
        // converted first. The seal must fit inside and come within one pixel of the room on at
        // least one side, as a picture scaled with its aspect ratio kept does.
        const QSize room(TwipsToPixelsX(seal.Width()), TwipsToPixelsY(seal.Height()));
        const QSize shown = seal.Picture().size();
        return shown.width() <= room.width() && shown.height() <= room.height() &&
               (shown.width() >= room.width() - 1 || shown.height() >= room.height() - 1);
    };
    const QSize sealFull = f9.Picture3.Picture().size();
    EXPECT_TRUE(sealFits(f9.Picture3));
    EXPECT_TRUE(sealFits(f9.Picture4));

    ChooseMenu(f9.ZoomIn);
    EXPECT_EQ(TheModel().WorksheetZoom, "Small");
    EXPECT_DOUBLE_EQ(TheModel().WorksheetZoomFactor, 0.78);
    EXPECT_FLOAT_EQ(title.FontSize(), titleFont * 0.78f) << "each control keeps its own size, reduced";
    EXPECT_FLOAT_EQ(small.FontSize(), smallFont * 0.78f);
    EXPECT_NEAR(box.Top(), boxTop * 0.78f, 1.0f);
    EXPECT_NEAR(f9.Height(), pageHeight * 0.78f, 15.0f);  // the window keeps whole pixels
    EXPECT_LT(f9.Comments[0].Width(), commentsWidth);
    // The comment boxes shrink together: Comments[0] and Comments[2] keep equal widths.
    EXPECT_EQ(f9.Comments[0].Width(), f9.Comments[2].Width());
    EXPECT_TRUE(f9.Visible());
    // Reducing leaves the page at the frame's top.
    EXPECT_EQ(f9.Top(), 0.0f);
    EXPECT_TRUE(sealFits(f9.Picture3));
    EXPECT_TRUE(sealFits(f9.Picture4));
    EXPECT_NEAR(f9.Picture3.Picture().height(), sealFull.height() * 0.78, 1.0) << "the seal shrinks with the sheet";

    const float reducedTop = box.Top();
    ChooseMenu(f9.ZoomIn);  // already reduced: nothing
    EXPECT_FLOAT_EQ(box.Top(), reducedTop);

    ChooseMenu(f9.ZoomOut);
    EXPECT_EQ(TheModel().WorksheetZoom, "Large");
    EXPECT_FLOAT_EQ(title.FontSize(), titleFont);
    EXPECT_FLOAT_EQ(small.FontSize(), smallFont);
    // Positions come back within 1 and the height within 30, not exactly, because whole-pixel
    // steps in both directions may leave them off by a little.
    EXPECT_NEAR(box.Top(), boxTop, 1.0f);
    EXPECT_NEAR(box.Left(), boxLeft, 1.0f);
    EXPECT_NEAR(f9.Height(), pageHeight, 30.0f);
    EXPECT_FLOAT_EQ(f9.Comments[0].Width(), commentsWidth);
    EXPECT_EQ(f9.Picture3.Picture().size(), sealFull);
    ChooseMenu(f9.ZoomOut);  // already full size: nothing
    EXPECT_NEAR(box.Top(), boxTop, 1.0f);
}

TEST_F(WorksheetWindowBehaviourTest, ChangeFontChangesTheFaceOnScreenAndInPrintKeepingEverySize)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    const Control* controls[] = {&f9.t[13], &f9.t[19], &f9.ValueBox("m1", 0), &f9.Comments[0]};
    std::vector<float> sizes;
    for (const Control* c : controls)
        sizes.push_back(c->FontSize());

    // A cancelled dialog leaves the face at Tahoma.
    AnswerNextFontDialogCancel();
    ChooseMenu(f9.ChangeFont);
    EXPECT_EQ(TheModel().WorksheetFontName, "Tahoma");
    EXPECT_EQ(f9.t[13].FontName(), "Tahoma");

    // The chosen face goes to every control and to the printer. The chosen size sets only the
    // print size; each control keeps its own size.
    FontSpec chosen;
    chosen.name = QStringLiteral("DejaVu Sans");
    chosen.size = 10;
    AnswerNextFontDialog(chosen);
    ChooseMenu(f9.ChangeFont);
    EXPECT_EQ(TheModel().WorksheetFontName, "DejaVu Sans");
    EXPECT_EQ(TheModel().WorksheetPrintFontSize, 10);
    EXPECT_EQ(Printer().FontName(), "DejaVu Sans");
    EXPECT_EQ(Printer().FontSize(), 10);
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        EXPECT_EQ(controls[i]->FontName(), "DejaVu Sans");
        EXPECT_FLOAT_EQ(controls[i]->FontSize(), sizes[i]) << "titles, boxes and small captions keep their sizes";
    }
}

TEST_F(WorksheetWindowBehaviourTest, TheWheelScrollsTheFrameOneLineWhileThePageIsActive)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    Control& over = f9.t[13];
    // A notch toward the user moves the page up by one line, so Top turns negative. A second notch
    // doubles that, and a notch away takes one line back.
    Wheel(over, false);
    EXPECT_LT(f9.Top(), 0.0f) << "toward the user: the page moves up";
    const float oneLine = -f9.Top();
    Wheel(over, false);
    EXPECT_FLOAT_EQ(f9.Top(), -2 * oneLine);
    Wheel(over, true);
    EXPECT_FLOAT_EQ(f9.Top(), -oneLine);

    // Back at the case window the page is not active and takes no wheel steps.
    Click(Frame().Return);
    EXPECT_FALSE(f9.Visible());
    // Top is read after Return, so the check covers only what the wheel does to a hidden page.
    const float top = f9.Top();
    Wheel(over, false);
    EXPECT_FLOAT_EQ(f9.Top(), top);
}

TEST_F(WorksheetWindowBehaviourTest, TheStatuteOpensInThePreviewAndLeavingItBringsTheSheetBackAtItsTop)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    // The page is scrolled first so that a final Top of 0 shows it was put back at its top, not
    // merely left there.
    Frame().ScrollOneLine(-1);
    ASSERT_LT(f9.Top(), 0.0f);
    ChooseMenu(f9.WSInstructions);
    FormVS* preview = LoadedInstance<FormVS>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Visible());
    // The preview records Form9 as its caller. After Exit, the worksheet and the frame are both
    // visible again.
    EXPECT_EQ(TheModel().PreviewCaller, "Form9");
    EXPECT_TRUE(f9.Visible()) << "the worksheet stays on screen";
    ChooseMenu(preview->Exit);
    EXPECT_TRUE(f9.Visible());
    EXPECT_TRUE(Frame().Visible());
    EXPECT_EQ(f9.Top(), 0.0f);
}

TEST_F(WorksheetWindowBehaviourTest, ThePreparerWindowOpensAsFromEveryOtherWindow)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    // ChangeName opens Form14 with shading unchecked and name printing checked.
    ChooseMenu(f9.ChangeName);
    Form14* preparer = LoadedInstance<Form14>();
    ASSERT_NE(preparer, nullptr);
    EXPECT_TRUE(preparer->Visible());
    EXPECT_EQ(preparer->PrintShadedCheck.Value(), 0) << "shading is on only when it was chosen";
    EXPECT_EQ(preparer->PrintNameCheck.Value(), 1);
    CloseByUser(*preparer);
    EXPECT_EQ(Get("Kestrum_Md", "ShadedCheck"), "No") << "opening and closing chose nothing";
}

TEST_F(WorksheetWindowBehaviourTest, ClosingAsksWhetherToQuit)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    AnswerNextModal("Box", ClickButtonAnswer("Command2"));  // No
    // Closing the frame asks whether to quit. No keeps both windows open and ends nothing, so
    // endCount_ stays 0.
    CloseByUser(Frame());
    EXPECT_EQ(ShownOfKind("Box").back().title, "Exit");
    EXPECT_EQ(ShownOfKind("Box").back().text, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
    EXPECT_TRUE(f9.Visible());
    EXPECT_TRUE(Frame().Visible());
    EXPECT_EQ(endCount_, 0);

    AnswerNextModal("Box", ClickButtonAnswer("Command1"));  // Yes
    // The Quit menu asks the same question; Yes sets QuitFlag and ends the program once.
    ChooseMenu(f9.Quit);
    EXPECT_EQ(TheModel().QuitFlag, 1);
    EXPECT_EQ(endCount_, 1);
}

TEST_F(WorksheetWindowBehaviourTest, TypedQuotesBecomeApostrophesAndFullCaptionBoxesRefuseKeys)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    TypeInto(f9.Comments[0], "the \"house\"");
    EXPECT_EQ(f9.Comments[0].Text(), "the 'house'");

    TextBox& name = f9.CaseName[0];
    // Wide letters are typed until the box refuses one; the text accepted is its full content, so
    // the limit is found without being written here.
    const QString full = TypeUntilRefused(name, QString(200, QLatin1Char('W')));
    ASSERT_LT(full.size(), 200) << "the name never filled its box";
    const int beeps = BeepCount();
    TypeInto(name, "W");
    EXPECT_EQ(name.Text(), full) << "a full box refuses the next key";
    // A refused key beeps once.
    EXPECT_EQ(BeepCount(), beeps + 1);
    // A full box still takes Backspace, which removes the last letter.
    TypeInto(name, "\b");
    EXPECT_EQ(name.Text(), full.left(full.size() - 1));
    EXPECT_FALSE(name.Locked()) << "the box stays open to every edit";
}

TEST_F(WorksheetWindowBehaviourTest, TabGoesThroughTheEntryBoxesInThePagesOrder)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    const Control* expected[] = {
        &f9.County[0], &f9.CaseNumber[0], &f9.CourtAddress[0], &f9.CaseName[0], &f9.CaseAdd[0],
    };
    const Control* at = nullptr;
    for (const Control* e : expected) {
        // Starting from no control gives the first entry box, and each later call steps on from
        // the control returned before.
        at = f9.NextInTabOrder(at);
        EXPECT_EQ(at, e) << (at ? ControlKindName(at->Kind()) : "none");
    }
    // Along a sheet's lines: the entry boxes only, Parent 1 before Parent 2, line after line.
    at = &f9.ValueBox("m4", 0);
    for (const char* next : {"f4", "m8", "f8", "m9"}) {
        at = f9.NextInTabOrder(at);
        EXPECT_EQ(at, &f9.ValueBox(next, 0)) << next;
    }
    // After the last entry box of the first sheet, f11, the next stop is the first comment box.
    EXPECT_EQ(f9.NextInTabOrder(&f9.ValueBox("f11", 0)), &f9.Comments[0]);
}

TEST_F(WorksheetWindowBehaviourTest, StartUpLaysOutTheWorksheetAndItsCentsMenus)
{
    // SetWorksheetCentsMenus reads this stored choice to set the check marks.
    Put("Kestrum_Md", "WSRounding", "ShowCents");
    LayOutWorksheetWindows();
    SetWorksheetCentsMenus();
    Form9& f9 = Page();
    EXPECT_TRUE(f9.ShowCents.Checked());
    EXPECT_FALSE(f9.NoCents.Checked());
    // Start-up fixes the face, the screen size and the print size, leaves both windows hidden and
    // makes the frame the page's MDI parent.
    EXPECT_EQ(TheModel().WorksheetFontName, "Tahoma");
    EXPECT_FLOAT_EQ(TheModel().WorksheetFontSize, 9.75f);
    EXPECT_EQ(TheModel().WorksheetPrintFontSize, 10);
    EXPECT_FALSE(f9.Visible());
    EXPECT_FALSE(Frame().Visible());
    EXPECT_EQ(f9.MdiParent(), &Frame());
    EXPECT_EQ(f9.Comments[0].Width(), f9.Comments[1].Width());
    EXPECT_EQ(f9.Comments[0].Width(), f9.Comments[2].Width());
}

} // namespace
