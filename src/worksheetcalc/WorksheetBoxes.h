#pragma once
// The worksheet window's value boxes as the arithmetic sees them: a box is named by its control
// array and member, the window hands over the boxes' texts, and every result that changes a box
// comes back as a list of texts to write, in order. Plain C++, no Qt, no window.
//
// Arrays named m<row> form the Parent 1 column, f<row> the Parent 2 column, com<row> the
// Combined column; mNew9, fNew9, mNew10, fNew10 are Worksheet B lines 9 and 10. The row number
// is the order of the box rows on the page, not the line of the court form. The member is the
// sheet copy: 0 the first (or only) family's Worksheet A, 1 the second family's Worksheet A,
// 2 Worksheets B and C.

#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace worksheetcalc {

inline constexpr int kFirstFamilyCopy = 0;
inline constexpr int kSecondFamilyCopy = 1;
inline constexpr int kSharedCopy = 2;
inline constexpr int kSheetCopies = 3;

// A box: control array name and member. The name must outlive the id; the library's own ids
// name string literals.
struct BoxId {
    std::string_view Array;
    int Member = 0;

    auto operator<=>(const BoxId&) const = default;
    bool operator==(const BoxId&) const = default;
};

// The texts of the boxes, as the window shows them. A box that is not in the map reads as the
// empty text.
using WorksheetBoxTexts = std::map<BoxId, std::string>;

std::string_view TextOf(const WorksheetBoxTexts& texts, BoxId box);

// One text for the window to write into a box.
struct BoxWrite {
    BoxId Box;
    std::string Text;

    bool operator==(const BoxWrite&) const = default;
};
using BoxWrites = std::vector<BoxWrite>;

// Writes the texts into the map in order, as the window writes them into its boxes.
void ApplyWrites(WorksheetBoxTexts& texts, const BoxWrites& writes);

// Placeholders of empty boxes: an amount box shows "$", a share box "%"; Worksheet B's line 7
// boxes show "A  %" / "B  %" and its lines 8 to 11 "A  $" / "B  $".
inline constexpr std::string_view kAmountPlaceholder = "$";
inline constexpr std::string_view kSharePlaceholder = "%";
// Worksheet B lines 7 to 11 start with the column's letter and two blanks.
inline constexpr std::string_view kParent1Prefix = "A  ";
inline constexpr std::string_view kParent2Prefix = "B  ";

// Every value box of the three sheet copies back to its placeholder (or empty), member 0, then
// member 1, then member 2: what "Clear Sheet" and the import from the case start with. The
// shaded boxes that carry no value are not listed and keep their texts.
BoxWrites ClearData1();

}  // namespace worksheetcalc
