// Where the small windows open on the usual screens: each opens centred over the window that
// opened it, within the screen's work area; the find dialog stays clear of the preview's menu
// and page buttons.
#include "ScreenTest.h"

#include "engineui/Form10.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "results/Form5.h"
#include "shell/Form17.h"
#include "shell/Form2.h"
#include "shell/FormFind.h"
#include "shell/FormVS.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>

#include <cmath>
#include <functional>

using namespace platform;
namespace ht = platform::testing;

namespace {

class DialogPlaces : public ScreenTest {};

struct Place {
    double left, top, width, height;
};

// Where a window stands on the screen, in twips: a maximised one fills the work area.
Place PlaceOf(const Form& f)
{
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
    EXPECT_NEAR(d.left + d.width / 2, o.left + o.width / 2, pixel) << dialog.Name().toStdString();
    EXPECT_NEAR(d.top + d.height / 2, o.top + o.height / 2, pixel) << dialog.Name().toStdString();
    const WorkArea a = ScreenWorkArea();
    EXPECT_GE(d.left, a.left);
    EXPECT_GE(d.top, a.top);
    EXPECT_LE(d.left + d.width, a.left + a.width);
    EXPECT_LE(d.top + d.height, a.top + a.height);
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

TEST_F(DialogPlaces, EachOpensCentredOverTheWindowThatOpenedIt)
{
    struct Case {
        const char* dialog;
        std::function<void(Form1&, const std::function<void(Form& dialog, Form& opener)>&)> open;
    };
    const Case cases[] = {
        {"tax credits",
         [](Form1& f, const auto& check) {
             TypeCase(f, "Cust");
             ht::Click(f.ChildSupportButton);
             Form5& results = FormInstance<Form5>();
             ht::Click(results.OtherCreditButton);
             check(FormInstance<Form10>(), results);
         }},
        {"skills table",
         [](Form1& f, const auto& check) {
             ht::Click(f.EdSkillsCommand);
             check(FormInstance<Form2>(), f);
         }},
        {"PDF notice",
         [](Form1& f, const auto& check) {
             ht::ChooseMenu(f.ViewManual);
             FormVS& preview = FormInstance<FormVS>();
             const QTemporaryDir dir;
             ht::AnswerNextFileDialog(dir.filePath("manual.pdf"));
             ht::ChooseMenu(preview.SaveAsPDF);
             check(FormInstance<Form17>(), preview);
         }},
        {"find",
         [](Form1& f, const auto& check) {
             ht::ChooseMenu(f.ViewManual);
             FormVS& preview = FormInstance<FormVS>();
             ht::AnswerNextModal("FormFind", [&](Form& find) {
                 check(find, preview);
                 EXPECT_GT(PlaceOf(find).top, PageButtonsBottom(preview)) << "clear of the menu and page buttons";
                 ht::Click(static_cast<FormFind&>(find).Exit);
             });
             ht::ChooseMenu(preview.Findtxt);
         }},
    };
    for (const ScreenSize& screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(screen.name) + ", " + c.dialog);
            Form1& f = StartOn(screen);
            c.open(f, [](Form& dialog, Form& opener) {
                EXPECT_TRUE(dialog.Visible());
                ExpectCentredOver(dialog, opener);
            });
        }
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
