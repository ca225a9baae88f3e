// Shared helpers of the control classes: text measuring at the screen's DPI, caption layout and
// drawing, colours on a widget's palette, key-code conversion and the event filters that route
// widget events to the controls. Internal to the platform's control files; windows never include
// it.
#pragma once

#include "platform/Controls.h"

#include <QColor>
#include <QFontMetricsF>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

class QEvent;
class QFont;
class QImage;
class QKeyEvent;
class QPainter;
class QPaintDevice;
class QWidget;

namespace platform::internal {

// A paint device at the screen's logical DPI, so that text measures follow the twips per pixel.
const QImage& MeasureDevice();
QFontMetricsF Metrics(const FontSpec& f);

// The text less the blanks at its end (which show nothing).
QString WithoutTrailingBlanks(const QString& text);

// Text split at CR LF, CR or LF.
QStringList SplitVbLines(const QString& text);

// The caption as shown: a single '&' marks the access key and is not drawn, "&&" shows one '&'.
QString WithoutMnemonics(const QString& caption);

// Text broken into lines no wider than `width` pixels: at blanks, or anywhere inside a word
// that is wider than the line by itself; line breaks in the text are kept. The blanks at the
// end of a broken line are dropped (they hang past the edge, as Windows draws them).
QStringList WrapText(const QString& text, const QFont& font, int width, const QPaintDevice* device);

// The lines a caption is drawn in, within `area` (pixels). A caption that fits on its lines
// stays as written. One that does not is word-wrapped when the area has room for two lines
// or more (or always, with `alwaysWrap`); otherwise it stays on one line and is cut off at
// the edge, which reads better than two half-shown lines.
QStringList LayOutCaption(const QString& caption, const QFont& font, const QPaintDevice* device, QSize area,
                         bool alwaysWrap = false);

// Draws caption lines as a block centred vertically in `area` (its top kept inside the area
// when the block is taller), each line aligned by `hAlign`.
void DrawCaptionLines(QPainter& p, const QWidget* w, const QRect& area, const QStringList& lines,
                      Qt::Alignment hAlign, const QPalette& pal, bool enabled, QPalette::ColorRole role);

// The bounding box of the drawn caption block (for the focus rectangle).
QRect CaptionBlockRect(const QWidget* w, const QRect& area, const QStringList& lines, Qt::Alignment hAlign);

// Caption lines as DrawCaptionLines places them in `area`, without cutting them to it: the block
// the lines need, and the area as the room they have.
ShownText ShownCaptionBlock(const QWidget* w, const QRect& area, const QStringList& lines, Qt::Alignment hAlign);

// Twips to pixels along one axis.
int Px(double twips, bool horizontal);

// The text colour of a disabled control (Windows' grey text).
QColor DisabledTextColor();

// Back and fore colour on every palette role a control's widget paints with; a disabled
// control's text takes DisabledTextColor.
void SetPaletteColors(QWidget* w, OleColor back, OleColor fore, bool fill = true);

// VB key code and shift bits for a Qt key event.
int VbKeyCodeFromQt(const QKeyEvent* e);
int VbShift(const QKeyEvent* e);

// The character a key types, as KeyPress gets it: Backspace 8, Enter 13, Escape 27 or a
// printable character; 0 for a key that types none (Delete, arrows, function keys, Ctrl+key).
int TypedChar(const QKeyEvent* e);

// The Qt key that types `ch` (a letter's key whatever its case).
int QtKeyForChar(QChar ch);

// The control a widget mirrors (its editor part included), or nullptr.
Control* ControlOf(const QObject* widget);
// Marks `widget` as a part of `c`: its focus, mouse and Tab key go to the control.
void WatchAsPartOf(QWidget* widget, Control* c);
// The control is going away: its widget and parts are no longer its.
void ForgetPart(const QObject* widget);

// The window system's side of every control: focus coming in (by the user or by Qt), a mouse
// press giving the focus, and the Tab key moving it in the window's tab order.
class FocusWatcher : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override;
};
FocusWatcher* Watcher();

// The key routine of a control's widget for a key press: KeyDown, then KeyPress when the key
// types a character (both with the window's preview first). Returns the character the widget
// goes on with (the handlers may change it), or 0 when it types none or was cancelled.
int RouteKeyPress(Control& c, const QKeyEvent* e);
// A key's press taken by a control's widget, first thing; its release (RouteKeyRelease) runs the
// control's KeyUp only when the press went to that same control. A release whose press went
// elsewhere (a menu, a message box, another window, or a control that moved the focus on) does
// nothing.
void NoteKeyPress(const Control& c, const QKeyEvent* e);
void RouteKeyRelease(Control& c, const QKeyEvent* e);

// The key routine of a button, check box or option button for a key press. Enter and Escape
// run KeyDown only: Enter presses a focused push button (`pressOnEnter`), else it goes on to
// the window's Default button, as Escape goes to its Cancel button (the event is ignored).
// Returns true when the widget should go on with the key itself.
bool RouteButtonKey(Control& c, QKeyEvent* e, bool pressOnEnter);

// Runs `click` on mouse release inside the widget and `dbl` on a double click (labels,
// pictures, images, frames: no signal).
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> click, std::function<void()> dbl)
        : QObject(parent), click_(std::move(click)), dbl_(std::move(dbl))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override;

private:
    std::function<void()> click_, dbl_;
};

} // namespace platform::internal
