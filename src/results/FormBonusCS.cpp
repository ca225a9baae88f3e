#include "results/FormBonusCS.h"

#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
#include "engineui/TaxCreditPrintout.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "incomecalc/IncomeTotals.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/Wait.h"
#include "results/Form18.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/DesignStyles.h"
#include "shell/FigureEntry.h"
#include "shell/MessageBox.h"
#include "shell/SharedProcs.h"

#include <charconv>

using namespace platform;

namespace {

namespace ds = design;

constexpr LayoutRow kFormBonusCSLayout[] = {
    Row("Frame1", ds::GroupFrame, "Average Bonus", 120, 120, 7080, 1500),
    Row("Label2", ds::PlainLabel, "Other Party's Average Yearly Bonus ", 240, 420, 3960, 225),
    Row("Text2", ds::EntryBox, 4260, 390, 1800, 285).Tab(0),
    Row("ButtonPlus2", ds::PushButton, "About This Calculator", 240, 900, 2880, 420).Tab(2),
    Row("ButtonPlus1", ds::PushButton, "Calculate Transfer", 4020, 900, 2880, 420).Tab(1),
    Row("Frame2", ds::GroupFrame, "Transfer", 120, 1740, 7080, 2700),
    Row("Label1", ds::PlainLabel, "% Of Yearly Bonus To Transfer As Child Support To Claimant ", 240, 420, 5340,
        225),
    Row("Text1", ds::LockedBox, 5640, 390, 1260, 285).Tab(3),
    Row("Picture1", ds::ResultPanel, 240, 840, 6660, 1680).Font(6.0f),
};

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// An amount as the calculator shows it: whole dollars, no separators.
std::string M(float amount)
{
    return runtime::Format(amount, "$####0");
}

// "M (M x 12/Yr)": a monthly amount with its year, the year formed in single precision.
std::string MonthAndYear(float monthly)
{
    return M(monthly) + " (" + M(monthly * 12.0f) + "/Yr)";
}

// The number in a box as the calculator reads it: currency characters removed from a copy,
// 0 for an empty box.
double BoxValue(const TextBox& box)
{
    QString text = box.Text();
    FormInstance<Form1>().RemoveCurrencyChars(text);
    return runtime::Val(text.toStdString());
}

// The Other party's income boxes into the income record, totals and bases, then both parties'
// business figures.
void RefreshPayerIncome()
{
    Form13& f13 = FormInstance<Form13>();
    f13.AssignPopUpVars();
    f13.AddIncomeVars();
    f13.AssignDeductVars();
    FormInstance<Form26>().AssignNewVars();
    FormInstance<Form27>().AssignNewVars();
}

} // namespace

CSBonusFigures& TheCSBonusFigures()
{
    static CSBonusFigures figures;
    return figures;
}

std::string PlainAmountText(float amount)
{
    const std::string text = runtime::CStr(amount);
    if (text.find('E') == std::string::npos)
        return text;
    // The seven-digit value written out: the same number in a form the boxes read, with a point
    // whatever the machine's language.
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    char buffer[400];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 40);
    std::string out(buffer, r.ptr);
    out.erase(out.find_last_not_of('0') + 1);
    if (!out.empty() && out.back() == '.')
        out.pop_back();
    return out;
}

FormBonusCS::FormBonusCS() : Form(QStringLiteral("FormBonusCS"))
{
    SetCaption(QStringLiteral("Bonus Calculator"));
    SetClientSize(7320, 4560);
    SetFixedDialog(true);
    SetMinButton(false);
    SetMaxButton(false);
    ApplyLayout(*this, kFormBonusCSLayout);
    figures::TakeFigureCorrections(Text2);
    Picture1.SetTabStop(false);
    // Enter in the bonus box calculates.
    ButtonPlus1.SetDefault(true);

    ButtonPlus1.Click = [this] { ButtonPlus1_Click(); };
    ButtonPlus2.Click = [this] { ButtonPlus2_Click(); };
    PrintTest.Click = [this] { PrintTest_Click(); };
}

std::span<const LayoutRow> FormBonusCS::DesignLayout()
{
    return kFormBonusCSLayout;
}

void FormBonusCS::ButtonPlus1_Click()
{
    CaseModel& m = TheModel();
    Form1& f1 = FormInstance<Form1>();
    Form13& f13 = FormInstance<Form13>();
    CSBonusFigures& fig = TheCSBonusFigures();

    // Dollars, "$" and thousands commas; "5,5", "1e3", "50%" and "&H10" are no bonus.
    const std::optional<double> entered = figures::Value(Text2.Text(), {.Negative = false, .Currency = true});
    // The bonus, and the earned income with it, must be amounts the income boxes take: a sum
    // they would refuse would leave the run with the bonus on the income without it.
    const float bonus = entered ? static_cast<float>(*entered) : 0.0f;
    const float earnedWithBonus = m.PayerIncome.EarnedAmt + bonus;
    if (!entered || *entered <= 0.0 || !FitsEveryPeriod(bonus, IncomePeriod::Yearly) ||
        !FitsEveryPeriod(earnedWithBonus, IncomePeriod::Yearly)) {
        RefuseEntry(Text2, QStringLiteral("Please ReEnter The Other Party's Average Yearly Bonus"),
                    QStringLiteral("Entry Error"), true);
        return;
    }

    fig.AvgBonusYr = bonus;
    fig.CSNoBonusMo = static_cast<float>(BoxValue(f1.ChildSupport));
    fig.AlimonyAssumedMo = static_cast<float>(BoxValue(f1.CurrentMaintTransfer));
    m.AlimonyResults.AlimonyTransferMo = fig.AlimonyAssumedMo;
    fig.SavedPayerEarned = f13.PayerEarned.Text().toStdString();

    f13.PayerEarned.SetText(Q(PlainAmountText(earnedWithBonus)));
    RefreshPayerIncome();
    CalculateCS();

    fig.CSWithBonusMo = static_cast<float>(BoxValue(f1.ChildSupport));
    fig.CSBonusDiffMo = fig.CSWithBonusMo - fig.CSNoBonusMo;
    fig.BonusTransferShare = static_cast<float>(static_cast<double>(fig.CSBonusDiffMo) * 12.0 / fig.AvgBonusYr);

    Text1.SetText(Q(runtime::Format(fig.BonusTransferShare, "##.#0%")));
    panel_.Clear();
    panel_.WriteLine(Q("Child Support/Mo Without Bonus: " + MonthAndYear(fig.CSNoBonusMo)));
    panel_.WriteLine(Q("Child Support/Mo With Estimated Bonus: " + MonthAndYear(fig.CSWithBonusMo)));
    panel_.WriteLine(Q("Difference In Child Support/Mo: " + MonthAndYear(fig.CSBonusDiffMo)));
    panel_.WriteLine();
    panel_.WriteLine(Q("Calculations Assume Alimony/Mo Transfer Of: " + MonthAndYear(m.AlimonyResults.AlimonyTransferMo)));

    // The case as it was: the earned income's own text, and the current alimony box untouched.
    f13.PayerEarned.SetText(Q(fig.SavedPayerEarned));
    RefreshPayerIncome();
    CalculateCS();
}

void FormBonusCS::ButtonPlus2_Click()
{
    ShowBonusHelp(this);
}

void FormBonusCS::PrintTest_Click()
{
    CommonDialog1.Flags = 0x80004;  // no printing to a file, no choice of a selection
    CommonDialog1.FromPage = 1;
    CommonDialog1.ToPage = 1;
    CommonDialog1.Min = 1;
    CommonDialog1.Max = 1;
    if (!CommonDialog1.ShowPrinter())
        return;  // cancelled: nothing printed, nothing said
    Printer().UsePrinter(SelectedPrinter());
    if (!PrintBonusCS())
        ShowMessage(QStringLiteral("The Bonus Calculation Could Not Be Printed. Please Check The Printer And Try Again."),
                    0, QStringLiteral("Printer Error"));
}

bool FormBonusCS::PrintBonusCS()
{
    using Unit = PrinterObject::ScaleUnit;
    PrinterObject& printer = Printer();
    const CSBonusFigures& fig = TheCSBonusFigures();

    ResetPrinterFont();
    printer.SetOrientation(PageOrientation::Portrait);
    printer.SetScaleMode(Unit::Millimeters);

    printer.SetFontSize(14);
    printer.SetCurrentY(10);
    printer.SetCurrentX(40);
    printer.SetFontName(QStringLiteral("Tahoma"));
    printer.Print(QStringLiteral("CHILD SUPPORT BONUS CALCULATOR"));
    printer.Print();
    printer.Print();

    printer.SetFontSize(12);
    const QString caseName = FormInstance<Form1>().ClaimantName.Text();
    if (caseName.isEmpty() || caseName == QLatin1String(" ")) {
        printer.Print();
    } else {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("Case Name:  "), caseName});
        printer.Print();
    }

    const PreparerLines preparer = PreparerLines::Read();
    printer.SetFontSize(8);
    if (preparer.PrintName) {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("    Prepared By:  ") + Q(preparer.Name)});
    }
    if (preparer.PrintOffice) {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("    Office:  ") + Q(preparer.Office)});
    }
    if (preparer.PrintDate) {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("    Date:  ") + Q(runtime::ShortDate())});
    }
    printer.Print();
    printer.Print();

    printer.SetFontName(QStringLiteral("Tahoma"));
    printer.SetFontSize(10);
    auto line = [&](const std::string& text) {
        printer.SetCurrentX(17);
        printer.Print(Q(text));
    };
    line("Other Party's Average Yearly Bonus = " + M(fig.AvgBonusYr) + "/Yr");
    printer.Print();
    line("PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = " +
         runtime::Format(static_cast<double>(fig.BonusTransferShare) * 100.0, "###.#0") + "%");
    printer.Print();
    line("Child Support/Mo Without Bonus = " + MonthAndYear(fig.CSNoBonusMo));
    line("Child Support/Mo With Estimated Bonus = " + MonthAndYear(fig.CSWithBonusMo));
    printer.Print();
    line("Difference In Support Amounts/Mo = " + MonthAndYear(fig.CSBonusDiffMo));
    printer.Print();
    printer.Print();
    printer.Print();

    printer.SetFontSize(8);
    static constexpr const char* kNote[] = {
        "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a "
        "percentage to be applied against",
        "the gross bonus when it is paid. The same percentage can serve either transfer, or both, and it avoids "
        "costly look-backs at each bonus",
        "and the expert help they call for. The percentages slide a little with the level of the bonus; the effect "
        "is nominal unless the bonus",
        "can range very widely, and it usually costs the parties far less than the alternatives would. We suggest "
        "calculating once with a low",
        "and once with a high estimate of the bonus, based on its history and the best evidence available, to see "
        "the range of the error, which",
        "is usually less than one half of one percent. The two percentages can then be evened out so that the "
        "result is side-neutral and favours",
        "neither party. The program's documentation says more about bonus calculations, among other things, how a "
        "percentage can be tiered by",
        "ranges of the bonus, why the percentage does not step down as children leave the order, and how a bonus of "
        "the payee is to be treated.",
    };
    for (const char* text : kNote) {
        printer.SetCurrentX(17);
        printer.Print(QString::fromLatin1(text));
    }
    return printer.EndDoc();
}
