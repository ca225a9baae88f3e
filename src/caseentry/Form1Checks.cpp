// The case check run before every computation: children and custody, shared and split
// possession, the gross income boxes, exemptions and child counts, the entered state tax and the
// filing status, each parsed into the model as it is accepted, then the day-care entries
// (Form1CareChecks.cpp). The steps run in a fixed order and the first refusal ends the check.
//
// "Entry Error" refuses; an "Entry Warning" question stops the run on Yes and goes on on No. A
// refusal puts the focus on the box it names before its message, and selects the box's text once
// the message is answered, so that what is typed next replaces it. The check never changes a box.
// Each box is read whole as a figure with the signs it takes ("2,5" or "5e00" is no figure, not
// 2 or 5).
#include "caseentry/Form1.h"

#include "caseentry/EntryText.h"
#include "model/TheModel.h"
#include "platform/Wait.h"
#include "shell/MessageBox.h"

#include <QLatin1String>

#include <cstdint>
#include <initializer_list>
#include <optional>

using namespace platform;

namespace {

// Refusal title, also bound by reference in the count steps.
const QString kEntryError = QStringLiteral("Entry Error");
// Title of the Yes/No questions, and also of four count refusals that stop like errors.
const QString kEntryWarning = QStringLiteral("Entry Warning");
// The answer ShowMessage returns for Yes; askStop compares each answer with it. kOkOnly and kYesNo
// select the two button sets used here.
constexpr int kYes = 6;
constexpr int kOkOnly = 0;
constexpr int kYesNo = 4;

// Shared by two refusals on MinChild: a minors figure that is bad or over 6, and an arrangement
// with children but no minors.
const QString kMinorsMessage =
    QStringLiteral("Please ReEnter Number Of Minor Children Remaining From Marriage (Entry Must Be Between 0 And 6)");

// A count box of steps 11 to 16: refused when it is no figure or beyond 16 bits.
struct CountStep {
    TextBox* box;
    int32_t* value;
    // Bound to kEntryError or kEntryWarning, file-scope constants that outlive the array.
    const QString& title;
    const char* message;
};

// A filing-status question of step 29.
struct FilingQuestion {
    const char* custody;
    // Computed when the table is built, so every condition is evaluated before any question is
    // asked.
    bool asked;
    const char* message;
};

} // namespace

// Returns 0 when every entry is accepted, the day-care check included, and nonzero when a refusal
// or a Yes stops the run. Model fields are written as each step passes, so a stop leaves the
// earlier fields updated and the later ones as an earlier run left them.
int Form1::CheckDataEntry1()
{
    CaseModel& m = TheModel();
    // A refusal that names no box leaves the keyboard where it is.
    const auto refuseAll = [](const QString& text) {
        ShowMessage(text, kOkOnly, kEntryError);
        return 1;
    };
    // True when the user answers Yes, which stops the run for re-entry.
    const auto askStop = [](const QString& text) { return ShowMessage(text, kYesNo, kEntryWarning) == kYes; };

    // ---- children and custody --------------------------------------------------------------
    const std::optional<int16_t> children = entry::Count(NumChild.Text());
    // Refused when the box is no figure or does not fit a 16-bit count.
    if (!children)
        return RefuseEntry(NumChild, QStringLiteral("Please ReEnter Number Of Children Born During Marriage"));
    m.ChildrenOfMarriage = *children;

    // Without children born, the minors box counts as "0" whatever it shows.
    const QString minorsText = m.ChildrenOfMarriage == 0 ? QStringLiteral("0") : MinChild.Text();
    // A figure over 6 is refused. If CInt yields nothing, the minors become 0, which the
    // arrangement check below refuses unless the custody is NoMinors.
    const std::optional<double> minorsValue = entry::Figure(minorsText, entry::kPlain);
    if (!minorsValue || *minorsValue > 6)
        return RefuseEntry(MinChild, kMinorsMessage);
    m.MinorChildren = runtime::CInt(*minorsValue).value_or(0);

    // The refusal focuses the children-born box, not the minors box; for example, 3 minors against
    // 2 born.
    if (m.MinorChildren > m.ChildrenOfMarriage)
        return RefuseEntry(NumChild, QStringLiteral("The Number Of Minor Children Exceeds Children Born In Marriage"));

    const std::pair<OptionButton*, const char*> custody[] = {{&NoMinorOption, "NoMinors"},
                                                             {&CustodialOption, "Cust"},
                                                             {&NonCustodialOption, "NonCust"},
                                                             {&SharedOption, "Shared"},
                                                             {&SplitOption, "Split"}};
    const char* chosen = nullptr;
    // There is no break, so if several options read true, the last one in table order wins.
    for (const auto& [option, kind] : custody)
        if (option->Value())
            chosen = kind;
    if (chosen == nullptr)
        return refuseAll(QStringLiteral("Please Enter The Family Custody Status"));
    m.CustodyType = chosen;

    // Checked after the custody is stored, so the model already holds NoMinors when this refuses.
    if (m.CustodyType == "NoMinors" && m.MinorChildren > 0)
        return refuseAll(QStringLiteral(
            "Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of Case"));
    // An arrangement with children needs minors: with none the engine would size no family and
    // leave the last case's support standing.
    if (m.CustodyType != "NoMinors" && m.MinorChildren == 0)
        return RefuseEntry(MinChild, kMinorsMessage);

    // The share box must not be empty. It must then be a bare point or a figure within the range
    // parentingcalc sets for the Claimant's share.
    if (SharedOption.Value()) {
        using parentingcalc::TimeFigure;
        if (PercentOfTimeValue.Text().isEmpty())
            return RefuseEntry(PercentOfTimeValue,
                               QStringLiteral("Please Enter The Percentage Of Time Children Are In Claimant's "
                                              "Possession (As A Decimal)"));
        // The panel writes a share of none as a bare point.
        const QString shareText = PercentOfTimeValue.Text().trimmed();
        // A bare point becomes a share of 0.0 without going through the figure parser.
        const std::optional<double> share =
            shareText == QLatin1String(".") ? 0.0 : entry::Figure(shareText, entry::kPlain);
        // The share and the night count are each refused with parentingcalc's message for the
        // figure that failed.
        if (!share || !parentingcalc::InRange(TimeFigure::ClaimShare, *share))
            return RefuseEntry(PercentOfTimeValue, SharedRefusal(TimeFigure::ClaimShare));
        const std::optional<double> nightsRead = entry::Figure(ClaimDays.Text(), entry::kPlain);
        if (!nightsRead || !parentingcalc::InRange(TimeFigure::ClaimNights, *nightsRead))
            return RefuseEntry(ClaimDays, SharedRefusal(TimeFigure::ClaimNights));
        const double nights = *nightsRead;
        // Below 92 or above 273 nights draws a question rather than a refusal: Yes stops, No keeps
        // the count. Example: 80 nights asks the non-custodial question, while 92 and 273
        // themselves ask nothing.
        if (nights < 92) {
            if (askStop(QStringLiteral(
                    "If The Number Of Overnights That The Children Are In Claimant's Possession Is Less Than 92 "
                    "[25%], Then This Is Not A Shared Case And The Claimant Is Most Likely A NonCustodial Parent. Do "
                    "You Want To ReEnter This Value?")))
                return 1;
        } else if (nights > 273) {
            if (askStop(QStringLiteral(
                    "If The Number Of Overnights That The Children Are In Claimant's Possession Is Greater Than 273 "
                    "[75%], Then This Is Not A Shared Case And The Claimant Is Most Likely A Custodial Parent. Do You "
                    "Want To ReEnter This Value?")))
                return 1;
        }
        // Stored only after the questions, so a Yes leaves the earlier share and nights in the
        // model. Both parties' nights come from SplitFrom on the Claimant's count; the Other
        // Party's nights box is not read.
        m.ClaimTimeShare = static_cast<float>(*share);
        const parentingcalc::TimeSplit split =
            parentingcalc::SplitFrom(TimeFigure::ClaimNights, static_cast<float>(nights));
        m.ClaimOvernightsYr = split.ClaimNights;
        m.PayerOvernightsYr = split.PayerNights;
    }

    if (SplitOption.Value()) {
        const QString splitMessage =
            QStringLiteral("Please Enter The Number Of Children In Each Parent's Possession - In Split Custody Each "
                           "Parent Will Have At Least One Minor Child");
        // Each box must be a nonzero figure and also a valid count. Any failure on either side is
        // refused on the Claimant's box.
        const std::optional<double> claimValue = entry::Figure(ClaimantPossessionSplit.Text(), entry::kPlain);
        const std::optional<double> payerValue = entry::Figure(OtherPossessionSplit.Text(), entry::kPlain);
        const std::optional<int16_t> claim = entry::Count(ClaimantPossessionSplit.Text());
        const std::optional<int16_t> payer = entry::Count(OtherPossessionSplit.Text());
        if (!claimValue || !payerValue || *claimValue == 0 || *payerValue == 0 || !claim || !payer)
            return RefuseEntry(ClaimantPossessionSplit, splitMessage);
        m.ClaimSplitChildren = *claim;
        m.PayerSplitChildren = *payer;
    }

    // ---- incomes, exemptions and child counts ----------------------------------------------
    if (!entry::Figure(ClaimGrossInc.Text(), entry::kSignedAmount))
        return RefuseEntry(ClaimGrossInc, QStringLiteral("Please ReEnter Claimant's Gross Monthly Income"));
    // Both gross incomes are only checked to be figures, with signs allowed. Neither is stored in
    // the model here.
    if (!entry::Figure(PayGrossInc.Text(), entry::kSignedAmount))
        return RefuseEntry(PayGrossInc, QStringLiteral("Please ReEnter Other Party's Gross Monthly Income"));

    // Steps 13 to 16 are refusals although titled as warnings: one OK, and the run stops.
    const CountStep counts[] = {
        {&ClaimDependents, &m.ClaimStateExemptions, kEntryError,
         "Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)"},
        {&PayerDependents, &m.PayerStateExemptions, kEntryError,
         "Please ReEnter The Total Number Of Other Party's State Tax Exemptions (Including Other Party)"},
        {&ClaimDepend17, &m.ClaimChildrenUnder17, kEntryWarning,
         "Please ReEnter The Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child Tax "
         "Credit), Or Enter 0 If None"},
        {&ClaimDepend6, &m.ClaimChildrenUnder6, kEntryWarning,
         "Please ReEnter The Number Of Children Under Age 6 Declared By The Claimant (For The MD State Child Tax "
         "Credit), Or Enter 0 If None"},
        {&PayerDepend17, &m.PayerChildrenUnder17, kEntryWarning,
         "Please ReEnter The Number Of Children Under Age 17 Declared By The Other Party (For The Federal Child Tax "
         "Credit), Or Enter 0 If None"},
        {&PayerDepend6, &m.PayerChildrenUnder6, kEntryWarning,
         "Please ReEnter The Number Of Children Under Age 6 Declared By The Other Party (For The MD State Child Tax "
         "Credit), Or Enter 0 If None"},
    };
    // Stores each count as it passes. The first count that fails is refused with its own title,
    // and the boxes after it are not read.
    for (const CountStep& step : counts) {
        const std::optional<int16_t> count = entry::Count(step.box->Text());
        if (!count)
            return RefuseEntry(*step.box, QString::fromUtf8(step.message), step.title);
        *step.value = *count;
    }

    // ---- child-count questions: No goes on, and then the sum question is not asked --------
    bool answeredNo = false;
    // Yes stops the run. No records answeredNo and lets the next condition be tested.
    const auto question = [&](TextBox& focus, const char* text) {
        if (AskToReEnter(focus, QString::fromUtf8(text)))
            return true;
        answeredNo = true;
        return false;
    };
    // Asked in order, each only when its condition holds. Example: 3 Claimant children under 17
    // with 2 minors asks here, and No goes on to the under-6 questions.
    if (m.ClaimChildrenUnder17 > m.MinorChildren &&
        question(ClaimDepend17, "Number Of Children Under Age 17 Declared (for The Child Tax Credit) By The Claimant "
                                "Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? "
                                "Click No To Continue With Calculation. Click Yes, To ReEnter."))
        return 1;
    if (m.ClaimChildrenUnder6 > m.MinorChildren &&
        question(ClaimDepend6, "Number Of Children Under Age 6 Declared (for The MD State Child Tax Credit) By The "
                               "Claimant Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                               "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."))
        return 1;
    // Children under 6 are also under 17, so an under-6 count larger than the under-17 count is
    // questioned.
    if (m.ClaimChildrenUnder6 > m.ClaimChildrenUnder17 &&
        question(ClaimDepend6, "Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The "
                               "Claimant Should Be Less Than Or Equal To the Number Of Children Under Age 17 Declared "
                               "By the Claimant. Do You Want To ReEnter? Click No To Continue With Calculation. "
                               "Click Yes, To ReEnter."))
        return 1;
    if (m.PayerChildrenUnder17 > m.MinorChildren &&
        question(PayerDepend17, "Number Of Children Under Age 17 Declared (For The Fed Child Tax Credit) By The Other "
                                "Party Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                                "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."))
        return 1;
    if (m.PayerChildrenUnder6 > m.MinorChildren &&
        question(PayerDepend6, "Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The "
                               "Other Party Should Be Less Than Or Equal To The Total Number Of Minors. Do You Want To "
                               "ReEnter? Click No To Continue With Calculation. Click Yes, To ReEnter."))
        return 1;
    if (m.PayerChildrenUnder6 > m.PayerChildrenUnder17 &&
        question(PayerDepend6, "Number Of Children Under Age 6 Declared (For The MD State Child Tax Credit) By The "
                               "Other Party Should Be Less Than Or Equal To the Number Of Children Under Age 17 "
                               "Declared By The Other Party. Do You Want To ReEnter? Click No To Continue With "
                               "Calculation. Click Yes, To ReEnter."))
        return 1;
    // Example: 2 and 1 children under 17 with 2 minors draws the sum question, but only if no
    // earlier question was answered No.
    if (!answeredNo && m.ClaimChildrenUnder17 + m.PayerChildrenUnder17 > m.MinorChildren &&
        question(ClaimDepend17, "The Sum Of The Children Under Age 17 Declared (For The Fed Child Tax Credit) By "
                                "Claimant And Other Party Should Be Less Than Or Equal To The Total Number Of Minors. "
                                "Do You Want To ReEnter? Click No To Continue With Calculation. Click Yes, To "
                                "ReEnter."))
        return 1;

    // ---- state tax entered, filing status ----------------------------------------------------
    const struct {
        ComboBox* state;
        TextBox* amount;
        float* value;
        const char* message;
    } stateTaxes[] = {
        {&ClaimStateTaxCombo, &ClaimStateTax, &m.ClaimStateTaxEntered,
         "Please ReEnter The Yearly State Income Tax For The Claimant"},
        {&PayerStateTaxCombo, &PayerStateTax, &m.PayerStateTaxEntered,
         "Please ReEnter The Yearly State Income Tax For The Other Party"},
    };
    // Only a party whose state combo reads Other has its amount read. That amount must be a
    // figure, and a bad one is refused with a beep.
    for (const auto& step : stateTaxes) {
        if (step.state->Text() != QLatin1String("Other"))
            continue;  // a Maryland party keeps the amount of an earlier run
        const std::optional<double> amount = entry::Figure(step.amount->Text(), entry::kAmount);
        if (!amount)
            return RefuseEntry(*step.amount, QString::fromUtf8(step.message), kEntryError, true);
        *step.value = static_cast<float>(*amount);
    }

    // Returns the first chosen status in the order Head, Single, MarriedSep, or null when none is
    // chosen.
    const auto filingStatus = [](OptionButton& head, OptionButton& single, OptionButton& married) -> const char* {
        if (head.Value())
            return "Head";
        if (single.Value())
            return "Single";
        if (married.Value())
            return "MarriedSep";
        return nullptr;
    };
    // The Claimant's status is stored before the Other Party's is read, so a missing Other Party
    // status leaves the Claimant's new status in the model.
    const char* claimStatus = filingStatus(ClaimHeadHouse, ClaimSingle, ClaimMarried);
    if (claimStatus == nullptr)
        return refuseAll(QStringLiteral("Please Enter Claimant's Tax Filing Status"));
    m.ClaimFilingStatus = claimStatus;
    const char* payerStatus = filingStatus(PayerHeadHouse, PayerSingle, PayerMarried);
    if (payerStatus == nullptr)
        return refuseAll(QStringLiteral("Please Enter Other Party's Tax Filing Status"));
    m.PayerFilingStatus = payerStatus;

    // The results window's income what-if runs (states 2 to 4) need nothing further.
    if (m.IncomeChangeState != 0 && m.IncomeChangeState != 1)
        return 0;

    // ---- filing-status questions by arrangement (exactly a half draws none) ------------------
    const std::string& claim = m.ClaimFilingStatus;
    const std::string& payer = m.PayerFilingStatus;
    // For a shared case, this is the share stored above in this same run; the rows for other
    // arrangements ignore it.
    const float share = m.ClaimTimeShare;
    // A row is asked when its custody matches and its condition holds, in table order. The first
    // Yes stops the run, and a No moves on to the next row, so one run can ask several rows.
    const FilingQuestion filing[] = {
        {"NoMinors", claim == "Head",
         "With No Minors, Claimant's Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
        {"NoMinors", payer == "Head",
         "With No Minors, Other Party's Filing Status Is Probably Single, Do You Want To ReEnter This Value?"},
        {"Cust", claim == "Single",
         "Claimant Is The Custodial Parent, So Claimant's Filing Status Is Probably Head Of Household, Do You Want To "
         "ReEnter This Value?"},
        {"Cust", payer == "Head",
         "Other Party Is Not The Custodial Parent, So Other Party's Filing Status Is Probably Single, Do You Want To "
         "ReEnter This Value?"},
        {"NonCust", claim == "Head",
         "Claimant Is Not The Custodial Parent, So Claimant's Filing Status Is Probably Single, Do You Want To "
         "ReEnter This Value?"},
        {"NonCust", payer == "Single",
         "Other Party Is The Custodial Parent, So Other Party's Filing Status Is Probably Head Of Household, Do You "
         "Want To ReEnter This Value?"},
        {"Shared", claim == "Single" && share > 0.5f,
         "Children Reside With Claimant At Least 50% Of The Time, So Claimant's Filing Status Is Probably Head Of "
         "Household, Do You Want To ReEnter This Value?"},
        {"Shared", claim == "Head" && share < 0.5f,
         "Children Reside With Claimant Less Than 50% Of The Time, So Claimant's Filing Status Is Probably Single, Do "
         "You Want To ReEnter This Value?"},
        {"Shared", payer == "Head" && share > 0.5f,
         "Children Reside With Other Party Less Than 50% Of The Time, So Other Party's Filing Status Is Probably "
         "Single, Do You Want To ReEnter This Value?"},
        {"Shared", payer == "Single" && share < 0.5f,
         "Children Reside With Other Party More Than 50% Of The Time, So Other Party's Filing Status Is Probably Head "
         "Of Household, Do You Want To ReEnter This Value?"},
        {"Split", claim == "Single",
         "With Split Custody, Claimant's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
         "Value?"},
        {"Split", payer == "Single",
         "With Split Custody, Other Party's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
         "Value?"},
    };
    // A row's message is converted only when its custody and condition both match.
    for (const FilingQuestion& q : filing)
        if (m.CustodyType == q.custody && q.asked && askStop(QString::fromUtf8(q.message)))
            return 1;

    // Reached only when every step passed and every question was answered No. The day-care check's
    // result becomes this function's result.
    return CheckCareCredit();
}
