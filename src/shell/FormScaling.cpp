#include "shell/FormScaling.h"

#include "platform/Forms.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/DesignStyles.h"
#include "shell/OpenedWindows.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"

using namespace platform;

namespace {

namespace ds = design;

constexpr LayoutRow kFormScalingLayout[] = {
    Row("Scaling", ds::GroupFrame, "Scaling Adjustment", 120, 120, 6360, 1260),
    Row("Adjustment", ds::EntryBox, "1", 240, 420, 840, 285).Tab(0),
    Row("Label1", ds::PlainLabel,
        "To change the scaling factor, enter a decimal value between .5 and 1.  An entry of 1 results in no "
        "scaling. An entry of .5 will reduce the area of your monitor used by 50%.",
        1260, 330, 4980, 810)
        .Wrapped(),
    Row("Scale", ds::NoteText,
        "This tool is primarily provided for those running the program on wide-screen high-resolution monitors "
        "where you want the program to use less monitor real estate. With this tool, you can scale down the height "
        "and width of the program display. Scaling will not occur on all program forms until you exit and restart "
        "the program. Scaling will be saved and remain in place until changed.",
        120, 1500, 6360, 1380),
    Row("ApplyScaling", ds::PushButton, "Apply Scaling at Next Start-up of This Program", 120, 3000, 3960, 420).Tab(1),
    Row("ReSetScaling", ds::PushButton, " Reset Scaling to Default", 4200, 3000, 2280, 420).Tab(2),
};

} // namespace

QString ScalingFactorText(const QString& typed)
{
    const double factor = runtime::Val(typed.toStdString());
    if (factor < 0.5 || factor > 1.0)
        return QStringLiteral("1");
    return QString::fromStdString(runtime::CStr(factor));
}

FormScaling::FormScaling() : Form("FormScaling")
{
    SetCaption(QStringLiteral("Program Display Scaling"));
    SetClientSize(6600, 3540);
    SetFixedDialog(true);
    Scale.SetMultiLine(true);
    ApplyLayout(*this, kFormScalingLayout);
    Scale.SetTabStop(false);

    ApplyScaling.Click = [this] { ApplyScaling_Click(); };
    ReSetScaling.Click = [this] { ReSetScaling_Click(); };
}

std::span<const LayoutRow> FormScaling::DesignLayout()
{
    return kFormScalingLayout;
}

void FormScaling::ApplyScaling_Click()
{
    Adjustment.SetText(ScalingFactorText(Adjustment.Text()));
    prefs::Save(prefs::AppMd, "MonAdj", Adjustment.Text().toStdString());
}

void FormScaling::ReSetScaling_Click()
{
    prefs::Save(prefs::AppMd, "MonAdj", "1");
    Adjustment.SetText(QStringLiteral("1"));
}

void ShowScalingWindow(Form* owner)
{
    FormScaling& f = FormInstance<FormScaling>();
    ScaleAndThemeForm(f);
    f.Adjustment.SetText(ScalingFactorText(QString::fromStdString(prefs::Get(prefs::AppMd, "MonAdj"))));
    ShowModalOver(f, owner);
    // Closing hides a modal window; it is built afresh the next time.
    if (FormScaling* still = LoadedInstance<FormScaling>())
        still->Unload();
}
