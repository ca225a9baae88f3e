#pragma once
// Installed fonts. The program's windows and printouts are designed for "Tahoma"; where the
// system lacks it, RegisterBundledFonts makes a copy of it known to this program.
//
// The environment variable MDCALC_HIDE_FONTS (a comma-separated list of family names, for
// example "Tahoma") makes FontInstalled report those families as missing and keeps
// RegisterBundledFonts from adding them, so the missing-font path can be exercised.

#include <QStringList>

#include <string_view>

namespace platform {

// True when a font family of that name is available, the name compared without regard to case.
bool FontInstalled(std::string_view name);

// The font files tried for "Tahoma", in order: fonts/ next to the program, then the copy of
// the system's Wine fonts package.
QStringList DefaultBundledFontPaths();

// When "Tahoma" is neither installed nor hidden, registers each existing file of `paths`
// (DefaultBundledFontPaths() when empty) with the application's font database. A file is
// registered at most once per run. Returns the number of files registered by this call.
int RegisterBundledFonts(const QStringList& paths = {});

}  // namespace platform
