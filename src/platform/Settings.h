#pragma once
// Per-user settings: string values addressed by application, section and key. Each
// application is one INI file, <folder>/<application>.ini, the section its group. The folder
// is "MdFamilyLawCalc" under the user's configuration folder; the environment variable
// MDCALC_SETTINGS_DIR, when set and not empty, names another folder (tests use a fresh
// temporary folder each). Values are stored and given back verbatim; a missing value reads
// as the default, which is empty unless given. Key and section names match regardless of
// case, as the program's settings always have. Every write is flushed to disk at once.

#include <string>

namespace platform {

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue = {});

// False when the file could not be written.
bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);

// Removes one key, or the whole section when key is empty. Removing what is not there is
// no error.
void DeleteSetting(const std::string& app, const std::string& section, const std::string& key = {});

// The folder the settings files live in, and the file of one application.
std::string SettingsFolder();
std::string SettingsFilePath(const std::string& app);

}  // namespace platform
