// What a user cannot read on a shown window: words cut off by their control (or by the frame,
// picture or window around it) and words another control lies over. Each problem is one line
// naming the control, the text and the pixels, so a failing test says what to fix.
//
//   const QStringList problems = platform::testing::UnreadableTexts(form);
//   EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
#pragma once

#include <QRect>
#include <QStringList>

#include <span>

namespace platform {
class Form;
class Control;
} // namespace platform

namespace platform::testing {

// A control that lies over another's words by design, with the reason: the words under it are
// out of sight while it is shown. Keys are ControlKey's ("Name" or "Name(3)").
struct AllowedCover {
    const char* window;
    const char* over;
    const char* under;
    const char* reason;
};

// Every text of every control the user can see on the window that does not fit the room its
// control gives it, is cut off by a container or the window's edge, or lies under another
// control (a control never covers the words of a control it holds, but a control placed in a
// frame, picture or tab control covers their caption, printed text or tab captions). Text under
// an allowed cover is out of sight and not checked. Each control's place is rounded to whole
// pixels on its own, so a pixel shared by two controls designed to meet is no fault.
QStringList UnreadableTexts(const Form& form, std::span<const AllowedCover> allowed = {});

// The control's place on the window's inner area as the user sees it, in pixels: cut to the
// containers it lies in. Empty for a control that is not on the screen.
QRect VisibleRect(const Control& c);

} // namespace platform::testing
