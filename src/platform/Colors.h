// Colour values as the windows store them: a 32-bit number, red + 256*green + 65536*blue for a
// direct colour, or the high bit (0x80000000) plus an index in the low byte for a Windows system
// colour. Values are kept as numbers everywhere (settings, controls, comparisons) and only turned
// into QColor when something is drawn.
//
// System colours resolve through a fixed classic table (not the desktop theme), so a window looks
// the same on every machine and in tests. Button face (15) is the classic RGB(212, 208, 200).
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

using OleColor = std::int32_t;

constexpr OleColor SystemColorFlag = static_cast<OleColor>(0x80000000u);

// Direct colour from components (each 0..255).
constexpr OleColor FromRGB(int red, int green, int blue)
{
    return static_cast<OleColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The number that names system colour `index` (for instance SystemColor(15) is button face).
constexpr OleColor SystemColor(int index)
{
    return static_cast<OleColor>(0x80000000u | static_cast<unsigned>(index & 0xFF));
}

constexpr bool IsSystemColor(OleColor c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }
constexpr int SystemColorIndex(OleColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu); }
constexpr int RedOf(OleColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu); }
constexpr int GreenOf(OleColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFFu); }
constexpr int BlueOf(OleColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFFu); }

// Well-known system colour indexes.
namespace syscolor {
constexpr int ScrollBar = 0;
constexpr int Desktop = 1;
constexpr int ActiveTitleBar = 2;
constexpr int InactiveTitleBar = 3;
constexpr int MenuBar = 4;
constexpr int WindowBackground = 5;
constexpr int WindowFrame = 6;
constexpr int MenuText = 7;
constexpr int WindowText = 8;
constexpr int TitleBarText = 9;
constexpr int ActiveBorder = 10;
constexpr int InactiveBorder = 11;
constexpr int ApplicationWorkspace = 12;
constexpr int Highlight = 13;
constexpr int HighlightText = 14;
constexpr int ButtonFace = 15;
constexpr int ButtonShadow = 16;
constexpr int GrayText = 17;
constexpr int ButtonText = 18;
constexpr int InactiveCaptionText = 19;
constexpr int ButtonHighlight = 20;
constexpr int ThreeDDarkShadow = 21;
constexpr int ThreeDLight = 22;
constexpr int InfoText = 23;
constexpr int InfoBackground = 24;
} // namespace syscolor

// The RGB a system colour index stands for (unknown indexes give black).
QColor SystemColorRgb(int index);

// Any colour value (direct or system) as a QColor.
QColor ToQColor(OleColor c);

// A QColor as a direct colour value (alpha ignored).
OleColor FromQColor(const QColor& c);

} // namespace platform
