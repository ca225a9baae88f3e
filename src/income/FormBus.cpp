#include "income/FormBus.h"
#include "shell/DesignStyles.h"

using namespace platform;

FormBus::FormBus() : Form(QStringLiteral("FormBus"))
{
    SetCaption(QStringLiteral("About The Business Deduction Dialog"));
    SetClientSize(8400, 6600);
    SetMinButton(false);
    SetMaxButton(false);
    RichTextBox1.Move(60, 60, 8280, 6480);
    RichTextBox1.SetMultiLine(true);
    RichTextBox1.SetScrollBars(2);
    RichTextBox1.SetLocked(true);
    RichTextBox1.SetBackColor(design::White);
    RichTextBox1.SetFontName(QStringLiteral("Tahoma"));
    RichTextBox1.SetFontSize(10);
    RichTextBox1.SetText(HelpText());
}

const QString& FormBus::HelpText()
{
    static const QString text = QStringLiteral(
        "About The Data Fields In The Business Deduction Dialog:\n"
        "\n"
        "PURPOSE\n"
        "This dialog takes a party's income from businesses in which the party has an ownership "
        "interest, and the figures needed to estimate the 2024 qualified business income deduction "
        "(the 20% deduction of Section 199A). Up to four businesses can be entered, two of each kind "
        "described below, together with REIT dividends, qualified cooperative dividends and publicly "
        "traded partnership income. Amounts are entered for the period chosen in the Entry Time "
        "Period menu (the dialog opens on monthly amounts) and are kept as yearly figures once the "
        "dialog is closed. The total of the business income becomes the party's Business Income on "
        "the income form. A loss may be entered as a negative amount.\n"
        "\n"
        "BUSINESSES A AND B: SOLE PROPRIETORSHIP, LLC OR PARTNERSHIP\n"
        "The net income of these businesses is subject to self-employment tax payable by the "
        "individual. Enter in the first column the net income that qualifies for the deduction. "
        "Enter in the second column any net income that is subject to self-employment tax but does "
        "not qualify, such as guaranteed payments to a partner for services. Both columns count as "
        "business income subject to self-employment tax; only the first enters the deduction.\n"
        "\n"
        "BUSINESSES C AND D: S CORPORATION\n"
        "Enter the W-2 wages the corporation pays the owner (the payroll taxes on them are paid at "
        "the corporate level) and, separately, the profit passed through to the owner. Only the "
        "pass-through profit qualifies for the deduction. The owner's own wages do not qualify, but "
        "they do count as W-2 wages of the business for the wage limit described below.\n"
        "\n"
        "REIT DIVIDENDS, COOPERATIVE DIVIDENDS AND PUBLICLY TRADED PARTNERSHIP INCOME\n"
        "20% of this income is added to the deduction. It is not subject to the wage and asset "
        "limit or to the service trade phase-out.\n"
        "\n"
        "SERVICE TRADE CHECK BOX\n"
        "Check Service Trade for a business that is a specified service trade or business: health, "
        "law, consulting, athletics, financial services, accounting, brokerage services, trading and "
        "the like. Once taxable income is above the threshold, the deduction for a service trade is "
        "phased out, and none remains at the top of the phase-in range.\n"
        "\n"
        "EMPLOYEE W-2 WAGES AND DEPRECIABLE ASSETS\n"
        "For each business, enter the party's allocable share of the W-2 wages the business pays "
        "its employees and of its depreciable assets (the original cost of the business's qualified "
        "property that is still within its depreciation period). These figures matter only when the "
        "party's taxable income is above the 2024 threshold of $191,950 ($383,900 for married filing "
        "jointly); below the threshold they have no effect.\n"
        "\n"
        "THE DEDUCTION\n"
        "Taxable income here is the adjusted gross income less the standard or itemized deduction.\n"
        "\n"
        "20 percent: the deduction for each business is 20% of its qualified business income. A "
        "loss of one business reduces the income of the profitable businesses in proportion to "
        "their income; a business left with a loss adds nothing, and a net loss overall gives no "
        "deduction for the year.\n"
        "\n"
        "Overall cap: the total deduction, REIT-type income included, cannot exceed 20% of taxable "
        "income less long-term capital gains.\n"
        "\n"
        "Wage and asset limit: above the threshold, the deduction for each business cannot exceed "
        "the greater of 50% of its W-2 wages, or 25% of its W-2 wages plus 2.5% of its depreciable "
        "assets. When that limit is at least 20% of the business's income, it does not reduce the "
        "deduction.\n"
        "\n"
        "Phase-in range: the limit takes effect gradually over the $50,000 of taxable income above "
        "the threshold ($100,000 for married filing jointly), that is from $191,950 to $241,950 "
        "($383,900 to $483,900 jointly). The fraction of the range passed is (taxable income minus "
        "the threshold) divided by $50,000 ($100,000 jointly), and is never more than 1.\n"
        "\n"
        "Ordinary business: deduction = 20% of income minus (20% of income minus the limit) times "
        "the fraction of the range passed. Above the range the limited amount alone remains.\n"
        "\n"
        "Service trade: only the applicable percentage of the income, the wages and the assets is "
        "taken into account, the applicable percentage being 100% less the fraction of the range "
        "passed. Deduction = the applicable percentage of 20% of income minus (the applicable "
        "percentage of 20% of income minus the applicable percentage of the limit) times the "
        "fraction of the range passed. At and above the top of the range the applicable percentage "
        "is zero and no deduction remains.\n");
    return text;
}
