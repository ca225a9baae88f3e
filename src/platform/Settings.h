#pragma once
// Per-user settings: string values addressed by application, section and key. Each
// application is one INI file, <folder>/<application>.ini, the section its group. The folder
// is "MdFamilyLawCalc" under the user's configuration folder; the environment variable
// MDCALC_SETTINGS_DIR, when set and not empty, names another folder (tests use a fresh
// temporary folder each). Values are stored and given back verbatim; a missing value reads
// as the default, which is empty unless given. Key and section names match regardless of
// case, as the program's settings always have.
//
// Values saved together are written together, each file once per change set, not once per
// value: inside a SettingsBatch the files are written when the outermost batch ends; while an
// event loop runs, what one turn of it saves is written at the end of that turn; anywhere else
// a value is written at once. FlushSettings() writes what is left; the program's end calls it
// (DiscardAllForms, and at exit), so nothing saved is lost. Reading always sees every value
// saved, written yet or not. A file is replaced whole: a write the system refuses part-way
// (a full disk) fails and leaves the old file as it was. For the program's (GUI) thread only.
//
// Values that cannot be written (a folder that cannot be made or written, a full disk) are not
// lost: they read as saved for the rest of the session and every later write tries them again.
// The first time in a session that a folder cannot be written, the user is told in a message
// box that names the folder and the system's reason (not at the program's end, in
// FlushSettings, where there is no one left to tell).

#include <string>

namespace platform {

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue = {});

// Written at once (outside a batch and outside an event loop): false when the file could not
// be written (the value is kept all the same). Kept for the end of the change set otherwise:
// true, and the batch's Flush or FlushSettings tells whether it reached the disk.
bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);

// Removes one key, or the whole section when key is empty. Removing what is not there is
// no error. Written like SaveSetting.
void DeleteSetting(const std::string& app, const std::string& section, const std::string& key = {});

// Writes every change not written yet, each file once. False when a file could not be
// written; its changes are kept for the session. Tells no one: the program's end calls it.
bool FlushSettings();

// A change set: settings saved while one is alive are written when the outermost one ends.
//
//   {
//       platform::SettingsBatch batch;
//       platform::SaveSetting(...);   // kept, readable at once
//       platform::SaveSetting(...);
//       if (!batch.Flush()) ...;      // written now (optional: the batch's end writes anyway)
//   }
class SettingsBatch {
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    // Writes now every change not written yet, as FlushSettings does, and tells the user when
    // that fails.
    bool Flush();
};

// The folder the settings files live in, and the file of one application.
std::string SettingsFolder();
std::string SettingsFilePath(const std::string& app);

}  // namespace platform
