#pragma once
// A whole case data file: its 498 fields read, checked and converted for their controls, and
// written back. Reading takes the whole record before anything is given to the windows: a
// file that is not a case file is refused with the reason, never half applied. Plain C++.

#include "casefilecalc/CaseFileFields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace casefilecalc {

// A field's value as its control takes it. Which member counts follows the field's kind.
struct FieldValue {
    std::string Text;  // Text, Combo, FontName (UTF-8)
    bool On = false;   // Option, Visible
    int Check = 0;     // Check, WrittenOnly: 0, 1 or 2
    double Size = 0;   // FontSize, PrintFontSize in points; 0 when the file holds no usable size

    bool operator==(const FieldValue&) const = default;
};

// Every field of a case; a field a shorter file lacks holds the empty value (empty text, off,
// 0), so that nothing of the case on screen outlives the reading.
struct CaseRecord {
    std::array<FieldValue, kFieldCount + 1> Values{};  // [n] is field n; [0] is not used

    FieldValue& operator[](int number) { return Values.at(static_cast<std::size_t>(number)); }
    const FieldValue& operator[](int number) const { return Values.at(static_cast<std::size_t>(number)); }
    bool operator==(const CaseRecord&) const = default;
};

// The usable font sizes; any other size in a file stands for the start-up size.
inline constexpr double kSmallestFontSize = 6;
inline constexpr double kLargestFontSize = 24;

struct CaseFileRead {
    std::optional<CaseRecord> Record;  // empty when the file was refused
    std::string Fault;                 // why it was refused, a phrase such as "field 12 holds ..."
    int FieldsHeld = 0;                // one of the lengths a version wrote, 297 to 498
    bool OldLayout = false;            // ended after field 297: its worksheet boxes were moved
};

// Refused, with the reason: a file that stops without the line end every writer puts after the
// record's last item (it was cut short); one whose record's line holds a number of fields no
// version wrote (cut short, or run together with more), or is followed by anything but padding
// (a copy, another case, the rest of a wrapped record); and one holding a value its field's
// control cannot take. Blanks, blank lines, Ctrl-Z and NULs after the record's line end are
// padding.
CaseFileRead ReadCaseFile(std::string_view bytes);

// The record as the writer spells it: all 498 fields, each as its kind is written, ended by a
// carriage return and a line feed.
std::string WriteCaseFile(const CaseRecord& record);

// A file of 297 fields holds the worksheet in an earlier line layout: moves the texts of its
// worksheet boxes to the boxes that hold those lines now. Every move takes its source's text as
// read, before any move.
void MoveOldLayoutBoxes(CaseRecord& record);

} // namespace casefilecalc
