#pragma once
// "Button Color Picker": how the program's push buttons look (one of three styles and three
// colours) and which palette the working windows use (the program's own or the system
// colours).
//
// The two kinds of choice behave differently. Button style and colours are tried out inside the
// window (samples, swatches, the apply button itself) and reach the program only through the
// apply button, which restyles the long-lived windows, saves the five button settings and
// closes the window; every window loaded later takes them through ScaleAndThemeForm. The
// palette takes effect the moment an option is chosen: the long-lived windows are recoloured
// and "ScreenDefault" is saved at once.
//
// The swatches are the window's working copy of the three colours: every step reads them,
// never the settings, until the apply button saves them.

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <span>

class Form20 : public platform::Form {
public:
    Form20();

    enum class ButtonLook { Themed, Standard, Solid };
    // The style whose option is chosen.
    ButtonLook SelectedLook() const;

    // Gives every marked control of the window (Tag 1000) the swatch colours and the
    // selected style.
    void ApplyButtonStyle(platform::Form& Window);

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Button_Click();
    void Button2_Click();
    void Button3_Click();
    void ButtonPlus1_Click();
    void ButtonPlus2_Click();
    void ButtonPlus3_Click();
    void SetDefault_Click();
    void Button4_Click();
    void FormDefault_Click();
    void FormWin_Click();

    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    void Form_Load() override;

private:
    // Step of choosing a style: the colour buttons and swatches it offers, and the apply
    // button's look from the swatches and the style. Saves nothing.
    void ChooseLook(ButtonLook look);
    // Chooses the style's option; its choice runs even when the option was chosen already.
    void SelectLook(ButtonLook look);
    void ShowLookControls(ButtonLook look);
    // A colour from a colour button's dialog into its swatch and onto the four buttons.
    void ChooseColor(int which);
    void SetSwatchColors(platform::OleColor theme, platform::OleColor back, platform::OleColor fore);
    void ChoosePalette(bool programPalette);

public:
    using Frame = platform::Frame;
    using PictureBox = platform::PictureBox;
    using OptionButton = platform::OptionButton;
    using CommandButton = platform::CommandButton;

    Frame Frame6{this, "Frame6"};
    PictureBox Picture4{&Frame6, "Picture4"};
    PictureBox Picture5{&Frame6, "Picture5"};
    OptionButton FormDefault{&Frame6, "FormDefault"};
    OptionButton FormWin{&Frame6, "FormWin"};
    CommandButton Button4{this, "Button4"};
    Frame Frame5{this, "Frame5"};
    CommandButton SetDefault{&Frame5, "SetDefault"};
    platform::CommonDialog CommonDialog1{this};
    platform::CommonDialog CommonDialog2{this};
    platform::CommonDialog CommonDialog3{this};
    PictureBox Picture1{&Frame5, "Picture1"};
    PictureBox Picture2{&Frame5, "Picture2"};
    PictureBox Picture3{&Frame5, "Picture3"};
    CommandButton ButtonPlus1{&Frame5, "ButtonPlus1"};
    CommandButton ButtonPlus2{&Frame5, "ButtonPlus2"};
    CommandButton ButtonPlus3{&Frame5, "ButtonPlus3"};
    Frame Frame1{this, "Frame1"};
    OptionButton Option3{&Frame1, "Option3"};
    OptionButton Option2{&Frame1, "Option2"};
    OptionButton Option1{&Frame1, "Option1"};
    CommandButton Button{&Frame1, "Button"};
    CommandButton Button2{&Frame1, "Button2"};
    CommandButton Button3{&Frame1, "Button3"};
};

// The palettes, for any window: each control whose colour is exactly one of the other
// palette's three colours (title-bar text, button face, button text) takes the chosen
// palette's colour; the parenting-time window's own background follows too.
void ApplyMakerPalette(platform::Form& Window);
void ApplySystemPalette(platform::Form& Window);

// The windows that stay loaded for the whole run and follow the palette and button choices at
// once, by name, in the order they are restyled. Windows not loaded are passed by.
inline constexpr const char* PaletteWindows[] = {"Form1", "Form12", "Form13", "Form16", "Form9",
                                                 "MDIForm1", "Form20", "Form26", "Form27"};
inline constexpr const char* ButtonStyleWindows[] = {"Form1", "Form16", "MDIForm1", "Form12", "Form13"};

// Opens the window modal, scaled, themed and centred over `owner` (on the screen without one);
// returns when it has closed.
void ShowButtonColorWindow(platform::Form* owner);
