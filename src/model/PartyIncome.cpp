/*
 * Maps a party to its name prefix, "Payer" for anything not Claim.
 */
#include "model/PartyIncome.h"

std::string_view IncomePartyPrefix(IncomeParty party) {
    return party == IncomeParty::Claim ? "Claim" : "Payer";
}
