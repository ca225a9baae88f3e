#pragma once
// "Program Display Scaling": stores the screen adjustment "MonAdj", a factor from 0.5 to 1 by
// which every window is shrunk when it is scaled, for users of large screens who want the
// program to take less room. Apply and reset store at once; neither closes the window. The
// windows loaded at start-up keep their size until the next start, as the window says.
//
// The window opens showing the factor stored, so applying without editing keeps it.

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <span>
#include <string>

class FormScaling : public platform::Form {
public:
    FormScaling();

    void ApplyScaling_Click();
    void ReSetScaling_Click();

    static std::span<const platform::LayoutRow> DesignLayout();

public:
    platform::Frame Scaling{this, "Scaling"};
    platform::TextBox Adjustment{&Scaling, "Adjustment"};
    platform::Label Label1{&Scaling, "Label1"};
    platform::TextBox Scale{this, "Scale"};
    platform::CommandButton ApplyScaling{this, "ApplyScaling"};
    platform::CommandButton ReSetScaling{this, "ReSetScaling"};
};

// The factor a typed text stands for, as it is stored: the number at the start of the text in
// its shortest plain form (".75" -> "0.75", "0.80" -> "0.8", "0.7 wide" -> "0.7"); "1" for a
// number below 0.5 or above 1 and for a text that starts with no number.
QString ScalingFactorText(const QString& typed);

// Opens the window modal, scaled, themed and centred over `owner` (on the screen without one),
// showing the stored factor; returns when the user closes it.
void ShowScalingWindow(platform::Form* owner);
