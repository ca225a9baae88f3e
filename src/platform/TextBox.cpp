// Text box: single-line and multi-line editors routed through one key routine.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "platform/Wait.h"
#include "runtime/FigureText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

using detail::Fire;
using namespace internal;

namespace {
// A Unicode space (a no-break space typed or copied from a web page or a PDF) as a single-line box
// takes it: a plain blank, by the figures' own list of blanks.
int PlainBlank(int c)
{
    return c > 0 && c != '\t' && runtime::IsBlank(static_cast<char32_t>(c)) ? ' ' : c;
}

// Words as a single-line box takes them: runs of characters between blanks, so that a figure
// with its "$", commas and point ("$15,000", "15,000.00") is one word.
bool IsWordBlank(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || runtime::IsBlank(c.unicode());
}

// The start of the word before `pos` (the blanks just before `pos` skipped first): where
// Ctrl+Left goes, and where Ctrl+Backspace deletes back to.
int WordStartBefore(const QString& text, int pos)
{
    while (pos > 0 && IsWordBlank(text.at(pos - 1)))
        --pos;
    while (pos > 0 && !IsWordBlank(text.at(pos - 1)))
        --pos;
    return pos;
}

// The start of the next word after `pos` (the rest of the word at `pos` and the blanks after it
// skipped), or the text's end: where Ctrl+Right goes, and where Ctrl+Delete deletes up to.
int NextWordStart(const QString& text, int pos)
{
    const int end = static_cast<int>(text.size());
    while (pos < end && !IsWordBlank(text.at(pos)))
        ++pos;
    while (pos < end && IsWordBlank(text.at(pos)))
        ++pos;
    return pos;
}

// The run a double-click between the characters either side of `pos` selects: the word after
// `pos`, else the one that ends there; between two blanks, the blanks between the words.
std::pair<int, int> WordAround(const QString& text, int pos)
{
    const int end = static_cast<int>(text.size());
    pos = std::clamp(pos, 0, end);
    if ((pos == end || IsWordBlank(text.at(pos))) && pos > 0 && !IsWordBlank(text.at(pos - 1)))
        --pos;  // the word the click ends
    const bool blank = pos < end && IsWordBlank(text.at(pos));
    int start = pos;
    while (start > 0 && IsWordBlank(text.at(start - 1)) == blank)
        --start;
    int stop = pos;
    while (stop < end && IsWordBlank(text.at(stop)) == blank)
        ++stop;
    return {start, stop};
}

// Text put in at once (pasted or dropped) as the box takes it: each line break once, and a tab a
// blank. In a single-line box a line break between copied lines or cells is a blank too, so that
// nothing is dropped unseen ("100", "200" copied as two cells is no figure, not 100 or 100200),
// and the line break that ends a copied cell or line is none of its text.
QString AsPasted(const QString& text, bool multiLine)
{
    QString taken = text;
    taken.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The line and paragraph separators and the next-line character that some documents copy.
    for (const char16_t lineEnd : {u'\u2028', u'\u2029', u'\u0085'})
        taken.replace(QChar(lineEnd), QLatin1Char('\n'));
    if (!multiLine) {
        while (taken.endsWith(QLatin1Char('\n')))
            taken.chop(1);
        taken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    taken.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return taken;
}

// Ctrl+V after its KeyDown: KeyPress with its control character 22, which a handler may
// swallow, then the paste of the clipboard's text (or of the window system's primary selection).
void PasteAsCtrlV(TextBox* box, QClipboard::Mode mode = QClipboard::Clipboard)
{
    int control = 22;
    if (box->RouteKeyPress(control))
        box->PasteText(QGuiApplication::clipboard()->text(mode));
}

// A paste by mouse: Ctrl+V typed in the box, its KeyDown and KeyUp included.
void PasteAsCtrlVKeys(TextBox* box, QClipboard::Mode mode)
{
    int keyCode = 'V';
    box->RouteKeyDown(keyCode, keys::CtrlMask);
    if (keyCode != 0)
        PasteAsCtrlV(box, mode);
    keyCode = 'V';
    box->RouteKeyUp(keyCode, keys::CtrlMask);
}

// Whether a release of the middle mouse button pastes the window system's primary selection
// (X11) into an editor that takes typing.
bool PastesPrimarySelection(const QMouseEvent* e, bool editable)
{
    return e->button() == Qt::MiddleButton && editable && QGuiApplication::clipboard()->supportsSelection();
}

// A key pressed in a text box's editor, the box's way: KeyDown, then KeyPress for a character
// (the box does the editing), Delete done by the box. Returns false for what the editor itself
// handles (copy, cut, select all and undo, cursor movement). The clipboard's Ctrl keys reach
// KeyPress as their control characters first, and pasting is the box's, so that pasted text
// takes the way typed text does. In a single-line box Escape is a character too, and Enter and
// Escape go on to the window's Default and Cancel buttons.
bool RouteKeyToBox(TextBox* box, QKeyEvent* e, bool singleLine)
{
    NoteKeyPress(*box, e);
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((mods & Qt::ControlModifier) != 0 && (e->key() == Qt::Key_A || e->key() == Qt::Key_Z))
        return false;
    int kc = VbKeyCodeFromQt(e);  // a KeyDown handler may change or clear it
    box->RouteKeyDown(kc, VbShift(e));
    if (mods == Qt::ControlModifier && (e->key() == Qt::Key_C || e->key() == Qt::Key_V || e->key() == Qt::Key_X)) {
        if (kc == 0)
            return true;
        if (e->key() == Qt::Key_V) {
            PasteAsCtrlV(box);
            return true;
        }
        int control = e->key() - Qt::Key_A + 1;  // Ctrl+C 3, Ctrl+X 24
        return !box->RouteKeyPress(control);     // swallowed, else the editor copies or cuts
    }
    if (e->matches(QKeySequence::Paste) || (e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier)) {
        if (kc != 0)
            box->PasteFromClipboard();
        return true;
    }
    int ascii = TypedChar(e);
    if (!singleLine && ascii == 27)
        ascii = 0;
    if (singleLine)
        ascii = PlainBlank(ascii);
    // Ctrl+Backspace and Ctrl+Delete take a word in a single-line box; their keys' events are
    // those of Backspace and Delete.
    const bool byWord =
        singleLine && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier));
    if (ascii != 0) {
        if (box->RouteKeyPress(ascii)) {
            if (byWord && ascii == 8)
                box->DeleteWordBackward();
            else
                box->TypeCharacter(QChar(ascii));
        }
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (singleLine && enter)
            box->EndEntry();
        if (singleLine && (enter || e->key() == Qt::Key_Escape))
            e->ignore();  // the window's Default / Cancel button
        return true;
    }
    if (kc == keys::Delete) {
        if (byWord)
            box->DeleteWordForward();
        else
            box->DeleteForward();
        return true;
    }
    return kc == 0;  // a KeyDown handler that clears the code keeps the key from the editor
}

// The editor's own context menu, its Paste the box's: pasting the box's way, or left out of
// the menu of a box that takes no paste. The editor's item is known by its text, in the words of
// the editor (`context`: the translation context of its menu).
void ShowEditMenu(TextBox* box, QMenu* menu, const QPoint& at, const char* context)
{
    if (menu == nullptr)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteText = QCoreApplication::translate(context, "&Paste");
    for (QAction* editorPaste : menu->actions()) {
        if (editorPaste->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        if (box->TakesPaste()) {
            auto* paste = new QAction(editorPaste->icon(), editorPaste->text(), menu);
            paste->setEnabled(editorPaste->isEnabled());
            QObject::connect(paste, &QAction::triggered, menu, [box] { box->PasteFromMenu(); });
            menu->insertAction(editorPaste, paste);
        }
        menu->removeAction(editorPaste);
    }
    menu->popup(at);
}

// The box's own selection, which typing and pasting replace, as the editor shows it after the
// mouse has pressed, dragged or let go: a click where the caret already stands ends a selection
// on the screen without moving the caret, which the editor reports to no one.
void SyncFromEditor(TextBox* box, const QLineEdit* w)
{
    if (w->hasSelectedText())
        box->SyncSelection(w->selectionStart(), static_cast<int>(w->selectedText().size()));
    else
        box->SyncSelection(w->cursorPosition(), 0);
}

void SyncFromEditor(TextBox* box, const QPlainTextEdit* w)
{
    const QTextCursor c = w->textCursor();
    box->SyncSelection(c.selectionStart(), c.selectionEnd() - c.selectionStart());
}

// What both editors do alike with the box: keys let go go to its KeyUp, and after the mouse
// presses, drags or lets go the box's selection is the one the editor shows. The middle button's
// paste of the window system's primary selection goes where its press put the caret, as the
// editor's own would, but the box's way, as Ctrl+V; a box that takes no paste takes none this way
// either.
template <class Editor>
class BoxEditor : public Editor {
public:
    BoxEditor(TextBox* box, QWidget* parent) : Editor(parent), box_(box) {}
    TextBox* box_;

protected:
    // Whether the user can type into the editor, and where a middle-button paste goes (the caret
    // placed there).
    virtual bool Editable() const = 0;
    virtual int PastePlace(const QMouseEvent* e) = 0;

    void keyReleaseEvent(QKeyEvent* e) override
    {
        RouteKeyRelease(*box_, e);
        Editor::keyReleaseEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (PastesPrimarySelection(e, Editable())) {
            box_->SyncSelection(PastePlace(e), 0);
            box_->PasteSelection();
            return;
        }
        Editor::mouseReleaseEvent(e);
        SyncFromEditor(box_, this);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        Editor::mousePressEvent(e);
        SyncFromEditor(box_, this);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Editor::mouseMoveEvent(e);
        if (e->buttons() != Qt::NoButton)  // a drag; the mouse only passing over changes nothing
            SyncFromEditor(box_, this);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        Editor::mouseDoubleClickEvent(e);
        SyncFromEditor(box_, this);
    }
};

class LineEditWidget : public BoxEditor<QLineEdit> {
public:
    using BoxEditor::BoxEditor;

protected:
    bool Editable() const override { return !isReadOnly(); }
    int PastePlace(const QMouseEvent*) override { return cursorPosition(); }

    void focusInEvent(QFocusEvent* e) override
    {
        // The handlers of the focus coming here ran first and may have taken it on (a box that
        // went back took the keyboard back): this editor then shows no caret of its own.
        if (hasFocus())
            QLineEdit::focusInEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (RouteKeyToBox(box_, e, true))
            return;
        const int caretBefore = cursorPosition();
        const int startBefore = selectionStart();
        const qsizetype lengthBefore = selectedText().size();
        if (!MoveByWord(e))
            QLineEdit::keyPressEvent(e);
        // Only a key that moved the editor's caret or selection replaces the box's own selection:
        // Ctrl or Shift pressed on its own leaves it as it is.
        if (cursorPosition() == caretBefore && selectionStart() == startBefore && selectedText().size() == lengthBefore)
            return;
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        box_->SyncSelection(start, hasSelectedText() ? static_cast<int>(selectedText().size()) : 0);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        ShowEditMenu(box_, createStandardContextMenu(), e->globalPos(), "QLineEdit");
    }
    // A double-click selects the box's word at the click, not the editor's (which ends at a comma
    // or a point); the editor's triple click still selects the whole line.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QLineEdit::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton) {
            const auto [start, end] = WordAround(text(), cursorPositionAt(e->position().toPoint()));
            setSelection(start, end - start);
        }
        SyncFromEditor(box_, this);
    }

private:
    // Ctrl+Left and Ctrl+Right go to the start of the box's word before or after the caret, with
    // Shift extending the selection from where it was begun. False for any other key.
    bool MoveByWord(const QKeyEvent* e)
    {
        const Qt::KeyboardModifiers mods =
            e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool ctrl = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
        if (!ctrl || (e->key() != Qt::Key_Left && e->key() != Qt::Key_Right))
            return false;
        const int from = cursorPosition();
        const int to = e->key() == Qt::Key_Left ? WordStartBefore(text(), from) : NextWordStart(text(), from);
        if ((mods & Qt::ShiftModifier) == 0) {
            deselect();
            setCursorPosition(to);
            return true;
        }
        // The selection's fixed end: the caret is the end that moves.
        const int anchor = !hasSelectedText() ? from : from == selectionStart() ? selectionEnd() : selectionStart();
        setSelection(anchor, to - anchor);
        return true;
    }
};

class TextEditWidget : public BoxEditor<QPlainTextEdit> {
public:
    using BoxEditor::BoxEditor;

protected:
    bool Editable() const override { return (textInteractionFlags() & Qt::TextEditable) != 0; }
    int PastePlace(const QMouseEvent* e) override
    {
        const QTextCursor at = cursorForPosition(e->position().toPoint());
        setTextCursor(at);
        return at.position();
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (RouteKeyToBox(box_, e, false))
            return;
        QPlainTextEdit::keyPressEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        ShowEditMenu(box_, createStandardContextMenu(e->pos()), e->globalPos(), "QWidgetTextControl");
    }
};

// Display text of a multi-line box: VB keeps CR LF, the editor shows plain line feeds.
QString ToDisplay(const QString& t)
{
    QString d = t;
    d.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return d;
}

QString FromDisplay(const QString& d)
{
    QString t = d;
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

// The marks of a text's characters (`marks`, none past its end) carried over an edit that makes it
// `to`: the characters the edit kept keep theirs, the ones it put in are marked `put`.
QList<bool> CarriedMarks(const QString& from, const QList<bool>& marks, const QString& to, bool put)
{
    if (marks.isEmpty() && !put)
        return {};
    const auto [head, tail] = SpanOfEdit(from, to);
    const auto mark = [&marks](qsizetype k) { return k < marks.size() && marks.at(k); };
    QList<bool> carried(to.size(), put);
    for (qsizetype k = 0; k < head; ++k)
        carried[k] = mark(k);
    for (qsizetype k = 0; k < tail; ++k)
        carried[to.size() - 1 - k] = mark(from.size() - 1 - k);
    return carried;
}
} // namespace

EditSpan SpanOfEdit(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    EditSpan span;
    while (span.Head < shorter && before.at(span.Head) == after.at(span.Head))
        ++span.Head;
    while (span.Tail < shorter - span.Head &&
           before.at(before.size() - 1 - span.Tail) == after.at(after.size() - 1 - span.Tail))
        ++span.Tail;
    return span;
}

TextBox::TextBox(Parent parent, QString name, int index) : Control(parent, ControlKind::TextBox, std::move(name), index)
{
    backColor_ = SystemColor(syscolor::WindowBackground);
    foreColor_ = SystemColor(syscolor::WindowText);
    height_ = 285;
    MakeWidgetWhenNeeded();
}

void TextBox::MakeWidget()
{
    RebuildWidget();
}

TextBox::~TextBox() = default;

void TextBox::RebuildWidget()
{
    QWidget* parent = ParentWidget();
    if (widget_)
        delete widget_.data();
    if (multiLine_) {
        auto* w = new TextEditWidget(this, parent);
        w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        w->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this, w] {
            if (!syncing_)
                WidgetEdited(FromDisplay(w->toPlainText()), w->textCursor().position());
        });
        QObject::connect(w, &QPlainTextEdit::cursorPositionChanged, w, [this, w] {
            if (syncing_)
                return;
            const QTextCursor c = w->textCursor();
            SyncSelection(c.selectionStart(), c.selectionEnd() - c.selectionStart());
        });
        // The user's mouse lands on the editor's viewport.
        w->viewport()->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, [this] { Fire(DblClick); }));
        SetWidget(w);
    } else {
        auto* w = new LineEditWidget(this, parent);
        QObject::connect(w, &QLineEdit::textEdited, w, [this, w](const QString& t) {
            if (!syncing_)
                WidgetEdited(t, w->cursorPosition());
        });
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
    widget_->installEventFilter(new ClickFilter(widget_, [this] { Fire(Click); }, [this] { Fire(DblClick); }));
    widget_->setAcceptDrops(takesPaste_);
    ApplyText();
    ApplyReadOnly();
    SetAlignment(alignment_);
    SetBorderStyle(borderStyle_);
    SetScrollBars(scrollBars_);
    SetPasswordChar(passwordChar_);
}

void TextBox::ApplyText()
{
    if (!widget_ || edit_ != nullptr)
        return;
    syncing_ = true;
    if (multiLine_) {
        auto* w = static_cast<QPlainTextEdit*>(widget_.data());
        if (FromDisplay(w->toPlainText()) != text_)
            w->setPlainText(ToDisplay(text_));
    } else {
        auto* w = static_cast<QLineEdit*>(widget_.data());
        if (w->text() != text_)
            w->setText(text_);
    }
    syncing_ = false;
    ApplySelection();
}

void TextBox::ApplySelection()
{
    if (!widget_ || edit_ != nullptr)
        return;
    syncing_ = true;
    if (multiLine_) {
        auto* w = static_cast<QPlainTextEdit*>(widget_.data());
        // Positions in the display text: every CR LF before them is one character there.
        auto disp = [this](int pos) { return pos - static_cast<int>(text_.left(pos).count(QLatin1String("\r\n"))); };
        QTextCursor c = w->textCursor();
        const int len = static_cast<int>(w->toPlainText().size());
        c.setPosition(std::min(disp(selStart_), len));
        c.setPosition(std::min(disp(selStart_ + selLength_), len), QTextCursor::KeepAnchor);
        w->setTextCursor(c);
    } else {
        // Only the box that has the keyboard shows its selection, as the desktop's edit boxes do.
        auto* w = static_cast<QLineEdit*>(widget_.data());
        if (selLength_ > 0 && HasFocus())
            w->setSelection(selStart_, selLength_);
        else
            w->setCursorPosition(selStart_ + selLength_);
    }
    syncing_ = false;
}

void TextBox::ApplyReadOnly()
{
    if (!widget_)
        return;
    if (multiLine_) {
        auto* w = static_cast<QPlainTextEdit*>(widget_.data());
        w->setReadOnly(locked_);
        // A text that never takes the focus is not selected by the mouse either: it only shows.
        if (!TakesFocus())
            w->setTextInteractionFlags(Qt::NoTextInteraction);
    } else {
        static_cast<QLineEdit*>(widget_.data())->setReadOnly(locked_);
    }
}

void TextBox::ApplyFocusPolicy()
{
    Control::ApplyFocusPolicy();
    ApplyReadOnly();
}

void TextBox::SetText(const QString& t)
{
    if (edit_ != nullptr) {
        // A handler sets the text while characters go in at once: its text is the box's.
        edit_->overwritten = true;
        edit_ = nullptr;
    }
    editedInEntry_ = false;
    typed_.clear();
    if (t == text_)
        return;
    text_ = t;
    selStart_ = 0;
    selLength_ = 0;
    ApplyText();
    Fire(Change);
}

void TextBox::SetLocked(bool b)
{
    locked_ = b;
    ApplyReadOnly();
}

void TextBox::SetTakesPaste(bool b)
{
    takesPaste_ = b;
    if (widget_)
        widget_->setAcceptDrops(b);  // a drop is a paste by mouse
}

void TextBox::PasteFromClipboard()
{
    PasteText(QGuiApplication::clipboard()->text());
}

void TextBox::PasteFromMenu()
{
    PasteAsCtrlVKeys(this, QClipboard::Clipboard);
}

void TextBox::PasteSelection()
{
    if (!locked_ && takesPaste_)
        PasteAsCtrlVKeys(this, QClipboard::Selection);
}

void TextBox::PasteText(const QString& text)
{
    if (locked_ || !takesPaste_)
        return;
    QString taken = AsPasted(text, multiLine_);
    if (Pasting)
        Pasting(taken);
    InsertAsOneEdit(taken);
}

bool TextBox::InsertAsOneEdit(const QString& inserted)
{
    if (locked_)
        return false;
    const RefusalsBeepOnce oneBeep;
    const QString before = text_;
    const int startBefore = selStart_;
    const int lengthBefore = selLength_;
    const bool hadFocus = HasFocus();
    OneEdit edit;
    edit_ = &edit;
    bool refused = false;
    for (const char32_t c : inserted.toUcs4()) {
        int ascii = c == U'\n' ? 13 : multiLine_ ? static_cast<int>(c) : PlainBlank(static_cast<int>(c));
        if (!RouteKeyPress(ascii)) {
            refused = !edit.overwritten;
            break;
        }
        if (edit.overwritten || (hadFocus && !HasFocus()))
            break;  // a handler took over the box, or the keyboard went elsewhere
        QString insert;
        if (ascii == 13) {
            if (!multiLine_)
                continue;
            insert = QStringLiteral("\r\n");
        } else if (ascii < 32) {
            continue;  // as typed: a control character puts nothing in
        } else {
            const char32_t wide = static_cast<char32_t>(ascii);
            insert = QString::fromUcs4(&wide, 1);
        }
        if (maxLength_ > 0 && text_.size() - selLength_ + insert.size() > maxLength_) {
            refused = true;
            break;
        }
        text_.replace(selStart_, selLength_, insert);
        selStart_ += static_cast<int>(insert.size());
        selLength_ = 0;
    }
    edit_ = nullptr;
    if (edit.overwritten)
        return false;  // the handler's text stands, shown and reported by SetText
    const QString after = text_;
    const int caret = selStart_;
    text_ = before;
    selStart_ = startBefore;
    selLength_ = lengthBefore;
    if (refused || (hadFocus && !HasFocus())) {
        ApplyText();
        if (refused)
            BeepRefusedCharacter();
        return false;
    }
    return TakeUserEdit(after, caret);
}

void TextBox::SetMultiLine(bool b)
{
    if (b == multiLine_)
        return;
    multiLine_ = b;
    if (widget_)
        RebuildWidget();
}

void TextBox::SetAlignment(int a)
{
    alignment_ = a;
    if (!widget_)
        return;
    const Qt::Alignment al = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (multiLine_) {
        auto* w = static_cast<QPlainTextEdit*>(widget_.data());
        QTextOption o = w->document()->defaultTextOption();
        o.setAlignment(al);
        w->document()->setDefaultTextOption(o);
    } else {
        static_cast<QLineEdit*>(widget_.data())->setAlignment(al | Qt::AlignVCenter);
    }
}

void TextBox::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (!widget_)
        return;
    if (multiLine_)
        static_cast<QPlainTextEdit*>(widget_.data())->setFrameShape(b == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    else
        static_cast<QLineEdit*>(widget_.data())->setFrame(b != 0);
}

void TextBox::SetScrollBars(int s)
{
    scrollBars_ = s;
    if (!widget_ || !multiLine_)
        return;
    auto* w = static_cast<QPlainTextEdit*>(widget_.data());
    w->setVerticalScrollBarPolicy((s & 2) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w->setHorizontalScrollBarPolicy((s & 1) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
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
    return text_.mid(selStart_, selLength_);
}

QString TextBox::TextWithTyped(char32_t character) const
{
    return QString(text_).replace(selStart_, selLength_, QString::fromUcs4(&character, 1));
}

void TextBox::SetSelStart(int s)
{
    selStart_ = std::clamp(s, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    ApplySelection();
}

void TextBox::SetSelLength(int n)
{
    selLength_ = std::clamp(n, 0, static_cast<int>(text_.size()) - selStart_);
    ApplySelection();
}

void TextBox::SetSelText(const QString& t)
{
    QString nt = text_;
    nt.replace(selStart_, selLength_, t);
    const int caret = selStart_ + static_cast<int>(t.size());
    const bool changed = nt != text_;
    typed_ = CarriedMarks(text_, typed_, nt, false);
    text_ = nt;
    selStart_ = caret;
    selLength_ = 0;
    ApplyText();
    if (changed)
        Fire(Change);
}

void TextBox::KeyboardMoved()
{
    EndEntry();
    if (!multiLine_)
        ApplySelection();  // shown or hidden; a multi-line box keeps where its caret and view are
}

void TextBox::EndEntry()
{
    editedInEntry_ = false;
    typed_.clear();
}

void TextBox::ChangedByUser()
{
    editedInEntry_ = true;
    Fire(Change);
    Fire(Edited);
}

void TextBox::SyncSelection(int start, int length)
{
    if (multiLine_) {
        // Display positions back to text positions (each line feed is CR LF in the text).
        auto toText = [this](int disp) {
            int pos = 0, d = 0;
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
        selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
        selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
    }
}

void TextBox::WidgetEdited(const QString& edited, int cursor)
{
    if (edited == text_)
        return;
    if (locked_) {
        ApplyText();  // refused: the widget shows the model's text again
        return;
    }
    const auto [head, tail] = SpanOfEdit(text_, edited);
    if (head + tail == text_.size()) {
        // Only put in (a drop, a composed character): taken as a paste is, each character judged
        // as typed, all or none.
        const RefusalsBeepOnce oneBeep;
        const QString inserted = edited.mid(head, edited.size() - head - tail);
        QString taken = inserted;
        Fire(Inserting, taken);
        selStart_ = static_cast<int>(head);
        selLength_ = 0;
        if (taken.size() < inserted.size()) {
            ApplyText();  // a character refused: none of it
            BeepRefusedCharacter();
            return;
        }
        taken = AsPasted(taken, multiLine_);
        if (Pasting)
            Pasting(taken);
        InsertAsOneEdit(taken);
        return;
    }
    if (maxLength_ > 0 && edited.size() > maxLength_ && edited.size() > text_.size()) {
        ApplyText();  // refused: the widget shows the model's text again
        return;
    }
    TakeUserEdit(edited, std::clamp(cursor, 0, static_cast<int>(edited.size())));
}

void TextBox::RaiseKeyDown(int& keyCode, int shift) { Fire(KeyDown, keyCode, shift); }
void TextBox::RaiseKeyPress(int& keyAscii) { Fire(KeyPress, keyAscii); }
void TextBox::RaiseKeyUp(int& keyCode, int shift) { Fire(KeyUp, keyCode, shift); }

void TextBox::TypeCharacter(QChar ch)
{
    if (locked_)
        return;
    const ushort u = ch.unicode();
    QString insert;
    if (u == 8) {
        int from = selStart_;
        int length = selLength_;
        if (length == 0 && selStart_ > 0) {
            from = selStart_ - 1;
            if (from > 0 && text_.at(from) == QLatin1Char('\n') && text_.at(from - 1) == QLatin1Char('\r'))
                --from;
            length = selStart_ - from;
        }
        if (length == 0)
            return;
        TakeUserEdit(QString(text_).remove(from, length), from);
        return;
    }
    if (u == 13) {
        if (!multiLine_)
            return;
        insert = QStringLiteral("\r\n");
    } else if (u < 32) {
        return;
    } else {
        insert = QString(ch);
    }
    InsertTyped(insert);
}

void TextBox::InsertTyped(const QString& insert)
{
    if (maxLength_ > 0 && text_.size() - selLength_ + insert.size() > maxLength_)
        return;
    TakeUserEdit(QString(text_).replace(selStart_, selLength_, insert), selStart_ + static_cast<int>(insert.size()));
}

bool TextBox::RefusesEdit(const QString& before, const QString& after) const
{
    return AcceptsText && !AcceptsText(after) && AcceptsText(before);
}

bool TextBox::TakeUserEdit(QString after, int caret)
{
    QList<bool> typed = CarriedMarks(text_, typed_, after, true);
    if (Reshapes) {
        const QString edited = after;
        Reshapes(text_, selStart_, after, caret);
        typed = CarriedMarks(edited, typed, after, false);
    }
    const bool tooLong = maxLength_ > 0 && after.size() > maxLength_ && after.size() > text_.size();
    if (tooLong || RefusesEdit(text_, after)) {
        ApplyText();  // the editor shows the box's text again
        BeepRefusedCharacter();
        return false;
    }
    const bool changed = after != text_;
    typed_ = std::move(typed);
    text_ = after;
    selStart_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    ApplyText();
    if (changed)
        ChangedByUser();
    return true;
}

void TextBox::DeleteWordBackward()
{
    if (locked_)
        return;
    if (selLength_ > 0) {
        TypeCharacter(QChar(8));  // a selection goes as with Backspace
        return;
    }
    const int from = WordStartBefore(text_, selStart_);
    if (from < selStart_)
        TakeUserEdit(QString(text_).remove(from, selStart_ - from), from);
}

void TextBox::DeleteWordForward()
{
    if (locked_)
        return;
    if (selLength_ > 0) {
        DeleteForward();  // a selection goes as with Delete
        return;
    }
    const int to = NextWordStart(text_, selStart_);
    if (to > selStart_)
        TakeUserEdit(QString(text_).remove(selStart_, to - selStart_), selStart_);
}

void TextBox::DeleteForward()
{
    if (locked_)
        return;
    const int length = selLength_ > 0 ? selLength_ : text_.mid(selStart_, 2) == QLatin1String("\r\n") ? 2 : 1;
    if (selLength_ == 0 && selStart_ >= text_.size())
        return;
    TakeUserEdit(QString(text_).remove(selStart_, length), selStart_);
}

namespace {
// The border of a box that has one, and the editor's margins either side, in pixels.
int TextMarginsPx(int borderStyle)
{
    return (borderStyle != 0 ? 4 : 0) + 8;
}
} // namespace

float TextBox::TextMarginsWidth() const
{
    return static_cast<float>(PixelsToTwipsX(TextMarginsPx(borderStyle_)));
}

QStringList TextBox::DisplayLines() const
{
    if (!multiLine_)
        return QStringList{text_};
    // The width text can take: the box less its border and the editor's margins.
    int avail = TwipsToPixelsX(width_) - TextMarginsPx(borderStyle_);
    if ((scrollBars_ & 2) != 0)
        avail -= 16;
    if (avail < 1)
        avail = 1;
    const bool wraps = (scrollBars_ & 1) == 0;
    const ScreenInfo screen = CurrentScreen();
    // The lines are kept until something they follow from changes, as the edit control keeps its
    // layout: a printout that asks for every line of a long text in turn lays it out once. The
    // kept copy shares the text's storage, so the same storage is the same text.
    LinesLayout& kept = linesLayout_;
    bool sameText = kept.text.constData() == text_.constData() && kept.text.size() == text_.size();
    if (!sameText && kept.text == text_) {
        kept.text = text_;  // shared again: the next question is answered without comparing
        sameText = true;
    }
    if (kept.valid && sameText && kept.avail == avail && kept.wraps == wraps && kept.font == font_ &&
        kept.twipsPerPixelX == screen.twipsPerPixelX && kept.twipsPerPixelY == screen.twipsPerPixelY)
        return kept.lines;

    testing::CountLinesLayout();
    QStringList out;
    const QFont font = ToQFont(font_);
    const QStringList paragraphs = SplitVbLines(text_);
    for (const QString& par : paragraphs) {
        if (par.isEmpty() || !wraps) {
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
            out << par.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    kept = LinesLayout{text_, avail, wraps, font_, screen.twipsPerPixelX, screen.twipsPerPixelY, out, true};
    return out;
}

int TextBox::LineCount() const
{
    return static_cast<int>(DisplayLines().size());
}

QString TextBox::Line(int i) const
{
    const QStringList lines = DisplayLines();
    return i >= 0 && i < lines.size() ? lines.at(i) : QString();
}

std::vector<ShownText> TextBox::ShownTexts() const
{
    if (widget_ == nullptr || text_.isEmpty())
        return {};
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget_.data())) {
        // The editor's text area: inside its frame and margins, less the two pixels a side and
        // one above and below that the editor keeps; one line centred on its height.
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const QRect room =
            edit->rect().adjusted(frame, frame, -frame, -frame).marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
        const QFontMetrics fm = edit->fontMetrics();
        const QString shown = edit->displayText();
        const int width = fm.horizontalAdvance(shown);
        const Qt::Alignment h = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
        const int left = (h & Qt::AlignRight)     ? room.right() + 1 - width
                         : (h & Qt::AlignHCenter) ? room.left() + (room.width() - width) / 2
                                                  : room.left();
        const int top = room.top() + (room.height() - fm.height() + 1) / 2;
        return {ShownText{shown, QRect(left, top, width, fm.height()), room}};
    }
    const auto* editor = qobject_cast<const QPlainTextEdit*>(widget_.data());
    if (editor == nullptr)
        return {};
    // Lines wrapped at the page's width as the editor lays them out, from the top of its page;
    // a box with a vertical scroll bar shows the rest by scrolling.
    const int margin = static_cast<int>(editor->document()->documentMargin());
    const QRect room = editor->viewport()->geometry().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics fm = editor->fontMetrics();
    int lines = 0;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        lines += block.layout() != nullptr ? std::max(1, block.layout()->lineCount()) : 1;
    int height = fm.lineSpacing() * lines;
    if ((scrollBars_ & 2) != 0)
        height = std::min(height, room.height());
    return {ShownText{text_, QRect(room.left(), room.top(), room.width(), height), room}};
}

void TextBox::ApplyGeometry() { Control::ApplyGeometry(); }
void TextBox::ApplyColors() { Control::ApplyColors(); }
void TextBox::ApplyFont() { Control::ApplyFont(); }

} // namespace platform
