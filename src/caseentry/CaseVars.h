#pragma once
// The case as the case window's checks parse it, the run flags, and the per-family-size
// parenting-time figures: program-wide values that the engines, results, worksheet and tools
// read. They live for the whole run and start at 0 / empty; a check that does not run keeps
// the value an earlier run left.
//
// Reachable as members of TheCase or under their program-wide names (MinorChildren,
// ClaimFilingStatus, ...), which refer to the same storage.
//
// Counts are held in 32 bits: the checks accept any count of 0 or more for several boxes, and
// products such as 2,000 x children must not overflow. Amounts are single precision.

#include <cstdint>
#include <string>

struct CaseVars {
    // Children and custody (CheckDataEntry1).
    int32_t ChildrenOfMarriage = 0;
    int32_t MinorChildren = 0;        // 0 to 6
    std::string CustodyType;          // "NoMinors", "Cust", "NonCust", "Shared", "Split"
    float ClaimTimeShare = 0.0f;      // shared: fraction of the year with the Claimant
    float ClaimOvernightsYr = 0.0f;   // shared
    float PayerOvernightsYr = 0.0f;   // shared: 365 - ClaimOvernightsYr
    int32_t ClaimSplitChildren = 0;   // split: minors with the Claimant
    int32_t PayerSplitChildren = 0;   // split: minors with the Other party

    // Tax status per party (CheckDataEntry1; county codes from the local-tax combos).
    int32_t ClaimStateExemptions = 0;
    int32_t PayerStateExemptions = 0;
    int32_t ClaimChildrenUnder17 = 0;
    int32_t PayerChildrenUnder17 = 0;
    int32_t ClaimChildrenUnder6 = 0;
    int32_t PayerChildrenUnder6 = 0;
    float ClaimStateTaxEntered = 0.0f;  // yearly, a party not living in Maryland
    float PayerStateTaxEntered = 0.0f;
    std::string ClaimFilingStatus;      // "Head", "Single", "MarriedSep"
    std::string PayerFilingStatus;
    std::string ClaimCountyCode;        // "1R" .. "21R"; empty until a county is chosen
    std::string PayerCountyCode;

    // Day care and the care credit (CheckDataEntry1, second half).
    float ClaimDayCareMo = 0.0f;
    float PayerDayCareMo = 0.0f;
    int32_t ClaimCareChildren = 0;
    int32_t PayerCareChildren = 0;

    // Other child expenses, monthly (CheckDataEntry2 / CheckDataEntry3).
    float ClaimHealthInsMo = 0.0f;
    float PayerHealthInsMo = 0.0f;
    float ClaimExtraordMedMo = 0.0f;
    float PayerExtraordMedMo = 0.0f;
    float ClaimCashMedMo = 0.0f;
    float PayerCashMedMo = 0.0f;
    float ClaimAddlExpensesMo = 0.0f;
    float PayerAddlExpensesMo = 0.0f;

    // Alimony facts (CheckDataEntry2).
    float ClaimAgeYears = 0.0f;
    float MarriageYears = 0.0f;
    int32_t CaregiverCode = 0;  // 1 to 3
    float EdSkillPoints = 0.0f; // 0 to 15

    // Parenting time by family size k: average overnights per year over the k youngest minors,
    // index k = 1..6 (index 0 unused); the two parties add up to 365 (Form16).
    float ClaimTierNights[7] = {};
    float PayerTierNights[7] = {};
    // Split custody: of the k youngest minors, how many live with each party, index k - 1.
    int32_t ClaimTierChildren[6] = {};
    int32_t PayerTierChildren[6] = {};

    // Run flags.
    int16_t AlimonyRunFlag = 0;    // 1 during the alimony road's engine runs
    int16_t CompareSoleFlag = 0;   // 1: a shared case is compared with sole custody
    int16_t ExtrapolateFlag = 0;   // 1 extends the schedule above $30,000
    int16_t IncomeChangeState = 0; // the results window's income what-if state, 0 to 4
};

inline CaseVars TheCase;

#define MDCALC_CASE_VARS(X)                                                                      \
    X(int32_t, ChildrenOfMarriage) X(int32_t, MinorChildren) X(std::string, CustodyType)         \
    X(float, ClaimTimeShare) X(float, ClaimOvernightsYr) X(float, PayerOvernightsYr)             \
    X(int32_t, ClaimSplitChildren) X(int32_t, PayerSplitChildren)                                \
    X(int32_t, ClaimStateExemptions) X(int32_t, PayerStateExemptions)                            \
    X(int32_t, ClaimChildrenUnder17) X(int32_t, PayerChildrenUnder17)                            \
    X(int32_t, ClaimChildrenUnder6) X(int32_t, PayerChildrenUnder6)                              \
    X(float, ClaimStateTaxEntered) X(float, PayerStateTaxEntered)                                \
    X(std::string, ClaimFilingStatus) X(std::string, PayerFilingStatus)                          \
    X(std::string, ClaimCountyCode) X(std::string, PayerCountyCode)                              \
    X(float, ClaimDayCareMo) X(float, PayerDayCareMo)                                            \
    X(int32_t, ClaimCareChildren) X(int32_t, PayerCareChildren)                                  \
    X(float, ClaimHealthInsMo) X(float, PayerHealthInsMo) X(float, ClaimExtraordMedMo)           \
    X(float, PayerExtraordMedMo) X(float, ClaimCashMedMo) X(float, PayerCashMedMo)               \
    X(float, ClaimAddlExpensesMo) X(float, PayerAddlExpensesMo)                                  \
    X(float, ClaimAgeYears) X(float, MarriageYears) X(int32_t, CaregiverCode)                    \
    X(float, EdSkillPoints)                                                                      \
    X(int16_t, AlimonyRunFlag) X(int16_t, CompareSoleFlag) X(int16_t, ExtrapolateFlag)           \
    X(int16_t, IncomeChangeState)

#define MDCALC_CASE_VAR_REF(type, name) inline type& name = TheCase.name;
MDCALC_CASE_VARS(MDCALC_CASE_VAR_REF)
#undef MDCALC_CASE_VAR_REF

inline float (&ClaimTierNights)[7] = TheCase.ClaimTierNights;
inline float (&PayerTierNights)[7] = TheCase.PayerTierNights;
inline int32_t (&ClaimTierChildren)[6] = TheCase.ClaimTierChildren;
inline int32_t (&PayerTierChildren)[6] = TheCase.PayerTierChildren;

// Back to the start-of-program state: for tests and tools.
void ResetCaseVars();
