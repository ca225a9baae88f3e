// The program's message box: its layout by the measured text, its answers and its reset.
#include "ShellTestSupport.h"

#include "runtime/Runtime.h"
#include "shell/MessageBox.h"
#include "shell/ScaleTheme.h"
#include "model/TheModel.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

using namespace platform;
namespace pt = platform::testing;

namespace {

struct BoxLayout {
    float width = 0, height = 0, innerWidth = 0;
    float textTop = 0, textHeight = 0, textLeft = 0, textWidth = 0, textMargins = 0;
    int textLines = 0;
    float c1Left = 0, c1Top = 0, c1Width = 0, c1Height = 0;
    float c2Left = 0;
    bool c1Visible = false, c2Visible = false;
    QString c1Caption, c2Caption, caption, text;
    float lineWidth = 0, measuredW = 0, measuredH = 0;
    float captionFit = 0;  // the width at which the title shows whole
};

class MessageBoxTest : public ShellTest {
protected:
    // Shows the message, records the box as the user sees it, then clicks `button`.
    int ShowAndRecord(const QString& text, int buttons, const QString& title, const QString& button = "Command1")
    {
        pt::AnswerNextModal("Box", [this, text, button](Form& f) {
            auto& box = static_cast<Box&>(f);
            layout_.width = box.Width();
            layout_.height = box.Height();
            layout_.innerWidth = box.ScaleWidth();
            layout_.textLeft = box.Text1.Left();
            layout_.textWidth = box.Text1.Width();
            layout_.textMargins = box.Text1.TextMarginsWidth();
            layout_.textLines = box.Text1.LineCount();
            layout_.textTop = box.Text1.Top();
            layout_.textHeight = box.Text1.Height();
            layout_.c1Left = box.Command1.Left();
            layout_.c1Top = box.Command1.Top();
            layout_.c1Width = box.Command1.Width();
            layout_.c1Height = box.Command1.Height();
            layout_.c2Left = box.Command2.Left();
            layout_.c1Visible = box.Command1.Visible();
            layout_.c2Visible = box.Command2.Visible();
            layout_.c1Caption = box.Command1.Caption();
            layout_.c2Caption = box.Command2.Caption();
            layout_.caption = box.Caption();
            layout_.text = box.Text1.Text();
            layout_.lineWidth = box.Picture1.Width();
            layout_.measuredW = box.Picture1.TextWidth(text);
            layout_.measuredH = box.Picture1.TextHeight(text);
            layout_.captionFit = box.CaptionFitWidth();
            pt::ClickButtonAnswer(button)(f);
        });
        return ShowMessage(text, buttons, title);
    }

    // A text whose measured width on the box's measuring surface is exactly one line.
    static std::optional<QString> TextOfExactlyOneLine()
    {
        Box& box = FormInstance<Box>();
        ScaleAndThemeForm(box);
        const float target = box.Picture1.Width();
        std::optional<QString> found;
        const QString pairs[] = {"ai", "e.", "ol", "n,", "xi", "Wi"};
        for (const QString& pair : pairs) {
            for (int n = 0; n < 120 && !found; ++n) {
                for (int m = 0; m < 120; ++m) {
                    const QString t = QString(n, pair[0]) + QString(m, pair[1]);
                    const float w = box.Picture1.TextWidth(t);
                    if (w == target) {
                        found = t;
                        break;
                    }
                    if (w > target)
                        break;
                }
            }
            if (found)
                break;
        }
        box.Unload();
        FlushUnloadedForms();
        return found;
    }

    BoxLayout layout_;
};

TEST_F(MessageBoxTest, ShortTextGetsTwoLinesAndANarrowWindow)
{
    const int result = ShowAndRecord("Please ReEnter", 0, "Entry Error");

    EXPECT_EQ(result, 0);
    EXPECT_EQ(layout_.caption, "Entry Error");
    EXPECT_EQ(layout_.text, "Please ReEnter");
    ASSERT_LT(layout_.measuredW, layout_.lineWidth);
    // The text on one line with the same margin right as left; the window no narrower than its
    // button with that margin, which stands centred on the window's inner width; wider only when
    // the title needs it.
    EXPECT_FLOAT_EQ(layout_.textWidth, layout_.measuredW + layout_.textMargins);
    EXPECT_EQ(layout_.textLines, 1);
    const float fromText = std::max(layout_.textWidth, layout_.c1Width) + 2 * layout_.textLeft;
    EXPECT_FLOAT_EQ(layout_.width, std::max(fromText + (layout_.width - layout_.innerWidth), layout_.captionFit));
    EXPECT_FLOAT_EQ(layout_.textHeight, layout_.measuredH * 2 + 100);
    EXPECT_FLOAT_EQ(layout_.c1Top, layout_.textTop + layout_.textHeight);
    EXPECT_FLOAT_EQ(layout_.height, layout_.c1Top + layout_.c1Height + 700);
    EXPECT_FLOAT_EQ(layout_.c1Left, (layout_.innerWidth - layout_.c1Width) / 2);
    EXPECT_TRUE(layout_.c1Visible);
    EXPECT_FALSE(layout_.c2Visible);
    EXPECT_EQ(layout_.c1Caption, "OK");
}

TEST_F(MessageBoxTest, LinesFollowTheTextWidth)
{
    const std::optional<QString> oneLine = TextOfExactlyOneLine();
    ASSERT_TRUE(oneLine.has_value()) << "no text measures exactly one line";

    // Exactly one line counts as not fitting: Int(1) + 2 lines, the window keeps its width and
    // the text wraps inside its margins.
    ShowAndRecord(*oneLine, 0, "Exact");
    ASSERT_EQ(layout_.measuredW, layout_.lineWidth);
    EXPECT_FLOAT_EQ(layout_.textHeight, layout_.measuredH * 3 + 100);
    EXPECT_FLOAT_EQ(layout_.textWidth, layout_.innerWidth - 2 * layout_.textLeft);
    const float designWidth = layout_.width;

    // Three times as wide (and less than four): Int(3) + 2 lines.
    QString wide;
    Box& probe = FormInstance<Box>();
    while (probe.Picture1.TextWidth(wide) < 3 * probe.Picture1.Width())
        wide += QStringLiteral("Word ");
    probe.Unload();
    FlushUnloadedForms();
    ShowAndRecord(wide, 0, "Wide");
    ASSERT_GE(layout_.measuredW, 3 * layout_.lineWidth);
    ASSERT_LT(layout_.measuredW, 4 * layout_.lineWidth);
    EXPECT_FLOAT_EQ(layout_.textHeight, layout_.measuredH * std::max(5, layout_.textLines + 1) + 100);
    EXPECT_FLOAT_EQ(layout_.width, designWidth);
    // However the words wrap, every line and a spare one fit the text area.
    EXPECT_GE(layout_.textHeight, layout_.measuredH * (layout_.textLines + 1) + 100);
}

// A short text once made a box too narrow for its title, which the title bar then cut
// ("Browse...t Found"). The title, in a bold title font of at least 11 points, and the room of an
// icon and three title buttons as wide as the caption bar is tall, fit the box's outer width.
TEST_F(MessageBoxTest, TheTitleShowsWholeOverAShortText)
{
    const struct {
        const char* text;
        const char* title;
    } messages[] = {
        {"Could not find your Browser", "Browser Not Found"},
        {"Web Page Not Opened", "URL Failed"},
        {"Please ReEnter", "Entry Error"},
        {"OK", "The Title Of This Message Is Far Longer Than Its Text"},
        {NoUpdatePageText, NoUpdatePageTitle},
    };
    const ScreenInfo screens[] = {{800, 600, 15, 15}, {1920, 1080, 12, 12}};
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setPointSizeF(std::max(11.0, titleFont.pointSizeF()));
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    for (const ScreenInfo& screen : screens) {
        SetFakeScreen(screen);
        for (const auto& m : messages) {
            SCOPED_TRACE(::testing::Message() << m.title << " at " << screen.twipsPerPixelX << " twips/pixel");
            ShowAndRecord(QString::fromLatin1(m.text), 0, QString::fromLatin1(m.title));
            EXPECT_EQ(layout_.caption, m.title);
            const double widthPx = layout_.width / screen.twipsPerPixelX;
            EXPECT_GE(widthPx, metrics.horizontalAdvance(QString::fromLatin1(m.title)) + 4 * 22);
            // Widened for its title only as far as needed, and still on the screen.
            if (layout_.measuredW < layout_.lineWidth) {
                const float fromText = std::max(layout_.textWidth, layout_.c1Width) + 2 * layout_.textLeft;
                EXPECT_FLOAT_EQ(layout_.width,
                                std::max(fromText + (layout_.width - layout_.innerWidth), layout_.captionFit));
            }
            EXPECT_LE(widthPx, screen.widthPx);
            // The OK button stays in the middle of the wider box.
            EXPECT_FLOAT_EQ(layout_.c1Left, (layout_.innerWidth - layout_.c1Width) / 2);
        }
    }
}

TEST_F(MessageBoxTest, YesNoPairIsCentredWithAGap)
{
    const QString texts[] = {"Quit?", "Have You Saved Your Case Data? -  Do You Want To Quit Program?"};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        ShowAndRecord(text, 4, "Exit");
        EXPECT_EQ(layout_.c1Caption, "Yes");
        EXPECT_EQ(layout_.c2Caption, "No");
        EXPECT_TRUE(layout_.c1Visible);
        EXPECT_TRUE(layout_.c2Visible);
        // Centred on the window's inner width with the text's margin at least either side, even
        // for a question shorter than the pair.
        EXPECT_FLOAT_EQ(layout_.c1Left, (layout_.innerWidth - (1050 + 1050 + 750)) / 2);
        EXPECT_FLOAT_EQ(layout_.c2Left, layout_.c1Left + 1050 + 750);
        EXPECT_GE(layout_.c1Left, layout_.textLeft);
        EXPECT_EQ(layout_.textLines, 1);
        EXPECT_LE(layout_.textLeft + layout_.textWidth, layout_.innerWidth - layout_.textLeft);
    }
}

TEST_F(MessageBoxTest, AnswersAndTheirReset)
{
    const struct {
        int buttons;
        const char* answer;  // a button, or nullptr to close the window without one
        int expected;
    } cases[] = {
        {4, "Command1", 6}, {4, "Command2", 7}, {0, "Command1", 0},
        {48, "Command1", 0}, {4, nullptr, 0},    {0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.buttons << " " << (c.answer ? c.answer : "close"));
        pt::ClearLog();
        const int beeps = pt::BeepCount();
        if (c.answer != nullptr)
            pt::AnswerNextModal("Box", pt::ClickButtonAnswer(c.answer));
        else
            pt::AnswerNextModal("Box", [](Form& f) { pt::CloseByUser(f); });

        EXPECT_EQ(ShowMessage("Are You Sure?", c.buttons, "Question"), c.expected);

        EXPECT_EQ(TheModel().BoxResult, 0);
        EXPECT_FALSE(platform::IsFormLoaded("Box"));
        EXPECT_EQ(pt::BeepCount(), beeps + 1);
        const auto logged = pt::ShownOfKind("Box");
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].title, "Question");
        EXPECT_EQ(logged[0].text, "Are You Sure?");
        EXPECT_EQ(logged[0].buttons, c.buttons == 4 ? "Yes/No" : "OK");
    }
}

TEST_F(MessageBoxTest, ClosedByHidingStillLeavesNoWindowBehind)
{
    pt::AnswerNextModal("Box", pt::CloseAnswer());
    EXPECT_EQ(ShowMessage("Note", 4, "Hidden"), 0);
    EXPECT_FALSE(platform::IsFormLoaded("Box"));

    // The next message lays the window out from its design again.
    ShowAndRecord("Note", 0, "Again");
    EXPECT_FLOAT_EQ(layout_.textWidth, layout_.measuredW + layout_.textMargins);
    EXPECT_FLOAT_EQ(layout_.lineWidth, 4935);
}

TEST_F(MessageBoxTest, TakesTheUsersButtonLookAndPalette)
{
    Put("Pellanor2024", "BackColor", "255");
    Put("Pellanor2024", "ScreenDefault", "PN");
    pt::AnswerNextModal("Box", [](Form& f) {
        auto& box = static_cast<Box&>(f);
        EXPECT_EQ(box.Command1.BackColor(), 255);
        EXPECT_EQ(box.Command2.BackColor(), 255);
        EXPECT_EQ(box.BackColor(), FromRGB(237, 233, 216));
        EXPECT_EQ(box.Text1.BackColor(), FromRGB(237, 233, 216));
        EXPECT_EQ(box.Text1.ForeColor(), FromRGB(1, 0, 0));
        pt::ClickButtonAnswer("Command1")(f);
    });
    ShowMessage("Themed", 0, "Look");
}

TEST_F(MessageBoxTest, TheKeyboardAnswersWithTheFocusedButton)
{
    // The first button has the focus as the box opens: Return presses it, Tab moves to the next.
    struct Case {
        int buttons;
        std::vector<int> keys;
        int result;
    };
    const Case cases[] = {
        {0, {keys::Return}, 0},
        {4, {keys::Return}, 6},
        {4, {keys::Tab, keys::Return}, 7},
        {4, {keys::Tab, keys::Space}, 7},
    };
    for (const Case& c : cases) {
        pt::AnswerNextModal("Box", [&c](Form& f) {
            for (int key : c.keys)
                pt::PressKey(f, key);
        });
        EXPECT_EQ(ShowMessage("Proceed?", c.buttons, "Keys"), c.result) << c.buttons << " " << c.keys.size();
        EXPECT_FALSE(platform::IsFormLoaded("Box"));
    }
}

TEST_F(MessageBoxTest, AClickOnTheTextLeavesTheKeyboardWithTheButtons)
{
    // After a click on the message, Enter presses "OK" or "Yes"; Escape presses "OK" and is
    // ignored by a Yes/No question, which then still answers Enter.
    struct Case {
        int buttons;
        std::vector<int> keys;
        int result;
    };
    const Case cases[] = {
        {0, {keys::Return}, 0},
        {4, {keys::Return}, 6},
        {0, {keys::Escape}, 0},
        {4, {keys::Escape, keys::Return}, 6},
        {4, {keys::Tab, keys::Escape, keys::Return}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.buttons << " " << c.keys.front() << " " << c.keys.size());
        pt::AnswerNextModal("Box", [&c](Form& f) {
            auto& box = static_cast<Box&>(f);
            Control* before = box.ActiveControl();
            ASSERT_EQ(before, &box.Command1);
            pt::Click(box.Text1);
            EXPECT_EQ(box.ActiveControl(), before);
            EXPECT_FALSE(box.Text1.CanTakeFocus());
            EXPECT_EQ(box.Text1.Widget()->focusPolicy(), Qt::NoFocus);
            for (std::size_t i = 0; i < c.keys.size(); ++i) {
                if (i > 0) {
                    ASSERT_TRUE(platform::IsFormLoaded("Box")) << "answered by key " << c.keys[i - 1];
                }
                pt::PressKey(f, c.keys[i]);
            }
        });
        EXPECT_EQ(ShowMessage("Proceed?", c.buttons, "Keys"), c.result);
        EXPECT_FALSE(platform::IsFormLoaded("Box"));
    }
}

} // namespace
