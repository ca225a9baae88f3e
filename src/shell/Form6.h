#pragma once
// "Print Screen Images": shows a landscape and a portrait preview of a window's captured picture,
// prints it on one page in the orientation the user picks, offers the printer set-up dialog,
// and on closing (whichever way) gives the calling window its normal look back and shows it.
// The caller fills the picture boxes itself (see shell/ScreenImage.h).

#include "platform/Dialogs.h"
#include "platform/Form.h"

class Form6 : public platform::Form {
public:
    Form6();

    void Command1_Click();  // "Print Report LANDSCAPE"
    void Command3_Click();  // "Print Report PORTRAIT"
    void Command2_Click();  // "Show Your Printers Setup Dialog"
    void Command4_Click();  // "Cancel Print And Return"

protected:
    void Form_Unload(int& Cancel) override;

private:
    void PrintImage(int Orientation);
    void PrintImageLandscape();
    void PrintImagePortrait();
    bool returned_ = false;

public:
    platform::Frame Frame1{this, "Frame1"};
    platform::PictureBox Picture1{&Frame1, "Picture1"};
    platform::CommandButton Command1{&Frame1, "Command1"};
    platform::Frame Frame2{this, "Frame2"};
    platform::PictureBox Picture2{&Frame2, "Picture2"};
    platform::CommandButton Command3{&Frame2, "Command3"};
    platform::Frame Frame5{this, "Frame5"};
    platform::CommandButton Command2{&Frame5, "Command2"};
    platform::CommandButton Command4{&Frame5, "Command4"};
    platform::Frame Frame3{this, "Frame3"};
    platform::Label lblVersion{&Frame3, "lblVersion"};
    platform::Label lblCompanyProduct{&Frame3, "lblCompanyProduct"};
    platform::Image imgLogo{&Frame3, "imgLogo"};
    platform::PictureBox Picture3{this, "Picture3"};

    platform::CommonDialog CommonDialog1{this};
};
