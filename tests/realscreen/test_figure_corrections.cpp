// A figure corrected or pasted on a real screen as people do, in the Claimant's Earned Wages box:
// a digit taken out of or put into the shown "$ 15,000.00" where the click put the caret counts
// as the digits left, and a figure copied with its "$" (and the blanks a statement or a web page
// gives it) pasted into the box's blank replaces the blank. A figure typed with its own commas is
// judged as typed: a digit that would leave a group of four after one is refused.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "model/TheModel.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace platform;

namespace realscreen {
namespace {

QString TextOf(const TextBox& box)
{
    return OnGui([&box] { return box.Text(); });
}

float Stored()
{
    return OnGui([] { return TheModel().ClaimIncome.EarnedAmt; });
}

struct Correction {
    const char* name;
    int at;           // the character of "$ 15,000.00" the click lands before
    const char* key;  // an X key name, or the character typed
    bool typed;
    const char* shown;  // the box at once
    float stored;
    const char* tabbed;  // the box after Tab
};

void PrintTo(const Correction& c, std::ostream* os) { *os << c.name; }

class FigureCorrectionTest : public RealScreenTest, public ::testing::WithParamInterface<Correction> {};

TEST_P(FigureCorrectionTest, TheFigureIsTheDigitsLeft)
{
    const Correction& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form12*>(ClaimantIncome().open(*f1));
        ASSERT_NE(w, nullptr);
        TextBox& box = w->ClaimEarned;
        const auto focused = [&box] { return HasKeyboard(box); };
        ASSERT_TRUE(WaitFor(focused));
        XType(QStringLiteral("15000"));
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("$ 15,000.00"); }, 3000)) << TextOf(box).toStdString();

        XClickAt(TextPointOf(box, c.at));
        ASSERT_TRUE(WaitFor(focused)) << "the box did not take the keyboard";
        ASSERT_TRUE(WaitFor([&box, &c] { return box.SelLength() == 0 && box.SelStart() == c.at; }, 3000))
            << "the click put the caret at " << OnGui([&box] { return box.SelStart(); });
        if (c.typed)
            XType(QString::fromUtf8(c.key));
        else
            XKey(QString::fromUtf8(c.key));
        EXPECT_TRUE(WaitFor([&box, &c] { return box.Text() == QString::fromUtf8(c.shown); }, 3000))
            << "the box shows " << TextOf(box).toStdString();
        EXPECT_TRUE(WaitFor([&c] { return TheModel().ClaimIncome.EarnedAmt == c.stored; }, 3000)) << "stored " << Stored();

        XKey(QStringLiteral("Tab"));
        EXPECT_TRUE(WaitFor([&box, &c] { return box.Text() == QString::fromUtf8(c.tabbed); }, 3000))
            << "after Tab the box shows " << TextOf(box).toStdString();
        EXPECT_EQ(Stored(), c.stored);
    });
}

// "$ 15,000.00": the "$" at 0, the comma at 4, the point at 8.
INSTANTIATE_TEST_SUITE_P(
    EarnedWages, FigureCorrectionTest,
    ::testing::Values(Correction{"ZeroTakenOut", 6, "BackSpace", false, "$ 1,500.00", 1500.0f, "$ 1,500.00"},
                      Correction{"DigitPutIn", 6, "5", true, "$ 150,500.00", 150500.0f, "$ 150,500.00"},
                      Correction{"ZeroDeleted", 5, "Delete", false, "$ 1,500.00", 1500.0f, "$ 1,500.00"},
                      Correction{"CommaDeleted", 4, "Delete", false, "$ 15000.00", 15000.0f, "$ 15,000.00"},
                      Correction{"PointTakenOut", 9, "BackSpace", false, "$ 1,500,000", 1500000.0f, "$ 1,500,000.00"}),
    [](const ::testing::TestParamInfo<Correction>& p) { return std::string(p.param.name); });

// Typed key by key into the blank "$ .00", the keyboard brought in with Shift+Tab (the blank's
// " .00" selected): a digit that runs into a comma the user typed is refused, and the figure is
// the one typed before it, also once the box is left.
class TypedCommaTest : public RealScreenTest {};

TEST_F(TypedCommaTest, ADigitRunningIntoACommaTypedIsRefused)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form12*>(ClaimantIncome().open(*f1));
        ASSERT_NE(w, nullptr);
        TextBox& box = w->ClaimEarned;
        const auto focused = [&box] { return HasKeyboard(box); };
        ASSERT_TRUE(WaitFor(focused));
        const struct {
            const char* typed;  // "|" for End
            const char* shown;
            float stored;
            const char* tabbed;
        } cases[] = {
            {"12,5000", "$12,500", 12500.0f, "$ 12,500.00"},
            {"1,0000", "$1,000", 1000.0f, "$ 1,000.00"},
            {"$1,2345", "$1,234", 1234.0f, "$ 1,234.00"},
            {"1,500|0", "$1,500", 1500.0f, "$ 1,500.00"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            XKey(QStringLiteral("Tab"));
            ASSERT_TRUE(WaitFor([w, &box] { return w->ActiveControl() != &box; }, 3000));
            OnGui([&box] {
                TheModel().ClaimIncome.EarnedAmt = 0.0f;
                box.SetText(QStringLiteral("$ .00"));
            });
            XKey(QStringLiteral("shift+Tab"));
            ASSERT_TRUE(WaitFor(focused)) << "Shift+Tab did not come back to the box";
            ASSERT_TRUE(WaitFor([&box] { return box.SelText() == QStringLiteral(" .00"); }, 3000));
            const QStringList parts = QString::fromUtf8(c.typed).split(QLatin1Char('|'));
            for (int k = 0; k < parts.size(); ++k) {
                if (k > 0)
                    XKey(QStringLiteral("End"));
                XType(parts[k]);
            }
            EXPECT_TRUE(WaitFor([&box, &c] { return box.Text() == QString::fromUtf8(c.shown); }, 3000))
                << "the box shows " << TextOf(box).toStdString();
            EXPECT_TRUE(WaitFor([&c] { return TheModel().ClaimIncome.EarnedAmt == c.stored; }, 3000))
                << "stored " << Stored();
            XKey(QStringLiteral("Tab"));
            EXPECT_TRUE(WaitFor([&box, &c] { return box.Text() == QString::fromUtf8(c.tabbed); }, 3000))
                << "after Tab the box shows " << TextOf(box).toStdString();
            EXPECT_EQ(Stored(), c.stored);
            XKey(QStringLiteral("shift+Tab"));
            ASSERT_TRUE(WaitFor(focused));
        }
    });
}

struct BlankPaste {
    const char* name;
    const char* pasted;  // UTF-8
    bool byTab;          // the box reached with Tab (its " .00" selected), else clicked after its "$"
    const char* shown;
};

void PrintTo(const BlankPaste& c, std::ostream* os) { *os << c.name; }

class BlankPasteTest : public RealScreenTest, public ::testing::WithParamInterface<BlankPaste> {};

TEST_P(BlankPasteTest, AFigureWithItsDollarSignReplacesTheBlank)
{
    const BlankPaste& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form12*>(ClaimantIncome().open(*f1));
        ASSERT_NE(w, nullptr);
        TextBox& box = w->ClaimEarned;
        ASSERT_EQ(TextOf(box), QStringLiteral("$ .00"));
        const auto focused = [&box] { return HasKeyboard(box); };
        if (c.byTab) {
            ASSERT_TRUE(WaitFor(focused));
            XKey(QStringLiteral("Tab"));
            XKey(QStringLiteral("shift+Tab"));
        } else {
            XClickAt(TextPointOf(box, 1));
        }
        ASSERT_TRUE(WaitFor(focused)) << "the box did not take the keyboard";
        OnGui([&c] { QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted)); });
        XKey(QStringLiteral("ctrl+v"));
        EXPECT_TRUE(WaitFor([&box, &c] { return box.Text() == QString::fromUtf8(c.shown); }, 3000))
            << "the box shows " << TextOf(box).toStdString();
        EXPECT_TRUE(WaitFor([] { return TheModel().ClaimIncome.EarnedAmt == 5000.0f; }, 3000)) << "stored " << Stored();
        XKey(QStringLiteral("Tab"));
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("$ 5,000.00"); }, 3000))
            << "after Tab the box shows " << TextOf(box).toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(
    EarnedWages, BlankPasteTest,
    ::testing::Values(BlankPaste{"StatementAfterClick", "$5,000.00", false, "$5,000.00"},
                      BlankPaste{"StatementAfterTab", "$5,000.00", true, "$5,000.00"},
                      BlankPaste{"MailAfterClick", "$ 5,000", false, "$ 5,000"},
                      BlankPaste{"CurrencyCellAfterTab", "$ 5,000.00 \n", true, "$ 5,000.00 "},
                      BlankPaste{"WebPageNoBreakSpaces", "\xc2\xa0$5,000\xc2\xa0", false, " $5,000 "},
                      BlankPaste{"DigitsAfterClick", "5,000", false, "$5,000"}),
    [](const ::testing::TestParamInfo<BlankPaste>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
