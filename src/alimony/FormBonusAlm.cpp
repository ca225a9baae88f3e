/*
 * Works out what share of the Other party's average yearly bonus the alimony recommendation moves
 * to the Claimant. Calculate Transfer checks the typed bonus and writes wages plus bonus into the
 * Other party's income window. It runs child support, case score and alimony with no alimony in
 * force, then puts the saved wages back and runs them again. The two suggested awards, their
 * difference and that difference over the bonus go into the shared figures, which ShowFigures
 * displays and PrintBonusAlm prints.
 */
#include "alimony/FormBonusAlm.h"

#include "alimony/AlimonyDrawing.h"
#include "alimony/AlimonyRun.h"
#include "alimony/Form3.h"
#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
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
#include "shell/Prefs.h"
#include "shell/SharedProcs.h"

#include <cmath>
#include <optional>

using namespace platform;

namespace {

namespace ds = design;

// Tab order runs from the bonus box Text2 to Calculate Transfer, then About This Calculator, then
// the locked share box Text1. Picture1 takes the result lines in a small bold font.
constexpr LayoutRow kFormBonusAlmLayout[] = {
    Row("Frame1", ds::GroupFrame, "Average Bonus", 120, 60, 6960, 1320),
    Row("Label2", ds::PlainLabel, "Other Party's Average Yearly Bonus ", 120, 345, 3840, 210),
    Row("Text2", ds::EntryBox, 4020, 300, 1800, 285).Max(16).Tab(0),
    Row("ButtonPlus2", ds::PushButton, "About This Calculator", 120, 780, 2700, 375).Tab(2),
    Row("ButtonPlus1", ds::PushButton, "Calculate Transfer", 4020, 780, 2700, 375).Tab(1),
    Row("Frame2", ds::GroupFrame, "Transfer", 120, 1440, 6960, 1980),
    Row("Label1", ds::PlainLabel, "% Of Yearly Bonus To Transfer As Alimony To Claimant ", 120, 345, 4200, 210),
    Row("Text1", ds::LockedBox, 4380, 300, 1440, 285).Tab(3),
    Row("Picture1", ds::ResultPicture, 120, 720, 6720, 1140).Font(6.0f).Bold(),
};

constexpr const char* kRefusal = "Please ReEnter The Other Party's Average Yearly Bonus";

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// M(x) of the window and the printout: whole dollars, no grouping.
std::string M(float amount)
{
    return runtime::Format(amount, "$####0");
}

// The Other party's wages with the bonus, as plain number text its income box reads back to the
// same single-precision amount (seven significant digits at most, never an exponent).
std::string PlainAmountText(float amount)
{
    return runtime::Format(amount, "0.######");
}

// The bonus typed, and the wages text with it, when the income box can take that sum.
struct BonusEntry {
    float Bonus = 0.0f;
    std::string WagesWithBonus;
};
// Refuses anything that is not a positive amount within kMaxAmount; NaN fails the !(> 0) test. The
// float check catches a tiny positive double that becomes 0 in single precision. The sum with the
// current earned amount must be finite and parse back as a yearly amount. Example: earned 50,000
// plus a bonus of 12,500 gives the text "62500".
std::optional<BonusEntry> ReadBonus(const QString& typed)
{
    // Dollars, "$" and thousands commas; "5,5", "1e3", "50%" and "&H10" are no bonus.
    const std::optional<double> value = figures::Value(typed, {.Negative = false, .Currency = true});
    if (!value || !(*value > 0.0) || *value > kMaxAmount)
        return std::nullopt;
    BonusEntry entry;
    entry.Bonus = static_cast<float>(*value);
    if (!(entry.Bonus > 0.0f))
        return std::nullopt;
    const float sum = TheModel().PayerIncome.EarnedAmt + entry.Bonus;
    entry.WagesWithBonus = PlainAmountText(sum);
    float readBack = 0.0f;
    if (!std::isfinite(sum) || !ParseAmount(entry.WagesWithBonus, readBack, IncomePeriod::Yearly))
        return std::nullopt;
    return entry;
}

// The Other party's income record from its window, and both parties' business figures.
void RefreshPayerIncome()
{
    // Reads the window back into the model after its wages box changed, so the next computations
    // see the new wages. The two business windows are refreshed along with it.
    Form13& payer = FormInstance<Form13>();
    payer.AssignPopUpVars();
    payer.AddIncomeVars();
    payer.AssignDeductVars();
    FormInstance<Form26>().AssignNewVars();
    FormInstance<Form27>().AssignNewVars();
}

// The alimony road's three computations on the case as it now stands, with no alimony assumed.
void RunWithoutCurrentAlimony()
{
    // Blanks the case window's current transfer box and zeroes the award and monthly transfer, so
    // no earlier alimony enters the run. Child support, case score and alimony then run in this
    // order every time.
    FormInstance<Form1>().CurrentMaintTransfer.SetText(QString());
    AlimonyResult& a = TheModel().AlimonyResults;
    a.AlimonyAwardYr = 0.0f;
    a.AlimonyTransferMo = 0.0f;
    CalculateCS();
    CalculateCaseScore();
    CalculateAlimony();
}

} // namespace

AlimonyBonusFigures& TheAlimonyBonusFigures()
{
    // A function-local static made on first use and shared by the window and the printout. A
    // refused entry leaves it untouched, because ButtonPlus1_Click returns before writing to it.
    static AlimonyBonusFigures figures;
    return figures;
}

FormBonusAlm::FormBonusAlm() : Form("FormBonusAlm")
{
    SetCaption(QStringLiteral("Bonus Calculator"));
    SetClientSize(7200, 3540);
    SetFixedDialog(true);
    SetMinButton(false);
    SetMaxButton(false);
    ApplyLayout(*this, kFormBonusAlmLayout);
    figures::TakeFigureCorrections(Text2);
    ButtonPlus1.Click = [this] { ButtonPlus1_Click(); };
    ButtonPlus2.Click = [this] { ButtonPlus2_Click(); };
    PrintBonus.Click = [this] { PrintBonus_Click(); };
}

std::span<const LayoutRow> FormBonusAlm::DesignLayout()
{
    return kFormBonusAlmLayout;
}

void FormBonusAlm::ButtonPlus1_Click()
{
    const std::optional<BonusEntry> entry = ReadBonus(Text2.Text());
    if (!entry) {
        RefuseEntry(Text2, QString::fromLatin1(kRefusal), QStringLiteral("Entry Error"), true);
        return;
    }

    CaseModel& m = TheModel();
    AlimonyResult& a = m.AlimonyResults;
    AlimonyBonusFigures& fig = TheAlimonyBonusFigures();
    fig.AvgBonusYr = entry->Bonus;

    // What the restore must give back: the award in force, and its present value.
    const bool userAward = a.AwardOverrideFlag == "Y";
    const float awardInForce = a.AlimonyAwardYr;
    // A full copy of the results, kept only for the present-value fields put back below.
    const AlimonyResult before = a;

    Form13& payer = FormInstance<Form13>();
    // The wages text is kept as typed, not as parsed, so putting it back leaves the box exactly as
    // it was.
    fig.SavedPayerEarned = payer.PayerEarned.Text().toStdString();
    payer.PayerEarned.SetText(Q(entry->WagesWithBonus));
    RefreshPayerIncome();
    RunWithoutCurrentAlimony();
    fig.AlimonyWithBonusYr = a.SuggestedAwardYr;
    fig.CSWithBonusMo = a.EstChildSupportMo;

    // Without the bonus the scoring leaves the suggested award in force: both figures compared
    // are suggested awards, whatever award the user had put in force.
    payer.PayerEarned.SetText(Q(fig.SavedPayerEarned));
    RefreshPayerIncome();
    RunWithoutCurrentAlimony();
    fig.AlimonyNoBonusYr = a.SuggestedAwardYr;
    fig.CSNoBonusMo = a.EstChildSupportMo;

    // The second run leaves the model at the saved wages. A user award that was in force gets its
    // flag set again and is recomputed, so the results window ends with the same award.
    if (userAward) {
        a.AwardOverrideFlag = "Y";
        CalculateAlimonyWithUserAward(awardInForce);
    }
    Form3& results = FormInstance<Form3>();
    // The comparison is exact: only an award equal to the one in force before keeps its present
    // value. Any other award clears the results window's Picture8.
    if (a.AlimonyAwardYr == awardInForce) {
        // The same award: the present value worked out for it still holds.
        a.PresentValueAmt = before.PresentValueAmt;
        a.PVDurationYears = before.PVDurationYears;
        a.PVTaxRate = before.PVTaxRate;
        a.PVDiscountRate = before.PVDiscountRate;
    } else {
        PanelText(results, results.Picture8).Clear();
    }

    // Example: 27,000 without the bonus and 30,000 with it, on a bonus of 20,000, give a
    // difference of 3,000 and a share of 0.15. The division is safe from zero because ReadBonus
    // refused any bonus not above 0.
    fig.AlimonyBonusDiffYr = fig.AlimonyWithBonusYr - fig.AlimonyNoBonusYr;
    fig.BonusTransferShare = fig.AlimonyBonusDiffYr / fig.AvgBonusYr;
    ShowFigures();
}

void FormBonusAlm::ButtonPlus2_Click()
{
    ShowBonusHelp(this);
}

void FormBonusAlm::ShowFigures()
{
    const AlimonyBonusFigures& fig = TheAlimonyBonusFigures();
    Text1.SetText(Q(runtime::Format(fig.BonusTransferShare, "##.#0%")));
    // Monthly figures are the yearly ones over 12 before formatting, so 27,000 a year shows as
    // $2250 a month. Picture1 is cleared and refilled, and shown_ keeps the lines for ShownLines
    // until the next calculation.
    shown_ = {
        "Alimony/Mo Without Bonus: " + M(fig.AlimonyNoBonusYr / 12.0f) + " (" + M(fig.AlimonyNoBonusYr) + "/Yr)",
        "Alimony/Mo With Bonus: " + M(fig.AlimonyWithBonusYr / 12.0f) + " (" + M(fig.AlimonyWithBonusYr) + "/Yr)",
        "Difference In Alimony Recommendations/Mo: " + M(fig.AlimonyBonusDiffYr / 12.0f) + " (" +
            M(fig.AlimonyBonusDiffYr) + "/Yr)",
        "",
        "Child Support Amounts Used In The Alimony Calculations",
        "Child Support/Mo Without Bonus: " + runtime::Format(fig.CSNoBonusMo, "$##0"),
        "Child Support/Mo With Bonus: " + M(fig.CSWithBonusMo),
    };
    Picture1.Cls();
    for (const std::string& line : shown_)
        Picture1.Print(Q(line));
}

void FormBonusAlm::PrintBonus_Click()
{
    // A cancelled dialog, or a printer that fails, ends the command without a word.
    CommonDialog1.CancelError = true;
    // Offers one page only, without print-to-file or a selection. The chosen printer becomes the
    // program's printer before the printout starts, and the printout's result is not looked at.
    try {
        CommonDialog1.Flags = cdl::PDDisablePrintToFile | cdl::PDNoSelection;
        CommonDialog1.Copies = 1;
        CommonDialog1.FromPage = 1;
        CommonDialog1.ToPage = 1;
        CommonDialog1.Max = 1;
        CommonDialog1.ShowPrinter();
        Printer().UsePrinter(SelectedPrinter());
        PrintBonusAlm();
    } catch (const std::exception&) {
    }
    // Reset on every path, since the catch swallows the exception, so the setting does not outlast
    // this command.
    CommonDialog1.CancelError = false;
}

const std::vector<std::string>& FormBonusAlm::NoteLines()
{
    // Broken at fixed places: the printer does not wrap.
    static const std::vector<std::string> lines = {
        "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a "
        "percentage to be applied against",
        "the gross bonus as it is received. One percentage can serve either transfer, or both, and it spares the "
        "parties costly look-backs and",
        "the help of experts year after year. The percentages slide a bit with the level of the bonus; the effect "
        "is nominal unless the range of",
        "the bonus is very large, and even then it usually costs the parties less than the alternatives. It is "
        "advisable to run the calculation",
        "with a low and a high estimate of the bonus, based on its history and the best evidence available, to see "
        "the range of error, which is",
        "usually less than one half of one percent. The percentages found for the low and the high estimate can "
        "then be evened out, so that the",
        "result favors neither side. The same percentage can also be found by hand, from the results with and "
        "without the bonus, and it can be",
        " tiered by ranges of the bonus when the bonus varies widely. The program's documentation has more on bonus "
        "calculations of this kind.",
    };
    return lines;
}

bool FormBonusAlm::PrintBonusAlm()
{
    CaseModel& m = TheModel();
    const AlimonyBonusFigures& fig = TheAlimonyBonusFigures();
    // Starts from the program's default printer font, then sets portrait and millimetres, so every
    // X and Y below is in millimetres.
    ResetPrinterFont();
    PrinterObject& p = Printer();
    p.SetOrientation(PageOrientation::Portrait);
    p.SetScaleMode(PrinterObject::ScaleUnit::Millimeters);

    p.SetFontSize(14);
    p.SetCurrentY(10);
    p.SetCurrentX(40);
    p.SetFontName(QStringLiteral("Tahoma"));
    p.Print(QStringLiteral("ALIMONY BONUS CALCULATOR"));
    p.Print();
    p.Print();

    p.SetFontSize(12);
    const QString caseName = FormInstance<Form1>().ClaimantName.Text();
    // A blank case name, empty or a single space, prints an empty line in its place.
    if (caseName.isEmpty() || caseName == QStringLiteral(" ")) {
        p.Print();
    } else {
        p.SetCurrentX(15);
        p.PrintWithin({QStringLiteral("Case Name:  "), caseName});
    }

    // Preparer name and office are read from the preferences into the model at every printout, so
    // a change there shows on the next print.
    m.ReportPreparerName = prefs::Get(prefs::AppMd, "PreparerName");
    m.ReportPreparerOffice = prefs::Get(prefs::AppMd, "PreparerOffice");
    p.SetFontSize(8);
    auto line = [&p](double x, const std::string& text) {
        p.SetCurrentX(x);
        p.PrintWithin({Q(text)});
    };
    // Each of the three lines is left out only when its preference reads exactly "No"; any other
    // value prints it.
    if (prefs::Get(prefs::AppMd, "NameCheck") != "No")
        line(15, "    Prepared By:  " + m.ReportPreparerName);
    if (prefs::Get(prefs::AppMd, "OfficeCheck") != "No")
        line(15, "    Office:  " + m.ReportPreparerOffice);
    if (prefs::Get(prefs::AppMd, "DateCheck") != "No")
        line(15, "    Date:  " + runtime::ShortDate());
    p.Print();
    p.Print();

    p.SetFontName(QStringLiteral("Tahoma"));
    p.SetFontSize(10);
    constexpr double kBodyX = 17;
    line(kBodyX, "Other Party's Average Yearly Bonus = " + M(fig.AvgBonusYr) + "/Yr");
    p.Print();
    line(kBodyX, "PerCent Of Yearly Bonus To Transfer As Alimony To Claimant = " +
                     runtime::Format(fig.BonusTransferShare * 100.0f, "###.#0") + "%");
    p.Print();
    line(kBodyX, "Alimony Per Mo. Without Bonus = " + M(fig.AlimonyNoBonusYr / 12.0f) + " (" +
                     M(fig.AlimonyNoBonusYr) + "/Yr)");
    line(kBodyX, "Alimony Per Mo. With Estimated Bonus = " + M(fig.AlimonyWithBonusYr / 12.0f) + " (" +
                     M(fig.AlimonyWithBonusYr) + "/Yr)");
    p.Print();
    line(kBodyX, "Difference In Alimony Amounts Per Mo. = " + M(fig.AlimonyBonusDiffYr / 12.0f) + " (" +
                     M(fig.AlimonyBonusDiffYr) + "/Yr)");
    p.Print();
    p.Print();
    line(kBodyX, "Child Support Amounts Used In The Alimony/Maintenance Calculations ");
    // Yearly child support is the monthly figure times 12: $500 a month prints beside $6000 a
    // year.
    line(kBodyX, "Child Support/Mo Without Bonus = " + runtime::Format(fig.CSNoBonusMo, "$##0") + " (" +
                     M(fig.CSNoBonusMo * 12.0f) + "/Yr)");
    line(kBodyX, "Child Support/Mo With Bonus = " + M(fig.CSWithBonusMo) + " (" + M(fig.CSWithBonusMo * 12.0f) +
                     "/Yr)");
    p.Print();
    p.Print();
    p.Print();

    p.SetFontSize(8);
    // The closing note goes out in 8 point at the body's left margin, one printed line per entry
    // of NoteLines.
    for (const std::string& note : NoteLines())
        line(kBodyX, note);
    return p.EndDoc();
}
