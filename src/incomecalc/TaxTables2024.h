// Tax year 2024 figures, each table in one place with its source: read by the tax functions and by
// the income totals when they form the tax bases (the pension exclusion, the capital loss limit), which
// is why the tables sit with the income arithmetic, below both. Plain C++, no Qt, no code. Money is in
// yearly dollars.
//
// Every figure is the published 2024 figure of the source named beside it; change one only together
// with the tests that pin it.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tax2024 {

// ---------------------------------------------------------------------------------------------
// Federal income tax
// ---------------------------------------------------------------------------------------------

// Standard deduction and the additional amount for a filer aged 65 or older (one addition,
// also for "MFJ"). IRC §63(c) and (f), amounts for 2024 from Rev. Proc. 2023-34.
struct StandardDeduction {
    std::string_view status;
    float basic;
    float age65Addition;
};
inline constexpr StandardDeduction kFederalStandardDeduction[] = {
    {"Single", 14600.0f, 1950.0f},
    {"Head", 21900.0f, 1950.0f},
    {"MarriedSep", 14600.0f, 1550.0f},
    {"MFJ", 29200.0f, 1550.0f},
};

// Ordinary brackets: upper bounds of the 10% .. 35% brackets; above the last bound 37%.
// IRC §1(j), 2024 tables from Rev. Proc. 2023-34 §3.01. Rates and bounds are single precision
// on purpose: the bracket-top taxes are worked out from them at every call.
inline constexpr float kFederalBracketRates[7] = {0.10f, 0.12f, 0.22f, 0.24f, 0.32f, 0.35f, 0.37f};
struct FederalBrackets {
    std::string_view status;
    float bound[6];
};
inline constexpr FederalBrackets kFederalBrackets[] = {
    {"Single", {11600.0f, 47150.0f, 100525.0f, 191950.0f, 243725.0f, 609350.0f}},
    {"Head", {16550.0f, 63100.0f, 100500.0f, 191950.0f, 243700.0f, 609350.0f}},
    {"MarriedSep", {11600.0f, 47150.0f, 100525.0f, 191950.0f, 243725.0f, 365600.0f}},
    {"MFJ", {23200.0f, 94300.0f, 201050.0f, 383900.0f, 487450.0f, 731200.0f}},
};

// Long-term capital gains: 0% up to C1, 15% up to C2, 20% above, measured on ordinary taxable
// income plus the gains. IRC §1(h) and (j)(5), 2024 amounts from Rev. Proc. 2023-34.
inline constexpr float kCapitalGainRate15 = 0.15f;
inline constexpr float kCapitalGainRate20 = 0.20f;
struct CapitalGainBreakpoints {
    std::string_view status;
    float c1;
    float c2;
};
inline constexpr CapitalGainBreakpoints kCapitalGainBreakpoints[] = {
    {"Single", 47025.0f, 518900.0f},
    {"Head", 63000.0f, 551350.0f},
    {"MarriedSep", 47025.0f, 291850.0f},
    {"MFJ", 94050.0f, 583750.0f},
};

// Net capital loss allowed against ordinary income, IRC §1211(b) (not indexed): the tax bases count
// a net long-term loss only up to it.
inline constexpr float kCapitalLossLimit = 3000.0f;
inline constexpr float kCapitalLossLimitMarriedSep = 1500.0f;

// Net investment income tax. IRC §1411(a)(1) and (b) (thresholds are not indexed).
inline constexpr double kNIITRate = 0.038;
struct StatusThreshold {
    std::string_view status;
    double amount;
};
inline constexpr StatusThreshold kNIITThreshold[] = {
    {"Single", 200000.0},
    {"Head", 200000.0},
    {"MarriedSep", 125000.0},
    {"MFJ", 250000.0},
};

// ---------------------------------------------------------------------------------------------
// Payroll and self-employment tax
// ---------------------------------------------------------------------------------------------

// 2024 social security contribution and benefit base (Social Security Administration, 42 U.S.C. §430).
inline constexpr double kSSWageBase = 168600.0;
// Employee share on wages: 6.2% social security + 1.45% Medicare, IRC §3101(a), (b)(1).
inline constexpr double kWageTaxRate = 0.0765;
inline constexpr double kWageTaxAtBase = 12897.90;  // 0.0765 x 168,600
inline constexpr double kMedicareRate = 0.0145;     // IRC §3101(b)(1), no wage base
// Self-employment: IRC §1402(a)(12) (92.35%), §1401(a) 12.4% and §1401(b)(1) 2.9%; half deductible
// under IRC §164(f).
inline constexpr double kSEEarningsFactor = 0.9235;
inline constexpr double kSESocialSecurityRate = 0.124;
inline constexpr double kSEMedicareRate = 0.029;
// Additional Medicare tax, IRC §3101(b)(2) and §1401(b)(2) (thresholds are not indexed).
inline constexpr double kAddlMedicareRate = 0.009;
inline constexpr StatusThreshold kAddlMedicareThreshold[] = {
    {"Single", 200000.0},
    {"Head", 200000.0},
    {"MarriedSep", 125000.0},
    {"MFJ", 250000.0},
};

// ---------------------------------------------------------------------------------------------
// Taxable Social Security benefits: base amount and adjusted base amount, IRC §86(c).
// ---------------------------------------------------------------------------------------------
struct SSBaseAmounts {
    std::string_view status;
    double base1;
    double base2;
};
inline constexpr SSBaseAmounts kSSBaseAmounts[] = {
    {"Single", 25000.0, 34000.0},
    {"Head", 25000.0, 34000.0},
    {"MarriedSep", 25000.0, 34000.0},
    {"MFJ", 32000.0, 44000.0},
};
inline constexpr double kSSTier1Share = 0.5;
inline constexpr double kSSTier2Share = 0.85;

// ---------------------------------------------------------------------------------------------
// Child tax credit, IRC §24(h) for 2018-2025.
// ---------------------------------------------------------------------------------------------
inline constexpr std::int32_t kCTCPerChild = 2000;          // §24(h)(2)
inline constexpr std::int32_t kCTCReductionPer1000 = 50;    // §24(b)(1), each 1,000 or fraction
inline constexpr double kCTCFractionCarry = 0.999999;       // "or fraction thereof"
inline constexpr StatusThreshold kCTCPhaseOutThreshold[] = {  // §24(h)(3)
    {"Single", 200000.0},
    {"Head", 200000.0},
    {"MarriedSep", 200000.0},
    {"MFJ", 400000.0},
};

// Additional (refundable) child tax credit: 15% of earned income above 2,500, §24(d)(1)(B)(i) and
// §24(h)(6); the payroll-tax alternative for three or more children, §24(d)(1)(B)(ii); 1,700 per
// child for 2024, §24(h)(5) as adjusted by Rev. Proc. 2023-34.
inline constexpr double kACTCEarnedFloor = 2500.0;
inline constexpr double kACTCRate = 0.15;
inline constexpr int kACTCPayrollAlternativeChildren = 3;
inline constexpr std::int32_t kACTCPerChildCap = 1700;

// ---------------------------------------------------------------------------------------------
// Child and dependent care credit, IRC §21.
// ---------------------------------------------------------------------------------------------
inline constexpr double kCareExpenseLimitOne = 3000.0;   // §21(c)(1)
inline constexpr double kCareExpenseLimitTwo = 6000.0;   // §21(c)(2)
// §21(a)(2): 35%, less one point for each 2,000 or fraction of AGI above 15,000, not below 20%.
// Each band includes its upper edge.
struct CareRateBand {
    double agiUpTo;
    double rate;
};
inline constexpr CareRateBand kCareRateBands[] = {
    {15000.0, 0.35}, {17000.0, 0.34}, {19000.0, 0.33}, {21000.0, 0.32}, {23000.0, 0.31},
    {25000.0, 0.30}, {27000.0, 0.29}, {29000.0, 0.28}, {31000.0, 0.27}, {33000.0, 0.26},
    {35000.0, 0.25}, {37000.0, 0.24}, {39000.0, 0.23}, {41000.0, 0.22}, {43000.0, 0.21},
};
inline constexpr double kCareRateFloor = 0.20;

// ---------------------------------------------------------------------------------------------
// Earned income credit, IRC §32(b); 2024 amounts from Rev. Proc. 2023-34. Index = qualifying
// children (3 = three or more). The phase-in and phase-out rates are derived from these figures.
// ---------------------------------------------------------------------------------------------
struct EICRow {
    double maxCredit;
    double earnedAtMax;
    double phaseOutStart;
    double phaseOutEnd;
    double phaseOutStartMFJ;
    double phaseOutEndMFJ;
};
inline constexpr EICRow kEIC[4] = {
    {632.0, 8260.0, 10330.0, 18591.0, 17250.0, 25511.0},
    {4213.0, 12390.0, 22720.0, 49084.0, 29640.0, 56004.0},
    {6960.0, 17400.0, 22720.0, 55768.0, 29640.0, 62688.0},
    {7830.0, 17400.0, 22720.0, 59899.0, 29640.0, 66819.0},
};
inline constexpr double kEICInvestmentIncomeLimit = 11600.0;  // §32(i), Rev. Proc. 2023-34

// ---------------------------------------------------------------------------------------------
// Maryland state and county income tax (Md. Code, Tax-General).
// ---------------------------------------------------------------------------------------------

// Subtraction for child and dependent care expenses (§10-208 subtractions), capped like IRC §21(c).
inline constexpr double kMDCareSubtractionOne = 3000.0;
inline constexpr double kMDCareSubtractionTwo = 6000.0;

// Standard deduction, §10-217: 15% of income, not below the minimum nor above the maximum, so
// the minimum holds up to 12,000 (24,333.33 "Head") and the maximum from 18,000 (36,333.33).
// 2024 amounts: Maryland 2024 Resident Tax Forms and Instructions, Instruction 13, Worksheet 16(a).
struct MDStandardDeduction {
    double minimum;
    double maximum;
};
inline constexpr double kMDStandardDeductionRate = 0.15;
inline constexpr MDStandardDeduction kMDStdDeductionSingle = {1800.0, 2700.0};  // also "MarriedSep"
inline constexpr MDStandardDeduction kMDStdDeductionHead = {3650.0, 5450.0};

// Personal exemption by federal adjusted gross income, §10-211(b) and (c): 3,200 each, limited to
// 1,600 and 800 as the federal AGI passes the bands, 0 above the last; each upper bound inclusive
// ("does not exceed"). "MarriedSep" takes the "Single" bands (§10-211(c)(1)).
struct MDExemptionBand {
    double fedAGIUpTo;
    std::int32_t amount;
};
inline constexpr MDExemptionBand kMDExemptionSingle[] = {
    {100000.0, 3200}, {125000.0, 1600}, {150000.0, 800}};
inline constexpr MDExemptionBand kMDExemptionHead[] = {
    {150000.0, 3200}, {175000.0, 1600}, {200000.0, 800}};
inline constexpr double kMDAge65Exemption = 1000.0;          // §10-211, once
inline constexpr double kMDNotFullTimeSubtraction = 20000.0;  // program's allowance, 65+ not working full time

// State rates, §10-105(a): tax at the bound plus the rate above it.
struct MDBracket {
    double bound;
    double taxAtBound;
    double rate;
};
inline constexpr MDBracket kMDBracketsSingle[] = {  // also "MarriedSep"
    {0.0, 0.0, 0.02},           {1000.0, 20.0, 0.03},        {2000.0, 50.0, 0.04},
    {3000.0, 90.0, 0.0475},     {100000.0, 4697.50, 0.05},   {125000.0, 5947.50, 0.0525},
    {150000.0, 7260.0, 0.055},  {250000.0, 12760.0, 0.0575},
};
inline constexpr MDBracket kMDBracketsHead[] = {
    {0.0, 0.0, 0.02},            {1000.0, 20.0, 0.03},         {2000.0, 50.0, 0.04},
    {3000.0, 90.0, 0.0475},      {150000.0, 7072.50, 0.05},    {175000.0, 8322.50, 0.0525},
    {225000.0, 10947.50, 0.055}, {300000.0, 15072.50, 0.0575},
};

// State earned income credit, §10-704(c). With a qualifying child, or married: 50% of the federal
// credit against the state tax, §10-704(c)(1); the refundable part is 45% of the federal credit less
// the state tax before credits, §10-704(c)(2). A "Single" or "Head" filer without a qualifying
// child: 100% of the federal credit both ways, §10-704(c)(3) since 2023 (Maryland 2024 Resident Tax
// Forms and Instructions, line 22, earned income credit). Local credit: the federal credit times 10
// times the county rate, §10-704(d).
inline constexpr double kMDStateEICShare = 0.50;
inline constexpr double kMDRefundableEICShare = 0.45;
inline constexpr double kMDChildlessEICShare = 1.00;
inline constexpr double kMDLocalEICFactor = 10.0;

// Poverty-level credit, §10-709: 5% of earned income (state), county rate times earned income
// (local), when income is at or below the poverty level: 15,060 for one exemption and 5,380 for
// each further one (Maryland 2024 Resident Tax Forms and Instructions, poverty level credit table,
// which follows the HHS 2024 poverty guidelines). The per-exemption figure carries a millionth so
// that the threshold, held in single precision, is exactly 5,380 per further exemption.
inline constexpr double kMDPovertyFirst = 15060.0;
inline constexpr double kMDPovertyEach = 5380.000001;
inline constexpr double kMDPovertyCreditRate = 0.05;

// Child and dependent care credit, §10-716, on federal adjusted gross income: 32% of the federal
// credit (c)(1), reduced by 1% of it (0.32 points) for each 2,000 or fraction of 2,000 by which the
// AGI exceeds 30,000 (d)(1), so an exact multiple of 2,000 takes that many steps; no credit when the
// AGI exceeds 109,300 (b)(1), refundable when it does not exceed 59,400 (e). Both limits are the 2024
// indexed amounts: Maryland 2024 Resident Tax Forms and Instructions, Worksheet 21(b).
inline constexpr double kMDCareCreditRate = 0.32;
inline constexpr double kMDCareCreditStep = 0.0032;
inline constexpr double kMDCarePhaseBase = 30000.0;
inline constexpr double kMDCarePhaseWidth = 2000.0;
inline constexpr double kMDCareAGILimit = 109300.0;
inline constexpr double kMDCareRefundableAGILimit = 59400.0;

// Pension exclusion, §10-209: pensions are excluded up to this amount, less the Social Security
// benefits received. Comptroller of Maryland, pension exclusion: "For calendar year 2024, the
// maximum pension exclusion is $39,500".
inline constexpr float kMDPensionExclusion = 39500.0f;

// Senior tax credit, §10-754(b), for a filer 65 or older whose federal adjusted gross income does not
// exceed the limit: 1,000 up to 100,000 ("Single", "MarriedSep"), (b)(1); 1,750 up to 150,000 for a
// head of household, (b)(2)(i). Maryland 2024 Resident Tax Forms and Instructions, senior tax credit.
inline constexpr double kMDSeniorCreditSingle = 1000.0;
inline constexpr double kMDSeniorCreditHead = 1750.0;
inline constexpr double kMDSeniorLimitSingle = 100000.0;
inline constexpr double kMDSeniorLimitHead = 150000.0;

// Young-child credit, §10-751(b): 500 per child under 6, refundable, for a federal adjusted gross
// income of 15,000 or less; the Maryland AGI (with its additions) does not move it. Maryland 2024
// Resident Tax Forms and Instructions, young child tax credit (Form 502YC).
inline constexpr std::int32_t kMDYoungChildCredit = 500;
inline constexpr double kMDYoungChildAGILimit = 15000.0;

// County (local) income tax rates for 2024, §10-106 as set by each county (Comptroller of Maryland,
// 2024 local income tax rate chart). Codes "7R" (Anne Arundel) and "9R" (Frederick) go by brackets.
struct CountyRate {
    std::string_view code;
    double rate;  // 0 for a code with brackets
};
inline constexpr CountyRate kCountyRates[] = {
    {"1R", 0.0320},  {"2R", 0.0295},  {"3R", 0.0303},  {"4R", 0.0320},  {"5R", 0.0320},
    {"6R", 0.0303},  {"7R", 0.0},     {"8R", 0.0303},  {"9R", 0.0},     {"10R", 0.0306},
    {"11R", 0.0300}, {"12R", 0.0320}, {"13R", 0.0265}, {"14R", 0.0300}, {"15R", 0.0320},
    {"16R", 0.0240}, {"17R", 0.0320}, {"18R", 0.0225}, {"19R", 0.0320}, {"20R", 0.0225},
    {"21R", 0.0275},
};
// Anne Arundel County ("7R") taxes by graduated brackets (§10-106): each rate on the part of the
// taxable income in its bracket, from the bracket's lower bound up. 2024: 2.70% up to 50,000
// (75,000 "Head"), 2.81% up to 400,000 (480,000 "Head"), 3.20% above; "MarriedSep" has the
// "Single" bounds (Comptroller of Maryland, 2024 local income tax rate chart).
struct CountyBracket {
    double from;
    double rate;
};
inline constexpr CountyBracket kAnneArundelSingle[] = {{0.0, 0.0270}, {50000.0, 0.0281}, {400000.0, 0.0320}};
inline constexpr CountyBracket kAnneArundelHead[] = {{0.0, 0.0270}, {75000.0, 0.0281}, {480000.0, 0.0320}};
// The local credits that take the county rate (earned income, poverty level) use 2.70% for Anne
// Arundel, its lowest rate, as the 2024 Resident Tax Forms and Instructions give it.
inline constexpr double kAnneArundelCreditRate = 0.0270;

// Frederick County ("9R"): one rate for all of the taxable income, by the band it falls in (upper
// bound inclusive); above the last bound the top rate.
struct CountyBand {
    double upTo;
    double rate;
};
inline constexpr CountyBand kFrederickSingle[] = {{25000.0, 0.0225}, {50000.0, 0.0275}, {150000.0, 0.0296}};
inline constexpr CountyBand kFrederickHead[] = {{25000.0, 0.0225}, {100000.0, 0.0275}, {250000.0, 0.0296}};
inline constexpr double kFrederickTop = 0.0320;

}  // namespace Tax2024
