// Where the window manager shows the windows opened from another on a real screen: each opens
// from its own command centred over the window that opened it (frames as the X server has them),
// wholly on the screen, and the find dialog clear of the preview's menu bar and page buttons.
// The table covers every window of the program's own list of them (WindowsOpenedFromAnother).
#include "RealScreen.h"
#include "Windows.h"
#include "XSession.h"

#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "alimony/Form4.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "caseentry/Form1.h"
#include "engineui/Form10.h"
#include "income/BusinessWindow.h"
#include "income/Form12.h"
#include "income/Form23.h"
#include "income/FormBus.h"
#include "parenting/Form16.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "results/Form18.h"
#include "results/Form5.h"
#include "results/FormBonusCS.h"
#include "shell/Form14.h"
#include "shell/Form17.h"
#include "shell/Form2.h"
#include "shell/Form20.h"
#include "shell/FormFind.h"
#include "shell/FormScaling.h"
#include "shell/FormVS.h"
#include "shell/OpenedWindows.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>

using namespace platform;

namespace realscreen {
namespace {

// The window manager draws frames of its own, up to some ten pixels lower and six narrower than
// the one the program sizes its windows for (a fixed dialog's lower still, having no grip at its
// foot), so a dialog centred by the program stands up to half that off the middle of its
// opener's frame, most over a maximised opener, whose frame is the screen.
constexpr double kPixels = 6;

struct Opened {
    Form* dialog = nullptr;
    Form* opener = nullptr;
};

struct DialogPlace {
    const char* name;
    // Opens the dialog from its command; both windows once the dialog is active on the screen
    // (a null dialog, with a test failure, when it does not come).
    std::function<Opened(Form1&)> open;
    bool belowPreviewBars;  // clear of the opener's menu bar and page buttons
};

void PrintTo(const DialogPlace& d, std::ostream* os) { *os << d.name; }

class DialogPlaceTest : public RealScreenTest, public ::testing::WithParamInterface<DialogPlace> {};

// The window's frame once the window manager has framed and mapped it.
std::optional<QRect> MappedFrame(const Form& f)
{
    const unsigned long id = XIdOf(f);
    std::optional<QRect> frame;
    WaitFor([&] { return (frame = FrameOnScreen(id)).has_value(); });
    return frame;
}

// The bottom of the preview's menu bar and page buttons on the screen: the lowest of the bars,
// measured inside the window, from where the X server has the window's own area.
int BarsBottomOnScreen(const Form& preview)
{
    const std::optional<QPoint> origin = OriginOnScreen(XIdOf(preview));
    if (!origin)
        return -1;
    const int inside = OnGui([&preview] {
        const QWidget* window = preview.Window();
        std::vector<const QWidget*> bars;
        for (const QMenuBar* m : window->findChildren<QMenuBar*>())
            if (m->isVisible())
                bars.push_back(m);
        for (const QToolButton* b : window->findChildren<QToolButton*>())
            if (b->isVisible())
                bars.push_back(b->parentWidget());
        int bottom = -1;
        for (const QWidget* bar : bars)
            bottom = std::max(bottom, bar->mapTo(window, QPoint(0, bar->height())).y());
        return bottom;
    });
    return inside < 0 ? -1 : origin->y() + inside;
}

TEST_P(DialogPlaceTest, OpensCentredOverTheWindowThatOpenedIt)
{
    const DialogPlace& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        const Opened o = c.open(*f1);
        ASSERT_NE(o.dialog, nullptr);
        ASSERT_NE(o.opener, nullptr);

        const std::optional<QRect> dialog = MappedFrame(*o.dialog);
        const std::optional<QRect> opener = MappedFrame(*o.opener);
        ASSERT_TRUE(dialog.has_value()) << "the window manager did not map the dialog";
        ASSERT_TRUE(opener.has_value()) << "the window that opened it is not on the screen";
        SCOPED_TRACE(::testing::Message() << "the dialog's frame " << Described(*dialog) << ", its opener's "
                                            << Described(*opener));

        const auto middle = [](const QRect& r) { return QPointF(r.x() + r.width() / 2.0, r.y() + r.height() / 2.0); };
        EXPECT_NEAR(middle(*dialog).x(), middle(*opener).x(), kPixels) << "across";
        EXPECT_NEAR(middle(*dialog).y(), middle(*opener).y(), kPixels) << "down";
        const QRect screen = ScreenOnServer();
        EXPECT_TRUE(screen.contains(*dialog)) << "the screen is " << Described(screen);

        if (c.belowPreviewBars) {
            const int barsBottom = BarsBottomOnScreen(*o.opener);
            ASSERT_GT(barsBottom, 0) << "the preview shows no menu bar or page buttons";
            EXPECT_GE(dialog->top(), barsBottom) << "the dialog covers the preview's menu bar or page buttons";
        }
    });
}

// The alimony results of the small case: from the child support results back to the case window,
// the alimony entries typed, then its alimony button.
Form3* OpenAlimonyResults(Form1& f1)
{
    Form5* results = OpenChildSupportResults(f1);
    if (results == nullptr)
        return nullptr;
    ClickOn(results->ReturnToDataCommand);
    if (WaitForActive<Form1>() == nullptr)
        return nullptr;
    const std::pair<TextBox*, const char*> typed[] = {{&f1.ClaimAge, "45"}, {&f1.YrsMarriage, "15"}, {&f1.EdSkillScore, "8"}};
    for (const auto& [box, text] : typed) {
        ClickOn(*box);
        XType(QString::fromLatin1(text));
    }
    ClickOn(f1.CharOption1);
    ClickOn(f1.AlimonyButton);
    return WaitForActive<Form3>();
}

// A window opened by a click or a menu command of `opener` (null: the opener did not come).
template <class T, class O>
Opened From(O* opener, const std::function<void(O&)>& command)
{
    if (opener == nullptr)
        return {};
    command(*opener);
    return {WaitForActive<T>(), opener};
}

template <class T>
Opened FromCaseWindow(Form1& f1, const Menu& item)
{
    ChooseMenu(item);
    return {WaitForActive<T>(), &f1};
}

const DialogPlace kDialogs[] = {
    {"Form2",
     [](Form1& f1) -> Opened {
         ClickOn(f1.EdSkillsCommand);
         return {WaitForActive<Form2>(), &f1};
     },
     false},
    {"Form16", [](Form1& f1) -> Opened { return {ParentingTime().open(f1), &f1}; }, false},
    {"Form14", [](Form1& f1) { return FromCaseWindow<Form14>(f1, f1.ChangePrintDefault); }, false},
    {"FormScaling", [](Form1& f1) { return FromCaseWindow<FormScaling>(f1, f1.Scaling); }, false},
    {"Form20", [](Form1& f1) { return FromCaseWindow<Form20>(f1, f1.Colors); }, false},
    {"FormOnight", [](Form1& f1) { return FromCaseWindow<FormOnight>(f1, f1.OnightE); }, false},
    {"Form23", [](Form1& f1) -> Opened { return {Imputation().open(f1), LoadedInstance<Form12>()}; }, false},
    {"FormBus",
     [](Form1& f1) {
         auto* business = static_cast<BusinessWindow*>(ClaimantBusiness().open(f1));
         return From<FormBus, BusinessWindow>(business, [](BusinessWindow& b) { ChooseMenu(b.HelpItem); });
     },
     false},
    {"Form10",
     [](Form1& f1) {
         return From<Form10, Form5>(OpenChildSupportResults(f1), [](Form5& r) { ClickOn(r.OtherCreditButton); });
     },
     false},
    {"FormBonusCS",
     [](Form1& f1) {
         return From<FormBonusCS, Form5>(OpenChildSupportResults(f1), [](Form5& r) { ChooseMenu(r.RunCSBonus); });
     },
     false},
    {"FormDepends",
     [](Form1& f1) {
         return From<FormDepends, Form5>(OpenChildSupportResults(f1), [](Form5& r) { ChooseMenu(r.FlipCalc); });
     },
     false},
    {"Form18",
     [](Form1& f1) {
         const Opened bonus =
             From<FormBonusCS, Form5>(OpenChildSupportResults(f1), [](Form5& r) { ChooseMenu(r.RunCSBonus); });
         return From<Form18, FormBonusCS>(static_cast<FormBonusCS*>(bonus.dialog),
                                          [](FormBonusCS& b) { ClickOn(b.ButtonPlus2); });
     },
     false},
    {"FormBonusAlm",
     [](Form1& f1) {
         return From<FormBonusAlm, Form3>(OpenAlimonyResults(f1), [](Form3& a) { ChooseMenu(a.RunAlmBonus); });
     },
     false},
    {"Form4",
     [](Form1& f1) { return From<Form4, Form3>(OpenAlimonyResults(f1), [](Form3& a) { ClickOn(a.PVHelp); }); },
     false},
    {"Form8",
     [](Form1& f1) {
         ChooseMenu(f1.DB);
         return From<Form8, Form7>(WaitForActive<Form7>(), [](Form7& p) { ClickOn(p.About); });
     },
     false},
    {"Form72tA",
     [](Form1& f1) {
         ChooseMenu(f1.IRA);
         return From<Form72tA, Form72t>(WaitForActive<Form72t>(), [](Form72t& t) { ClickOn(t.About); });
     },
     false},
    {"Form72tB",
     [](Form1& f1) {
         ChooseMenu(f1.IRA);
         return From<Form72tB, Form72t>(WaitForActive<Form72t>(), [](Form72t& t) { ClickOn(t.AboutInterest); });
     },
     false},
    {"Form17",
     [](Form1& f1) -> Opened {
         FormVS* preview = OpenManualPreview(f1);
         if (preview == nullptr)
             return {};
         ChooseMenu(preview->SaveAsPDF);
         // The save dialog: the file's name typed over the one it proposes, then Enter.
         const bool asked = WaitFor([] {
             const auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
             return d != nullptr && d->isActiveWindow();
         });
         if (!asked) {
             ADD_FAILURE() << "the save dialog did not come";
             return {};
         }
         const QTemporaryDir folder;
         const QString pdf = folder.filePath(QStringLiteral("manual.pdf"));
         XKey(QStringLiteral("ctrl+a"));
         XType(pdf);
         XKey(QStringLiteral("Return"));
         Form17* notice = WaitForActive<Form17>();
         // The notice stays; its button shows once the file is written.
         if (notice == nullptr || !WaitFor([notice] { return notice->OK.VisibleInWindow(); }, 30000)) {
             ADD_FAILURE() << "the notice did not offer its OK button";
             return {};
         }
         EXPECT_TRUE(QFileInfo(pdf).size() > 0) << "no PDF file was written";
         return {notice, preview};
     },
     false},
    {"FormFind",
     [](Form1& f1) -> Opened {
         FormVS* preview = OpenManualPreview(f1);
         if (preview == nullptr)
             return {};
         ChooseMenu(preview->Findtxt);
         return {WaitForActive<FormFind>(), preview};
     },
     true},
};

// The table is the program's own list: every window it opens from another, none besides.
TEST(DialogPlaceTable, CoversEveryWindowOpenedFromAnother)
{
    std::set<std::string> listed, tested;
    for (const OpenedWindow& w : WindowsOpenedFromAnother())
        listed.insert(w.window);
    for (const DialogPlace& d : kDialogs)
        tested.insert(d.name);
    EXPECT_EQ(tested, listed);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPlaceTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogPlace>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
