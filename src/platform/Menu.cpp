// Menu items: menu bar entries, submenus, separators and check marks.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

Menu::Menu(Parent parent, QString name, QString caption, int index)
    : Control(parent, ControlKind::Menu, std::move(name), index), caption_(std::move(caption))
{
    Menu* parentMenu = ParentMenu();
    QWidget* owner = nullptr;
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
    return container_ != nullptr && container_->Kind() == ControlKind::Menu ? static_cast<Menu*>(container_) : nullptr;
}

void Menu::EnsureSubmenu()
{
    if (submenu_ || !action_)
        return;
    submenu_ = new QMenu(caption_);
    action_->setMenu(submenu_.data());
}

void Menu::ApplyAction()
{
    if (!action_)
        return;
    // A separator is a line only: its caption "-" is not drawn.
    action_->setText(IsSeparator() ? QString() : caption_);
    action_->setSeparator(IsSeparator());
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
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
    for (const Control* c = this; c != nullptr; c = c->Container())
        if (!c->Enabled())
            return;
    Fire(Click);
}

} // namespace platform
