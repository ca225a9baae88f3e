/*
 * Picks the shared income record and text prefix for a party; any party other than Claim maps to
 * Payer.
 */
#include "income/PartyIncome.h"

PartyIncome& IncomeOf(IncomeParty party) {
    return party == IncomeParty::Claim ? ClaimIncome : PayerIncome;
}

std::string_view IncomePartyPrefix(IncomeParty party) {
    return party == IncomeParty::Claim ? "Claim" : "Payer";
}
