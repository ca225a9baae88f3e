#pragma once
// The dependency and overnights what-if comparison: how the child support transfer, each party's
// income tax and each party's net income would change if the tax dependents claimed, and in
// shared custody the yearly overnights, were different. Both sides are child support runs of
// the engine on copies of the case, with the alimony in force and without the alimony road's
// routing: the "before" side on the case as it stands, the "after" side with the revised values.
// The case handed in is never changed, so nothing has to be put back; the figures of the last
// run of either road play no part.
//
// Also the reading of the calculator's boxes: which texts are accepted as revised values.
//
// Plain C++: no Qt, no window, never TheModel().

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChildSupportEngine.h"
#include "model/CaseModel.h"

// The revised values as the calculator accepted them (single precision, fractions kept: the
// counts are rounded only when they go into the case copy).
struct DependsRevision {
    float ClaimDependents = 0.0f;  // the Claimant's state tax exemptions, the Claimant included
    float PayerDependents = 0.0f;
    float ClaimDepend17 = 0.0f;    // the Claimant's children under 17 (federal child tax credit)
    float PayerDepend17 = 0.0f;
    float ClaimNights = 0.0f;      // yearly overnights with the Claimant over all minors
    float PayerNights = 0.0f;
};

// One line of a party's picture: the label from the left edge, the amount (if any) ending at the
// right edge.
struct AdjustmentLine {
    std::string Label;
    std::string Amount;
    bool operator==(const AdjustmentLine&) const = default;
};

inline constexpr int kClaimantPicture = 0;
inline constexpr int kOtherPartyPicture = 1;

struct DependsComparison {
    // The monthly transfers, positive when the Other party pays the Claimant; both whole dollars
    // as the case window's child support box shows a transfer.
    float OrigChildSupportMo = 0.0f;
    double NewChildSupportMo = 0.0;
    // Each party's income tax (state + federal - federal credits), yearly, before and after.
    float ClaimTaxBefore = 0.0f, PayerTaxBefore = 0.0f;
    float ClaimTaxAfter = 0.0f, PayerTaxAfter = 0.0f;
    // Yearly changes, positive when the party is better off: less tax, more net income.
    float ClaimTaxChangeYr = 0.0f, PayerTaxChangeYr = 0.0f;
    double ClaimNetChangeYr = 0.0, PayerNetChangeYr = 0.0;
    // The monthly change oriented to the roles: -12 x it is the yearly change in the support the
    // receiving party gets, 12 x it what the paying party's payment adds to its net income.
    double SupportChangeMo = 0.0;
    int Receiver = kClaimantPicture;
    int Payer = kOtherPartyPicture;

    // What the calculator draws: the child support lines, the notes, and each party's picture
    // (index kClaimantPicture, kOtherPartyPicture).
    std::vector<std::string> SupportLines;
    std::vector<std::string> Notes;
    std::array<std::vector<AdjustmentLine>, 2> PartyLines;
};

// The family size whose overnights the revision replaces: all the minors, at most 6.
int32_t DependsFamilySize(const CaseModel& m);

// The case copy of the "after" side: the four counts rounded to whole numbers (halves to the even
// one), the overnights in the entries of the family size of all the minors, whatever the custody
// arrangement; smaller family sizes keep the case's overnights.
CaseModel RevisedCase(const CaseModel& m, const DependsRevision& revised);

// What the two runs give: the transfers and each party's income tax before and after.
struct DependsFigures {
    float OrigChildSupportMo = 0.0f;
    double NewChildSupportMo = 0.0;
    float ClaimTaxBefore = 0.0f, PayerTaxBefore = 0.0f;
    float ClaimTaxAfter = 0.0f, PayerTaxAfter = 0.0f;
};

// The differences of two runs laid out for the calculator. The overnight notes are for shared
// custody; the case's overnights are those of the family size of all the minors.
DependsComparison LayOutDependsChange(const DependsFigures& figures, const CaseModel& m,
                                      const DependsRevision& revised, bool claimantIsParent1);

// Runs both sides and lays out the differences. claimantIsParent1: the case window's mother
// option is set (the Claimant is "Parent 1", the Other party "Parent 2"; else the reverse).
DependsComparison CompareDependsChange(const CaseModel& m, const ChildSupportInputs& in,
                                       const DependsRevision& revised, bool claimantIsParent1);

// A revised box, read whole by the one figure rule (runtime/FigureText.h): the value when the
// whole text is a figure, not below 0, that the computation can hold - a count that rounds into
// 16 bits (no "$"), overnights of a year, 0 to 365. nullopt: refused.
std::optional<float> AcceptedCount(std::string_view text);
std::optional<float> AcceptedNights(std::string_view text);
