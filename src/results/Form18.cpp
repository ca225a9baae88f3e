/*
 * Builds the help window on variable bonus income: a fixed, non-resizable dialog whose one text
 * box is placed by a single-row layout table and filled with the text HelpText keeps. DesignLayout
 * exposes that same table. ShowBonusHelp takes the shared window instance, scales and themes it,
 * sizes its text and only then shows it modal over its owner.
 */
#include "results/Form18.h"

#include "calculators/CalculatorCommands.h"
#include "platform/Forms.h"
#include "shell/DesignStyles.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"

using namespace platform;

namespace {

namespace ds = design;

// One text box filling the client area with a 120 margin on each side: 120 + 8760 + 120 = 9000
// wide and 120 + 6600 + 120 = 6840 high, the client size the constructor sets.
constexpr LayoutRow kForm18Layout[] = {
    Row("RichTextBox1", ds::HelpTextBox, 120, 120, 8760, 6600).Font("Times New Roman", 12.0f),
};

} // namespace

Form18::Form18() : Form(QStringLiteral("Form18"))
{
    SetCaption(QStringLiteral("About Bonus Calculator"));
    SetClientSize(9000, 6840);
    SetFixedDialog(true);
    SetMinButton(false);
    SetMaxButton(false);
    RichTextBox1.SetMultiLine(true);
    RichTextBox1.SetScrollBars(2);
    // The layout is applied after the box is made multi-line and scrolled, and the text is set
    // last, once the box has its place and its font from the table.
    ApplyLayout(*this, kForm18Layout);
    RichTextBox1.SetText(HelpText());
}

std::span<const LayoutRow> Form18::DesignLayout()
{
    // The same table the constructor applies, for code that needs the design positions.
    return kForm18Layout;
}

const QString& Form18::HelpText()
{
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid. Lines end with a carriage return and a line feed.
    static const QString text = QStringLiteral(
        "Variable Bonus Income: Child Support and Alimony\r\n"
        "\r\n"
        "When the paying party earns a bonus that changes from year to year, the simplest way to deal with it is a "
        "percentage: work out once what share of the gross bonus should go to the other party, and apply that share "
        "to each bonus when it is paid. The same method serves child support, alimony or both, and it spares the "
        "parties a new calculation, a look-back at every year's bonus and the expert help that would take.\r\n"
        "\r\n"
        "For example, if the calculators find that 11.25% of the bonus belongs to child support and 18.40% to "
        "alimony, a bonus of $20,000 gives $2,250 of child support and $3,680 of alimony for that year, with no "
        "further calculation.\r\n"
        "\r\n"
        "The percentage slides a little with the size of the bonus, because taxes and the support schedule are not "
        "straight lines. To see how much that matters in a case, run the calculator twice: once with a low estimate "
        "of the bonus and once with a high one, each based on the bonus history and the best evidence available. The "
        "difference between the two percentages is usually less than one half of one percent. The two can then be "
        "evened out, for example by taking their average, so that neither party is favoured.\r\n"
        "\r\n"
        "The same percentage can be found by hand in five steps:\r\n"
        "   1. Compute the support with the base income alone.\r\n"
        "   2. Compute the support with the base income plus the bonus.\r\n"
        "   3. Subtract the first results from the second, both as yearly amounts.\r\n"
        "   4. Divide the difference by the gross yearly bonus.\r\n"
        "   5. Apply that percentage to the gross bonus when it is received.\r\n"
        "\r\n"
        "Notes:\r\n"
        "- A change in income can also change the recommended duration of alimony; look at the duration the alimony "
        "calculation gives with the bonus as well.\r\n"
        "- The calculators consider a bonus of the paying party (the Other Party) only, not of the party who "
        "receives support.\r\n"
        "- The child support percentage does not step down as children leave the order; compute it again when the "
        "number of children changes.\r\n"
        "- Where bonuses vary widely, a percentage can be tiered: one percentage for each range of the bonus.\r\n"
        "- The alimony calculator compares the suggested award without the bonus with the suggested award with it; "
        "an award entered by the user is put back unchanged afterwards.\r\n");
    return text;
}

void ShowBonusHelp(Form* owner)
{
    Form18& help = FormInstance<Form18>();
    // Scaling comes before sizing the text, since the text size follows the display's scale. Both
    // steps run on every call, on the same shared instance.
    ScaleAndThemeForm(help);
    SizeHelpText(help.RichTextBox1);
    ShowModalOver(help, owner);
}
