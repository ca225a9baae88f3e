/*
 * Passes each read and save to the platform settings, always under the shared preferences section.
 */
#include "shell/Prefs.h"

#include "platform/Settings.h"

namespace prefs {

std::string Get(const char* app, const char* key)
{
    return platform::GetSetting(app, Section, key);
}

void Save(const char* app, const char* key, const std::string& value)
{
    platform::SaveSetting(app, Section, key, value);
}

} // namespace prefs
