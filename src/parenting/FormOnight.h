#pragma once
// "Overnight Count Organizer/Estimator": estimates a child's overnights a year with one parent
// from the school-year schedule and the way the vacations are shared (the arithmetic and its
// checks are parentingcalc/OvernightEstimate.h). A stand-alone tool beside the window that
// opened it: it reads nothing of the case and writes nothing into it; the user reads the total
// and types it where it is needed. Closing it unloads it, so the next opening starts afresh.

#include "platform/Form.h"
#include "platform/Layout.h"

#include <span>

class FormOnight : public platform::Form {
public:
    FormOnight();

    // ---- public methods ------------------------------------------------------------------------
    // The normal look after a screen image: buttons shown, frames, labels and options in the
    // palette's colour.
    void MakeFormOnightGrey();

    // ---- handlers ------------------------------------------------------------------------------
    void OvernightCalc_Click();  // "Calculate Total Overnights"
    void Clear_Click();          // back to the design values
    void PrintImage_Click();     // a screen image of this window

    // The window's layout table (FormOnightLayout.cpp).
    static std::span<const platform::LayoutRow> DesignLayout();

private:
    void MakeFormOnightWhite();
    void SetBackgrounds(platform::OleColor color);
    void WireHandlers();

public:
    using Frame = platform::Frame;
    using Label = platform::Label;
    using TextBox = platform::TextBox;
    using OptionButton = platform::OptionButton;
    using CommandButton = platform::CommandButton;
    using Menu = platform::Menu;

    Frame Frame1{this, "Frame1"};
    Label Label2{&Frame1, "Label2"};
    TextBox SchoolWeeks{&Frame1, "SchoolWeeks"};
    Label Label1{&Frame1, "Label1"};
    TextBox SchoolNights{&Frame1, "SchoolNights"};

    Frame Frame2{this, "Frame2"};
    Label Label3{&Frame2, "Label3"};
    TextBox XMassWeeks{&Frame2, "XMassWeeks"};
    OptionButton XMassCon{&Frame2, "XMassCon"};
    OptionButton XMassHalf{&Frame2, "XMassHalf"};
    OptionButton XMassOther{&Frame2, "XMassOther"};
    TextBox XMassNights{&Frame2, "XMassNights"};

    Frame Frame3{this, "Frame3"};
    Label Label4{&Frame3, "Label4"};
    TextBox BreakWeeks{&Frame3, "BreakWeeks"};
    OptionButton BreakCon{&Frame3, "BreakCon"};
    OptionButton BreakHalf{&Frame3, "BreakHalf"};
    OptionButton BreakOther{&Frame3, "BreakOther"};
    TextBox BreakNights{&Frame3, "BreakNights"};

    Frame Frame4{this, "Frame4"};
    Label Label5{&Frame4, "Label5"};
    TextBox SummerWeeks{&Frame4, "SummerWeeks"};
    OptionButton SummerCon{&Frame4, "SummerCon"};
    OptionButton SummerConPlus{&Frame4, "SummerConPlus"};
    TextBox SummerConWeeks{&Frame4, "SummerConWeeks"};
    Label Label8{&Frame4, "Label8"};
    OptionButton SummerHalf{&Frame4, "SummerHalf"};
    OptionButton SummerOther{&Frame4, "SummerOther"};
    TextBox SummerNights{&Frame4, "SummerNights"};

    Frame Frame5{this, "Frame5"};
    Label Label6{&Frame5, "Label6"};
    TextBox OtherNights{&Frame5, "OtherNights"};

    Frame Frame6{this, "Frame6"};
    Label Label7{&Frame6, "Label7"};
    TextBox TotalNights{&Frame6, "TotalNights"};

    Frame Frame7{this, "Frame7"};
    CommandButton Clear{&Frame7, "Clear"};
    CommandButton OvernightCalc{&Frame7, "OvernightCalc"};

    Menu Print{this, "Print", "Print"};
    Menu PrintImage{&Print, "PrintImage", "Print Screen Image"};
};

// Opens the estimator from a tools menu of `opener`: scaled once when it is not loaded, centred
// over the opener (on the screen without one) and shown not modal; an estimator already open
// comes up again with its entries where the user left it.
void OpenOvernightEstimator(const platform::Form* opener);
