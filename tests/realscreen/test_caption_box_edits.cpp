// The worksheet's court address box full, on a real screen with the X server's keyboard: a
// letter that would take it past what prints whole is refused, and the box goes on taking every
// edit that leaves it fitting - Ctrl+A and typing, Home and Delete, Ctrl+X, Ctrl+V over its
// selection, Backspace.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "worksheet/Form9.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace platform;

namespace realscreen {
namespace {

const QString kLongAddress =
    QStringLiteral("Circuit Court for Prince George's County, 14735 Main Street, Upper Marlboro, MD 20772");

class CaptionBoxTest : public RealScreenTest {};

TEST_F(CaptionBoxTest, AFullCourtAddressTakesEveryEditThatLeavesItFitting)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* f9 = static_cast<Form9*>(Worksheet().open(*f1));
        ASSERT_NE(f9, nullptr);
        TextBox& box = f9->CourtAddress[0];
        // The longest start of the address that fits: the box full.
        const QString full = OnGui([f9, &box] {
            qsizetype n = 0;
            while (n < kLongAddress.size() && f9->CaptionTextFits(box, kLongAddress.left(n + 1)))
                ++n;
            return kLongAddress.left(n);
        });
        ASSERT_LT(full.size(), kLongAddress.size());
        ClickOn(box);
        ASSERT_TRUE(WaitFor([f9, &box] { return QtFocusedControl(*f9) == &box; })) << "the box did not take the focus";
        const auto shows = [&box](const QString& text) {
            return WaitFor([&box, text] { return box.Text() == text; }, 3000);
        };
        const auto shown = [&box] { return OnGui([&box] { return box.Text(); }).toStdString(); };

        const struct {
            const char* name;
            std::function<void()> keys;
            QString expected;
        } edits[] = {
            {"Backspace", [] { XKey(QStringLiteral("BackSpace")); }, full.chopped(1)},
            {"Ctrl+A, then typing",
             [] {
                 XKey(QStringLiteral("ctrl+a"));
                 XType(QStringLiteral("Upper Marlboro"));
             },
             QStringLiteral("Upper Marlboro")},
            {"Home, then Delete",
             [] {
                 XKey(QStringLiteral("Home"));
                 XKey(QStringLiteral("Delete"));
             },
             full.mid(1)},
            {"Ctrl+A, then Ctrl+X",
             [] {
                 XKey(QStringLiteral("ctrl+a"));
                 XKey(QStringLiteral("ctrl+x"));
             },
             QString()},
            {"Ctrl+A, then Ctrl+V",
             [] {
                 OnGui([] { QGuiApplication::clipboard()->setText(QStringLiteral("Anne Arundel County")); });
                 XKey(QStringLiteral("ctrl+a"));
                 XKey(QStringLiteral("ctrl+v"));
             },
             QStringLiteral("Anne Arundel County")},
        };
        for (const auto& e : edits) {
            SCOPED_TRACE(e.name);
            OnGui([&box, &full] { box.SetText(full); });
            XKey(QStringLiteral("End"));
            // The letter refused, then the edit.
            XType(kLongAddress.mid(full.size(), 1));
            e.keys();
            EXPECT_TRUE(shows(e.expected)) << "the box shows \"" << shown() << "\"";
        }
    });
}

// The whole address typed at the X server's keyboard, key after key, past what the box takes:
// once a key is refused, every key typed on is refused too, so the box holds the start of the
// address, never a narrow letter that came after a wide one refused ("...Upper Marlborol").
TEST_F(CaptionBoxTest, KeysTypedOnAfterARefusedOneAreRefusedToo)
{
    const QString address = QStringLiteral(
        "Circuit Court for Prince George's County, Courthouse, 14735 Main Street, Upper Marlboro, Maryland "
        "20772-9987, Room 1");
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* f9 = static_cast<Form9*>(Worksheet().open(*f1));
        ASSERT_NE(f9, nullptr);
        TextBox& box = f9->CourtAddress[0];
        ClickOn(box);
        ASSERT_TRUE(WaitFor([f9, &box] { return QtFocusedControl(*f9) == &box; })) << "the box did not take the focus";
        OnGui([&box] { box.SetText(QString()); });
        XType(address);
        // Ctrl+A after the last key: once the whole text is selected, every key typed has come.
        XKey(QStringLiteral("ctrl+a"));
        ASSERT_TRUE(WaitFor([&box] { return !box.Text().isEmpty() && box.SelLength() == box.Text().size(); }));
        const QString took = OnGui([&box] { return box.Text(); });
        EXPECT_LT(took.size(), address.size()) << "the box took the whole address";
        EXPECT_TRUE(address.startsWith(took)) << "the box holds \"" << took.toStdString() << "\"";
    });
}

} // namespace
} // namespace realscreen
