// The parenting-time window's printout: one page straight to the printer with the case name, the
// preparer lines, and inside one frame the overnights per child, the average overnights by
// family size and the shared sum-of-days factors by family size; two notes close the page.
// Positions in millimetres from the printable area's top-left corner.
#include "parenting/Form16.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/Prefs.h"
#include "shell/SharedProcs.h"

#include <algorithm>
#include <array>
#include <exception>

using namespace platform;

namespace {

constexpr double kMargin = 15;     // top line, header lines and notes
constexpr double kLabels = 17;     // first table column
constexpr double kClaimant = 75;   // second column
constexpr double kOther = 115;     // third column
constexpr double kFrameRight = 191;

// First-table rows from the oldest child present down to the youngest, by number of minors.
const std::array<std::array<const char*, 6>, 6> kChildRows = {{
    {"Only Child"},
    {"Oldest Child", "Youngest Child"},
    {"Oldest Child", "Middle Child", "Youngest Child"},
    {"Oldest Child", "2nd Oldest Child", "2nd Youngest Child", "Youngest Child"},
    {"Oldest Child", "2nd Oldest Child", "Middle Child", "2nd Youngest Child", "Youngest Child"},
    {"Oldest Child", "2nd Oldest Child", "3rd Oldest Child", "Middle Child", "2nd Youngest Child", "Youngest Child"},
}};

QString FamilySize(int k, bool sixOrMore)
{
    if (k == 1)
        return QStringLiteral("1 Child");
    if (k == 6)
        return sixOrMore ? QStringLiteral("6 or More Children") : QStringLiteral("6 Children");
    return QStringLiteral("%1 Children").arg(k);
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The rectangle's line width in printer dots: 5 at 300 dots per inch, in proportion above, never
// thinner than 3.
int FrameLineWidth(int dotsPerInch)
{
    const double f = std::max(dotsPerInch / 300.0, 0.6);
    return static_cast<int>(runtime::RoundHalfEven(5.0 * f));
}

} // namespace

void Form16::PrintParentingTime_Click()
{
    EndEntry();  // a box left empty or half-typed is settled before anything is printed
    // A cancelled dialog, or a printer that fails, ends the command without a word.
    CommonDialog1.CancelError = true;
    try {
        CommonDialog1.Flags = cdl::PDDisablePrintToFile | cdl::PDNoSelection;
        CommonDialog1.Copies = 1;
        CommonDialog1.FromPage = 1;
        CommonDialog1.ToPage = 1;
        CommonDialog1.Max = 1;
        CommonDialog1.ShowPrinter();
        Printer().UsePrinter(SelectedPrinter());
        PrintTime();
    } catch (const std::exception&) {
    }
    CommonDialog1.CancelError = false;
}

void Form16::PrintTime()
{
    AssignTierVars();
    CalculateAvTime();
    CalculateTierTotal();
    ResetPrinterFont();

    CaseModel& m = TheModel();
    const Form1& caseWindow = FormInstance<Form1>();
    const int n = Minors();
    PrinterObject& p = Printer();
    const auto at = [&p](double x, const QString& text) {
        p.SetCurrentX(x);
        p.PrintText(text);
    };
    const auto line = [&p](double x, const QString& text) {
        p.SetCurrentX(x);
        p.Print(text);
    };
    // A line the user's texts may make longer than the page: kept inside it.
    const auto within = [&p](double x, const QString& text) {
        p.SetCurrentX(x);
        p.PrintWithin({text});
    };

    p.SetOrientation(PageOrientation::Portrait);
    p.SetScaleMode(PrinterObject::ScaleUnit::Millimeters);
    const int frameWidth = FrameLineWidth(p.PrintQuality());
    p.SetCurrentY(kMargin);
    p.SetFontSize(12);
    const QString caseName = caseWindow.ClaimantName.Text();
    if (!caseName.isEmpty() && caseName != QStringLiteral(" "))
        within(kMargin, QStringLiteral("Case Name:  ") + caseName);

    m.ReportPreparerName = prefs::Get(prefs::AppMd, "PreparerName");
    m.ReportPreparerOffice = prefs::Get(prefs::AppMd, "PreparerOffice");
    p.SetFontSize(10);
    if (prefs::Get(prefs::AppMd, "NameCheck") != "No")
        within(kMargin, QStringLiteral("    Prepared By:  ") + Q(m.ReportPreparerName));
    if (prefs::Get(prefs::AppMd, "OfficeCheck") != "No")
        within(kMargin, QStringLiteral("    Office:  ") + Q(m.ReportPreparerOffice));
    if (prefs::Get(prefs::AppMd, "DateCheck") != "No")
        within(kMargin, QStringLiteral("    Date:  ") + Q(runtime::ShortDate()));
    p.SetFontSize(12);
    p.Print();
    p.Print();

    p.SetFontName(QStringLiteral("Tahoma"));
    p.SetFontSize(8);
    p.SetDrawWidth(frameWidth);
    const double frameTop = p.CurrentY();
    p.Print();

    // A table's bold heading: its title and column captions, then what the rows are by, with the
    // parents' numbers under the columns when the case window asks which parent is which.
    const bool parentLabels = caseWindow.OptionMother.Visible();
    const bool claimantIsParent1 = caseWindow.OptionMother.Value();
    const auto heading = [&](const char* title, const char* claimant, const char* other, const char* by) {
        p.SetFontBold(true);
        at(kLabels, QString::fromUtf8(title));
        at(kClaimant, QString::fromUtf8(claimant));
        line(kOther, QString::fromUtf8(other));
        at(kLabels, QString::fromUtf8(by));
        if (parentLabels) {
            at(kClaimant, claimantIsParent1 ? QStringLiteral("(Parent 1)") : QStringLiteral("(Parent 2)"));
            line(kOther, claimantIsParent1 ? QStringLiteral("(Parent 2)") : QStringLiteral("(Parent 1)"));
        }
        p.Print();
        p.SetFontBold(false);
    };
    const auto row = [&](const QString& label, const std::string& claimant, const std::string& other) {
        at(kLabels, label);
        at(kClaimant, Q(claimant));
        line(kOther, Q(other));
    };

    heading("Parenting Time", "Claimant's Nights", "Other Party's Nights", "(By Child)");
    for (int i = n - 1; i >= 0; --i)
        row(QString::fromUtf8(kChildRows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(n - 1 - i)]),
            runtime::Format(m.ClaimChildNights[i], "###.0"), runtime::Format(m.PayerChildNights[i], "###.0"));

    p.Print();
    p.Print();
    heading("Average Parenting Time", "Claimant's Av. Nights", "Other Party's Av. Nights", "(By Family Size)");
    for (int k = n; k >= 1; --k)
        row(FamilySize(k, true), runtime::Format(m.ClaimTierNights[k], "###.0"),
            runtime::Format(m.PayerTierNights[k], "###.0"));

    p.Print();
    p.Print();
    heading("Shared Sum of Days Factor", "Claimant's Factor", "Other Party's Factor", "(By Family Size)");
    for (int k = n; k >= 1; --k) {
        const float both = m.ClaimTierNights[k] + m.PayerTierNights[k];
        row(FamilySize(k, false), runtime::Format(m.ClaimTierNights[k] / both, "###.##0"),
            runtime::Format(m.PayerTierNights[k] / both, "###.##0"));
    }

    p.Print();
    p.Print();
    p.SetFillStyle(1);
    p.Box(kMargin, frameTop, kFrameRight, p.CurrentY());

    p.Print();
    p.Print();
    p.SetFontSize(8);
    line(kMargin, QStringLiteral("Note: Claimant's Factor Equals: (Claimant's Av. Nights) Divided By (365 Nights)"));
    line(kMargin,
         QStringLiteral("Note: Other Party's Factor Equals: (Other Party's Av. Nights) Divided By (365 Nights)"));
    p.EndDoc();
}
