/*
 * Prepares the main windows at start-up: the palette background from ScreenDefault, the scaling
 * and theming of Form1, Form12, Form13, Form16, Form26 and Form27, the worksheet layout, the
 * printer's font, and Form1's combo selections and save-location options. Steps added for a stage
 * run in the order added, each through Try, so a failing step does not stop the rest.
 */
#include "shell/SetUpDisplay.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "parenting/Form16.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"
#include "worksheet/WorksheetSetUp.h"
#include "model/TheModel.h"

#include <map>
#include <vector>

using namespace platform;

namespace {

std::map<DisplaySetUpStage, std::vector<std::function<void()>>>& Steps()
{
    static std::map<DisplaySetUpStage, std::vector<std::function<void()>>> steps;
    return steps;
}

void RunStage(DisplaySetUpStage stage)
{
    // A copy: a step may add steps of a later stage.
    const auto steps = Steps()[stage];
    for (const auto& step : steps)
        Try(step);
}

// Leaves the edit part of a combo box with no text selected.
void ClearComboSelection(ComboBox& combo)
{
    combo.SetSelLength(0);
}

} // namespace

void AddDisplaySetUpStep(DisplaySetUpStage stage, std::function<void()> step)
{
    Steps()[stage].push_back(std::move(step));
}

void ClearDisplaySetUpSteps()
{
    Steps().clear();
}

void SetUpWorksheetLayout()
{
    // The worksheet windows are laid out before the steps registered for that stage, so those
    // steps see the finished layout.
    LayOutWorksheetWindows();
    RunStage(DisplaySetUpStage::WorksheetLayout);
}

void SetUpDisplay()
{
    // Any ScreenDefault value other than "PN" picks the system button face.
    TheModel().PaletteBackColor = prefs::Get(prefs::AppLook, "ScreenDefault") == "PN"
                           ? OwnBackGrey
                           : SystemColor(syscolor::ButtonFace);

    // Each window is scaled in its own Try, so one that fails to load or scale still leaves the
    // others scaled.
    Try([] { ScaleAndThemeForm(FormInstance<Form1>()); });
    Try([] { ScaleAndThemeTabForm(FormInstance<Form12>()); });
    Try([] { ScaleAndThemeTabForm(FormInstance<Form13>()); });
    Try([] { ScaleAndThemeForm(FormInstance<Form16>()); });
    Try([] { ScaleAndThemeForm(FormInstance<Form26>()); });
    Try([] { ScaleAndThemeForm(FormInstance<Form27>()); });
    Try([] { SetUpWorksheetLayout(); });

    Try([] {
        PrinterObject& printer = Printer();
        printer.SetFontSize(10);
        printer.SetFontName(QStringLiteral("Tahoma"));
        printer.SetFontItalic(false);
        printer.SetFontBold(false);
    });

    // The combo and option steps are skipped when no loaded Form1 is found.
    Form1* f1 = LoadedInstance<Form1>();
    if (f1 != nullptr) {
        Try([f1] {
            ClearComboSelection(f1->ClaimStateTaxCombo);
            ClearComboSelection(f1->PayerStateTaxCombo);
        });
    }
    TheModel().WorksheetZoom = "Large";
    if (f1 != nullptr) {
        Try([f1] {
            ClearComboSelection(f1->ClaimStateTaxCombo);
            ClearComboSelection(f1->PayerStateTaxCombo);
            ClearComboSelection(f1->ClaimLocalTaxCombo);
            ClearComboSelection(f1->PayerLocalTaxCombo);
        });
        Try([f1] {
            // Exactly one of the pair is checked: LastLocation when FileSaveDefault is
            // "WindowsDefault", otherwise USerDefault.
            const bool windowsDefault = prefs::Get(prefs::AppMd, "FileSaveDefault") == "WindowsDefault";
            f1->USerDefault.SetChecked(!windowsDefault);
            f1->LastLocation.SetChecked(windowsDefault);
        });
    }
}
