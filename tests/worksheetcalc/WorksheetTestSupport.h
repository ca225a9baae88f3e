#pragma once
// Helpers for the worksheet arithmetic tests: boxes and cells named as the worksheet names
// them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetcalc/WorksheetCells.h"

namespace worksheetcalc::test {

struct BoxText {
    std::string_view Array;
    int Member;
    std::string Text;
};

inline WorksheetBoxTexts Boxes(const std::vector<BoxText>& texts)
{
    WorksheetBoxTexts out;
    for (const BoxText& t : texts)
        out[{t.Array, t.Member}] = t.Text;
    return out;
}

inline CellMember CellNamed(std::string_view name)
{
    for (const NamedCell& c : kWorksheetCells)
        if (c.Name == name)
            return c.Member;
    ADD_FAILURE() << "no cell named " << name;
    return &WorksheetCells::WsAB1Parent1;
}

inline double Value(const WorksheetCells& cells, std::string_view name)
{
    const WorksheetCell& cell = cells.*CellNamed(name);
    EXPECT_TRUE(cell.IsNumber()) << name << " holds no number";
    return cell.Number();
}

// The last text written into a box; nullopt when the box was not written.
inline std::optional<std::string> Written(const BoxWrites& writes, BoxId box)
{
    std::optional<std::string> text;
    for (const BoxWrite& w : writes)
        if (w.Box == box)
            text = w.Text;
    return text;
}

// Every cell set to one number, so that a test sees which cells a step leaves alone.
inline WorksheetCells AllCells(double value)
{
    WorksheetCells cells;
    for (const NamedCell& c : kWorksheetCells)
        cells.*c.Member = value;
    return cells;
}

}  // namespace worksheetcalc::test
