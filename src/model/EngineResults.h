#pragma once
// The figures the engines leave for the windows, reports and tools: one PartyTaxResult per
// party, one ChildSupportResult and one AlimonyResult, held by the case model (ClaimTax,
// PayerTax, CSResult, AlimonyResults) and starting at 0. Every run of an engine overwrites the
// fields it writes in place; a reader sees the last run of either engine. Amounts are
// single-precision dollars; Yr yearly, Mo monthly. Plain C++, no Qt.

#include <cstdint>
#include <optional>
#include <string>

struct PartyTaxResult {
    float FedAGI = 0.0f;             // federal AGI (less the business deduction during the federal call)
    float StateIncome = 0.0f;        // income subject to the Maryland tax before its deductions
    float StateAGI = 0.0f;           // FedAGI plus income taxed only by the state
    float FICATaxYr = 0.0f;          // payroll and self-employment tax, whole dollars
    float HalfSETaxYr = 0.0f;        // half of the self-employment tax, not rounded
    float FedTaxYr = 0.0f;           // federal income tax before credits, whole dollars, >= 0
    float ChildTaxCreditYr = 0.0f;   // child tax credit before the tax limit, whole dollars
    float CareCreditYr = 0.0f;       // child and dependent care credit, limited to the tax
    float EICYr = 0.0f;              // earned income credit, not rounded
    float AddlChildCreditYr = 0.0f;  // additional (refundable) child tax credit
    float FedCreditsYr = 0.0f;       // all federal credits
    float StateTaxYr = 0.0f;         // state and local tax; negative for a net refund

    bool operator==(const PartyTaxResult&) const = default;
};

struct ChildSupportResult {
    // Prior support and net incomes.
    float ClaimPriorChildSupportMo = 0.0f;
    float PayerPriorChildSupportMo = 0.0f;
    float ClaimNetIncomeMo = 0.0f;
    float PayerNetIncomeMo = 0.0f;
    double ClaimNetIncomeMoVar = 0.0;  // same single-precision value, for the drawing's arithmetic
    double PayerNetIncomeMoVar = 0.0;

    // Working values of a run (read by nothing outside the engine).
    float ClaimAlimonyAdjMo = 0.0f;
    float PayerAlimonyAdjMo = 0.0f;
    float ClaimAdjIncomeMo = 0.0f;
    float PayerAdjIncomeMo = 0.0f;

    // Adjusted actual incomes and shares.
    float ClaimAdjIncomeYr = 0.0f;
    float PayerAdjIncomeYr = 0.0f;
    float CombinedAdjIncomeMo = 0.0f;
    float ClaimIncomeShare = 0.0f;
    float PayerIncomeShare = 0.0f;

    // Basic support and expenses of the last family size.
    float ScheduleBasicMo = 0.0f;        // whole dollars (x 1.5 for shared custody)
    float OtherScheduleBasicMo = 0.0f;   // split: the Other party's family
    float FamilyBasicMo = 0.0f;
    float OtherFamilyBasicMo = 0.0f;
    float FamilyExpensesMo = 0.0f;
    float OtherFamilyExpensesMo = 0.0f;
    float ClaimBasicShareMo = 0.0f;
    float PayerBasicShareMo = 0.0f;
    float ClaimOtherFamilyShareMo = 0.0f;
    float PayerOtherFamilyShareMo = 0.0f;
    float ClaimExpenseShareMo = 0.0f;
    float PayerExpenseShareMo = 0.0f;
    float ClaimExpensesPaidMo = 0.0f;
    float PayerExpensesPaidMo = 0.0f;
    float ClaimObligationMo = 0.0f;
    float PayerObligationMo = 0.0f;

    // Shared custody.
    float ClaimAvgNights = 0.0f;
    float PayerAvgNights = 0.0f;
    float ClaimNightsFactor = 0.0f;
    float PayerNightsFactor = 0.0f;

    // The transfer: positive, the Other party pays the Claimant.
    float CSTransferMo = 0.0f;

    // Tiered support by family size, and the Other party's net expense obligation.
    float TierSupport1Mo = 0.0f;
    float TierSupport2Mo = 0.0f;
    float TierSupport3Mo = 0.0f;
    float TierSupport4Mo = 0.0f;
    float TierSupport5Mo = 0.0f;
    float TierSupport6Mo = 0.0f;
    float PayerNetExpenseMo = 0.0f;

    // TierSupport1Mo .. TierSupport6Mo by family size k (1..6).
    float& TierSupportMo(int k);

    bool operator==(const ChildSupportResult&) const = default;
};

// The alimony figures: what the alimony computation and the child support engine hand each
// other, the score with its snapshots, the award with its description and net incomes, and the
// present value of the award.
struct AlimonyResult {
    float AlimonyTransferMo = 0.0f;  // monthly alimony, the Other party to the Claimant (negative: the reverse)
    float EstChildSupportMo = 0.0f;  // the engine's monthly transfer during an alimony run
    int16_t AlimonyTaxMode = 0;      // 0 taxed to the payee, 2 taxed to the payer, 3 its second pass
    std::string AwardOverrideFlag;     // "Y" or "N"
    std::string UnallocatedAwardFlag;  // "Y" or "N"

    // The case score and what it keeps for every computation until the next scoring.
    float AlimonyCaseScore = 0.0f;     // 1 to 100, two decimals
    std::string CaseStrengthText;      // one to three lines joined by "\r\n"
    float ScoreClaimGrossYr = 0.0f;
    float ScorePayerGrossYr = 0.0f;
    float ScoreChildSupportMo = 0.0f;  // the child support without alimony
    float ScoreClaimEICYr = 0.0f;      // each party's earned income credit at the scoring
    float ScorePayerEICYr = 0.0f;

    // The award (yearly, never negative) and its description.
    float AlimonyAwardYr = 0.0f;       // in force: suggested, the user's, or taxed-to-payer
    float SuggestedAwardYr = 0.0f;     // before the user's award
    std::string DurationText1;
    std::string DurationText2;
    std::string AlimonyTaxNote;
    float ClaimNetAfterAlimonyYr = 0.0f;
    float PayerNetAfterAlimonyYr = 0.0f;
    float ClaimPriorMaintPaidMo = 0.0f;  // alimony paid to earlier spouses, both kinds
    float PayerPriorMaintPaidMo = 0.0f;

    // The present value of the award; none since the last alimony computation when empty.
    std::optional<double> PresentValueAmt;
    float PVDurationYears = 0.0f;
    float PVTaxRate = 0.0f;       // a decimal
    float PVDiscountRate = 0.0f;  // yearly as entered, monthly once the value is computed

    bool operator==(const AlimonyResult&) const = default;
};
