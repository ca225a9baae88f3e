// Windows and controls of the program: each control is a C++ object that keeps its own
// properties (text, value, visible and enabled flags, geometry in twips, font, colours, Tag,
// Index) and mirrors them onto a Qt widget. Hidden controls keep their state; Visible() is the
// control's own flag, not whether its window is on screen.
//
// How a window is written (see also Form.h and Forms.h):
//
//   #include "platform/Form.h"
//   #include "platform/Forms.h"     // FormInstance, IsFormLoaded
//   using namespace platform;
//
//   class Form12 : public Form {
//   public:
//       Form12() : Form("Form12")
//       {
//           SetCaption("Claimant's Income");
//           SetClientSize(9000, 6000);                     // twips, inner area
//           SSTab1.SetTabs(4);
//           SSTab1.SetTabCaption(0, "Gross Income");
//           Panel.Move(120, 480, 8000, 4000);               // on tab 0 (see OnTab below)
//           ClaimEarned.Move(6000, 120, 1500, 285);
//           ClaimEarned.SetMaxLength(12);
//           Rows.Add(0).Move(120, 120, 500, 285);          // control array element 0
//           Rows.Add(1).Move(120, 480, 500, 285);
//           Yearly.SetCaption("Yearly");
//           Monthly.SetChecked(true);
//           // handler wiring
//           ClaimEarned.Change = [this] { ClaimEarned_Change(); };
//           Rows.KeyUp = [this](int Index, int& KeyCode, int Shift) { Rows_KeyUp(Index, KeyCode, Shift); };
//           Single.Click = [this] { Single_Click(); };
//           Yearly.Click = [this] { Yearly_Click(); };
//       }
//       void Yearly_Click() { Yearly.SetChecked(true); Monthly.SetChecked(false); }
//   protected:
//       void Form_Load() override { ClaimEarned.SetText(""); }
//       void Form_Unload(int& Cancel) override { Cancel = 1; Hide(); }   // only hide
//   private:
//       void ClaimEarned_Change() {}
//       void Single_Click() {}
//       void Rows_KeyUp(int, int&, int) {}
//   public:                                  // controls, in the window's control order
//       TabControl SSTab1{this, "SSTab1"};
//       PictureBox Panel{OnTab(SSTab1, 0), "Panel"};
//       TextBox ClaimEarned{&Panel, "ClaimEarned"};
//       ControlArray<TextBox> Rows{&Panel, "Rows"};
//       Frame Frame5{this, "Frame5"};
//       OptionButton Single{&Frame5, "Single"}, Married{&Frame5, "Married"};   // one group
//       Menu Time{this, "Time", "Entry Time Period"};
//       Menu Yearly{&Time, "Yearly", "Yearly"}, Monthly{&Time, "Monthly", "Monthly"};
//       Menu Sep1{&Time, "Sep1", "-"};                                        // separator
//   };
//
//   // elsewhere: the window's single instance, loaded on first use
//   FormInstance<Form12>().Yearly_Click();
//   FormInstance<Form12>().ShowModal();
//
// Geometry is in twips relative to the container (form inner area, frame, picture box or tab
// control). Setting a value from code runs the same handlers as VB does: a text box's Change,
// an option button's Click when it becomes chosen, a check box's Click on each change; a combo
// box's Text and ListIndex set from code run nothing.
#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

class QWidget;
class QFont;
class QAction;
class QMenu;
class QPainter;

namespace platform {

class Form;
class Control;
class TabControl;
class Menu;

// VB key codes used by key handlers.
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
              PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
              Insert = 45, Delete = 46, F1 = 112;
// Shift argument bits
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
} // namespace keys

enum class ControlKind {
    TextBox,
    Label,
    Frame,
    OptionButton,
    CheckBox,
    ComboBox,
    CommandButton,
    PictureBox,
    Line,
    Image,
    VScrollBar,
    HScrollBar,
    TabControl,
    Menu,
};

const char* ControlKindName(ControlKind k);

struct FontSpec {
    QString name = QStringLiteral("Tahoma");
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const FontSpec&) const = default;
};

// A QFont for a FontSpec at the screen's logical DPI (platform internals and drawing code).
QFont ToQFont(const FontSpec& f);

// Where a control is placed: the form's inner area, a container control (frame, picture box,
// menu for a submenu item), or one page of a tab control (OnTab).
struct Parent {
    Form* form = nullptr;
    Control* container = nullptr;
    int tabPage = -1;

    Parent(Form* f);        // NOLINT(google-explicit-constructor): written as `this` in a window
    Parent(Control* c);     // NOLINT(google-explicit-constructor): written as `&Frame1`
    Parent(Form* f, Control* c, int page) : form(f), container(c), tabPage(page) {}
};
Parent OnTab(TabControl& tab, int page);

// Where a control shows words on the screen: the lines as the control lays them out at its
// font, not cut (`needed`), and the area the control lets them show in (`room`), beyond which
// they are cut off; both in pixels of the control's widget.
struct ShownText {
    QString text;
    QRect needed;
    QRect room;
};

// ---------------------------------------------------------------------------------------------
class Control {
public:
    Control(Parent parent, ControlKind kind, QString name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const QString& Name() const { return name_; }
    int Index() const { return index_; }              // -1 when not an element of a control array
    bool IsArrayElement() const { return index_ >= 0; }
    Form* ParentForm() const { return form_; }
    Control* Container() const { return container_; } // nullptr: directly on the form
    int TabPage() const { return tabPage_; }          // page of the tab control container, else -1

    // Which properties exist on this kind (a scaler skips what a control lacks).
    virtual bool HasGeometry() const { return true; }
    virtual bool HasFont() const { return true; }
    virtual bool HasColors() const { return true; }

    // Geometry in twips, relative to the container. A control directly on a tab control's page
    // that is not the current one reads parked 75000 twips to the left, as the tab control keeps
    // it. Writing Left on a parked control: a value below -37500 is taken as a parked value (the
    // control stays parked at that place), any other value as its place on its own page.
    float Left() const;
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    virtual void SetLeft(float v);
    virtual void SetTop(float v);
    virtual void SetWidth(float v);
    virtual void SetHeight(float v);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    const QString& Tag() const { return tag_; }
    void SetTag(const QString& t) { tag_ = t; }
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int i);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool b);
    // Off: the control never takes the focus, by a click, Tab or code, as a label does not (the
    // text of a message, there to be read). On by default for the kinds that take it.
    bool TakesFocus() const { return takesFocus_; }
    void SetTakesFocus(bool b);
    const QString& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const QString& t);

    // Named numbers kept with the control's window, as Windows keeps window properties
    // (SetProp / GetProp); a name never set reads 0. They end with the control.
    int WindowProperty(const char* name) const;
    void SetWindowProperty(const char* name, int value);

    // Font (name, size in points, styles).
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& f);
    const QString& FontName() const { return font_.name; }
    float FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontName(const QString& n);
    void SetFontSize(float s);
    void SetFontBold(bool b);
    void SetFontItalic(bool b);
    void SetFontUnderline(bool b);

    // Colours (direct or system, see Colors.h).
    OleColor BackColor() const { return backColor_; }
    OleColor ForeColor() const { return foreColor_; }
    virtual void SetBackColor(OleColor c);
    virtual void SetForeColor(OleColor c);
    // Both at once, shown once.
    void SetColors(OleColor back, OleColor fore);

    // Focus: moves the form's active control, running LostFocus on the old one and GotFocus on
    // this one. A control that cannot take the focus refuses it with a RuntimeError (Errors.h),
    // as Windows does: a label, frame, line, image or menu item, or a control that is hidden or
    // disabled, or whose container or window is.
    void SetFocus();
    bool CanTakeFocus() const;
    bool HasFocus() const;
    // True while a click on the control gives it the focus (the LostFocus of the control that
    // had it runs then): the user clicked it rather than reached it with the keyboard.
    bool TakingFocusByClick() const;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Redraw now (mostly a no-op; Qt repaints itself).
    void Refresh();

    // The Qt widget mirroring this control (platform internals, tests, capture). A window's
    // widgets are made when it is first shown (or captured, or one of them is asked for here),
    // all at once and in control order, from what the controls hold: a window that is built and
    // scaled but not shown yet costs no widgets, and each property reaches its widget once.
    QWidget* Widget() const;
    // Makes the widget now (and its containers'), when it has none yet (platform internals).
    void EnsureWidget();

    // The widget into which child controls are placed (containers only).
    virtual QWidget* ContentWidget() const;

    // Called by the platform when the control is shown on a tab page or not.
    void UpdateWidgetVisibility();

    // What the control shows in words: a caption block, a box's text, each tab's caption, each
    // run of text printed on a picture. Empty while the control has no widget or no text.
    virtual std::vector<ShownText> ShownTexts() const { return {}; }

    // Platform internals: the window system's focus coming in (a Qt::FocusReason), a mouse
    // press on the control, and the key routine of every control (KeyDown and KeyPress go to
    // the window's Form_KeyDown / Form_KeyPress first when it has KeyPreview). RouteKeyPress
    // returns false when a handler cancelled the character.
    void NotifyFocusIn(int reason);
    void NotifyMousePress();
    // Platform internals: the window's keyboard has come to the control or left it, before its
    // GotFocus or LostFocus runs.
    virtual void KeyboardMoved() {}
    void RouteKeyDown(int& keyCode, int shift);
    bool RouteKeyPress(int& keyAscii);
    void RouteKeyUp(int& keyCode, int shift);

    // Controls placed in this one (containers), in creation order.
    const std::vector<Control*>& Children() const { return children_; }

    // True when the control and every container up to the window are visible (enabled): what
    // a user could reach, whether or not the window itself is on screen.
    bool VisibleInWindow() const;
    bool EnabledInWindow() const;

protected:
    // Each kind makes its widget here, giving it every property the control holds; SetWidget
    // gives it those all kinds share. The end of each kind's constructor calls
    // MakeWidgetWhenNeeded: the widget is made then if the window has its widgets already.
    virtual void MakeWidget() {}
    void MakeWidgetWhenNeeded();
    void SetWidget(QWidget* w);  // takes ownership (through the Qt parent) and applies all properties
    QWidget* ParentWidget() const;  // the container's widget, made first when needed
    virtual void ApplyGeometry();
    virtual void ApplyFont();
    virtual void ApplyColors();
    virtual void ApplyEnabled();
    virtual void ApplyFocusPolicy();
    // Gives the widget the control's colours, unless it shows them already.
    void PaintColors(bool fill);
    bool ParkedOnTab() const;
    // The control's own key handlers, for the kinds that have them.
    virtual void RaiseKeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void RaiseKeyPress(int& /*keyAscii*/) {}
    virtual void RaiseKeyUp(int& /*keyCode*/, int /*shift*/) {}

    Form* form_ = nullptr;
    Control* container_ = nullptr;
    int tabPage_ = -1;
    ControlKind kind_;
    QString name_;
    int index_ = -1;
    float left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    bool visible_ = true;
    bool enabled_ = true;
    QString tag_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    bool takesFocus_ = true;
    QString toolTip_;
    FontSpec font_;
    OleColor backColor_ = SystemColor(syscolor::ButtonFace);
    OleColor foreColor_ = SystemColor(syscolor::ButtonText);
    QPointer<QWidget> widget_;
    std::vector<Control*> children_;

private:
    std::map<std::string, int> windowProperties_;
    OleColor paintedBack_ = 0, paintedFore_ = 0;
    int paintedFill_ = -1;  // -1: the widget has not been given colours
    bool makingWidget_ = false;
};

// What one edit of a text changed: the lengths of the common start and the common end of the
// texts before and after it; what lies between them was taken out or put in.
struct EditSpan {
    qsizetype Head = 0;
    qsizetype Tail = 0;
};
EditSpan SpanOfEdit(const QString& before, const QString& after);

// ---------------------------------------------------------------------------------------------
// Text box. MaxLength limits typing only: text set from code is kept whole. A locked box refuses
// typing but still gets focus and runs its key handlers.
class TextBox : public Control {
public:
    TextBox(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    ~TextBox() override;

    const QString& Text() const { return text_; }
    void SetText(const QString& t);  // runs Change (when the text differs)
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
    bool Locked() const { return locked_; }
    void SetLocked(bool b);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool b);  // multi-line boxes wrap words at the box's width
    int Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
    void SetAlignment(int a);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
    void SetBorderStyle(int b);
    int ScrollBars() const { return scrollBars_; }  // 0 none, 1 horizontal, 2 vertical, 3 both
    void SetScrollBars(int s);
    QChar PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(QChar c);

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    QString SelText() const;
    void SetSelStart(int s);
    void SetSelLength(int n);
    void SetSelText(const QString& t);  // replaces the selection, runs Change
    // The text a character typed now would leave: the selection replaced by it. A KeyPress
    // handler judges the key by it before the box takes the character.
    QString TextWithTyped(char32_t character) const;

    // What the box's border and the editor's margins take of its width, in twips: a line of
    // text that wide less fits the box without wrapping.
    float TextMarginsWidth() const;
    // The display lines of the text as the box wraps it at its current width and font, readable
    // while the box (or its window) is hidden.
    int LineCount() const;
    QString Line(int i) const;
    QStringList DisplayLines() const;

    std::function<void()> Change;
    // After Change, when the user changed the text (typing, Backspace, Delete, a paste, a drop, a
    // cut), however the keys were pressed and let go: never for text set from code. A figure that
    // follows the box's text follows it here.
    std::function<void()> Edited;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    // A key let go whose press the box took: none for a key pressed in a menu, a message box,
    // another window or the box the focus came from.
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void()> Click;
    std::function<void()> DblClick;
    // The texts the user may leave in the box (none set: any). An edit of the user's (a typed
    // character, Backspace, Delete, a paste, a drop, a cut) that would leave a text it refuses is
    // refused whole with a beep and changes nothing, unless the text before the edit was one it
    // refuses too (a text from a file is edited as the user likes). Text set from code is kept.
    std::function<bool(const QString& text)> AcceptsText;
    // Text the editor puts into the box itself (dropped with the mouse, composed by an input
    // method) passes through here first; the handler may change characters, or drop them, which
    // refuses the whole of it. Then it goes in as a paste does.
    std::function<void(QString& inserted)> Inserting;
    // A paste or a drop, its text made one line for a single-line box, just before it goes in:
    // the handler may move the selection the paste replaces (a figure box's blank gives way).
    std::function<void(const QString& pasted)> Pasting;
    // An edit of the user's, before it is judged by AcceptsText: the handler may give another text
    // and caret to take in its place, as a figure box regroups its commas after a digit corrected
    // inside it. Gets the text and caret before the edit, and the text and caret it leaves; the box
    // still holds the text before it. What the handler writes is the box's own (TypedInEntry).
    std::function<void(const QString& before, int caretBefore, QString& after, int& caretAfter)> Reshapes;
    // The user's entry: the edits since the box took the keyboard, the program last set its text or
    // Return was last pressed in it (a single-line box). It ends as the keyboard leaves the box or
    // Return is pressed; what the user typed is then the box's own, as what the program wrote is.
    // Whether the user has changed the text in the entry going on.
    bool EditedInEntry() const { return editedInEntry_; }
    // Whether the character at `position` of the text is one the user typed or pasted in the entry
    // going on.
    bool TypedInEntry(int position) const
    {
        return position >= 0 && position < typed_.size() && typed_[position];
    }
    // Whether characters put in at once (a paste, a drop) are going in now, each through KeyPress.
    bool InsertingAtOnce() const { return edit_ != nullptr; }

    // Pasting (Ctrl+V, Shift+Insert, the box's context menu, the middle mouse button) goes the
    // way typing does: each character through the window's and the box's KeyPress, judged against
    // the text as the characters before it left it, and the key's KeyUp after it. What is taken
    // goes in as one edit (one Change): the whole paste, or, when a handler refuses a character or
    // it would run past MaxLength, none of it, with one beep. Ctrl+C, Ctrl+V and Ctrl+X reach
    // KeyPress first as the control characters 3, 22 and 24, which a handler may swallow; the
    // context menu's Paste is Ctrl+V typed in the box, and so is the middle button's paste of the
    // window system's primary selection (X11), at the place clicked. A box that takes no paste
    // ignores the paste keys and the middle button, and its context menu offers no Paste (on by
    // default).
    bool TakesPaste() const { return takesPaste_; }
    void SetTakesPaste(bool b);
    // Pastes the text as the user's paste does. Nothing of it is lost unseen: a single-line box
    // takes the line ends of copied lines and the tabs of copied cells as blanks (the line end
    // that ends a copied cell or line is none of the text), and every Unicode space as a plain
    // one; a multi-line box takes a line break as Enter and a tab as a blank. A locked box takes
    // nothing.
    void PasteText(const QString& text);
    void PasteFromClipboard();
    void PasteFromMenu();   // platform internals: the context menu's Paste
    void PasteSelection();  // platform internals: the middle button's paste

    // Platform internals: the widget reports a change made by the user (cut, a drop, undo), a typed
    // character (after the key handlers: inserted unless the box is locked or the MaxLength is
    // reached; Backspace deletes), the Delete key and selection moves.
    void WidgetEdited(const QString& newText, int cursor);
    void TypeCharacter(QChar ch);
    // Characters the user puts in at once (a paste, a drop) at the box's selection: each judged
    // through KeyPress as typed, all of them taken as one edit or none (false), with one beep for
    // a refusal. A handler that sets the box's text meanwhile ends it: its text stands.
    bool InsertAsOneEdit(const QString& inserted);
    void DeleteForward();
    // Ctrl+Backspace and Ctrl+Delete in a single-line box: the selection, else from the start of
    // the word before the caret (words end only at blanks), or from the caret to the start of the
    // next word, as one edit of the user's.
    void DeleteWordBackward();
    void DeleteWordForward();
    void SyncSelection(int start, int length);
    void KeyboardMoved() override;
    // Return pressed in a single-line box: the user's entry ends.
    void EndEntry();

protected:
    void MakeWidget() override;
    void ApplyGeometry() override;
    void ApplyColors() override;
    void ApplyFont() override;
    void ApplyFocusPolicy() override;
    void RaiseKeyDown(int& keyCode, int shift) override;
    void RaiseKeyPress(int& keyAscii) override;
    void RaiseKeyUp(int& keyCode, int shift) override;

private:
    void ApplyText();
    void ApplySelection();
    void ApplyReadOnly();
    bool RefusesEdit(const QString& before, const QString& after) const;
    // The user's edit, leaving `after` with the caret at `caret`: reshaped, judged, then taken with
    // one Change and Edited, or refused with a beep (false).
    bool TakeUserEdit(QString after, int caret);
    void ChangedByUser();
    void RebuildWidget();
    void InsertTyped(const QString& insert);

    // The display lines last laid out and what they follow from (DisplayLines).
    struct LinesLayout {
        QString text;
        int avail = 0;
        bool wraps = true;
        FontSpec font;
        int twipsPerPixelX = 0;
        int twipsPerPixelY = 0;
        QStringList lines;
        bool valid = false;
    };
    mutable LinesLayout linesLayout_;

    QString text_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool multiLine_ = false;
    int alignment_ = 0;
    int borderStyle_ = 1;
    int scrollBars_ = 0;
    QChar passwordChar_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool syncing_ = false;
    bool takesPaste_ = true;
    bool editedInEntry_ = false;
    QList<bool> typed_;  // by character of the text: typed or pasted in the entry; none past its end
    // While characters go in at once the editor is left alone; a handler's SetText ends it.
    struct OneEdit {
        bool overwritten = false;
    };
    OneEdit* edit_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
class Label : public Control {
public:
    Label(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    int Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
    void SetAlignment(int a);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool b);  // the label takes the size of its caption
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool b);
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void SetBackStyle(int s);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);

    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void MakeWidget() override;
    void ApplyColors() override;
    void ApplyGeometry() override;

private:
    void ApplyCaption();
    void FitToCaption();
    QString caption_;
    int alignment_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
    int borderStyle_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Frame: a caption and a border around the controls placed in it; option buttons in a frame
// form one group.
class Frame : public Control {
public:
    Frame(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
    void SetBorderStyle(int b);
    std::function<void()> Click;

protected:
    void MakeWidget() override;
    void ApplyColors() override;

private:
    QString caption_;
    int borderStyle_ = 1;
};

// ---------------------------------------------------------------------------------------------
// Option button: grouped with the other option buttons of the same container. Choosing one
// (from code or by the user) unchooses the others of the group and runs its Click; unchoosing
// runs nothing; a group may end up with none chosen.
class OptionButton : public Control {
public:
    OptionButton(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool Value() const { return value_; }
    void SetValue(bool v);
    int Alignment() const { return alignment_; }  // 0 button left of the caption, 1 right
    void SetAlignment(int a);
    // The caption's lines as drawn at the control's size: word-wrapped beside the button when
    // it does not fit on one line and the control has room for two lines.
    QStringList CaptionLines() const;

    // The user clicks it: chooses it (Click runs when it was not chosen already).
    void UserClick();

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int& KeyAscii)> KeyPress;

protected:
    void MakeWidget() override;
    void ApplyColors() override;
    void RaiseKeyPress(int& keyAscii) override;

private:
    void ApplyValue();
    QString caption_;
    bool value_ = false;
    int alignment_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Check box: Value 0 unchecked, 1 checked, 2 greyed. Every change of Value runs Click.
class CheckBox : public Control {
public:
    CheckBox(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    int Value() const { return value_; }
    void SetValue(int v);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    // The caption's lines as drawn at the control's size (wrapped as an option button's).
    QStringList CaptionLines() const;

    // The user clicks it: 0 -> 1, 1 or 2 -> 0.
    void UserClick();

    std::function<void()> Click;
    std::function<void(int& KeyAscii)> KeyPress;

protected:
    void MakeWidget() override;
    void ApplyColors() override;
    void RaiseKeyPress(int& keyAscii) override;

private:
    void ApplyValue();
    QString caption_;
    int value_ = 0;
    int alignment_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Combo box. Style 0 drop-down combo (editable), 2 drop-down list. Text need not be one of the
// items (a drop-down list with no item picked shows its text as a prompt). Setting Text or ListIndex from code runs no handler; Click runs when the user picks an
// item from the list (UserPick), Change when the user types in the edit part (no completion,
// and Enter picks nothing); DropDown when the list opens.
class ComboBox : public Control {
public:
    ComboBox(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    static constexpr int DropDownCombo = 0;
    static constexpr int SimpleCombo = 1;
    static constexpr int DropDownList = 2;

    int Style() const { return style_; }
    void SetStyle(int s);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool b);  // keeps the list sorted (case-insensitive) as items are added

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();  // empties the list and the text
    QString List(int i) const;  // "" outside the list
    void SetList(int i, const QString& item);
    int ListCount() const { return static_cast<int>(items_.size()); }
    int ItemData(int i) const;
    void SetItemData(int i, int data);
    int NewIndex() const { return newIndex_; }

    int ListIndex() const { return listIndex_; }
    void SetListIndex(int i);  // -1 for none; sets Text to the item; runs nothing
    const QString& Text() const { return text_; }
    void SetText(const QString& t);  // selects a matching item, if any; runs nothing
    bool Locked() const { return locked_; }
    void SetLocked(bool b);
    // Length of the selected text in the edit part; 0 leaves nothing selected.
    void SetSelLength(int length);

    // User actions (from the widget or the test harness).
    void UserPick(int i);  // sets ListIndex and Text, runs Click
    void UserType(const QString& text);  // style 0 only: sets Text, runs Change

    // The combo keeps the height its font gives it, at every font change: SetHeight is ignored.
    void SetHeight(float v) override;

    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void()> DropDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;

protected:
    void MakeWidget() override;
    void ApplyGeometry() override;
    void ApplyColors() override;
    void ApplyFont() override;
    void RaiseKeyDown(int& keyCode, int shift) override;
    void RaiseKeyPress(int& keyAscii) override;
    void RaiseKeyUp(int& keyCode, int shift) override;

private:
    void FitHeight();
    void ApplyItems();
    void ApplyTextAndIndex();
    struct Item {
        QString text;
        int data = 0;
    };
    std::vector<Item> items_;
    int style_ = 0;
    bool sorted_ = false;
    int listIndex_ = -1;
    int newIndex_ = -1;
    QString text_;
    bool locked_ = false;
    bool syncing_ = false;
    bool styleApplied_ = false;  // the widget has the edit part (and its watch) of style_
};

// ---------------------------------------------------------------------------------------------
// Push button, with the button-settings look (ThemeColor, UseVisualStyles, BorderStyle) stored
// and rendered through a style sheet.
class CommandButton : public Control {
public:
    CommandButton(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool Default() const { return default_; }
    void SetDefault(bool b);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool b);
    OleColor ThemeColor() const { return themeColor_; }
    void SetThemeColor(OleColor c);
    bool UseVisualStyles() const { return useVisualStyles_; }
    void SetUseVisualStyles(bool b);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    int Style() const { return style_; }  // 0 standard, 1 graphical (takes BackColor)
    void SetStyle(int s);
    // The caption's lines as drawn at the button's size: wrapped onto centred lines when it is
    // wider than the button and the button has room for two lines.
    QStringList CaptionLines() const;

    // The user presses it: runs Click when enabled.
    void UserClick();
    // Enter or Escape pressed elsewhere in the window, pressing it as the window's Default or
    // Cancel button: runs Click when enabled, and the focus stays where the key was pressed.
    void PressedByWindowKey();

    std::function<void()> Click;
    std::function<void(int& KeyAscii)> KeyPress;

protected:
    void MakeWidget() override;
    void ApplyColors() override;
    void RaiseKeyPress(int& keyAscii) override;

private:
    QString caption_;
    bool default_ = false;
    bool cancel_ = false;
    OleColor themeColor_ = FromRGB(128, 128, 128);
    bool useVisualStyles_ = false;
    int borderStyle_ = 5;
    int style_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Picture box used as a drawing and text surface. Drawing goes into an off-screen image kept
// by the control (AutoRedraw), so it survives hiding and covering, and no Paint event is
// needed; the image is made when something is first drawn. Positions are twips.
class PictureBox : public Control {
public:
    PictureBox(Parent parent, QString name, int index = -1);
    std::vector<ShownText> ShownTexts() const override;
    ~PictureBox() override;

    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool b) { autoRedraw_ = b; }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool b) { autoSize_ = b; }

    // Inner drawing area in twips (the box less its border).
    float ScaleWidth() const;
    float ScaleHeight() const;

    // Text surface.
    void Cls();  // clears to BackColor (the picture set with SetPicture stays), CurrentX/Y = 0
    void Print(const QString& text, bool newLine = true);  // text at CurrentX/CurrentY
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }
    float TextWidth(const QString& text) const;   // widest line, twips
    float TextHeight(const QString& text) const;  // all lines, twips
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool b) { fontTransparent_ = b; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }

    // Lines and boxes (twips); colour -1 means ForeColor.
    void DrawLine(float x1, float y1, float x2, float y2, OleColor color = -1);
    void DrawBox(float x1, float y1, float x2, float y2, OleColor color = -1, bool filled = false);
    void PSet(float x, float y, OleColor color = -1);

    // A picture (screen-capture preview, logo): kept as the box's background picture.
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& img);
    // Draws img stretched into the rectangle (twips) of the drawing surface.
    void PaintPicture(const QImage& img, float x, float y, float width, float height);

    // The drawn surface (background, picture and drawing) as an image of the box's pixel size.
    QImage Image() const;

    std::function<void()> Click;
    std::function<void()> DblClick;

    // Whether anything was drawn since the box was made: the drawing image exists only then.
    bool HasDrawingSurface() const { return !drawing_.isNull(); }

    QWidget* ContentWidget() const override;

protected:
    void MakeWidget() override;
    void ApplyGeometry() override;
    void ApplyColors() override;

private:
    friend class PictureSurfaceWidget;
    QSize SurfaceSize() const;  // the box in pixels
    void EnsureSurface() const;
    void ComposeTo(QPainter& p) const;
    int borderStyle_ = 1;
    bool autoRedraw_ = true;
    bool autoSize_ = false;
    bool fontTransparent_ = true;
    int drawWidth_ = 1;
    float currentX_ = 0, currentY_ = 0;
    QImage picture_;
    mutable QImage drawing_;  // transparent layer with everything drawn since Cls
    std::vector<ShownText> printed_;  // the runs of text printed since Cls
};

// ---------------------------------------------------------------------------------------------
// Line: end points in twips relative to its container; no Left/Top/Width/Height, no font.
class Line : public Control {
public:
    Line(Parent parent, QString name, int index = -1);
    bool HasGeometry() const override { return false; }
    bool HasFont() const override { return false; }
    bool HasColors() const override { return false; }

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetX1(float v);
    void SetY1(float v);
    void SetX2(float v);
    void SetY2(float v);
    void SetPoints(float x1, float y1, float x2, float y2);
    OleColor BorderColor() const { return borderColor_; }
    void SetBorderColor(OleColor c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    int BorderStyle() const { return borderStyle_; }  // 1 solid, 2 dash, 3 dot
    void SetBorderStyle(int s);

    // Geometry setters do nothing on a line.
    void SetLeft(float) override {}
    void SetTop(float) override {}
    void SetWidth(float) override {}
    void SetHeight(float) override {}

protected:
    void MakeWidget() override;
    void ApplyGeometry() override;

private:
    friend class LineWidget;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor borderColor_ = SystemColor(syscolor::WindowText);
    int borderWidth_ = 1;
    int borderStyle_ = 1;
};

// ---------------------------------------------------------------------------------------------
class Image : public Control {
public:
    Image(Parent parent, QString name, int index = -1);
    bool HasFont() const override { return false; }
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& img);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool b);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    std::function<void()> Click;

protected:
    void MakeWidget() override;

private:
    void ApplyPicture();
    QImage picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Scroll bars. Change runs on every change of Value (code or user); Scroll while dragging.
class ScrollBar : public Control {
public:
    ScrollBar(Parent parent, ControlKind kind, QString name, int index = -1);
    bool HasFont() const override { return false; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetValue(int v);  // clamped into [Min, Max] (either order)
    void SetSmallChange(int v);
    void SetLargeChange(int v);
    void UserScrollTo(int v);  // as if dragged and released there

    std::function<void()> Change;
    std::function<void()> Scroll;

protected:
    void MakeWidget() override;

private:
    void ApplyRange();
    int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
    bool syncing_ = false;
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Parent parent, QString name, int index = -1) : ScrollBar(parent, ControlKind::VScrollBar, std::move(name), index) {}
};
class HScrollBar : public ScrollBar {
public:
    HScrollBar(Parent parent, QString name, int index = -1) : ScrollBar(parent, ControlKind::HScrollBar, std::move(name), index) {}
};

// ---------------------------------------------------------------------------------------------
// Tab control with pages. Controls placed with OnTab(tab, page) belong to that page; those of
// the pages not shown read their Left parked 75000 twips to the left (and stay hidden), as the
// scaling code expects. Child coordinates are relative to the tab control (tab strip included).
// The tabs go TabsPerRow to a row (more tabs make more rows, the current tab's row next to the
// page), each TabHeight high and TabMaxWidth wide (0: an equal share of the width).
class TabControl : public Control {
public:
    static constexpr float ParkOffset = 75000.0f;

    std::vector<ShownText> ShownTexts() const override;
    TabControl(Parent parent, QString name, int index = -1);
    int Tabs() const { return static_cast<int>(captions_.size()); }
    void SetTabs(int n);
    int Tab() const { return tab_; }
    // Selects a page. Returns false (and changes nothing) for a page that does not exist.
    // Runs Click(PreviousTab) when the page changes, from code too.
    bool SetTab(int t);
    QString TabCaption(int i) const;
    void SetTabCaption(int i, const QString& c);
    bool TabEnabled(int i) const;
    void SetTabEnabled(int i, bool b);
    bool TabVisible(int i) const;
    void SetTabVisible(int i, bool b);
    int TabsPerRow() const { return tabsPerRow_; }
    void SetTabsPerRow(int n);
    float TabHeight() const { return tabHeight_; }
    void SetTabHeight(float twips);
    float TabMaxWidth() const { return tabMaxWidth_; }
    void SetTabMaxWidth(float twips);
    // Tab i's caption lines as drawn: word-wrapped within the tab, cut off at its edges.
    QStringList TabCaptionLines(int i) const;

    // Controls placed directly on page i, in creation order.
    std::vector<Control*> ControlsOnTab(int i) const;
    // Where tab i is drawn, in pixels of the control's widget (empty for a tab not shown).
    QRect TabRect(int i) const;

    void UserSelectTab(int t);  // as if the user clicked the tab

    // A filter over the control's own painting (the shell's palette hook): while one is set,
    // the control paints itself into an image of its size (transparent where it paints
    // nothing), the filter may change the image's pixels, and the image reaches the screen.
    // The controls on its pages paint themselves as usual. An empty filter ends it.
    using PaintFilter = std::function<void(QImage& image)>;
    void SetPaintFilter(PaintFilter filter);
    const PaintFilter& GetPaintFilter() const { return paintFilter_; }

    std::function<void(int PreviousTab)> Click;

    // Pages selected only to find where the controls lie (the scaler's walk): while a
    // QuietPages lives, SetTab only notes the page, running no Click and showing nothing; the
    // page selected last is shown when it ends.
    class QuietPages {
    public:
        explicit QuietPages(TabControl& tab) : tab_(tab) { ++tab_.quiet_; }
        ~QuietPages();
        QuietPages(const QuietPages&) = delete;
        QuietPages& operator=(const QuietPages&) = delete;

    private:
        TabControl& tab_;
    };

    // Platform internals.
    void RegisterChild(Control* c);
    void UnregisterChild(Control* c);

protected:
    void MakeWidget() override;
    void ApplyGeometry() override;
    void ApplyFont() override;
    void ApplyColors() override;

private:
    void ApplyTabs();
    void ApplyChildren();
    std::vector<QString> captions_;
    std::vector<bool> tabEnabled_;
    std::vector<bool> tabVisible_;
    int tab_ = 0;
    int quiet_ = 0;
    int tabsPerRow_ = 4;
    float tabHeight_ = 300;
    float tabMaxWidth_ = 0;
    PaintFilter paintFilter_;
};

// ---------------------------------------------------------------------------------------------
// Menu item: top-level (parent the form) or in a submenu (parent another Menu). Caption "-"
// makes a separator. Leading blanks of captions are kept. A hidden item still exists and can be
// checked and clicked from code.
class Menu : public Control {
public:
    Menu(Parent parent, QString name, QString caption = {}, int index = -1);
    ~Menu() override;
    bool HasGeometry() const override { return false; }
    bool HasFont() const override { return false; }
    bool HasColors() const override { return false; }
    void SetLeft(float) override {}
    void SetTop(float) override {}
    void SetWidth(float) override {}
    void SetHeight(float) override {}

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool Checked() const { return checked_; }
    void SetChecked(bool b);
    void SetVisible(bool v) override;
    void SetEnabled(bool v) override;
    bool IsSeparator() const { return caption_ == QLatin1String("-"); }
    Menu* ParentMenu() const;
    const std::vector<Menu*>& Items() const { return items_; }

    // The user chooses it (runs Click when it and its parents are enabled).
    void UserChoose();

    std::function<void()> Click;

    // Platform internals.
    QAction* Action() const;
    QMenu* SubMenu() const;

private:
    void EnsureSubmenu();
    void ApplyAction();
    QString caption_;
    bool checked_ = false;
    std::vector<Menu*> items_;
    QPointer<QAction> action_;
    QPointer<QMenu> submenu_;
};

// ---------------------------------------------------------------------------------------------
// Control array: elements of one kind sharing a name, indexed by Index. Handlers set on the
// array get the element's Index. Elements may be added at any time (VB's Load of an element).
template <class T>
class ControlArray {
public:
    ControlArray(Parent parent, QString name) : parent_(parent), name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Creates element `index` in the array's container (or in `where`).
    T& Add(int index) { return Add(index, parent_); }
    T& Add(int index, Parent where)
    {
        auto el = MakeElement(where, index);
        T& ref = *el;
        Wire(ref, index);
        elements_[index] = std::move(el);
        return ref;
    }
    // Menu arrays take their caption at creation.
    T& Add(int index, Parent where, const QString& caption)
    {
        static_assert(std::is_same_v<T, Menu>, "captioned Add is for menu arrays");
        auto el = std::make_unique<T>(where, name_, caption, index);
        T& ref = *el;
        Wire(ref, index);
        elements_[index] = std::move(el);
        return ref;
    }
    void Remove(int index) { elements_.erase(index); }

    bool Exists(int index) const { return elements_.count(index) != 0; }
    T& operator[](int index) const { return At(index); }
    T& operator()(int index) const { return At(index); }
    T& At(int index) const
    {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range("control array element does not exist");
        return *it->second;
    }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    const QString& Name() const { return name_; }

    // Iteration over the elements in index order.
    template <class F>
    void ForEach(F&& f) const
    {
        for (auto& [i, el] : elements_)
            f(*el);
    }

    std::function<void(int Index)> Click;
    std::function<void(int Index)> DblClick;
    std::function<void(int Index)> Change;
    std::function<void(int Index)> Edited;
    std::function<void(int Index)> GotFocus;
    std::function<void(int Index)> LostFocus;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyDown;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyUp;

private:
    std::unique_ptr<T> MakeElement(Parent where, int index)
    {
        if constexpr (std::is_same_v<T, Menu>)
            return std::make_unique<T>(where, name_, QString(), index);
        else
            return std::make_unique<T>(where, name_, index);
    }
    void Wire(T& el, int index)
    {
        if constexpr (requires { el.Click; })
            el.Click = [this, index] { if (Click) Click(index); };
        if constexpr (requires { el.DblClick; })
            el.DblClick = [this, index] { if (DblClick) DblClick(index); };
        if constexpr (requires { el.Change; })
            el.Change = [this, index] { if (Change) Change(index); };
        if constexpr (requires { el.Edited; })
            el.Edited = [this, index] { if (Edited) Edited(index); };
        el.GotFocus = [this, index] { if (GotFocus) GotFocus(index); };
        el.LostFocus = [this, index] { if (LostFocus) LostFocus(index); };
        if constexpr (requires { el.KeyPress; })
            el.KeyPress = [this, index](int& k) { if (KeyPress) KeyPress(index, k); };
        if constexpr (requires { el.KeyDown; })
            el.KeyDown = [this, index](int& k, int s) { if (KeyDown) KeyDown(index, k, s); };
        if constexpr (requires { el.KeyUp; })
            el.KeyUp = [this, index](int& k, int s) { if (KeyUp) KeyUp(index, k, s); };
    }

    Parent parent_;
    QString name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

} // namespace platform
