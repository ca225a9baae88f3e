// The program's design in one place: the colours its windows are drawn in and the styles their
// layout tables give each kind of control (platform/Layout.h). A window names a style here
// rather than setting colours and fonts itself, so that boxes, groups and buttons look alike in
// every window and the theme (ScaleTheme.h) finds what it replaces.
//
// Only values: nothing here touches a window. Changing a value changes every window that uses it.
#pragma once

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Layout.h"

namespace design {

using platform::ControlKind;
using platform::FromRGB;
using platform::OleColor;
using platform::SystemColor;
namespace syscolor = platform::syscolor;

// ---- colours -------------------------------------------------------------------------------------
inline constexpr OleColor WindowGrey = FromRGB(64, 64, 64);     // the case window's back
inline constexpr OleColor LockedCyan = FromRGB(192, 255, 255);  // boxes the program fills
inline constexpr OleColor White = FromRGB(255, 255, 255);
inline constexpr OleColor Black = FromRGB(0, 0, 0);
inline constexpr OleColor Red = FromRGB(255, 0, 0);             // alimony inputs, period labels
inline constexpr OleColor DarkRed = FromRGB(192, 0, 0);
inline constexpr OleColor Blue = FromRGB(0, 0, 255);
inline constexpr OleColor LightGrey = FromRGB(224, 224, 224);
inline constexpr OleColor ButtonPink = FromRGB(255, 192, 192);  // 12632319
// A group caption's colour: the active title bar's, which the theme replaces with its own.
inline constexpr OleColor GroupCaption = SystemColor(syscolor::ActiveTitleBar);

// The Tag that makes a push button take the user's button style and colours.
inline constexpr const char* ButtonMarker = "1000";

inline constexpr float GroupFontSize = 9.75f;
inline constexpr float PanelFontSize = 8.25f;

// ---- styles ----------------------------------------------------------------------------------------
// A box the user types into: white, black text.
inline constexpr platform::ControlStyle EntryBox{
    .kind = ControlKind::TextBox, .backColor = White, .foreColor = Black};
// A box the user types words into (a name, an address), not a figure.
inline constexpr platform::ControlStyle WordsBox{
    .kind = ControlKind::TextBox, .backColor = White, .foreColor = Black};
// A box only the program writes, out of the user's sight: the keyboard never stops there, so no
// typed figure can land in it.
inline constexpr platform::ControlStyle HiddenFieldBox{
    .kind = ControlKind::TextBox, .backColor = White, .foreColor = Black, .tabStop = false};
// A box the program fills: light cyan, refuses typing, still takes the focus.
inline constexpr platform::ControlStyle LockedBox{
    .kind = ControlKind::TextBox, .backColor = LockedCyan, .foreColor = Black, .locked = true};
// A drop-down combo the user may also type into.
inline constexpr platform::ControlStyle EntryCombo{
    .kind = ControlKind::ComboBox, .comboStyle = platform::ComboBox::DropDownCombo};
// A drop-down list the user only picks from; its text before a pick is a prompt, not an entry.
inline constexpr platform::ControlStyle PickList{
    .kind = ControlKind::ComboBox, .comboStyle = platform::ComboBox::DropDownList};

// A captioned group, and a captioned panel inside a group (smaller caption).
inline constexpr platform::ControlStyle GroupFrame{
    .kind = ControlKind::Frame, .foreColor = GroupCaption, .fontSize = GroupFontSize, .fontBold = true};
inline constexpr platform::ControlStyle PanelFrame{
    .kind = ControlKind::Frame, .foreColor = GroupCaption, .fontSize = PanelFontSize, .fontBold = true};
// A captioned frame in the window's own font and colours.
inline constexpr platform::ControlStyle PlainFrame{.kind = ControlKind::Frame};
// A frame without caption or border that only holds a group of options.
inline constexpr platform::ControlStyle HolderFrame{.kind = ControlKind::Frame, .borderStyle = 0};
// A frame whose caption the program writes later, in blue.
inline constexpr platform::ControlStyle NoteFrame{.kind = ControlKind::Frame, .foreColor = Blue};
// The white notice shown only on printed screen images, and its labels.
inline constexpr platform::ControlStyle PrintNoticeFrame{.kind = ControlKind::Frame, .backColor = White};
inline constexpr platform::ControlStyle PrintNoticeLabel{.kind = ControlKind::Label,
                                                         .backColor = White,
                                                         .foreColor = Black,
                                                         .fontItalic = true,
                                                         .wordWrap = false};

inline constexpr platform::ControlStyle Option{.kind = ControlKind::OptionButton};
inline constexpr platform::ControlStyle AlimonyOption{.kind = ControlKind::OptionButton, .foreColor = Red};
inline constexpr platform::ControlStyle Check{.kind = ControlKind::CheckBox};

inline constexpr platform::ControlStyle PlainLabel{.kind = ControlKind::Label};
// The label of an input only the alimony computation uses.
inline constexpr platform::ControlStyle AlimonyLabel{.kind = ControlKind::Label, .foreColor = Red};
// A thin label drawn as a rule in the button shadow colour.
inline constexpr platform::ControlStyle RuleLabel{
    .kind = ControlKind::Label, .backColor = SystemColor(syscolor::ButtonShadow)};

// The program's push button: graphical, pink until the user's button settings recolour it.
inline constexpr platform::ControlStyle PushButton{.kind = ControlKind::CommandButton,
                                                   .backColor = ButtonPink,
                                                   .buttonStyle = 1,
                                                   .tag = ButtonMarker};

// A push button that keeps its own look: no marker, so the user's button settings pass it by
// (the samples and colour buttons of the button colour window).
inline constexpr platform::ControlStyle OwnLookButton{.kind = ControlKind::CommandButton, .buttonStyle = 1};
// A plain system push button.
inline constexpr platform::ControlStyle PlainButton{.kind = ControlKind::CommandButton};

// A small bordered box that shows a colour.
inline constexpr platform::ControlStyle Swatch{.kind = ControlKind::PictureBox, .borderStyle = 1};

// Read-only text on the window's own background (the window sets it multi-line).
inline constexpr platform::ControlStyle NoteText{.kind = ControlKind::TextBox,
                                                 .backColor = SystemColor(syscolor::ButtonFace),
                                                 .foreColor = SystemColor(syscolor::ButtonText),
                                                 .locked = true,
                                                 .borderStyle = 0};

inline constexpr platform::ControlStyle Tabs{.kind = ControlKind::TabControl};

inline constexpr platform::ControlStyle PlainLine{.kind = ControlKind::Line};

// A white box the program prints a result into, and a white sheet without border drawn on
// inside another picture box (a table that scrolls behind its viewport).
inline constexpr platform::ControlStyle ResultPicture{.kind = ControlKind::PictureBox, .backColor = White};
inline constexpr platform::ControlStyle DrawingSheet{
    .kind = ControlKind::PictureBox, .backColor = White, .borderStyle = 0};
inline constexpr platform::ControlStyle VerticalScroll{.kind = ControlKind::VScrollBar};

// A panel the program writes its figures into as lines of text: white, bold black text.
inline constexpr platform::ControlStyle ResultPanel{.kind = ControlKind::PictureBox,
                                                    .backColor = White,
                                                    .foreColor = Black,
                                                    .fontSize = PanelFontSize,
                                                    .fontBold = true};
// A box the user may type words into, drawn without a border (a case name heading a results
// window).
inline constexpr platform::ControlStyle BorderlessBox{
    .kind = ControlKind::TextBox, .backColor = White, .foreColor = Black, .borderStyle = 0};
// A box of fixed help text: read-only, scrolled, white.
inline constexpr platform::ControlStyle HelpTextBox{
    .kind = ControlKind::TextBox, .backColor = White, .foreColor = Black, .locked = true};

// A fixed note in a box: white, black italic text, not editable.
inline constexpr platform::ControlStyle NoteBox{
    .kind = ControlKind::TextBox, .backColor = White, .foreColor = Black, .fontItalic = true, .locked = true};
// ---- the court worksheet ---------------------------------------------------------------------------
// A tall dark page: white captions, white entry boxes, light cyan boxes the worksheet computes,
// black boxes for the shaded cells of the court form. Only entry boxes are Tab stops.
inline constexpr OleColor ButtonSalmon = FromRGB(255, 128, 128);  // "Calculate WorkSheet"
inline constexpr float SheetFontSize = 9.75f;
inline constexpr float SheetTitleFontSize = 12.0f;
inline constexpr float SheetSmallFontSize = 8.25f;

inline constexpr platform::ControlStyle SheetEntryBox{.kind = ControlKind::TextBox,
                                                      .backColor = White,
                                                      .foreColor = Black,
                                                      .fontSize = SheetFontSize,
                                                      .tabStop = true};
// An entry box of the court's caption, the children's table or the closing lines: words, not a
// figure (as WordsBox).
inline constexpr platform::ControlStyle SheetWordsBox{.kind = ControlKind::TextBox,
                                                      .backColor = White,
                                                      .foreColor = Black,
                                                      .fontSize = SheetFontSize,
                                                      .tabStop = true};
inline constexpr platform::ControlStyle SheetComputedBox{.kind = ControlKind::TextBox,
                                                         .backColor = LockedCyan,
                                                         .foreColor = Black,
                                                         .fontSize = SheetFontSize,
                                                         .locked = true,
                                                         .tabStop = false};
// Computed, yet open to typing (a few of Worksheet B's Combined expense boxes).
inline constexpr platform::ControlStyle SheetComputedOpenBox{.kind = ControlKind::TextBox,
                                                             .backColor = LockedCyan,
                                                             .foreColor = Black,
                                                             .fontSize = SheetFontSize,
                                                             .locked = false,
                                                             .tabStop = false};
inline constexpr platform::ControlStyle SheetShadedBox{.kind = ControlKind::TextBox,
                                                       .backColor = Black,
                                                       .foreColor = Black,
                                                       .fontSize = SheetFontSize,
                                                       .locked = true,
                                                       .tabStop = false};
inline constexpr platform::ControlStyle SheetShadedOpenBox{.kind = ControlKind::TextBox,
                                                           .backColor = Black,
                                                           .foreColor = Black,
                                                           .fontSize = SheetFontSize,
                                                           .locked = false,
                                                           .tabStop = false};
// The "*Extrapolated*" mark beside line 4.
inline constexpr platform::ControlStyle SheetMarkBox{.kind = ControlKind::TextBox,
                                                     .backColor = Red,
                                                     .foreColor = White,
                                                     .fontSize = SheetSmallFontSize,
                                                     .fontBold = true,
                                                     .locked = true,
                                                     .borderStyle = 0,
                                                     .tabStop = false};
inline constexpr platform::ControlStyle SheetCaption{
    .kind = ControlKind::Label, .backColor = WindowGrey, .foreColor = White, .fontSize = SheetFontSize};
inline constexpr platform::ControlStyle SheetHeading{.kind = ControlKind::Label,
                                                     .backColor = WindowGrey,
                                                     .foreColor = White,
                                                     .fontSize = SheetFontSize,
                                                     .fontBold = true};
inline constexpr platform::ControlStyle SheetTitle{.kind = ControlKind::Label,
                                                   .backColor = WindowGrey,
                                                   .foreColor = White,
                                                   .fontSize = SheetTitleFontSize,
                                                   .fontBold = true};
inline constexpr platform::ControlStyle SheetSubTitle{
    .kind = ControlKind::Label, .backColor = WindowGrey, .foreColor = White, .fontSize = SheetTitleFontSize};
inline constexpr platform::ControlStyle SheetSmallCaption{
    .kind = ControlKind::Label, .backColor = WindowGrey, .foreColor = White, .fontSize = SheetSmallFontSize};
// The label naming the schedule in use.
inline constexpr platform::ControlStyle SheetRedLabel{.kind = ControlKind::Label,
                                                      .backColor = Red,
                                                      .foreColor = White,
                                                      .fontSize = SheetFontSize,
                                                      .fontBold = true};
// A sheet's panel: no caption, no border, the page's grey.
inline constexpr platform::ControlStyle SheetPanel{
    .kind = ControlKind::Frame, .backColor = WindowGrey, .borderStyle = 0};
inline constexpr platform::ControlStyle SheetPicture{
    .kind = ControlKind::PictureBox, .backColor = WindowGrey, .borderStyle = 0, .tabStop = false};
inline constexpr platform::ControlStyle SheetRule{.kind = ControlKind::Line};
// The worksheet frame's button bar and its buttons.
inline constexpr platform::ControlStyle FrameBar{
    .kind = ControlKind::PictureBox, .backColor = WindowGrey, .borderStyle = 0, .tabStop = false};
inline constexpr platform::ControlStyle CalculateButton{.kind = ControlKind::CommandButton,
                                                        .backColor = ButtonSalmon,
                                                        .buttonStyle = 1,
                                                        .tag = ButtonMarker};

} // namespace design
