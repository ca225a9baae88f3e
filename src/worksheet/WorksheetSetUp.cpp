#include "worksheet/WorksheetSetUp.h"

#include "model/TheModel.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "shell/ScaleTheme.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

using namespace platform;

namespace {

// The comments boxes break their lines where the printed form does: as wide as this sentence.
const QString kCommentsSample = QStringLiteral(
    "The quick Red Fox jumped over the lazy Brown Dog. The quick Red Fox jumped over the lazy Brown Dog. Bad "
    "Doggy.");

} // namespace

void LayOutWorksheetWindows()
{
    CaseModel& m = TheModel();
    Form9& f9 = FormInstance<Form9>();
    MDIForm1& frame = FormInstance<MDIForm1>();
    m.WorksheetFontName = "Tahoma";
    m.WorksheetFontSize = f9.t[1].FontSize();
    m.WorksheetScreenFontSize = m.WorksheetFontSize;
    m.WorksheetPrintFontSize = 10;
    ScaleAndThemeForm(f9);

    const double x = m.DisplayScaleX;
    const double y = m.DisplayScaleY;
    Try([&] { f9.Move(0, 0); });
    Try([&] {
        f9.SetFont(FontSpec{.name = QString::fromStdString(m.WorksheetFontName),
                            .size = static_cast<float>(f9.FontSize() * m.DisplayScaleMin)});
    });
    f9.L.ForEach([&](Line& line) {
        Try([&] {
            line.SetPoints(static_cast<float>(line.X1() * x), static_cast<float>(line.Y1() * y),
                           static_cast<float>(line.X2() * x), static_cast<float>(line.Y2() * y));
        });
    });

    // The frame is not passed through the scaling: its own left moves too.
    Try([&] {
        frame.Move(static_cast<float>(frame.Left() * x), static_cast<float>(frame.Top() * y),
                   static_cast<float>(frame.Width() * x), static_cast<float>(frame.Height() * y));
    });
    Try([&] { FitWindowToWorkArea(frame); });  // its work area scrolls
    const ButtonSettings buttons = ButtonSettings::Read();
    for (Control* c : frame.Controls()) {
        Try([&] {
            if (c->HasFont()) {
                c->SetFontName(QStringLiteral("Tahoma"));
                c->SetFontSize(static_cast<float>(c->FontSize() * m.DisplayScaleMin));
            }
        });
        if (c->HasGeometry()) {
            Try([&] { c->SetLeft(static_cast<float>(c->Left() * x)); });
            Try([&] { c->SetTop(static_cast<float>(c->Top() * y)); });
            Try([&] { c->SetWidth(static_cast<float>(c->Width() * x)); });
            Try([&] { c->SetHeight(static_cast<float>(c->Height() * y)); });
        }
        Try([&] {
            if (HasButtonMarker(*c))
                ApplyButtonSettings(*c, buttons);
        });
    }
    Try([&] { frame.SetMdiWorkAreaTop(frame.Picture1.Height()); });

    Try([&] {
        f9.Picture1.SetFont(FontSpec{.name = QStringLiteral("Tahoma"), .size = f9.Comments[0].FontSize()});
        const float width = f9.Picture1.TextWidth(kCommentsSample) + 340;
        f9.Comments.ForEach([width](TextBox& box) { box.SetWidth(width); });
    });
    Try([&] { f9.FitSeals(); });
}
