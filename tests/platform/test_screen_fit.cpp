// Reading a window as a user does: where each kind of control shows its words, what the check of
// a window reports when words are cut off or covered, and the lines of a two-line label kept
// apart at every size of the program's font.
#include "platform/Form.h"
#include "platform/Fonts.h"
#include "platform/ScreenMetrics.h"
#include "ScreenFit.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <optional>

using namespace platform;
namespace pt = platform::testing;

namespace {

class FitForm : public Form {
public:
    FitForm() : Form("FitForm")
    {
        SetClientSize(9000, 6000);
        Group.Move(120, 120, 4500, 2000);
        Group.SetCaption("Claimant's Income And Tax Status");
        Inside.Move(120, 300, 3000, 255);
        Inside.SetCaption("Gross Income/Mo.");
        Name.Move(5000, 120, 2400, 315);
        Name.SetText("Smith v. Smith");
        Go.Move(5000, 600, 2400, 420);
        Go.SetCaption("Child Support Calculator");
        Choice.Move(5000, 1200, 3000, 255);
        Choice.SetCaption("Head of Household");
        Note.Move(120, 2400, 2400, 510);
        Note.SetWordWrap(true);
        Note.SetCaption("No. of Children Qualified for Day Care Tax Credit");
        Panel.Move(5000, 2400, 3000, 1500);
        Panel.SetCaption("Panel");
        Printed.Move(120, 4200, 4000, 1500);
        for (Control* c : std::initializer_list<Control*>{&Group, &Inside, &Name, &Go, &Choice, &Note, &Printed})
            c->SetFontSize(8.25f);
    }
    Frame Group{this, "Group"};
    Label Inside{&Group, "Inside"};
    TextBox Name{this, "Name"};
    CommandButton Go{this, "Go"};
    OptionButton Choice{this, "Choice"};
    Label Note{this, "Note"};
    Frame Panel{this, "Panel"};
    PictureBox Printed{this, "Printed"};
    CommandButton Over{&Printed, "Over"};
};

class ScreenFitTest : public pt::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        RegisterBundledFonts();
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        screen_.reset();
    }
    std::optional<FakeScreenScope> screen_;
};

TEST_F(ScreenFitTest, EachKindShowsItsWordsInsideItsRoom)
{
    FitForm f;
    f.Over.SetVisible(false);
    f.Printed.Print("Total Support:");
    f.Show();
    struct Case {
        const Control* control;
        QString text;
    };
    const Case cases[] = {
        {&f.Group, "Claimant's Income And Tax Status"}, {&f.Inside, "Gross Income/Mo."},
        {&f.Name, "Smith v. Smith"},                      {&f.Go, "Child Support Calculator"},
        {&f.Choice, "Head of Household"},                 {&f.Printed, "Total Support:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Name().toStdString());
        const std::vector<ShownText> texts = c.control->ShownTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_TRUE(texts[0].room.contains(texts[0].needed));
        EXPECT_GE(texts[0].needed.height(), c.control->Widget()->fontMetrics().height());
    }
    // The wrapped note needs two lines, each a font height.
    const std::vector<ShownText> note = f.Note.ShownTexts();
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0].needed.height(), 2 * f.Note.Widget()->fontMetrics().height());
    EXPECT_TRUE(pt::UnreadableTexts(f).isEmpty()) << pt::UnreadableTexts(f).join('\n').toStdString();
}

TEST_F(ScreenFitTest, ReportsWordsCutOffOrCovered)
{
    struct Case {
        const char* fault;
        std::function<void(FitForm&)> make;
        const char* report;  // the start of the one line expected
    };
    const Case cases[] = {
        {"a label too narrow", [](FitForm& f) { f.Inside.SetWidth(600); }, "Inside \"Gross Income/Mo.\": cut off"},
        {"a wrapped label one line short", [](FitForm& f) { f.Note.SetHeight(300); },
         "Note \"No. of Children"},
        {"a button narrower than its caption", [](FitForm& f) { f.Go.SetWidth(900); },
         "Go \"Child Support Calculator\": cut off"},
        {"a frame narrower than its caption", [](FitForm& f) { f.Group.SetWidth(1500); },
         "Group \"Claimant's Income And Tax Status\": cut off"},
        {"a label reaching past its frame", [](FitForm& f) { f.Inside.Move(3600, 300, 3000, 255); },
         "Inside \"Gross Income/Mo.\": cut off"},
        {"a box too low for its text", [](FitForm& f) { f.Name.SetHeight(150); }, "Name \"Smith v. Smith\": cut off"},
        {"a control on a frame's caption", [](FitForm& f) { f.Inside.SetTop(60); }, "Inside covers"},
        {"a button on a sibling's words", [](FitForm& f) { f.Go.Move(5000, 150, 2400, 420); }, "Go covers"},
        {"a button on a picture's printed line",
         [](FitForm& f) {
             f.Printed.Print("Total Support:");
             f.Over.Move(600, 60, 1200, 375);
         },
         "Over covers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        FitForm f;
        f.Over.SetVisible(false);
        f.Over.SetVisible(true);
        f.Over.Move(2500, 1000, 1200, 375);
        c.make(f);
        f.Show();
        const QStringList problems = pt::UnreadableTexts(f);
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].startsWith(QString::fromLatin1(c.report))) << problems[0].toStdString();
    }
}

TEST_F(ScreenFitTest, DesignedCoversAndHiddenControlsAreNotFaults)
{
    FitForm f;
    f.Printed.Print("Total Support:");
    f.Over.Move(0, 0, 3000, 1000);  // over every printed line
    f.Show();
    ASSERT_EQ(pt::UnreadableTexts(f).size(), 1);
    const pt::AllowedCover allowed[] = {{"FitForm", "Over", "Printed", "the button stands for the printed lines"}};
    EXPECT_TRUE(pt::UnreadableTexts(f, allowed).isEmpty());
    const pt::AllowedCover otherWindow[] = {{"Form5", "Over", "Printed", "another window's exception"}};
    EXPECT_EQ(pt::UnreadableTexts(f, otherWindow).size(), 1);
    f.Over.SetVisible(false);
    EXPECT_TRUE(pt::UnreadableTexts(f).isEmpty());
    f.Printed.SetVisible(false);
    f.Inside.SetWidth(300);
    f.Group.SetVisible(false);  // hidden with its frame: nothing to read
    EXPECT_TRUE(pt::UnreadableTexts(f).isEmpty());
}

// At some sizes the program's font spaces its lines closer than its height; a label still stacks
// its lines a font height apart, as it measures them.
TEST_F(ScreenFitTest, TwoLineLabelKeepsItsLinesApartAtEverySize)
{
    if (!FontInstalled("Tahoma"))
        GTEST_SKIP() << "no Tahoma on this system";
    for (const float size : {6.0f, 7.92f, 8.25f, 9.0f, 9.75f, 12.0f, 12.48f, 14.85f}) {
        SCOPED_TRACE(size);
        FitForm f;
        f.Note.SetFontSize(size);
        f.Note.SetWordWrap(false);
        f.Note.SetCaption("H\nH");
        f.Note.SetHeight(2000);
        f.SetBackColor(FromRGB(255, 255, 255));
        f.Note.SetBackColor(FromRGB(255, 255, 255));
        f.Note.SetForeColor(0);
        f.Show();
        const int lineH = f.Note.Widget()->fontMetrics().height();
        EXPECT_EQ(f.Note.ShownTexts().at(0).needed.height(), 2 * lineH);
        // Down the left stem of the two letters: the second starts one font height below the first.
        const QImage img = f.Note.Widget()->grab().toImage();
        auto ink = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
        int top = -1, stem = -1;
        for (int y = 0; y < img.height() && top < 0; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (ink(x, y)) {
                    top = y;
                    stem = x;
                    break;
                }
        ASSERT_GE(top, 0);
        int y = top;
        while (y < img.height() && ink(stem, y))
            ++y;
        while (y < img.height() && !ink(stem, y))
            ++y;
        EXPECT_EQ(y - top, lineH);
    }
}

} // namespace
