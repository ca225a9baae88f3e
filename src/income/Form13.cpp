#include "income/Form13.h"

Form13::Form13() : IncomeWindow(IncomeParty::Payer) {}

void Form13::PayerPriorMaintPaid_KeyUp(int KeyCode, int) { AmountKeyUp(PriorMaintPaid, KeyCode); }
void Form13::PayerPriorMaintPaid2_KeyUp(int KeyCode, int) { AmountKeyUp(PriorMaintPaid2, KeyCode); }
void Form13::PayerPriorChildSupport_KeyUp(int KeyCode, int) { AmountKeyUp(PriorChildSupport, KeyCode); }
void Form13::PayerEarned_KeyUp(int KeyCode, int) { AmountKeyUp(Earned, KeyCode); }
void Form13::PayerEarnedExempt_KeyUp(int KeyCode, int) { AmountKeyUp(EarnedExempt, KeyCode); }
