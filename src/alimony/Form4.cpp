/*
 * Shows a fixed help text about the present-value entries in a read-only, scrolling rich text box
 * that fills the window. The constructor sizes the window and the box, sets the box's look and
 * loads it from HelpText, which builds the text once and hands the same string to every caller.
 */
#include "alimony/Form4.h"

#include "shell/DesignStyles.h"

using namespace platform;

Form4::Form4() : Form(QStringLiteral("Form4"))
{
    SetCaption(QStringLiteral("About Present Value"));
    SetClientSize(7200, 5400);
    SetMinButton(false);
    SetMaxButton(false);
    // The box sits 60 units in from each edge: 60 + 7080 + 60 = 7200 across and 60 + 5280 + 60 =
    // 5400 down, which is the client size set above.
    RichTextBox1.Move(60, 60, 7080, 5280);
    RichTextBox1.SetMultiLine(true);
    RichTextBox1.SetScrollBars(2);
    RichTextBox1.SetLocked(true);
    RichTextBox1.SetBackColor(design::White);
    RichTextBox1.SetForeColor(design::Black);
    RichTextBox1.SetFontName(QStringLiteral("Times New Roman"));
    RichTextBox1.SetFontSize(12);
    RichTextBox1.SetText(HelpText());
}

const QString& Form4::HelpText()
{
    // A function-local static is built on the first call and reused after that, so the returned
    // reference stays valid for the rest of the run.
    static const QString text = QStringLiteral(
        "Keys To Data Entry\n"
        "\n"
        "Duration In Years: the number of years over which the alimony is to be paid. Parts of a "
        "year may be entered as decimals (2.5 for two and a half years); one payment is counted for "
        "each whole month of the duration.\n"
        "\n"
        "The Amount: the yearly award the window shows as in force. That is the program's suggested "
        "award, or an award of your own typed into \"New Alimony Award Per Year\" and put in force "
        "with \"Change Alimony Award\". Change the award first, then calculate the present value "
        "again.\n"
        "\n"
        "Discount Rate: a conservative yearly rate of return that the recipient could expect over "
        "the whole duration of the award, entered as a decimal (.05 for five percent).\n"
        "\n"
        "Tax Rate: the income tax rate that applies to the payments, payroll taxes left out. Use "
        "the rate of the party whose point of view the value is for, or a blend of both parties' "
        "rates when that serves better. Enter it as a decimal (.25 for twenty-five percent); enter "
        "0 when the payments are not taxed.\n"
        "\n"
        "The calculation assumes that each payment is made at the beginning of its month and is "
        "reduced by the tax rate before it is discounted.\n");
    return text;
}
