// Where the windows open on the usual screens: every window the program opens from another (its
// own list, WindowsOpenedFromAnother) opens centred over the window that opened it, within the
// screen's work area; the others are main windows, full-screen or in the worksheet's frame by
// design. The tour of every window (ScreenScenes) opens each from its own command.
#include "ScreenScenes.h"
#include "ScreenTest.h"

#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "shell/Form2.h"
#include "shell/FormFind.h"
#include "shell/FormVS.h"
#include "shell/OpenedWindows.h"

#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

class DialogPlaces : public ScreenTest {};

// The windows that stay where they are designed to stand: full-screen (or maximised), the
// worksheet's frame and its sheet, and the message box, centred on the screen.
constexpr const char* kMainWindows[] = {"Form1",   "Form12", "Form13", "Form26", "Form27",   "Form3",  "Form5", "FormFin",
                                        "Form7",   "Form72t", "Form6", "FormVS", "MDIForm1", "Form9", "Box"};

bool IsMainWindow(const QString& name)
{
    return std::any_of(std::begin(kMainWindows), std::end(kMainWindows),
                       [&](const char* m) { return name.compare(QLatin1String(m), Qt::CaseInsensitive) == 0; });
}

struct Place {
    double left, top, width, height;
};

// Where a window stands on the screen, in twips: a maximised one fills the work area, one inside
// the worksheet's frame is seen as the frame.
Place PlaceOf(const Form& f)
{
    if (f.MdiParent() != nullptr)
        return PlaceOf(*f.MdiParent());
    if (f.WindowState() == Form::Maximized) {
        const WorkArea a = ScreenWorkArea();
        return {a.left, a.top, a.width, a.height};
    }
    return {f.Left(), f.Top(), f.Width(), f.Height()};
}

void ExpectCentredOver(const Form& dialog, const Form& opener)
{
    const Place d = PlaceOf(dialog);
    const Place o = PlaceOf(opener);
    const double pixel = ScreenTwipsPerPixelX();
    const std::string what = dialog.Name().toStdString() + " over " + opener.Name().toStdString();
    EXPECT_NEAR(d.left + d.width / 2, o.left + o.width / 2, pixel) << what << ", across";
    EXPECT_NEAR(d.top + d.height / 2, o.top + o.height / 2, pixel) << what << ", down";
    const WorkArea a = ScreenWorkArea();
    EXPECT_GE(d.left, a.left) << what;
    EXPECT_GE(d.top, a.top) << what;
    EXPECT_LE(d.left + d.width, a.left + a.width) << what;
    EXPECT_LE(d.top + d.height, a.top + a.height) << what;
}

// The window the dialog was opened from: of the windows the program lists as its openers, the
// one on the screen.
const Form* OpenerOnScreen(const OpenedWindow& entry)
{
    std::vector<const Form*> shown;
    for (const char* name : entry.openers)
        if (const Form* f = FindForm(QString::fromLatin1(name)); f != nullptr && f->Visible())
            shown.push_back(f);
    return shown.size() == 1 ? shown.front() : nullptr;
}

TEST_F(DialogPlaces, EveryWindowOpenedFromAnotherOpensCentredOverIt)
{
    for (const ScreenSize& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        std::map<std::string, int> checked;
        for (const Scene& scene : TourScenes()) {
            SCOPED_TRACE(scene.name);
            Form1& f = StartOn(screen);
            // Each window as it first shows in the scene: where it opened.
            std::vector<const Form*> seen;
            scene.run(f, [&](const Form& window, const std::string& what) {
                if (std::find(seen.begin(), seen.end(), &window) != seen.end())
                    return;
                seen.push_back(&window);
                const OpenedWindow* entry = OpenedWindowNamed(window.Name());
                if (entry == nullptr) {
                    EXPECT_TRUE(IsMainWindow(window.Name()))
                        << what << ": " << window.Name().toStdString()
                        << " is neither a main window nor one of the windows opened from another";
                    return;
                }
                const Form* opener = OpenerOnScreen(*entry);
                ASSERT_NE(opener, nullptr) << what << ": not one window it opens from is on the screen";
                ExpectCentredOver(window, *opener);
                ++checked[entry->window];
            });
        }
        for (const OpenedWindow& w : WindowsOpenedFromAnother())
            EXPECT_GT(checked[w.window], 0) << "the tour never opens " << w.what << " (" << w.window << ")";
    }
}

// The bottom of the preview's page buttons, in twips from the top of the screen.
double PageButtonsBottom(const FormVS& preview)
{
    double bottom = 0;
    for (const QToolButton* b : preview.Window()->findChildren<QToolButton*>()) {
        const QWidget* bar = b->parentWidget();
        const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y() -
                              preview.ClientWidget()->mapToGlobal(QPoint(0, 0)).y();
        bottom = std::max(bottom, PixelsToTwipsY(barBottom));
    }
    return PlaceOf(preview).top + preview.FrameHeightTwips() + bottom;
}

// The find dialog opens over the middle of the page, clear of the preview's menu and page buttons.
TEST_F(DialogPlaces, TheFindDialogOpensClearOfThePreviewsButtons)
{
    for (const ScreenSize& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Form1& f = StartOn(screen);
        ht::ChooseMenu(f.ViewManual);
        FormVS& preview = FormInstance<FormVS>();
        ht::AnswerNextModal("FormFind", [&](Form& find) {
            EXPECT_GT(PlaceOf(find).top, PageButtonsBottom(preview));
            ht::Click(static_cast<FormFind&>(find).Exit);
        });
        ht::ChooseMenu(preview.Findtxt);
    }
}

// A skills table the user has open stays where it is when the button is pressed again.
TEST_F(DialogPlaces, AnOpenSkillsTableStaysWhereTheUserPutIt)
{
    Form1& f = StartOn(kScreens[0]);
    ht::Click(f.EdSkillsCommand);
    Form2& table = FormInstance<Form2>();
    table.Move(300, 450);
    ht::Click(f.EdSkillsCommand);
    EXPECT_FLOAT_EQ(table.Left(), 300);
    EXPECT_FLOAT_EQ(table.Top(), 450);
}

} // namespace
