#include "platform/TestHarness.h"

#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <deque>
#include <map>

namespace platform {

namespace {
struct Scripted {
    QString kind;      // "Modal" or a dialog kind
    QString formName;  // Modal only
    testing::ModalAnswer modal;
    testing::DialogAnswer answer;
};

struct HarnessState {
    bool testMode = false;
    testing::FailureHook hook;
    std::vector<testing::ShownEntry> log;
    std::deque<Scripted> queue;
    std::map<QString, testing::ModalAnswer> standing;  // upper-cased form name
    int beeps = 0;
};

HarnessState& H()
{
    static HarnessState h;
    return h;
}

void PushDialog(const QString& kind, testing::DialogAnswer a)
{
    a.found = true;
    H().queue.push_back(Scripted{kind, QString(), {}, std::move(a)});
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
    if (H().hook)
        H().hook(message);
    else
        qWarning("%s", qPrintable(message));
}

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

void AnswerNextModal(const QString& formName, ModalAnswer answer)
{
    H().queue.push_back(Scripted{QStringLiteral("Modal"), formName, std::move(answer), {}});
}

void AnswerEveryModal(const QString& formName, ModalAnswer answer)
{
    H().standing[formName.toUpper()] = std::move(answer);
}

void ClearStandingAnswers() { H().standing.clear(); }

ModalAnswer ClickButtonAnswer(const QString& controlName, int index)
{
    return [controlName, index](Form& f) {
        Control* c = f.FindControl(controlName, index);
        if (c == nullptr) {
            ReportFailure(QStringLiteral("%1 has no control %2").arg(f.Name(), controlName));
            return;
        }
        switch (c->Kind()) {
        case ControlKind::CommandButton: Click(*static_cast<CommandButton*>(c)); break;
        case ControlKind::OptionButton: Click(*static_cast<OptionButton*>(c)); break;
        case ControlKind::CheckBox: Click(*static_cast<CheckBox*>(c)); break;
        case ControlKind::Label: Click(*static_cast<Label*>(c)); break;
        case ControlKind::Menu: ChooseMenu(*static_cast<Menu*>(c)); break;
        default: ReportFailure(QStringLiteral("%1.%2 cannot be clicked").arg(f.Name(), controlName)); break;
        }
    };
}

ModalAnswer CloseAnswer()
{
    return [](Form& f) { f.Hide(); };
}

void AnswerNextMsgBox(int resultCode)
{
    DialogAnswer a;
    a.code = resultCode;
    PushDialog(QStringLiteral("MsgBox"), a);
}

void AnswerNextFileDialog(const QString& path)
{
    DialogAnswer a;
    a.text = path;
    PushDialog(QStringLiteral("File"), a);
}

void AnswerNextFileDialogCancel()
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("File"), a);
}

void AnswerNextPrinterDialog(bool ok)
{
    DialogAnswer a;
    a.cancel = !ok;
    PushDialog(QStringLiteral("Printer"), a);
}

void AnswerNextPrinterSetupDialog(bool ok)
{
    DialogAnswer a;
    a.cancel = !ok;
    PushDialog(QStringLiteral("PrinterSetup"), a);
}

void AnswerNextFontDialog(const FontSpec& font)
{
    DialogAnswer a;
    a.font = font;
    PushDialog(QStringLiteral("Font"), a);
}

void AnswerNextFontDialogCancel()
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("Font"), a);
}

void AnswerNextColorDialog(OleColor color)
{
    DialogAnswer a;
    a.color = color;
    PushDialog(QStringLiteral("Color"), a);
}

void AnswerNextColorDialogCancel()
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("Color"), a);
}

void AnswerNextFolderDialog(const QString& folder)
{
    DialogAnswer a;
    a.text = folder;
    PushDialog(QStringLiteral("Folder"), a);
}

void AnswerNextFolderDialogCancel()
{
    DialogAnswer a;
    a.cancel = true;
    PushDialog(QStringLiteral("Folder"), a);
}

void AnswerNextInputBox(const QString& text)
{
    DialogAnswer a;
    a.text = text;
    a.cancel = text.isEmpty();
    PushDialog(QStringLiteral("Input"), a);
}

int PendingAnswerCount() { return static_cast<int>(H().queue.size()); }

void ExpectNoPendingAnswers()
{
    if (H().queue.empty())
        return;
    QStringList left;
    for (const Scripted& s : H().queue)
        left << Describe(s);
    H().queue.clear();
    ReportFailure(QStringLiteral("scripted answers left unused: %1").arg(left.join(QStringLiteral(", "))));
}

void ClearAnswers() { H().queue.clear(); }

void ResetHarness()
{
    H().queue.clear();
    H().standing.clear();
    H().log.clear();
    H().beeps = 0;
}

int BeepCount() { return H().beeps; }
void CountBeep() { ++H().beeps; }

void AnswerModal(Form& form)
{
    HarnessState& h = H();
    ModalAnswer answer;
    if (!h.queue.empty() && h.queue.front().kind == QLatin1String("Modal") &&
        h.queue.front().formName.compare(form.Name(), Qt::CaseInsensitive) == 0) {
        answer = std::move(h.queue.front().modal);
        h.queue.pop_front();
    } else {
        auto it = h.standing.find(form.Name().toUpper());
        if (it != h.standing.end())
            answer = it->second;
    }
    if (!answer) {
        QString expected = h.queue.empty() ? QStringLiteral("nothing") : Describe(h.queue.front());
        ReportFailure(QStringLiteral("modal window %1 (\"%2\") was shown with no scripted answer (next scripted: %3)")
                          .arg(form.Name(), form.Caption(), expected));
        form.Hide();
        return;
    }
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
} // namespace

void TypeInto(TextBox& box, const QString& text)
{
    if (!RequireReachable(box, "typing into"))
        return;
    box.SetFocus();
    for (QChar ch : text) {
        const int shift = NeedsShift(ch) ? keys::ShiftMask : 0;
        box.UserKey(VbKeyCodeForChar(ch), shift, ch);
    }
}

void ReplaceText(TextBox& box, const QString& text)
{
    if (!RequireReachable(box, "typing into"))
        return;
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
    if (text.isEmpty() && box.SelLength() > 0)
        box.UserKey(keys::Delete, 0, QChar());
    TypeInto(box, text);
}

void PressKey(TextBox& box, int keyCode, int shift)
{
    if (!RequireReachable(box, "pressing a key in"))
        return;
    box.SetFocus();
    box.UserKey(keyCode, shift, QChar());
}

void Click(CommandButton& b)
{
    if (RequireReachable(b, "clicking"))
        b.UserClick();
}

void Click(CheckBox& c)
{
    if (RequireReachable(c, "clicking"))
        c.UserClick();
}

void Click(OptionButton& o)
{
    if (RequireReachable(o, "clicking"))
        o.UserClick();
}

void Click(Label& l)
{
    detail::Fire(l.Click);
}

void Click(PictureBox& p)
{
    detail::Fire(p.Click);
}

void ChooseOption(OptionButton& o) { Click(o); }

void ChooseMenu(Menu& m)
{
    for (const Control* c = &m; c != nullptr; c = c->Container())
        if (!c->Enabled()) {
            ReportFailure(QStringLiteral("choosing menu %1: it is disabled").arg(m.Name()));
            return;
        }
    m.UserChoose();
}

void PickComboItem(ComboBox& c, int index)
{
    RequireReachable(c, "picking from");
    if (index < 0 || index >= c.ListCount()) {
        ReportFailure(QStringLiteral("combo box %1 has no item %2").arg(c.Name()).arg(index));
        return;
    }
    c.UserPick(index);
}

void PickComboItem(ComboBox& c, const QString& itemText)
{
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i) == itemText) {
            PickComboItem(c, i);
            return;
        }
    ReportFailure(QStringLiteral("combo box %1 has no item \"%2\"").arg(c.Name(), itemText));
}

void SelectTab(TabControl& t, int page)
{
    t.UserSelectTab(page);
}

void CloseByUser(Form& form)
{
    form.CloseRequestedByUser();
}

void SwitchTo(Form& form)
{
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
