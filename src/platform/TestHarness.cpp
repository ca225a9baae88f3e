#include "platform/TestHarness.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Wait.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <source_location>

namespace platform {

namespace {
struct Scripted {
    QString kind;      // "Modal" or a dialog kind
    QString formName;  // Modal only
    testing::ModalAnswer modal;
    testing::DialogAnswer answer;
    testing::TestPlace place;  // where the test scripted it
};

struct Standing {
    testing::ModalAnswer answer;
    testing::TestPlace place;
};

struct HarnessState {
    bool testMode = false;
    testing::FailureHook hook;
    std::vector<testing::ShownEntry> log;
    std::deque<Scripted> queue;
    std::map<QString, Standing> standing;  // upper-cased form name
    std::vector<testing::TestPlace> acting;  // the test's actions under way, innermost last
    testing::TestPlace failurePlace;
    int beeps = 0;
    int linesLayouts = 0;
};

HarnessState& H()
{
    static HarnessState h;
    return h;
}

testing::TestPlace PlaceOf(const testing::Here& where)
{
    return testing::TestPlace{QString::fromUtf8(where.file_name()), static_cast<int>(where.line())};
}

// While an action of the test (or an answer it scripted) runs, failures point at its line.
class Acting {
public:
    explicit Acting(testing::TestPlace place) { H().acting.push_back(std::move(place)); }
    explicit Acting(const testing::Here& where) : Acting(PlaceOf(where)) {}
    ~Acting() { H().acting.pop_back(); }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;
};

void ReportFailureAt(const testing::TestPlace& place, const QString& message)
{
    HarnessState& h = H();
    const testing::TestPlace before = h.failurePlace;
    h.failurePlace = place;
    if (h.hook)
        h.hook(message);
    else
        qWarning("%s", qPrintable(message));
    h.failurePlace = before;
}

void PushDialog(const QString& kind, testing::DialogAnswer a, const testing::Here& where)
{
    a.found = true;
    H().queue.push_back(Scripted{kind, QString(), {}, std::move(a), PlaceOf(where)});
}

QString Describe(const Scripted& s)
{
    return s.kind == QLatin1String("Modal") ? QStringLiteral("modal window %1").arg(s.formName) : s.kind;
}
} // namespace

bool IsTestMode() { return H().testMode; }

namespace testing {

void SetTestMode(bool on) { H().testMode = on; }

void SetFailureHook(FailureHook hook) { H().hook = std::move(hook); }
FailureHook GetFailureHook() { return H().hook; }

void ReportFailure(const QString& message)
{
    ReportFailureAt(H().acting.empty() ? TestPlace{} : H().acting.back(), message);
}

TestPlace FailurePlace() { return H().failurePlace; }

void Log(const QString& kind, const QString& title, const QString& text, const QString& buttons)
{
    H().log.push_back(ShownEntry{kind, title, text, buttons});
}

const std::vector<ShownEntry>& ShownLog() { return H().log; }

ShownEntry LastShown()
{
    return H().log.empty() ? ShownEntry{} : H().log.back();
}

std::vector<ShownEntry> ShownOfKind(const QString& kind)
{
    std::vector<ShownEntry> out;
    for (const ShownEntry& e : H().log)
        if (e.kind == kind)
            out.push_back(e);
    return out;
}

void ClearLog() { H().log.clear(); }

void AnswerNextModal(const QString& formName, ModalAnswer answer, Here where)
{
    H().queue.push_back(Scripted{QStringLiteral("Modal"), formName, std::move(answer), {}, PlaceOf(where)});
}

void AnswerEveryModal(const QString& formName, ModalAnswer answer, Here where)
{
    H().standing[formName.toUpper()] = Standing{std::move(answer), PlaceOf(where)};
}

void ClearStandingAnswers() { H().standing.clear(); }

ModalAnswer ClickButtonAnswer(const QString& controlName, int index, Here where)
{
    return [controlName, index, where](Form& f) {
        Control* c = f.FindControl(controlName, index);
        if (c == nullptr) {
            ReportFailure(QStringLiteral("%1 has no control %2").arg(f.Name(), controlName));
            return;
        }
        if (c->Kind() == ControlKind::Menu)
            ChooseMenu(*static_cast<Menu*>(c), where);
        else if (c->HasGeometry())
            Click(*c, where);
        else
            ReportFailure(QStringLiteral("%1.%2 cannot be clicked").arg(f.Name(), controlName));
    };
}

ModalAnswer CloseAnswer()
{
    return [](Form& f) { f.Hide(); };
}

void AnswerNextMsgBox(int resultCode, Here where)
{
    DialogAnswer a;
    a.code = resultCode;
    PushDialog(QStringLiteral("MsgBox"), a, where);
}

void AnswerNextMsgBoxHelp(Here where)
{
    DialogAnswer a;
    a.help = true;
    PushDialog(QStringLiteral("MsgBox"), a, where);
}

void AnswerNextFileDialog(const QString& path, Here where)
{
    DialogAnswer a;
    a.text = path;
    PushDialog(QStringLiteral("File"), a, where);
}

void AnswerNextFileDialogCancel(Here where)
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("File"), a, where);
}

void AnswerNextPrinterDialog(bool ok, Here where)
{
    DialogAnswer a;
    a.cancel = !ok;
    PushDialog(QStringLiteral("Printer"), a, where);
}

void AnswerNextPrinterSetupDialog(bool ok, Here where)
{
    DialogAnswer a;
    a.cancel = !ok;
    PushDialog(QStringLiteral("PrinterSetup"), a, where);
}

void AnswerNextFontDialog(const FontSpec& font, Here where)
{
    DialogAnswer a;
    a.font = font;
    PushDialog(QStringLiteral("Font"), a, where);
}

void AnswerNextFontDialogCancel(Here where)
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("Font"), a, where);
}

void AnswerNextColorDialog(OleColor color, Here where)
{
    DialogAnswer a;
    a.color = color;
    PushDialog(QStringLiteral("Color"), a, where);
}

void AnswerNextColorDialogCancel(Here where)
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("Color"), a, where);
}

void AnswerNextFolderDialog(const QString& folder, Here where)
{
    DialogAnswer a;
    a.text = folder;
    PushDialog(QStringLiteral("Folder"), a, where);
}

void AnswerNextFolderDialogCancel(Here where)
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("Folder"), a, where);
}

void AnswerNextInputBox(const QString& text, Here where)
{
    DialogAnswer a;
    a.text = text;
    a.cancel = text.isEmpty();
    PushDialog(QStringLiteral("Input"), a, where);
}

int PendingAnswerCount() { return static_cast<int>(H().queue.size()); }

void ExpectNoPendingAnswers()
{
    std::deque<Scripted> left;
    left.swap(H().queue);
    for (const Scripted& s : left)
        ReportFailureAt(s.place, QStringLiteral("scripted answer left unused: %1").arg(Describe(s)));
}

void ClearAnswers() { H().queue.clear(); }

void ResetHarness()
{
    H().queue.clear();
    H().standing.clear();
    H().log.clear();
    H().acting.clear();
    H().beeps = 0;
}

int BeepCount() { return H().beeps; }
void CountBeep() { ++H().beeps; }
int LinesLayoutCount() { return H().linesLayouts; }
void CountLinesLayout() { ++H().linesLayouts; }

void AnswerModal(Form& form)
{
    // Keys held down when the window opened come up in it.
    ReleaseHeldKeys();
    HarnessState& h = H();
    ModalAnswer answer;
    TestPlace scripted;
    if (!h.queue.empty() && h.queue.front().kind == QLatin1String("Modal") &&
        h.queue.front().formName.compare(form.Name(), Qt::CaseInsensitive) == 0) {
        answer = std::move(h.queue.front().modal);
        scripted = h.queue.front().place;
        h.queue.pop_front();
    } else {
        auto it = h.standing.find(form.Name().toUpper());
        if (it != h.standing.end()) {
            answer = it->second.answer;
            scripted = it->second.place;
        }
    }
    if (!answer) {
        QString expected = h.queue.empty() ? QStringLiteral("nothing") : Describe(h.queue.front());
        ReportFailure(QStringLiteral("modal window %1 (\"%2\") was shown with no scripted answer (next scripted: %3)")
                          .arg(form.Name(), form.Caption(), expected));
        form.Hide();
        return;
    }
    Acting acting(scripted);
    answer(form);
    if (form.IsLoaded() && form.Visible()) {
        ReportFailure(QStringLiteral("the scripted answer left modal window %1 open").arg(form.Name()));
        form.Hide();
    }
}

DialogAnswer TakeDialogAnswer(const QString& kind, const QString& what)
{
    HarnessState& h = H();
    if (!h.queue.empty() && h.queue.front().kind == kind) {
        DialogAnswer a = h.queue.front().answer;
        h.queue.pop_front();
        return a;
    }
    QString expected = h.queue.empty() ? QStringLiteral("nothing") : Describe(h.queue.front());
    ReportFailure(QStringLiteral("%1 dialog shown with no scripted answer: %2 (next scripted: %3)").arg(kind, what, expected));
    DialogAnswer none;
    none.cancel = true;
    return none;
}

// ---- user actions -------------------------------------------------------------------------------

int VbKeyCodeForChar(QChar ch)
{
    const ushort u = ch.unicode();
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 'A';
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return u;
    switch (u) {
    case 8: return keys::Back;
    case 9: return keys::Tab;
    case 13: return keys::Return;
    case 27: return keys::Escape;
    case ' ': return keys::Space;
    case '!': return '1';
    case '@': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '^': return '6';
    case '&': return '7';
    case '*': return '8';
    case '(': return '9';
    case ')': return '0';
    case ';': case ':': return 186;
    case '=': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '_': return 189;
    case '.': case '>': return 190;
    case '/': case '?': return 191;
    case '`': case '~': return 192;
    case '[': case '{': return 219;
    case '\\': case '|': return 220;
    case ']': case '}': return 221;
    case '\'': case '"': return 222;
    default: return 0;
    }
}

bool NeedsShift(QChar ch)
{
    const ushort u = ch.unicode();
    if (u >= 'A' && u <= 'Z')
        return true;
    return QStringLiteral("!@#$%^&*()_+{}|:\"<>?~").contains(ch);
}

namespace {
// A user reaches only controls that are shown and enabled in a shown window. Reports a failure
// and returns false for any other.
bool RequireReachable(const Control& c, const char* action)
{
    QString why;
    if (!c.VisibleInWindow())
        why = QStringLiteral("the control is hidden");
    else if (!c.EnabledInWindow())
        why = QStringLiteral("the control is disabled");
    else if (c.ParentForm() == nullptr || !c.ParentForm()->Visible())
        why = QStringLiteral("its window is not shown");
    if (why.isEmpty())
        return true;
    ReportFailure(QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(action), c.Name(), why));
    return false;
}

// The user's actions happen in the active window: acting in another one brings it forward
// first, as the click on it would; a window behind a modal one cannot be.
bool BringForward(Form& form, const QString& what)
{
    // A frame is in front when the window active is one inside it.
    const auto forward = [&form] {
        return ActiveForm() == &form || (ActiveForm() != nullptr && ActiveForm()->MdiParent() == &form);
    };
    if (forward())
        return true;
    if (!form.Visible()) {
        ReportFailure(QStringLiteral("%1: window %2 is not shown").arg(what, form.Name()));
        return false;
    }
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form.Window(), &activate);
    if (forward())
        return true;
    ReportFailure(QStringLiteral("%1: window %2 cannot come forward (a modal window is up)").arg(what, form.Name()));
    return false;
}

// Where the keyboard's keys go: the widget of the control that has the focus in the active
// window, or the window itself.
QWidget* KeyTarget()
{
    Form* f = ActiveForm();
    if (f == nullptr)
        return nullptr;
    Control* c = f->ActiveControl();
    if (c != nullptr && c->Widget() != nullptr && c->CanTakeFocus())
        return c->Widget();
    return f->Window();
}

// Keys pressed whose release has not been delivered yet.
struct HeldKey {
    int id;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
std::vector<HeldKey> g_held;
int g_lastHeld = 0;

void Deliver(QEvent::Type type, const HeldKey& k)
{
    QWidget* target = KeyTarget();
    if (target == nullptr)
        return;  // no window of the program is active: the key goes elsewhere
    QKeyEvent e(type, k.key, k.modifiers, k.text);
    QApplication::sendEvent(target, &e);
}

// One key stroke: the press goes to the focus, the release to wherever the focus is when the
// key comes up (the press's handlers may have moved it).
void Stroke(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (ActiveForm() == nullptr) {
        ReportFailure(QStringLiteral("a key was pressed with no window of the program active"));
        return;
    }
    const int id = ++g_lastHeld;
    g_held.push_back(HeldKey{id, key, modifiers, text});
    Deliver(QEvent::KeyPress, g_held.back());
    const auto it = std::find_if(g_held.begin(), g_held.end(), [id](const HeldKey& h) { return h.id == id; });
    if (it == g_held.end())
        return;  // released already, in a modal window its press opened
    const HeldKey k = *it;
    g_held.erase(it);
    Deliver(QEvent::KeyRelease, k);
}

void TypeChar(QChar ch)
{
    const Qt::KeyboardModifiers shift = NeedsShift(ch) ? Qt::ShiftModifier : Qt::NoModifier;
    const QString text = ch == QLatin1Char('\n') ? QStringLiteral("\r") : QString(ch);
    Stroke(internal::QtKeyForChar(ch), shift, text);
}

void StrokeVbKey(int keyCode, int shift)
{
    Qt::KeyboardModifiers mods;
    if ((shift & keys::ShiftMask) != 0)
        mods |= Qt::ShiftModifier;
    if ((shift & keys::CtrlMask) != 0)
        mods |= Qt::ControlModifier;
    if ((shift & keys::AltMask) != 0)
        mods |= Qt::AltModifier;
    const bool shifted = (shift & keys::ShiftMask) != 0;
    int key = keyCode;
    QString text;
    switch (keyCode) {
    case keys::Back: key = Qt::Key_Backspace; text = QStringLiteral("\b"); break;
    case keys::Tab: key = shifted ? Qt::Key_Backtab : Qt::Key_Tab; text = QStringLiteral("\t"); break;
    case keys::Return: key = Qt::Key_Return; text = QStringLiteral("\r"); break;
    case keys::Escape: key = Qt::Key_Escape; text = QString(QChar(27)); break;
    case keys::Space: key = Qt::Key_Space; text = QStringLiteral(" "); break;
    case keys::Shift: key = Qt::Key_Shift; break;
    case keys::Control: key = Qt::Key_Control; break;
    case keys::Menu: key = Qt::Key_Alt; break;
    case keys::PageUp: key = Qt::Key_PageUp; break;
    case keys::PageDown: key = Qt::Key_PageDown; break;
    case keys::End: key = Qt::Key_End; break;
    case keys::Home: key = Qt::Key_Home; break;
    case keys::Left: key = Qt::Key_Left; break;
    case keys::Up: key = Qt::Key_Up; break;
    case keys::Right: key = Qt::Key_Right; break;
    case keys::Down: key = Qt::Key_Down; break;
    case keys::Insert: key = Qt::Key_Insert; break;
    case keys::Delete: key = Qt::Key_Delete; break;
    default:
        if (keyCode >= keys::F1 && keyCode < keys::F1 + 24)
            key = Qt::Key_F1 + (keyCode - keys::F1);
        else if (keyCode >= 'A' && keyCode <= 'Z')
            text = QString(QChar(shifted ? keyCode : keyCode - 'A' + 'a'));
        else if (keyCode >= '0' && keyCode <= '9')
            text = QString(QChar(keyCode));
        break;
    }
    if ((mods & (Qt::ControlModifier | Qt::AltModifier)) != 0)
        text.clear();
    Stroke(key, mods, text);
}

void MouseClick(QWidget* w, QPoint at)
{
    QPointer<QWidget> alive(w);
    const QPointF local(at);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    if (!alive)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A click just after a box's text (at the box's end when the text fills it).
void ClickAfterText(QWidget* w, const QString& text)
{
    const int x = std::min(w->width() - 2, w->fontMetrics().horizontalAdvance(text) + 8);
    MouseClick(w, QPoint(std::max(1, x), w->height() / 2));
}

// The user puts the focus in the control: a click into a box or the edit part of a combo (the
// caret after the text), else the keyboard's way (the control is tabbed to), since a click
// on a button would press it and a click on a list would open it.
bool GiveFocus(Control& c, const char* action)
{
    if (!RequireReachable(c, action))
        return false;
    if (!BringForward(*c.ParentForm(), QStringLiteral("%1 %2").arg(QString::fromLatin1(action), c.Name())))
        return false;
    if (c.HasFocus())
        return true;
    QWidget* w = c.Widget();
    if (c.Kind() == ControlKind::TextBox && !static_cast<TextBox&>(c).MultiLine())
        ClickAfterText(w, static_cast<TextBox&>(c).Text());
    else if (c.Kind() == ControlKind::TextBox)
        MouseClick(w, QPoint(w->width() - 2, w->height() - 2));
    else if (c.Kind() == ControlKind::ComboBox && static_cast<QComboBox*>(w)->lineEdit() != nullptr)
        ClickAfterText(static_cast<QComboBox*>(w)->lineEdit(), static_cast<ComboBox&>(c).Text());
    else
        c.SetFocus();
    if (c.HasFocus())
        return true;
    ReportFailure(QStringLiteral("%1 %2: it did not take the focus").arg(QString::fromLatin1(action), c.Name()));
    return false;
}

void ClickControl(Control& c)
{
    if (!RequireReachable(c, "clicking"))
        return;
    if (!BringForward(*c.ParentForm(), QStringLiteral("clicking %1").arg(c.Name())))
        return;
    QWidget* w = c.Widget();
    MouseClick(w, w->rect().center());
}
} // namespace

void ReleaseHeldKeys()
{
    std::vector<HeldKey> held;
    held.swap(g_held);
    for (const HeldKey& k : held)
        Deliver(QEvent::KeyRelease, k);
}

void TypeInto(Control& c, const QString& text, Here where)
{
    Acting acting(where);
    if (!GiveFocus(c, "typing into"))
        return;
    for (QChar ch : text)
        TypeChar(ch);
}

void ReplaceText(TextBox& box, const QString& text, Here where)
{
    Acting acting(where);
    if (!GiveFocus(box, "typing into"))
        return;
    // The whole text selected, as by dragging over it.
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
    if (text.isEmpty() && box.SelLength() > 0)
        StrokeVbKey(keys::Delete, 0);
    for (QChar ch : text)
        TypeChar(ch);
}

void ReplaceText(ComboBox& combo, const QString& text, Here where)
{
    Acting acting(where);
    QLineEdit* edit = combo.Widget() != nullptr ? static_cast<QComboBox*>(combo.Widget())->lineEdit() : nullptr;
    if (edit == nullptr) {
        ReportFailure(QStringLiteral("typing into %1: the list has no edit part").arg(combo.Name()));
        return;
    }
    if (!GiveFocus(combo, "typing into"))
        return;
    edit->selectAll();
    if (text.isEmpty() && edit->hasSelectedText())
        StrokeVbKey(keys::Delete, 0);
    for (QChar ch : text)
        TypeChar(ch);
}

void PressKey(Control& c, int keyCode, int shift, Here where)
{
    Acting acting(where);
    if (GiveFocus(c, "pressing a key in"))
        StrokeVbKey(keyCode, shift);
}

void PressKey(Form& form, int keyCode, int shift, Here where)
{
    Acting acting(where);
    if (BringForward(form, QStringLiteral("pressing a key in")))
        StrokeVbKey(keyCode, shift);
}

void Click(Control& c, Here where)
{
    Acting acting(where);
    ClickControl(c);
}

namespace {
// The point of a single-line box's widget just before the character at `position` of its text
// (`into` pixels further right); nullopt, with a failure, when the user cannot click there.
std::optional<QPoint> PointInText(TextBox& box, int position, int into, const char* action)
{
    if (!RequireReachable(box, action) ||
        !BringForward(*box.ParentForm(), QStringLiteral("%1 %2").arg(QString::fromLatin1(action), box.Name())))
        return std::nullopt;
    QWidget* w = box.Widget();
    const std::vector<ShownText> shown = box.ShownTexts();
    if (box.MultiLine() || shown.empty()) {
        ReportFailure(QStringLiteral("%1 %2: it shows no line of text").arg(QString::fromLatin1(action), box.Name()));
        return std::nullopt;
    }
    const ShownText& line = shown.front();
    const int at = std::clamp(position, 0, static_cast<int>(line.text.size()));
    const int x = line.needed.left() + w->fontMetrics().horizontalAdvance(line.text.left(at));
    return QPoint(x + into, line.needed.center().y());
}
} // namespace

void ClickInText(TextBox& box, int position, Here where)
{
    Acting acting(where);
    if (const std::optional<QPoint> at = PointInText(box, position, 0, "clicking into"))
        MouseClick(box.Widget(), *at);
}

void DoubleClickInText(TextBox& box, int position, Here where)
{
    Acting acting(where);
    const std::optional<QPoint> at = PointInText(box, position, 1, "double-clicking into");
    if (!at)
        return;
    QWidget* w = box.Widget();
    QPointer<QWidget> alive(w);
    MouseClick(w, *at);
    if (!alive)
        return;
    const QPointF local(*at);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent second(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &second);
    if (!alive)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void ChooseOption(OptionButton& o, Here where)
{
    Acting acting(where);
    ClickControl(o);
}

void ChooseMenu(Menu& m, Here where)
{
    Acting acting(where);
    for (const Control* c = &m; c != nullptr; c = c->Container())
        if (!c->Enabled() || !c->Visible()) {
            ReportFailure(QStringLiteral("choosing menu %1: it is %2")
                              .arg(m.Name(), c->Enabled() ? QStringLiteral("hidden") : QStringLiteral("disabled")));
            return;
        }
    Form* f = m.ParentForm();
    if (f == nullptr || !BringForward(*f, QStringLiteral("choosing menu %1").arg(m.Name())))
        return;
    if (QAction* a = m.Action())
        a->trigger();
}

void PickComboItem(ComboBox& c, int index, Here where)
{
    Acting acting(where);
    if (!RequireReachable(c, "picking from") ||
        !BringForward(*c.ParentForm(), QStringLiteral("picking from %1").arg(c.Name())))
        return;
    if (index < 0 || index >= c.ListCount()) {
        ReportFailure(QStringLiteral("combo box %1 has no item %2").arg(c.Name()).arg(index));
        return;
    }
    // Open the list, move to the item and press Enter in it.
    auto* w = static_cast<QComboBox*>(c.Widget());
    w->showPopup();
    QAbstractItemView* view = w->view();
    view->setCurrentIndex(w->model()->index(index, w->modelColumn(), w->rootModelIndex()));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view, &enter);
    if (w->view()->isVisible())
        w->hidePopup();
}

void PickComboItem(ComboBox& c, const QString& itemText, Here where)
{
    Acting acting(where);
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i) == itemText) {
            PickComboItem(c, i, where);
            return;
        }
    ReportFailure(QStringLiteral("combo box %1 has no item \"%2\"").arg(c.Name(), itemText));
}

void SelectTab(TabControl& t, int page, Here where)
{
    Acting acting(where);
    if (!RequireReachable(t, "selecting a tab of") ||
        !BringForward(*t.ParentForm(), QStringLiteral("selecting a tab of %1").arg(t.Name())))
        return;
    const QRect r = t.TabRect(page);
    if (r.isEmpty()) {
        ReportFailure(QStringLiteral("tab control %1 shows no tab %2").arg(t.Name()).arg(page));
        return;
    }
    MouseClick(t.Widget(), r.center());
}

namespace {
// The menu the control's widget pops up for the keyboard's menu key; nullptr (and a failure)
// when none comes up.
QMenu* OpenContextMenu(Control& c)
{
    if (!GiveFocus(c, "opening the context menu of"))
        return nullptr;
    QWidget* w = c.Widget();
    QContextMenuEvent e(QContextMenuEvent::Keyboard, w->rect().center(), w->mapToGlobal(w->rect().center()));
    QApplication::sendEvent(w, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        ReportFailure(QStringLiteral("opening the context menu of %1: no menu came up").arg(c.Name()));
    return menu;
}

// An item's text as the menu shows it: without its shortcut's mark and key.
QString ItemText(const QAction& a)
{
    return a.text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}
} // namespace

QStringList ContextMenuItems(Control& c, Here where)
{
    Acting acting(where);
    QMenu* menu = OpenContextMenu(c);
    if (menu == nullptr)
        return {};
    QStringList items;
    for (const QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            items << ItemText(*a);
    menu->close();
    return items;
}

void ChooseContextMenuItem(Control& c, const QString& item, Here where)
{
    Acting acting(where);
    QMenu* menu = OpenContextMenu(c);
    if (menu == nullptr)
        return;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions())
        if (ItemText(*a) == item && a->isVisible())
            chosen = a;
    if (chosen == nullptr || !chosen->isEnabled()) {
        ReportFailure(QStringLiteral("choosing %1 in the context menu of %2: %3")
                          .arg(item, c.Name(), chosen == nullptr ? QStringLiteral("no such item")
                                                                 : QStringLiteral("the item is disabled")));
        menu->close();
        return;
    }
    QPointer<QMenu> alive(menu);
    MouseClick(menu, menu->actionGeometry(chosen).center());
    if (alive && alive->isVisible()) {
        ReportFailure(
            QStringLiteral("choosing %1 in the context menu of %2: the click did not reach it").arg(item, c.Name()));
        alive->close();
    }
}

void CloseByUser(Form& form, Here where)
{
    Acting acting(where);
    QCloseEvent close;
    QApplication::sendEvent(form.Window(), &close);
}

void SwitchTo(Form& form, Here where)
{
    Acting acting(where);
    if (!form.Visible()) {
        ReportFailure(QStringLiteral("switching to %1: the window is hidden").arg(form.Name()));
        return;
    }
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form.Window(), &activate);
}

QImage Capture(Form& form)
{
    return form.CaptureClientArea();
}

} // namespace testing
} // namespace platform
