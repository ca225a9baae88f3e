// Layout tables: a row's style and its own values reach the control, the keyboard order comes
// from the table, and rows that do not fit the window are found.
#include "platform/ControlDump.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class LayoutForm : public Form {
public:
    LayoutForm() : Form("LayoutForm")
    {
        Rows.Add(0);
        Rows.Add(1);
        County.AddItem("Howard County");
        County.AddItem("Kent County");
    }
    Frame Group{this, "Group"};
    Label Caption{&Group, "Caption"};
    TextBox Amount{&Group, "Amount"};
    OptionButton Yes{&Group, "Yes"};
    OptionButton No{&Group, "No"};
    ComboBox County{this, "County"};
    PictureBox Picture{this, "Picture"};
    platform::Line Rule{this, "Rule"};
    Menu File{this, "File", "File"};
    ControlArray<Label> Rows{this, "Rows"};
};

constexpr OleColor kCyan = FromRGB(192, 255, 255);
constexpr OleColor kBlack = FromRGB(0, 0, 0);
constexpr ControlStyle kLockedBox{.kind = ControlKind::TextBox, .backColor = kCyan, .foreColor = kBlack, .locked = true};
constexpr ControlStyle kGroup{.kind = ControlKind::Frame, .fontSize = 9.75f, .fontBold = true};
constexpr ControlStyle kLabel{.kind = ControlKind::Label, .foreColor = FromRGB(255, 0, 0)};
constexpr ControlStyle kOption{.kind = ControlKind::OptionButton};
constexpr ControlStyle kCombo{.kind = ControlKind::ComboBox};
constexpr ControlStyle kPicture{.kind = ControlKind::PictureBox, .borderStyle = 0};
constexpr ControlStyle kLine{.kind = ControlKind::Line};
constexpr ControlStyle kMenu{.kind = ControlKind::Menu};

TEST(Layout, RowsTakeTheirStyleThenTheirOwnValues)
{
    LayoutForm f;
    constexpr LayoutRow rows[] = {
        Row("Group", kGroup, "Amounts", 120, 60, 4000, 2000).Font(8.25f),
        Row("Caption", kLabel, "Yearly amount over two lines", 120, 300, 1500, 405).Wrapped(),
        Row("Amount", kLockedBox, "$0", 1700, 300, 900, 285).Max(12).Hidden(),
        Row("Yes", kOption, "Yes", 120, 800, 900, 240),
        Row("No", kOption, "No", 1200, 800, 900, 240).Chosen().Disabled(),
        Row("County", kCombo, "Kent County", 120, 2200, 2000, 315),
        Row("Picture", kPicture, 120, 2600, 2000, 600),
        LineRow("Rule", kLine, 0, 3300, 4000, 3300),
        Row("Rows", kLabel, "Second", 120, 3400, 900, 210).Element(1),
    };
    const QStringList problems = ApplyLayout(f, rows);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    EXPECT_EQ(f.Group.Caption(), "Amounts");
    EXPECT_FLOAT_EQ(f.Group.FontSize(), 8.25f);  // the row's size over the style's
    EXPECT_TRUE(f.Group.FontBold());             // the style's bold stays
    EXPECT_FLOAT_EQ(f.Group.Width(), 4000);

    EXPECT_TRUE(f.Caption.WordWrap());
    EXPECT_EQ(f.Caption.ForeColor(), FromRGB(255, 0, 0));

    EXPECT_EQ(f.Amount.Text(), "$0");
    EXPECT_TRUE(f.Amount.Locked());
    EXPECT_EQ(f.Amount.BackColor(), kCyan);
    EXPECT_EQ(f.Amount.MaxLength(), 12);
    EXPECT_FALSE(f.Amount.Visible());
    EXPECT_FLOAT_EQ(f.Amount.Left(), 1700);

    EXPECT_TRUE(f.No.Value());
    EXPECT_FALSE(f.Yes.Value());
    EXPECT_FALSE(f.No.Enabled());

    EXPECT_EQ(f.County.ListIndex(), 1);  // the text picks the item already in the list
    EXPECT_EQ(f.Picture.BorderStyle(), 0);
    EXPECT_FLOAT_EQ(f.Rule.Y2(), 3300);
    EXPECT_EQ(f.Rows[1].Caption(), "Second");
    EXPECT_EQ(f.Rows[0].Caption(), "");
}

TEST(Layout, KeyboardOrderIsTheTablesThenTheWindowsControlOrder)
{
    LayoutForm f;
    constexpr LayoutRow rows[] = {
        Row("Amount", kLockedBox, 0, 0, 900, 285).Tab(1),
        Row("No", kOption, 0, 0, 900, 240).Tab(0),
        Row("County", kCombo, 0, 0, 900, 315).Tab(2),
        Row("Caption", kLabel, 0, 0, 900, 210),
    };
    ASSERT_TRUE(ApplyLayout(f, rows).isEmpty());
    std::vector<std::string> order(10);
    for (Control* c : f.Controls())
        if (c->Kind() != ControlKind::Menu)
            order.at(static_cast<std::size_t>(c->TabIndex())) = ControlKey(*c).toStdString();
    const std::vector<std::string> expected = {"No",  "Amount",  "County", "Group",   "Caption",
                                               "Yes", "Picture", "Rule",   "Rows(0)", "Rows(1)"};
    EXPECT_EQ(order, expected);
}

// A window that places its controls in code numbers them with rows that hold nothing else: the
// keyboard order is the table's, and the controls keep their place, text and state.
TEST(Layout, KeyboardRowsOnlyNumberTheirControls)
{
    LayoutForm f;
    f.Amount.Move(1700, 300, 900, 285);
    f.Amount.SetText("$0");
    f.Amount.SetVisible(false);
    f.No.SetEnabled(false);
    const QStringList before = DumpControls(f);
    constexpr LayoutRow rows[] = {
        KeyRow("County").Tab(2),
        KeyRow("Rows").Element(1).Tab(0),
        KeyRow("No").Tab(1),
    };
    ASSERT_TRUE(ApplyLayout(f, rows).isEmpty());
    EXPECT_EQ(f.Rows[1].TabIndex(), 0);
    EXPECT_EQ(f.No.TabIndex(), 1);
    EXPECT_EQ(f.County.TabIndex(), 2);
    EXPECT_EQ(f.Group.TabIndex(), 3);  // the rest follow in the window's order

    // Nothing but the keyboard order changed.
    const QStringList after = DumpControls(f);
    ASSERT_EQ(after.size(), before.size());
    const auto withoutOrder = [](QString line) {
        static const QRegularExpression order(QStringLiteral(" tabindex=\\S+"));
        return line.remove(order).toStdString();
    };
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(withoutOrder(after[i]), withoutOrder(before[i]));
}

TEST(Layout, RowsThatDoNotFitTheWindowAreFound)
{
    struct Case {
        const char* what;
        std::vector<LayoutRow> rows;
        const char* problem;
    };
    const Case cases[] = {
        {"unknown name", {Row("Amout", kLockedBox, 0, 0, 1, 1)}, "Amout: no such control"},
        {"missing element", {Row("Rows", kLabel, 0, 0, 1, 1).Element(2)}, "Rows(2): no such control"},
        {"wrong kind", {Row("Amount", kLabel, 0, 0, 1, 1)}, "Amount: a TextBox given a style for a Label"},
        {"two rows", {Row("Yes", kOption, 0, 0, 1, 1), Row("yes", kOption, 0, 0, 1, 1)}, "yes: has a second row"},
        {"repeated number",
         {Row("Yes", kOption, 0, 0, 1, 1).Tab(0), Row("No", kOption, 0, 0, 1, 1).Tab(0)},
         "No: keyboard number 0 is also Yes's"},
        {"gap in numbers",
         {Row("Yes", kOption, 0, 0, 1, 1).Tab(0), Row("No", kOption, 0, 0, 1, 1).Tab(2)},
         "keyboard numbers skip 1"},
        {"caption where there is none", {Row("Picture", kPicture, "Logo", 0, 0, 1, 1)}, "has no caption"},
        {"limit on a label", {Row("Caption", kLabel, 0, 0, 1, 1).Max(3)}, "has no MaxLength"},
        {"wrap on an option", {Row("Yes", kOption, 0, 0, 1, 1).Wrapped()}, "has no WordWrap"},
        {"chosen label", {Row("Caption", kLabel, 0, 0, 1, 1).Chosen()}, "has no Value"},
        {"line placed as a box", {Row("Rule", kLine, 0, 0, 1, 1)}, "use LineRow"},
        {"box placed as a line", {LineRow("Amount", kLockedBox, 0, 0, 1, 1)}, "has no end points"},
        {"menu", {Row("File", kMenu, 0, 0, 1, 1)}, "menus are built in code"},
        {"font on a line", {LineRow("Rule", kLine, 0, 0, 1, 1).Font(10)}, "has no font"},
        {"keyboard row for no control", {KeyRow("Amout").Tab(0)}, "Amout: no such control"},
        {"keyboard row without a number", {KeyRow("Amount")}, "Amount: a keyboard row without a number"},
        {"keyboard row with a state", {KeyRow("Amount").Hidden().Tab(0)}, "a keyboard row holds only its number"},
        {"keyboard row for a menu", {KeyRow("File").Tab(0)}, "a menu has no place in the keyboard order"},
        {"keyboard rows repeating a number",
         {KeyRow("Yes").Tab(0), Row("No", kOption, 0, 0, 1, 1).Tab(0)},
         "No: keyboard number 0 is also Yes's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutForm f;
        const QStringList problems = CheckLayout(f, c.rows);
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.problem))) << problems[0].toStdString();
    }
}

} // namespace
