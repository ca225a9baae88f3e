#include "income/AmountCaret.h"

#include "incomecalc/IncomeTotals.h"
#include "platform/Controls.h"

void PlaceAmountCaret(platform::TextBox& box)
{
    const QString& text = box.Text();
    if (IsZeroAmountText(text.toStdString())) {
        const int from = text.startsWith(QLatin1Char('$')) ? 1 : 0;
        box.SetSelStart(from);
        box.SetSelLength(static_cast<int>(text.size()) - from);
        return;
    }
    box.SetSelStart(1);
    box.SetSelLength(0);
}
