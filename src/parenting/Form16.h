// The parenting-time window: for each minor child of a shared-custody case, the overnights per
// year with the Claimant and with the Other party, as nights and as shares of the year. It keeps
// the nights per child in the model (ClaimChildNights / PayerChildNights), the averages by family
// size the child support engine reads (ClaimTierNights / PayerTierNights), and writes the
// all-children average into the case window's shared panel.
//
// Loaded and scaled once at start-up and kept for the whole run: closing it only hides it, so
// the nights typed stay between openings. It never parses or checks anything of the case window.
//
// A slip never reaches the case: each child box takes only a number in its range (nights 0 to
// 365, shares 0 to 1; parentingcalc/NightsAndShares.h). An edit that would leave no number (a
// character typed, a paste, a drop) is refused as it is made, with a beep, and changes nothing; a
// number out of range is refused with an "Entry Error" message naming the box and its range, and
// the child's four boxes and figures go back to what they were when the box took the keyboard, as
// they do when a box is left empty. A key that changes no text changes no figure.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include "parentingcalc/NightsAndShares.h"

#include <array>
#include <span>

class Form16 : public platform::Form {
public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using CommandButton = platform::CommandButton;
    using Menu = platform::Menu;
    template <class T>
    using ControlArray = platform::ControlArray<T>;

    // Index of the all-children average in the arrays and the boxes.
    static constexpr int Average = 6;

    Form16();

    // ---- public methods ------------------------------------------------------------------------
    // Shown modal over the window that opens it, in the normal state at its designed width.
    void OpenOver(platform::Form& opener);
    // Reads both parties' nights of every box (children and average) back into the model.
    void AssignTierVars();
    // From the Claimant's average nights: the Other party's average and both shares, written into
    // the average boxes here and into the case window's four shared boxes.
    void CalculateAvTime();
    // The averages by family size k = 1 .. minors (the k youngest), then the all-children average.
    void CalculateTierTotal();
    // The page of parenting time on the printer: the nights per child, the averages and the
    // shared sum-of-days factors by family size, after the averages are brought up to date
    // (ParentingPrintout.cpp).
    void PrintTime();

    // ---- handlers ------------------------------------------------------------------------------
    // A key released in one of child Index's boxes that has changed its text: the other three
    // follow from it, then the averages (key codes are not read).
    void ClaimDays_KeyUp(int Index, int KeyCode = 0, int Shift = 0);
    void PayerDays_KeyUp(int Index, int KeyCode = 0, int Shift = 0);
    void PercentOfTimeValue_KeyUp(int Index, int KeyCode = 0, int Shift = 0);
    void PayerPerCent_KeyUp(int Index, int KeyCode = 0, int Shift = 0);
    // A text the user put into a box some other way than by a typed character (Delete, a cut, a
    // drop) that is no number in the box's range: the child goes back as after a refused key.
    void PercentOfTimeValue_Change(int Index);
    // "Copy Parenting Time Of Youngest Child To Other Children".
    void CopyTime_Click();
    // "Print Parenting Time": the printer dialog, then the page; a cancel prints nothing.
    void PrintParentingTime_Click();

    // The window's layout table (Form16Layout.cpp).
    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    // Always in the normal state at its designed width; the height is the user's.
    void Form_Activate() override;
    void Form_Resize() override;
    // Closing takes the nights in and only hides the window.
    void Form_Unload(int& Cancel) override;

private:
    void BuildFrames();
    void WireHandlers();
    void KeepNormalWidth();
    int Minors() const;             // the minors counted here: MinorChildren, at most 6
    float BoxValue(const TextBox& box) const;
    void WriteChild(int Index, TextBox* skip);  // the boxes of child Index from the arrays
    void SetChild(int Index, const parentingcalc::TimeSplit& split);  // child Index's four figures
    void RefreshAverage();
    bool keepingWidth_ = false;

    // ---- the entry in progress: the box that has the keyboard and its child as they were when
    // it took it, so that a refused entry can put the child back.
    using Column = parentingcalc::TimeFigure;
    static constexpr std::array<Column, 4> kColumns{Column::ClaimNights, Column::ClaimShare, Column::PayerNights,
                                                    Column::PayerShare};
    struct Entry {
        TextBox* box = nullptr;
        Column column = Column::ClaimNights;
        int index = -1;
        QString applied;                 // the box's text when its figures were last taken
        std::array<QString, 4> texts;    // the child's four boxes, in Column order
        std::array<float, 4> figures{};  // ClaimChildNights, ClaimChildShare, PayerChildNights, PayerChildShare
    };
    TextBox& BoxOf(Column column, int Index);
    void StartEntry(Column column, int Index);
    void EnsureEntry(Column column, int Index);
    // The box leaves the keyboard, the window closes, copies or prints; true when the box went back.
    bool EndEntry();
    bool TakeEntry(Column column, int Index);  // true when the box holds a new number to apply
    void ApplyRule(Column column, int Index);
    // The child's boxes (but `keep`) and figures as the entry found them, and the averages.
    void PutChildBack(const TextBox* keep);
    void RestoreEntry();
    void RefuseOutOfRange();
    void Entry_GotFocus(Column column, int Index);
    void Entry_LostFocus(Column column, int Index);
    void Entry_KeyDown(Column column, int Index);
    void Entry_KeyPress(Column column, int Index, int& KeyAscii);
    void Entry_Change(Column column, int Index);
    Entry entry_;
    bool writing_ = false;  // the window writes its own boxes

public:
    // ---- controls: seven frames (six children from the youngest, then the average) ------------
    ControlArray<Frame> ShareFrame{this, "ShareFrame"};
    ControlArray<Label> Label16{this, "Label16"};  // "As Nights"
    ControlArray<Label> Label18{this, "Label18"};  // "Per Year"
    ControlArray<Label> Label17{this, "Label17"};  // "% of Time"
    ControlArray<Label> Label19{this, "Label19"};  // "As a Decimal"
    ControlArray<Label> Label8{this, "Label8"};    // the Claimant's row
    ControlArray<TextBox> ClaimDays{this, "ClaimDays"};
    ControlArray<TextBox> PercentOfTimeValue{this, "PercentOfTimeValue"};
    ControlArray<Label> Label12{this, "Label12"};  // the Other party's row
    ControlArray<TextBox> PayerDays{this, "PayerDays"};
    ControlArray<TextBox> PayerPerCent{this, "PayerPerCent"};

private:
    // The frames and their contents are made here, before the button below: made later, the
    // button lies over the average frame instead of under it.
    bool framesBuilt_ = (BuildFrames(), true);

public:
    CommandButton CopyTime{this, "CopyTime"};

    Menu Print16{this, "Print16", "Print"};
    Menu PrintParentingTime{&Print16, "PrintParentingTime", "Print Parenting Time"};

    // The printer dialog of the printout.
    platform::CommonDialog CommonDialog1{this};
};
