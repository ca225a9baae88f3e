/*
 * Keeps a tab control's style, solid colour and hooked mark as integer window properties on the
 * control itself, and installs a paint filter that swaps button-face pixels for the solid colour.
 * HookTabForPalette picks the palette from "ScreenDefault" and runs SetTabStyle, SetTabSolidColor
 * and HookTabControl in that order. The filter reads the properties again at every paint, so a
 * later colour change needs no new hook.
 */
#include "shell/TabHook.h"

#include "platform/Controls.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"

#include <QImage>

using platform::OleColor;
using platform::TabControl;

namespace {

constexpr const char* StyleProperty = "MyStyle";
constexpr const char* SolidColorProperty = "MySolidColor";
constexpr const char* HookedProperty = "Hooked";

int WindowProperty(const TabControl& tab, const char* name)
{
    return tab.WindowProperty(name);
}

void SetWindowProperty(TabControl& tab, const char* name, int value)
{
    tab.SetWindowProperty(name, value);
}

QRgb Opaque(OleColor rgb)
{
    return qRgb(platform::RedOf(rgb), platform::GreenOf(rgb), platform::BlueOf(rgb));
}

// The hooked painting: the control has painted itself into `image`; every pixel of exactly the
// button face takes the solid colour read from the control's window now, so a colour changed
// after hooking shows at the next repaint.
void ReplaceButtonFace(TabControl& tab, QImage& image)
{
    // Any style other than 0 leaves the painted image as it is.
    if (WindowProperty(tab, StyleProperty) != 0)
        return;
    // Both colours are made fully opaque QRgb values, so only pixels that exactly match an opaque
    // button face are replaced.
    const QRgb face = Opaque(OleColorToRGB(platform::SystemColor(platform::syscolor::ButtonFace)));
    const QRgb solid = Opaque(WindowProperty(tab, SolidColorProperty));
    // Other formats are converted first, because the loop below reads each scan line as 32-bit
    // QRgb values.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == face)
                line[x] = solid;
    }
}

} // namespace

OleColor OleColorToRGB(OleColor Color)
{
    if (platform::IsSystemColor(Color))
        return platform::FromQColor(platform::SystemColorRgb(platform::SystemColorIndex(Color)));
    return Color;
}

void SetTabStyle(TabControl& Tab, int Style)
{
    SetWindowProperty(Tab, StyleProperty, Style);
}

void SetTabSolidColor(TabControl& Tab, OleColor Color)
{
    // The colour is stored already turned into RGB, so a later change of system colours does not
    // alter it. Refresh repaints the control at once with the new colour.
    SetWindowProperty(Tab, SolidColorProperty, OleColorToRGB(Color));
    Tab.Refresh();
}

void HookTabControl(TabControl& Tab)
{
    if (IsTabHooked(Tab))
        return;
    // Any nonzero value counts as hooked, so the check above makes a second call return before it
    // sets another filter.
    SetWindowProperty(Tab, HookedProperty, -1);
    TabControl* tab = &Tab;  // the filter lives in the control, so never outlives it
    Tab.SetPaintFilter([tab](QImage& image) { ReplaceButtonFace(*tab, image); });
}

bool IsTabHooked(const TabControl& Tab)
{
    return WindowProperty(Tab, HookedProperty) != 0;
}

int TabStyleOf(const TabControl& Tab)
{
    return WindowProperty(Tab, StyleProperty);
}

OleColor TabSolidColorOf(const TabControl& Tab)
{
    return WindowProperty(Tab, SolidColorProperty);
}

void HookTabWithPalette(TabControl& Tab, bool programPalette)
{
    SetTabStyle(Tab, 0);
    SetTabSolidColor(Tab, programPalette ? OwnBackGrey : platform::SystemColor(platform::syscolor::ButtonFace));
    HookTabControl(Tab);
}

bool HookTabForPalette(TabControl& Tab)
{
    const std::string screenDefault = prefs::Get(prefs::AppLook, "ScreenDefault");
    // Any other value, including an empty setting, leaves the control unhooked and returns false.
    if (screenDefault != "PN" && screenDefault != "Sys")
        return false;
    HookTabWithPalette(Tab, screenDefault == "PN");
    return true;
}
