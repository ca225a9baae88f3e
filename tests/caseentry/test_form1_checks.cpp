// The case window's three checks. Each table starts from a case the check accepts, changes one
// entry and expects the message (title and text), where the focus goes and what the check
// returns; questions are answered as the row says (Yes stops the run, No goes on). A run stopped
// on a box leaves the box's text selected, for the entry typed again.
#include "CaseWindowTest.h"
#include "RefusedEntry.h"

#include "platform/RuntimeQt.h"

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

// How a queued message is answered. RunTable queues Yes and Ok the same way, with AnswerOk, and
// only No with AnswerNo. The difference between Yes and Ok only sets which buttons the row expects
// on the last message.
enum Answer { Ok, Yes, No };

// Who holds the focus before a check: a box no check names, so "no focus move" shows.
constexpr const char* kStartFocus = "ClaimantName";

struct Expect {
    const char* title;  // the last message's title; nullptr: no message at all
    // Compared with the last message's whole text, and only when title is not nullptr.
    const char* text;
    const char* focus;  // the control with the focus afterwards
    // The check's return value. It is 1 when the run stopped so an entry can be typed again. It is
    // 0 when the run went on, whether nothing was asked or a question was answered No.
    int result;
};

// One table entry. The name goes into the failure trace, and change breaks exactly one entry of
// the accepted case, so that only the step under test speaks.
struct Row {
    const char* name;
    // Applied after the accepted case is built and before the focus is placed, so a click handler
    // called here cannot move the starting focus.
    std::function<void(Form1&)> change;
    std::vector<Answer> answers;  // one per message, in order
    Expect expect;
};

// A fixture built on the case window test. Every test here rebuilds the form and resets the model
// before each case, so no case sees another's entries or results.
class CaseChecksTest : public CaseWindowTest {
protected:
    // A sole-custody case with two minors that every check accepts.
    static Form1& AcceptedCase()
    {
        // Every box a check reads gets an entry the checks take. As a worked count: 2 minors, with
        // 1 child under 17 declared by each party, sums to exactly 2. So the sum question stays
        // silent until a row raises one side.
        Form1& f = form();
        f.ClaimantName.SetText("Doe v. Doe");
        // Children born equal the minors. The row that sets 1 child born is refused because the
        // minors exceed it.
        f.NumChild.SetText("2");
        f.MinChild.SetText("2");
        // The Claimant is custodial. With this choice, head of household for the Claimant and
        // single for the Other party draw no filing-status question.
        f.CustodialOption.SetValue(true);
        // The incomes carry a dollar sign, a space and a thousands comma, and the check still
        // takes them as 5000 and 4000.
        f.ClaimGrossInc.SetText("$ 5,000");
        f.PayGrossInc.SetText("$ 4,000");
        // Exemptions include the party, so the custodial Claimant's 3 is the Claimant plus the two
        // minors.
        f.ClaimDependents.SetText("3");
        f.PayerDependents.SetText("1");
        // Under-6 counts stay at 0, which is not above the under-17 counts, so no under-6 question
        // fires.
        f.ClaimDepend17.SetText("1");
        f.ClaimDepend6.SetText("0");
        f.PayerDepend17.SetText("1");
        f.PayerDepend6.SetText("0");
        f.ClaimHeadHouse.SetValue(true);
        f.PayerSingle.SetValue(true);
        // Each expense box gets "$0". Zero is taken, while an empty box or a lone "$" is refused
        // with that box's message.
        for (TextBox* b : {&f.ClaimDayCare, &f.OtherDayCare, &f.ClaimSpecial, &f.OtherSpecial, &f.ClaimHealthCare,
                           &f.OtherHealthCare, &f.ClaimExtraord, &f.OtherExtraord, &f.ClaimMed, &f.OtherMed})
            b->SetText("$0");
        // With both care counts at 0, none of the day-care credit rules below can fire.
        f.ClaimNumCare.SetText("0");
        f.OtherNumCare.SetText("0");
        // Age 45 with 20 years married passes the age test. The alimony rows accept years up to
        // the age minus 13 (30 and 17 pass, 30 and 17.5 do not), and 20 is below 32.
        f.ClaimAge.SetText("45");
        f.YrsMarriage.SetText("20");
        // A skill score of 7 lies inside the 0 to 15 range that the alimony check takes, bounds
        // included.
        f.EdSkillScore.SetText("7");
        // A caregiver characterization is chosen. The alimony check refuses a case with children
        // and none chosen.
        f.CharOption1.SetValue(true);
        // This is the last child support result the alimony check reads back into the model.
        f.ChildSupport.SetText("$1,234");
        // The same form is returned for the row to change. The model is left as the caller left
        // it.
        return f;
    }

    // Split custody, one child with each party.
    static void MakeSplit(Form1& f)
    {
        // Each party gets one minor: the Claimant gets the first, the Other party the second. This
        // is the smallest split that meets the rule of at least one child each.
        f.SplitOption.SetValue(true);
        f.ClaimChild[0].SetValue(true);
        f.OtherChild[1].SetValue(true);
        // The click handler is run after the boxes are set, so the form acts on the new choice as
        // it would on a user's click. A row that takes a child away calls it again.
        f.ClaimChild_Click(0);
        // Both parties file as head of household, which is the status split custody expects. The
        // filing-status test shows that single draws a question here.
        f.ClaimSingle.SetValue(false);
        f.ClaimHeadHouse.SetValue(true);
        f.PayerHeadHouse.SetValue(true);
    }

    // A party on another state with its yearly amount box shown.
    static void OtherState(ComboBox& state)
    {
        // Choosing "Other" makes the check read the party's yearly amount box. A party left on the
        // default state has that box ignored, even when its text is not a number.
        state.SetText("Other");
        // The combo is told apart by address, so only the two state combos of this form are valid
        // arguments.
        Form1& f = FormInstance<Form1>();
        if (&state == &f.ClaimStateTaxCombo)
            f.ClaimStateTaxCombo_Click();
        else
            f.PayerStateTaxCombo_Click();
    }

    // Runs each row in a fresh setting. Forms and model are reset, the accepted case is built, the
    // row's change applied, the focus put on the starting box, the log cleared and the answers
    // queued. Then the check runs and its result, message count, last message, buttons, focus and
    // selection are compared.
    void RunTable(const std::vector<Row>& rows, const std::function<int(Form1&)>& check)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // Discarding the forms and resetting the model keeps values that one row's check wrote
            // to the model from being read by the next row.
            DiscardAllForms();
            TheModel().Reset();
            Form1& f = AcceptedCase();
            row.change(f);
            // The focus is placed only after the change, so a focus moved by a click handler in
            // the change is not mistaken for the check's move.
            f.FindControl(kStartFocus)->SetFocus();
            // Cleared after the setup, so that set-up work is not counted in the message count
            // compared below.
            ht::ClearLog();
            // Answers are queued before the check runs, because the check's messages consume them
            // in order as they appear.
            for (Answer a : row.answers)
                a == No ? AnswerNo() : AnswerOk();

            const int result = check(f);

            EXPECT_EQ(result, row.expect.result);
            // One message per queued answer. A row with no answers expects the check to show
            // nothing at all.
            EXPECT_EQ(BoxCount(), row.answers.size());
            if (row.expect.title != nullptr) {
                EXPECT_EQ(LastBox().title, row.expect.title);
                EXPECT_EQ(LastBox().text.toStdString(), row.expect.text);
                // A row that ends on Yes or No expects a question, so the last message must offer
                // Yes and No. A row ending on Ok expects a plain message.
                const bool question = row.answers.back() != Ok;
                EXPECT_EQ(LastBox().buttons, question ? "Yes/No" : "OK");
            }
            EXPECT_EQ(FocusName(), row.expect.focus);
            // The control named in the row is looked up to see whether it is a text box. Option
            // buttons and the starting box are not checked for selection.
            const auto* box = dynamic_cast<const TextBox*>(f.FindControl(row.expect.focus));
            // The selection is checked only when the run stopped and the focus moved to a text
            // box. Refusals of an option choice, and a Yes to a question that leaves the focus on
            // the starting box, are skipped.
            if (row.expect.result == 1 && std::string(row.expect.focus) != kStartFocus && box != nullptr) {
                EXPECT_TRUE(ReadyToRetype(*box));
            }
            // Each queued answer must have been used. A check that stopped earlier, or asked fewer
            // questions than the row lists, leaves one behind and fails here.
            ht::ExpectNoPendingAnswers();
        }
    }
};

// A refusal always stops the run with result 1. The focus stays on the starting box by default,
// for refusals of an option choice where the check moves no focus.
Expect Refused(const char* text, const char* focus = kStartFocus)
{
    return {"Entry Error", text, focus, 1};
}
// A warning's result depends on the answer. Yes to a question gives 1 and No gives 0, while a
// plain warning answered Ok stops with 1.
Expect Warned(const char* text, const char* focus, int result)
{
    return {"Entry Warning", text, focus, result};
}
// No message, no focus move and a result of 0.
constexpr Expect kAccepted{nullptr, nullptr, kStartFocus, 0};

// Shared by three rows: minors above six, minors negative, and custody chosen with minors that
// round to none.
const char* kMinors =
    "Please ReEnter Number Of Minor Children Remaining From Marriage (Entry Must Be Between 0 And 6)";

// ---- CheckDataEntry1 ------------------------------------------------------------------------------

TEST_F(CaseChecksTest, CaseCheckRefusesAndAsksInItsOrder)
{
    const char* children = "Please ReEnter Number Of Children Born During Marriage";
    const char* under17 = "Number Of Children Under Age 17 Declared (for The Child Tax Credit) By The Claimant Should "
                          "Be Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To "
                          "Continue With Calculation. Click Yes, To ReEnter.";
    // Rows follow the order in which the check runs its steps, so each change breaks the first
    // step it reaches. Worked edges: 6.4 minors with 9 born is above six. 0.4 minors rounds to
    // none under a custody choice and is refused. 91.5 nights is under 92 and asks, 273.5 is over
    // 273 and asks, and 92 asks nothing. Under-17 of 3 answered No returns 0 without the sum
    // question, although 3 plus 1 exceeds 2. A negative care count passes.
    const std::vector<Row> rows = {
        {"the accepted case", [](Form1&) {}, {}, kAccepted},
        // children and custody
        {"children empty", [](Form1& f) { f.NumChild.SetText(""); }, {Ok}, Refused(children, "NumChild")},
        {"children negative", [](Form1& f) { f.NumChild.SetText("-1"); }, {Ok}, Refused(children, "NumChild")},
        {"children beyond a count", [](Form1& f) { f.NumChild.SetText("99999"); }, {Ok},
         Refused(children, "NumChild")},
        {"minors above six", [](Form1& f) { f.NumChild.SetText("9"); f.MinChild.SetText("6.4"); }, {Ok},
         Refused(kMinors, "MinChild")},
        {"minors negative", [](Form1& f) { f.MinChild.SetText("-1"); }, {Ok}, Refused(kMinors, "MinChild")},
        {"minors above children born", [](Form1& f) { f.NumChild.SetText("1"); }, {Ok},
         Refused("The Number Of Minor Children Exceeds Children Born In Marriage", "NumChild")},
        {"no custody chosen", [](Form1& f) { f.CustodialOption.SetValue(false); }, {Ok},
         Refused("Please Enter The Family Custody Status")},
        {"no minors chosen with minors", [](Form1& f) { f.NoMinorOption.SetValue(true); }, {Ok},
         Refused("Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of Case")},
        {"custody with minors rounding to none", [](Form1& f) { f.MinChild.SetText("0.4"); }, {Ok},
         Refused(kMinors, "MinChild")},
        {"shared without a fraction",
         [](Form1& f) { f.SharedOption.SetValue(true); f.ClaimDays.SetText("200"); }, {Ok},
         Refused("Please Enter The Percentage Of Time Children Are In Claimant's Possession (As A Decimal)",
                 "PercentOfTimeValue")},
        {"shared, few nights, re-enter",
         [](Form1& f) { f.SharedOption.SetValue(true); f.PercentOfTimeValue.SetText(".25"); f.ClaimDays.SetText("91.5"); },
         {Yes},
         Warned("If The Number Of Overnights That The Children Are In Claimant's Possession Is Less Than 92 [25%], "
                "Then This Is Not A Shared Case And The Claimant Is Most Likely A NonCustodial Parent. Do You Want To "
                "ReEnter This Value?",
                kStartFocus, 1)},
        {"shared, nights not a number",
         [](Form1& f) { f.SharedOption.SetValue(true); f.PercentOfTimeValue.SetText(".5"); f.ClaimDays.SetText("x"); },
         {Ok},
         Refused("Please ReEnter The Number Of Overnights That The Children Are In Claimant's Possession (Entry Must "
                 "Be Between 0 And 365)",
                 "ClaimDays")},
        {"shared, many nights, re-enter",
         [](Form1& f) { f.SharedOption.SetValue(true); f.PercentOfTimeValue.SetText(".75"); f.ClaimDays.SetText("273.5"); },
         {Yes},
         Warned("If The Number Of Overnights That The Children Are In Claimant's Possession Is Greater Than 273 "
                "[75%], Then This Is Not A Shared Case And The Claimant Is Most Likely A Custodial Parent. Do You "
                "Want To ReEnter This Value?",
                kStartFocus, 1)},
        {"shared at the limits asks nothing",
         [](Form1& f) { f.SharedOption.SetValue(true); f.PercentOfTimeValue.SetText(".5"); f.ClaimDays.SetText("92"); },
         {}, kAccepted},
        {"split with a party without a child",
         [](Form1& f) { MakeSplit(f); f.OtherChild[1].SetValue(false); f.ClaimChild_Click(0); }, {Ok},
         Refused("Please Enter The Number Of Children In Each Parent's Possession - In Split Custody Each Parent "
                 "Will Have At Least One Minor Child",
                 "ClaimantPossessionSplit")},
        // incomes, exemptions, child counts
        {"Claimant's income empty", [](Form1& f) { f.ClaimGrossInc.SetText(""); }, {Ok},
         Refused("Please ReEnter Claimant's Gross Monthly Income", "ClaimGrossInc")},
        {"Other party's income not a number", [](Form1& f) { f.PayGrossInc.SetText("abc"); }, {Ok},
         Refused("Please ReEnter Other Party's Gross Monthly Income", "PayGrossInc")},
        {"Claimant's exemptions empty", [](Form1& f) { f.ClaimDependents.SetText(""); }, {Ok},
         Refused("Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
                 "ClaimDependents")},
        {"Other party's exemptions beyond a count", [](Form1& f) { f.PayerDependents.SetText("40000"); }, {Ok},
         Refused("Please ReEnter The Total Number Of Other Party's State Tax Exemptions (Including Other Party)",
                 "PayerDependents")},
        {"Claimant's under-17 not a number", [](Form1& f) { f.ClaimDepend17.SetText("x"); }, {Ok},
         {"Entry Warning",
          "Please ReEnter The Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child Tax "
          "Credit), Or Enter 0 If None",
          "ClaimDepend17", 1}},
        {"Claimant's under-6 negative", [](Form1& f) { f.ClaimDepend6.SetText("-1"); }, {Ok},
         {"Entry Warning",
          "Please ReEnter The Number Of Children Under Age 6 Declared By The Claimant (For The MD State Child Tax "
          "Credit), Or Enter 0 If None",
          "ClaimDepend6", 1}},
        {"Other party's under-17 empty", [](Form1& f) { f.PayerDepend17.SetText(""); }, {Ok},
         {"Entry Warning",
          "Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For The Federal Child Tax "
          "Credit), Or Enter 0 If None",
          "PayerDepend17", 1}},
        {"Other party's under-6 beyond a count", [](Form1& f) { f.PayerDepend6.SetText("70000"); }, {Ok},
         {"Entry Warning",
          "Please ReEnter The Number Of Children Under Age 6 Declared By The Other Party (For The MD State Child Tax "
          "Credit), Or Enter 0 If None",
          "PayerDepend6", 1}},
        // child-count questions
        {"Claimant's under-17 above the minors", [](Form1& f) { f.ClaimDepend17.SetText("3"); }, {Yes},
         Warned(under17, "ClaimDepend17", 1)},
        {"Claimant's under-17 above the minors, go on: no sum question",
         [](Form1& f) { f.ClaimDepend17.SetText("3"); }, {No}, Warned(under17, "ClaimDepend17", 0)},
        {"Claimant's under-6 above the minors", [](Form1& f) { f.ClaimDepend17.SetText("2"); f.PayerDepend17.SetText("0"); f.ClaimDepend6.SetText("3"); },
         {Yes},
         Warned("Number Of Children Under Age 6 Declared (for The MD State Child Tax Credit) By The Claimant Should Be "
                "Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With "
                "Calculation. Click Yes, To ReEnter.",
                "ClaimDepend6", 1)},
        {"Claimant's under-6 above the under-17", [](Form1& f) { f.ClaimDepend6.SetText("2"); }, {Yes},
         Warned("Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The Claimant Should Be "
                "Less Than Or Equal To the Number Of Children Under Age 17 Declared By the Claimant. Do You Want To "
                "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter.",
                "ClaimDepend6", 1)},
        {"Other party's under-17 above the minors", [](Form1& f) { f.ClaimDepend17.SetText("0"); f.PayerDepend17.SetText("3"); },
         {Yes},
         Warned("Number Of Children Under Age 17 Declared (For The Fed Child Tax Credit) By The Other Party Should Be "
                "Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With "
                "Calculation. Click Yes, To ReEnter.",
                "PayerDepend17", 1)},
        {"Other party's under-6 above the minors", [](Form1& f) { f.PayerDepend6.SetText("3"); }, {Yes},
         Warned("Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The Other Party Should "
                "Be Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue "
                "With Calculation. Click Yes, To ReEnter.",
                "PayerDepend6", 1)},
        {"Other party's under-6 above the under-17, go on", [](Form1& f) { f.PayerDepend6.SetText("2"); }, {No},
         Warned("Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The Other Party Should "
                "Be Less Than Or Equal To the Number Of Children Under Age 17 Declared By The Other Party. Do You Want "
                "To ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter.",
                "PayerDepend6", 0)},
        {"sum of under-17 above the minors", [](Form1& f) { f.ClaimDepend17.SetText("2"); }, {Yes},
         Warned("The Sum Of The Children Under Age 17 Declared (For The Fed Child Tax Credit) By Claimant And Other "
                "Party Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To "
                "Continue With Calculation. Click Yes, To ReEnter.",
                "ClaimDepend17", 1)},
        // state tax and filing status
        {"Claimant on another state, amount not a number",
         [](Form1& f) { OtherState(f.ClaimStateTaxCombo); f.ClaimStateTax.SetText("abc"); }, {Ok},
         Refused("Please ReEnter The Yearly State Income Tax For The Claimant", "ClaimStateTax")},
        {"Other party on another state, amount negative",
         [](Form1& f) { OtherState(f.PayerStateTaxCombo); f.PayerStateTax.SetText("-$5"); }, {Ok},
         Refused("Please ReEnter The Yearly State Income Tax For The Other Party", "PayerStateTax")},
        {"Maryland party's amount box is not read", [](Form1& f) { f.ClaimStateTax.SetText("abc"); }, {}, kAccepted},
        {"Claimant's filing status missing", [](Form1& f) { f.ClaimHeadHouse.SetValue(false); }, {Ok},
         Refused("Please Enter Claimant's Tax Filing Status")},
        {"Other party's filing status missing", [](Form1& f) { f.PayerSingle.SetValue(false); }, {Ok},
         Refused("Please Enter Other Party's Tax Filing Status")},
        {"a what-if run skips the questions and the day care",
         [](Form1& f) { TheModel().IncomeChangeState = 2; f.ClaimSingle.SetValue(true); f.ClaimDayCare.SetText(""); },
         {}, kAccepted},
        {"a custodial Claimant filing single", [](Form1& f) { f.ClaimSingle.SetValue(true); }, {Yes},
         Warned("Claimant Is The Custodial Parent, So Claimant's Filing Status Is Probably Head Of Household, Do You "
                "Want To ReEnter This Value?",
                kStartFocus, 1)},
        // day care (the second half)
        {"Claimant's day care empty", [](Form1& f) { f.ClaimDayCare.SetText(""); }, {Ok},
         Refused("Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
                 "ClaimDayCare")},
        {"Claimant's day care only a dollar sign", [](Form1& f) { f.ClaimDayCare.SetText("$"); }, {Ok},
         Refused("Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
                 "ClaimDayCare")},
        {"Other party's day care negative", [](Form1& f) { f.OtherDayCare.SetText("-$5"); }, {Ok},
         Refused("Please ReEnter Other Parent's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
                 "OtherDayCare")},
        {"Claimant's care count not a number", [](Form1& f) { f.ClaimNumCare.SetText("x"); }, {Ok},
         Refused("Please Enter The Number Of Children Qualified For The Claimant's Day Care Tax Credit",
                 "ClaimNumCare")},
        {"Claimant's care count above the minors", [](Form1& f) { f.ClaimNumCare.SetText("2.5"); }, {Ok},
         Refused("The Number Of Children For Which Claimant Pays Child Care Can Not Exceed The Number of Minor "
                 "Children in The Family ",
                 "ClaimNumCare")},
        {"Other party's care count empty", [](Form1& f) { f.OtherNumCare.SetText(""); }, {Ok},
         Refused("Please Enter The Number Of Children Qualified For The Other Party's Day Care Tax Credit",
                 "OtherNumCare")},
        {"Other party's care count above the minors", [](Form1& f) { f.OtherNumCare.SetText("3"); }, {Ok},
         Refused("The Number Of Children For Which Other Parent Pays Child Care Can Not Exceed The Number of Minor "
                 "Children in The Family ",
                 "OtherNumCare")},
        {"a negative care count passes", [](Form1& f) { f.ClaimNumCare.SetText("-1"); }, {}, kAccepted},
        {"non-custodial Claimant claiming the credit",
         [](Form1& f) {
             // The statuses are set to what a non-custodial Claimant case expects, so that no
             // filing-status question comes before the day-care step. The $300 in day care makes
             // the check read the care count of 1 and refuse it.
             f.NonCustodialOption.SetValue(true);
             f.ClaimSingle.SetValue(true);
             f.PayerHeadHouse.SetValue(true);
             f.ClaimDayCare.SetText("$300");
             f.ClaimNumCare.SetText("1");
         },
         {Ok},
         Refused("Since Children Do Not Reside With Claimant, There Are No Children Qualified for Claimant's Day Care "
                 "Tax Credit. Please Enter 0 For Claimant's Qualified Children. The Care Tax Credit Is Only Available "
                 "For Children That Reside With A Party More Than 50% Of The Time.",
                 "ClaimNumCare")},
        {"non-custodial Claimant without day care", [](Form1& f) {
             // The same case without day care: the box keeps the accepted "$0". A care count of 1
             // is then accepted, so the count is only judged against where the children live when
             // the party reports day care.
             f.NonCustodialOption.SetValue(true);
             f.ClaimSingle.SetValue(true);
             f.PayerHeadHouse.SetValue(true);
             f.ClaimNumCare.SetText("1");
         },
         {}, kAccepted},
        {"split, Claimant claiming more than live with them",
         [](Form1& f) { MakeSplit(f); f.ClaimDayCare.SetText("$100"); f.ClaimNumCare.SetText("2"); }, {Ok},
         Refused("The Number Of Children That You Entered As Qualified for Claimant's Day Care Tax Credit Exceeds The "
                 "Number Of Children Residing With Claimant. Please ReEnter The Claimant's Qualified Children. The "
                 "Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of The Time.",
                 "ClaimNumCare")},
        {"custodial Claimant, Other party claiming the credit",
         [](Form1& f) { f.OtherDayCare.SetText("$200"); f.OtherNumCare.SetText("1"); }, {Ok},
         Refused("Since Children Do Not Reside With Other Party, There Are No Children Qualified for Other Party's Day "
                 "Care Tax Credit. Please Enter 0 For The Other Party's Qualified Children. The Care Tax Credit Is "
                 "Only Available For Children That Reside With A Party More Than 50% Of The Time.",
                 "OtherNumCare")},
        {"split, Other party claiming more than live with them",
         [](Form1& f) { MakeSplit(f); f.OtherDayCare.SetText("$200"); f.OtherNumCare.SetText("2"); }, {Ok},
         Refused("The Number Of Children That You Entered As Qualified For The Other Party's Day Care Tax Credit "
                 "Exceeds The Number Of Children Residing With Other Party. Please ReEnter The Other Party's "
                 "Qualified Children. The Care Tax Credit Is Only Available For Children That Reside With A Party "
                 "More Than 50% Of The Time.",
                 "OtherNumCare")},
    };
    // The check runs its steps in this order: children and custody, incomes and exemptions,
    // child-count questions, state tax, filing status, and last day care.
    RunTable(rows, [](Form1& f) { return f.CheckDataEntry1(); });
}

// Which filing status draws which question, arrangement by arrangement.
TEST_F(CaseChecksTest, FilingStatusQuestionsFollowTheArrangement)
{
    // The custody name both picks the setup below and is compared with the custody type the check
    // records in the model.
    struct Case {
        const char* custody;
        const char* claim;
        const char* payer;
        // The Claimant's share of the year for shared custody only. It is turned into nights and a
        // fraction below.
        float share;
        const char* question;  // nullptr: none asked
    };
    // The cases go through each arrangement and status pair that draws a question, plus the pairs
    // that draw none. With shared custody, 0.6 turns into 219.0 nights and .6. Exactly 0.5 draws
    // no question whichever party files as head of household.
    const Case cases[] = {
        {"NoMinors", "Head", "Single", 0, "With No Minors, Claimant's Filing Status Is Probably Single, Do You Want "
                                          "To ReEnter This Value?"},
        {"NoMinors", "Single", "Head", 0, "With No Minors, Other Party's Filing Status Is Probably Single, Do You Want "
                                          "To ReEnter This Value?"},
        {"NoMinors", "MarriedSep", "MarriedSep", 0, nullptr},
        {"Cust", "Head", "Head", 0, "Other Party Is Not The Custodial Parent, So Other Party's Filing Status Is "
                                    "Probably Single, Do You Want To ReEnter This Value?"},
        {"NonCust", "Head", "Head", 0, "Claimant Is Not The Custodial Parent, So Claimant's Filing Status Is Probably "
                                       "Single, Do You Want To ReEnter This Value?"},
        {"NonCust", "Single", "Single", 0, "Other Party Is The Custodial Parent, So Other Party's Filing Status Is "
                                           "Probably Head Of Household, Do You Want To ReEnter This Value?"},
        {"Shared", "Single", "Single", 0.6f, "Children Reside With Claimant At Least 50% Of The Time, So Claimant's "
                                             "Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
                                             "Value?"},
        {"Shared", "Head", "Single", 0.4f, "Children Reside With Claimant Less Than 50% Of The Time, So Claimant's "
                                           "Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
        {"Shared", "Head", "Head", 0.6f, "Children Reside With Other Party Less Than 50% Of The Time, So Other Party's "
                                         "Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
        {"Shared", "Single", "Single", 0.4f, "Children Reside With Other Party More Than 50% Of The Time, So Other "
                                             "Party's Filing Status Is Probably Head Of Household, Do You Want To "
                                             "ReEnter This Value?"},
        {"Shared", "Head", "Single", 0.5f, nullptr},  // exactly half draws none
        {"Shared", "Single", "Head", 0.5f, nullptr},
        {"Split", "Single", "Head", 0, "With Split Custody, Claimant's Filing Status Is Probably Head Of Household, Do "
                                       "You Want To ReEnter This Value?"},
        {"Split", "Head", "Single", 0, "With Split Custody, Other Party's Filing Status Is Probably Head Of Household, "
                                       "Do You Want To ReEnter This Value?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.custody) + " " + c.claim + "/" + c.payer + " " + std::to_string(c.share));
        DiscardAllForms();
        TheModel().Reset();
        ht::ClearLog();
        Form1& f = AcceptedCase();
        const std::string custody = c.custody;
        // No minors: the under-17 counts go to 0 too. Otherwise 1 declared against 0 minors would
        // raise a child-count question before the filing-status step.
        if (custody == "NoMinors") {
            f.MinChild.SetText("0");
            f.ClaimDepend17.SetText("0");
            f.PayerDepend17.SetText("0");
        } else if (custody == "NonCust") {
            f.NonCustodialOption.SetValue(true);
        } else if (custody == "Shared") {
            f.SharedOption.SetValue(true);
            // The share becomes nights with one decimal, so 0.6 gives 219.0 and 0.5 gives 182.5,
            // inside the 92 to 273 band that asks nothing.
            f.ClaimDays.SetText(runtime::FormatQ(c.share * 365, "###.0"));
            // The same share as the fraction box shows it, such as .6 or .5.
            f.PercentOfTimeValue.SetText(runtime::FormatQ(c.share, ".###"));
        } else if (custody == "Split") {
            MakeSplit(f);
        }
        // Any status other than "Head" or "Single" selects the married-separately button.
        auto choose = [](const char* status, OptionButton& head, OptionButton& single, OptionButton& married) {
            const std::string s = status;
            (s == "Head" ? head : s == "Single" ? single : married).SetValue(true);
        };
        choose(c.claim, f.ClaimHeadHouse, f.ClaimSingle, f.ClaimMarried);
        choose(c.payer, f.PayerHeadHouse, f.PayerSingle, f.PayerMarried);
        // Only a Yes is queued, and only when a question is expected. A check that asks in a case
        // marked nullptr leaves the answer unused and shows a message the count rejects.
        if (c.question != nullptr)
            AnswerYes();
        // A question answered Yes stops the run with 1. When none is asked, the check goes on to
        // 0.
        EXPECT_EQ(f.CheckDataEntry1(), c.question != nullptr ? 1 : 0);
        if (c.question != nullptr) {
            // Asserted, so that the last message is not read when none was shown.
            ASSERT_EQ(BoxCount(), 1u);
            EXPECT_EQ(LastBox().title, "Entry Warning");
            EXPECT_EQ(LastBox().text.toStdString(), c.question);
        } else {
            EXPECT_EQ(BoxCount(), 0u);
        }
        // The custody type is recorded before the filing-status step, so it holds whether or not
        // the run stopped on a question.
        EXPECT_EQ(TheModel().CustodyType, custody);
    }
}

// Shared custody: the care-credit count against the children living with the party more than
// half the year, or exactly half with the greater income.
TEST_F(CaseChecksTest, SharedCareCreditCountsChildByChild)
{
    struct Case {
        const char* name;
        float nights0, nights1;  // the Claimant's nights for the two minors
        // Yearly incomes that decide a child split exactly in half. The greater income wins the
        // tie, and equal incomes leave the tie to neither party.
        float claimIncome, payerIncome;
        const char* claimCount;
        const char* payerCount;
        const char* focus;  // nullptr: accepted
        const char* message;
    };
    // Half of the year is 182.5 nights. In "a tie lost", 200 nights is over half, but the tie goes
    // to the Other party's 60000, so at most 1 child can be claimed and 2 is refused. The message
    // text changes with whether any child is over half, any tie is won, or any tie is lost.
    const Case cases[] = {
        {"over half and a tie won", 200, 182.5f, 60000, 50000, "2", "0", nullptr, nullptr},
        {"a tie lost", 200, 182.5f, 50000, 60000, "2", "0", "ClaimNumCare",
         "1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. 1 Child(ren) Reside(s) With Claimant "
         "Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires A Parent To "
         "Have The Greater Income To Qualify For The Care Tax Credit For That Child. You Show 2 Child(ren) Eligible "
         "For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most That Enty "
         "Could Be Is 1. Please Check Your Entries."},
        {"equal incomes: the tie counts for neither", 200, 182.5f, 50000, 50000, "2", "0", "ClaimNumCare",
         "1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time, But You Show 2 Child(ren) Eligible For "
         "The Claimant's Day Care Tax Credit. The Most That Enty Could Be Is 1. The Care Tax Credit Is Only "
         "Available For Children That Reside With A Party More Than 50% Of The Time. Please Check Your Entries."},
        {"ties won only, one claimed too many", 100, 182.5f, 60000, 50000, "2", "0", "ClaimNumCare",
         "0 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. 1 Child(ren) Reside(s) With Claimant "
         "Exactly 50 Percent Of The Time With The Claimant Having The Greater Income. You Show 2 Child(ren) Eligible "
         "For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most That Enty "
         "Could Be Is 1. Please Check Your Entries."},
        {"ties lost only", 182.5f, 182.5f, 50000, 60000, "1", "0", "ClaimNumCare",
         "2 Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of "
         "Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax Credit For "
         "That Child. You Show 1 Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent "
         "With The Data Entered. The Most That Enty Could Be Is 0. Please Check Your Entries."},
        {"Other party over half", 100, 100, 50000, 60000, "0", "2", nullptr, nullptr},
        {"Other party with none over half", 200, 200, 50000, 60000, "0", "1", "OtherNumCare",
         "0 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time, But You Show 1 Child(ren) Eligible "
         "For The Other Party's Day Care Tax Credit. The Most That Enty Could Be Is 0. The Care Tax Credit Is Only "
         "Available For Children That Reside With A Party More Than 50% Of The Time. Please ReEnter."},
        {"Other party, a tie won", 100, 182.5f, 50000, 60000, "0", "2", nullptr, nullptr},
        {"Other party, ties won only", 182.5f, 200, 40000, 60000, "0", "2", "OtherNumCare",
         "0 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time. 1 Child(ren) Reside(s) With Other "
         "Party Exactly 50 Percent Of The Time With The Other Party Having The Greater Income. You Show 2 Child(ren) "
         "Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most "
         "That Enty Could Be Is 1. Please Check Your Entries."},
        {"Other party, a tie lost", 100, 182.5f, 60000, 50000, "0", "2", "OtherNumCare",
         "1 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time. 1 Child(ren) Reside(s) With Other "
         "Party Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires A "
         "Parent To Have The Greater Income To Qualify For The Care Tax Credit For That Child. You Show 2 Child(ren) "
         "Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most "
         "That Enty Could Be Is 1. Please Check Your Entries."},
        {"Other party, ties lost only", 182.5f, 182.5f, 60000, 50000, "0", "1", "OtherNumCare",
         "2 Child(ren) Reside(s) With The Other Party Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of "
         "Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax Credit For "
         "That Child. You Show 1 Child(ren) Eligible For The Other Party's Day Care Tax Credit, Which Is "
         "Inconsistent With The Data Entered. The Most That Enty Could Be Is 0. Please Check Your Entries."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        TheModel().Reset();
        ht::ClearLog();
        Form1& f = AcceptedCase();
        // The shared panel is set to .5 and 182.5, inside the range that asks nothing, so the run
        // reaches the care-credit step.
        f.SharedOption.SetValue(true);
        f.PercentOfTimeValue.SetText(".5");
        f.ClaimDays.SetText("182.5");
        f.ClaimNumCare.SetText(c.claimCount);
        f.OtherNumCare.SetText(c.payerCount);
        // The nights as the parenting-time window last kept them, the incomes as last totalled.
        CaseModel& m = TheModel();
        m.ClaimChildNights[0] = c.nights0;
        m.ClaimChildNights[1] = c.nights1;
        // A third child with all 365 nights is placed past the two minors. Were it counted, the
        // Claimant would gain one more child over half and some refusals would not happen.
        m.ClaimChildNights[2] = 365;  // beyond the minors: not counted
        // Each child's nights total 365 between the parties, so 200 for the Claimant leaves 165
        // for the Other party.
        for (int i = 0; i < 3; ++i)
            m.PayerChildNights[i] = 365 - m.ClaimChildNights[i];
        m.ClaimIncome.GrossIncYr = c.claimIncome;
        m.PayerIncome.GrossIncYr = c.payerIncome;
        f.ClaimantName.SetFocus();
        // Taken before the check, so the difference below counts only the beeps of this run.
        const int beeps = ht::BeepCount();
        if (c.message != nullptr)
            AnswerOk();

        EXPECT_EQ(f.CheckDataEntry1(), c.message != nullptr ? 1 : 0);
        if (c.message != nullptr) {
            EXPECT_EQ(LastBox().title, "Entry Error");
            EXPECT_EQ(LastBox().text.toStdString(), c.message);
            EXPECT_EQ(FocusName(), c.focus);
            EXPECT_EQ(ht::BeepCount() - beeps, 2);  // the check's beep, then the message box's
        } else {
            EXPECT_EQ(BoxCount(), 0u);
        }
    }
}

TEST_F(CaseChecksTest, AcceptedCaseIsParsedCountsHalfToEven)
{
    Form1& f = AcceptedCase();
    f.NumChild.SetText("3.5");
    f.MinChild.SetText("2.5");
    f.ClaimDependents.SetText("2.5");
    f.PayerDependents.SetText("3.5");
    // Day care is not zero, so the care count is read. Its 1.5 rounds to 2.
    f.ClaimNumCare.SetText("1.5");
    f.ClaimDayCare.SetText("$1,234.50");
    // The Other party is put on another state, so its yearly amount is read as 2500.
    OtherState(f.PayerStateTaxCombo);
    f.PayerStateTax.SetText("$2,500");
    f.ClaimStateTax.SetText("$999");  // Maryland: not read
    // The model value is preset to show that the Claimant's unread box leaves it as it was, not
    // cleared.
    TheModel().ClaimStateTaxEntered = 7;

    ASSERT_EQ(f.CheckDataEntry1(), 0);
    const CaseModel& m = TheModel();
    EXPECT_EQ(m.ChildrenOfMarriage, 4);
    EXPECT_EQ(m.MinorChildren, 2);
    EXPECT_EQ(m.CustodyType, "Cust");
    EXPECT_EQ(m.ClaimStateExemptions, 2);
    EXPECT_EQ(m.PayerStateExemptions, 4);
    EXPECT_EQ(m.ClaimChildrenUnder17, 1);
    EXPECT_EQ(m.PayerChildrenUnder6, 0);
    EXPECT_EQ(m.ClaimCareChildren, 2);
    EXPECT_FLOAT_EQ(m.ClaimDayCareMo, 1234.5f);
    EXPECT_FLOAT_EQ(m.PayerStateTaxEntered, 2500);
    EXPECT_FLOAT_EQ(m.ClaimStateTaxEntered, 7);
    EXPECT_EQ(m.ClaimFilingStatus, "Head");
    EXPECT_EQ(m.PayerFilingStatus, "Single");
}

// A run stopped at a later step keeps the model values written by the steps before it. The refused
// box leaves its model value as it was.
TEST_F(CaseChecksTest, WhatWasAcceptedStaysParsedWhenALaterStepRefuses)
{
    Form1& f = AcceptedCase();
    f.SharedOption.SetValue(true);
    // 91.5 nights draws the few-nights question. The No queued below keeps the value and the run
    // goes on.
    f.ClaimDays.SetText("91.5");
    f.PercentOfTimeValue.SetText(".25");
    // Filing statuses fit a Claimant under half the time. The run stops at exemptions first, so
    // this step is never reached.
    f.ClaimHeadHouse.SetValue(false);
    f.ClaimSingle.SetValue(true);
    f.PayerHeadHouse.SetValue(true);
    f.PayerDependents.SetText("x");
    // The value is preset, so the refused "x" can be shown to leave it in place.
    TheModel().PayerStateExemptions = 9;
    AnswerNo();  // keep the few nights
    AnswerOk();  // the refusal of the Other party's exemptions
    EXPECT_EQ(f.CheckDataEntry1(), 1);

    const CaseModel& m = TheModel();
    EXPECT_EQ(m.ChildrenOfMarriage, 2);
    EXPECT_EQ(m.CustodyType, "Shared");
    EXPECT_FLOAT_EQ(m.ClaimOvernightsYr, 91.5f);
    // The Other party's nights are the rest of the year: 365 minus 91.5 is 273.5.
    EXPECT_FLOAT_EQ(m.PayerOvernightsYr, 273.5f);
    EXPECT_FLOAT_EQ(m.ClaimTimeShare, 0.25f);
    EXPECT_EQ(m.ClaimStateExemptions, 3);
    EXPECT_EQ(m.PayerStateExemptions, 9);  // refused: the last value stays
    // Exemptions are read before filing status, so the stop at the Other party's exemptions leaves
    // this empty.
    EXPECT_EQ(m.ClaimFilingStatus, "");    // not reached
}

// ---- CheckDataEntry2 and CheckDataEntry3 ----------------------------------------------------------

TEST_F(CaseChecksTest, AlimonyCheckRefusesInItsOrder)
{
    const char* age = "Please ReEnter Claimant's Age";
    const char* years = "Please ReEnter Years Of Marriage";
    const char* score = "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15";
    // Worked edges: age 13 is refused and 13.5 taken, while 100 is refused and 99.5 taken. Zero
    // years are refused. 17 years at age 30 pass and 17.5 do not. Scores of 15 pass and 15.5 or
    // -0.5 fail. No children at all means no caregiver is asked. Among two empty expense boxes,
    // the extraordinary medical one is refused before cash medical.
    const std::vector<Row> rows = {
        {"the accepted case", [](Form1&) {}, {}, kAccepted},
        {"age 13", [](Form1& f) { f.ClaimAge.SetText("13"); }, {Ok}, Refused(age, "ClaimAge")},
        {"age 13.5", [](Form1& f) { f.ClaimAge.SetText("13.5"); f.YrsMarriage.SetText("0.5"); }, {}, kAccepted},
        {"age 100", [](Form1& f) { f.ClaimAge.SetText("100"); }, {Ok}, Refused(age, "ClaimAge")},
        {"age 99.5", [](Form1& f) { f.ClaimAge.SetText("99.5"); }, {}, kAccepted},
        {"age not a number", [](Form1& f) { f.ClaimAge.SetText("4x"); }, {Ok}, Refused(age, "ClaimAge")},
        {"no years of marriage", [](Form1& f) { f.YrsMarriage.SetText("0"); }, {Ok}, Refused(years, "YrsMarriage")},
        {"years 17 at age 30", [](Form1& f) { f.ClaimAge.SetText("30"); f.YrsMarriage.SetText("17"); }, {},
         kAccepted},
        {"years 17.5 at age 30", [](Form1& f) { f.ClaimAge.SetText("30"); f.YrsMarriage.SetText("17.5"); }, {Ok},
         Refused("Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please Reenter", "YrsMarriage")},
        {"no caregiver chosen", [](Form1& f) { f.CharOption1.SetValue(false); }, {Ok},
         Refused("Please Enter The Primary Caregiver Characterization")},
        {"no children at all: no caregiver asked",
         [](Form1& f) { f.NumChild.SetText("0"); f.CharOption1.SetValue(false); }, {}, kAccepted},
        {"score 15", [](Form1& f) { f.EdSkillScore.SetText("15"); }, {}, kAccepted},
        {"score 15.5", [](Form1& f) { f.EdSkillScore.SetText("15.5"); }, {Ok}, Refused(score, "EdSkillScore")},
        {"score -0.5", [](Form1& f) { f.EdSkillScore.SetText("-0.5"); }, {Ok}, Refused(score, "EdSkillScore")},
        {"additional expenses empty", [](Form1& f) { f.ClaimSpecial.SetText(""); }, {Ok},
         Refused("Please ReEnter Claimant's Monthly Visitation Transportation and Child Education Expenses, Or Enter "
                 "A $0 If There Are No Payments",
                 "ClaimSpecial")},
        {"Other party's health insurance negative", [](Form1& f) { f.OtherHealthCare.SetText("-$1"); }, {Ok},
         Refused("Please ReEnter Other Parent's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments",
                 "OtherHealthCare")},
        {"Claimant's cash medical not a number", [](Form1& f) { f.ClaimMed.SetText("abc"); }, {Ok},
         Refused("Please ReEnter Claimant's Monthly Cash Medical Support Payments (for case under Title IV of the SS "
                 "Act), Or Enter A $0 If There Are No Payments",
                 "ClaimMed")},
        {"the first refused expense in order", [](Form1& f) { f.OtherMed.SetText(""); f.OtherExtraord.SetText(""); },
         {Ok},
         Refused("Please ReEnter Other Parent's Monthly Extraordinary Medical Expenses, Or Enter A $0 If There Are No "
                 "Payments",
                 "OtherExtraord")},
        {"no minors: expenses not read",
         [](Form1& f) {
             f.MinChild.SetText("0");  // the layout pass clears the caregiver: chosen again
             // After the minors go to 0 the caregiver is chosen again, so the row shows only that
             // the expense boxes are not read.
             f.CharOption1.SetValue(true);
             f.ClaimSpecial.SetText("x");
         },
         {}, kAccepted},
    };
    // The custody type is set by hand because the first check, which normally records it, does not
    // run in these rows. The check reads it to tell whether there are minors.
    RunTable(rows, [](Form1& f) {
        TheModel().CustodyType = f.NoMinorOption.Value() ? "NoMinors" : "Cust";
        return f.CheckDataEntry2();
    });
}

TEST_F(CaseChecksTest, AlimonyCheckReadsTheLastChildSupport)
{
    // The custody type and the child support text decide the monthly figure read into the alimony
    // results and what the box shows afterwards.
    struct Case {
        const char* custody;
        const char* childSupport;
        float expected;
        const char* boxAfter;
    };
    // A custodial case keeps the figure's sign. A non-custodial one flips it, so -250 becomes 250.
    // The placeholder text of a case with no run yet reads as 0 and leaves the box holding a
    // single space.
    const Case cases[] = {
        {"Cust", "$1,234", 1234, "$1,234"},
        {"Cust", "-$250", -250, "-$250"},
        {"NonCust", "-$250", 250, "-$250"},
        {"Cust", "Not Used Not Visible CST", 0, " "},  // no run yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.custody) + " " + c.childSupport);
        DiscardAllForms();
        Form1& f = AcceptedCase();
        f.ChildSupport.SetText(c.childSupport);
        TheModel().CustodyType = c.custody;
        // The override flag is preset to "Y" to show that the check sets it, and the unallocated
        // flag, to "N".
        TheModel().AlimonyResults.AwardOverrideFlag = "Y";
        ASSERT_EQ(f.CheckDataEntry2(), 0);
        EXPECT_FLOAT_EQ(TheModel().AlimonyResults.EstChildSupportMo, c.expected);
        EXPECT_EQ(f.ChildSupport.Text(), c.boxAfter);
        EXPECT_EQ(TheModel().AlimonyResults.AwardOverrideFlag, "N");
        EXPECT_EQ(TheModel().AlimonyResults.UnallocatedAwardFlag, "N");
    }
}

TEST_F(CaseChecksTest, CaseWithoutMinorsHasNoChildExpenses)
{
    Form1& f = AcceptedCase();
    // With no minors, the alimony check clears the child-expense boxes it owns and zeroes their
    // model values. The health insurance box and its model value are left for the third check.
    f.MinChild.SetText("0");  // hides and empties the expense groups
    f.CharOption1.SetValue(true);
    for (TextBox* b : {&f.ClaimDayCare, &f.ClaimNumCare, &f.OtherSpecial, &f.ClaimHealthCare, &f.OtherMed})
        b->SetText("5");
    CaseModel& m = TheModel();
    m.CustodyType = "NoMinors";
    // Every model value is preset to 9, so a value that is cleared can be told from one that was
    // left alone.
    m.ClaimDayCareMo = m.ClaimHealthInsMo = m.PayerAddlExpensesMo = 9;
    m.PayerCareChildren = 9;
    m.AlimonyResults.EstChildSupportMo = 9;

    ASSERT_EQ(f.CheckDataEntry2(), 0);
    for (TextBox* b : {&f.ClaimDayCare, &f.ClaimNumCare, &f.OtherSpecial, &f.OtherMed})
        EXPECT_EQ(b->Text(), "") << b->Name().toStdString();
    EXPECT_EQ(f.ClaimHealthCare.Text(), "5");  // left to the third check
    EXPECT_EQ(m.ClaimDayCareMo, 0);
    EXPECT_EQ(m.PayerCareChildren, 0);
    EXPECT_EQ(m.PayerAddlExpensesMo, 0);
    EXPECT_EQ(m.AlimonyResults.EstChildSupportMo, 0);
    EXPECT_EQ(m.ClaimHealthInsMo, 9);

    // The third check then clears the health insurance figure that the second one left.
    ASSERT_EQ(f.CheckDataEntry3(), 0);
    EXPECT_EQ(m.ClaimHealthInsMo, 0);
}

TEST_F(CaseChecksTest, ExpenseAndCurrentAlimonyCheckRefusesInItsOrder)
{
    const char* alimony = "Please ReEnter The Current Alimony Transfer For This Case";
    const std::vector<Row> rows = {
        {"the accepted case", [](Form1&) {}, {}, kAccepted},
        {"health insurance checked first", [](Form1& f) { f.ClaimSpecial.SetText(""); f.ClaimHealthCare.SetText(""); },
         {Ok},
         Refused("Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments",
                 "ClaimHealthCare")},
        {"Other party's extraordinary medical", [](Form1& f) { f.OtherExtraord.SetText("-3"); }, {Ok},
         Refused("Please ReEnter Other Parent's Monthly Extraordinary Medical Expenses, Or Enter A $0 If There Are No "
                 "Payments",
                 "OtherExtraord")},
        {"Other party's cash medical", [](Form1& f) { f.OtherMed.SetText("$"); }, {Ok},
         Refused("Please ReEnter Other Parent's Monthly Cash Medical Support Payments (for case under Title IV of the "
                 "SS Act), Or Enter A $0 If There Are No Payments",
                 "OtherMed")},
        {"alimony of only a dollar sign", [](Form1& f) { f.CurrentMaintTransfer.SetText("$"); }, {Ok},
         Refused(alimony, "CurrentMaintTransfer")},
        {"alimony in letters", [](Form1& f) { f.CurrentMaintTransfer.SetText("abc"); }, {Ok},
         Refused(alimony, "CurrentMaintTransfer")},
    };
    // The refusal rows are followed by the figures the check takes, so both halves share one test.
    RunTable(rows, [](Form1& f) { return f.CheckDataEntry3(); });

    struct Case {
        const char* text;
        float transfer;
    };
    // An empty alimony box is taken as 0, unlike the expense boxes, where an empty box is refused.
    // A negative transfer keeps its sign.
    for (const Case c : {Case{"", 0}, Case{"$1,500", 1500}, Case{"-$200", -200}}) {
        SCOPED_TRACE(c.text);
        Form1& f = AcceptedCase();
        f.CurrentMaintTransfer.SetText(c.text);
        f.ClaimExtraord.SetText("$1,000.25");
        // Preset to 9, so that the case with an empty box shows the check writing 0 rather than
        // leaving the old value.
        TheModel().AlimonyResults.AlimonyTransferMo = 9;
        ASSERT_EQ(f.CheckDataEntry3(), 0);
        EXPECT_FLOAT_EQ(TheModel().AlimonyResults.AlimonyTransferMo, c.transfer);
        EXPECT_FLOAT_EQ(TheModel().ClaimExtraordMedMo, 1000.25f);
    }
}

// ---- every box read whole ------------------------------------------------------------------------

// A text typed into a box is taken only when it reads whole as the figure the user meant; a
// comma for a point, parentheses where no negative belongs, a "$" in a count or an exponent is
// refused with the box's own message, the keyboard back in the box with the text selected.
TEST_F(CaseChecksTest, TypedTextsAreReadWholeOrRefused)
{
    const char* years = "Please ReEnter Years Of Marriage";
    const char* dayCare = "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments";
    const char* health = "Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments";
    const char* alimony = "Please ReEnter The Current Alimony Transfer For This Case";
    struct Case {
        // Points at the box within whatever form is built next, so that each case can be bound to
        // a fresh form.
        TextBox Form1::*box;
        const char* typed;
        int check;            // CheckDataEntry1, 2 or 3
        const char* message;  // nullptr: taken
        // Reads the model figure the box fills, after the check has run. It is left empty for
        // cases that are refused.
        std::function<float()> taken = {};
        float meant = 0;
    };
    // The lambdas below hold the model by reference and read it only when called, so each one sees
    // the values written by that case's check.
    CaseModel& m = TheModel();
    const auto dayCareMo = [&m] { return m.ClaimDayCareMo; };
    const auto healthMo = [&m] { return m.ClaimHealthInsMo; };
    const auto transferMo = [&m] { return m.AlimonyResults.AlimonyTransferMo; };
    const auto marriage = [&m] { return m.MarriageYears; };
    const auto skills = [&m] { return m.EdSkillPoints; };
    // The refused texts cover a comma for a point ("2,5"), parentheses, exponents, a percent sign,
    // and a misplaced grouping comma ("1,50"). The texts taken cover a dollar sign with commas,
    // surrounding no-break spaces, and a space after the dollar sign with cents.
    const Case cases[] = {
        {&Form1::YrsMarriage, "2,5", 2, years},
        {&Form1::EdSkillScore, "7,5", 2, "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15"},
        {&Form1::ClaimDayCare, "(100)", 1, dayCare},
        {&Form1::ClaimHealthCare, "(500)", 3, health},
        {&Form1::CurrentMaintTransfer, "(100)", 3, alimony},
        {&Form1::ClaimDayCare, "5e00", 1, dayCare},
        {&Form1::ClaimHealthCare, "2e00", 3, health},
        {&Form1::ClaimExtraord, "1e00", 3,
         "Please ReEnter Claimant's Monthly Extraordinary Medical Expenses, Or Enter A $0 If There Are No Payments"},
        {&Form1::CurrentMaintTransfer, "5e00", 3, alimony},
        {&Form1::YrsMarriage, "1e1", 2, years},
        {&Form1::ClaimAge, "4e1", 2, "Please ReEnter Claimant's Age"},
        {&Form1::ClaimDayCare, "50%", 1, dayCare},
        {&Form1::ClaimDayCare, "1,50", 1, dayCare},
        // taken as meant
        {&Form1::ClaimDayCare, "$1,500", 1, nullptr, dayCareMo, 1500},
        {&Form1::ClaimDayCare, "\u00a0$1,500\u00a0", 1, nullptr, dayCareMo, 1500},  // no-break spaces
        {&Form1::ClaimHealthCare, "$ 5,000.00", 3, nullptr, healthMo, 5000},
        {&Form1::CurrentMaintTransfer, "$1,000", 3, nullptr, transferMo, 1000},
        {&Form1::YrsMarriage, "2.5", 2, nullptr, marriage, 2.5f},
        {&Form1::EdSkillScore, "7.5", 2, nullptr, skills, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string((form().*c.box).Name().toStdString()) + " " + c.typed);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = AcceptedCase();
        if (c.box == &Form1::ClaimNumCare)
            f.ClaimDayCare.SetText("$100");
        TextBox& box = f.*c.box;
        // The text is typed into the box rather than set, so the box's own handling of what is
        // typed comes into play before the check reads it.
        ht::ReplaceText(box, c.typed);
        // The focus returns to the starting box, so a refusal must move it back to the box under
        // test.
        f.FindControl(kStartFocus)->SetFocus();
        ht::ClearLog();
        if (c.message != nullptr)
            AnswerOk();

        // The alimony check reads the custody type that the first check would normally record, so
        // a case with minors is marked custodial here.
        if (c.check == 2)
            m.CustodyType = "Cust";
        const int result =
            c.check == 1 ? f.CheckDataEntry1() : c.check == 2 ? f.CheckDataEntry2() : f.CheckDataEntry3();

        if (c.message != nullptr) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(LastBox().title, "Entry Error");
            EXPECT_EQ(LastBox().text.toStdString(), c.message);
            // The box must take the focus with its text selected, ready for the entry to be typed
            // again.
            EXPECT_TRUE(ReadyToRetype(box));
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(BoxCount(), 0u);
            EXPECT_FLOAT_EQ(c.taken(), c.meant);
        }
        ht::ExpectNoPendingAnswers();
    }
}

// A count box takes from the user only a count or the start of one, as its check reads it: a key
// that makes no count ("$", a letter, a minus where no count is negative) is refused as it is
// typed, with a beep, and what is left is a count the check takes. The same text put in from a
// file still stops the check at its box with the box's message.
TEST_F(CaseChecksTest, CountBoxesRefuseAKeyThatMakesNoCountAsItIsTyped)
{
    struct Case {
        TextBox Form1::*box;
        const char* typed;
        const char* kept;
        // One beep for each refused key. In "1 child" the space is kept and the five letters beep,
        // leaving "1 ".
        int beeps;
        const char* message;  // the check's, for the typed text from a file; nullptr: a count it takes
    };
    // The first seven cases are refused by the box while typed and then by the check when put in
    // whole. The last two are taken both ways: "1.0" counts as a point the check takes, and "-1"
    // in a care count claims no credit.
    const Case cases[] = {
        {&Form1::OtherNumCare, "$0", "0", 1,
         "Please Enter The Number Of Children Qualified For The Other Party's Day Care Tax Credit"},
        {&Form1::ClaimNumCare, "$1", "1", 1,
         "Please Enter The Number Of Children Qualified For The Claimant's Day Care Tax Credit"},
        {&Form1::NumChild, "$2", "2", 1, "Please ReEnter Number Of Children Born During Marriage"},
        {&Form1::MinChild, "2x", "2", 1, kMinors},
        {&Form1::ClaimDependents, "3e0", "30", 1,
         "Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)"},
        {&Form1::PayerDependents, "1 child", "1 ", 5,
         "Please ReEnter The Total Number Of Other Party's State Tax Exemptions (Including Other Party)"},
        {&Form1::PayerDepend17, "-1", "1", 1,
         "Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For The Federal Child Tax "
         "Credit), Or Enter 0 If None"},
        // Counts taken today stay taken: a point, and a negative day-care count, which claims no credit.
        {&Form1::PayerDependents, "1.0", "1.0", 0, nullptr},
        {&Form1::ClaimNumCare, "-1", "-1", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string((form().*c.box).Name().toStdString()) + " " + c.typed);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = AcceptedCase();
        TextBox& box = f.*c.box;
        ht::ClearLog();
        const int beeps = ht::BeepCount();
        // The text is typed key by key, so refused keys beep and are dropped. "3e0" keeps "30"
        // because only the "e" is refused.
        ht::ReplaceText(box, c.typed);
        EXPECT_EQ(box.Text().toStdString(), c.kept);
        EXPECT_EQ(ht::BeepCount() - beeps, c.beeps);
        EXPECT_EQ(BoxCount(), 0u);
        f.FindControl(kStartFocus)->SetFocus();
        // Whatever the typing kept must pass the whole first check with no message, showing that
        // the box never leaves a count the check refuses.
        EXPECT_EQ(f.CheckDataEntry1(), 0) << "what was kept is a count the check takes";
        EXPECT_EQ(BoxCount(), 0u);

        if (c.message == nullptr)
            continue;
        // Set whole rather than typed, so no key is refused and the check alone must stop at this
        // box with its message.
        box.SetText(QString::fromLatin1(c.typed));
        AnswerOk();
        EXPECT_EQ(f.CheckDataEntry1(), 1);
        EXPECT_EQ(LastBox().text.toStdString(), c.message);
        EXPECT_TRUE(ReadyToRetype(box));
        ht::ExpectNoPendingAnswers();
    }
}

// The nights and the share the shared panel holds are read whole, within the year.
TEST_F(CaseChecksTest, SharedPanelFiguresAreReadWithinTheYear)
{
    struct Case {
        const char* nights;
        const char* share;
        const char* message;  // nullptr: taken
        const char* focus;
    };
    // 183.0 nights with .501 are taken. A comma in "1,8" is refused rather than read as a point,
    // and 400.0 is past the 365 nights in a year.
    const Case cases[] = {
        {"183.0", ".501", nullptr, kStartFocus},
        {"1,8", ".5", "Please ReEnter The Number Of Overnights That The Children Are In Claimant's Possession (Entry "
                      "Must Be Between 0 And 365)",
         "ClaimDays"},
        {"400.0", ".5", "Please ReEnter The Number Of Overnights That The Children Are In Claimant's Possession "
                        "(Entry Must Be Between 0 And 365)",
         "ClaimDays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nights);
        DiscardAllForms();
        TheModel().Reset();
        Form1& f = AcceptedCase();
        f.SharedOption.SetValue(true);
        // Both panel figures are set directly after the shared choice, as the rows of the first
        // table do.
        f.ClaimDays.SetText(c.nights);
        f.PercentOfTimeValue.SetText(c.share);
        f.FindControl(kStartFocus)->SetFocus();
        ht::ClearLog();
        if (c.message != nullptr)
            AnswerOk();
        const int result = f.CheckDataEntry1();
        EXPECT_EQ(result, c.message != nullptr ? 1 : 0);
        EXPECT_EQ(FocusName(), c.focus);
        if (c.message != nullptr) {
            EXPECT_EQ(LastBox().text.toStdString(), c.message);
        } else {
            // The nights are read whole, and the Other party gets the rest of the year: 365 minus
            // 183 is 182.
            EXPECT_EQ(TheModel().ClaimOvernightsYr, 183.0f);
            EXPECT_EQ(TheModel().PayerOvernightsYr, 182.0f);
            EXPECT_FLOAT_EQ(TheModel().ClaimTimeShare, 0.501f);
        }
        ht::ExpectNoPendingAnswers();
    }
}

} // namespace
