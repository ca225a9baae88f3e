#include "income/Form23.h"

#include "income/Form12.h"
#include "income/Form13.h"
#include "incomecalc/Imputation.h"
#include "incomecalc/IncomeTotals.h"
#include "platform/Forms.h"
#include "platform/Layout.h"
#include "runtime/NumberFormat.h"
#include "model/TheModel.h"

using namespace platform;
using namespace runtime;

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

double Figure(const TextBox& box) { return ::ReadFigure(box.Text().toStdString()); }

// The keyboard order, section by section from the top; in a section the choices on the left
// before the figures on the right.
constexpr LayoutRow kForm23KeyboardOrder[] = {
    KeyRow("DoNotImpute").Tab(0),   KeyRow("DoNot").Tab(1),         KeyRow("WageImpute").Tab(2),
    KeyRow("WageCombo").Tab(3),     KeyRow("Hourly").Tab(4),        KeyRow("MoMin").Tab(5),
    KeyRow("YrMin").Tab(6),         KeyRow("MedianImpute").Tab(7),  KeyRow("Option1").Tab(8),
    KeyRow("Option2").Tab(9),       KeyRow("CPSAll").Tab(10),       KeyRow("CPSFull").Tab(11),
    KeyRow("AgeCombo").Tab(12),     KeyRow("GrossMedian").Tab(13),  KeyRow("GrossMedianYr").Tab(14),
    KeyRow("History").Tab(15),
};

} // namespace

Form23::Form23() : Form(QStringLiteral("Form23"))
{
    SetCaption(QStringLiteral("Impute Income"));
    SetClientSize(7800, 6700);
    SetFixedDialog(true);

    Frame1.Move(60, 60, 7680, 6580);
    Frame1.SetCaption(QString());

    DoNotImpute.Move(120, 150, 3000, 300);
    DoNotImpute.SetCaption(QStringLiteral("Do Not Impute"));
    DoNotImpute.SetValue(true);
    DoNotImpute.SetFontBold(true);
    DoNot.Move(120, 480, 7440, 1000);
    DoNot.SetMultiLine(true);
    DoNot.SetScrollBars(2);
    DoNot.SetLocked(true);
    DoNot.SetText(QStringLiteral(
        "If either of the Income Imputation Options are selected below, then this party's income will be Imputed "
        "and entered as Earned Wages. The Median Income Tables are based on the US Bureau of Census Current "
        "Population Survey (CPS) published in 2023 using 2022 data. Minimum Wage for each state is current as of "
        "1/1/2024. 40 Hour work week is assumed.\n"));
    Line3.SetPoints(0, 1600, 7680, 1600);

    WageImpute.Move(120, 1700, 4200, 300);
    WageImpute.SetCaption(QStringLiteral("Impute Using 2024 State Min Wage"));
    WageImpute.SetFontBold(true);
    Label2.Move(240, 2080, 2600, 255);
    Label2.SetCaption(QStringLiteral("Select State"));
    WageCombo.Move(240, 2360, 3300, 315);
    WageCombo.SetStyle(ComboBox::DropDownCombo);
    WageCombo.SetText(QStringLiteral("Maryland"));
    Label3.Move(3700, 2080, 2200, 255);
    Label3.SetCaption(QStringLiteral("Minimum Hourly Wage Rate"));
    Hourly.Move(6000, 2040, 1500, 300);
    Label6.Move(3700, 2440, 2200, 255);
    Label6.SetCaption(QStringLiteral("Minimum Gross Income/Mo."));
    MoMin.Move(6000, 2400, 1500, 300);
    Label7.Move(3700, 2800, 2200, 255);
    Label7.SetCaption(QStringLiteral("Minimum Gross Income/Yr."));
    YrMin.Move(6000, 2760, 1500, 300);
    Line1.SetPoints(0, 3200, 7680, 3200);

    MedianImpute.Move(120, 3300, 5600, 300);
    MedianImpute.SetCaption(QStringLiteral("Impute Using 2023 US Census Median Income Tables"));
    MedianImpute.SetFontBold(true);
    Frame2.Move(240, 3660, 1400, 720);
    Frame2.SetCaption(QString());
    Option1.Move(120, 120, 1100, 255);
    Option1.SetCaption(QStringLiteral("Male"));
    Option1.SetValue(true);
    Option2.Move(120, 400, 1100, 255);
    Option2.SetCaption(QStringLiteral("Female"));
    Frame3.Move(1760, 3660, 2500, 720);
    Frame3.SetCaption(QString());
    CPSAll.Move(120, 120, 2300, 255);
    CPSAll.SetCaption(QStringLiteral("All Workers (FT and  PT)"));
    CPSAll.SetValue(true);
    CPSFull.Move(120, 400, 2300, 255);
    CPSFull.SetCaption(QStringLiteral("Only Full Time Workers"));
    Label1.Move(240, 4530, 600, 255);
    Label1.SetCaption(QStringLiteral("Age"));
    AgeCombo.Move(840, 4500, 1300, 315);
    AgeCombo.SetStyle(ComboBox::DropDownCombo);
    AgeCombo.SetText(QStringLiteral("15-24"));
    Label5.Move(4320, 3720, 1660, 255);
    Label5.SetCaption(QStringLiteral("Median Gross Income/Mo."));
    GrossMedian.Move(6000, 3680, 1500, 300);
    Label8.Move(4320, 4080, 1660, 255);
    Label8.SetCaption(QStringLiteral("Median Gross Income/Yr."));
    GrossMedianYr.Move(6000, 4040, 1500, 300);
    Line2.SetPoints(0, 5000, 7680, 5000);

    Label4.Move(120, 5100, 7400, 255);
    Label4.SetCaption(QStringLiteral("Note on using Historical Earnings to Impute Income"));
    Label4.SetFontBold(true);
    History.Move(120, 5400, 7440, 1050);
    History.SetMultiLine(true);
    History.SetScrollBars(2);
    History.SetLocked(true);
    History.SetText(QStringLiteral(
        "By using the \"Entry Time Period\" Menu at the top of the Tabbed Income Entry Form, you can impute income "
        "by entering Historical Earnings for this party under any time frame (Hourly, Weekly, Semi-Weekly, "
        "Monthly, or Yearly). \n"));

    for (TextBox* box : {&Hourly, &MoMin, &YrMin, &GrossMedian, &GrossMedianYr})
        box->SetLocked(true);
    // Design state: only "Do Not Impute" in use; the yearly figures and the note always greyed.
    for (Control* c : std::initializer_list<Control*>{&Label2, &Label3, &Label6, &Label7, &WageCombo, &Hourly, &MoMin,
                                                      &Option1, &Option2, &CPSAll, &CPSFull, &Label1, &Label5, &Label8,
                                                      &AgeCombo, &GrossMedian, &YrMin, &GrossMedianYr, &History})
        c->SetEnabled(false);

    ApplyLayout(*this, kForm23KeyboardOrder);

    DoNotImpute.Click = [this] { DoNotImpute_Click(); };
    WageImpute.Click = [this] { WageImpute_Click(); };
    MedianImpute.Click = [this] { MedianImpute_Click(); };
    WageCombo.Click = [this] { WageCombo_Click(); };
    AgeCombo.Click = [this] { AgeCombo_Click(); };
    CPSAll.Click = [this] { CPSAll_Click(); };
    CPSFull.Click = [this] { CPSFull_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
}

void Form23::Form_Load()
{
    for (const MinimumWageRow& row : kMinimumWageTable)
        WageCombo.AddItem(Q(row.Jurisdiction));
    for (std::string_view band : kMedianAgeBands)
        AgeCombo.AddItem(Q(band));
    // Adding the items leaves the design texts as they were.
    WageCombo.SetText(QStringLiteral("Maryland"));
    AgeCombo.SetText(QStringLiteral("15-24"));
    LookupMedianIncome();
    WageCombo_Click();
}

void Form23::SetBandStates(int chosen)
{
    DoNot.SetEnabled(chosen == 0);
    for (Control* c : std::initializer_list<Control*>{&Label2, &Label3, &Label6, &Label7})
        c->SetEnabled(chosen == 1);
    WageCombo.SetEnabled(chosen == 1);
    Hourly.SetEnabled(chosen == 1);
    MoMin.SetEnabled(chosen == 1);
    Option1.SetEnabled(chosen == 2);
    Option1.SetValue(true);  // a disabled option can still be chosen from code
    Option2.SetEnabled(chosen == 2);
    for (Control* c : std::initializer_list<Control*>{&Label1, &Label5, &Label8})
        c->SetEnabled(chosen == 2);
    GrossMedian.SetEnabled(chosen == 2);
    AgeCombo.SetEnabled(chosen == 2);
    CPSAll.SetEnabled(chosen == 2);
    CPSFull.SetEnabled(chosen == 2);
}

void Form23::DoNotImpute_Click()
{
    userChoseOption_ = true;
    SetBandStates(0);
}

void Form23::WageImpute_Click()
{
    userChoseOption_ = true;
    SetBandStates(1);
}

void Form23::MedianImpute_Click()
{
    userChoseOption_ = true;
    SetBandStates(2);
}

void Form23::WageCombo_Click()
{
    if (const auto wage = MinimumWageFor(WageCombo.Text().toStdString()))
        Hourly.SetText(Q(*wage));
    const double hourly = Figure(Hourly);
    MoMin.SetText(QString::fromStdString(Format(MinimumWageMonthly(hourly), "$###,##0")));
    YrMin.SetText(QString::fromStdString(Format(MinimumWageYearly(hourly), "$###,##0")));
}

void Form23::AgeCombo_Click() { LookupMedianIncome(); }
void Form23::CPSAll_Click() { LookupMedianIncome(); }
void Form23::CPSFull_Click() { LookupMedianIncome(); }
void Form23::Option1_Click() { LookupMedianIncome(); }
void Form23::Option2_Click() { LookupMedianIncome(); }

void Form23::LookupMedianIncome()
{
    const std::string band = AgeCombo.Text().toStdString();
    auto lookup = [&](MedianGroup group) {
        std::optional<std::string_view> cell;
        if (Option1.Value())
            cell = MedianIncomeFor(group, MedianSex::Male, band);
        else if (Option2.Value())
            cell = MedianIncomeFor(group, MedianSex::Female, band);
        if (cell)
            GrossMedianYr.SetText(Q(*cell));
    };
    if (CPSAll.Value())
        lookup(MedianGroup::AllWorkers);
    if (CPSFull.Value())
        lookup(MedianGroup::FullTime);
    double yearly = 0.0;
    if (ParseNumber(GrossMedianYr.Text().toStdString(), yearly))
        GrossMedian.SetText(QString::fromStdString(Format(MedianMonthly(yearly), "$##,###")));
}

void Form23::Form_Unload(int& /*Cancel*/)
{
    // A dialog only looked at changes nothing: "Do Not Impute" applies only when chosen.
    if (!userChoseOption_)
        return;
    IncomeWindow* window = nullptr;
    float* earned = nullptr;
    if (ImputedParty == "Claimant") {
        window = &FormInstance<Form12>();
        earned = &TheModel().ClaimIncome.EarnedAmt;
    } else if (ImputedParty == "Other Party") {
        window = &FormInstance<Form13>();
        earned = &TheModel().PayerIncome.EarnedAmt;
    } else {
        return;
    }
    const ImputeChoice choice = WageImpute.Value()     ? ImputeChoice::MinimumWage
                                : MedianImpute.Value() ? ImputeChoice::CensusMedian
                                                       : ImputeChoice::DoNotImpute;
    const ImputationOutcome outcome =
        ImputeEarnedIncome(choice, Hourly.Text().toStdString(), GrossMedianYr.Text().toStdString());
    // The period switch comes first, so the imputed amount is not rescaled by it.
    if (outcome.SwitchTo == IncomePeriod::Monthly)
        window->Monthly_Click();
    else if (outcome.SwitchTo == IncomePeriod::Yearly)
        window->Yearly_Click();
    *earned = outcome.EarnedAmt;
}

std::span<const LayoutRow> Form23::DesignLayout()
{
    return kForm23KeyboardOrder;
}
