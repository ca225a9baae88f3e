/*
 * Helpers for the case file tests: they fill every window of a case the way a user would and
 * rewrite saved records field by field. FillCase works through the case window, the parenting-time
 * window, both income windows and both business windows. It then imports and computes the
 * worksheet through the frame's commands and types in the worksheet's own fields. WithField and
 * CutAfter read a saved record into items, spell each item back as file text, and join the items
 * with commas and a CRLF ending, so a test can change one field or shorten a record.
 */
#include "CaseFileTest.h"

#include "casefilecalc/CaseFileItems.h"

#include <string_view>
#include <vector>

#include <utility>

using namespace platform;
using namespace platform::testing;

namespace {

// Sets text only, with no key event, so no key handler sees these boxes.
void Texts(std::initializer_list<std::pair<TextBox*, const char*>> boxes)
{
    for (const auto& [box, text] : boxes)
        box->SetText(QString::fromUtf8(text));
}

void FillIncomeWindow(IncomeWindow& w, bool claimant)
{
    // The yearly period is chosen before any amount is typed.
    w.Yearly_Click();
    // As typed: each box's key handler keeps the party's figure.
    const std::pair<TextBox*, const char*> amounts[] = {
        {&w.Earned, claimant ? "52000" : "88000"}, {&w.EarnedExempt, "1200"}, {&w.ST, "340"},
        {&w.LT, claimant ? "0" : "2500"},          {&w.PT, "600"},            {&w.Pension, claimant ? "4000" : ""},
        {&w.SS, claimant ? "" : "7200"},           {&w.Gov, "90"},            {&w.OSMuni, "45"},
        {&w.Free, "30"},                           {&w.PriorMaint, claimant ? "2400" : ""},
    };
    // Each amount is set and then followed by a key-up with code 0, so the box's handler keeps the
    // figure; an empty string leaves that party without the amount.
    for (const auto& [box, text] : amounts) {
        box->SetText(QString::fromUtf8(text));
        int code = 0;
        box->KeyUp(code, 0);
    }
    if (claimant) {
        w.ItemizedDeduction.SetValue(true);
        Texts({{&w.ItemizedAmount, "18500"}, {&w.StateItemizedAmount, "16200"}});
        w.Age65.SetValue(1);
    } else {
        w.EICCheck.SetValue(1);
        w.EICTwo.SetValue(true);
        w.NotFullTime.SetValue(1);
    }
    Texts({{&w.IRADeduct, claimant ? "3000" : ""}, {&w.OtherDeduct, "250"}, {&w.OtherCredits, claimant ? "" : "500"},
           {&w.PriorChildSupport, claimant ? "" : "3600"}, {&w.PriorMaintPaid, claimant ? "1200" : ""},
           {&w.PriorMaintPaid2, claimant ? "" : "6000"}});
    // Runs last, after every box and option in the window is set.
    w.AssignPopUpVars();
}

void FillBusinessWindow(BusinessWindow& w, bool claimant)
{
    // Column 0 holds the party's figures and column 1 the new spouse's; each column's values are
    // assigned separately before the window closes.
    const std::pair<ControlArray<TextBox>*, const char*> column0[] = {
        {&w.AWages, claimant ? "15000" : "30000"}, {&w.BNot, "2000"}, {&w.CWages, "12000"}, {&w.CPass, "5000"},
        {&w.DPass, claimant ? "" : "750"},        {&w.REIT, "400"},   {&w.AW2, "8000"},     {&w.ACap, "60000"},
    };
    for (const auto& [boxes, text] : column0)
        (*boxes)[0].SetText(QString::fromUtf8(text));
    w.AWages[1].SetText(QStringLiteral("9000"));  // the new spouse's column
    w.DCap[1].SetText(QStringLiteral("1500"));
    w.ATrade[0].SetValue(1);
    w.CTrade[1].SetValue(1);
    w.AssignBusinessVars(0);
    w.AssignBusinessVars(1);
    w.ExitOut_Click();  // closing hands the total to the income window
}

// Reads a record of kFieldCount fields and turns every item back into file text: text through
// SpellText, booleans as #TRUE# and #FALSE#, numbers as read, and an absent item as an empty
// string.
std::vector<std::string> Spelled(const QByteArray& bytes)
{
    using casefilecalc::Item;
    std::vector<std::string> out;
    for (const Item& item : casefilecalc::ReadItems(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                                    casefilecalc::kFieldCount)
                                .items) {
        switch (item.form) {
        case Item::Form::Text: out.push_back(casefilecalc::SpellText(item.text)); break;
        case Item::Form::True: out.push_back("#TRUE#"); break;
        case Item::Form::False: out.push_back("#FALSE#"); break;
        case Item::Form::Number: out.push_back(item.text); break;
        case Item::Form::Nothing: out.emplace_back(); break;
        }
    }
    return out;
}

// Joins the first `count` items with commas and ends the line with CRLF: {"1", "#TRUE#", ""} with
// count 2 gives "1,#TRUE#\r\n".
QByteArray Joined(const std::vector<std::string>& items, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += (i > 0 ? "," : "") + items[i];
    out += "\r\n";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace

QByteArray CaseFileTest::WithField(const QByteArray& bytes, int number, const std::string& item)
{
    std::vector<std::string> items = Spelled(bytes);
    // Field numbers start at 1, so field 1 is items[0]; at() throws for a number past the last
    // field.
    items.at(static_cast<std::size_t>(number - 1)) = item;
    return Joined(items, items.size());
}

QByteArray CaseFileTest::CutAfter(const QByteArray& bytes, int length)
{
    // A length of 10 keeps fields 1 to 10 and drops the rest.
    return Joined(Spelled(bytes), static_cast<std::size_t>(length));
}

void CaseFileTest::FillCase(Custody custody)
{
    Form1& f1 = CaseWindow();
    f1.Show();
    const bool split = custody == Custody::Split;
    // NumChild is always 3, while the number of minors drops to 0 when there are none.
    const char* minors = custody == Custody::NoMinors ? "0" : "3";

    f1.ClaimantName.SetText(QStringLiteral("M\u00fcller, Ren\u00e9e v. O'Brien \u2013 2024"));
    (split ? f1.OptionFather : f1.OptionMother).SetValue(true);
    Texts({{&f1.NumChild, "3"}, {&f1.MinChild, minors}, {&f1.ClaimAge, "44"}, {&f1.YrsMarriage, "15"},
           {&f1.EdSkillScore, "9"}});
    // Listed in the order of the Custody values, so the cast picks the matching button: Shared,
    // which is 3, selects SharedOption. Reordering either list breaks this.
    OptionButton* options[] = {&f1.NoMinorOption, &f1.CustodialOption, &f1.NonCustodialOption, &f1.SharedOption,
                               &f1.SplitOption};
    options[static_cast<int>(custody)]->SetValue(true);
    f1.CharOption2.SetValue(true);
    f1.ClaimHeadHouse.SetValue(true);
    f1.PayerMarried.SetValue(true);
    Texts({{&f1.ClaimDependents, "3"}, {&f1.ClaimDepend17, "2"}, {&f1.ClaimDepend6, "1"}, {&f1.PayerDependents, "1"},
           {&f1.PayerDepend17, "0"}, {&f1.PayerDepend6, "0"}, {&f1.CurrentMaintTransfer, "$450"}});
    // Child care, health and special costs are typed only when the case has minors.
    if (custody != Custody::NoMinors)
        Texts({{&f1.ClaimDayCare, "$640"}, {&f1.ClaimNumCare, "2"}, {&f1.OtherDayCare, "$0"}, {&f1.OtherNumCare, "0"},
               {&f1.ClaimHealthCare, "$210"}, {&f1.OtherHealthCare, "$0"}, {&f1.ClaimExtraord, "$35"},
               {&f1.OtherExtraord, "$15"}, {&f1.ClaimMed, "$20"}, {&f1.OtherMed, "$0"}, {&f1.ClaimSpecial, "$110"},
               {&f1.OtherSpecial, "$60"}});

    // Maryland and a county for the Claimant, another state for the Other party.
    f1.ClaimLocalTaxCombo.SetText(QStringLiteral("Howard County"));
    // Each combo's click handler runs after its text is set, so it sees the chosen entry; the
    // Other party's tax amount is typed after its combo is set to "Other".
    f1.ClaimLocalTaxCombo_Click();
    f1.PayerStateTaxCombo.SetText(QStringLiteral("Other"));
    f1.PayerStateTaxCombo_Click();
    f1.PayerStateTax.SetText(QStringLiteral("$3,150"));

    if (split) {
        // Split custody assigns children 0 and 2 to the Claimant and child 1 to the Other party.
        f1.ClaimChild[0].SetValue(true);
        f1.OtherChild[1].SetValue(true);
        f1.ClaimChild[2].SetValue(true);
    }
    if (custody == Custody::Shared) {
        // As the parenting-time window leaves it: nights per child, then the averages.
        TheModel().MinorChildren = 3;
        Form16& f16 = FormInstance<Form16>();
        const char* nights[] = {"182.5", "200", "146"};
        for (int i = 0; i < 3; ++i) {
            f16.ClaimDays[i].SetText(QString::fromLatin1(nights[i]));
            // Each child's nights are followed by their key-up handler; tier values, then
            // averages, then totals are computed in that order.
            f16.ClaimDays_KeyUp(i);
        }
        f16.AssignTierVars();
        f16.CalculateAvTime();
        f16.CalculateTierTotal();
    }

    // Income windows are filled before the business windows, because closing a business window
    // hands its total to an income window; Form12 and Form26 are the Claimant's, Form13 and Form27
    // the Other party's.
    FillIncomeWindow(FormInstance<Form12>(), true);
    FillIncomeWindow(FormInstance<Form13>(), false);
    FillBusinessWindow(FormInstance<Form26>(), true);
    FillBusinessWindow(FormInstance<Form27>(), false);

    // The worksheet as the user fills it: imported from the case, computed, then the caption,
    // children, comments, preparer and dates typed.
    f1.RunWaWs_Click();
    MDIForm1& frame = FormInstance<MDIForm1>();
    Click(frame.GetDataFromCommand);
    Click(frame.CalculateWSCommand);
    Form9& f9 = Worksheet();
    Texts({{&f9.CaseName[0], "Ren\u00e9e M\u00fcller"}, {&f9.CaseName[1], "Sean O'Brien"},
           {&f9.CaseNumber[0], "C-02-FM-24-001234"}, {&f9.County[0], "Anne Arundel"},
           {&f9.CourtAddress[0], "8 Church Circle, Annapolis"}, {&f9.CaseAdd[0], "12 Main St."},
           {&f9.CaseCity[0], "Annapolis, MD 21401"}, {&f9.CasePhone[0], "(410) 555-0100"},
           {&f9.CaseAdd[1], "3 Elm Ct."}, {&f9.CaseCity[1], "Columbia, MD 21044"},
           {&f9.CasePhone[1], "(443) 555-0199"}, {&f9.Child[1], "Ava"}, {&f9.Birth[1], "03/14/2015"},
           {&f9.Child[2], "Liam"}, {&f9.Birth[2], "11/02/2017"}, {&f9.Child[4], "Zo\u00eb"}, {&f9.Birth[4], "07/30/2020"},
           {&f9.Preparedby[0], "J. Counsel, Esq."}, {&f9.Preparedby[1], "Counsel & Counsel, LLC"},
           {&f9.Preparedby[4], "J. Counsel, Esq."}, {&f9.Dated[0], "06/01/2024"}, {&f9.Dated[2], "06/01/2024"}});
    if (split)
        Texts({{&f9.CaseName[2], "Sean O'Brien"}, {&f9.CaseName[3], "Ren\u00e9e M\u00fcller"},
               {&f9.County[1], "Howard"}, {&f9.CaseNumber[1], "C-13-FM-24-000777"}, {&f9.Child[7], "Noah"},
               {&f9.Birth[7], "01/09/2019"}, {&f9.Preparedby[2], "J. Counsel"}, {&f9.Preparedby[3], "Annapolis"},
               {&f9.Dated[1], "06/02/2024"}, {&f9.CourtAddress[1], "9250 Judicial Way"}});
    // Comments typed over several lines into the sheet shown, and set on the others.
    const int shown = custody == Custody::Shared ? 2 : 0;
    // Typed keystroke by keystroke with bare \r line breaks, including a blank line; the other two
    // sheets get their text set directly with \r\n breaks.
    TypeInto(f9.Comments[shown], QStringLiteral("Line one of the comments,\rwith a comma.\r\rAfter a blank line."));
    for (int k = 0; k < 3; ++k)
        if (k != shown)
            f9.Comments[k].SetText(QStringLiteral("Sheet %1: first line\r\nsecond line").arg(k));
}
