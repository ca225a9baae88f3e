#pragma once
// The items of a case data file as they stand in its bytes: Windows-1252 text, items separated
// by commas, the record ended by a carriage return and a line feed. A text item stands between
// double quotes and may hold commas and line breaks; the other items are bare: "#TRUE#",
// "#FALSE#", a number with a point as its decimal separator, or nothing at all. Plain C++.
//
// Reading is strict where a looser reader would shift fields: a quote that is never closed,
// or anything but blanks between a closing quote and the next comma or line end, is a fault,
// never a guess.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace casefilecalc {

struct Item {
    enum class Form : unsigned char {
        Nothing,  // nothing between two separators
        Text,     // a quoted text, or a bare one that is none of the forms below
        True,     // #TRUE#
        False,    // #FALSE#
        Number,   // optional minus, digits, optional point and digits, optional exponent
    };
    Form form = Form::Nothing;
    std::string text;  // Text: UTF-8; Number: the digits as written

    bool operator==(const Item&) const = default;
};

struct ItemList {
    std::vector<Item> items;
    // True when nothing but blanks and line ends follows the last item read.
    bool ended = true;
    // True when the last item read is followed by a line end (CR LF, or a line feed alone), or,
    // when the limit was reached, by a comma: the record goes on. A file cut short after its
    // last whole item, inside a bare item, after a comma or between the record's closing
    // carriage return and line feed lacks it.
    bool closed = false;
    // The counts of items read when a line end closed the record so far, in order: where the
    // record may end when what follows is no part of it.
    std::vector<std::size_t> lineEnds;
    // Not empty when the bytes cannot be read as items; `items` then holds those before it.
    std::string fault;
};

// Reads at most `limit` items from the start of the bytes. A file of nothing but blanks and
// line ends holds no item.
ItemList ReadItems(std::string_view bytes, std::size_t limit);

// The spellings of the writer. A text is written in Windows-1252 between double quotes; a
// double quote inside it becomes an apostrophe (it would end the item early) and a character
// the code page lacks becomes "?".
std::string SpellText(std::string_view utf8);
std::string SpellTruth(bool on);
// A decimal number: a point, at most four decimals, no trailing zeros, no point when whole.
std::string SpellNumber(double value);

} // namespace casefilecalc
