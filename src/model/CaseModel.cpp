/*
 * Resets the case model and hands out each party's records. ClearCase keeps the RunSettings base
 * across a reset so that only the run settings survive a new case. The accessors give the Claim
 * member for IncomeParty::Claim and the Payer member for any other value.
 */
#include "model/CaseModel.h"

void CaseModel::Reset()
{
    *this = CaseModel{};
}

void CaseModel::ClearCase()
{
    // Copied before Reset, which also replaces the RunSettings base; it is written back
    // afterwards.
    const RunSettings settings = *this;
    Reset();
    static_cast<RunSettings&>(*this) = settings;
}

PartyIncome& CaseModel::IncomeOf(IncomeParty party)
{
    return party == IncomeParty::Claim ? ClaimIncome : PayerIncome;
}

const PartyIncome& CaseModel::IncomeOf(IncomeParty party) const
{
    return party == IncomeParty::Claim ? ClaimIncome : PayerIncome;
}

std::array<BusinessIncome, 2>& CaseModel::BusinessOf(IncomeParty party)
{
    return party == IncomeParty::Claim ? ClaimBusiness : PayerBusiness;
}

PartyTaxResult& CaseModel::TaxOf(IncomeParty party)
{
    return party == IncomeParty::Claim ? ClaimTax : PayerTax;
}

const PartyTaxResult& CaseModel::TaxOf(IncomeParty party) const
{
    return party == IncomeParty::Claim ? ClaimTax : PayerTax;
}

float& ChildSupportResult::TierSupportMo(int k)
{
    switch (k) {
    case 1: return TierSupport1Mo;
    case 2: return TierSupport2Mo;
    case 3: return TierSupport3Mo;
    case 4: return TierSupport4Mo;
    case 5: return TierSupport5Mo;
    // Any k outside 1 to 5, such as 0 or 7, yields TierSupport6Mo.
    default: return TierSupport6Mo;
    }
}
