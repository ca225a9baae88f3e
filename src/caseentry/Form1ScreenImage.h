#pragma once
// The case window's print look and its screen image: the window turns white with its buttons
// hidden and its product label shown for the picture (MakeScreenWhite), and gets its normal
// colours and buttons back when the screen-image window closes (MakeScreenGrey). Also the two
// commands of its print menu, "Print Screen Image" and "Printer Setup".

class Form1;

// Print-friendly look: product label shown, command buttons hidden, backgrounds white.
void MakeScreenWhite(Form1& F);

// Normal look: product label hidden, buttons shown, backgrounds in the palette's colour (the
// shaded boxes pale cyan), then the custody layout, which hides "Enter Shared Parenting Time"
// again unless shared custody is chosen and keeps the caregiver choice.
void MakeScreenGrey(Form1& F);

// "Print Screen Image": the screen-image protocol with caller code 1.
void PrintScreenImage_Click(Form1& F);

// "Printer Setup": the printer set-up dialog; the program's printer follows the choice.
void PrinterSetup_Click(Form1& F);

// The case window as a screen-image caller (code 1), registered by PrintScreenImage_Click.
void RegisterForm1ScreenImageCaller();
