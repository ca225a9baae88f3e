// The screen the windows are laid out for: size in pixels and twips per pixel.
// Twips per pixel follow Windows: 1440 / logical DPI, which gives 15 at 96 DPI and 12 at 120 DPI
// (values in between are rounded to the nearer of 12 and 15's neighbours, see ScreenMetrics.cpp).
// Tests replace the real screen with SetFakeScreen so layouts can be checked for any size.
#pragma once

#include <optional>

namespace platform {

struct ScreenInfo {
    int widthPx = 800;
    int heightPx = 600;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    // The work area: the screen less the taskbar and other docked bars, in pixels. A width or
    // height of 0 means the whole screen.
    int workLeftPx = 0;
    int workTopPx = 0;
    int workWidthPx = 0;
    int workHeightPx = 0;
};

// Where windows may lie, in twips: the screen's work area.
struct WorkArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The screen now in use: the fake one when set, else the primary QScreen.
ScreenInfo CurrentScreen();

// Replace (or, with std::nullopt, stop replacing) the real screen.
void SetFakeScreen(std::optional<ScreenInfo> fake);

// Scoped fake screen for tests.
class FakeScreenScope {
public:
    explicit FakeScreenScope(ScreenInfo fake);
    ~FakeScreenScope();
    FakeScreenScope(const FakeScreenScope&) = delete;
    FakeScreenScope& operator=(const FakeScreenScope&) = delete;

private:
    std::optional<ScreenInfo> previous_;
};

// What the scaling code reads.
float ScreenTwipsPerPixelX();
float ScreenTwipsPerPixelY();
float ScreenWidthPx();
float ScreenHeightPx();
double ScreenWidthTwips();   // widthPx * twipsPerPixelX, exact
double ScreenHeightTwips();  // heightPx * twipsPerPixelY, exact
WorkArea ScreenWorkArea();

// Conversions for geometry (pixels rounded to nearest).
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);

// Logical dots per inch matching the twips per pixel (1440 / tpp): used to size fonts.
double LogicalDpiX();
double LogicalDpiY();

} // namespace platform
