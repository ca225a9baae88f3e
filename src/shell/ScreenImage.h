#pragma once
// Screen-image printing: a working window prints a picture of itself on the system printer.
//
// The window's "Print Screen Image" command follows one protocol (RunScreenImageProtocol):
// it makes itself print-friendly (buttons hidden, backgrounds white), captures its client area
// with CaptureForm into Form6's hidden picture, draws the two stretched previews, shows Form6,
// hides itself and records its code in PrintScreenCaller. Every way of closing Form6 returns to
// the caller, when it is still loaded and the program is not quitting: the caller's hidden
// buttons are shown again, its grey-colour method gives it its normal colours back, and it is
// shown.
//
// Each caller describes itself once with a ScreenImageCaller; the protocol registers it under
// its code, and Form6 finds it there when it closes. A window added later only has to fill the
// description:
//
//   ScreenImageCaller me;
//   me.Code = 5;
//   me.Window = [] () -> platform::Form& { return platform::FormInstance<Form5>(); };
//   me.MakeWhite = [] { FormInstance<Form5>().MakeForm5White(); };
//   me.MakeGrey = [] { FormInstance<Form5>().MakeForm5Grey(); };
//   me.Maximise = true;
//   RunScreenImageProtocol(me);
//
// Codes: 1 Form1, 3 Form3, 5 Form5, 7 Form7, 9 FormFin, 17 FormOnight, 22 FormDepends, 72 Form72t.

#include <QImage>

#include <cstdint>
#include <functional>

namespace platform {
class Form;
}

// The window's whole client area as a picture, one pixel per screen pixel. An empty picture
// (a window not yet on the screen) is still a valid result.
QImage CaptureForm(platform::Form& Frm);

struct ScreenImageCaller {
    std::int16_t Code = 0;
    // The caller's window (loaded first when it is not loaded).
    std::function<platform::Form&()> Window;
    // Whether the caller's window is still loaded. A window the user left while Form6 was up
    // is not brought back; empty: the window counts as loaded.
    std::function<bool()> IsLoaded;
    // Gives the window its print-friendly look (called by the protocol only).
    std::function<void()> MakeWhite;
    // Gives the window its normal look back (called when Form6 closes).
    std::function<void()> MakeGrey;
    // Maximised for the capture and given back maximised (all callers but the overnight
    // estimator and the dependency calculator).
    bool Maximise = true;
    // The caller hides itself before Form6 is shown instead of after.
    bool HideBeforeShowingForm6 = false;
};

// Records (or replaces) the description of a caller under its code.
void RegisterScreenImageCaller(const ScreenImageCaller& Caller);
// The registered caller of that code, or nullptr.
const ScreenImageCaller* FindScreenImageCaller(std::int16_t Code);
void ClearScreenImageCallers();

// The names of the controls Form6 shows again on the caller before its grey-colour method runs,
// and whether the product label `TradeMark` is hidden after the first `TradeMarkAfter` of them
// (-1: not touched). Empty for callers whose grey method shows their buttons itself.
struct ScreenImageRestoreList {
    const char* const* Controls = nullptr;
    int Count = 0;
    int TradeMarkAfter = -1;
};
ScreenImageRestoreList RestoreListFor(std::int16_t Code);

// The caller's protocol, in order: maximise; make white; pause a quarter second; load Form6
// and scale it; back to the normal window state when "MonAdj" read as a number is not 1;
// capture into Form6's Picture3 and draw the previews into Picture1 and Picture2; show Form6
// and hide the caller; set PrintScreenCaller; maximise again.
void RunScreenImageProtocol(const ScreenImageCaller& Caller);

// Form6's return to the caller of that code: its buttons, its grey method, then shown.
// Unknown codes, a caller no longer loaded and a program that is quitting restore nothing.
void ReturnToScreenImageCaller(std::int16_t Code);

// "MonAdj" read as a plain number (the number at the start of the text, 0 when there is none).
// Unlike the display scaling, values outside 0.5 .. 1 are not turned into 1 here.
double MonAdjAsNumber();
