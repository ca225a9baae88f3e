// The income windows' controls under each window's own names (ClaimEarned / PayerEarned, ...):
// references to the shared design's controls, so both names reach the same box.
#pragma once

#define MDCALC_INCOME_WINDOW_ALIASES(P)                                                       \
    platform::TextBox& P##Earned = Earned;                                                    \
    platform::TextBox& P##EarnedExempt = EarnedExempt;                                        \
    platform::TextBox& P##Self = Self;                                                        \
    platform::TextBox& P##ST = ST;                                                            \
    platform::TextBox& P##LT = LT;                                                            \
    platform::TextBox& P##PT = PT;                                                            \
    platform::TextBox& P##Pension = Pension;                                                  \
    platform::TextBox& P##Gov = Gov;                                                          \
    platform::TextBox& P##OSMuni = OSMuni;                                                    \
    platform::TextBox& P##Free = Free;                                                        \
    platform::TextBox& P##PriorMaint = PriorMaint;                                            \
    platform::TextBox& P##SS = SS;                                                            \
    platform::TextBox& P##Total = Total;                                                      \
    platform::TextBox& P##IRADeduct = IRADeduct;                                              \
    platform::TextBox& P##OtherDeduct = OtherDeduct;                                          \
    platform::TextBox& P##SelfRetirementDeduct = SelfRetirementDeduct;                        \
    platform::TextBox& P##SelfHealthDeduct = SelfHealthDeduct;                                \
    platform::TextBox& P##ItemizedAmount = ItemizedAmount;                                    \
    platform::TextBox& P##StateItemizedAmount = StateItemizedAmount;                          \
    platform::TextBox& P##ItemizedNoLimit = ItemizedNoLimit;                                  \
    platform::TextBox& P##OtherCredits = OtherCredits;                                        \
    platform::TextBox& P##PriorChildSupport = PriorChildSupport;                              \
    platform::TextBox& P##PriorMaintPaid = PriorMaintPaid;                                    \
    platform::TextBox& P##PriorMaintPaid2 = PriorMaintPaid2;                                  \
    platform::CheckBox& P##EICCheck = EICCheck;                                               \
    platform::CheckBox& P##RealSDCheck = RealSDCheck;                                         \
    platform::OptionButton& P##EICNone = EICNone;                                             \
    platform::OptionButton& P##EICOne = EICOne;                                               \
    platform::OptionButton& P##EICTwo = EICTwo;                                               \
    platform::OptionButton& P##EICThree = EICThree;                                           \
    platform::OptionButton& P##StandardDeduction = StandardDeduction;                         \
    platform::OptionButton& P##ItemizedDeduction = ItemizedDeduction;
