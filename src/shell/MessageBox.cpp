#include "shell/MessageBox.h"

#include "platform/Errors.h"
#include "platform/Forms.h"
#include "runtime/Runtime.h"
#include "platform/TestHarness.h"
#include "platform/Wait.h"
#include "shell/ScaleTheme.h"
#include "model/TheModel.h"
#include "shell/DesignStyles.h"

#include <algorithm>

using namespace platform;
using namespace runtime;

Box::Box() : Form("Box")
{
    SetCaption(QString());
    SetClientSize(5340, 3090);
    SetFixedDialog(true);

    const FontSpec tahoma{QStringLiteral("Tahoma"), 8.25f};
    Text1.Move(210, 180, 4965, 675);
    Text1.SetMultiLine(true);
    Text1.SetLocked(true);
    Text1.SetFont(tahoma);
    Text1.SetBackColor(SystemColor(syscolor::ButtonFace));
    Text1.SetForeColor(SystemColor(syscolor::ButtonText));
    Text1.SetBorderStyle(0);
    Text1.SetTabStop(false);
    // The message is only read: a click on it leaves the keyboard with the buttons.
    Text1.SetTakesFocus(false);

    // Measuring surface only: the text is measured in its font, one line is its width.
    Picture1.Move(240, 270, 4935, 525);
    Picture1.SetFont(tahoma);
    Picture1.SetVisible(false);

    Command1.Move(1500, 1710, 1050, 420);
    Command1.SetTag(design::ButtonMarker);
    Command1.SetCaption(QStringLiteral("OK"));
    // Enter presses "Yes" or "OK" unless the user has moved to another button.
    Command1.SetDefault(true);
    Command2.Move(2790, 1710, 1050, 420);
    Command2.SetTag(design::ButtonMarker);
    Command2.SetCaption(QStringLiteral("No"));

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Box::Command1_Click()
{
    if (Command1.Caption() == QLatin1String("Yes")) {
        TheModel().BoxResult = 6;
        Unload();
        return;
    }
    TheModel().BoxResult = 0;
    if (Command1.Caption() == QLatin1String("OK"))
        Unload();
}

void Box::Command2_Click()
{
    if (Command2.Caption() == QLatin1String("No")) {
        TheModel().BoxResult = 7;
        Unload();
        return;
    }
    TheModel().BoxResult = 0;
    if (Command2.Caption() == QLatin1String("OK"))
        Unload();
}

int ShowMessage(const QString& Text, int Buttons, const QString& Title)
{
    Box& box = FormInstance<Box>();
    ScaleAndThemeForm(box);
    box.SetCaption(Title);

    const bool yesNo = Buttons == 4;
    if (yesNo) {
        box.Command1.SetCaption(QStringLiteral("Yes"));
        box.Command2.SetCaption(QStringLiteral("No"));
        box.Command1.SetVisible(true);
        box.Command2.SetVisible(true);
    } else {
        box.Command1.SetCaption(QStringLiteral("OK"));
        box.Command2.SetCaption(QStringLiteral("OK"));
        box.Command1.SetVisible(true);
        box.Command2.SetVisible(false);
    }
    // Escape answers a notice with its "OK", as the system's boxes do; a question without a
    // Cancel button waits for "Yes" or "No".
    box.Command1.SetCancel(!yesNo);

    // The window is as wide as the text with the same margin either side as Windows leaves
    // (the text's own distance from the left edge), and never narrower than its buttons with
    // that margin; a text longer than one line keeps the designed width and wraps in it. The
    // text area gets at least one spare line under the text.
    const double W = box.Picture1.TextWidth(Text);
    const double H = box.Picture1.TextHeight(Text);
    const double lineWidth = box.Picture1.Width();
    const float margin = box.Text1.Left();
    const float buttonsWidth = yesNo ? box.Command1.Width() + box.Command2.Width() + 750 : box.Command1.Width();
    double lines = 2;
    if (W < lineWidth) {
        const float textWidth = static_cast<float>(W) + box.Text1.TextMarginsWidth();
        const float inner = std::max(textWidth, buttonsWidth) + 2 * margin;
        box.SetWidth(inner + box.FrameWidthTwips());
        box.Text1.SetWidth(textWidth);
    } else {
        box.Text1.SetWidth(box.ScaleWidth() - 2 * margin);
        lines = Int(W / lineWidth) + 2;
    }
    // A short text must not cut the title: the title bar would elide it ("Browse...t Found").
    box.SetWidth(std::max(box.Width(), box.CaptionFitWidth()));
    // Every line the text wraps into, and a spare one, always fit.
    box.Text1.SetText(Text);
    const double wrapped = box.Picture1.TextHeight(QStringLiteral("X")) * (box.Text1.LineCount() + 1);
    box.Text1.SetHeight(static_cast<float>(std::max(H * lines, wrapped) + 100));
    const float buttonTop = box.Text1.Top() + box.Text1.Height();
    box.Command1.SetTop(buttonTop);
    box.Command2.SetTop(buttonTop);
    box.SetHeight(box.Command1.Top() + box.Command1.Height() + 700);

    // Centred on the window's inner width, where the buttons stand.
    const float width = box.ScaleWidth();
    if (yesNo) {
        const float left = (width - buttonsWidth) / 2;
        box.Command1.SetLeft(left);
        box.Command2.SetLeft(left + box.Command1.Width() + 750);
    } else {
        box.Command1.SetLeft((width - box.Command1.Width()) / 2);
    }

    if (IsTestMode())
        testing::Log(QStringLiteral("Box"), Title, Text, yesNo ? QStringLiteral("Yes/No") : QStringLiteral("OK"));
    Beep();
    box.CenterOnScreen();
    box.ShowModal(nullptr);

    // Closed without a button: the window may only be hidden; it must not survive into the next
    // message, which lays it out afresh.
    if (Box* still = LoadedInstance<Box>(); still != nullptr && still == &box && !box.Unloading())
        box.Unload();

    const int result = TheModel().BoxResult;
    TheModel().BoxResult = 0;
    return result;
}

void ReturnToBox(Control& box)
{
    if (!box.CanTakeFocus())
        return;
    if (!box.HasFocus())
        box.SetFocus();
    if (auto* text = dynamic_cast<TextBox*>(&box)) {
        text->SetSelStart(0);
        text->SetSelLength(static_cast<int>(text->Text().size()));
    }
}

void KeyboardBackToBox(Control& box)
{
    const Form* window = box.ParentForm();
    if (window == nullptr)
        return;
    // A command button or a tab clicked is the user's command; reached with the keyboard, it is
    // where the keyboard went on to.
    const Control* now = window->ActiveControl();
    const bool command = now != nullptr && now->TakingFocusByClick() &&
                         (now->Kind() == ControlKind::CommandButton || now->Kind() == ControlKind::TabControl);
    if (now == nullptr || command)
        return;
    ReturnToBox(box);
}

namespace {
void FocusForMessage(Control& box, bool beepFirst)
{
    Try([&] {
        if (box.CanTakeFocus())
            box.SetFocus();
    });
    if (beepFirst)
        Beep();
}
} // namespace

int RefuseEntry(Control& box, const QString& Text, const QString& Title, bool beepFirst)
{
    FocusForMessage(box, beepFirst);
    ShowMessage(Text, 0, Title);
    ReturnToBox(box);
    return 1;
}

bool AskToReEnter(Control& box, const QString& Text, const QString& Title, bool beepFirst)
{
    FocusForMessage(box, beepFirst);
    if (ShowMessage(Text, 4, Title) != 6)
        return false;
    ReturnToBox(box);
    return true;
}

