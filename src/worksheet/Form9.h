// The on-screen court worksheet: one tall page inside the worksheet frame (MDIForm1) holding the
// court caption, the children table and three sheet copies of value boxes - the first (or only)
// family's Worksheet A, Worksheets B and C over it for shared custody, and the second family's
// Worksheet A below it for split custody. The boxes are the worksheet's data; the frame's
// commands fill, read and compute them. The page writes nothing back into the case.
//
// Value boxes are control arrays named by column and screen row: m<row> the Parent 1 column,
// f<row> the Parent 2 column, com<row> the Combined column, mNew9 / fNew9 / mNew10 / fNew10
// Worksheet B lines 9 and 10; the member is the sheet copy (0 first family, 1 second family,
// 2 Worksheets B and C; com12 also has members 3 and 4). ValueBox() finds one by name.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetcalc/WorksheetFormats.h"

#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Form9 : public platform::Form {
public:
    Form9();
    ~Form9() override;

    // ---- the value boxes ---------------------------------------------------------------------
    // The box of that array and member; nullptr when the page has none.
    platform::TextBox* FindValueBox(std::string_view array, int member) const;
    platform::TextBox& ValueBox(std::string_view array, int member) const;  // throws when none
    // The texts of every value box, as the worksheet arithmetic reads them.
    worksheetcalc::WorksheetBoxTexts ValueBoxTexts() const;
    // Writes the texts into their boxes, in order.
    void WriteValueBoxes(const worksheetcalc::BoxWrites& writes);
    // Every value box in the page's order.
    std::vector<platform::TextBox*> ValueBoxes() const;

    // The entry box being typed in is left (its LostFocus, or a command that reads the boxes
    // while the keyboard is still in it): a text that reads as no figure ("-", "1,5", "(30") goes
    // back to what the box held when the keyboard came to it, with a beep. A text the user has not
    // changed stays as it came. True when the box went back.
    bool EndEntry();

    // ---- menu commands -----------------------------------------------------------------------
    // "Save Worksheet To File" and "Open Worksheet From File": the whole case, as the case
    // window's commands save and open it; the worksheet stays in front (Form9File.cpp).
    void SaveWorksheet_Click();
    void OpenWorksheet_Click();
    void Quit_Click();
    void PReviewPrint_Click();
    void PrinterSetup_Click();
    void ChangeFont_Click();
    void ZoomIn_Click();
    void ZoomOut_Click();
    void dont_Click();
    void Curve_Click();
    void Linear_Click();
    void NoCents_Click();
    void ShowCents_Click();
    void ChangeName_Click();
    void WSInstructions_Click();

    // Back to full size (also after a case file is read while the sheet is reduced); shows the
    // window at the top of the frame.
    void WSZoomOutOK();

    // Whether a caption or date box's text fits: whole at full size in its field on every printed
    // form and, for a caption box, measured in the printed font, within the box's full-size
    // width less 200 twips.
    bool CaptionTextFits(const platform::TextBox& Box, const QString& text);

    // The page's mouse move: a wheel step recorded for the page scrolls the frame one line.
    void Form_MouseMove(int Button, int Shift, float X, float Y);

    // The court seals drawn to fill their boxes as the boxes are now (after scaling or zooming).
    void FitSeals();
    // The court seal the printed forms show: the design's 38 x 43 pixels, the same picture
    // whatever the screen or the sheet's size.
    static QImage PrintedSeal();

    // The page ends a little below the last sheet shown (Worksheet B and C, or the first
    // family's Worksheet A and, under split custody, the second family's).
    void FitPageToSheets();

    // The width the comments box in use had when the sheet was reduced (twips).
    float OrigTextBoxWidth = 0;

    // The window's layout table (Form9Layout.cpp).
    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    // Typing keeps to what the case file holds: a double quote becomes an apostrophe, a
    // character the file's code page lacks is refused.
    void Form_KeyPress(int& KeyAscii) override;
    // The page never closes by itself: closing it asks whether to quit the program.
    void Form_Unload(int& Cancel) override;

private:
    void BuildControls();
    void FinishControls();
    void WireHandlers();
    // The entry boxes (amounts and overnights) take only a figure or the start of one, as typed.
    void WireEntryBoxes();
    void EntryBox_GotFocus(platform::TextBox& Box);
    platform::ControlArray<platform::TextBox>& TextArray(const std::string& name);
    void ReduceWorksheet();
    void RewrapComments();
    // The width of a text in the printed font (twips).
    float CaptionTextWidth(const QString& text);
    // A key pressed in a caption or date box begins an edit: one typed character, or a paste of
    // many. A key that deletes or moves the caret ends a refusal at the caret.
    void CaptionEditBegins(platform::TextBox& Box, int KeyCode, int Shift);
    // A character typed or pasted into a caption or date box is refused, with a beep, when it
    // would leave the text too long to print whole (CaptionTextFits) and no narrower than before
    // the edit began (a paste or a drop is then refused whole, with one beep). Once a typed
    // character is refused, every character typed on at the same place is refused too, even one
    // narrow enough to fit, so that no later letter slips in for the one left out. Edits that
    // leave the text fitting, or that shorten a text too long from a case file, are taken;
    // deleting and cutting are always taken.
    void RefuseOverfill(platform::TextBox& Box, int& KeyAscii);

    std::map<std::string, std::unique_ptr<platform::ControlArray<platform::TextBox>>, std::less<>> valueArrays_;
    std::map<const platform::Control*, float> fullSizeFonts_;  // kept while the sheet is reduced
    // The edit a caption or date box is taking: its text when the edit began and as the edit
    // has left it so far, and whether its character comes from a key typed.
    struct CaptionEdit {
        QString before;
        QString now;
        bool typing = false;  // a key is down whose character has not come yet
    };
    std::map<const platform::TextBox*, CaptionEdit> captionEdits_;
    // Where a typed character was refused in a caption box: the text and the selection then.
    // Typing on there is refused too, until the user deletes, selects or moves the caret.
    struct RefusedAt {
        QString text;
        int selStart = 0;
        int selLength = 0;
    };
    std::map<const platform::TextBox*, RefusedAt> captionRefusals_;
    void CaptionKeyUp(platform::TextBox& Box);
    void CaptionClick(platform::TextBox& Box);

    // The entry boxes' kinds, and the entry being typed: its box and what the box held when the
    // keyboard came to it.
    std::map<const platform::TextBox*, worksheetcalc::EntryKind> entryKinds_;
    struct Entry {
        platform::TextBox* box = nullptr;
        QString held;
    };
    Entry entry_;

public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using PictureBox = platform::PictureBox;
    using Menu = platform::Menu;
    template <class T>
    using ControlArray = platform::ControlArray<T>;

    // ---- controls ------------------------------------------------------------------------------
    // The panels of the sheet copies: the first family's Worksheet A, Worksheets B and C over
    // it, the second family's Worksheet A below it.
    Frame Frame1{this, "Frame1"};
    Frame Frame2{this, "Frame2"};
    Frame Frame3{this, "Frame3"};
    Label Tablelabel{this, "Tablelabel"};
    PictureBox Picture3{this, "Picture3"};  // the court seal of the first sheet
    PictureBox Picture4{&Frame3, "Picture4"};
    PictureBox Picture1{this, "Picture1"};  // text measuring only
    PictureBox Picture2{this, "Picture2"};
    Label ParentLabel1{&Frame1, "ParentLabel1"};
    Label ParentLabel3{&Frame3, "ParentLabel3"};

    // Captions, column heads, titles: the label array t; the court caption's first words.
    ControlArray<Label> t{this, "t"};
    ControlArray<Label> TableCaption{this, "TableCaption"};
    // Header boxes (member by sheet copy, see the page's design).
    ControlArray<TextBox> County{this, "County"};
    ControlArray<TextBox> CaseNumber{this, "CaseNumber"};
    ControlArray<TextBox> CourtAddress{this, "CourtAddress"};
    ControlArray<TextBox> CaseName{this, "CaseName"};
    ControlArray<TextBox> CaseAdd{this, "CaseAdd"};
    ControlArray<TextBox> CaseCity{this, "CaseCity"};
    ControlArray<TextBox> CasePhone{this, "CasePhone"};
    ControlArray<TextBox> Child{this, "Child"};
    ControlArray<TextBox> Birth{this, "Birth"};
    ControlArray<TextBox> Comments{this, "Comments"};
    ControlArray<TextBox> Preparedby{this, "Preparedby"};
    ControlArray<TextBox> Dated{this, "Dated"};
    // The "*Extrapolated*" mark beside line 4 of each sheet copy.
    ControlArray<TextBox> ExText2{this, "ExText2"};
    // The ruling lines of the sheets.
    ControlArray<platform::Line> L{this, "L"};

    // ---- menus ---------------------------------------------------------------------------------
    Menu File{this, "File", "     File"};
    Menu SaveWorksheet{&File, "SaveWorksheet", "Save Worksheet To File"};
    Menu FileSep1{&File, "FileSep1", "-"};
    Menu OpenWorksheet{&File, "OpenWorksheet", "Open Worksheet From File"};
    Menu FileSep2{&File, "FileSep2", "-"};
    Menu Quit{&File, "Quit", "Quit"};

    Menu Print{this, "Print", "     Print"};
    Menu PReviewPrint{&Print, "PReviewPrint", "Print/Preview Worksheet Or Save As PDF"};
    Menu PrintSep1{&Print, "PrintSep1", "-"};
    Menu PrinterSetup{&Print, "PrinterSetup", "Printer Setup"};

    Menu NameOfFont{this, "NameOfFont", "      Font"};
    Menu ChangeFont{&NameOfFont, "ChangeFont", "Change Worksheet Font"};

    Menu Zoom{this, "Zoom", "     Size"};
    Menu ZoomIn{&Zoom, "ZoomIn", "Reduce Sheet Size"};
    Menu ZoomSep1{&Zoom, "ZoomSep1", "-"};
    Menu ZoomOut{&Zoom, "ZoomOut", "Full Size"};

    Menu ExtrapDeaults{this, "ExtrapDeaults", "    Extrapolation Defaults"};
    Menu dont{&ExtrapDeaults, "dont", "Don't Extrapolate Child Support For Combined Gross > $30,000 "};
    Menu ExtrapSep1{&ExtrapDeaults, "ExtrapSep1", "-"};
    Menu Curve{&ExtrapDeaults, "Curve", "Extrapolate Using A Best Fit Parabolic Extension Of The CS Schedule Tables"};
    Menu ExtrapSep2{&ExtrapDeaults, "ExtrapSep2", "-"};
    Menu Linear{&ExtrapDeaults, "Linear",
                "Extrapolate Using Linear Regression Of The $29900-$30000 Income Data Points"};

    Menu Rounding{this, "Rounding", "    Rounding"};
    Menu NoCents{&Rounding, "NoCents", "Do Not Show Cents In Worksheet"};
    Menu RoundingSep1{&Rounding, "RoundingSep1", "-"};
    Menu ShowCents{&Rounding, "ShowCents", "Show Cents In Worksheet"};

    Menu Preparer{this, "Preparer", "     Preparer Defaults"};
    Menu ChangeName{&Preparer, "ChangeName", "Change Preparer's Name and Office"};

    Menu HelpMenu{this, "HelpMenu", "    Help"};
    Menu WSInstructions{&HelpMenu, "WSInstructions", "Article - Family Law \u00A712-204"};

    // The font and printer dialogs of the menus.
    platform::CommonDialog CommonDialog1{this};
};
