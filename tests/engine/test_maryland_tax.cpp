// Maryland state and county income tax (CalcStateTax, MarylandCountyRate).
#include "engine/TaxFunctions.h"

#include <gtest/gtest.h>

#include <optional>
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
    // Qualifying children of the federal earned income credit (1 unless a row says otherwise), and
    // the federal AGI where it is not the Maryland AGI.
    std::int16_t eicChildren = 1;
    std::optional<float> fedAGI = std::nullopt;
};

float StateTaxOf(const MDCase& c)
{
    float tax = 12345;
    CalcStateTax(c.stateIncome, c.itemized, 0.0f, c.fedAGI.value_or(c.stateAGI), c.stateAGI, c.earned, c.status,
                 c.exemptions, c.under6, c.age65, c.notFullTime, c.dayCare, c.careChildren, c.careCredit, c.eic,
                 c.eicChildren, c.county, tax);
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
    // H = 15,060 + 2 x 5,380 = 25,820 < M; AGI 40,000 is 5 x 2,000 above 30,000: k = 5,
    // S = 0.304 x 1,200 = 364.80 -> T 499.45; L = 0.027 x 19,300 = 521.1 -> 521; 1,020.45.
    {"Head, 7R, day care", "Head", 40000, 0, 40000, 40000, 3, 0, 0, 0, 8000, 2, 1200, 0, "7R", 1020},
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
    // X 50,100: B = 90 + 0.0475 x 47,100 = 2,327.25; L = 0.027 x 50,000 + 0.0281 x 100 = 1,352.81
    // -> 1,353 (2.81% of all of X would be 1,408); 3,680.25.
    {"7R: 2.81% only above 50,000", "Single", 56000, 0, 56000, 56000, 1, 0, 0, 0, 0, 0, 0, 0, "7R", 3680},
    // X = 65,900 - 2,700 - 3,200 = 60,000: B = 90 + 0.0475 x 57,000 = 2,797.50; L = 1,350 + 281 = 1,631;
    // 4,428.50 -> 4,429.
    {"7R graduated, X 60,000", "Single", 65900, 0, 65900, 65900, 1, 0, 0, 0, 0, 0, 0, 0, "7R", 4429},
    // The local credits take 2.70% in Anne Arundel, also above 50,000: state EIC 250 -> T 2,547.50;
    // L = 1,631 - 10 x 0.027 x 500 = 1,496 (1,490.50 at 2.81%); 4,043.50 -> 4,044.
    {"7R local EIC at 2.70%", "Single", 65900, 0, 65900, 65900, 1, 0, 0, 0, 0, 0, 0, 500, "7R", 4044},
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
    // The federal AGI, not the income after the deduction, sets the exemption amount: N = 102,700 -
    // 2,700 = 100,000 would keep 3,200, the AGI of 102,700 gives 1,600 each: X 96,800, B 4,545.50.
    {"AGI 102,700 with N 100,000", "Single", 102700, 0, 102700, 102700, 2, 0, 0, 0, 0, 0, 0, 0, "", 4546},
    // Head: N = 155,450 - 5,450 = 150,000, the AGI above 150,000 gives 1,600: X 148,400,
    // B = 90 + 0.0475 x 145,400 = 6,996.50.
    {"Head AGI 155,450 with N 150,000", "Head", 155450, 0, 155450, 155450, 1, 0, 0, 0, 0, 0, 0, 0, "", 6997},
    // Not full time takes X to 0.
    {"not full time floors at 0", "Single", 20000, 0, 20000, 0, 1, 0, 0, -1, 0, 0, 0, 0, "", 0},
};

// The exemption amount by federal AGI at the bounds of its bands, the Maryland income held at 90,000
// (one exemption, no county): "Single" N 87,300, "Head" N 84,550, far below the bands.
// "Single": X = 87,300 - e, B = 90 + 0.0475 x (X - 3,000): e 3,200 -> 3,942.25; 1,600 -> 4,018.25;
// 800 -> 4,056.25; 0 -> 4,094.25. "Head": X = 84,550 - e: 3,811.625; 3,887.625; 3,925.625; 3,963.625.
const MDCase kExemptionByAGICases[] = {
    {"Single AGI 100,000", "Single", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 3942, 1, 100000.0f},
    {"Single AGI 100,000.01", "Single", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 4018, 1, 100000.01f},
    {"Single AGI 125,000", "Single", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 4018, 1, 125000.0f},
    {"Single AGI 125,000.01", "Single", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 4056, 1, 125000.01f},
    {"Single AGI 150,000", "Single", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 4056, 1, 150000.0f},
    {"Single AGI 150,000.01", "Single", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 4094, 1, 150000.01f},
    {"MarriedSep 100,000.01", "MarriedSep", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 4018, 1, 100000.01f},
    {"Head AGI 150,000", "Head", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 3812, 1, 150000.0f},
    {"Head AGI 150,000.01", "Head", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 3888, 1, 150000.01f},
    {"Head AGI 175,000.01", "Head", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 3926, 1, 175000.01f},
    {"Head AGI 200,000", "Head", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 3926, 1, 200000.0f},
    {"Head AGI 200,000.01", "Head", 90000, 0, 90000, 90000, 1, 0, 0, 0, 0, 0, 0, 0, "", 3964, 1, 200000.01f},
};

const MDCase kCreditCases[] = {
    // Care credit 1,000 at AGI 30,000: S = 320; X 24,100, B = 90 + 0.0475 x 21,100 = 1,092.25.
    {"care credit at 30,000", "Single", 30000, 0, 30000, 30000, 1, 0, 0, 0, 0, 0, 1000, 0, "", 772},
    // 30,001: k = 1, S = 0.3168 x 1,000; B = 1,092.2975; 775.4975.
    {"care credit at 30,001", "Single", 30001, 0, 30001, 30001, 1, 0, 0, 0, 0, 0, 1000, 0, "", 775},
    // 32,000: an exact multiple of 2,000 takes that many steps, k = 1, S = 316.80; B = 1,187.25; 870.45.
    {"care credit at 32,000", "Single", 32000, 0, 32000, 32000, 1, 0, 0, 0, 0, 0, 1000, 0, "", 870},
    // 102,600: k = 37 (36.3 steps), S = 0.2016 x 1,000; the AGI above 100,000 allows 1,600 an
    // exemption: X 98,300, B = 90 + 0.0475 x 95,300 = 4,616.75; 4,415.15.
    {"care credit at 102,600", "Single", 102600, 0, 102600, 102600, 1, 0, 0, 0, 0, 0, 1000, 0, "", 4415},
    // I 17,000, D 2,550, X 11,250, B 481.875, no state care credit; L 360.
    {"MarriedSep gets no care credit", "MarriedSep", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 842},
    {"MFJ is taxed as Single without care credit", "MFJ", 20000, 0, 20000, 20000, 1, 0, 0, 0, 3000, 1, 1050, 0, "1R", 842},
    // I 5,000, D 1,800, X 0, B 0; AGI 59,400: k = 15 (29,400 / 2,000 = 14.7), S = 0.272 x 1,000 = 272,
    // all refunded at an AGI that does not exceed 59,400.
    {"AGI 59,400 refunds the excess", "Single", 5000, 0, 59400, 59400, 1, 0, 0, 0, 0, 0, 1000, 0, "", -272},
    {"AGI 59,400.01 loses the excess", "Single", 5000, 0, 59400.01f, 59400.01f, 1, 0, 0, 0, 0, 0, 1000, 0, "", 0},
    // k = 13 at 55,750 (the earlier year's bound): refunded now.
    {"AGI 55,750 refunds the excess", "Single", 5000, 0, 55750, 55750, 1, 0, 0, 0, 0, 0, 1000, 0, "", -278},
    // Senior credit on the federal AGI: X = 97,300 - 3,200 - 1,000 = 93,100, B 4,369.75 - 1,000.
    {"senior credit at 100,000", "Single", 100000, 0, 100000, 100000, 1, 0, -1, 0, 0, 0, 0, 0, "", 3370},
    // The AGI above 100,000: no senior credit, 1,600 an exemption: X 94,701, B = 90 + 0.0475 x 91,701
    // = 4,445.7975.
    {"no senior credit above 100,000", "Single", 100001, 0, 100001, 100001, 1, 0, -1, 0, 0, 0, 0, 0, "", 4446},
    // Day care lowers the Maryland income, not the federal AGI: I = 102,000 - 3,000 = 99,000, the AGI
    // 102,000 gives no credit. One exemption at 1,600: X = 99,000 - 2,700 - 1,600 - 1,000 = 93,700,
    // B = 90 + 0.0475 x 90,700 = 4,398.25.
    {"senior credit on the AGI, day care", "Single", 102000, 0, 102000, 102000, 1, 0, -1, 0, 3000, 1, 0, 0, "", 4398},
    // Head: 1,750 up to 150,000. D 5,450, X 140,350, B = 90 + 0.0475 x 137,350 = 6,614.125 - 1,750.
    {"Head senior credit at 150,000", "Head", 150000, 0, 150000, 150000, 1, 0, -1, 0, 0, 0, 0, 0, "", 4864},
    // D 1,800, X 5,000, B 185; T 0 after the state EIC; refundable 450 - B = 265 (against B, not T).
    {"refundable EIC measured against B", "Single", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 1000, "", -265},
    // D 3,650, X 4,950, B 182.625 -> 0 by the poverty credit (H 20,440); two young children: -1,000.
    {"young-child credit at 15,000", "Head", 15000, 0, 15000, 15000, 2, 2, 0, 0, 0, 0, 0, 0, "", -1000},
    {"no young-child credit above 15,000", "Head", 15001, 0, 15001, 15001, 2, 2, 0, 0, 0, 0, 0, 0, "", 0},
    // 500 x 100 does not fit 16 bits; formed wide: -1,800 - 50,000.
    {"many young children", "Head", 12000, 0, 12000, 12000, 3, 100, 0, 0, 0, 0, 0, 4000, "9R", -51800},
};

// The state care credit by federal AGI: 32% of the federal credit (1,000), less 1% of it for each
// 2,000 or part of 2,000 above 30,000, none above 109,300. The Maryland income is held at 30,000 with
// no exemption and no county: X 27,300, B = 90 + 0.0475 x 24,300 = 1,244.25; result B - S.
const MDCase kCareCreditCases[] = {
    // S = 320: 924.25.
    {"AGI 30,000", "Single", 30000, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 924, 1, 30000.0f},
    // k = 1: S = 316.80: 927.45.
    {"AGI 30,000.01", "Single", 30000, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 927, 1, 30000.01f},
    // Exactly 2,000 above: still one step.
    {"AGI 32,000", "Single", 30000, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 927, 1, 32000.0f},
    // k = 2: S = 313.60: 930.65.
    {"AGI 32,000.01", "Single", 30000, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 931, 1, 32000.01f},
    // 74,000 is 37 x 2,000: S = 1,000 x 32% x (1 - 0.37) = 201.60: 1,042.65.
    {"AGI 104,000", "Single", 30000, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 1043, 1, 104000.0f},
    // k = 40 (39.65 steps): S = 192: 1,052.25.
    {"AGI 109,300", "Single", 30000, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 1052, 1, 109300.0f},
    {"AGI 109,300.01", "Single", 30000, 0, 30000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 1244, 1, 109300.01f},
    // The Maryland AGI (with out-of-state interest) does not move it: the federal AGI of 30,000 keeps 320.
    {"Maryland AGI above", "Single", 30000, 0, 110000, 30000, 0, 0, 0, 0, 0, 0, 1000, 0, "", 924, 1, 30000.0f},
};

// The senior credit by federal AGI: 1,000 ("Single", "MarriedSep") while it does not exceed 100,000,
// 1,750 ("Head") while it does not exceed 150,000. Maryland income 60,000, no exemption but the
// age-65 one, no county. "Single": X = 57,300 - 1,000 = 56,300, B = 90 + 0.0475 x 53,300 = 2,621.75.
// "Head": X = 54,550 - 1,000 = 53,550, B = 90 + 0.0475 x 50,550 = 2,491.125.
const MDCase kSeniorCreditCases[] = {
    {"Single AGI 100,000", "Single", 60000, 0, 60000, 60000, 0, 0, -1, 0, 0, 0, 0, 0, "", 1622, 1, 100000.0f},
    {"Single AGI 100,000.01", "Single", 60000, 0, 60000, 60000, 0, 0, -1, 0, 0, 0, 0, 0, "", 2622, 1, 100000.01f},
    {"MarriedSep AGI 100,000", "MarriedSep", 60000, 0, 60000, 60000, 0, 0, -1, 0, 0, 0, 0, 0, "", 1622, 1, 100000.0f},
    {"Head AGI 60,000", "Head", 60000, 0, 60000, 60000, 0, 0, -1, 0, 0, 0, 0, 0, "", 741, 1, 60000.0f},
    {"Head AGI 150,000", "Head", 60000, 0, 60000, 60000, 0, 0, -1, 0, 0, 0, 0, 0, "", 741, 1, 150000.0f},
    {"Head AGI 150,000.01", "Head", 60000, 0, 60000, 60000, 0, 0, -1, 0, 0, 0, 0, 0, "", 2491, 1, 150000.01f},
    // X 54,550, B = 90 + 0.0475 x 51,550 = 2,538.625.
    {"not 65", "Head", 60000, 0, 60000, 60000, 0, 0, 0, 0, 0, 0, 0, 0, "", 2539, 1, 60000.0f},
};

// The young-child credit by federal AGI: 500 a child under 6 while it does not exceed 15,000, whatever
// the Maryland AGI. "Head", Maryland income 15,000, two exemptions, two children under 6, no county:
// D 3,650, X 4,950, B 182.625, taken to 0 by the poverty credit (M at most 17,000, H 20,440).
const MDCase kYoungChildCases[] = {
    // The Maryland AGI on the other side of the line each time.
    {"AGI 15,000, Maryland AGI 15,000.01", "Head", 15000, 0, 15000.01f, 15000, 2, 2, 0, 0, 0, 0, 0, 0, "", -1000, 1,
     15000.0f},
    {"AGI 15,000, Maryland AGI 17,000", "Head", 15000, 0, 17000, 15000, 2, 2, 0, 0, 0, 0, 0, 0, "", -1000, 1, 15000.0f},
    {"AGI 15,000.01, Maryland AGI 15,000", "Head", 15000, 0, 15000, 15000, 2, 2, 0, 0, 0, 0, 0, 0, "", 0, 1,
     15000.01f},
};

// The state earned income credit: a "Single" or "Head" filer without a qualifying child takes 100% of
// the federal credit against the tax and as a refund beyond the tax before credits; with a child, or
// married, 50% and 45%.
const MDCase kEarnedIncomeCreditCases[] = {
    // Earned 10,000, federal credit 632, "1R": D 1,800, X 5,000, B = 90 + 0.0475 x 2,000 = 185; T 0;
    // L = 160 - 10 x 0.032 x 632 -> 0; refund 632 - 185 = 447.
    {"Single, no child", "Single", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 632, "1R", -447, 0},
    // The same with a child: refund 0.45 x 632 - 185 = 99.40.
    {"Single, a child", "Single", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 632, "1R", -99, 1},
    {"MarriedSep, no child", "MarriedSep", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 632, "1R", -99, 0},
    // Head: D 3,650, X 3,150, B = 90 + 0.0475 x 150 = 97.125; L = 100.80 - 202.24 -> 0;
    // refund 632 - 97.125 = 534.875 -> -535; with a child 284.40 - 97.125 = 187.275 -> -187.
    {"Head, no child", "Head", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 632, "1R", -535, 0},
    {"Head, a child", "Head", 10000, 0, 10000, 10000, 1, 0, 0, 0, 0, 0, 0, 632, "1R", -187, 1},
    // Against a larger tax: X 14,100, B 617.25; no child: T = 617.25 - 300 = 317.25, L = 451.20 - 96 =
    // 355.20 -> 355; 672.25. With a child: T = 467.25; 822.25.
    {"Single, no child, more tax", "Single", 20000, 0, 20000, 20000, 1, 0, 0, 0, 0, 0, 0, 300, "1R", 672, 0},
    {"Single, a child, more tax", "Single", 20000, 0, 20000, 20000, 1, 0, 0, 0, 0, 0, 0, 300, "1R", 822, 1},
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
    // Anne Arundel: the local credits take its lowest rate in every bracket.
    {"7R", "Single", 50000, 0.0270},   {"7R", "Single", 50000.5f, 0.0270}, {"7R", "Single", 400001, 0.0270},
    {"7R", "MarriedSep", 60000, 0.0270}, {"7R", "Head", 75001, 0.0270},  {"7R", "Head", 480001, 0.0270},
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

TEST(MarylandTax, ExemptionAmountByFederalAGI)
{
    RunCases(std::begin(kExemptionByAGICases), std::end(kExemptionByAGICases));
}

TEST(MarylandTax, StateCredits)
{
    RunCases(std::begin(kCreditCases), std::end(kCreditCases));
}

TEST(MarylandTax, CareCreditByFederalAGI)
{
    RunCases(std::begin(kCareCreditCases), std::end(kCareCreditCases));
}

TEST(MarylandTax, SeniorCreditByFederalAGI)
{
    RunCases(std::begin(kSeniorCreditCases), std::end(kSeniorCreditCases));
}

TEST(MarylandTax, YoungChildCreditByFederalAGI)
{
    RunCases(std::begin(kYoungChildCases), std::end(kYoungChildCases));
}

TEST(MarylandTax, EarnedIncomeCreditShares)
{
    RunCases(std::begin(kEarnedIncomeCreditCases), std::end(kEarnedIncomeCreditCases));
}

TEST(MarylandTax, AnneArundelGraduatedBrackets)
{
    // Each rate on its bracket only: 2.70% to 50,000 (75,000 "Head"), 2.81% to 400,000 (480,000),
    // 3.20% above; no jump at a bound.
    struct Case {
        const char* status;
        float taxable;
        double tax;
    };
    const Case cases[] = {
        {"Single", 0.0f, 0.0},
        {"Single", 49999.99f, 0.027 * double(49999.99f)},
        {"Single", 50000.0f, 1350.0},
        {"Single", 50000.01f, 1350.0 + 0.0281 * (double(50000.01f) - 50000.0)},
        {"Single", 60000.0f, 1631.0},                       // 1,350 + 281
        {"Single", 400000.0f, 11185.0},                     // 1,350 + 9,835
        {"Single", 400001.0f, 11185.032},
        {"Single", 450000.0f, 12785.0},                     // 1,350 + 9,835 + 1,600
        {"MarriedSep", 60000.0f, 1631.0},
        {"Head", 75000.0f, 2025.0},
        {"Head", 75000.01f, 2025.0 + 0.0281 * (double(75000.01f) - 75000.0)},
        {"Head", 100000.0f, 2727.50},                       // 2,025 + 702.50
        {"Head", 480000.0f, 13405.50},                      // 2,025 + 11,380.50
        {"Head", 480001.0f, 13405.532},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MarylandCountyTax("7R", c.status, c.taxable), c.tax, 1e-6) << c.status << " " << c.taxable;

    // The other codes: their rate on all of the income, Frederick by the band of the whole income.
    EXPECT_NEAR(MarylandCountyTax("1R", "Single", 50000.0f), 1600.0, 1e-9);
    EXPECT_NEAR(MarylandCountyTax("9R", "Single", 50001.0f), 0.0296 * 50001.0, 1e-9);
    EXPECT_EQ(MarylandCountyTax("", "Single", 50000.0f), 0.0);
}

TEST(MarylandTax, CountyRates)
{
    for (const RateCase& c : kRateCases)
        EXPECT_DOUBLE_EQ(MarylandCountyRate(c.code, c.status, c.taxable), c.rate)
            << "code '" << c.code << "' " << c.status << " " << c.taxable;
}
