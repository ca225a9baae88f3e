#pragma once
// The program's small emblems, drawn rather than read from files.

#include <QImage>

namespace platform {

// The splash window's emblem: a balance over a base, in the title colour, on a clear ground
// (64 x 64).
QImage SplashLogo();

// The print-screen window's stand-in for the product's logo: a blue square with the initial
// (64 x 64).
QImage PrintScreenLogo();

}  // namespace platform
