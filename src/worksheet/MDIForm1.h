// The worksheet frame "Maryland Child Support Worksheet": a button bar over the work area in
// which the worksheet page (Form9) scrolls, and the worksheet's operations - clearing the sheets,
// filling them from the case, reading the boxes into the cells and computing every line. The
// arithmetic is the worksheetcalc library's; the frame hands it the boxes' texts and the case
// window's choices and writes back what it returns. It writes nothing back into the case.
#pragma once

#include "platform/Form.h"
#include "platform/Layout.h"
#include "worksheetcalc/WorksheetCells.h"

#include <span>

class MDIForm1 : public platform::Form {
public:
    MDIForm1();

    // ---- public operations -------------------------------------------------------------------
    // Every value box of the three sheet copies back to its placeholder.
    void ClearData1();
    // The court caption, children, comments, preparer and date boxes emptied.
    void ClearData2();
    // Fills every sheet copy from the case window and both income windows (which end in yearly
    // entry); computes nothing.
    void GetDataFrom();
    void CalculateWSCommand_Click();
    // How a calculation ended: every line computed; stopped by an entry error, its message
    // shown; or stopped at an entry box whose text is no figure, the keyboard in it.
    enum class RunEnd { Calculated, Stopped, EntryRefused };
    // Reads the boxes (the box being typed in first ends its entry) and computes every line of
    // the sheet copies the custody uses.
    RunEnd CalculateWS();
    // Reads the entry boxes of those copies into the cells and rewrites them as read.
    void AssignWSVars();

    // ---- buttons -----------------------------------------------------------------------------
    void Clear_Click();
    void GetDataFromCommand_Click();
    void Return_Click();

    // Scrolls the work area one line: up for a wheel turned away from the user (1), down for
    // one turned toward the user (-1).
    void ScrollOneLine(int direction);

    // The worksheet's cells: the numbers the worksheet computes with and the court-form printers
    // print; never saved.
    worksheetcalc::WorksheetCells Cells;

    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    void Form_Load() override;
    // Closing the frame is closing the worksheet: it asks whether to quit the program.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // The frame has no minimize or maximize box; its close box stays.
    void MDIForm_Load();

public:
    // The button bar docked at the top, and its buttons.
    platform::PictureBox Picture1{this, "Picture1"};
    platform::CommandButton Clear{&Picture1, "Clear"};
    platform::CommandButton GetDataFromCommand{&Picture1, "GetDataFromCommand"};
    platform::CommandButton Return{&Picture1, "Return"};
    platform::CommandButton CalculateWSCommand{&Picture1, "CalculateWSCommand"};
};
