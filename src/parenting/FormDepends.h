#pragma once
// "Change In Dependency And/Or Shared Overnights Calculator": a side tool of the child support
// results. It shows the case's tax dependents (and in shared custody the yearly overnights),
// takes revised ones, checks them and draws what they would change: the child support, each
// party's income tax and each party's net income (parentingcalc/DependsChange.h computes it on
// copies of the case). It never changes the case, the case window or the results.
//
// Not modal; closing it unloads it. Its opener (the results window's flip tool item) fills it
// through OpenDependsCalculator every time it is chosen.

#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <map>
#include <span>
#include <string>
#include <vector>

class FormDepends : public platform::Form {
public:
    FormDepends();

    // ---- public methods ------------------------------------------------------------------------
    // The normal look after a screen image: frames and labels in the palette's colour.
    void MakeFormDependsGrey();
    // The print look of a screen image: the same controls white.
    void MakeFormDependsWhite();

    // ---- handlers ------------------------------------------------------------------------------
    void Calculate_Click();   // the check, then the comparison
    void Reset_Click();       // the comparison cleared, the case's values back in the boxes
    void PrintRevised_Click();  // "Print Image Of Calculation"
    // Each change the user makes to one party's nights shows the rest of the year for the other,
    // however fast the keys go. Nights out of 0 to 365 are refused in the box they were typed in,
    // and both boxes go back to what they held when it took the keyboard.
    void ClaimNights_Edited();
    void PayerNights_Edited();
    void ClaimNights_GotFocus();
    void PayerNights_GotFocus();

    // The revised values as last accepted (the nights also as typed into a box, worked out for the
    // other or put in from the case), and the monthly transfer before the last comparison.
    float NewClaimDependents = 0.0f;
    float NewPayerDependents = 0.0f;
    float NewClaimDepend17 = 0.0f;
    float NewPayerDepend17 = 0.0f;
    float NewClaimNights = 0.0f;
    float NewPayerNights = 0.0f;
    float OrigChildSupportMo = 0.0f;

    // What was drawn into a picture since it was cleared, one entry per line; pieces placed by
    // moving the print position are separated by a tab.
    const std::vector<std::string>& PanelLines(const platform::PictureBox& panel) const;

    // Fills the window from the case for the opener.
    void ShowCaseValues();

    // The window's layout table (FormDependsLayout.cpp).
    static std::span<const platform::LayoutRow> DesignLayout();

private:
    // 1 when a box was refused or the user chose to re-enter, 0 when the revised values stand.
    int CheckDependsEntry();
    void CalculateDependsChange();
    void FitNotesFont(const std::vector<std::string>& notes);
    void HideDependsButtons();
    void SetBackgrounds(platform::OleColor color);
    void PutCaseValuesInBoxes();
    void WireHandlers();

    // The nights boxes' texts and figures: as last taken, and as they were when the box being
    // typed in took the keyboard (or was first changed without it, by a drop).
    struct NightsState {
        QString claimText, payerText;
        float claim = 0.0f, payer = 0.0f;
    };
    NightsState NightsNow() const;
    // The nights a box stands for: those the window worked out for the text it shows (a rest of
    // the year, the case's nights), else `read`, its text read.
    float NightsShownIn(const platform::TextBox& box, float read) const;
    void StartNightsEntry(const platform::TextBox& box, const NightsState& from);
    void NightsEdited(platform::TextBox& box);
    NightsState nightsTaken_;
    NightsState nightsEntry_;
    const platform::TextBox* nightsEntryBox_ = nullptr;

    // Drawing with a record of the lines.
    void Clear(platform::PictureBox& panel);
    void Piece(platform::PictureBox& panel, const std::string& text);
    void At(platform::PictureBox& panel, float x, const std::string& text);
    void EndLine(platform::PictureBox& panel);
    std::map<const platform::PictureBox*, std::vector<std::string>> lines_;
    std::map<const platform::PictureBox*, bool> lineOpen_;

public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using PictureBox = platform::PictureBox;
    using CommandButton = platform::CommandButton;
    using Menu = platform::Menu;

    Frame Frame1{this, "Frame1"};
    PictureBox Picture1{&Frame1, "Picture1"};
    PictureBox Picture5{&Frame1, "Picture5"};
    CommandButton Calculate{&Frame1, "Calculate"};
    CommandButton Reset{&Frame1, "Reset"};

    Frame Frame3{this, "Frame3"};
    Label Label7{&Frame3, "Label7"};
    Label Label1{&Frame3, "Label1"};
    TextBox ClaimDependents{&Frame3, "ClaimDependents"};
    Label Label2{&Frame3, "Label2"};
    TextBox PayerDependents{&Frame3, "PayerDependents"};
    Label Label6{&Frame3, "Label6"};
    TextBox ClaimDepend17{&Frame3, "ClaimDepend17"};
    Label Label3{&Frame3, "Label3"};
    TextBox PayerDepend17{&Frame3, "PayerDepend17"};
    Label Label4{&Frame3, "Label4"};
    TextBox ClaimNights{&Frame3, "ClaimNights"};
    Label Label5{&Frame3, "Label5"};
    TextBox PayerNights{&Frame3, "PayerNights"};

    Frame Frame2{this, "Frame2"};
    PictureBox Picture4{&Frame2, "Picture4"};
    platform::ControlArray<PictureBox> Pictures{&Frame2, "Pictures"};

private:
    // The two party pictures are made here, before the notes picture below them.
    bool picturesBuilt_ = (Pictures.Add(0), Pictures.Add(1), true);

public:
    PictureBox Picture2{&Frame2, "Picture2"};

    Menu Printer{this, "Printer", "Print"};
    Menu PrintRevised{&Printer, "PrintRevised", "Print Image Of Calculation"};
};

// The results window's "Run Dependency/Overnight Flip Tool": the calculator scaled when it is not
// loaded yet, filled with the case's values for its custody arrangement and shown not modal,
// centred over `opener` (on the screen without one) unless it is open already. A comparison
// still on show stays until Reset or the next calculation.
void OpenDependsCalculator(const platform::Form* opener);
