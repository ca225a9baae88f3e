/*
 * Carries out the amount boxes' entry. KeepToAmount ties a box's text check to the figure rule of
 * the period checked at that moment. FollowEditedAmount keeps a figure in step with each edit.
 * AmountEntry snapshots a box's text and figure as it takes the keyboard, and in Settle restores
 * both when the user's last edit leaves no amount.
 */
#include "income/AmountEntry.h"

#include "incomecalc/IncomeTotals.h"
#include "platform/Controls.h"
#include "platform/Wait.h"
#include "runtime/NumberFormat.h"
#include "shell/FigureEntry.h"
#include "shell/MessageBox.h"

#include <utility>

void KeepToAmount(platform::TextBox& box, std::function<IncomePeriod()> period)
{
    box.AcceptsText = [period = std::move(period)](const QString& text) {
        return MayBecomeAmount(text.toStdString(), period());
    };
    figures::TakeFigureCorrections(box, kIncomeAmountRules);
}

void FollowEditedAmount(const platform::TextBox& box, float& member, IncomePeriod period)
{
    const std::string text = box.Text().toStdString();
    if (IsBlankAmountText(text))
        member = 0.0f;
    else
        ParseAmount(text, member, period);
}

void AmountEntry::Start(platform::TextBox& box, float& member, std::function<IncomePeriod()> period)
{
    // Only one box is held at a time: a box still held when another starts is settled first, so it
    // goes back before the entry moves on.
    if (box_ != nullptr && box_ != &box)
        Settle();
    box_ = &box;
    member_ = &member;
    period_ = std::move(period);
    Restart();
}

void AmountEntry::StartAfterEdit(platform::TextBox& box, float& member, std::function<IncomePeriod()> period)
{
    Start(box, member, std::move(period));
    // Start took the box's already edited text. The member has not yet followed the edit, so it is
    // written out as the text to return to.
    text_ = QString::fromStdString(runtime::Format(static_cast<double>(member), "$ ###,###.#0"));
}

void AmountEntry::Edited(const platform::TextBox& box)
{
    if (&box == box_)
        typed_ = box.Text();
}

bool AmountEntry::Settle()
{
    // There is nothing to undo when no box is held, nothing was typed, the program rewrote the
    // text after the last edit, or the text settles as an amount.
    if (box_ == nullptr || !typed_ || box_->Text() != *typed_ ||
        SettlesAsAmount(box_->Text().toStdString(), period_()))
        return false;
    *member_ = figure_;
    // The figure is restored even when the text needs no rewrite.
    typed_.reset();
    if (box_->Text() == text_)
        return false;  // as it took the keyboard: nothing typed to undo
    box_->SetText(text_);
    platform::Beep();
    if (box_->HasFocus())
        ReturnToBox(*box_);  // what is typed next replaces it
    return true;
}

void AmountEntry::Restart()
{
    if (box_ == nullptr)
        return;
    text_ = box_->Text();
    figure_ = *member_;
    typed_.reset();
}

bool AmountEntry::Leave(const platform::TextBox& box)
{
    return &box == box_ && End();
}

bool AmountEntry::End()
{
    const bool wentBack = Settle();
    box_ = nullptr;
    member_ = nullptr;
    period_ = nullptr;
    typed_.reset();
    return wentBack;
}
