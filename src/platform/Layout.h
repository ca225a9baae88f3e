// A window's layout held as data: one row per control (name and array index, style, caption,
// place in twips, limits, the state it opens in, keyboard order), applied to the window's
// controls by name. The window's .cpp keeps only what cannot be a row: creating control-array
// elements, filling lists, menus and handler wiring.
//
// How a window declares its table (the styles are the program's, shell/DesignStyles.h):
//
//   #include "platform/Layout.h"
//   #include "shell/DesignStyles.h"
//   using platform::Row;
//
//   namespace {
//   namespace ds = design;
//   constexpr platform::LayoutRow kForm5Layout[] = {
//       Row("Frame1", ds::GroupFrame, "Results", 120, 60, 4740, 3135),
//       Row("Label1", ds::PlainLabel, "Case Name", 120, 300, 900, 210),
//       Row("CaseName", ds::EntryBox, 1080, 270, 3540, 285).Max(40).Tab(0),
//       Row("Note", ds::PlainLabel, "A note over two lines", 120, 600, 3000, 405).Wrapped(),
//       Row("Rows", ds::PlainLabel, "Row:", 120, 900, 900, 210).Element(2),   // Rows(2)
//       Row("Done", ds::PushButton, "Done", 120, 1300, 1200, 375).Hidden().Tab(1),
//       platform::LineRow("Line1", ds::PlainLine, 0, 100, 5000, 100),
//   };
//   } // namespace
//
//   Form5::Form5() : Form("Form5")
//   {
//       Rows.Add(2);                          // elements first: rows name them
//       platform::ApplyLayout(*this, kForm5Layout);
//       WireHandlers();
//   }
//   std::span<const platform::LayoutRow> Form5::DesignLayout() { return kForm5Layout; }
//
// and adds the window to the test that applies every table (tests/shell/test_layout_tables.cpp).
//
// Applying: each row first takes its style (colours, font, border, lock, button look, tag), then
// its own caption, place, limit, font and state. A text box's or combo box's caption is its
// text; a combo box's text is set after its list, so fill the list before applying. The keyboard
// order belongs to the table: rows number it 0, 1, 2... without gaps; every other control
// (menus aside) follows in the window's control order.
//
// A window that places its controls in code still holds its keyboard order in a table, of rows
// that only number controls: KeyRow("ClaimEarned").Tab(0), KeyRow("AWages").Element(0).Tab(1).
//
// A row naming a control that does not exist, or one of another kind than its style is for, is a
// programming error: ApplyLayout stops the program in debug builds, and CheckLayout lists it.
#pragma once

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <QStringList>

#include <optional>
#include <span>

namespace platform {

class Form;

// A role a control plays in the design: the kind of control it is for and the properties it sets.
// Properties left empty keep the control's own value.
struct ControlStyle {
    ControlKind kind;  // the kind of control the style is for
    std::optional<OleColor> backColor = std::nullopt;
    std::optional<OleColor> foreColor = std::nullopt;
    const char* fontName = nullptr;
    std::optional<float> fontSize = std::nullopt;
    std::optional<bool> fontBold = std::nullopt;
    std::optional<bool> fontItalic = std::nullopt;
    std::optional<bool> locked = std::nullopt;       // text boxes
    std::optional<int> borderStyle = std::nullopt;   // text boxes, labels, frames, picture boxes
    std::optional<int> buttonStyle = std::nullopt;   // push buttons: 1 graphical, takes the back colour
    std::optional<int> comboStyle = std::nullopt;    // combo boxes: ComboBox::DropDownCombo ...
    std::optional<bool> wordWrap = std::nullopt;     // labels
    std::optional<bool> tabStop = std::nullopt;      // whether Tab stops at the control
    const char* tag = nullptr;
};

// One control's row. Build rows with Row/LineRow and the modifiers below.
struct LayoutRow {
    enum Flag : unsigned {
        IsHidden = 1u << 0,
        IsDisabled = 1u << 1,
        IsLocked = 1u << 2,
        IsWrapped = 1u << 3,
        IsChosen = 1u << 4,  // option chosen, check box checked
        IsBold = 1u << 5,
        IsLine = 1u << 6,    // the four numbers are a line's end points
        IsKeyOnly = 1u << 7, // only the keyboard order: no style, place or state
    };

    const char* name = nullptr;
    int index = -1;                     // element of a control array; -1 for a single control
    const ControlStyle* style = nullptr;
    const char* caption = nullptr;      // caption, or a box's text; nullptr leaves it alone
    float left = 0, top = 0, width = 0, height = 0;  // a line's x1, y1, x2, y2
    int maxLength = -1;                 // text boxes; -1 leaves it alone
    int tabIndex = -1;                  // -1: follows the numbered rows in control order
    unsigned flags = 0;
    std::optional<float> fontSize = std::nullopt;
    const char* fontName = nullptr;

    constexpr LayoutRow Element(int i) const { LayoutRow r = *this; r.index = i; return r; }
    constexpr LayoutRow Max(int n) const { LayoutRow r = *this; r.maxLength = n; return r; }
    constexpr LayoutRow Tab(int i) const { LayoutRow r = *this; r.tabIndex = i; return r; }
    constexpr LayoutRow Hidden() const { return With(IsHidden); }
    constexpr LayoutRow Disabled() const { return With(IsDisabled); }
    constexpr LayoutRow Locked() const { return With(IsLocked); }
    constexpr LayoutRow Wrapped() const { return With(IsWrapped); }
    constexpr LayoutRow Chosen() const { return With(IsChosen); }
    constexpr LayoutRow Bold() const { return With(IsBold); }
    constexpr LayoutRow Font(float size) const { LayoutRow r = *this; r.fontSize = size; return r; }
    constexpr LayoutRow Font(const char* name, float size) const
    {
        LayoutRow r = Font(size);
        r.fontName = name;
        return r;
    }
    constexpr bool Has(Flag f) const { return (flags & f) != 0; }

private:
    constexpr LayoutRow With(Flag f) const { LayoutRow r = *this; r.flags |= f; return r; }
};

constexpr LayoutRow Row(const char* name, const ControlStyle& style, const char* caption, float left, float top,
                        float width, float height)
{
    LayoutRow r;
    r.name = name;
    r.style = &style;
    r.caption = caption;
    r.left = left;
    r.top = top;
    r.width = width;
    r.height = height;
    return r;
}

constexpr LayoutRow Row(const char* name, const ControlStyle& style, float left, float top, float width,
                        float height)
{
    return Row(name, style, nullptr, left, top, width, height);
}

// A row that only gives the control its place in the keyboard order (give it .Tab(n)).
constexpr LayoutRow KeyRow(const char* name)
{
    LayoutRow r;
    r.name = name;
    r.flags = LayoutRow::IsKeyOnly;
    return r;
}

constexpr LayoutRow LineRow(const char* name, const ControlStyle& style, float x1, float y1, float x2, float y2)
{
    LayoutRow r = Row(name, style, nullptr, x1, y1, x2, y2);
    r.flags |= LayoutRow::IsLine;
    return r;
}

// What is wrong with the table for this window: rows naming no control or a control of another
// kind than their style, a control named twice, keyboard numbers repeated or with gaps, a flag
// or limit the control's kind does not have. Empty when the table fits the window.
QStringList CheckLayout(const Form& form, std::span<const LayoutRow> rows);

// Applies the table to the window's controls and sets the keyboard order. Returns CheckLayout's
// problems (rows with a problem are skipped); a debug build stops the program on any.
QStringList ApplyLayout(Form& form, std::span<const LayoutRow> rows);

} // namespace platform
