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
    // Where the bytes stop after the last item read.
    enum class Stop : unsigned char {
        Cut,        // the bytes run out: after an item, after a comma or between the carriage
                    // return and the line feed that close the record; also when they hold no item
        LineEnd,    // a line end (CR LF, or a line feed or carriage return alone) closes the record
        MoreItems,  // the limit was reached and a comma calls for more
    };
    std::vector<Item> items;
    Stop stop = Stop::Cut;
    // After a line end: true when anything but padding (blanks, line ends, Ctrl-Z, NUL) follows it.
    bool followed = false;
    // Not empty when the bytes cannot be read as items; `items` then holds those before it.
    std::string fault;
};

// Reads the record at the start of the bytes, at most `limit` items. The writer puts the whole
// record on one line, its texts keeping their line breaks inside their quotes, so the first line
// end outside a quoted text ends it; what follows is only looked at for being padding. Bytes of
// nothing but padding hold no item.
ItemList ReadItems(std::string_view bytes, std::size_t limit);

// The spellings of the writer. A text is written in Windows-1252 between double quotes; a
// double quote inside it becomes an apostrophe (it would end the item early) and a character
// the code page lacks becomes "?".
std::string SpellText(std::string_view utf8);
std::string SpellTruth(bool on);
// A decimal number: a point, at most four decimals, no trailing zeros, no point when whole.
std::string SpellNumber(double value);

} // namespace casefilecalc
