/*
 * Implements the platform's controls (text box, label, frame, option button, check box, combo box,
 * command button, picture box, line, image, scroll bars, tab control and menu) as model objects
 * that hold every property, mostly in twips, and mirror it onto a Qt widget. Each setter stores
 * the value and calls an Apply method that writes it to the widget when there is one. User input
 * comes back through the widgets' signals and overrides into User and Do methods, which update the
 * model and raise events with Fire. Apply methods set a syncing_ flag or block signals, so the
 * widget's change signals do not echo back into the model. Control keeps the form and container
 * links, the children list and tab-page parking, and SetWidget tags each widget with its control's
 * address for the focus watcher.
 */
#include "platform/Controls.h"

#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;

// =================================================================================================
// Helpers
// =================================================================================================

const char* ControlKindName(ControlKind k)
{
    switch (k) {
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::Label: return "Label";
    case ControlKind::Frame: return "Frame";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Line: return "Line";
    case ControlKind::Image: return "Image";
    case ControlKind::VScrollBar: return "VScrollBar";
    case ControlKind::HScrollBar: return "HScrollBar";
    case ControlKind::TabControl: return "TabControl";
    case ControlKind::Menu: return "Menu";
    }
    // Reached only for a value outside the kinds listed above, such as one cast from an integer.
    return "Control";
}

QFont ToQFont(const FontSpec& f)
{
    QFont q(f.name);
    // A size of zero or less becomes 8.25 points, so a default FontSpec still gives a usable font.
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    return q;
}

namespace {

// A paint device at the screen's logical DPI, so that text measures follow the twips per pixel.
const QImage& MeasureDevice()
{
    // One image and the twips per pixel it was built for, kept across calls; it is rebuilt only
    // when the screen's twips per pixel change. Callers get a reference to the same object each
    // time, so a rebuild changes what earlier references see.
    static QImage img;
    static int tppX = 0, tppY = 0;
    const ScreenInfo s = CurrentScreen();
    if (img.isNull() || tppX != s.twipsPerPixelX || tppY != s.twipsPerPixelY) {
        img = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
        // Dots per metre from twips per pixel: at 15 twips per pixel, 1440 / 15 = 96 dots per
        // inch, / 0.0254 = 3779.5, rounded to 3780. Qt gives the image a logical DPI of round(3780
        // * 0.0254) = 96, so fonts measured on it match the screen.
        img.setDotsPerMeterX(static_cast<int>(std::lround(1440.0 / s.twipsPerPixelX / 0.0254)));
        img.setDotsPerMeterY(static_cast<int>(std::lround(1440.0 / s.twipsPerPixelY / 0.0254)));
        tppX = s.twipsPerPixelX;
        tppY = s.twipsPerPixelY;
    }
    return img;
}

QFontMetricsF Metrics(const FontSpec& f)
{
    // Measures taken on the shared device, so pixel widths follow the screen's twips per pixel
    // whatever widget the text later lands on.
    return QFontMetricsF(ToQFont(f), &MeasureDevice());
}

QStringList SplitVbLines(const QString& text)
{
    QString t = text;
    // CR LF must be turned into LF before lone CRs are, or each CR LF would count as two line
    // breaks. Example: "a\r\nb\rc\nd" splits into four lines. Empty text gives one empty line, and
    // a trailing break gives a trailing empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// The caption as shown: a single '&' marks the access key and is not drawn, "&&" shows one '&'.
QString WithoutMnemonics(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    // Example: "Save && &Exit" becomes "Save & Exit". A lone '&' at the very end has nothing after
    // it and is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size())
                out += caption.at(++i);  // the access key, or the second '&' of "&&"
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

// Text broken into lines no wider than `width` pixels: at blanks, or anywhere inside a word
// that is wider than the line by itself; line breaks in the text are kept. The blanks at the
// end of a broken line are dropped (they hang past the edge, as Windows draws them).
QStringList WrapText(const QString& text, const QFont& font, int width, const QPaintDevice* device)
{
    // Each paragraph is laid out on its own, so breaks in the text always start a new line
    // whatever the width.
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& para : SplitVbLines(text)) {
        QTextLayout layout(para, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        int made = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A QTextLine's text range is known only once its width is set, so the width comes
            // before textStart and textLength are read. The floor of 1 keeps a zero or negative
            // width from giving lines that take no text.
            line.setLineWidth(std::max(1, width));
            QString piece = para.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            out << piece;
            ++made;
        }
        layout.endLayout();
        // A paragraph that yields no layout line still counts as one empty line, so blank lines in
        // the text keep their place.
        if (made == 0)
            out << QString();
    }
    return out;
}

// The lines a caption is drawn in, within `area` (pixels). A caption that fits on its lines
// stays as written. One that does not is word-wrapped when the area has room for two lines
// or more (or always, with `alwaysWrap`); otherwise it stays on one line and is cut off at
// the edge, which reads better than two half-shown lines.
QStringList LayOutCaption(const QString& caption, const QFont& font, const QPaintDevice* device, QSize area,
                         bool alwaysWrap = false)
{
    // The access-key marks are taken out first, so measuring and wrapping see the text as drawn.
    const QString text = WithoutMnemonics(caption);
    const QStringList asWritten = SplitVbLines(text);
    const QFontMetrics fm(font, const_cast<QPaintDevice*>(device));
    // Example: with a 13 px line height, an area 25 px high is under 26 and keeps the caption as
    // written, however wide it is; from 26 px on, wrapping is tried.
    if (!alwaysWrap && area.height() < 2 * fm.height())
        return asWritten;
    const QStringList wrapped = WrapText(text, font, area.width(), device);
    // The wrapped form is used only when it gives more lines than the written one; a caption that
    // fits keeps its own lines, trailing blanks included.
    return wrapped.size() > asWritten.size() ? wrapped : asWritten;
}

// Draws caption lines as a block centred vertically in `area` (its top kept inside the area
// when the block is taller), each line aligned by `hAlign`.
void DrawCaptionLines(QPainter& p, const QWidget* w, const QRect& area, const QStringList& lines,
                      Qt::Alignment hAlign, const QPalette& pal, bool enabled, QPalette::ColorRole role)
{
    // Line height comes from the widget's own font, which must be the font the lines were laid out
    // with for the block to fit.
    const int lineH = w->fontMetrics().height();
    const int blockH = lineH * static_cast<int>(lines.size());
    // Example: area top 2, height 20 and two 13 px lines make a 26 px block; (20 - 26) / 2 = -3 is
    // raised to 0, so the block starts at 2 and runs past the area's bottom.
    int y = area.top() + std::max(0, (area.height() - blockH) / 2);
    p.save();
    // The clip is the whole widget, not the area, so lines past the area still show up to the
    // widget's edge; save and restore put the painter's clip back for the caller.
    p.setClipRect(w->rect());
    for (const QString& line : lines) {
        w->style()->drawItemText(&p, QRect(area.left(), y, area.width(), lineH), int(hAlign | Qt::AlignTop), pal, enabled,
                                 line, role);
        y += lineH;
    }
    p.restore();
}

// The bounding box of the drawn caption block (for the focus rectangle).
QRect CaptionBlockRect(const QWidget* w, const QRect& area, const QStringList& lines, Qt::Alignment hAlign)
{
    // Mirrors DrawCaptionLines' placement, so the focus rectangle surrounds the lines where they
    // were drawn.
    const QFontMetrics fm = w->fontMetrics();
    int width = 0;
    for (const QString& l : lines)
        width = std::max(width, fm.horizontalAdvance(l));
    width = std::min(width, area.width());
    // Both sizes are capped to the area: a block taller than the area starts at the area's top, as
    // DrawCaptionLines places it.
    const int blockH = std::min(area.height(), fm.height() * static_cast<int>(lines.size()));
    const int top = area.top() + std::max(0, (area.height() - blockH) / 2);
    int left = area.left();
    if (hAlign & Qt::AlignHCenter)
        left = area.left() + (area.width() - width) / 2;
    else if (hAlign & Qt::AlignRight)
        left = area.right() + 1 - width;
    return QRect(left, top, width, blockH);
}

int Px(double twips, bool horizontal)
{
    // The axis matters because the screen's twips per pixel can differ horizontally and
    // vertically.
    return horizontal ? TwipsToPixelsX(twips) : TwipsToPixelsY(twips);
}

void SetPaletteColors(QWidget* w, OleColor back, OleColor fore, bool fill = true)
{
    // setColor without a colour group writes the colour into every group, so active, inactive and
    // disabled states share these colours.
    QPalette p = w->palette();
    const QColor b = ToQColor(back);
    const QColor f = ToQColor(fore);
    p.setColor(QPalette::Window, b);
    p.setColor(QPalette::Base, b);
    p.setColor(QPalette::Button, b);
    p.setColor(QPalette::WindowText, f);
    p.setColor(QPalette::Text, f);
    p.setColor(QPalette::ButtonText, f);
    w->setPalette(p);
    // With fill false the widget paints no background and its parent shows through; Label uses
    // this for a transparent back style.
    w->setAutoFillBackground(fill);
}

// VB key code for a Qt key event.
int VbKeyCodeFromQt(const QKeyEvent* e)
{
    const int k = e->key();
    // Qt's codes for A-Z and 0-9 are their ASCII codes, which are returned unchanged; a shifted
    // letter still gives its capital's code, the Shift bit being in VbShift.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return keys::Back;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab; it maps to the Tab code and the Shift bit carries the
    // difference.
    case Qt::Key_Backtab: return keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Return;
    case Qt::Key_Shift: return keys::Shift;
    case Qt::Key_Control: return keys::Control;
    case Qt::Key_Alt: return keys::Menu;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Space: return keys::Space;
    case Qt::Key_PageUp: return keys::PageUp;
    case Qt::Key_PageDown: return keys::PageDown;
    case Qt::Key_End: return keys::End;
    case Qt::Key_Home: return keys::Home;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Insert: return keys::Insert;
    case Qt::Key_Delete: return keys::Delete;
    default: break;
    }
    // Keys with no entry above fall back to the first character they type; a key that types
    // nothing and has no entry gives 0.
    const QString t = e->text();
    if (!t.isEmpty())
        return testing::VbKeyCodeForChar(t.at(0));
    return 0;
}

int VbShift(const QKeyEvent* e)
{
    // The three bits combine: Ctrl+Shift sets both ShiftMask and CtrlMask. Qt's Meta modifier is
    // not counted.
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        s |= keys::ShiftMask;
    if (e->modifiers() & Qt::ControlModifier)
        s |= keys::CtrlMask;
    if (e->modifiers() & Qt::AltModifier)
        s |= keys::AltMask;
    return s;
}

// Routes focus-in of any control widget to the model.
class FocusWatcher : public QObject {
public:
    // One filter is installed on every control widget by SetWidget; it finds the control through
    // the "platformControl" property holding the control's address as an integer.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            const QVariant v = o->property("platformControl");
            // The control's destructor clears the property before deleting the widget, so a focus
            // event during teardown finds no control here.
            if (v.isValid()) {
                auto* c = reinterpret_cast<Control*>(v.value<quintptr>());
                if (c != nullptr)
                    c->NotifyFocusIn();
            }
        }
        // Returns false so the widget still handles its own focus event.
        return false;
    }
};

FocusWatcher* Watcher()
{
    // Created on first use and shared by all widgets; it has no parent and is not deleted here.
    static FocusWatcher* w = new FocusWatcher;
    return w;
}

// Runs `fn` on mouse release inside the widget (labels, pictures, images, frames: no signal).
class ClickFilter : public QObject {
public:
    // Parented to the widget it watches, so it is deleted with that widget.
    ClickFilter(QObject* parent, std::function<void()> click, std::function<void()> dbl)
        : QObject(parent), click_(std::move(click)), dbl_(std::move(dbl))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Qt sends press, release, double click and release for a double click, so such a click
        // runs click_, dbl_ and click_ again.
        if (e->type() == QEvent::MouseButtonRelease && click_)
            click_();
        else if (e->type() == QEvent::MouseButtonDblClick && dbl_)
            dbl_();
        // The event is never consumed, so the widget still gets every mouse event.
        return false;
    }

private:
    std::function<void()> click_, dbl_;
};

} // namespace

// =================================================================================================
// Parent
// =================================================================================================

Parent::Parent(Form* f) : form(f) {}
// A control placed in a container belongs to the container's form; a null container gives a parent
// with neither form nor container.
Parent::Parent(Control* c) : form(c != nullptr ? c->ParentForm() : nullptr), container(c) {}

Parent OnTab(TabControl& tab, int page)
{
    // Names the page explicitly, so the control is on that page whatever tab is current when it is
    // built.
    return Parent(tab.ParentForm(), &tab, page);
}

// =================================================================================================
// Control
// =================================================================================================

Control::Control(Parent parent, ControlKind kind, QString name, int index)
    : form_(parent.form), container_(parent.container), tabPage_(parent.tabPage), kind_(kind), name_(std::move(name)),
      index_(index)
{
    // A control given only a container takes the container's form.
    if (form_ == nullptr && container_ != nullptr)
        form_ = container_->ParentForm();
    // The form's font is copied once, at construction; later changes to the control's font touch
    // only this copy.
    if (form_ != nullptr)
        font_ = form_->Font();
    if (container_ != nullptr) {
        // A tab page of -1 inside a tab control means the page current at construction.
        if (container_->Kind() == ControlKind::TabControl && tabPage_ < 0)
            tabPage_ = static_cast<TabControl*>(container_)->Tab();
        // Outside a tab control no page applies, so ParkedOnTab is never true there.
        if (container_->Kind() != ControlKind::TabControl)
            tabPage_ = -1;
        // Registered with the container before the subclass has made a widget; SetWidget later
        // finds the container's content widget through ParentWidget.
        container_->children_.push_back(this);
    }
    if (form_ != nullptr)
        form_->RegisterControl(this);
}

Control::~Control()
{
    // Children are not deleted: they only lose their container link, so they no longer reach back
    // to this control.
    for (Control* child : children_)
        child->container_ = nullptr;  // its widget goes with ours
    if (container_ != nullptr) {
        auto& v = container_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    if (form_ != nullptr)
        form_->UnregisterControl(this);
    if (widget_) {
        // The property is cleared first, so the focus watcher ignores any focus event raised while
        // the widget is being torn down.
        widget_->setProperty("platformControl", QVariant());
        delete widget_.data();
    }
}

QWidget* Control::Widget() const { return widget_.data(); }
QWidget* Control::ContentWidget() const { return widget_.data(); }

QWidget* Control::ParentWidget() const
{
    // A control in a container lives on the container's content widget; otherwise on the form's
    // client area; with neither the widget has no parent.
    if (container_ != nullptr)
        return container_->ContentWidget();
    return form_ != nullptr ? form_->ClientWidget() : nullptr;
}

void Control::SetWidget(QWidget* w)
{
    // Called from a subclass constructor, so the virtual Apply calls below reach that subclass's
    // overrides (ComboBox's geometry, Label's colours).
    widget_ = w;
    if (w == nullptr)
        return;
    // Example: a control named Text1 with index 3 gets the object name "Text1_3"; a negative index
    // leaves the name alone.
    w->setObjectName(index_ >= 0 ? QStringLiteral("%1_%2").arg(name_).arg(index_) : name_);
    w->setProperty("platformControl", QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    w->installEventFilter(Watcher());
    // A tool tip set before the widget existed is applied now.
    if (!toolTip_.isEmpty())
        w->setToolTip(toolTip_);
    // Every property already held by the model is pushed onto the new widget, which is also what
    // lets TextBox rebuild its widget without losing state.
    ApplyFont();
    ApplyColors();
    ApplyGeometry();
    ApplyEnabled();
    UpdateWidgetVisibility();
}

bool Control::ParkedOnTab() const
{
    // True only for a control inside a tab control, on a page, while another page is current.
    return container_ != nullptr && container_->Kind() == ControlKind::TabControl && tabPage_ >= 0 &&
           static_cast<const TabControl*>(container_)->Tab() != tabPage_;
}

float Control::Left() const
{
    // While parked, Left reports the position shifted by ParkOffset to the left, not the stored
    // one.
    return ParkedOnTab() ? left_ - TabControl::ParkOffset : left_;
}

void Control::SetLeft(float v)
{
    // A value written back while parked that lies below -ParkOffset / 2 is taken as a shifted
    // position and stored unshifted, so reading Left and writing it back leaves a parked control
    // where it was; larger values are stored as given.
    left_ = (ParkedOnTab() && v < -TabControl::ParkOffset / 2) ? v + TabControl::ParkOffset : v;
    ApplyGeometry();
}

void Control::SetTop(float v)
{
    top_ = v;
    ApplyGeometry();
}

void Control::SetWidth(float v)
{
    // Negative widths are stored as 0.
    width_ = v < 0 ? 0 : v;
    ApplyGeometry();
}

void Control::SetHeight(float v)
{
    height_ = v < 0 ? 0 : v;
    ApplyGeometry();
}

void Control::Move(float left, float top)
{
    // Left before top; each setter applies the geometry, so the widget moves once per coordinate.
    SetLeft(left);
    SetTop(top);
}

void Control::Move(float left, float top, float width, float height)
{
    // Size follows position; the widget's geometry is reapplied after each of the four values.
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

void Control::ApplyGeometry()
{
    if (!widget_)
        return;
    // Example at 15 twips per pixel: Left 1200 and Width 1500 give x 80 and width 100 px. Sizes
    // are kept at 0 or more.
    widget_->setGeometry(Px(left_, true), Px(top_, false), std::max(0, Px(width_, true)), std::max(0, Px(height_, false)));
}

void Control::SetVisible(bool v)
{
    visible_ = v;
    UpdateWidgetVisibility();
}

void Control::UpdateWidgetVisibility()
{
    if (widget_)
        widget_->setVisible(visible_ && !ParkedOnTab());
}

void Control::SetEnabled(bool v)
{
    enabled_ = v;
    ApplyEnabled();
}

void Control::ApplyEnabled()
{
    if (widget_)
        widget_->setEnabled(enabled_);
}

bool Control::VisibleInWindow() const
{
    // Walks up through the containers: the control shows only if it and every container are
    // visible and none is parked on a tab page.
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->visible_ || c->ParkedOnTab())
            return false;
    return true;
}

bool Control::EnabledInWindow() const
{
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->enabled_)
            return false;
    // Also needs the form enabled; a control with no form depends only on the container chain.
    return form_ == nullptr || form_->Enabled();
}

// Only stored; the widget's order is not changed here.
void Control::SetTabIndex(int i) { tabIndex_ = i; }

void Control::SetTabStop(bool b)
{
    tabStop_ = b;
    // ClickFocus keeps focus by mouse but takes the widget out of Tab order. The policy is written
    // only here, not in SetWidget.
    if (widget_)
        widget_->setFocusPolicy(b ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetToolTipText(const QString& t)
{
    toolTip_ = t;
    if (widget_)
        widget_->setToolTip(t);
}

void Control::SetFont(const FontSpec& f)
{
    // The whole spec is replaced, unlike the setters below that change one field.
    font_ = f;
    ApplyFont();
}

void Control::SetFontName(const QString& n)
{
    font_.name = n;
    ApplyFont();
}

void Control::SetFontSize(float s)
{
    font_.size = s;
    ApplyFont();
}

void Control::SetFontBold(bool b)
{
    font_.bold = b;
    ApplyFont();
}

void Control::SetFontItalic(bool b)
{
    font_.italic = b;
    ApplyFont();
}

void Control::SetFontUnderline(bool b)
{
    font_.underline = b;
    ApplyFont();
}

void Control::ApplyFont()
{
    // Only kinds whose HasFont is true have their widget's font set.
    if (widget_ && HasFont())
        widget_->setFont(ToQFont(font_));
}

void Control::SetBackColor(OleColor c)
{
    backColor_ = c;
    ApplyColors();
}

void Control::SetForeColor(OleColor c)
{
    foreColor_ = c;
    ApplyColors();
}

void Control::ApplyColors()
{
    // Only kinds whose HasColors is true get the palette; classes that override ApplyColors choose
    // their own way.
    if (widget_ && HasColors())
        SetPaletteColors(widget_, backColor_, foreColor_);
}

void Control::SetFocus()
{
    // The form's active control is set before focusing the widget, so HasFocus is true even in
    // test mode, where the widget is not given Qt focus.
    if (form_ != nullptr)
        form_->SetActiveControl(this);
    if (widget_ && !IsTestMode())
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    // Reads the form's active control, not Qt's focus, so it agrees with SetFocus in test mode
    // too.
    return form_ != nullptr && form_->ActiveControl() == this;
}

void Control::NotifyFocusIn()
{
    if (form_ != nullptr)
        form_->SetActiveControl(this);
}

void Control::Refresh()
{
    // Schedules a repaint; nothing is drawn at once.
    if (widget_)
        widget_->update();
}

// =================================================================================================
// TextBox
// =================================================================================================

namespace {
// A key pressed in a text box's editor, the box's way: KeyDown, then KeyPress for a character
// (the box does the editing), Delete done by the box. Returns false for what the editor itself
// handles (clipboard and undo shortcuts, cursor movement). In a single-line box Escape is a
// character too, and Enter and Escape go on to the window's Default and Cancel buttons.
bool RouteKeyToBox(TextBox* box, QKeyEvent* e, bool singleLine)
{
    // Clipboard, select-all and undo shortcuts go straight to the editor, with no KeyDown.
    if ((e->modifiers() & Qt::ControlModifier) != 0 &&
        (e->key() == Qt::Key_C || e->key() == Qt::Key_V || e->key() == Qt::Key_X || e->key() == Qt::Key_A ||
         e->key() == Qt::Key_Z))
        return false;
    // kc is passed by reference to the preview and the KeyDown handler, and the Delete check below
    // reads the value they leave: a handler that clears it stops the forward delete.
    int kc = VbKeyCodeFromQt(e);  // a KeyDown handler may change or clear it
    box->DoKeyDown(kc, VbShift(e));
    QChar ch;
    // Only Backspace, Enter, (single-line) Escape and characters from code 32 up count as typed;
    // Tab and Ctrl+letter type control codes below 32 and fall through to the editor.
    if (e->key() == Qt::Key_Backspace)
        ch = QChar(8);
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        ch = QChar(13);
    else if (singleLine && e->key() == Qt::Key_Escape)
        ch = QChar(27);
    else if (!e->text().isEmpty() && e->text().at(0).unicode() >= 32)
        ch = e->text().at(0);
    if (!ch.isNull()) {
        box->DoKeyPress(ch);
        // In a single-line box Enter and Escape are ignored after KeyPress, so the event travels
        // up to the window for its Default and Cancel buttons; in a multi-line box Enter stays
        // accepted and TypeChar adds CR LF.
        if (singleLine && (ch.unicode() == 13 || ch.unicode() == 27))
            e->ignore();  // the window's Default / Cancel button
        // A typed character is never passed to the editor: the model edits its text in TypeChar
        // and ApplyText shows the result.
        return true;
    }
    if (kc == keys::Delete) {
        box->DeleteForward();
        return true;
    }
    // Cursor movement and any other key go to the editor itself.
    return false;
}

class LineEditWidget : public QLineEdit {
public:
    LineEditWidget(TextBox* box, QWidget* parent) : QLineEdit(parent), box_(box) {}
    TextBox* box_;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (RouteKeyToBox(box_, e, true))
            return;
        // After the editor's own handling (arrows, Home, End), the model's selection is read back
        // from the widget.
        QLineEdit::keyPressEvent(e);
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        box_->SyncSelection(start, hasSelectedText() ? static_cast<int>(selectedText().size()) : 0);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        // Auto-repeat releases are skipped, so KeyUp fires once per physical release, while
        // KeyDown repeats.
        if (!e->isAutoRepeat())
            box_->DoKeyUp(VbKeyCodeFromQt(e), VbShift(e));
        QLineEdit::keyReleaseEvent(e);
    }
};

class TextEditWidget : public QPlainTextEdit {
public:
    TextEditWidget(TextBox* box, QWidget* parent) : QPlainTextEdit(parent), box_(box) {}
    TextBox* box_;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Same routing as the single-line editor; its selection follows through the
        // cursorPositionChanged connection made in RebuildWidget.
        if (RouteKeyToBox(box_, e, false))
            return;
        QPlainTextEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (!e->isAutoRepeat())
            box_->DoKeyUp(VbKeyCodeFromQt(e), VbShift(e));
        QPlainTextEdit::keyReleaseEvent(e);
    }
};

// Display text of a multi-line box: VB keeps CR LF, the editor shows plain line feeds.
QString ToDisplay(const QString& t)
{
    // Example: "a\r\nb" shows as "a\nb". A lone CR is left as it is.
    QString d = t;
    d.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return d;
}

QString FromDisplay(const QString& d)
{
    QString t = d;
    // Paragraph separators (U+2029) are turned into line feeds before CR LF is rebuilt.
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF is first reduced to LF so it does not become CR CR LF: "a\nb" and "a\r\nb" both give
    // "a\r\nb", so ToDisplay then FromDisplay returns a CR LF text unchanged.
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}
} // namespace

TextBox::TextBox(Parent parent, QString name, int index) : Control(parent, ControlKind::TextBox, std::move(name), index)
{
    // Starts with the system window colours, unlike the base control.
    backColor_ = SystemColor(syscolor::WindowBackground);
    foreColor_ = SystemColor(syscolor::WindowText);
    height_ = 285;
    RebuildWidget();
}

TextBox::~TextBox() = default;

// Builds the editor for the current MultiLine setting, replacing any old one; all state comes from
// the model fields, so switching modes keeps text, selection, alignment, border, scroll bars and
// password character.
void TextBox::RebuildWidget()
{
    QWidget* parent = ParentWidget();
    if (widget_)
        delete widget_.data();
    if (multiLine_) {
        auto* w = new TextEditWidget(this, parent);
        w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        w->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // textChanged fires on programmatic setPlainText as well; syncing_, set by ApplyText,
        // keeps the model's own writes from coming back as user edits.
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this, w] {
            if (!syncing_)
                WidgetEdited(FromDisplay(w->toPlainText()), w->textCursor().position());
        });
        // Positions here are in the display text; SyncSelection turns them back into text
        // positions.
        QObject::connect(w, &QPlainTextEdit::cursorPositionChanged, w, [this, w] {
            if (syncing_)
                return;
            const QTextCursor c = w->textCursor();
            SyncSelection(c.selectionStart(), c.selectionEnd() - c.selectionStart());
        });
        SetWidget(w);
    } else {
        auto* w = new LineEditWidget(this, parent);
        // textEdited fires for user edits only, with the cursor already at its new place.
        QObject::connect(w, &QLineEdit::textEdited, w, [this, w](const QString& t) {
            if (!syncing_)
                WidgetEdited(t, w->cursorPosition());
        });
        // A non-empty selection is read here; a plain caret move comes through
        // cursorPositionChanged below, which skips while text is selected.
        QObject::connect(w, &QLineEdit::selectionChanged, w, [this, w] {
            if (!syncing_ && w->hasSelectedText())
                SyncSelection(w->selectionStart(), static_cast<int>(w->selectedText().size()));
        });
        QObject::connect(w, &QLineEdit::cursorPositionChanged, w, [this, w](int, int pos) {
            if (!syncing_ && !w->hasSelectedText())
                SyncSelection(pos, 0);
        });
        SetWidget(w);
    }
    // SetWidget has already applied font, colours and geometry; the box's own properties follow,
    // in the widget's new form.
    ApplyText();
    ApplyReadOnly();
    SetAlignment(alignment_);
    SetBorderStyle(borderStyle_);
    SetScrollBars(scrollBars_);
    SetPasswordChar(passwordChar_);
}

void TextBox::ApplyText()
{
    if (!widget_)
        return;
    // Set before writing so the widget's change signals are ignored.
    syncing_ = true;
    if (multiLine_) {
        auto* w = static_cast<QPlainTextEdit*>(widget_.data());
        // The text is written only when it differs, so the editor's undo history and scroll
        // position are kept when nothing changed.
        if (FromDisplay(w->toPlainText()) != text_)
            w->setPlainText(ToDisplay(text_));
    } else {
        auto* w = static_cast<QLineEdit*>(widget_.data());
        if (w->text() != text_)
            w->setText(text_);
    }
    syncing_ = false;
    // Called in every case, so the caret always follows the model after a text write.
    ApplySelection();
}

void TextBox::ApplySelection()
{
    if (!widget_)
        return;
    syncing_ = true;
    if (multiLine_) {
        auto* w = static_cast<QPlainTextEdit*>(widget_.data());
        // Positions in the display text: every CR LF before them is one character there.
        auto disp = [this](int pos) { return pos - static_cast<int>(text_.left(pos).count(QLatin1String("\r\n"))); };
        QTextCursor c = w->textCursor();
        const int len = static_cast<int>(w->toPlainText().size());
        // Both ends are capped to the display length, so a stale selection cannot put the cursor
        // past the end.
        c.setPosition(std::min(disp(selStart_), len));
        // The anchor is set first, then the end with KeepAnchor, giving a selection from start to
        // end.
        c.setPosition(std::min(disp(selStart_ + selLength_), len), QTextCursor::KeepAnchor);
        w->setTextCursor(c);
    } else {
        auto* w = static_cast<QLineEdit*>(widget_.data());
        if (selLength_ > 0)
            w->setSelection(selStart_, selLength_);
        else
            w->setCursorPosition(selStart_);
    }
    syncing_ = false;
}

void TextBox::ApplyReadOnly()
{
    if (!widget_)
        return;
    if (multiLine_)
        static_cast<QPlainTextEdit*>(widget_.data())->setReadOnly(locked_);
    else
        static_cast<QLineEdit*>(widget_.data())->setReadOnly(locked_);
}

void TextBox::SetText(const QString& t)
{
    // Writing the same text does nothing: no Change event and the selection stays.
    if (t == text_)
        return;
    text_ = t;
    // New text puts the caret at the start with nothing selected.
    selStart_ = 0;
    selLength_ = 0;
    ApplyText();
    // Change fires after the widget already shows the new text.
    Fire(Change);
}

void TextBox::SetLocked(bool b)
{
    locked_ = b;
    ApplyReadOnly();
}

void TextBox::SetMultiLine(bool b)
{
    // Only a real change rebuilds the widget.
    if (b == multiLine_)
        return;
    multiLine_ = b;
    RebuildWidget();
}

void TextBox::SetAlignment(int a)
{
    alignment_ = a;
    if (!widget_)
        return;
    // 1 is right, 2 is centre, any other value left.
    const Qt::Alignment al = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (multiLine_) {
        auto* w = static_cast<QPlainTextEdit*>(widget_.data());
        // A multi-line editor takes alignment from its document's default option, which covers
        // every paragraph.
        QTextOption o = w->document()->defaultTextOption();
        o.setAlignment(al);
        w->document()->setDefaultTextOption(o);
    } else {
        // A line edit also needs a vertical alignment, kept centred.
        static_cast<QLineEdit*>(widget_.data())->setAlignment(al | Qt::AlignVCenter);
    }
}

void TextBox::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (!widget_)
        return;
    // 0 is no border; any other value gives a frame.
    if (multiLine_)
        static_cast<QPlainTextEdit*>(widget_.data())->setFrameShape(b == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    else
        static_cast<QLineEdit*>(widget_.data())->setFrame(b != 0);
}

void TextBox::SetScrollBars(int s)
{
    scrollBars_ = s;
    // The value is kept even for a single-line box, and applied when the box becomes multi-line
    // and rebuilds.
    if (!widget_ || !multiLine_)
        return;
    auto* w = static_cast<QPlainTextEdit*>(widget_.data());
    // Bit 2 is the vertical bar and bit 1 the horizontal bar: 3 gives both, 0 none.
    w->setVerticalScrollBarPolicy((s & 2) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w->setHorizontalScrollBarPolicy((s & 1) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal bar turns wrapping off, so long lines scroll instead of wrapping.
    w->setLineWrapMode((s & 1) != 0 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::SetPasswordChar(QChar c)
{
    passwordChar_ = c;
    if (widget_ && !multiLine_)
        static_cast<QLineEdit*>(widget_.data())->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

QString TextBox::SelText() const
{
    // Counted in text positions, so a selected line break is the two characters CR LF.
    return text_.mid(selStart_, selLength_);
}

void TextBox::SetSelStart(int s)
{
    // Example: in "hello", SelStart 9 becomes 5; the selection is emptied in every case.
    selStart_ = std::clamp(s, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    ApplySelection();
}

void TextBox::SetSelLength(int n)
{
    // Example: in "hello" with SelStart 3, SelLength 10 becomes 2; negative lengths become 0.
    selLength_ = std::clamp(n, 0, static_cast<int>(text_.size()) - selStart_);
    ApplySelection();
}

void TextBox::SetSelText(const QString& t)
{
    QString nt = text_;
    // Example: "hello" with "ell" selected (start 1, length 3) replaced by "a" gives "hao" with
    // the caret at 2.
    nt.replace(selStart_, selLength_, t);
    const int caret = selStart_ + static_cast<int>(t.size());
    const bool changed = nt != text_;
    text_ = nt;
    selStart_ = caret;
    selLength_ = 0;
    // Applied even when the text is unchanged, so the caret still moves past the inserted text.
    ApplyText();
    if (changed)
        Fire(Change);
}

void TextBox::SyncSelection(int start, int length)
{
    if (multiLine_) {
        // Display positions back to text positions (each line feed is CR LF in the text).
        auto toText = [this](int disp) {
            int pos = 0, d = 0;
            // Stops at the text's end, so display positions past it map to the text length.
            while (d < disp && pos < text_.size()) {
                if (text_.at(pos) == QLatin1Char('\r') && pos + 1 < text_.size() && text_.at(pos + 1) == QLatin1Char('\n'))
                    pos += 2;
                else
                    ++pos;
                ++d;
            }
            return pos;
        };
        const int s = toText(start);
        selStart_ = s;
        selLength_ = toText(start + length) - s;
    } else {
        // A line edit's positions are text positions; they are only clamped to the text.
        selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
        selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
    }
}

void TextBox::WidgetEdited(const QString& newText, int cursor)
{
    // An edit that gives back the same text raises no Change.
    if (newText == text_)
        return;
    // Over MaxLength, an edit is refused only when it makes the text longer: a text set longer by
    // code can still be shortened. Example: MaxLength 5, "hello" plus a pasted "!" is refused.
    if (locked_ || (maxLength_ > 0 && newText.size() > maxLength_ && newText.size() > text_.size())) {
        ApplyText();  // refused: the widget shows the model's text again
        return;
    }
    text_ = newText;
    selStart_ = std::clamp(cursor, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    Fire(Change);
}

void TextBox::DoKeyDown(int& keyCode, int shift)
{
    // The form sees the key first and may change keyCode through the reference before the
    // control's KeyDown handler gets it.
    if (form_ != nullptr)
        form_->PreviewKeyDown(keyCode, shift);
    Fire(KeyDown, keyCode, shift);
}

void TextBox::DoKeyPress(QChar ch)
{
    int ascii = ch.unicode();
    // The form's preview can cancel the key (false) or change the character through ascii.
    if (form_ != nullptr && !form_->PreviewKeyPress(ascii))
        return;
    Fire(KeyPress, ascii);
    // A KeyPress handler that sets the code to 0 cancels the character; otherwise the code it
    // leaves is typed. Example: changing 97 to 65 types 'A' instead of 'a'.
    if (ascii == 0)
        return;
    TypeChar(QChar(ascii));
}

void TextBox::DoKeyUp(int keyCode, int shift)
{
    // KeyUp has no form preview, unlike KeyDown and KeyPress.
    Fire(KeyUp, keyCode, shift);
}

void TextBox::TypeChar(QChar ch)
{
    // A locked box edits nothing, though its key events have already fired.
    if (locked_)
        return;
    const ushort u = ch.unicode();
    QString insert;
    if (u == 8) {
        // With a selection, Backspace deletes just the selection.
        if (selLength_ > 0) {
            SetSelText(QString());
        } else if (selStart_ > 0) {
            int from = selStart_ - 1;
            // A line break is deleted whole. Example: in "ab\r\ncd" with the caret at 4, the
            // character before is LF and the one before that CR, so both go, leaving "abcd" with
            // the caret at 2.
            if (from > 0 && text_.at(from) == QLatin1Char('\n') && text_.at(from - 1) == QLatin1Char('\r'))
                --from;
            selLength_ = selStart_ - from;
            selStart_ = from;
            SetSelText(QString());
        }
        return;
    }
    if (u == 13) {
        // Enter adds nothing to a single-line box; a multi-line box inserts CR LF.
        if (!multiLine_)
            return;
        insert = QStringLiteral("\r\n");
    } else if (u < 32) {
        // Other control codes, Escape among them, are not inserted.
        return;
    } else {
        insert = QString(ch);
    }
    // Checks the length after replacement. Example: MaxLength 5, "hell" and Enter in a multi-line
    // box: 4 - 0 + 2 = 6 exceeds 5 and nothing is inserted.
    if (maxLength_ > 0 && text_.size() - selLength_ + insert.size() > maxLength_)
        return;
    SetSelText(insert);
}

void TextBox::DeleteForward()
{
    if (locked_)
        return;
    // Without a selection, the character after the caret is deleted, or the CR LF pair when a line
    // break follows; at the end nothing is deleted.
    if (selLength_ == 0) {
        if (selStart_ >= text_.size())
            return;
        selLength_ = (text_.mid(selStart_, 2) == QLatin1String("\r\n")) ? 2 : 1;
    }
    SetSelText(QString());
}

void TextBox::UserKey(int keyCode, int shift, QChar ch)
{
    // keyCode itself is kept for the dispatch below, so a KeyDown handler's change to kc does not
    // alter which editing step runs.
    int kc = keyCode;
    DoKeyDown(kc, shift);
    // A character is typed through KeyPress; Delete and the caret keys are done by the model, the
    // same steps the editor would take for a real key.
    if (!ch.isNull())
        DoKeyPress(ch);
    else if (keyCode == keys::Delete)
        DeleteForward();
    else if (keyCode == keys::Left)
        SetSelStart(std::max(0, selStart_ - 1));
    else if (keyCode == keys::Right)
        SetSelStart(std::min(static_cast<int>(text_.size()), selStart_ + selLength_ + 1));
    else if (keyCode == keys::Home)
        SetSelStart(0);
    else if (keyCode == keys::End)
        SetSelStart(static_cast<int>(text_.size()));
    // KeyUp comes last, as for a real key press and release.
    DoKeyUp(keyCode, shift);
}

QStringList TextBox::DisplayLines() const
{
    // A single-line box is one line, whatever its width.
    if (!multiLine_)
        return QStringList{text_};
    // The width text can take: the box less its border and the editor's margins.
    int avail = TwipsToPixelsX(width_) - (borderStyle_ != 0 ? 4 : 0) - 8;
    if ((scrollBars_ & 2) != 0)
        avail -= 16;
    if (avail < 1)
        avail = 1;
    QStringList out;
    const QFont font = ToQFont(font_);
    const QStringList paragraphs = SplitVbLines(text_);
    for (const QString& par : paragraphs) {
        // Empty paragraphs stay as empty lines, and with a horizontal scroll bar no paragraph
        // wraps.
        if (par.isEmpty() || (scrollBars_ & 1) != 0) {
            out << par;
            continue;
        }
        QTextLayout layout(par, font, &MeasureDevice());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(avail);
            // Unlike WrapText, blanks at a broken line's end are kept in the line.
            out << par.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

int TextBox::LineCount() const
{
    // Lays the text out anew on every call.
    return static_cast<int>(DisplayLines().size());
}

QString TextBox::Line(int i) const
{
    const QStringList lines = DisplayLines();
    // An index out of range gives an empty string.
    return i >= 0 && i < lines.size() ? lines.at(i) : QString();
}

void TextBox::ApplyGeometry() { Control::ApplyGeometry(); }
void TextBox::ApplyColors() { Control::ApplyColors(); }
void TextBox::ApplyFont() { Control::ApplyFont(); }

// =================================================================================================
// Label
// =================================================================================================

Label::Label(Parent parent, QString name, int index) : Control(parent, ControlKind::Label, std::move(name), index)
{
    // The label widget gets Click and DblClick through a ClickFilter, since a QLabel has no click
    // signal.
    height_ = 255;
    auto* w = new QLabel(ParentWidget());
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, [this] { Fire(DblClick); }));
    SetWidget(w);
}

void Label::ApplyCaption()
{
    if (auto* w = static_cast<QLabel*>(widget_.data())) {
        QString shown = caption_;
        // CR LF becomes one line break in the widget; the caption keeps CR LF in the model.
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        w->setText(shown);
        // Plain text, so a caption holding markup is shown literally, not as rich text.
        w->setTextFormat(Qt::PlainText);
    }
}

void Label::SetCaption(const QString& c)
{
    caption_ = c;
    ApplyCaption();
    // With AutoSize on, every caption change refits the label.
    if (autoSize_)
        FitToCaption();
}

void Label::SetAlignment(int a)
{
    alignment_ = a;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::SetAutoSize(bool b)
{
    autoSize_ = b;
    // Turning AutoSize off leaves the current size as it is.
    if (b)
        FitToCaption();
}

void Label::SetWordWrap(bool b)
{
    wordWrap_ = b;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setWordWrap(b);
    // A wrap change refits an auto-sized label, since its fitted shape depends on wrapping.
    if (autoSize_)
        FitToCaption();
}

void Label::SetBackStyle(int s)
{
    backStyle_ = s;
    // The back style only changes whether the background is filled; see ApplyColors.
    ApplyColors();
}

void Label::SetBorderStyle(int b)
{
    borderStyle_ = b;
    // Any non-zero style draws a box frame.
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setFrameShape(b != 0 ? QFrame::Box : QFrame::NoFrame);
}

void Label::FitToCaption()
{
    const QFontMetricsF fm = Metrics(font_);
    const ScreenInfo s = CurrentScreen();
    // A wrapping label keeps its width and grows or shrinks in height.
    if (wordWrap_) {
        // Width stays; the height takes the wrapped lines.
        const int avail = std::max(1, TwipsToPixelsX(width_));
        // The very tall rectangle leaves the height unbounded, so the box measures all the wrapped
        // lines.
        const QRectF r = fm.boundingRect(QRectF(0, 0, avail, 100000), Qt::TextWordWrap, caption_);
        // Example at 15 twips per pixel: three wrapped lines of 13 px give 39 px, or 585 twips.
        height_ = static_cast<float>(std::ceil(r.height()) * s.twipsPerPixelY);
    } else {
        double w = 0;
        const QStringList lines = SplitVbLines(caption_);
        for (const QString& l : lines)
            w = std::max(w, fm.horizontalAdvance(l));
        // Without wrapping, the widest written line sets the width. Example: a widest line of 37.2
        // px rounds up to 38 px, 570 twips at 15 twips per pixel.
        width_ = static_cast<float>(std::ceil(w) * s.twipsPerPixelX);
        // Two 13 px lines give ceil(26) = 26 px, 390 twips.
        height_ = static_cast<float>(std::ceil(fm.height() * lines.size()) * s.twipsPerPixelY);
    }
    ApplyGeometry();
}

void Label::ApplyColors()
{
    // Back style 0 leaves the background unfilled, so what lies behind the label shows through.
    if (widget_)
        SetPaletteColors(widget_, backColor_, foreColor_, backStyle_ != 0);
}

void Label::ApplyGeometry() { Control::ApplyGeometry(); }

// =================================================================================================
// Frame
// =================================================================================================

namespace {
class FrameWidget : public QWidget {
public:
    FrameWidget(Frame* f, QWidget* parent) : QWidget(parent), frame_(f) {}
    Frame* frame_;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Colours are read from the model at paint time, so ApplyColors only has to ask for a
        // repaint.
        p.fillRect(rect(), ToQColor(frame_->BackColor()));
        const QFontMetrics fm(font());
        // With a caption the border starts half a line down, so the caption sits across its top
        // edge.
        const int top = frame_->Caption().isEmpty() ? 0 : fm.height() / 2;
        if (frame_->BorderStyle() != 0) {
            p.setPen(QColor(160, 160, 160));
            p.drawRect(QRect(0, top, width() - 1, height() - top - 1));
        }
        if (!frame_->Caption().isEmpty()) {
            const int w = fm.horizontalAdvance(frame_->Caption());
            QRect r(6, 0, w + 4, fm.height());
            // The caption's box, 6 px in and 4 px wider than the text, is filled with the back
            // colour to break the border line behind it.
            p.fillRect(r, ToQColor(frame_->BackColor()));
            p.setPen(ToQColor(frame_->ForeColor()));
            p.drawText(r, Qt::AlignCenter, frame_->Caption());
        }
    }
};
} // namespace

Frame::Frame(Parent parent, QString name, int index) : Control(parent, ControlKind::Frame, std::move(name), index)
{
    // A frame gets a Click filter only; a double click raises no event.
    width_ = 2000;
    height_ = 1500;
    auto* w = new FrameWidget(this, ParentWidget());
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, {}));
    SetWidget(w);
}

void Frame::SetCaption(const QString& c)
{
    caption_ = c;
    // Only a repaint: the caption is drawn by the frame widget's paintEvent.
    if (widget_)
        widget_->update();
}

void Frame::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (widget_)
        widget_->update();
}

void Frame::ApplyColors()
{
    // The palette is set for the frame's children, and the repaint picks up the model colours the
    // frame draws itself.
    Control::ApplyColors();
    if (widget_)
        widget_->update();
}

// =================================================================================================
// Check box and option button widgets
// =================================================================================================

namespace {
// A check box or option button whose caption word-wraps beside the box when it does not fit on
// one line and the control is tall enough, the lines centred on the box as Windows draws its
// multi-line buttons. A click anywhere on the control counts, the wrapped lines included.
template <class Base, QStyle::SubElement IndicatorRect, QStyle::SubElement Contents, QStyle::PrimitiveElement Indicator>
class WrappingToggle : public Base {
public:
    using Base::Base;

    QStringList ShownLines() const
    {
        // Lays the caption out exactly as paintEvent does, so the lines reported are the lines
        // drawn.
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return LayOutCaption(this->text(), this->font(), this, CaptionArea(opt).size());
    }

protected:
    // The whole widget counts for a click, so clicking on a wrapped line outside the style's usual
    // hit area still toggles.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QRect area = CaptionArea(opt);
        const QStringList lines = LayOutCaption(this->text(), this->font(), this, area.size());
        // A caption that stays on its written lines is left to the style's own drawing.
        if (lines == SplitVbLines(WithoutMnemonics(this->text()))) {
            Base::paintEvent(e);  // as written: the style draws it
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton box = opt;
        // Otherwise only the indicator comes from the style, and the caption is drawn line by line
        // beside it.
        box.rect = this->style()->subElementRect(IndicatorRect, &opt, this);
        p.drawPrimitive(Indicator, box);
        DrawCaptionLines(p, this, area, lines, Qt::AlignLeft, opt.palette, this->isEnabled(), this->foregroundRole());
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus rectangle follows the layout direction, so it sits on the right side for a
            // right-aligned button (alignment 1).
            const Qt::Alignment shown = QStyle::visualAlignment(this->layoutDirection(), Qt::AlignLeft);
            // The focus rectangle is widened by 1 px on each side around the caption block.
            focus.rect = CaptionBlockRect(this, area, lines, shown).adjusted(-1, 0, 1, 0);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    QRect CaptionArea(const QStyleOptionButton& opt) const
    {
        return this->style()->subElementRect(Contents, &opt, this);
    }
};

using CheckWidget = WrappingToggle<QCheckBox, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents,
                                   QStyle::PE_IndicatorCheckBox>;
using OptionWidget = WrappingToggle<QRadioButton, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents,
                                    QStyle::PE_IndicatorRadioButton>;
} // namespace

// =================================================================================================
// OptionButton
// =================================================================================================

OptionButton::OptionButton(Parent parent, QString name, int index)
    : Control(parent, ControlKind::OptionButton, std::move(name), index)
{
    height_ = 255;
    auto* w = new OptionWidget(ParentWidget());
    // Qt's exclusivity is turned off: the model groups options by container in SetValue.
    w->setAutoExclusive(false);
    QObject::connect(w, &QRadioButton::clicked, w, [this] {
        UserClick();
        // Reapplied after every click because Qt toggles the widget itself. Example: clicking an
        // option already chosen unchecks the widget, SetValue(true) returns early, and this
        // re-checks it.
        ApplyValue();
    });
    SetWidget(w);
}

void OptionButton::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* w = static_cast<QRadioButton*>(widget_.data()))
        w->setText(c);
}

void OptionButton::ApplyValue()
{
    if (auto* w = static_cast<QRadioButton*>(widget_.data())) {
        // Signals are blocked while the model's value is written, so the write raises nothing.
        const QSignalBlocker block(w);
        w->setChecked(value_);
    }
}

void OptionButton::SetValue(bool v)
{
    // Clearing an option is silent: no Click, and no other option is chosen.
    if (!v) {
        value_ = false;
        ApplyValue();
        return;
    }
    // Choosing an option that is already chosen raises no Click.
    if (value_)
        return;
    value_ = true;
    ApplyValue();
    // The other options of the same container are unchosen, silently.
    const std::vector<Control*>* group = nullptr;
    // The group is the container's children, or for top-level options the form's controls.
    if (container_ != nullptr)
        group = &container_->Children();
    else if (form_ != nullptr)
        group = &form_->Controls();
    if (group != nullptr) {
        for (Control* c : *group) {
            // Only options with the same container are cleared; options of the form that sit
            // inside a frame are left alone.
            if (c == this || c->Kind() != ControlKind::OptionButton || c->Container() != container_)
                continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->ApplyValue();
            }
        }
    }
    // Click fires on the chosen option only, by code as well as by the user.
    Fire(Click);
}

void OptionButton::SetAlignment(int a)
{
    alignment_ = a;
    // Alignment 1 puts the button on the right by turning the widget right to left.
    if (widget_)
        widget_->setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void OptionButton::UserClick()
{
    if (!enabled_)
        return;
    // Focus comes first, so the control is already active when its Click fires.
    SetFocus();
    SetValue(true);
}

QStringList OptionButton::CaptionLines() const
{
    if (const auto* w = static_cast<const OptionWidget*>(widget_.data()))
        return w->ShownLines();
    // Without a widget, the lines are the caption as written, access-key marks removed.
    return SplitVbLines(WithoutMnemonics(caption_));
}

void OptionButton::ApplyColors() { Control::ApplyColors(); }

// =================================================================================================
// CheckBox
// =================================================================================================

CheckBox::CheckBox(Parent parent, QString name, int index) : Control(parent, ControlKind::CheckBox, std::move(name), index)
{
    height_ = 255;
    auto* w = new CheckWidget(ParentWidget());
    // Tristate lets the widget show the grey state (value 2); clicks still go through UserClick,
    // and ApplyValue then shows the model's choice.
    w->setTristate(true);
    QObject::connect(w, &QCheckBox::clicked, w, [this] {
        UserClick();
        ApplyValue();
    });
    SetWidget(w);
}

void CheckBox::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* w = static_cast<QCheckBox*>(widget_.data()))
        w->setText(c);
}

void CheckBox::ApplyValue()
{
    if (auto* w = static_cast<QCheckBox*>(widget_.data())) {
        const QSignalBlocker block(w);
        // 1 is checked, 2 grey, anything else unchecked; signals blocked as for the option button.
        w->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void CheckBox::SetValue(int v)
{
    // Values outside 0 to 2 and the current value are ignored with no Click.
    if (v < 0 || v > 2 || v == value_)
        return;
    value_ = v;
    ApplyValue();
    // Click fires on every change, from code as well as from the user.
    Fire(Click);
}

void CheckBox::SetAlignment(int a)
{
    alignment_ = a;
    if (widget_)
        widget_->setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::UserClick()
{
    if (!enabled_)
        return;
    SetFocus();
    // A click always moves between 0 and 1: a grey box (2) becomes 0.
    SetValue(value_ == 0 ? 1 : 0);
}

QStringList CheckBox::CaptionLines() const
{
    if (const auto* w = static_cast<const CheckWidget*>(widget_.data()))
        return w->ShownLines();
    return SplitVbLines(WithoutMnemonics(caption_));
}

void CheckBox::ApplyColors() { Control::ApplyColors(); }

// =================================================================================================
// ComboBox
// =================================================================================================

ComboBox::ComboBox(Parent parent, QString name, int index) : Control(parent, ControlKind::ComboBox, std::move(name), index)
{
    backColor_ = SystemColor(syscolor::WindowBackground);
    foreColor_ = SystemColor(syscolor::WindowText);
    auto* w = new QComboBox(ParentWidget());
    // Editable from the start; SetStyle below switches a drop-down list back.
    w->setEditable(true);
    // Typed text is never added to the list by the widget; the model holds the items.
    w->setInsertPolicy(QComboBox::NoInsert);
    // activated fires for the user's choice only, not for setCurrentIndex from the model.
    QObject::connect(w, qOverload<int>(&QComboBox::activated), w, [this](int i) {
        if (!syncing_)
            UserPick(i);
    });
    SetWidget(w);
    SetStyle(0);
    // The height comes from the widget's size hint; SetHeight ignores what it is given.
    height_ = static_cast<float>(PixelsToTwipsY(w->sizeHint().height()));
    ApplyGeometry();
}

void ComboBox::SetStyle(int s)
{
    style_ = s;
    auto* w = static_cast<QComboBox*>(widget_.data());
    if (w == nullptr)
        return;
    syncing_ = true;
    // A DropDownList is not editable; the other styles get a line edit.
    w->setEditable(s != DropDownList);
    if (QLineEdit* le = w->lineEdit()) {
        // Typing in the line edit reaches the model through UserType.
        QObject::connect(le, &QLineEdit::textEdited, w, [this](const QString& t) {
            if (!syncing_)
                UserType(t);
        });
    }
    syncing_ = false;
    // Refilling also writes text and index back into the widget, which setEditable may have
    // cleared.
    ApplyItems();
}

void ComboBox::SetSorted(bool b)
{
    sorted_ = b;
    if (b) {
        // The sort is case-insensitive and stable: items equal apart from case keep their order.
        // Turning Sorted off leaves the current order.
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& c) { return a.text.compare(c.text, Qt::CaseInsensitive) < 0; });
        ApplyItems();
    }
}

void ComboBox::AddItem(const QString& item, int index)
{
    int pos = static_cast<int>(items_.size());
    // An index from 0 to the item count places the item there, even in a sorted list.
    if (index >= 0 && index <= static_cast<int>(items_.size()))
        pos = index;
    else if (sorted_) {
        pos = 0;
        // In a sorted list the new item goes after every item that compares equal or less, so
        // duplicates follow the ones already there; otherwise it is appended.
        while (pos < static_cast<int>(items_.size()) && items_[pos].text.compare(item, Qt::CaseInsensitive) <= 0)
            ++pos;
    }
    items_.insert(items_.begin() + pos, Item{item, 0});
    newIndex_ = pos;
    // The chosen item keeps its choice. Example: items "a", "c" with "c" chosen (1); adding "b" to
    // a sorted list inserts at 1, and the choice moves to 2.
    if (listIndex_ >= pos)
        ++listIndex_;
    ApplyItems();
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    items_.erase(items_.begin() + index);
    // Removing the chosen item leaves nothing chosen; a drop-down list also drops its text, while
    // the editable styles keep the text shown.
    if (listIndex_ == index) {
        listIndex_ = -1;
        if (style_ == DropDownList)
            text_.clear();
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    ApplyItems();
}

void ComboBox::Clear()
{
    items_.clear();
    // Clearing empties the text too, whatever the style.
    listIndex_ = -1;
    text_.clear();
    ApplyItems();
}

QString ComboBox::List(int i) const
{
    return i >= 0 && i < static_cast<int>(items_.size()) ? items_[i].text : QString();
}

void ComboBox::SetList(int i, const QString& item)
{
    if (i < 0 || i >= static_cast<int>(items_.size()))
        return;
    items_[i].text = item;
    // Renaming the chosen item changes the shown text with it.
    if (i == listIndex_)
        text_ = item;
    ApplyItems();
}

int ComboBox::ItemData(int i) const
{
    // Data of an index out of range reads as 0; writes to one are ignored.
    return i >= 0 && i < static_cast<int>(items_.size()) ? items_[i].data : 0;
}

void ComboBox::SetItemData(int i, int data)
{
    if (i >= 0 && i < static_cast<int>(items_.size()))
        items_[i].data = data;
}

void ComboBox::SetListIndex(int i)
{
    // -1 clears the choice and the text; other values out of range are ignored. No Click fires,
    // unlike UserPick.
    if (i < -1 || i >= static_cast<int>(items_.size()))
        return;
    listIndex_ = i;
    text_ = i >= 0 ? items_[i].text : QString();
    ApplyTextAndIndex();
}

void ComboBox::SetText(const QString& t)
{
    text_ = t;
    listIndex_ = -1;
    // The text chooses the first item that matches it ignoring case, but keeps its own case.
    // Example: with item "Apple", setting "apple" chooses index 0 and the text stays "apple".
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (items_[i].text.compare(t, Qt::CaseInsensitive) == 0) {
            listIndex_ = i;
            break;
        }
    ApplyTextAndIndex();
}

void ComboBox::SetLocked(bool b)
{
    locked_ = b;
    // Only the line edit becomes read-only; UserPick and UserType also refuse while locked.
    if (auto* w = static_cast<QComboBox*>(widget_.data()))
        if (QLineEdit* le = w->lineEdit())
            le->setReadOnly(b);
}

void ComboBox::SetSelLength(int length)
{
    if (auto* w = static_cast<QComboBox*>(widget_.data()))
        if (QLineEdit* le = w->lineEdit()) {
            // The new selection starts at the current selection's start, or at the caret.
            const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            if (length <= 0)
                le->deselect();
            else
                le->setSelection(start, length);
        }
}

void ComboBox::UserPick(int i)
{
    // Indexes out of range and picks on a locked box are ignored.
    if (i < 0 || i >= static_cast<int>(items_.size()) || locked_)
        return;
    // Focus first, then the model, then the widget, so Click sees the new choice.
    SetFocus();
    listIndex_ = i;
    text_ = items_[i].text;
    ApplyTextAndIndex();
    Fire(Click);
}

void ComboBox::UserType(const QString& text)
{
    // Typing changes nothing in a drop-down list or a locked box.
    if (style_ == DropDownList || locked_)
        return;
    if (text == text_)
        return;
    text_ = text;
    // Typed text drops the list choice, even when it matches an item.
    listIndex_ = -1;
    Fire(Change);
}

// The height always follows the widget's size hint; see ApplyGeometry.
void ComboBox::SetHeight(float) {}

void ComboBox::ApplyItems()
{
    auto* w = static_cast<QComboBox*>(widget_.data());
    if (w == nullptr)
        return;
    // syncing_ covers the line edit's signals, which blocking the combo box does not stop.
    syncing_ = true;
    {
        const QSignalBlocker block(w);
        w->clear();
        for (const Item& it : items_)
            w->addItem(it.text);
    }
    syncing_ = false;
    // Clearing the widget lost its index and edit text, so they are written back.
    ApplyTextAndIndex();
}

void ComboBox::ApplyTextAndIndex()
{
    auto* w = static_cast<QComboBox*>(widget_.data());
    if (w == nullptr)
        return;
    syncing_ = true;
    {
        const QSignalBlocker block(w);
        w->setCurrentIndex(listIndex_);
        if (w->isEditable())
            w->setEditText(text_);
    }
    syncing_ = false;
}

void ComboBox::ApplyGeometry()
{
    if (!widget_)
        return;
    // The pixel height is the widget's size hint; height_ is not used.
    widget_->setGeometry(Px(left_, true), Px(top_, false), std::max(0, Px(width_, true)), widget_->sizeHint().height());
}

void ComboBox::ApplyColors() { Control::ApplyColors(); }

// =================================================================================================
// CommandButton
// =================================================================================================

namespace {
// A push button whose caption wraps onto several centred lines when it is wider than the button
// and the button has room for two lines (Windows' multi-line buttons).
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

    QStringList ShownLines() const
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // Same layout as paintEvent, so the reported lines are the drawn ones.
        return LayOutCaption(text(), font(), this, CaptionArea(opt).size());
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QRect area = CaptionArea(opt);
        const QStringList lines = LayOutCaption(text(), font(), this, area.size());
        // A caption that stays on its written lines is left to QPushButton's own drawing.
        if (lines == SplitVbLines(WithoutMnemonics(text()))) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton face = opt;
        face.text.clear();
        // Drawing with an empty text gives the bevel and focus frame; the lines are drawn over it,
        // centred.
        p.drawControl(QStyle::CE_PushButton, face);  // bevel and focus frame, no text
        DrawCaptionLines(p, this, area, lines, Qt::AlignHCenter, opt.palette, isEnabled(), QPalette::ButtonText);
    }

private:
    QRect CaptionArea(const QStyleOptionButton& opt) const
    {
        // The style's contents rectangle, less a little margin so lines do not touch the edge.
        return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
    }
};
} // namespace

CommandButton::CommandButton(Parent parent, QString name, int index)
    : Control(parent, ControlKind::CommandButton, std::move(name), index)
{
    auto* w = new ButtonWidget(ParentWidget());
    // Qt does not make the button default on focus; Default and Cancel are kept by the model.
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w, [this] { UserClick(); });
    SetWidget(w);
}

void CommandButton::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* w = static_cast<QPushButton*>(widget_.data())) {
        QString shown = c;
        // CR LF becomes one line break; the model keeps the caption as written.
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        w->setText(shown);
    }
}

void CommandButton::SetDefault(bool b)
{
    default_ = b;
    // Setting Default clears it on every other command button among the form's controls; clearing
    // it leaves no default button. The widget is not touched.
    if (b && form_ != nullptr)
        for (Control* c : form_->Controls())
            if (c != this && c->Kind() == ControlKind::CommandButton)
                static_cast<CommandButton*>(c)->default_ = false;
}

void CommandButton::SetCancel(bool b)
{
    cancel_ = b;
    // Cancel is kept the same way: at most one button of the form has it once set.
    if (b && form_ != nullptr)
        for (Control* c : form_->Controls())
            if (c != this && c->Kind() == ControlKind::CommandButton)
                static_cast<CommandButton*>(c)->cancel_ = false;
}

void CommandButton::SetThemeColor(OleColor c)
{
    themeColor_ = c;
    ApplyColors();
}

void CommandButton::SetUseVisualStyles(bool b)
{
    useVisualStyles_ = b;
    ApplyColors();
}

void CommandButton::SetBorderStyle(int b)
{
    borderStyle_ = b;
    ApplyColors();
}

void CommandButton::SetStyle(int s)
{
    style_ = s;
    ApplyColors();
}

void CommandButton::UserClick()
{
    // A disabled button raises no Click.
    if (!enabled_)
        return;
    // Focus first, so the button is the active control when its Click runs.
    SetFocus();
    Fire(Click);
}

QStringList CommandButton::CaptionLines() const
{
    if (const auto* w = static_cast<const ButtonWidget*>(widget_.data()))
        return w->ShownLines();
    // Without a widget, the caption's written lines, access-key marks removed.
    return SplitVbLines(WithoutMnemonics(caption_));
}

void CommandButton::ApplyColors()
{
    if (!widget_)
        return;
    // With visual styles, style 0 and the system button face as back colour, the style sheet is
    // cleared and the platform style draws the button.
    if (useVisualStyles_ && style_ == 0 && backColor_ == SystemColor(syscolor::ButtonFace)) {
        widget_->setStyleSheet(QString());
        return;
    }
    // The button settings: back and fore colour, a border in the theme colour whose
    // roundness follows the border style.
    const QColor back = ToQColor(backColor_);
    const QColor fore = ToQColor(foreColor_);
    const QColor theme = ToQColor(themeColor_);
    // Border style 0 or less draws no border, any other value a 1 px border; 3 or more also rounds
    // its corners by 4 px.
    const int border = borderStyle_ <= 0 ? 0 : 1;
    const int radius = borderStyle_ >= 3 ? 4 : 0;
    // Each arg call fills the lowest placeholder left, so the calls must follow the order %1 to
    // %6. The pressed colour is the back colour made darker by 115: white (255) gives about 222,
    // #dedede.
    widget_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: %3px solid %4;"
                                          " border-radius: %5px; padding: 1px; }"
                                          " QPushButton:pressed { background-color: %6; }"
                                          " QPushButton:disabled { color: #808080; }")
                               .arg(back.name(), fore.name())
                               .arg(border)
                               .arg(theme.name())
                               .arg(radius)
                               .arg(back.darker(115).name()));
}

// =================================================================================================
// PictureBox
// =================================================================================================

class PictureSurfaceWidget : public QWidget {
public:
    PictureSurfaceWidget(PictureBox* box, QWidget* parent) : QWidget(parent), box_(box) {}
    PictureBox* box_;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The back colour, picture and drawings are composed first, then the border goes over
        // them.
        box_->ComposeTo(p);
        if (box_->BorderStyle() != 0) {
            p.setPen(QColor(128, 128, 128));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        if (box_->Paint) {
            // The Paint handler runs after the surface is drawn, inside a dispatch scope.
            detail::DispatchScope scope;
            box_->Paint();
        }
    }
};

PictureBox::PictureBox(Parent parent, QString name, int index)
    : Control(parent, ControlKind::PictureBox, std::move(name), index)
{
    // Default size 1215 by 1215 twips.
    width_ = 1215;
    height_ = 1215;
    auto* w = new PictureSurfaceWidget(this, ParentWidget());
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, [this] { Fire(DblClick); }));
    SetWidget(w);
}

PictureBox::~PictureBox() = default;

// Controls placed in a picture box go onto its widget.
QWidget* PictureBox::ContentWidget() const { return widget_.data(); }

void PictureBox::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (widget_)
        widget_->update();
}

float PictureBox::ScaleWidth() const
{
    // With a border, four pixels' worth of twips come off. Example at 15 twips per pixel: 1215 -
    // 60 = 1155. The result is never negative.
    const float border = borderStyle_ != 0 ? 2.0f * ScreenTwipsPerPixelX() * 2 : 0.0f;
    return std::max(0.0f, width_ - border);
}

float PictureBox::ScaleHeight() const
{
    const float border = borderStyle_ != 0 ? 2.0f * ScreenTwipsPerPixelY() * 2 : 0.0f;
    return std::max(0.0f, height_ - border);
}

void PictureBox::EnsureSurface() const
{
    // Sizes are at least 1 px, so a control of zero size still has a surface. Example: 1215 twips
    // at 15 twips per pixel gives 81 px.
    const int w = std::max(1, TwipsToPixelsX(width_));
    const int h = std::max(1, TwipsToPixelsY(height_));
    if (drawing_.width() == w && drawing_.height() == h)
        return;
    QImage next(w, h, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    // The old drawing is copied to the top-left of the new surface, cut off when the new one is
    // smaller; new space is transparent.
    if (!drawing_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, drawing_);
    }
    const QImage& dev = MeasureDevice();
    // The surface takes the measuring device's DPI, so text printed on it matches TextWidth and
    // TextHeight.
    next.setDotsPerMeterX(dev.dotsPerMeterX());
    next.setDotsPerMeterY(dev.dotsPerMeterY());
    drawing_ = next;
}

void PictureBox::ComposeTo(QPainter& p) const
{
    EnsureSurface();
    // The back colour is not part of the drawing, so changing BackColor shows under existing
    // drawings without Cls.
    p.fillRect(QRect(0, 0, drawing_.width(), drawing_.height()), ToQColor(backColor_));
    // The picture is drawn at its own pixel size from the top-left, under the drawings.
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    p.drawImage(0, 0, drawing_);
}

QImage PictureBox::Image() const
{
    EnsureSurface();
    // An opaque copy of the composed surface; the border and anything the Paint handler draws on
    // the widget are not in it.
    QImage out(drawing_.size(), QImage::Format_RGB32);
    QPainter p(&out);
    ComposeTo(p);
    return out;
}

void PictureBox::Cls()
{
    EnsureSurface();
    // Only drawings are cleared; the picture stays. CurrentX and CurrentY go back to 0.
    drawing_.fill(Qt::transparent);
    currentX_ = 0;
    currentY_ = 0;
    Refresh();
}

float PictureBox::TextWidth(const QString& text) const
{
    const QFontMetricsF fm = Metrics(font_);
    double w = 0;
    for (const QString& l : SplitVbLines(text))
        w = std::max(w, fm.horizontalAdvance(l));
    // Widest line, rounded up to a whole pixel, in twips. Example: 37.2 px gives 38 × 15 = 570
    // twips at 15 twips per pixel.
    return static_cast<float>(std::ceil(w) * ScreenTwipsPerPixelX());
}

float PictureBox::TextHeight(const QString& text) const
{
    const QFontMetricsF fm = Metrics(font_);
    // Empty text still counts as one line.
    const auto lines = SplitVbLines(text).size();
    return static_cast<float>(std::ceil(fm.height()) * static_cast<double>(lines) * ScreenTwipsPerPixelY());
}

void PictureBox::Print(const QString& text, bool newLine)
{
    EnsureSurface();
    const QStringList lines = SplitVbLines(text);
    const float tppX = ScreenTwipsPerPixelX();
    const float tppY = ScreenTwipsPerPixelY();
    const QFontMetricsF fm = Metrics(font_);
    // The line step in twips: a 13 px line gives 195 twips at 15 twips per pixel.
    const float lineH = static_cast<float>(std::ceil(fm.height()) * tppY);
    {
        // The painter lives in its own scope and ends before Refresh, so it is done with the
        // drawing before the widget paints from it.
        QPainter p(&drawing_);
        p.setFont(ToQFont(font_));
        p.setPen(ToQColor(foreColor_));
        for (int i = 0; i < lines.size(); ++i) {
            // Each line after the first starts at the left edge one line lower. Example: printing
            // "ab\r\ncd" from (100, 0) draws "ab" there and "cd" at (0, 195), leaving CurrentX at
            // TextWidth("cd").
            if (i > 0) {
                currentX_ = 0;
                currentY_ += lineH;
            }
            const QPointF at(currentX_ / tppX, currentY_ / tppY);
            if (!fontTransparent_)
                p.fillRect(QRectF(at, QSizeF(fm.horizontalAdvance(lines[i]), fm.height())), ToQColor(backColor_));
            // CurrentY is the top of the line; the baseline is one ascent below it.
            p.drawText(QPointF(at.x(), at.y() + fm.ascent()), lines[i]);
            if (i == lines.size() - 1)
                currentX_ += TextWidth(lines[i]);
        }
    }
    // With a new line the next print starts at the left edge of the following line.
    if (newLine) {
        currentX_ = 0;
        currentY_ += lineH;
    }
    Refresh();
}

void PictureBox::DrawLine(float x1, float y1, float x2, float y2, OleColor color)
{
    EnsureSurface();
    const float tppX = ScreenTwipsPerPixelX(), tppY = ScreenTwipsPerPixelY();
    {
        QPainter p(&drawing_);
        // A colour of -1 means the fore colour; the pen is DrawWidth pixels wide.
        p.setPen(QPen(ToQColor(color == -1 ? foreColor_ : color), drawWidth_));
        p.drawLine(QPointF(x1 / tppX, y1 / tppY), QPointF(x2 / tppX, y2 / tppY));
    }
    // The end point becomes the current position.
    currentX_ = x2;
    currentY_ = y2;
    Refresh();
}

void PictureBox::DrawBox(float x1, float y1, float x2, float y2, OleColor color, bool filled)
{
    EnsureSurface();
    const float tppX = ScreenTwipsPerPixelX(), tppY = ScreenTwipsPerPixelY();
    const QColor c = ToQColor(color == -1 ? foreColor_ : color);
    {
        QPainter p(&drawing_);
        // Normalised, so the corners can be given in any order.
        const QRectF r = QRectF(QPointF(x1 / tppX, y1 / tppY), QPointF(x2 / tppX, y2 / tppY)).normalized();
        // A filled box is filled only, with no outline.
        if (filled)
            p.fillRect(r, c);
        else {
            p.setPen(QPen(c, drawWidth_));
            p.drawRect(r);
        }
    }
    currentX_ = x2;
    currentY_ = y2;
    Refresh();
}

void PictureBox::PSet(float x, float y, OleColor color)
{
    EnsureSurface();
    {
        QPainter p(&drawing_);
        p.setPen(QPen(ToQColor(color == -1 ? foreColor_ : color), drawWidth_));
        // One point in the fore colour (for -1) and DrawWidth pen, at twips converted to pixels.
        p.drawPoint(QPointF(x / ScreenTwipsPerPixelX(), y / ScreenTwipsPerPixelY()));
    }
    currentX_ = x;
    currentY_ = y;
    Refresh();
}

void PictureBox::SetPicture(const QImage& img)
{
    picture_ = img;
    // With AutoSize the control takes the picture's pixel size; otherwise the picture is drawn
    // unscaled and may be cut off.
    if (autoSize_ && !img.isNull()) {
        width_ = static_cast<float>(PixelsToTwipsX(img.width()));
        height_ = static_cast<float>(PixelsToTwipsY(img.height()));
        ApplyGeometry();
    }
    Refresh();
}

void PictureBox::PaintPicture(const QImage& img, float x, float y, float width, float height)
{
    // A null image is ignored; CurrentX and CurrentY are never changed here.
    if (img.isNull())
        return;
    EnsureSurface();
    const float tppX = ScreenTwipsPerPixelX(), tppY = ScreenTwipsPerPixelY();
    {
        QPainter p(&drawing_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image is scaled into the given twips rectangle and becomes part of the drawing, so
        // Cls removes it, unlike Picture.
        p.drawImage(QRectF(x / tppX, y / tppY, width / tppX, height / tppY), img);
    }
    Refresh();
}

void PictureBox::ApplyGeometry()
{
    Control::ApplyGeometry();
    // The surface is resized with the widget, keeping what was drawn.
    EnsureSurface();
}

void PictureBox::ApplyColors()
{
    // No palette: the colours are read from the model at paint time.
    if (widget_)
        widget_->update();
}

// =================================================================================================
// Line
// =================================================================================================

class LineWidget : public QWidget {
public:
    LineWidget(platform::Line* line, QWidget* parent) : QWidget(parent), line_(line)
    {
        // Mouse events go through the line to whatever lies under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    platform::Line* line_;
    // The end points in the widget's own pixel coordinates, set by Line::ApplyGeometry.
    QPointF a, b;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Qt::PenStyle style = Qt::SolidLine;
        // Border style 0 draws nothing, 2 dashes, 3 dots, any other value a solid line.
        if (line_->BorderStyle() == 2)
            style = Qt::DashLine;
        else if (line_->BorderStyle() == 3)
            style = Qt::DotLine;
        else if (line_->BorderStyle() == 0)
            return;
        p.setPen(QPen(ToQColor(line_->BorderColor()), line_->BorderWidth(), style));
        p.drawLine(a, b);
    }
};

Line::Line(Parent parent, QString name, int index) : Control(parent, ControlKind::Line, std::move(name), index)
{
    SetWidget(new LineWidget(this, ParentWidget()));
}

void Line::SetX1(float v)
{
    // Each end-point setter reapplies the geometry, since the widget's box follows the points.
    x1_ = v;
    ApplyGeometry();
}
void Line::SetY1(float v)
{
    y1_ = v;
    ApplyGeometry();
}
void Line::SetX2(float v)
{
    x2_ = v;
    ApplyGeometry();
}
void Line::SetY2(float v)
{
    y2_ = v;
    ApplyGeometry();
}

void Line::SetPoints(float x1, float y1, float x2, float y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    ApplyGeometry();
}

void Line::SetBorderColor(OleColor c)
{
    borderColor_ = c;
    if (widget_)
        widget_->update();
}

void Line::SetBorderWidth(int w)
{
    // Widths below 1 become 1; the geometry is reapplied because the padding depends on the width.
    borderWidth_ = std::max(1, w);
    ApplyGeometry();
}

void Line::SetBorderStyle(int s)
{
    borderStyle_ = s;
    if (widget_)
        widget_->update();
}

void Line::ApplyGeometry()
{
    auto* w = static_cast<LineWidget*>(widget_.data());
    if (w == nullptr)
        return;
    const int ax = TwipsToPixelsX(x1_), ay = TwipsToPixelsY(y1_);
    const int bx = TwipsToPixelsX(x2_), by = TwipsToPixelsY(y2_);
    const int pad = borderWidth_;
    const int left = std::min(ax, bx) - pad, top = std::min(ay, by) - pad;
    // The widget covers both points padded by the border width on every side, plus 1 px so the end
    // pixel fits. Example at 15 twips per pixel: (0, 0) to (1500, 0) with width 3 gives a 107 × 7
    // px box at (-3, -3), with a at (3, 3) and b at (103, 3).
    w->setGeometry(left, top, std::abs(bx - ax) + 2 * pad + 1, std::abs(by - ay) + 2 * pad + 1);
    w->a = QPointF(ax - left, ay - top);
    w->b = QPointF(bx - left, by - top);
    w->update();
}

// =================================================================================================
// Image
// =================================================================================================

Image::Image(Parent parent, QString name, int index) : Control(parent, ControlKind::Image, std::move(name), index)
{
    auto* w = new QLabel(ParentWidget());
    // No background: only the picture is drawn.
    w->setAutoFillBackground(false);
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, {}));
    SetWidget(w);
}

void Image::SetPicture(const QImage& img)
{
    picture_ = img;
    // Unstretched, the control takes the picture's pixel size; stretched, it keeps its size and
    // the picture is scaled to it.
    if (!stretch_ && !img.isNull()) {
        width_ = static_cast<float>(PixelsToTwipsX(img.width()));
        height_ = static_cast<float>(PixelsToTwipsY(img.height()));
        ApplyGeometry();
    }
    ApplyPicture();
}

void Image::SetStretch(bool b)
{
    stretch_ = b;
    // Turning Stretch on or off does not resize the control.
    ApplyPicture();
}

void Image::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setFrameShape(b != 0 ? QFrame::Box : QFrame::NoFrame);
}

void Image::ApplyPicture()
{
    if (auto* w = static_cast<QLabel*>(widget_.data())) {
        w->setScaledContents(stretch_);
        // A null picture clears the widget's pixmap.
        w->setPixmap(picture_.isNull() ? QPixmap() : QPixmap::fromImage(picture_));
    }
}

// =================================================================================================
// ScrollBar
// =================================================================================================

ScrollBar::ScrollBar(Parent parent, ControlKind kind, QString name, int index) : Control(parent, kind, std::move(name), index)
{
    auto* w = new QScrollBar(kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal, ParentWidget());
    QObject::connect(w, &QScrollBar::valueChanged, w, [this](int v) {
        if (syncing_)
            return;
        // With Min above Max the widget runs from Max to Min and the value is mirrored. Example:
        // Min 100, Max 0, widget at 30 gives value 100 + 0 - 30 = 70.
        const int value = min_ <= max_ ? v : min_ + max_ - v;
        // Change fires only when the model value really changes.
        if (value != value_) {
            value_ = value;
            Fire(Change);
        }
    });
    // Scroll fires while the thumb is dragged, ahead of the Change each move brings.
    QObject::connect(w, &QScrollBar::sliderMoved, w, [this](int) { Fire(Scroll); });
    SetWidget(w);
    ApplyRange();
}

void ScrollBar::ApplyRange()
{
    auto* w = static_cast<QScrollBar*>(widget_.data());
    if (w == nullptr)
        return;
    // syncing_ keeps the widget's valueChanged from firing Change again for the model's own write.
    syncing_ = true;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    w->setRange(lo, hi);
    // Inverted appearance for Min above Max, matching the mirrored value above.
    w->setInvertedAppearance(min_ > max_);
    w->setSingleStep(smallChange_);
    w->setPageStep(largeChange_);
    w->setValue(min_ <= max_ ? value_ : min_ + max_ - value_);
    syncing_ = false;
}

void ScrollBar::SetMin(int v)
{
    min_ = v;
    // The value is clamped to the new range first (which may fire Change), then the range is
    // applied, which also covers an unchanged value.
    SetValue(value_);
    ApplyRange();
}

void ScrollBar::SetMax(int v)
{
    max_ = v;
    SetValue(value_);
    ApplyRange();
}

void ScrollBar::SetValue(int v)
{
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Clamped to the range whichever of Min and Max is larger.
    v = std::clamp(v, lo, hi);
    if (v == value_)
        return;
    value_ = v;
    ApplyRange();
    // Change fires on changes made by code too.
    Fire(Change);
}

void ScrollBar::SetSmallChange(int v)
{
    smallChange_ = v;
    ApplyRange();
}

void ScrollBar::SetLargeChange(int v)
{
    largeChange_ = v;
    ApplyRange();
}

void ScrollBar::UserScrollTo(int v)
{
    if (!enabled_)
        return;
    // Scroll fires before the value is set, even when the value ends the same.
    Fire(Scroll);
    SetValue(v);
}

// =================================================================================================
// TabControl
// =================================================================================================

namespace {
struct TabPlace {
    // -1 until set; index is the tab's number among all tabs, hidden ones included.
    int index = -1;
    QRect rect;  // pixels, in the tab control
};

// The tabs laid out as an SSTab lays them: TabsPerRow to a row, each TabMaxWidth wide (or an
// equal share of the control's width) and TabHeight high. With several rows, the row of the
// current tab sits next to the page and the others follow it round, the next row on top.
struct TabStrip {
    std::vector<TabPlace> tabs;
    // Pixel height of all tab rows together; the page starts below it.
    int height = 0;

    const TabPlace* Find(int index) const
    {
        for (const TabPlace& t : tabs)
            if (t.index == index)
                return &t;
        return nullptr;
    }
};

TabStrip LayOutTabs(const TabControl& t, int widthPx)
{
    // Hidden tabs take no place in the strip.
    std::vector<int> shown;
    for (int i = 0; i < t.Tabs(); ++i)
        if (t.TabVisible(i))
            shown.push_back(i);
    const int count = static_cast<int>(shown.size());
    const int tabH = std::max(1, TwipsToPixelsY(t.TabHeight()));
    // A row never holds more tabs than are shown, so few tabs share the width. Example: TabsPerRow
    // 4 with 2 shown tabs gives 2 per row, each half the width.
    const int perRow = std::max(1, std::min(t.TabsPerRow(), std::max(1, count)));
    const int rows = std::max(1, (count + perRow - 1) / perRow);
    // Example: 300 px wide with 3 per row gives 100 px tabs; a TabMaxWidth of 1200 twips at 15
    // twips per pixel caps them at 80 px.
    int tabW = std::max(1, widthPx / perRow);
    if (t.TabMaxWidth() > 0)
        tabW = std::min(tabW, std::max(1, TwipsToPixelsX(t.TabMaxWidth())));
    const auto current = std::find(shown.begin(), shown.end(), t.Tab());
    // A current tab that is not shown leaves the rows in written order.
    const int currentRow = current != shown.end() ? static_cast<int>(current - shown.begin()) / perRow : rows - 1;

    TabStrip strip;
    strip.height = rows * tabH;
    for (int k = 0; k < count; ++k) {
        const int row = k / perRow, col = k % perRow;
        // The current tab's row goes to the bottom, next to the page, and the row after it to the
        // top. Example: 5 tabs, 3 per row, current tab fifth: row 1 is current, so row 0 goes to
        // place 0 and row 1 to place 1; with the current in row 0 they swap.
        const int place = (row - currentRow + rows - 1) % rows;
        strip.tabs.push_back({shown[static_cast<size_t>(k)], QRect(col * tabW, place * tabH, tabW, tabH)});
    }
    return strip;
}

// Where a tab's caption goes: the tab less a small margin. Captions wrap within it (an SSTab
// word-wraps captions on its fixed-width tabs) and are cut off at its edges.
QRect TabTextArea(const QRect& tab)
{
    // 4 px in from the sides and 2 px from top and bottom.
    return tab.adjusted(4, 2, -4, -2);
}

class TabWidget : public QWidget {
public:
    // Reached by the Tab key only; a mouse press on a tab does not take focus.
    TabWidget(TabControl* t, QWidget* parent) : QWidget(parent), tab_(t) { setFocusPolicy(Qt::TabFocus); }
    TabControl* tab_;

    QStringList CaptionLinesOf(int i) const
    {
        const TabStrip strip = LayOutTabs(*tab_, width());
        const TabPlace* place = strip.Find(i);
        // A hidden tab has no place, so its caption is reported as written.
        if (place == nullptr)
            return SplitVbLines(WithoutMnemonics(tab_->TabCaption(i)));
        // Tab captions always wrap within their tab, even when the tab is only one line high.
        return LayOutCaption(tab_->TabCaption(i), font(), this, TabTextArea(place->rect).size(), true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const TabStrip strip = LayOutTabs(*tab_, width());
        const QColor back = ToQColor(tab_->BackColor());
        const QColor edge(128, 128, 128);
        const int top = strip.height;
        // The page is everything below the tab strip, filled and outlined.
        p.fillRect(QRect(0, top, width(), height() - top), back);
        p.setPen(edge);
        p.drawRect(QRect(0, top, width() - 1, height() - top - 1));

        const TabPlace* current = nullptr;
        // The other tabs are painted first in a slightly darker colour, and the current tab last,
        // so it covers its neighbours.
        for (const TabPlace& t : strip.tabs) {
            if (t.index == tab_->Tab())
                current = &t;
            else
                PaintTab(p, t, back.darker(108), edge, false);
        }
        if (current != nullptr)
            PaintTab(p, *current, back, edge, true);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        // Only the left button chooses a tab.
        if (e->button() != Qt::LeftButton)
            return;
        const TabStrip strip = LayOutTabs(*tab_, width());
        const QPoint at = e->position().toPoint();
        // The current tab first: it is drawn a little larger, over its neighbours.
        if (const TabPlace* cur = strip.Find(tab_->Tab()); cur != nullptr && cur->rect.contains(at))
            return;
        // The first tab whose rectangle holds the point is chosen; UserSelectTab turns away a
        // disabled tab.
        for (const TabPlace& t : strip.tabs)
            if (t.rect.contains(at)) {
                tab_->UserSelectTab(t.index);
                return;
            }
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const int step = e->key() == Qt::Key_Left || e->key() == Qt::Key_Up     ? -1
                         : e->key() == Qt::Key_Right || e->key() == Qt::Key_Down ? 1
                                                                                  : 0;
        if (step == 0) {
            // Other keys go to QWidget's handling.
            QWidget::keyPressEvent(e);
            return;
        }
        // The next shown and enabled tab in that direction, if any.
        for (int i = tab_->Tab() + step; i >= 0 && i < tab_->Tabs(); i += step)
            if (tab_->TabVisible(i) && tab_->TabEnabled(i)) {
                tab_->UserSelectTab(i);
                break;
            }
    }

private:
    void PaintTab(QPainter& p, const TabPlace& t, const QColor& fill, const QColor& edge, bool isCurrent)
    {
        // The current tab stands out a little and opens onto its page.
        const QRect r = isCurrent ? t.rect.adjusted(-2, -2, 2, 1) : t.rect.adjusted(0, 0, -1, 0);
        p.fillRect(r, fill);
        p.setPen(edge);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.drawLine(r.topRight(), r.bottomRight());
        // Only tabs that are not current get a bottom edge, so the current one opens onto its
        // page.
        if (!isCurrent)
            p.drawLine(r.bottomLeft(), r.bottomRight());

        const QRect area = TabTextArea(t.rect);
        const QStringList lines = LayOutCaption(tab_->TabCaption(t.index), font(), this, area.size(), true);
        QPalette pal = palette();
        const bool enabled = isEnabled() && tab_->TabEnabled(t.index);
        // A disabled tab's caption is grey, whatever the fore colour.
        pal.setColor(QPalette::WindowText, enabled ? ToQColor(tab_->ForeColor()) : QColor(128, 128, 128));
        p.save();
        // The caption is cut off at the tab's own edges.
        p.setClipRect(r);
        DrawCaptionLines(p, this, area, lines, Qt::AlignHCenter, pal, enabled, QPalette::WindowText);
        p.restore();
        if (isCurrent && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = CaptionBlockRect(this, area, lines, Qt::AlignHCenter).adjusted(-2, 0, 2, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
};
} // namespace

TabControl::TabControl(Parent parent, QString name, int index)
    : Control(parent, ControlKind::TabControl, std::move(name), index)
{
    // Default size 4800 by 3600 twips, with three tabs.
    width_ = 4800;
    height_ = 3600;
    SetWidget(new TabWidget(this, ParentWidget()));
    SetTabs(3);
}

void TabControl::SetTabs(int n)
{
    // At least one tab is kept.
    n = std::max(1, n);
    captions_.resize(static_cast<size_t>(n));
    // New tabs start enabled and visible; shrinking keeps the first n tabs' settings.
    tabEnabled_.resize(static_cast<size_t>(n), true);
    tabVisible_.resize(static_cast<size_t>(n), true);
    // Any empty caption becomes "Tab i", counting from 0: the first tab is "Tab 0".
    for (int i = 0; i < n; ++i)
        if (captions_[static_cast<size_t>(i)].isEmpty())
            captions_[static_cast<size_t>(i)] = QStringLiteral("Tab %1").arg(i);
    // The current tab is moved to the last one when it no longer exists, with no Click.
    if (tab_ >= n)
        tab_ = n - 1;
    ApplyTabs();
    // The children's visibility is reapplied, since the current page may have moved.
    ApplyChildren();
}

bool TabControl::SetTab(int t)
{
    // An index out of range returns false and changes nothing; a disabled or hidden tab can still
    // be chosen here.
    if (t < 0 || t >= Tabs())
        return false;
    if (t == tab_)
        return true;
    const int previous = tab_;
    tab_ = t;
    ApplyTabs();
    ApplyChildren();
    // Click gets the page that was current before, after the new page's controls are shown.
    Fire(Click, previous);
    return true;
}

QString TabControl::TabCaption(int i) const
{
    // Captions, enabled and visible flags of an index out of range read as empty and false; writes
    // to one are ignored.
    return i >= 0 && i < Tabs() ? captions_[static_cast<size_t>(i)] : QString();
}

void TabControl::SetTabCaption(int i, const QString& c)
{
    if (i < 0 || i >= Tabs())
        return;
    captions_[static_cast<size_t>(i)] = c;
    ApplyTabs();
}

bool TabControl::TabEnabled(int i) const
{
    return i >= 0 && i < Tabs() && tabEnabled_[static_cast<size_t>(i)];
}

void TabControl::SetTabEnabled(int i, bool b)
{
    if (i < 0 || i >= Tabs())
        return;
    tabEnabled_[static_cast<size_t>(i)] = b;
    ApplyTabs();
}

bool TabControl::TabVisible(int i) const
{
    return i >= 0 && i < Tabs() && tabVisible_[static_cast<size_t>(i)];
}

void TabControl::SetTabVisible(int i, bool b)
{
    if (i < 0 || i >= Tabs())
        return;
    tabVisible_[static_cast<size_t>(i)] = b;
    ApplyTabs();
}

void TabControl::SetTabsPerRow(int n)
{
    tabsPerRow_ = std::max(1, n);
    ApplyTabs();
}

void TabControl::SetTabHeight(float twips)
{
    tabHeight_ = twips;
    ApplyTabs();
}

void TabControl::SetTabMaxWidth(float twips)
{
    tabMaxWidth_ = twips;
    ApplyTabs();
}

std::vector<Control*> TabControl::ControlsOnTab(int i) const
{
    std::vector<Control*> out;
    // Only direct children on that page; controls inside a container on the page are not included.
    for (Control* c : children_)
        if (c->TabPage() == i)
            out.push_back(c);
    return out;
}

void TabControl::UserSelectTab(int t)
{
    // A disabled tab is only repainted; the current tab stays and no event fires.
    if (!TabEnabled(t)) {
        ApplyTabs();
        return;
    }
    SetTab(t);
}

void TabControl::RegisterChild(Control*) {}
void TabControl::UnregisterChild(Control*) {}

void TabControl::ApplyTabs()
{
    if (widget_)
        widget_->update();
}

QStringList TabControl::TabCaptionLines(int i) const
{
    // An index out of range gives no lines.
    if (i < 0 || i >= Tabs())
        return {};
    if (const auto* w = static_cast<const TabWidget*>(widget_.data()))
        return w->CaptionLinesOf(i);
    return SplitVbLines(WithoutMnemonics(captions_[static_cast<size_t>(i)]));
}

void TabControl::ApplyChildren()
{
    // Only direct children are updated; controls inside them follow through their parent widget's
    // visibility.
    for (Control* c : children_)
        c->UpdateWidgetVisibility();
}

void TabControl::ApplyGeometry()
{
    Control::ApplyGeometry();
    // The tab layout depends on the widget's width, so a resize repaints the tabs.
    ApplyTabs();
}

void TabControl::ApplyFont()
{
    Control::ApplyFont();
    // The captions' layout depends on the font.
    ApplyTabs();
}

void TabControl::ApplyColors()
{
    // No palette: the tabs and page read the model colours at paint time.
    if (widget_)
        widget_->update();
}

// =================================================================================================
// Menu
// =================================================================================================

Menu::Menu(Parent parent, QString name, QString caption, int index)
    : Control(parent, ControlKind::Menu, std::move(name), index), caption_(std::move(caption))
{
    Menu* parentMenu = ParentMenu();
    QWidget* owner = nullptr;
    // A menu inside another menu is an item of the parent's submenu, which is made on first need
    // and owns the new action.
    if (parentMenu != nullptr) {
        parentMenu->EnsureSubmenu();
        parentMenu->items_.push_back(this);
        owner = parentMenu->submenu_;
        action_ = new QAction(owner);
        parentMenu->submenu_->addAction(action_);
    } else if (form_ != nullptr) {
        QMenuBar* bar = form_->MenuBar();
        action_ = new QAction(bar);
        bar->addAction(action_);
    }
    if (action_) {
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            // Qt toggles a checkable action's check by itself when triggered, so the model's state
            // is written back before Click runs.
            ApplyAction();  // the model keeps the check mark
            UserChoose();
        });
    }
    ApplyAction();
    if (form_ != nullptr && parentMenu == nullptr)
        form_->MenuBar();
}

Menu::~Menu()
{
    // The menu leaves its parent's item list before the submenu and action go; Control's
    // destructor then unlinks it from container and form.
    if (Menu* p = ParentMenu()) {
        auto& v = p->items_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    delete submenu_.data();
    delete action_.data();
}

QAction* Menu::Action() const { return action_.data(); }
QMenu* Menu::SubMenu() const { return submenu_.data(); }

Menu* Menu::ParentMenu() const
{
    // Only a Menu container counts as a parent menu.
    return container_ != nullptr && container_->Kind() == ControlKind::Menu ? static_cast<Menu*>(container_) : nullptr;
}

void Menu::EnsureSubmenu()
{
    // Needs an action to hang the submenu on; an existing submenu is kept.
    if (submenu_ || !action_)
        return;
    submenu_ = new QMenu(caption_);
    // The submenu has no Qt parent; the menu's destructor deletes it.
    action_->setMenu(submenu_.data());
}

void Menu::ApplyAction()
{
    if (!action_)
        return;
    action_->setText(caption_);
    action_->setSeparator(IsSeparator());
    // The action is checkable only while checked, so an unchecked item shows no check box.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
    // A submenu's title follows the caption too.
    if (submenu_)
        submenu_->setTitle(caption_);
}

void Menu::SetCaption(const QString& c)
{
    caption_ = c;
    ApplyAction();
}

void Menu::SetChecked(bool b)
{
    checked_ = b;
    ApplyAction();
}

void Menu::SetVisible(bool v)
{
    // Only the action's visibility changes; unlike Control::SetVisible there is no widget to show
    // or hide.
    visible_ = v;
    ApplyAction();
    if (form_ != nullptr && ParentMenu() == nullptr)
        form_->MenuBar();
}

void Menu::SetEnabled(bool v)
{
    enabled_ = v;
    ApplyAction();
}

void Menu::UserChoose()
{
    // Click fires only when this menu and every menu above it are enabled.
    for (const Control* c = this; c != nullptr; c = c->Container())
        if (!c->Enabled())
            return;
    Fire(Click);
}

} // namespace platform
