// What a refused entry leaves for the user's next key, once its message is answered: the keyboard
// in the refused box (the box's window is the active one and the box has its focus) with the
// box's whole text selected, so that what is typed next replaces the refused text instead of
// joining it.
//
//   AnswerOk();
//   Click(w.Calculate);
//   EXPECT_TRUE(ReadyToRetype(w.ClaimNights));
//   TypeInto(w.ClaimNights, "0");  // the box holds "0", not "x0"
#pragma once

#include "platform/Form.h"
#include "platform/TestHarness.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

inline ::testing::AssertionResult ReadyToRetype(const platform::TextBox& box)
{
    const platform::Form* window = box.ParentForm();
    const platform::Form* active = platform::ActiveForm();
    if (active != window)
        return ::testing::AssertionFailure()
               << "the keyboard is in window " << (active != nullptr ? active->Name().toStdString() : "(none)")
               << ", not in " << window->Name().toStdString();
    if (!box.HasFocus()) {
        const platform::Control* focus = window->ActiveControl();
        return ::testing::AssertionFailure() << "the focus is on "
                                             << (focus != nullptr ? focus->Name().toStdString() : "nothing")
                                             << ", not on " << box.Name().toStdString();
    }
    if (box.SelStart() != 0 || box.SelLength() != box.Text().size())
        return ::testing::AssertionFailure()
               << box.Name().toStdString() << " holds \"" << box.Text().toStdString() << "\" with "
               << box.SelLength() << " characters selected from " << box.SelStart() << ", not the whole text";
    return ::testing::AssertionSuccess();
}

// A refused entry typed again as its message asks: `refused` typed over the box's text, `check`
// (the user's button) refuses it with `message`, answered OK; then `retyped` typed at once, where
// the keyboard was left, and `check` again. The box must hold `retyped` alone, and the entry be
// taken without another message. Every other entry of the window must be one the check takes.
inline void ExpectRetypedEntryTaken(platform::TextBox& box, const QString& refused, const std::function<void()>& check,
                                    const QString& message, const QString& retyped)
{
    namespace ht = platform::testing;
    ht::ReplaceText(box, refused);
    ht::AnswerNextModal(QStringLiteral("Box"), ht::ClickButtonAnswer(QStringLiteral("Command1")));
    check();
    const std::vector<ht::ShownEntry> shown = ht::ShownOfKind(QStringLiteral("Box"));
    ASSERT_FALSE(shown.empty()) << "the entry was not refused";
    EXPECT_EQ(shown.back().text, message);
    EXPECT_TRUE(ReadyToRetype(box));

    ht::TypeInto(box, retyped);
    EXPECT_EQ(box.Text(), retyped);
    check();
    EXPECT_EQ(ht::ShownOfKind(QStringLiteral("Box")).size(), shown.size()) << "the message came back";
}
