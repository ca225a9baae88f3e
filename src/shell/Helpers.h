#pragma once
// The program's special folders. The plain text and rounding helpers are in
// runtime/Helpers.h.

#include <string>

// Folders the program offers as starting places for its files.
enum class SpecialFolder { Documents, Desktop, Home };

// The folder's path followed by "/", or the empty text when the system has none.
std::string GetSpecialFolderPath(SpecialFolder Folder = SpecialFolder::Documents);
