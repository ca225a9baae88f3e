#include "income/AmountCaret.h"

#include "incomecalc/IncomeTotals.h"
#include "platform/Controls.h"

namespace {

bool HoldsZero(const platform::TextBox& box)
{
    return IsZeroAmountText(box.Text().toStdString());
}

// Where the zero starts: after the "$" of a formatted amount.
int ZeroStart(const QString& text)
{
    return text.startsWith(QLatin1Char('$')) ? 1 : 0;
}

bool StartsANumber(int KeyAscii)
{
    return (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == '-';
}

} // namespace

void PlaceAmountCaret(platform::TextBox& box)
{
    const QString& text = box.Text();
    if (HoldsZero(box)) {
        const int from = ZeroStart(text);
        box.SetSelStart(from);
        box.SetSelLength(static_cast<int>(text.size()) - from);
        return;
    }
    box.SetSelStart(1);
    box.SetSelLength(0);
}

void ZeroAmountEntry::BoxEntered(const platform::TextBox& box)
{
    zeroBox_ = HoldsZero(box) ? &box : nullptr;
}

void ZeroAmountEntry::KeyPress(platform::TextBox& box, int KeyAscii)
{
    if (&box != zeroBox_ || !StartsANumber(KeyAscii) || box.InsertingAtOnce())
        return;  // a paste: the box's blank has given way to it already
    zeroBox_ = nullptr;
    if (!HoldsZero(box))
        return;  // the user has changed the zero into something else: typed where the caret is
    const QString& text = box.Text();
    const int from = ZeroStart(text);
    box.SetSelStart(from);
    box.SetSelLength(static_cast<int>(text.size()) - from);
}
