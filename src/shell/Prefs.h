#pragma once
// The program's per-user preferences: every value lives in section "UserPrefs" of its
// application ("Pellanor2024", "Kestrum_Md", "Kestrum_2024_Md"). A missing value reads as "".

#include <string>

namespace prefs {

inline constexpr const char* Section = "UserPrefs";
inline constexpr const char* AppLook = "Pellanor2024";      // button look and palette
inline constexpr const char* AppMd = "Kestrum_Md";          // screen adjustment, saving, cents
inline constexpr const char* AppMd2024 = "Kestrum_2024_Md";  // schedule choice, data folder

std::string Get(const char* app, const char* key);
void Save(const char* app, const char* key, const std::string& value);

} // namespace prefs
