/*
 * Maps a family size to one of the six monthly tier support fields of CSResult; k of 1 to 5 picks
 * that tier, and any other k, including 0 or a negative, lands on tier 6. Reset puts all four
 * result records back to their defaults.
 */
#include "engine/EngineRecords.h"

float& TierSupportMo(int k)
{
    switch (k) {
    case 1: return CSResult.TierSupport1Mo;
    case 2: return CSResult.TierSupport2Mo;
    case 3: return CSResult.TierSupport3Mo;
    case 4: return CSResult.TierSupport4Mo;
    case 5: return CSResult.TierSupport5Mo;
    default: return CSResult.TierSupport6Mo;
    }
}

void ResetEngineRecords()
{
    ClaimTax = PartyTaxResult{};
    PayerTax = PartyTaxResult{};
    CSResult = ChildSupportResult{};
    AlimonyResults = AlimonyResult{};
}
