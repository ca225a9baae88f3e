// Each party's state and county on the case window: the row each state choice lays out, the
// county tax code of every county, and lists that can only be picked from, so the code always
// belongs to the county shown.
#include "CaseWindowTest.h"

#include <QComboBox>

#include <string>

using namespace platform;
namespace ht = platform::testing;

namespace {

class JurisdictionTest : public CaseWindowTest {};

TEST_F(JurisdictionTest, EveryCountyGivesItsCode)
{
    struct Case {
        const char* county;
        const char* code;
    };
    const Case cases[] = {
        {"Allegany County", "6R"},      {"Anne Arundel County", "7R"},  {"Baltimore City", "1R"},
        {"Baltimore County", "5R"},     {"Calvert County", "14R"},      {"Caroline County", "1R"},
        {"Carroll County", "3R"},       {"Cecil County", "21R"},        {"Charles County", "8R"},
        {"Dorchester County", "12R"},   {"Frederick County", "9R"},     {"Garrett County", "13R"},
        {"Harford County", "10R"},      {"Howard County", "1R"},        {"Kent County", "4R"},
        {"Montgomery County", "1R"},    {"NonResident", "20R"},         {"Prince George's County", "19R"},
        {"Queen Anne's County", "1R"},  {"Somerset County", "15R"},     {"St. Mary's County", "11R"},
        {"Talbot County", "16R"},       {"Washington County", "2R"},    {"Wicomico County", "17R"},
        {"Worcester County", "18R"},
    };
    Form1& f = form();
    EXPECT_EQ(f.ClaimLocalTaxCombo.ListCount(), static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.county);
        ht::PickComboItem(f.ClaimLocalTaxCombo, c.county);
        EXPECT_EQ(TheModel().ClaimCountyCode, c.code);
        EXPECT_EQ(TheModel().PayerCountyCode, "");  // the other party's stays as it was
        EXPECT_EQ(Form1::CountyTaxCode(c.county), c.code);
    }
    ht::PickComboItem(f.PayerLocalTaxCombo, "Cecil County");
    EXPECT_EQ(TheModel().PayerCountyCode, "21R");
    EXPECT_EQ(TheModel().ClaimCountyCode, "18R");

    // Exact names only.
    for (const char* other : {"Select County", "howard county", "Howard County ", ""})
        EXPECT_EQ(Form1::CountyTaxCode(other), "") << other;
}

TEST_F(JurisdictionTest, ACountyAsEarlierCaseFilesSpellItShowsItsRightNameAndCode)
{
    EXPECT_EQ(Form1::CurrentCountyName("Alleghany County"), "Allegany County");
    for (const char* same : {"Allegany County", "Kent County", "alleghany county", "Select County", ""})
        EXPECT_EQ(Form1::CurrentCountyName(same), same);
    EXPECT_EQ(Form1::CountyTaxCode("Alleghany County"), "") << "not a name of the list";

    // As a case file's reading leaves it: the text set, then the county handler.
    Form1& f = form();
    for (ComboBox* county : {&f.ClaimLocalTaxCombo, &f.PayerLocalTaxCombo}) {
        SCOPED_TRACE(county->Name().toStdString());
        county->SetText(QStringLiteral("Alleghany County"));
    }
    f.ClaimLocalTaxCombo_Click();
    f.PayerLocalTaxCombo_Click();
    EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), "Allegany County");
    EXPECT_EQ(f.PayerLocalTaxCombo.Text(), "Allegany County");
    EXPECT_EQ(f.PayerLocalTaxCombo.ListIndex(), 0);
    EXPECT_EQ(TheModel().ClaimCountyCode, "6R");
    EXPECT_EQ(TheModel().PayerCountyCode, "6R");
}

TEST_F(JurisdictionTest, StateChoiceLaysOutTheRow)
{
    struct Party {
        ComboBox Form1::*state;
        TextBox Form1::*amount;
        Label Form1::*caption;
        Label Form1::*rule;
        ComboBox Form1::*county;
        std::string CaseModel::*code;
    };
    const Party parties[] = {
        {&Form1::ClaimStateTaxCombo, &Form1::ClaimStateTax, &Form1::Label25, &Form1::Label21,
         &Form1::ClaimLocalTaxCombo, &CaseModel::ClaimCountyCode},
        {&Form1::PayerStateTaxCombo, &Form1::PayerStateTax, &Form1::Label22, &Form1::Label26,
         &Form1::PayerLocalTaxCombo, &CaseModel::PayerCountyCode},
    };
    for (const Party& p : parties) {
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = form();
        SCOPED_TRACE((f.*p.state).Name().toStdString());
        auto countyRowShown = [&] {
            const bool shown = (f.*p.county).Visible();
            EXPECT_EQ((f.*p.caption).Visible(), shown);
            EXPECT_EQ((f.*p.rule).Visible(), shown);
            return shown;
        };
        ht::PickComboItem(f.*p.county, "Kent County");
        EXPECT_EQ(TheModel().*p.code, "4R");

        // From Maryland to another state: the amount box with $0, no county row.
        ht::PickComboItem(f.*p.state, "Other");
        EXPECT_TRUE((f.*p.amount).Visible());
        EXPECT_EQ((f.*p.amount).Text(), "$0");
        EXPECT_FALSE(countyRowShown());

        // "Other" again keeps what was typed.
        ht::ReplaceText(f.*p.amount, "$3,200");
        ht::PickComboItem(f.*p.state, "Other");
        EXPECT_EQ((f.*p.amount).Text(), "$3,200");

        // Back to Maryland: the amount hidden and emptied, the county and its code as before.
        ht::PickComboItem(f.*p.state, "Maryland");
        EXPECT_FALSE((f.*p.amount).Visible());
        EXPECT_EQ((f.*p.amount).Text(), "");
        EXPECT_TRUE(countyRowShown());
        EXPECT_EQ((f.*p.county).Text(), "Kent County");
        EXPECT_EQ(TheModel().*p.code, "4R");

        // And another state once more starts from $0.
        ht::PickComboItem(f.*p.state, "Other");
        EXPECT_EQ((f.*p.amount).Text(), "$0");
    }
}

// The user cannot type a county or a state: keys pick entries of the list, and the code follows
// the entry shown.
TEST_F(JurisdictionTest, ListsAreOnlyPickedFrom)
{
    Form1& f = form();
    for (ComboBox* combo : {&f.ClaimStateTaxCombo, &f.PayerStateTaxCombo, &f.ClaimLocalTaxCombo, &f.PayerLocalTaxCombo}) {
        EXPECT_EQ(combo->Style(), ComboBox::DropDownList) << combo->Name().toStdString();
        EXPECT_FALSE(static_cast<QComboBox*>(combo->Widget())->isEditable());
    }
    // Before any pick the county list prompts with "Select County".
    EXPECT_EQ(static_cast<QComboBox*>(f.ClaimLocalTaxCombo.Widget())->placeholderText(), "Select County");

    ht::PickComboItem(f.ClaimLocalTaxCombo, "Cecil County");
    ht::TypeInto(f.ClaimLocalTaxCombo, "H");
    EXPECT_TRUE(f.ClaimLocalTaxCombo.Text().startsWith('H')) << f.ClaimLocalTaxCombo.Text().toStdString();
    EXPECT_EQ(QString::fromStdString(TheModel().ClaimCountyCode), Form1::CountyTaxCode(f.ClaimLocalTaxCombo.Text()));
    EXPECT_NE(TheModel().ClaimCountyCode, "21R");
}

// A case file sets the texts and then runs the four handlers: a text not in a list becomes
// "Other", or "Select County" with no code.
TEST_F(JurisdictionTest, TextsNotInTheListsAreMadeListEntries)
{
    Form1& f = form();
    ht::PickComboItem(f.PayerLocalTaxCombo, "Talbot County");
    struct Case {
        const char* state;
        const char* county;
        const char* stateAfter;
        const char* countyAfter;
        const char* code;
    };
    const Case cases[] = {
        {"Maryland", "Howard County", "Maryland", "Howard County", "1R"},
        {"maryland", "Howard county", "Other", "Select County", ""},
        {"Other", "Select County", "Other", "Select County", ""},
        {"Virginia", "", "Other", "Select County", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " / " + c.county);
        f.ClaimStateTaxCombo.SetText(c.state);
        f.ClaimLocalTaxCombo.SetText(c.county);
        f.ClaimStateTaxCombo_Click();
        f.ClaimLocalTaxCombo_Click();
        EXPECT_EQ(f.ClaimStateTaxCombo.Text(), c.stateAfter);
        EXPECT_EQ(f.ClaimLocalTaxCombo.Text(), c.countyAfter);
        EXPECT_EQ(TheModel().ClaimCountyCode, c.code);
        EXPECT_EQ(f.ClaimStateTax.Visible(), std::string(c.stateAfter) == "Other");
        EXPECT_EQ(TheModel().PayerCountyCode, "16R");
    }
}

} // namespace
