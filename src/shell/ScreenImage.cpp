/*
 * Carries a working window through printing a picture of itself and back. Each caller's
 * description sits in a map keyed by its code. RunScreenImageProtocol registers it, captures the
 * print-friendly window into Form6 and stores the code in PrintScreenCaller. When Form6 closes,
 * ReturnToScreenImageCaller finds the description again, shows the buttons RestoreListFor lists
 * again, runs the grey method and shows the window.
 */
#include "shell/ScreenImage.h"

#include "platform/Form.h"
#include "platform/Forms.h"
#include "runtime/Runtime.h"
#include "platform/Wait.h"
#include "shell/Form6.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"
#include "model/TheModel.h"

#include <map>

using platform::Form;

namespace {

// Built on first use, with one entry per code, so registering a code again replaces its
// description.
std::map<std::int16_t, ScreenImageCaller>& Callers()
{
    static std::map<std::int16_t, ScreenImageCaller> callers;
    return callers;
}

// The buttons each caller hides for its picture, in the order they come back.
constexpr const char* Form3Buttons[] = {"ChangeAward", "PresentValueButton", "ReturnToDataCommand", "UseSuggested",
                                        "PVHelp",      "ClaimCreditButton",  "OtherCreditButton"};
constexpr const char* Form5Buttons[] = {"ReturnToDataCommand", "ButtonPlus2", "ClaimCreditButton",
                                        "OtherCreditButton"};
constexpr const char* Form7Buttons[] = {"About", "RunDBReport", "Return"};
constexpr const char* FormFinButtons[] = {"CmdAnswer", "CmdClear", "cmdReturn"};
constexpr const char* FormDependsButtons[] = {"Reset", "Calculate"};
constexpr const char* Form72Buttons[] = {"About", "AboutInterest"};

template <std::size_t N>
ScreenImageRestoreList List(const char* const (&names)[N], int tradeMarkAfter)
{
    return {names, static_cast<int>(N), tradeMarkAfter};
}

void SetVisibleByName(Form& window, const char* name, bool visible)
{
    if (platform::Control* c = window.FindControl(QString::fromLatin1(name)))
        c->SetVisible(visible);
}

} // namespace

QImage CaptureForm(Form& Frm)
{
    return Frm.CaptureClientArea();
}

void RegisterScreenImageCaller(const ScreenImageCaller& Caller)
{
    Callers()[Caller.Code] = Caller;
}

const ScreenImageCaller* FindScreenImageCaller(std::int16_t Code)
{
    const auto it = Callers().find(Code);
    return it == Callers().end() ? nullptr : &it->second;
}

void ClearScreenImageCallers()
{
    Callers().clear();
}

// For example, code 3 hides TradeMark just before showing PVHelp, the fifth name. Codes 7 and 72
// set it to their count, so it is hidden after the loop. -1 never matches, so TradeMark is left
// alone.
ScreenImageRestoreList RestoreListFor(std::int16_t Code)
{
    switch (Code) {
    case 3:
        return List(Form3Buttons, 4);
    case 5:
        return List(Form5Buttons, 1);
    case 7:
        return List(Form7Buttons, 3);
    case 9:
        return List(FormFinButtons, -1);
    case 22:
        return List(FormDependsButtons, -1);
    case 72:
        return List(Form72Buttons, 2);
    default:  // 1 and 17 show their buttons in their grey method
        return {};
    }
}

double MonAdjAsNumber()
{
    return runtime::Val(prefs::Get(prefs::AppMd, "MonAdj"));
}

void RunScreenImageProtocol(const ScreenImageCaller& Caller)
{
    RegisterScreenImageCaller(Caller);
    // Without a window the description stays registered, but nothing is captured or shown.
    if (!Caller.Window)
        return;
    Form& me = Caller.Window();

    if (Caller.Maximise)
        me.SetWindowState(Form::Maximized);
    if (Caller.MakeWhite)
        Caller.MakeWhite();
    // Let the white look paint before it is captured.
    platform::PumpEventsFor(0.25);

    auto& f6 = platform::FormInstance<Form6>();
    // Loads Form6 and sets the model's factors to the ones Form6 is scaled with; the previews
    // below are sized with them.
    ScaleAndThemeForm(f6);

    // Any MonAdj other than exactly 1, read as a plain number, takes the window out of the
    // maximised state before the capture; it is maximised again at the end.
    if (Caller.Maximise && MonAdjAsNumber() != 1.0)
        me.SetWindowState(Form::Normal);

    const QImage picture = CaptureForm(me);
    f6.Picture3.SetPicture(picture);
    const auto x = static_cast<float>(TheModel().DisplayScaleX);
    const auto y = static_cast<float>(TheModel().DisplayScaleY);
    // The previews start 100 units in and are scaled by the factors: 3680 by 2840 for landscape,
    // 2840 by 3680 for portrait. At 0.8 the landscape one is 2944 by 2272.
    f6.Picture1.PaintPicture(picture, 100 * x, 100 * y, 3680 * x, 2840 * y);
    f6.Picture2.PaintPicture(picture, 100 * x, 100 * y, 2840 * x, 3680 * y);

    if (Caller.HideBeforeShowingForm6) {
        me.Hide();
        f6.Show();
    } else {
        f6.Show();
        me.Hide();
    }
    TheModel().PrintScreenCaller = Caller.Code;
    if (Caller.Maximise)
        me.SetWindowState(Form::Maximized);
}

void ReturnToScreenImageCaller(std::int16_t Code)
{
    // A QuitFlag of 1 means the program is closing, so the caller is not brought back.
    if (TheModel().QuitFlag == 1)
        return;
    const ScreenImageCaller* caller = FindScreenImageCaller(Code);
    if (caller == nullptr || !caller->Window || (caller->IsLoaded && !caller->IsLoaded()))
        return;
    // Copy: the grey method may register callers itself.
    const ScreenImageCaller c = *caller;
    Form& window = c.Window();

    const ScreenImageRestoreList list = RestoreListFor(Code);
    for (int i = 0; i < list.Count; ++i) {
        if (i == list.TradeMarkAfter)
            SetVisibleByName(window, "TradeMark", false);
        SetVisibleByName(window, list.Controls[i], true);
    }
    // A TradeMarkAfter equal to the count lies past the loop's last index, so it is handled here.
    if (list.TradeMarkAfter == list.Count && list.Count > 0)
        SetVisibleByName(window, "TradeMark", false);

    if (c.MakeGrey)
        c.MakeGrey();
    window.Show();
}
