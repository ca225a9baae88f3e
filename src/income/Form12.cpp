#include "income/Form12.h"

Form12::Form12() : IncomeWindow(IncomeParty::Claim) {}

void Form12::ClaimPriorChildSupport_KeyUp(int KeyCode, int) { AmountKeyUp(PriorChildSupport, KeyCode); }
void Form12::ClaimPriorMaintPaid_KeyUp(int KeyCode, int) { AmountKeyUp(PriorMaintPaid, KeyCode); }
void Form12::ClaimPriorMaintPaid2_KeyUp(int KeyCode, int) { AmountKeyUp(PriorMaintPaid2, KeyCode); }
void Form12::ClaimEarned_KeyUp(int KeyCode, int) { AmountKeyUp(Earned, KeyCode); }
void Form12::ClaimEarnedExempt_KeyUp(int KeyCode, int) { AmountKeyUp(EarnedExempt, KeyCode); }
