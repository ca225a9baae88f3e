// Each party's state and county on the case window. The state choice lays out the party's row:
// Maryland shows the county row (the computations work out the state and county tax), any other
// state the yearly amount box. The county picked becomes the party's county tax code at once.
// Case files hold the county by its name; a name saved before a county's spelling was put right
// shows as the county's right name and keeps its code.
//
// Both are lists the user picks from, never types into: a typed county would leave the code of
// the county picked before, and a typed state other than exactly "Maryland" would tax the party
// with an amount nobody entered. A text that is not in a list (read from a case file) becomes
// "Other", or "Select County" with no code.
#include "caseentry/Form1.h"

#include "model/TheModel.h"

#include <QLatin1String>

#include <utility>

namespace {

const QString kMaryland = QStringLiteral("Maryland");
const QString kOther = QStringLiteral("Other");
const QString kNoCounty = QStringLiteral("Select County");

// The county list and each entry's code; five jurisdictions share "1R".
constexpr std::pair<const char*, const char*> kCountyCodes[] = {
    {"Allegany County", "6R"},     {"Anne Arundel County", "7R"},   {"Baltimore City", "1R"},
    {"Baltimore County", "5R"},    {"Calvert County", "14R"},       {"Caroline County", "1R"},
    {"Carroll County", "3R"},      {"Cecil County", "21R"},         {"Charles County", "8R"},
    {"Dorchester County", "12R"},  {"Frederick County", "9R"},      {"Garrett County", "13R"},
    {"Harford County", "10R"},     {"Howard County", "1R"},         {"Kent County", "4R"},
    {"Montgomery County", "1R"},   {"NonResident", "20R"},          {"Prince George's County", "19R"},
    {"Queen Anne's County", "1R"}, {"Somerset County", "15R"},      {"St. Mary's County", "11R"},
    {"Talbot County", "16R"},      {"Washington County", "2R"},     {"Wicomico County", "17R"},
    {"Worcester County", "18R"},
};

// Names earlier case files may hold, and the list's name for the same county.
constexpr std::pair<const char*, const char*> kFormerCountyNames[] = {
    {"Alleghany County", "Allegany County"},
};

} // namespace

QString Form1::CurrentCountyName(const QString& county)
{
    for (const auto& [former, current] : kFormerCountyNames)
        if (county == QLatin1String(former))
            return QLatin1String(current);
    return county;
}

QString Form1::CountyTaxCode(const QString& county)
{
    for (const auto& [name, code] : kCountyCodes)
        if (county == QLatin1String(name))  // exact: case and blanks count
            return QLatin1String(code);
    return {};
}

void Form1::StateChosen(ComboBox& state, TextBox& amount, Label& caption, Label& rule, ComboBox& county)
{
    if (state.Text() != kMaryland && state.Text() != kOther)
        state.SetText(kOther);
    if (state.Text() == kMaryland) {
        amount.SetVisible(false);
        amount.SetText(QString());
        caption.SetVisible(true);
        rule.SetVisible(true);
        county.SetVisible(true);
        return;
    }
    // Coming from Maryland the amount starts at $0; "Other" again keeps what was typed.
    if (!amount.Visible())
        amount.SetText(QStringLiteral("$0"));
    amount.SetVisible(true);
    caption.SetVisible(false);
    rule.SetVisible(false);
    county.SetVisible(false);
}

void Form1::CountyChosen(ComboBox& county, std::string& code)
{
    // The code always matches what the box shows; the state choice never touches it.
    const QString name = CurrentCountyName(county.Text());
    if (name != county.Text())
        county.SetText(name);
    const QString found = CountyTaxCode(name);
    if (found.isEmpty())
        county.SetText(kNoCounty);
    code = found.toStdString();
}

void Form1::ClaimStateTaxCombo_Click()
{
    StateChosen(ClaimStateTaxCombo, ClaimStateTax, Label25, Label21, ClaimLocalTaxCombo);
}

void Form1::PayerStateTaxCombo_Click()
{
    StateChosen(PayerStateTaxCombo, PayerStateTax, Label22, Label26, PayerLocalTaxCombo);
}

void Form1::ClaimLocalTaxCombo_Click()
{
    CountyChosen(ClaimLocalTaxCombo, TheModel().ClaimCountyCode);
}

void Form1::PayerLocalTaxCombo_Click()
{
    CountyChosen(PayerLocalTaxCombo, TheModel().PayerCountyCode);
}
