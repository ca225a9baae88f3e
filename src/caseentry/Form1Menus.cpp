// The case window's computation options: the extrapolation choice above the top of the schedule,
// held in the marks of three menu items that the case window, the child support results window
// and the worksheet window each carry and keep in step, and the child support tables item. The
// tools items are wired by the windows they open.
#include "caseentry/Form1.h"

#include "model/TheModel.h"
#include "platform/Forms.h"
#include "shell/Prefs.h"

#include <initializer_list>

using namespace platform;

namespace {

// The windows carrying the three extrapolation items, in the order their marks are set; a
// window that is not loaded has nothing to keep in step.
constexpr const char* kExtrapolationWindows[] = {"Form9", "Form1", "Form5"};

void MarkExtrapolation(const QString& chosen)
{
    for (const char* item : {"dont", "Curve", "Linear"})
        for (const char* window : kExtrapolationWindows)
            if (Form* f = FindForm(QLatin1String(window)))
                if (auto* menu = dynamic_cast<Menu*>(f->FindControl(QLatin1String(item))))
                    menu->SetChecked(chosen == QLatin1String(item));
}

void SetCaptionIfLoaded(const char* window, const char* frame, const QString& caption)
{
    if (Form* f = FindForm(QLatin1String(window)))
        if (auto* c = dynamic_cast<Frame*>(f->FindControl(QLatin1String(frame))))
            c->SetCaption(caption);
}

} // namespace

void Form1::dont_Click()
{
    TheModel().ExtrapolateFlag = 0;
    MarkExtrapolation(QStringLiteral("dont"));
}

void Form1::Curve_Click()
{
    TheModel().ExtrapolateFlag = 1;
    MarkExtrapolation(QStringLiteral("Curve"));
}

void Form1::Linear_Click()
{
    TheModel().ExtrapolateFlag = 1;
    MarkExtrapolation(QStringLiteral("Linear"));
}

void Form1::ProposedTables_Click()
{
    // Confirms the one schedule in use, as start-up leaves it.
    ProposedTables.SetChecked(true);
    const QString caption = QStringLiteral("Using The Child Support Tables Effective 7/1/22");
    Frame7.SetCaption(caption);
    SetCaptionIfLoaded("Form5", "Frame10", caption);
    SetCaptionIfLoaded("Form3", "Frame8", caption);
    prefs::Save(prefs::AppMd2024, "Formula", "Proposed");
}
