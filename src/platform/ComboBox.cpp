// Combo box.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

namespace {
// The combo's widget: its keys go through the control's key routine first, and opening its
// list raises DropDown. An item is picked only from the list (a click, the arrow keys of a
// closed list, Enter in the open list); Enter in the edit part picks nothing.
class ComboWidget : public QComboBox {
public:
    ComboWidget(ComboBox* combo, QWidget* parent) : QComboBox(parent), combo_(combo) {}

    void showPopup() override
    {
        Fire(combo_->DropDown);
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        NoteKeyPress(*combo_, e);
        const bool clipboard = (e->modifiers() & Qt::ControlModifier) != 0;
        if (clipboard) {
            QComboBox::keyPressEvent(e);
            return;
        }
        const int typed = TypedChar(e);
        const int ascii = RouteKeyPress(*combo_, e);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
            e->ignore();  // the window's Default / Cancel button
            return;
        }
        if (typed != 0 && ascii == 0)
            return;  // cancelled by a KeyPress handler
        if (ascii != typed) {
            const QChar ch(ascii);
            QKeyEvent changed(QEvent::KeyPress, QtKeyForChar(ch), e->modifiers(), QString(ch));
            QComboBox::keyPressEvent(&changed);
            return;
        }
        QComboBox::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        RouteKeyRelease(*combo_, e);
        QComboBox::keyReleaseEvent(e);
    }

    // The wheel steps through the choices only of the list the keyboard is on, as the arrow keys
    // do; over any other list it changes nothing and goes on to what lies under the list (a
    // window that scrolls), so that the mouse merely resting on a list never picks unseen.
    void wheelEvent(QWheelEvent* e) override
    {
        if (!HasKeyboard()) {
            e->ignore();
            return;
        }
        QComboBox::wheelEvent(e);
    }

    // A list the keyboard is on shows its choice selected in a dotted frame, as lists do on
    // Windows, so that a letter typed there never changes the choice unseen. The style marks such
    // a list only after Qt's own Tab handling, which the window's Tab replaces; a list the user
    // types into shows its caret and the style's frame instead.
    void paintEvent(QPaintEvent* e) override
    {
        if (isEditable() || !combo_->HasFocus() || combo_->ParentForm() != ActiveForm()) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.state &= ~QStyle::State_HasFocus;
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        p.fillRect(field, opt.palette.brush(QPalette::Highlight));
        if (currentIndex() < 0)
            opt.currentText = placeholderText();  // the prompt ("Select County")
        for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            opt.palette.setBrush(role, opt.palette.brush(QPalette::HighlightedText));
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
        p.setPen(QPen(opt.palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field.adjusted(0, 0, -1, -1));
    }

private:
    // The keys typed now go to this list and may pick from it: it is the control of the active
    // window that has the focus (the list that shows the keyboard's mark), and it is not locked.
    bool HasKeyboard() const
    {
        return combo_->HasFocus() && combo_->ParentForm() == ActiveForm() && !combo_->Locked();
    }

    ComboBox* combo_;
};
} // namespace

ComboBox::ComboBox(Parent parent, QString name, int index) : Control(parent, ControlKind::ComboBox, std::move(name), index)
{
    backColor_ = SystemColor(syscolor::WindowBackground);
    foreColor_ = SystemColor(syscolor::WindowText);
    MakeWidgetWhenNeeded();
}

void ComboBox::MakeWidget()
{
    auto* w = new ComboWidget(this, ParentWidget());
    w->setEditable(style_ != DropDownList);
    w->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w, qOverload<int>(&QComboBox::activated), w, [this](int i) {
        if (!syncing_)
            UserPick(i);
    });
    SetWidget(w);
    styleApplied_ = false;
    SetStyle(style_);
    SetLocked(locked_);
}

void ComboBox::RaiseKeyDown(int& keyCode, int shift) { Fire(KeyDown, keyCode, shift); }
void ComboBox::RaiseKeyPress(int& keyAscii) { Fire(KeyPress, keyAscii); }
void ComboBox::RaiseKeyUp(int& keyCode, int shift) { Fire(KeyUp, keyCode, shift); }

void ComboBox::SetStyle(int s)
{
    auto* w = static_cast<QComboBox*>(widget_.data());
    // The same style again keeps the edit part and its one watch: connecting it twice would
    // report every typed key twice.
    if (w != nullptr && styleApplied_ && s == style_)
        return;
    style_ = s;
    if (w == nullptr)
        return;
    styleApplied_ = true;
    syncing_ = true;
    w->setEditable(s != DropDownList);
    if (QLineEdit* le = w->lineEdit()) {
        // Typed text is only text: no completion from the list.
        w->setCompleter(nullptr);
        WatchAsPartOf(le, this);
        QObject::connect(le, &QLineEdit::textEdited, w, [this](const QString& t) {
            if (!syncing_)
                UserType(t);
        });
    }
    syncing_ = false;
    ApplyFocusPolicy();
    ApplyItems();
    FitHeight();
}

void ComboBox::SetSorted(bool b)
{
    sorted_ = b;
    if (b) {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& c) { return a.text.compare(c.text, Qt::CaseInsensitive) < 0; });
        ApplyItems();
    }
}

void ComboBox::AddItem(const QString& item, int index)
{
    int pos = static_cast<int>(items_.size());
    if (index >= 0 && index <= static_cast<int>(items_.size()))
        pos = index;
    else if (sorted_) {
        pos = 0;
        while (pos < static_cast<int>(items_.size()) && items_[pos].text.compare(item, Qt::CaseInsensitive) <= 0)
            ++pos;
    }
    items_.insert(items_.begin() + pos, Item{item, 0});
    newIndex_ = pos;
    if (listIndex_ >= pos)
        ++listIndex_;
    // The one new item goes into the list shown; lists are filled an item at a time.
    auto* w = static_cast<QComboBox*>(widget_.data());
    if (w == nullptr)
        return;
    syncing_ = true;
    {
        const QSignalBlocker block(w);
        w->insertItem(pos, item);
    }
    syncing_ = false;
    ApplyTextAndIndex();
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    items_.erase(items_.begin() + index);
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
    if (i == listIndex_)
        text_ = item;
    ApplyItems();
}

int ComboBox::ItemData(int i) const
{
    return i >= 0 && i < static_cast<int>(items_.size()) ? items_[i].data : 0;
}

void ComboBox::SetItemData(int i, int data)
{
    if (i >= 0 && i < static_cast<int>(items_.size()))
        items_[i].data = data;
}

void ComboBox::SetListIndex(int i)
{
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
    if (auto* w = static_cast<QComboBox*>(widget_.data()))
        if (QLineEdit* le = w->lineEdit())
            le->setReadOnly(b);
}

void ComboBox::SetSelLength(int length)
{
    if (auto* w = static_cast<QComboBox*>(widget_.data()))
        if (QLineEdit* le = w->lineEdit()) {
            const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            if (length <= 0)
                le->deselect();
            else
                le->setSelection(start, length);
        }
}

void ComboBox::UserPick(int i)
{
    if (i < 0 || i >= static_cast<int>(items_.size()) || locked_)
        return;
    if (CanTakeFocus())
        SetFocus();
    listIndex_ = i;
    text_ = items_[i].text;
    ApplyTextAndIndex();
    Fire(Click);
}

void ComboBox::UserType(const QString& text)
{
    if (style_ == DropDownList || locked_)
        return;
    if (text == text_)
        return;
    text_ = text;
    listIndex_ = -1;
    Fire(Change);
}

void ComboBox::SetHeight(float) {}

void ComboBox::ApplyItems()
{
    auto* w = static_cast<QComboBox*>(widget_.data());
    if (w == nullptr)
        return;
    syncing_ = true;
    {
        const QSignalBlocker block(w);
        w->clear();
        for (const Item& it : items_)
            w->addItem(it.text);
    }
    syncing_ = false;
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
        else  // a list with nothing picked shows its text as a prompt ("Select County")
            w->setPlaceholderText(listIndex_ < 0 ? text_ : QString());
    }
    syncing_ = false;
}

void ComboBox::ApplyFont()
{
    Control::ApplyFont();
    FitHeight();
}

std::vector<ShownText> ComboBox::ShownTexts() const
{
    const auto* w = static_cast<const QComboBox*>(widget_.data());
    if (w == nullptr || text_.isEmpty())
        return {};
    QStyleOptionComboBox opt;
    opt.initFrom(w);
    opt.editable = w->isEditable();
    opt.frame = w->hasFrame();
    QRect room = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w);
    if (const QLineEdit* edit = w->lineEdit())
        room = edit->geometry().adjusted(2, 0, -2, 0);  // the editor keeps two pixels a side
    const QFontMetrics fm = w->fontMetrics();
    const int width = fm.horizontalAdvance(text_);
    return {ShownText{text_, QRect(room.left(), room.top() + (room.height() - fm.height() + 1) / 2, width, fm.height()),
                      room}};
}

void ComboBox::FitHeight()
{
    // The height is the one the font (and style) gives the combo, taken afresh at each change.
    if (widget_) {
        height_ = static_cast<float>(PixelsToTwipsY(widget_->sizeHint().height()));
        ApplyGeometry();
    }
}

void ComboBox::ApplyGeometry()
{
    if (!widget_)
        return;
    widget_->setGeometry(Px(left_, true), Px(top_, false), std::max(0, Px(width_, true)), widget_->sizeHint().height());
}

void ComboBox::ApplyColors() { Control::ApplyColors(); }

} // namespace platform
