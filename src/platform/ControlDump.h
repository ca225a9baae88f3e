// A window's controls as text, one line per control, for checking that a window still looks and
// opens as designed after its layout code changed: every property a user can see or reach
// (place, caption or text, colours, font, visibility, enabled and locked state, limits, values,
// keyboard order), nothing the platform derives from Qt's rendering.
//
// A test keeps one checksum per control (DumpChecksum of its line) and compares a freshly built
// window with CompareWithChecksums; on a difference it prints the control's line as it is now.
// ChecksumTableSource writes the C++ rows of such a table for a window as it is built today.
//
// Only reads the window: never changes a control, never runs a handler.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace platform {

class Form;
class Control;

// "Name" or "Name(3)" for an element of a control array.
QString ControlKey(const Control& c);

// The window's own line (key "") followed by one line per control in the window's control order,
// menus included. Each line starts with the control's key and a blank.
QStringList DumpControls(const Form& form);

// The key a dump line starts with.
QString DumpLineKey(const QString& line);

// FNV-1a (32 bit) of the line's UTF-8 bytes.
std::uint32_t DumpChecksum(const QString& line);

struct ControlChecksum {
    const char* key;  // ControlKey, or "" for the window itself
    std::uint32_t checksum;
};

// Every difference between the window and the table: a control whose line no longer matches
// (with its line now), a control the table lacks, a table row whose control is gone. Empty
// when the window is as the table was taken.
QStringList CompareWithChecksums(const Form& form, std::span<const ControlChecksum> table);

// The rows of a checksum table for the window as it is now (`{"key", 0x........},`).
QString ChecksumTableSource(const Form& form);

} // namespace platform
