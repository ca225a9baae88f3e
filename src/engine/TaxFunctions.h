// The 2024 tax functions: federal income tax, payroll and self-employment tax, taxable Social Security,
// the federal credits, and the Maryland state and county income tax. Plain C++, no Qt.
//
// Each function works only on its arguments, keeps no state and writes its results through the
// non-const reference arguments. Money is single precision (yearly dollars); arithmetic runs in double
// and is stored back in single precision. Filing status texts are compared exactly: "Single", "Head",
// "MarriedSep" and "MFJ". Yes/no flags (Age65Flag, NotFullTimeFlag) mean yes only when they are -1.
#pragma once

#include <cstdint>
#include <string>

// Payroll tax on wages, self-employment tax and the additional Medicare tax.
// Wages and SEIncome are set to 0 in place when negative (the caller passes its SEIncome variable
// itself, so a business loss is 0 for everything after this call). FICA is whole dollars; HalfSETax
// (the deductible half of the self-employment tax) is not rounded.
void CalcFICA(const std::string& Status, float& Wages, float& SEIncome, float& FICA, float& HalfSETax);

// The part of the Social Security benefits that is NOT taxable (not rounded).
// Adjustments are taken off OtherIncome before the provisional-income test.
void CalcTaxableSS(float Benefits, float OtherIncome, const std::string& Status, double Adjustments,
                   double& NonTaxableSS);

// Federal income tax before credits, whole dollars, 0 or more.
// AGI includes LTGains. A negative LTGains is a net capital loss, which the AGI (and NIIBase) hold
// only up to the capital loss limit, as the income totals form the tax bases: it stacks no gains and
// is not limited again. ItemizedNoLimitAmt, RealSDFlag, StateExemptions and HalfSETax are accepted
// for the callers' convenience and not used.
void CalcFederalTax(float AGI, float LTGains, float ItemizedAmt, float ItemizedNoLimitAmt,
                    std::int16_t RealSDFlag, std::int16_t Age65Flag, const std::string& Status,
                    std::int16_t StateExemptions, float HalfSETax, float& FedTax, float NIIBase);

// Child tax credit for children under 17, after the AGI phase-out; whole dollars.
void CalcChildTaxCredit(float FedAGI, const std::string& Status, std::int16_t ChildrenUnder17,
                        float& ChildTaxCreditYr);

// Child and dependent care credit on the yearly care expenses; whole dollars. Looks at neither the
// filing status nor the custody arrangement (the callers zero it where the case rules say so).
void CalcCareCredit(float FedAGI, float DayCareYr, std::int16_t CareChildren, float& CareCreditYr);

// Earned income credit (EICChildren 0..3, 3 meaning three or more); keeps its cents.
void CalcEIC(float FedAGI, float EarnedIncome, float InvestmentIncome, float HalfSETax,
             const std::string& Status, std::int16_t EICChildren, float& EICYr);

// Limits the nonrefundable credits to FedTaxYr (CareCreditYr is written back limited), derives the
// additional child tax credit and totals all federal credits.
void CalcAddlChildCredit(float Wages, float SEIncome, std::int16_t ChildrenUnder17, float FedTaxYr,
                         float FICATaxYr, float HalfSETaxYr, float& CareCreditYr, float ChildTaxCreditYr,
                         float EICYr, float OtherCreditsAmt, float& FedCreditsYr, float& AddlChildCreditYr);

// Maryland state plus county income tax less all credits, whole dollars; negative for a net refund.
// Serves "Single", "Head" and "MarriedSep"; any other status is taxed by the "Single" tables without
// the state care credit. FedAGI (federal adjusted gross income) sets the exemption amount and tests
// the care and senior credits; StateAGI (Maryland AGI) tests the poverty-level and young-child
// credits. EICChildren (the federal credit's qualifying children) decides the share of the federal
// earned income credit: all of it for a "Single" or "Head" filer without a qualifying child, half
// (45% refundable) otherwise. A CountyCode other than "1R".."21R" gives no county tax and no local
// credits. ItemizedNoLimitAmt is not used.
void CalcStateTax(float StateIncome, float StateItemizedAmt, float ItemizedNoLimitAmt, float FedAGI,
                  float StateAGI, float EarnedIncome, const std::string& Status, std::int16_t StateExemptions,
                  std::int16_t ChildrenUnder6, std::int16_t Age65Flag, std::int16_t NotFullTimeFlag,
                  float DayCareYr, std::int16_t CareChildren, float CareCreditYr, float EICYr,
                  std::int16_t EICChildren, const std::string& CountyCode, float& StateTaxYr);

// The Maryland standard deduction of an income (after the day-care subtraction): 15% of it, held
// between the minimum and the maximum of the status ("Head", or the "Single" figures for any other).
double MarylandStandardDeduction(float Income, const std::string& Status);

// The county tax of a CountyTaxCode on a taxable income, before the local credits (not rounded):
// "7R" by graduated brackets, "9R" at the one rate of the band of the whole income, any other code
// at its rate; 0 for an unknown code.
double MarylandCountyTax(const std::string& CountyCode, const std::string& Status, float TaxableIncome);

// The county rate the local credits take (earned income, poverty level): "7R" its lowest bracket
// rate, "9R" the rate of the band of the whole income, any other code its rate; 0 for an unknown code.
double MarylandCountyRate(const std::string& CountyCode, const std::string& Status, float TaxableIncome);
