#include "platform/Layout.h"

#include "platform/Form.h"

#include <QtGlobal>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace platform {

namespace {

QString RowKey(const LayoutRow& row)
{
    QString key = QString::fromUtf8(row.name ? row.name : "(no name)");
    if (row.index >= 0)
        key += QLatin1Char('(') + QString::number(row.index) + QLatin1Char(')');
    return key;
}

bool HasCaption(ControlKind k)
{
    switch (k) {
    case ControlKind::TextBox:
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::CommandButton:
        return true;
    default:
        return false;
    }
}

bool HasBorderStyle(ControlKind k)
{
    return k == ControlKind::TextBox || k == ControlKind::Label || k == ControlKind::Frame ||
           k == ControlKind::PictureBox || k == ControlKind::Image;
}

// The problems of one row on its own; `found` is the control it names, when there is one.
QStringList RowProblems(const Form& form, const LayoutRow& row, Control*& found)
{
    found = nullptr;
    const auto key = [&row] { return RowKey(row); };  // made only for a problem to report
    if (row.name == nullptr)
        return {key() + QStringLiteral(": a row without a control name")};
    const bool keyOnly = row.Has(LayoutRow::IsKeyOnly);
    if (row.style == nullptr && !keyOnly)
        return {key() + QStringLiteral(": a row without a style")};
    Control* c = form.FindControl(QString::fromUtf8(row.name), row.index);
    if (c == nullptr)
        return {key() + QStringLiteral(": no such control in ") + form.Name()};
    if (keyOnly) {
        if (c->Kind() == ControlKind::Menu)
            return {key() + QStringLiteral(": a menu has no place in the keyboard order")};
        if (row.tabIndex < 0)
            return {key() + QStringLiteral(": a keyboard row without a number")};
        if (row.flags != LayoutRow::IsKeyOnly || row.caption != nullptr || row.maxLength >= 0 || row.fontSize ||
            row.fontName != nullptr)
            return {key() + QStringLiteral(": a keyboard row holds only its number")};
        found = c;
        return {};
    }
    const ControlKind kind = c->Kind();
    const ControlStyle& s = *row.style;
    if (kind != s.kind)
        return {key() + QStringLiteral(": a ") + QString::fromLatin1(ControlKindName(kind)) +
                QStringLiteral(" given a style for a ") + QString::fromLatin1(ControlKindName(s.kind))};
    found = c;

    QStringList problems;
    auto lacks = [&](bool condition, const char* what) {
        if (condition)
            problems << key() + QStringLiteral(": a ") + QString::fromLatin1(ControlKindName(kind)) +
                            QStringLiteral(" has no ") + QString::fromLatin1(what);
    };
    lacks(kind == ControlKind::Menu, "place in a layout (menus are built in code)");
    lacks(row.caption != nullptr && !HasCaption(kind), "caption");
    lacks(row.Has(LayoutRow::IsLine) && kind != ControlKind::Line, "end points");
    lacks(!row.Has(LayoutRow::IsLine) && kind == ControlKind::Line, "left/top/width/height (use LineRow)");
    lacks(row.maxLength >= 0 && kind != ControlKind::TextBox, "MaxLength");
    lacks((row.Has(LayoutRow::IsLocked) || s.locked) && kind != ControlKind::TextBox && kind != ControlKind::ComboBox,
          "Locked");
    lacks((row.Has(LayoutRow::IsWrapped) || s.wordWrap) && kind != ControlKind::Label, "WordWrap");
    lacks(row.Has(LayoutRow::IsChosen) && kind != ControlKind::OptionButton && kind != ControlKind::CheckBox,
          "Value");
    lacks((row.Has(LayoutRow::IsBold) || row.fontSize || row.fontName || s.fontName || s.fontSize || s.fontBold ||
           s.fontItalic) &&
              !c->HasFont(),
          "font");
    lacks((s.backColor || s.foreColor) && !c->HasColors(), "colours");
    lacks(s.borderStyle && !HasBorderStyle(kind), "BorderStyle");
    lacks(s.buttonStyle && kind != ControlKind::CommandButton, "button Style");
    lacks(s.comboStyle && kind != ControlKind::ComboBox, "combo Style");
    return problems;
}

void ApplyStyle(Control& c, const ControlStyle& s)
{
    if (c.HasFont()) {
        FontSpec f = c.Font();
        if (s.fontName)
            f.name = QString::fromUtf8(s.fontName);
        if (s.fontSize)
            f.size = *s.fontSize;
        if (s.fontBold)
            f.bold = *s.fontBold;
        if (s.fontItalic)
            f.italic = *s.fontItalic;
        if (!(f == c.Font()))
            c.SetFont(f);
    }
    if (s.backColor)
        c.SetBackColor(*s.backColor);
    if (s.foreColor)
        c.SetForeColor(*s.foreColor);
    if (s.tag)
        c.SetTag(QString::fromUtf8(s.tag));
    if (s.tabStop)
        c.SetTabStop(*s.tabStop);
    switch (c.Kind()) {
    case ControlKind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        if (s.locked)
            t.SetLocked(*s.locked);
        if (s.borderStyle)
            t.SetBorderStyle(*s.borderStyle);
        break;
    }
    case ControlKind::Label: {
        auto& l = static_cast<Label&>(c);
        if (s.borderStyle)
            l.SetBorderStyle(*s.borderStyle);
        if (s.wordWrap)
            l.SetWordWrap(*s.wordWrap);
        break;
    }
    case ControlKind::Frame:
        if (s.borderStyle)
            static_cast<Frame&>(c).SetBorderStyle(*s.borderStyle);
        break;
    case ControlKind::PictureBox:
        if (auto* p = dynamic_cast<PictureBox*>(&c); p && s.borderStyle)
            p->SetBorderStyle(*s.borderStyle);
        break;
    case ControlKind::Image:
        if (s.borderStyle)
            static_cast<Image&>(c).SetBorderStyle(*s.borderStyle);
        break;
    case ControlKind::ComboBox: {
        auto& x = static_cast<ComboBox&>(c);
        // Setting the style the box already has would only rebuild its edit part.
        if (s.comboStyle && x.Style() != *s.comboStyle)
            x.SetStyle(*s.comboStyle);
        if (s.locked)
            x.SetLocked(*s.locked);
        break;
    }
    case ControlKind::CommandButton:
        if (s.buttonStyle)
            static_cast<CommandButton&>(c).SetStyle(*s.buttonStyle);
        break;
    default:
        break;
    }
}

void ApplyCaption(Control& c, const QString& caption)
{
    switch (c.Kind()) {
    case ControlKind::TextBox: static_cast<TextBox&>(c).SetText(caption); break;
    case ControlKind::Label: static_cast<Label&>(c).SetCaption(caption); break;
    case ControlKind::Frame: static_cast<Frame&>(c).SetCaption(caption); break;
    case ControlKind::OptionButton: static_cast<OptionButton&>(c).SetCaption(caption); break;
    case ControlKind::CheckBox: static_cast<CheckBox&>(c).SetCaption(caption); break;
    case ControlKind::ComboBox: static_cast<ComboBox&>(c).SetText(caption); break;
    case ControlKind::CommandButton: static_cast<CommandButton&>(c).SetCaption(caption); break;
    default: break;
    }
}

void ApplyRow(Control& c, const LayoutRow& row)
{
    ApplyStyle(c, *row.style);
    if (row.caption != nullptr)
        ApplyCaption(c, QString::fromUtf8(row.caption));
    if (row.Has(LayoutRow::IsLine))
        static_cast<Line&>(c).SetPoints(row.left, row.top, row.width, row.height);
    else
        c.Move(row.left, row.top, row.width, row.height);
    if (row.maxLength >= 0)
        static_cast<TextBox&>(c).SetMaxLength(row.maxLength);
    if (row.fontName)
        c.SetFontName(QString::fromUtf8(row.fontName));
    if (row.fontSize)
        c.SetFontSize(*row.fontSize);
    if (row.Has(LayoutRow::IsBold))
        c.SetFontBold(true);
    if (row.Has(LayoutRow::IsLocked)) {
        if (c.Kind() == ControlKind::TextBox)
            static_cast<TextBox&>(c).SetLocked(true);
        else
            static_cast<ComboBox&>(c).SetLocked(true);
    }
    if (row.Has(LayoutRow::IsWrapped))
        static_cast<Label&>(c).SetWordWrap(true);
    if (row.Has(LayoutRow::IsChosen)) {
        if (c.Kind() == ControlKind::OptionButton)
            static_cast<OptionButton&>(c).SetValue(true);
        else
            static_cast<CheckBox&>(c).SetValue(1);
    }
    if (row.Has(LayoutRow::IsHidden))
        c.SetVisible(false);
    if (row.Has(LayoutRow::IsDisabled))
        c.SetEnabled(false);
}

struct Checked {
    QStringList problems;
    std::vector<Control*> controls;  // per row; nullptr where the row has a problem
};

Checked CheckRows(const Form& form, std::span<const LayoutRow> rows)
{
    Checked out;
    std::set<Control*> named;
    std::map<int, const LayoutRow*> numbered;
    for (const LayoutRow& row : rows) {
        Control* c = nullptr;
        const QStringList problems = RowProblems(form, row, c);
        out.problems << problems;
        if (c != nullptr && !named.insert(c).second)
            out.problems << RowKey(row) + QStringLiteral(": has a second row");
        if (row.tabIndex >= 0) {
            const auto [it, fresh] = numbered.emplace(row.tabIndex, &row);
            if (!fresh)
                out.problems << RowKey(row) + QStringLiteral(": keyboard number ") + QString::number(row.tabIndex) +
                                    QStringLiteral(" is also ") + RowKey(*it->second) + QStringLiteral("'s");
        } else if (row.tabIndex < -1) {
            out.problems << RowKey(row) + QStringLiteral(": keyboard number below 0");
        }
        out.controls.push_back(problems.isEmpty() ? c : nullptr);
    }
    int expected = 0;
    for (const auto& [number, numberedRow] : numbered) {
        if (number != expected) {
            out.problems << QStringLiteral("keyboard numbers skip %1 (next is %2, %3)")
                                .arg(expected)
                                .arg(number)
                                .arg(RowKey(*numberedRow));
            break;
        }
        ++expected;
    }
    return out;
}

} // namespace

QStringList CheckLayout(const Form& form, std::span<const LayoutRow> rows)
{
    return CheckRows(form, rows).problems;
}

QStringList ApplyLayout(Form& form, std::span<const LayoutRow> rows)
{
    const Checked checked = CheckRows(form, rows);
#ifndef NDEBUG
    if (!checked.problems.isEmpty())
        qFatal("Layout of %s does not fit its controls:\n%s", qPrintable(form.Name()),
               qPrintable(checked.problems.join(QLatin1Char('\n'))));
#endif
    std::set<Control*> numbered;
    int next = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Control* c = checked.controls[i];
        if (c == nullptr)
            continue;
        if (!rows[i].Has(LayoutRow::IsKeyOnly))
            ApplyRow(*c, rows[i]);
        if (rows[i].tabIndex >= 0) {
            c->SetTabIndex(rows[i].tabIndex);
            numbered.insert(c);
            next = std::max(next, rows[i].tabIndex + 1);
        }
    }
    for (Control* c : form.Controls())
        if (c->Kind() != ControlKind::Menu && numbered.count(c) == 0)
            c->SetTabIndex(next++);
    return checked.problems;
}

} // namespace platform
