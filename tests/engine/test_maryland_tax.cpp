// Maryland state and county income tax (CalcStateTax, MarylandCountyRate).
#include "engine/TaxFunctions.h"

#include <gtest/gtest.h>

#include <string>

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

// Worked cases. I = income after day care, D = deduction, N = I - D, X = taxable, B = bracket tax,
// L = county tax.
const MDCase kWorkedCases[] = {
    // D 2,550, N 57,450, X 54,250, B = 90 + 0.0475 x 51,250 = 2,524.375; L = 0.032 x 54,250 = 1,736.
    {"Single, 1R", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "1R", 4260},
    // C 6,000, I 34,000 so D 5,150, N 28,850, X 19,250, B 861.875; S = 0.3008 x 1,200 = 360.96;
    // L = 0.027 x 19,250 = 519.75 -> 520.
    {"Head, 7R, day care", "Head", 40000, 0, 40000, 40000, 3, 0, 0, 0, 8000, 2, 1200, 0, "7R", 1021},
    // I 17,000, D 2,550, X 11,250, B 481.875; S 336 <= T: 145.875; L 360.
    {"Single, care credit absorbed", "Single", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 506},
    // I 11,000, D 1,700, X 6,100, B 237.25; poverty credit 700 takes T to 0; R = 336;
    // L = 137.25 - 0.0225 x 14,000 -> 0.
    {"Single, refundable care credit", "Single", 14000, 0, 14000, 14000, 1, 0, 0, 0, 3000, 1, 1050, 0, "20R", -336},
    // X 0; refundable EIC 0.45 x 4,000 = 1,800; young-child credit 500.
    {"Head, refundable EIC and young child", "Head", 12000, 0, 12000, 12000, 3, 1, 0, 0, 0, 0, 0, 4000, "9R", -2300},
    // X = 57,450 - 3,200 - 1,000 - 20,000 = 33,250, B 1,526.875, senior credit -> 526.875; L 1,064.
    {"Single, 65+ not full time", "Single", 60000, 0, 60000, 0, 1, 0, -1, -1, 0, 0, 0, 0, "1R", 1591},
    // Flags other than -1 mean no: same as the first case.
    {"flags of 1 mean no", "Single", 60000, 0, 60000, 60000, 1, 0, 1, 1, 0, 0, 0, 0, "1R", 4260},
};

const MDCase kCountyCases[] = {
    // X 49,250: B = 2,286.875; L = 0.027 x 49,250 = 1,329.75 -> 1,330.
    {"7R below 50,000", "Single", 55000, 0, 55000, 55000, 1, 0, 0, 0, 0, 0, 0, 0, "7R", 3617},
    // X 50,250: B = 2,334.375; L = 0.0281 x all of 50,250 = 1,412.025 -> 1,412.
    {"7R above 50,000: one rate on all", "Single", 56000, 0, 56000, 56000, 1, 0, 0, 0, 0, 0, 0, 0, "7R", 3746},
    {"no county chosen", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "", 2524},
    {"unknown code", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "22R", 2524},
    {"codes are exact", "Single", 60000, 0, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "1r", 2524},
    // X 14,250, B 624.375; state EIC 250 -> 374.375; L = 456 - 10 x 0.032 x 500 = 296.
    {"local EIC", "Single", 20000, 0, 20000, 20000, 1, 0, 0, 0, 0, 0, 0, 500, "1R", 670},
    // Poverty line for two: 19,720. X 10,770, B 459.075 - 986 -> 0; L = 344.64 - 0.032 x 19,720 -> 0.
    {"local poverty credit", "Single", 19720, 0, 19720, 19720, 2, 0, 0, 0, 0, 0, 0, 0, "1R", 0},
    // One dollar over: X 10,771, B 459.1225; L = 344.672 -> 345.
    {"above the poverty line", "Single", 19721, 0, 19721, 19721, 2, 0, 0, 0, 0, 0, 0, 0, "1R", 804},
};

const MDCase kDeductionAndExemptionCases[] = {
    // I 14,000 between the bounds: D = 2,100, X 11,900, B = 90 + 0.0475 x 8,900 = 512.75.
    {"15% deduction", "Single", 14000, 0, 14000, 14000, 0, 0, 0, 0, 0, 0, 0, 0, "", 513},
    // D 1,700 at I 10,000; N 8,300; B = 90 + 0.0475 x 5,300 = 341.75. No exemption, no poverty line.
    {"zero exemptions", "Single", 10000, 0, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, 0, "", 342},
    // "Head" deduction jumps at 34,000: I 33,999 -> D 5,099.85, X 28,899.15, B 1,320.21.
    {"Head just below 34,000", "Head", 33999, 0, 33999, 33999, 0, 0, 0, 0, 0, 0, 0, 0, "", 1320},
    // I 34,000 -> D 5,150, X 28,850, B 1,317.875.
    {"Head at 34,000", "Head", 34000, 0, 34000, 34000, 0, 0, 0, 0, 0, 0, 0, 0, "", 1318},
    // Itemized 5,000 > 2,550: X 51,800, B = 90 + 0.0475 x 48,800.
    {"itemized larger", "Single", 60000, 5000, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "", 2408},
    {"itemized tie keeps standard", "Single", 60000, 2550, 60000, 60000, 1, 0, 0, 0, 0, 0, 0, 0, "", 2524},
    // N 100,000 keeps 3,200 each: X 93,600, B 4,393.50 -> 4,394.
    {"N at 100,000", "Single", 102550, 0, 102550, 102550, 2, 0, 0, 0, 0, 0, 0, 0, "", 4394},
    // N 100,001 drops to 1,600 each: X 96,801, B 4,545.5475.
    {"N one dollar over", "Single", 102551, 0, 102551, 102551, 2, 0, 0, 0, 0, 0, 0, 0, "", 4546},
    // Head: N 150,000 keeps 3,200: D 5,150, I 155,150, X 146,800, B = 90 + 0.0475 x 143,800 = 6,920.50.
    {"Head N at 150,000", "Head", 155150, 0, 155150, 155150, 1, 0, 0, 0, 0, 0, 0, 0, "", 6921},
    // Head N 150,001: 1,600; X 148,401, B = 90 + 0.0475 x 145,401 = 6,996.5475.
    {"Head N one dollar over", "Head", 155151, 0, 155151, 155151, 1, 0, 0, 0, 0, 0, 0, 0, "", 6997},
    // Not full time takes X to 0.
    {"not full time floors at 0", "Single", 20000, 0, 20000, 0, 1, 0, 0, -1, 0, 0, 0, 0, "", 0},
};

const MDCase kCreditCases[] = {
    // Poverty line for two 19,720: B 459.075 - 5% of 19,720 -> 0.
    {"poverty credit at the line", "Single", 19720, 0, 19720, 19720, 2, 0, 0, 0, 0, 0, 0, 0, "", 0},
    {"poverty credit one dollar over", "Single", 19721, 0, 19721, 19721, 2, 0, 0, 0, 0, 0, 0, 0, "", 459},
    // Care credit 1,000 at AGI 30,000: S = 320; X 24,250, B 1,099.375.
    {"care credit at 30,000", "Single", 30000, 0, 30000, 30000, 1, 0, 0, 0, 0, 0, 1000, 0, "", 779},
    // 30,001: k = 1, S = 0.3168 x 1,000; B = 1,099.4225.
    {"care credit at 30,001", "Single", 30001, 0, 30001, 30001, 1, 0, 0, 0, 0, 0, 1000, 0, "", 783},
    // 32,000: exact multiple takes the next step, k = 2, S = 313.6; B = 1,194.375.
    {"care credit at 32,000", "Single", 32000, 0, 32000, 32000, 1, 0, 0, 0, 0, 0, 1000, 0, "", 881},
    // 102,600: k = 37, S = 0.2016 x 1,000; N 100,050 -> 1,600; X 98,450, B 4,623.875.
    {"care credit at 102,600", "Single", 102600, 0, 102600, 102600, 1, 0, 0, 0, 0, 0, 1000, 0, "", 4422},
    {"no care credit from 102,601", "Single", 102601, 0, 102601, 102601, 1, 0, 0, 0, 0, 0, 1000, 0, "", 4624},
    // I 17,000, X 11,250, B 481.875, no state care credit; L 360.
    {"MarriedSep gets no care credit", "MarriedSep", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 842},
    {"MFJ is taxed as Single without care credit", "MFJ", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 842},
    // I 5,000, X 100, B 2; k = 13, S = 278.4 > T. At 55,750 the excess is lost.
    {"AGI 55,750 loses the excess", "Single", 5000, 0, 55750, 55750, 1, 0, 0, 0, 0, 0, 1000, 0, "", 0},
    // Below 55,750 the excess 276.4 is refunded.
    {"AGI 55,749.99 refunds the excess", "Single", 5000, 0, 55749.99f, 55750, 1, 0, 0, 0, 0, 0, 1000, 0, "", -276},
    // Senior credit tested on I: X 93,250, B 4,376.875 - 1,000.
    {"senior credit at 100,000", "Single", 100000, 0, 100000, 100000, 1, 0, -1, 0, 0, 0, 0, 0, "", 3377},
    // X 93,251, B 4,376.9225, no senior credit.
    {"no senior credit above 100,000", "Single", 100001, 0, 100001, 100001, 1, 0, -1, 0, 0, 0, 0, 0, "", 4377},
    // I = 102,000 - 3,000 = 99,000: credit applies. X 92,250, B 4,329.375.
    {"senior credit measured after day care", "Single", 102000, 0, 102000, 102000, 1, 0, -1, 0, 3000, 1, 0, 0, "", 3329},
    // Head limit 150,000: D 5,150, X 140,650, B 6,628.375 - 1,000.
    {"Head senior credit at 150,000", "Head", 150000, 0, 150000, 150000, 1, 0, -1, 0, 0, 0, 0, 0, "", 5628},
    // X 5,100, B 189.75; T 0 after the state EIC; refundable 450 - B = 260.25 (against B, not T).
    {"refundable EIC measured against B", "Single", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 1000, "", -260},
    // X 5,200, B 194.50 -> 0 by the poverty credit; two young children: -1,000.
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
