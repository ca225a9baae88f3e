#pragma once
// The case data file's 498 fields as one table: for each field, the window and control (or
// program value) it holds, and the kind of value it is. The writer takes every field from the
// control named here and the reader gives it back to the same control, so the two sides cannot
// drift apart. Plain C++, no Qt: the window side resolves the names to its controls.
//
// Older versions of the program wrote shorter records: the 297 fields of the base, then up to
// fourteen groups appended one after another. A file ends after the base or after a group,
// never elsewhere; that is the only mark of its age.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace casefilecalc {

inline constexpr int kFieldCount = 498;
inline constexpr int kBaseFieldCount = 297;

// The windows whose controls the file holds.
enum class CaseWindow : std::uint8_t {
    None,    // a program value, or nothing
    Form1,   // the case window
    Form9,   // the court worksheet
    Form12,  // the Claimant's income window
    Form13,  // the Other party's income window
    Form16,  // the parenting-time window
    Form26,  // the Claimant's business-income window
    Form27,  // the Other party's business-income window
};

enum class FieldKind : std::uint8_t {
    Text,           // a text box's text
    Combo,          // a combo box's text
    Option,         // whether an option button is chosen
    Check,          // a check box's value: 0 clear, 1 ticked, 2 dimmed
    Visible,        // whether a check box is shown
    FontName,       // the worksheet font's face
    FontSize,       // the worksheet font's size on screen, points
    PrintFontSize,  // the printed worksheet's font size, points
    WrittenOnly,    // a check box's value that is written but never read back
    Empty,          // always written empty; read and ignored
};

struct Field {
    std::int16_t Number;  // 1 to 498
    CaseWindow Window;
    const char* Control;  // the control's name ("" for an empty field)
    std::int8_t Index;    // element of a control array, -1 for a single control
    FieldKind Kind;
};

// The 498 fields in file order: Fields()[n - 1] is field n.
std::span<const Field> Fields();
const Field& FieldAt(int number);

// The field that holds a control's value (the last one, for the boxes written twice).
std::optional<int> FieldOf(CaseWindow window, std::string_view control, int index = -1);

// The lengths a case file can have: the base, then the end of each of the fourteen groups.
std::span<const int> ValidLengths();
bool IsValidLength(int fieldsHeld);

} // namespace casefilecalc
