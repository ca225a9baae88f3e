// The worksheet page as designed: every control-array element the page creates (in the page's
// order, which is also the keyboard order), the layout table of all its controls, generated from
// the worksheets' line structure, and the page's size. Internal to the worksheet window.
#pragma once

#include "platform/Controls.h"
#include "platform/Layout.h"

#include <set>
#include <string>
#include <vector>

namespace worksheet_design {

// Where an element is placed: the page itself or one of its three sheet panels.
enum class Panel { Page, Frame1, Frame2, Frame3 };

struct Element {
    const char* array;  // control array name (lives as long as the program)
    int index;
    platform::ControlKind kind;  // TextBox, Label or Line
    Panel panel;
    int alignment = 0;  // text boxes and labels: 0 left, 1 right, 2 centre
};

struct Design {
    std::vector<Element> elements;       // in creation order
    std::vector<platform::LayoutRow> rows;
    float pageWidth = 0;
    float pageHeight = 0;                // room for every sheet panel at once
    std::set<std::string> texts;         // the rows' generated texts
};

const Design& Form9Design();

// The design's twips per screen line of caption text, and the box height.
inline constexpr float kCaptionLine = 270;
inline constexpr float kBoxHeight = 315;

}  // namespace worksheet_design
