#include "platform/Colors.h"

namespace platform {

namespace {
// Classic Windows colours: fixed so windows look alike on every desktop and in tests.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kSystemColors[] = {
    {212, 208, 200},  // 0 scroll bar
    {58, 110, 165},   // 1 desktop
    {10, 36, 106},    // 2 active title bar
    {128, 128, 128},  // 3 inactive title bar
    {212, 208, 200},  // 4 menu bar
    {255, 255, 255},  // 5 window background
    {0, 0, 0},        // 6 window frame
    {0, 0, 0},        // 7 menu text
    {0, 0, 0},        // 8 window text
    {255, 255, 255},  // 9 title bar text
    {212, 208, 200},  // 10 active border
    {212, 208, 200},  // 11 inactive border
    {128, 128, 128},  // 12 application workspace
    {10, 36, 106},    // 13 highlight
    {255, 255, 255},  // 14 highlight text
    {212, 208, 200},  // 15 button face
    {128, 128, 128},  // 16 button shadow
    {128, 128, 128},  // 17 grey text
    {0, 0, 0},        // 18 button text
    {212, 208, 200},  // 19 inactive caption text
    {255, 255, 255},  // 20 button highlight
    {64, 64, 64},     // 21 3D dark shadow
    {212, 208, 200},  // 22 3D light
    {0, 0, 0},        // 23 tooltip text
    {255, 255, 225},  // 24 tooltip background
};
} // namespace

QColor SystemColorRgb(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kSystemColors)))
        return QColor(0, 0, 0);
    const Rgb& c = kSystemColors[index];
    return QColor(c.r, c.g, c.b);
}

QColor ToQColor(OleColor c)
{
    if (IsSystemColor(c))
        return SystemColorRgb(SystemColorIndex(c));
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

OleColor FromQColor(const QColor& c)
{
    return FromRGB(c.red(), c.green(), c.blue());
}

} // namespace platform
