// The second half of the case check: both parties' day-care costs and the number of children each
// claims for the day care tax credit, refused where the custody arrangement cannot support it.
// The credit is for a child living with the party more than half the year, or exactly half when
// that party has the greater income; in shared custody the limit is counted child by child from
// the nights the parenting-time window keeps.
#include "caseentry/Form1.h"

#include "caseentry/EntryText.h"
#include "model/TheModel.h"
#include "platform/Wait.h"
#include "shell/MessageBox.h"

#include <algorithm>
#include <cstdint>
#include <optional>

using namespace platform;

namespace {

// Title for the count refusals below, which pass it together with the beep flag; the day-care box
// refusals use RefuseEntry's defaults.
const QString kEntryError = QStringLiteral("Entry Error");

// Formats a figure with no decimals for the shared-custody messages. The float overload serves the
// night counts and the int32_t one the claimed counts.
QString Whole(float v)
{
    return runtime::FormatQ(v, "#0");
}

QString Whole(int32_t v)
{
    return runtime::FormatQ(v, "#0");
}

// One party's children in shared custody, counted against the care-credit count it claims.
struct NightsCount {
    float overHalf = 0;  // more than 182.5 of the party's nights
    float tiesWon = 0;   // exactly 182.5 with the party's income the greater
    float tiesLost = 0;  // exactly 182.5 with the other party's income the greater
    // The most children the party may claim: those over half the year plus the ties it wins. A
    // lost tie never counts, so overHalf 1, tiesWon 1 and tiesLost 2 still give a most of 2.
    float Most() const { return overHalf + tiesWon; }
};

// Reads only the first min(minors, 6) of the seven entries, so the seventh entry and any row
// beyond the minors entered never count. The comparison with 182.5 is exact, and a tie with equal
// incomes lands in none of the three counts. Example: three minors with nights 200, 182.5 and 100,
// and an income of 5000 against 4000, give overHalf 1, tiesWon 1 and tiesLost 0.
NightsCount CountNights(const float (&nights)[7], int minors, float ownIncome, float otherIncome)
{
    NightsCount c;
    for (int i = 0; i < std::min(minors, 6); ++i) {
        const float n = nights[i];
        if (n > 182.5f)
            c.overHalf += 1;
        else if (n == 182.5f && ownIncome > otherIncome)
            c.tiesWon += 1;
        else if (n == 182.5f && otherIncome > ownIncome)
            c.tiesLost += 1;
    }
    return c;
}

// The message of a shared-custody refusal: the first case that holds. Equal incomes count a tie
// for neither party.
struct PartyWords {
    const char* withParty;       // "The Claimant" / "The Other Party"
    const char* party;           // "Claimant" / "Other Party"
    const char* ownTie;          // the tie sentence of the fourth case
    const char* creditOf;        // "The Claimant's" / "The Other Party's"
    const char* firstCaseClose;  // what ends the first case's message
};

// Chooses among four messages in order: no ties at all; ties that were all won; lost ties along
// with children over half; and lost ties only. The third message names the lost ties and leaves
// any won ties unmentioned. claimed is shown as entered, and most is c.Most().
QString SharedMessage(const NightsCount& c, int32_t claimed, const PartyWords& w)
{
    const QString most = Whole(c.Most());
    const QString withParty = QString::fromUtf8(w.withParty);
    const QString party = QString::fromUtf8(w.party);
    const QString creditOf = QString::fromUtf8(w.creditOf);
    // Middle of the third message. It is built from party, while the fourth message uses the
    // party's own ownTie text instead.
    const QString irs = QStringLiteral(" Child(ren) Reside(s) With ") + party +
                        " Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires "
                        "A Parent To Have The Greater Income To Qualify For The Care Tax Credit For That Child. You "
                        "Show ";
    // Ending shared by messages two to four. It names whose credit is meant and the most the count
    // could be.
    const QString inconsistent = " Child(ren) Eligible For " + creditOf +
                                 " Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most That "
                                 "Enty Could Be Is " +
                                 most + ". Please Check Your Entries.";
    // Example: two minors with nights 200 and 100 give overHalf 1 and a most of 1. A claim of 2 is
    // refused with this message, since no tie was found.
    if (c.tiesWon == 0 && c.tiesLost == 0)
        return Whole(c.overHalf) + " Child(ren) Reside(s) With " + withParty +
               " More Than 50% Of The Time, But You Show " + Whole(claimed) + " Child(ren) Eligible For " + creditOf +
               " Day Care Tax Credit. The Most That Enty Could Be Is " + most +
               ". The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of The "
               "Time. " +
               QString::fromUtf8(w.firstCaseClose);
    if (c.tiesLost == 0 && c.tiesWon > 0)
        return Whole(c.overHalf) + " Child(ren) Reside(s) With " + withParty + " More Than 50% Of The Time. " +
               Whole(c.tiesWon) + " Child(ren) Reside(s) With " + party + " Exactly 50 Percent Of The Time With " +
               withParty + " Having The Greater Income. You Show " + Whole(claimed) + inconsistent;
    if (c.overHalf > 0)
        return Whole(c.overHalf) + " Child(ren) Reside(s) With " + withParty + " More Than 50% Of The Time. " +
               Whole(c.tiesLost) + irs + Whole(claimed) + inconsistent;
    // Reached only with no child over half and at least one lost tie, so the claim exceeds a most
    // made of won ties alone.
    return Whole(c.tiesLost) + QString::fromUtf8(w.ownTie) + Whole(claimed) + inconsistent;
}

// The Claimant's wording. Its first message ends by asking to check the entries, while the Other
// Party's asks to re-enter.
const PartyWords kClaimWords{
    "The Claimant", "Claimant", " Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time. In An Exact "
    "50 Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax "
    "Credit For That Child. You Show ",
    "The Claimant's", "Please Check Your Entries."};
const PartyWords kPayerWords{
    "The Other Party", "Other Party", " Child(ren) Reside(s) With The Other Party Exactly 50 Percent Of The Time. In "
    "An Exact 50 Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The "
    "Care Tax Credit For That Child. You Show ",
    "The Other Party's", "Please ReEnter."};

} // namespace

// Returns 0 when the day-care entries are accepted, or RefuseEntry's result at the first refusal.
// Each value is written to the model as its box is accepted, so a box that passed keeps its new
// value when a later box is refused.
int Form1::CheckCareCredit()
{
    CaseModel& m = TheModel();
    // With no minors, the four day-care values are zeroed and the boxes are never read, so nothing
    // they show can refuse the run.
    if (m.CustodyType == "NoMinors") {
        m.ClaimDayCareMo = 0;
        m.PayerDayCareMo = 0;
        m.ClaimCareChildren = 0;
        m.PayerCareChildren = 0;
        return 0;
    }

    // ---- the four day-care boxes -------------------------------------------------------------
    const struct {
        TextBox* box;
        float* value;
        const char* message;
    } amounts[] = {
        {&ClaimDayCare, &m.ClaimDayCareMo,
         "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments"},
        {&OtherDayCare, &m.PayerDayCareMo,
         "Please ReEnter Other Parent's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments"},
    };
    const struct {
        TextBox* box;
        int32_t* value;
        const char* notNumber;
        const char* aboveMinors;
    } counts[] = {
        {&ClaimNumCare, &m.ClaimCareChildren,
         "Please Enter The Number Of Children Qualified For The Claimant's Day Care Tax Credit",
         "The Number Of Children For Which Claimant Pays Child Care Can Not Exceed The Number of Minor Children in "
         "The Family "},
        {&OtherNumCare, &m.PayerCareChildren,
         "Please Enter The Number Of Children Qualified For The Other Party's Day Care Tax Credit",
         "The Number Of Children For Which Other Parent Pays Child Care Can Not Exceed The Number of Minor Children "
         "in The Family "},
    };
    // Both amounts are parsed before any count, the Claimant's first. An amount that is no figure
    // is refused before the counts are read.
    for (const auto& a : amounts) {
        const std::optional<double> amount = entry::Figure(a.box->Text(), entry::kAmount);
        if (!amount)
            return RefuseEntry(*a.box, QString::fromUtf8(a.message));
        *a.value = static_cast<float>(*amount);
    }
    for (const auto& c : counts) {
        const std::optional<double> value = entry::Figure(c.box->Text(), entry::kCareCount);
        // The count fails when the box is no figure or when CInt yields nothing; both failures
        // give the same message.
        const std::optional<int16_t> count = value ? runtime::CInt(*value) : std::nullopt;
        if (!count)
            return RefuseEntry(*c.box, QString::fromUtf8(c.notNumber));
        // The figure as typed is compared with the minors, not the converted count, so 2.4 with
        // two minors is refused.
        if (*value > m.MinorChildren)
            return RefuseEntry(*c.box, QString::fromUtf8(c.aboveMinors));
        *c.value = *count;
    }

    // ---- the counts against the arrangement: the Claimant first ------------------------------
    // These refusals beep before their message.
    const auto refuseCount = [](TextBox& box, const QString& text) {
        return RefuseEntry(box, text, kEntryError, true);
    };
    // The yearly gross incomes decide who wins an exact half-year tie in CountNights.
    const float claimIncome = m.ClaimIncome.GrossIncYr;
    const float payerIncome = m.PayerIncome.GrossIncYr;

    // Shared custody checks the Claimant, then the Other Party, and returns without reaching the
    // arrangement checks below. Each party's own nights and own income go first in its CountNights
    // call.
    if (m.CustodyType == "Shared") {
        const NightsCount claim = CountNights(m.ClaimChildNights, m.MinorChildren, claimIncome, payerIncome);
        // Example: overHalf 1 and tiesWon 1 give a most of 2, so a claim of 3 is refused and a
        // claim of 2 passes.
        if (claim.Most() < static_cast<float>(m.ClaimCareChildren))
            return refuseCount(ClaimNumCare, SharedMessage(claim, m.ClaimCareChildren, kClaimWords));
        const NightsCount payer = CountNights(m.PayerChildNights, m.MinorChildren, payerIncome, claimIncome);
        if (payer.Most() < static_cast<float>(m.PayerCareChildren))
            return refuseCount(OtherNumCare, SharedMessage(payer, m.PayerCareChildren, kPayerWords));
        return 0;
    }

    // Appended to each of the four arrangement refusals below.
    const QString onlyOverHalf = QStringLiteral(
        " The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of The Time.");
    // A non-custodial Claimant may claim no children, but this is checked only when a day-care
    // cost is also entered; a count with a $0 cost passes.
    if (m.CustodyType == "NonCust" && m.ClaimDayCareMo > 0 && m.ClaimCareChildren > 0)
        return refuseCount(ClaimNumCare,
                           "Since Children Do Not Reside With Claimant, There Are No Children Qualified for "
                           "Claimant's Day Care Tax Credit. Please Enter 0 For Claimant's Qualified Children." +
                               onlyOverHalf);
    // In split custody the claim may not exceed the children living with the Claimant; 2 claimed
    // against 1 split child is refused.
    if (m.CustodyType == "Split" && m.ClaimDayCareMo > 0 && m.ClaimCareChildren > 0 &&
        m.ClaimCareChildren > m.ClaimSplitChildren)
        return refuseCount(ClaimNumCare,
                           "The Number Of Children That You Entered As Qualified for Claimant's Day Care Tax Credit "
                           "Exceeds The Number Of Children Residing With Claimant. Please ReEnter The Claimant's "
                           "Qualified Children." +
                               onlyOverHalf);
    // The mirror of the non-custodial check: with the Claimant custodial, an Other Party count
    // with a day-care cost is refused. The Claimant's own count is not checked in this
    // arrangement.
    if (m.CustodyType == "Cust" && m.PayerDayCareMo > 0 && m.PayerCareChildren > 0)
        return refuseCount(OtherNumCare,
                           "Since Children Do Not Reside With Other Party, There Are No Children Qualified for Other "
                           "Party's Day Care Tax Credit. Please Enter 0 For The Other Party's Qualified Children." +
                               onlyOverHalf);
    // The Other Party's split limit, tested only after every Claimant check has passed.
    if (m.CustodyType == "Split" && m.PayerDayCareMo > 0 && m.PayerCareChildren > 0 &&
        m.PayerCareChildren > m.PayerSplitChildren)
        return refuseCount(OtherNumCare,
                           "The Number Of Children That You Entered As Qualified For The Other Party's Day Care Tax "
                           "Credit Exceeds The Number Of Children Residing With Other Party. Please ReEnter The Other "
                           "Party's Qualified Children." +
                               onlyOverHalf);
    // Custodial and non-custodial cases whose counts pass, and split cases within their limits,
    // end the check accepted.
    return 0;
}
