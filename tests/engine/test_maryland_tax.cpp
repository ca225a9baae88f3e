// Maryland state and county income tax (CalcStateTax, MarylandCountyRate).
#include "engine/TaxFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

struct MDCase {
    const char* what;
    std::string status;
    float stateIncome;
    float itemized;
    float stateAGI;
    float earned;
    std::int16_t exemptions;
    std::int16_t under6;
    std::int16_t age65;
    std::int16_t notFullTime;
    float dayCare;
    std::int16_t careChildren;
    float careCredit;
    float eic;
    std::string county;
    float expected;
};

float StateTaxOf(const MDCase& c)
{
    float tax = 12345;
    CalcStateTax(c.stateIncome, c.itemized, 0.0f, c.stateAGI, c.earned, c.status, c.exemptions, c.under6, c.age65,
                 c.notFullTime, c.dayCare, c.careChildren, c.careCredit, c.eic, c.county, tax);
    return tax;
}

void RunCases(const MDCase* begin, const MDCase* end)
{
    for (const MDCase* c = begin; c != end; ++c)
        EXPECT_FLOAT_EQ(StateTaxOf(*c), c->expected) << c->what;
}

// Worked cases with the 2024 figures. I = income after day care, D = deduction, N = I - D,
// X = taxable, B = bracket tax, L = county tax, H = poverty level.
const MDCase kWorkedCases[] = {
    // D 2,700, N 57,300, X 54,100, B = 90 + 0.0475 x 51,100 = 2,517.25; L = 0.032 x 54,100 = 1,731.2
    // -> 1,731; 4,248.25.
    {"Single, 1R", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "1R", 4248},
    // C 6,000, I 34,000, D = 15% = 5,100, N 28,900, X 19,300, B = 90 + 0.0475 x 16,300 = 864.25;
    // H = 15,060 + 2 x 5,380 = 25,820 < M; k = 6, S = 0.3008 x 1,200 = 360.96 -> T 503.29;
    // L = 0.027 x 19,300 = 521.1 -> 521; 1,024.29.
    {"Head, 7R, day care", "Head", 40000, 0, 40000, 40000, 3, 0, 0, 0, 8000, 2, 1200, 0, "7R", 1024},
    // I 17,000, D = 15% = 2,550, X 11,250, B 481.875; S 336 <= T: 145.875; L 360.
    {"Single, care credit absorbed", "Single", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 506},
    // I 11,000, D 1,800, X 6,000, B = 90 + 0.0475 x 3,000 = 232.50; M 14,000 <= H 15,060: the poverty
    // credit of 700 takes T to 0; R = 336; L = 135 - 0.0225 x 14,000 -> 0.
    {"Single, refundable care credit", "Single", 14000, 0, 14000, 14000, 1, 0, 0, 0, 3000, 1, 1050, 0, "20R", -336},
    // D 3,650, N 8,350 less 3 x 3,200: X 0; refundable EIC 0.45 x 4,000 = 1,800; young-child credit 500.
    {"Head, refundable EIC and young child", "Head", 12000, 0, 12000, 12000, 3, 1, 0, 0, 0, 0, 0, 4000, "9R", -2300},
    // X = 57,300 - 3,200 - 1,000 - 20,000 = 33,100, B = 90 + 0.0475 x 30,100 = 1,519.75, senior
    // credit -> 519.75; L = 0.032 x 33,100 = 1,059.2 -> 1,059; 1,578.75.
    {"Single, 65+ not full time", "Single", 60000, 0, 60000, 0, 1, 0, -1, -1, 0, 0, 0, 0, "1R", 1579},
    // Flags other than -1 mean no: same as the first case.
    {"flags of 1 mean no", "Single", 60000, 0, 60000, 60000, 1, 0, 1, 1, 0, 0, 0, 0, "1R", 4248},
};

const MDCase kCountyCases[] = {
    // X = 55,000 - 2,700 - 3,200 = 49,100: B = 90 + 0.0475 x 46,100 = 2,279.75;
    // L = 0.027 x 49,100 = 1,325.7 -> 1,326; 3,605.75.
    {"7R below 50,000", "Single", 55000, 0, 55000, 55000, 1, 0, 0, 0, 0, 0, 0, 0, "7R", 3606},
    // X 50,100: B = 90 + 0.0475 x 47,100 = 2,327.25; L = 0.0281 x all of 50,100 = 1,407.81 -> 1,408.
    {"7R above 50,000: one rate on all", "Single", 56000, 0, 56000, 56000, 1, 0, 0, 0, 0, 0, 0, 0, "7R", 3735},
    {"no county chosen", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "", 2517},
    {"unknown code", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "22R", 2517},
    {"codes are exact", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "1r", 2517},
    // X = 20,000 - 2,700 - 3,200 = 14,100, B = 90 + 0.0475 x 11,100 = 617.25; state EIC 250 -> 367.25;
    // L = 451.2 - 10 x 0.032 x 500 = 291.2 -> 291.
    {"local EIC", "Single", 20000, 0, 20000, 20000, 1, 0, 0, 0, 0, 0, 0, 500, "1R", 658},
};

// The standard deduction at its 2024 bounds: 15% of I held between 1,800 and 2,700 ("Single"), 3,650
// and 5,450 ("Head"). No exemptions and no county, so X = I - D.
const MDCase kStandardDeductionCases[] = {
    // D 1,800 (15% is 1,800 too), X 10,200: B = 90 + 0.0475 x 7,200 = 432.
    {"Single at 12,000", "Single", 12000, 0, 12000, 12000, 0, 0, 0, 0, 0, 0, 0, 0, "", 432},
    // D 1,800, not 15% = 1,500: X 8,200, B = 90 + 0.0475 x 5,200 = 337.
    {"Single below the lower bound", "Single", 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, 0, "", 337},
    // D = 15% = 2,100, X 11,900, B = 90 + 0.0475 x 8,900 = 512.75.
    {"Single between the bounds", "Single", 14000, 0, 14000, 14000, 0, 0, 0, 0, 0, 0, 0, 0, "", 513},
    // D 2,700, X 15,300: B = 90 + 0.0475 x 12,300 = 674.25.
    {"Single at 18,000", "Single", 18000, 0, 18000, 18000, 0, 0, 0, 0, 0, 0, 0, 0, "", 674},
    // D 2,700, not 15% = 3,000: X 17,300, B = 90 + 0.0475 x 14,300 = 769.25.
    {"Single above the upper bound", "Single", 20000, 0, 20000, 20000, 0, 0, 0, 0, 0, 0, 0, 0, "", 769},
    {"MarriedSep takes the Single figures", "MarriedSep", 20000, 0, 20000, 20000, 0, 0, 0, 0, 0, 0, 0, 0, "", 769},
    // D 3,650, not 15% = 3,000: X 16,350, B = 90 + 0.0475 x 13,350 = 724.125.
    {"Head below the lower bound", "Head", 20000, 0, 20000, 20000, 0, 0, 0, 0, 0, 0, 0, 0, "", 724},
    // 15% = 3,649.95 -> D 3,650: X 20,683, B = 90 + 0.0475 x 17,683 = 929.9425.
    {"Head at 24,333", "Head", 24333, 0, 24333, 24333, 0, 0, 0, 0, 0, 0, 0, 0, "", 930},
    // D = 3,650.10: X 20,683.90, B = 929.985.
    {"Head at 24,334", "Head", 24334, 0, 24334, 24334, 0, 0, 0, 0, 0, 0, 0, 0, "", 930},
    // D = 5,449.95: X 30,883.05, B = 90 + 0.0475 x 27,883.05 = 1,414.445.
    {"Head at 36,333", "Head", 36333, 0, 36333, 36333, 0, 0, 0, 0, 0, 0, 0, 0, "", 1414},
    // 15% = 5,450.10 -> D 5,450: X 30,884, B = 1,414.49.
    {"Head at 36,334", "Head", 36334, 0, 36334, 36334, 0, 0, 0, 0, 0, 0, 0, 0, "", 1414},
    // D 5,450, not 15% = 6,000: X 34,550, B = 90 + 0.0475 x 31,550 = 1,588.625.
    {"Head above the upper bound", "Head", 40000, 0, 40000, 40000, 0, 0, 0, 0, 0, 0, 0, 0, "", 1589},
};

// The poverty-level credit (state 5% and local county rate of the earned income) applies while
// M <= H, H = 15,060 + 5,380 per further exemption. "1R" shows the local credit too.
const MDCase kPovertyLevelCases[] = {
    // H 15,060. D = 15% = 2,259, X 9,601, B = 90 + 0.0475 x 6,601 = 403.5475 - 753 -> 0;
    // L = 307.232 - 0.032 x 15,060 -> 0.
    {"one exemption at H", "Single", 15060, 0, 15060, 15060, 1, 0, 0, 0, 0, 0, 0, 0, "1R", 0},
    // D 2,259.15, X 9,601.85, B 403.588; L = 307.259 -> 307; 710.588.
    {"one exemption at H + 1", "Single", 15061, 0, 15061, 15061, 1, 0, 0, 0, 0, 0, 0, 0, "1R", 711},
    // H 20,440. X = 20,440 - 2,700 - 6,400 = 11,340, B = 90 + 0.0475 x 8,340 = 486.15 - 1,022 -> 0;
    // L = 362.88 - 0.032 x 20,440 -> 0.
    {"two exemptions at H", "Single", 20440, 0, 20440, 20440, 2, 0, 0, 0, 0, 0, 0, 0, "1R", 0},
    // X 11,341, B 486.1975; L = 362.912 -> 363; 849.1975.
    {"two exemptions at H + 1", "Single", 20441, 0, 20441, 20441, 2, 0, 0, 0, 0, 0, 0, 0, "1R", 849},
    {"two exemptions at H + 1, state part", "Single", 20441, 0, 20441, 20441, 2, 0, 0, 0, 0, 0, 0, 0, "", 486},
    // H 25,820. X = 25,820 - 2,700 - 9,600 = 13,520, B = 90 + 0.0475 x 10,520 = 589.70 - 1,291 -> 0;
    // L = 432.64 - 826.24 -> 0.
    {"three exemptions at H", "Single", 25820, 0, 25820, 25820, 3, 0, 0, 0, 0, 0, 0, 0, "1R", 0},
    // X 13,521, B 589.7475; L = 432.672 -> 433; 1,022.7475.
    {"three exemptions at H + 1", "Single", 25821, 0, 25821, 25821, 3, 0, 0, 0, 0, 0, 0, 0, "1R", 1023},
    // M is the larger of the Maryland AGI and the earned income: AGI 25,821 puts M above H.
    {"M from the AGI", "Single", 25820, 0, 25821, 25820, 3, 0, 0, 0, 0, 0, 0, 0, "", 590},
};

const MDCase kDeductionAndExemptionCases[] = {
    // Itemized 5,000 > 2,700: X 51,800, B = 90 + 0.0475 x 48,800 = 2,408.
    {"itemized larger", "Single", 60000, 5000, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "", 2408},
    {"itemized tie keeps standard", "Single", 60000, 2700, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "", 2517},
    // N = 102,700 - 2,700 = 100,000 keeps 3,200 each: X 93,600, B 4,393.50 -> 4,394.
    {"N at 100,000", "Single", 102700, 0, 102700, 102700, 2, 0, 0, 0, 0, 0, 0, 0, "", 4394},
    // N 100,001 drops to 1,600 each: X 96,801, B 4,545.5475.
    {"N one dollar over", "Single", 102701, 0, 102701, 102701, 2, 0, 0, 0, 0, 0, 0, 0, "", 4546},
    // Head: N = 155,450 - 5,450 = 150,000 keeps 3,200: X 146,800, B = 90 + 0.0475 x 143,800 = 6,920.50.
    {"Head N at 150,000", "Head", 155450, 0, 155450, 155450, 1, 0, 0, 0, 0, 0, 0, 0, "", 6921},
    // Head N 150,001: 1,600; X 148,401, B = 90 + 0.0475 x 145,401 = 6,996.5475.
    {"Head N one dollar over", "Head", 155451, 0, 155451, 155451, 1, 0, 0, 0, 0, 0, 0, 0, "", 6997},
    // Not full time takes X to 0.
    {"not full time floors at 0", "Single", 20000, 0, 20000, 0, 1, 0, 0, -1, 0, 0, 0, 0, "", 0},
};

const MDCase kCreditCases[] = {
    // Care credit 1,000 at AGI 30,000: S = 320; X 24,100, B = 90 + 0.0475 x 21,100 = 1,092.25.
    {"care credit at 30,000", "Single", 30000, 0, 30000, 30000, 1, 0, 0, 0, 0, 0, 1000, 0, "", 772},
    // 30,001: k = 1, S = 0.3168 x 1,000; B = 1,092.2975; 775.4975.
    {"care credit at 30,001", "Single", 30001, 0, 30001, 30001, 1, 0, 0, 0, 0, 0, 1000, 0, "", 775},
    // 32,000: exact multiple takes the next step, k = 2, S = 313.6; B = 1,187.25; 873.65.
    {"care credit at 32,000", "Single", 32000, 0, 32000, 32000, 1, 0, 0, 0, 0, 0, 1000, 0, "", 874},
    // 102,600: k = 37, S = 0.2016 x 1,000; N 99,900 keeps 3,200; X 96,700, B 4,540.75; 4,339.15.
    {"care credit at 102,600", "Single", 102600, 0, 102600, 102600, 1, 0, 0, 0, 0, 0, 1000, 0, "", 4339},
    // X 96,701, B 4,540.7975.
    {"no care credit from 102,601", "Single", 102601, 0, 102601, 102601, 1, 0, 0, 0, 0, 0, 1000, 0, "", 4541},
    // I 17,000, D 2,550, X 11,250, B 481.875, no state care credit; L 360.
    {"MarriedSep gets no care credit", "MarriedSep", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 842},
    {"MFJ is taxed as Single without care credit", "MFJ", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 842},
    // I 5,000, D 1,800, X 0, B 0; k = 13, S = 278.4 > T. At 55,750 the excess is lost.
    {"AGI 55,750 loses the excess", "Single", 5000, 0, 55750, 55750, 1, 0, 0, 0, 0, 0, 1000, 0, "", 0},
    // Below 55,750 the excess 278.4 is refunded.
    {"AGI 55,749.99 refunds the excess", "Single", 5000, 0, 55749.99f, 55750, 1, 0, 0, 0, 0, 0, 1000, 0, "", -278},
    // Senior credit tested on I: X = 97,300 - 3,200 - 1,000 = 93,100, B 4,369.75 - 1,000.
    {"senior credit at 100,000", "Single", 100000, 0, 100000, 100000, 1, 0, -1, 0, 0, 0, 0, 0, "", 3370},
    // X 93,101, B 4,369.7975, no senior credit.
    {"no senior credit above 100,000", "Single", 100001, 0, 100001, 100001, 1, 0, -1, 0, 0, 0, 0, 0, "", 4370},
    // I = 102,000 - 3,000 = 99,000: credit applies. X 92,100, B 4,322.25.
    {"senior credit measured after day care", "Single", 102000, 0, 102000, 102000, 1, 0, -1, 0, 3000, 1, 0, 0, "", 3322},
    // Head limit 150,000: D 5,450, X 140,350, B = 90 + 0.0475 x 137,350 = 6,614.125 - 1,000.
    {"Head senior credit at 150,000", "Head", 150000, 0, 150000, 150000, 1, 0, -1, 0, 0, 0, 0, 0, "", 5614},
    // D 1,800, X 5,000, B 185; T 0 after the state EIC; refundable 450 - B = 265 (against B, not T).
    {"refundable EIC measured against B", "Single", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 1000, "", -265},
    // D 3,650, X 4,950, B 182.625 -> 0 by the poverty credit (H 20,440); two young children: -1,000.
    {"young-child credit at 15,000", "Head", 15000, 0, 15000, 15000, 2, 2, 0, 0, 0, 0, 0, 0, "", -1000},
    {"no young-child credit above 15,000", "Head", 15001, 0, 15001, 15001, 2, 2, 0, 0, 0, 0, 0, 0, "", 0},
    // 500 x 100 does not fit 16 bits; formed wide: -1,800 - 50,000.
    {"many young children", "Head", 12000, 0, 12000, 12000, 3, 100, 0, 0, 0, 0, 0, 4000, "9R", -51800},
};

struct RateCase {
    const char* code;
    const char* status;
    float taxable;
    double rate;
};

const RateCase kRateCases[] = {
    {"1R", "Single", 50000, 0.0320},   {"2R", "Single", 50000, 0.0295},  {"3R", "Single", 50000, 0.0303},
    {"4R", "Single", 50000, 0.0320},   {"5R", "Single", 50000, 0.0320},  {"6R", "Single", 50000, 0.0303},
    {"8R", "Single", 50000, 0.0303},   {"10R", "Single", 50000, 0.0306}, {"11R", "Single", 50000, 0.0300},
    {"12R", "Single", 50000, 0.0320},  {"13R", "Single", 50000, 0.0265}, {"14R", "Single", 50000, 0.0300},
    {"15R", "Single", 50000, 0.0320},  {"16R", "Single", 50000, 0.0240}, {"17R", "Single", 50000, 0.0320},
    {"18R", "Single", 50000, 0.0225},  {"19R", "Single", 50000, 0.0320}, {"20R", "Single", 50000, 0.0225},
    {"21R", "Head", 50000, 0.0275},
    // Anne Arundel bands.
    {"7R", "Single", 50000, 0.0270},   {"7R", "Single", 50000.5f, 0.0281}, {"7R", "Single", 400000, 0.0281},
    {"7R", "Single", 400001, 0.0320},  {"7R", "MarriedSep", 60000, 0.0281}, {"7R", "Head", 75000, 0.0270},
    {"7R", "Head", 75001, 0.0281},     {"7R", "Head", 480000, 0.0281},   {"7R", "Head", 480001, 0.0320},
    // Frederick bands.
    {"9R", "Single", 0, 0.0225},       {"9R", "Single", 25000, 0.0225},  {"9R", "Single", 25001, 0.0275},
    {"9R", "Single", 50000, 0.0275},   {"9R", "Single", 50001, 0.0296}, {"9R", "Single", 150000, 0.0296},
    {"9R", "Single", 150001, 0.0320},  {"9R", "Head", 100000, 0.0275},  {"9R", "Head", 100001, 0.0296},
    {"9R", "Head", 250000, 0.0296},    {"9R", "Head", 250001, 0.0320},
    // No county.
    {"", "Single", 50000, 0.0},        {"0R", "Single", 50000, 0.0},     {"22R", "Single", 50000, 0.0},
    {"1R ", "Single", 50000, 0.0},     {"Howard County", "Single", 50000, 0.0},
};

}  // namespace

TEST(MarylandTax, WorkedCases)
{
    RunCases(std::begin(kWorkedCases), std::end(kWorkedCases));
}

TEST(MarylandTax, CountyTaxAndLocalCredits)
{
    RunCases(std::begin(kCountyCases), std::end(kCountyCases));
}

TEST(MarylandTax, StandardDeductionBounds)
{
    RunCases(std::begin(kStandardDeductionCases), std::end(kStandardDeductionCases));

    // The deduction itself, to the cent: 15% of I held between the two amounts, with no jump.
    const std::tuple<const char*, float, double> deductions[] = {
        {"Single", 11999.0f, 1800.0},  {"Single", 12000.0f, 1800.0},  {"Single", 12001.0f, 1800.15},
        {"Single", 17999.0f, 2699.85}, {"Single", 18000.0f, 2700.0},  {"Single", 18001.0f, 2700.0},
        {"Head", 24333.0f, 3650.0},    {"Head", 24334.0f, 3650.10},   {"Head", 36333.0f, 5449.95},
        {"Head", 36334.0f, 5450.0},    {"MarriedSep", 0.0f, 1800.0},  {"MarriedSep", 1.0e6f, 2700.0},
    };
    for (const auto& [status, income, deduction] : deductions)
        EXPECT_NEAR(MarylandStandardDeduction(income, status), deduction, 1e-9) << status << " " << income;
}

TEST(MarylandTax, PovertyLevelCredit)
{
    RunCases(std::begin(kPovertyLevelCases), std::end(kPovertyLevelCases));
}

TEST(MarylandTax, DeductionAndExemptionBands)
{
    RunCases(std::begin(kDeductionAndExemptionCases), std::end(kDeductionAndExemptionCases));
}

TEST(MarylandTax, StateCredits)
{
    RunCases(std::begin(kCreditCases), std::end(kCreditCases));
}

TEST(MarylandTax, CountyRates)
{
    for (const RateCase& c : kRateCases)
        EXPECT_DOUBLE_EQ(MarylandCountyRate(c.code, c.status, c.taxable), c.rate)
            << "code '" << c.code << "' " << c.status << " " << c.taxable;
}
