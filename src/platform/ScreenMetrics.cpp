/*
 * Reports the screen's pixel size, work area and twips per pixel, either from the primary QScreen
 * or from a fake screen set for tests, and converts between twips and pixels. Every accessor reads
 * through CurrentScreen, so a fake set by SetFakeScreen or FakeScreenScope applies to all of them
 * at once. The only shared state is that one optional fake. Twips per pixel are whole numbers
 * taken from the logical DPI, and LogicalDpiX/Y derive the DPI back from them, so the two stay
 * consistent.
 */
#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {
// The single fake screen every caller shares; empty means the real screen is read.
std::optional<ScreenInfo>& Fake()
{
    static std::optional<ScreenInfo> fake;
    return fake;
}

// Windows only ever reports whole twips per pixel; 96 DPI gives 15, 120 DPI gives 12.
int TwipsPerPixelFromDpi(double dpi)
{
    // A screen that reports no DPI falls back to the 96 DPI value, 15.
    if (dpi <= 0)
        return 15;
    // Rounds to nearest: 100 DPI gives 14.4, so 14; the floor of 1 keeps a real screen from giving
    // 0.
    const int tpp = static_cast<int>(std::lround(1440.0 / dpi));
    return tpp < 1 ? 1 : tpp;
}
} // namespace

ScreenInfo CurrentScreen()
{
    if (Fake())
        return *Fake();
    ScreenInfo info;
    // Without a QGuiApplication or a primary screen, the ScreenInfo defaults come back (800 by
    // 600, 15 twips per pixel, whole-screen work area).
    if (QGuiApplication::instance() != nullptr) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            info.widthPx = s->geometry().width();
            info.heightPx = s->geometry().height();
            const QRect work = s->availableGeometry();
            // The work area's corner is made relative to the screen's own top-left: a screen at
            // x=1920 whose work area starts at x=1920 gives 0.
            info.workLeftPx = work.left() - s->geometry().left();
            info.workTopPx = work.top() - s->geometry().top();
            info.workWidthPx = work.width();
            info.workHeightPx = work.height();
            info.twipsPerPixelX = TwipsPerPixelFromDpi(s->logicalDotsPerInchX());
            info.twipsPerPixelY = TwipsPerPixelFromDpi(s->logicalDotsPerInchY());
        }
    }
    return info;
}

void SetFakeScreen(std::optional<ScreenInfo> fake)
{
    Fake() = fake;
}

// Keeps the fake already in place, so a nested scope restores the outer fake when it ends instead
// of clearing it.
FakeScreenScope::FakeScreenScope(ScreenInfo fake) : previous_(Fake())
{
    Fake() = fake;
}

FakeScreenScope::~FakeScreenScope()
{
    Fake() = previous_;
}

float ScreenTwipsPerPixelX() { return static_cast<float>(CurrentScreen().twipsPerPixelX); }
float ScreenTwipsPerPixelY() { return static_cast<float>(CurrentScreen().twipsPerPixelY); }
float ScreenWidthPx() { return static_cast<float>(CurrentScreen().widthPx); }
float ScreenHeightPx() { return static_cast<float>(CurrentScreen().heightPx); }

double ScreenWidthTwips()
{
    const ScreenInfo s = CurrentScreen();
    return static_cast<double>(s.widthPx) * s.twipsPerPixelX;
}

double ScreenHeightTwips()
{
    const ScreenInfo s = CurrentScreen();
    return static_cast<double>(s.heightPx) * s.twipsPerPixelY;
}

WorkArea ScreenWorkArea()
{
    const ScreenInfo s = CurrentScreen();
    // A zero or negative work width or height means the whole screen, from its origin.
    const bool whole = s.workWidthPx <= 0 || s.workHeightPx <= 0;
    WorkArea a;
    a.left = whole ? 0.0 : static_cast<double>(s.workLeftPx) * s.twipsPerPixelX;
    a.top = whole ? 0.0 : static_cast<double>(s.workTopPx) * s.twipsPerPixelY;
    a.width = static_cast<double>(whole ? s.widthPx : s.workWidthPx) * s.twipsPerPixelX;
    a.height = static_cast<double>(whole ? s.heightPx : s.workHeightPx) * s.twipsPerPixelY;
    return a;
}

int TwipsToPixelsX(double twips)
{
    // std::lround rounds halves away from zero: at 15 twips per pixel, 1000 twips is 66.67, so 67
    // pixels.
    return static_cast<int>(std::lround(twips / CurrentScreen().twipsPerPixelX));
}

int TwipsToPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips / CurrentScreen().twipsPerPixelY));
}

double PixelsToTwipsX(double pixels) { return pixels * CurrentScreen().twipsPerPixelX; }
double PixelsToTwipsY(double pixels) { return pixels * CurrentScreen().twipsPerPixelY; }

// Inverse of TwipsPerPixelFromDpi: 15 gives exactly 96, but a 110 DPI screen (13 twips per pixel)
// reports about 110.77.
double LogicalDpiX() { return 1440.0 / CurrentScreen().twipsPerPixelX; }
double LogicalDpiY() { return 1440.0 / CurrentScreen().twipsPerPixelY; }

} // namespace platform
