// The award's rules on their own inputs: target shares by custody, the gap factor, the weak-case
// limits and caps, whole months, and the duration recommendation across its tables. Figures are
// the guideline's own or worked by hand in the comments.
#include <gtest/gtest.h>

#include <string>

#include "alimonycalc/AlimonyAward.h"

namespace {

// The ratio r is the Claimant's minors over all minors, and only r matters, so 1 with 1 other and
// 2 with 2 others agree. The share steps from 0.36 at r <= 0.2 to 0.64 at r >= 0.8, with 0.50 at
// equal numbers. When no children are counted the share is 0.50, with no ratio formed.
TEST(TargetShare, SplitCustodyByTheClaimantsPartOfTheMinors)
{
    struct SplitCase {
        int claim;
        int payer;
        double share;
    };
    const SplitCase cases[] = {
        {1, 5, 0.36}, {1, 4, 0.36},  // r <= 0.2
        {4, 13, 0.37},               // r = 0.235
        {1, 3, 0.38},                // r = 1/4
        {2, 5, 0.40},                // r = 0.286
        {1, 2, 0.45}, {2, 4, 0.45},  // r = 1/3, also as 2/6
        {3, 5, 0.46},                // r = 0.375
        {2, 3, 0.47},                // r = 0.4
        {3, 4, 0.48},                // r = 0.429
        {1, 1, 0.50}, {3, 3, 0.50},
        {4, 3, 0.52},                // r = 0.571
        {3, 2, 0.53},                // r = 0.6
        {5, 3, 0.54},                // r = 0.625
        {2, 1, 0.55}, {4, 2, 0.55},  // r = 2/3
        {5, 2, 0.60},                // r = 0.714
        {3, 1, 0.62},                // r = 3/4
        {13, 4, 0.63},               // r = 0.765
        {4, 1, 0.64}, {5, 1, 0.64},  // r >= 0.8
        {0, 0, 0.50},                // no children counted: the equal share
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.claim) + " with the Claimant, " + std::to_string(c.payer) +
                     " with the Other party");
        // Split custody passes the total of minors with both per-party counts, and a time share of
        // 0.
        EXPECT_EQ(TargetShare("Split", c.claim + c.payer, c.claim, c.payer, 0.0f), c.share);
    }
}

// Custody with the Claimant rises 0.55, 0.60, 0.64, 0.65 and then holds at 0.66 from five minors.
// Custody with the Other party gives the matching 1 - share: 0.45, 0.40, 0.36, 0.35, 0.34. With no
// minors the share is 0.50.
TEST(TargetShare, SoleCustodyAndNoMinorsByTheNumberOfMinors)
{
    struct SoleCase {
        const char* custody;
        int minors;
        double share;
    };
    const SoleCase cases[] = {
        {"Cust", 1, 0.55},    {"Cust", 2, 0.60},    {"Cust", 3, 0.64},    {"Cust", 4, 0.65},
        {"Cust", 5, 0.66},    {"Cust", 6, 0.66},    {"NonCust", 1, 0.45}, {"NonCust", 2, 0.40},
        {"NonCust", 3, 0.36}, {"NonCust", 4, 0.35}, {"NonCust", 6, 0.34}, {"NoMinors", 0, 0.50},
    };
    for (const SoleCase& c : cases) {
        SCOPED_TRACE(std::string(c.custody) + " " + std::to_string(c.minors));
        EXPECT_EQ(TargetShare(c.custody, c.minors, 0, 0, 0.0f), c.share);
    }
}

// The time share t is the Claimant's part of the minors' time. Below 0.45, the worked figures read
// as 0.48 - 0.02 x (minors - 1) - 0.2 x (0.45 - t), held at 0.36. Above 0.55 they read as 0.52 +
// 0.02 x (minors - 1) + 0.2 x (t - 0.55), held at 0.64. The flat steps are 0.48 for t from 0.45 to
// 0.48, 0.50 for 0.50 to 0.52, and 0.52 for 0.53 to 0.55. At t = 0.70 and t = 0.30 the shares come
// from a per-minor table instead.
TEST(TargetShare, SharedCustodyByTheClaimantsTimeAndTheMinors)
{
    struct SharedCase {
        float t;
        int minors;
        double share;
    };
    const SharedCase cases[] = {
        {0.70f, 1, 0.55}, {0.70f, 2, 0.60}, {0.70f, 5, 0.64},  // mostly with the Claimant
        {0.30f, 1, 0.45}, {0.30f, 2, 0.40}, {0.30f, 4, 0.36},  // mostly with the Other party
        {0.40f, 2, 0.45},                                      // 0.48 - 0.02 - 0.01
        {0.36f, 6, 0.362},                                     // 0.48 - 0.10 - 0.018
        {0.35f, 6, 0.36},                                      // 0.48 - 0.10 - 0.02, held at 0.36
        {0.45f, 3, 0.48}, {0.48f, 3, 0.48},                    // the steps, edges included
        {0.50f, 3, 0.50}, {0.52f, 3, 0.50},
        {0.53f, 3, 0.52}, {0.55f, 3, 0.52},
        {0.60f, 3, 0.57},                                      // 0.52 + 0.04 + 0.01
        {0.65f, 1, 0.54},                                      // 0.52 + 0 + 0.02
        {0.65f, 7, 0.64},                                      // 0.52 + 0.12 + 0.02, held at 0.64
    };
    for (const SharedCase& c : cases) {
        SCOPED_TRACE("t " + std::to_string(c.t) + ", " + std::to_string(c.minors) + " minors");
        // The shares are sums of float and double terms, so these checks allow a difference of
        // 1e-7 rather than demanding an exact match.
        EXPECT_NEAR(TargetShare("Shared", c.minors, 0, 0, c.t), c.share, 1e-7);
    }
}

TEST(GapFactor, StepsThenTwoSlopesThenTheFloor)
{
    struct GapCase {
        double gap;
        double factor;
    };
    const GapCase cases[] = {
        {-5000.0, 1.0},  {20000.0, 1.0},  {20000.5, 0.98}, {25000.0, 0.98},  {30000.0, 0.96},
        {35000.0, 0.94}, {40000.0, 0.92}, {40001.0, 0.91}, {90000.0, 0.91},
        {190000.0, 0.91 - 0.5 * 0.212},   // 0.804
        {290000.0, 0.698},
        {315000.0, 0.688},
        {835000.0, 0.48},                 // the floor is reached
        {2000000.0, 0.48},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        EXPECT_NEAR(GapFactor(c.gap), c.factor, 1e-12);
    }
}

// A score below 42 marks the case weak. A weak case with a gap below v = 1,250,000 / score loses
// (v - gap) x 0.2 with minors, or x 0.35 without; a cut below 0 gives 0 and marks it unlikely. Any
// award below 250 becomes 0, and is marked unlikely only in a weak case. At score 18 a gap below
// 70,000 gives no award. A Claimant gross above 80,000 costs 100 + 1% of the excess (100,000 gives
// 300 off), and these cases hold at 1,000. The award is then capped at half the Other party's
// gross, and is 0 when that gross is below 0.
TEST(LimitAward, WeakCasesIncomeCutAndCapsInOrder)
{
    struct LimitCase {
        const char* name;
        float award, score;
        int minors;
        float claimGross, payerGross;
        float limited;
        bool weak, unlikely;
    };
    // v = 1,250,000 / 41.99 = 29,768.99 against a gap of 20,000: 9,768.99 x 0.2 = 1,953.80 with
    // minors, x 0.35 = 3,419.15 without.
    const LimitCase cases[] = {
        {"weak, minors", 10000.0f, 41.99f, 2, 30000.0f, 50000.0f, 8046.20f, true, false},
        {"weak, no minors", 10000.0f, 41.99f, 0, 30000.0f, 50000.0f, 6580.85f, true, false},
        {"weak, gap above v", 5000.0f, 30.0f, 1, 10000.0f, 210000.0f, 5000.0f, true, false},
        {"weak, cut below 0", 1000.0f, 30.0f, 1, 50000.0f, 50000.0f, 0.0f, true, true},
        {"weak, too small", 249.0f, 30.0f, 1, 10000.0f, 210000.0f, 0.0f, true, true},
        {"too small at any score", 249.0f, 60.0f, 1, 10000.0f, 210000.0f, 0.0f, false, false},
        // 1,250,000 / 18 = 69,444 is below the gap: no cut, but below 70,000 no award.
        {"very weak, gap 69,999", 10000.0f, 18.0f, 1, 10001.0f, 80000.0f, 0.0f, true, false},
        {"very weak, gap 70,000", 10000.0f, 18.0f, 1, 10000.0f, 80000.0f, 10000.0f, true, false},
        {"Claimant at 80,000", 10000.0f, 60.0f, 1, 80000.0f, 300000.0f, 10000.0f, false, false},
        {"Claimant at 80,001", 10000.0f, 60.0f, 1, 80001.0f, 300000.0f, 9899.99f, false, false},
        {"Claimant at 100,000", 10000.0f, 60.0f, 1, 100000.0f, 300000.0f, 9700.0f, false, false},
        {"Claimant at 600,000", 10000.0f, 60.0f, 1, 600000.0f, 2000000.0f, 4700.0f, false, false},
        {"Claimant at 970,000", 10000.0f, 60.0f, 1, 970000.0f, 3000000.0f, 1000.0f, false, false},
        {"Claimant at 2,000,000", 10000.0f, 60.0f, 1, 2000000.0f, 5000000.0f, 1000.0f, false, false},
        {"half the Other party's gross", 30000.0f, 60.0f, 1, 10000.0f, 40000.0f, 20000.0f, false, false},
        {"Other party's gross below 0", 5000.0f, 60.0f, 1, -30000.0f, -10000.0f, 0.0f, false, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // LimitAward takes the award, score, minors and both gross incomes. It returns the limited
        // award together with the weak and unlikely flags.
        const AwardLimitsOutcome out = LimitAward(c.award, c.score, c.minors, c.claimGross, c.payerGross);
        EXPECT_NEAR(out.Award, c.limited, 0.01);
        EXPECT_EQ(out.WeakCase, c.weak);
        EXPECT_EQ(out.Unlikely, c.unlikely);
    }
}

// The award is divided by 12, each month is rounded to whole dollars with halves going up, and the
// result is multiplied back by 12. 5.99 / 12 = 0.499 rounds to 0, while 6 / 12 = 0.5 rounds to 1,
// giving 12.
TEST(WholeMonthsAward, EachMonthInWholeDollarsHalvesUp)
{
    struct MonthsCase {
        float award;
        float whole;
    };
    const MonthsCase cases[] = {
        {10005.0f, 10008.0f},  // 833.75 -> 834
        {10001.0f, 9996.0f},   // 833.42 -> 833
        {6.0f, 12.0f},         // 0.5 -> 1
        {5.99f, 0.0f},
        {0.0f, 0.0f},
    };
    for (const MonthsCase& c : cases)
        EXPECT_EQ(WholeMonthsAward(c.award), c.whole) << c.award;
}

// Both duration tests share this case shape. Here the award only matters as zero against above
// zero.
struct DurationCase {
    float score;
    float years;
    float award;
    std::string text1;
    std::string text2;
};

// Within each score band the figure is the marriage years times a fraction, and the text is chosen
// by where that figure falls against the band's bounds. At score 30, 9 years gives 2.7; 10 and 14
// years (3 and 4.2) give three years; 15 gives 3 to 5. At score 75, 12 years gives 5.4 but is
// shown as 6. The texts are compared exactly, including their capitals, spacing and final points.
TEST(DurationRecommendation, WithAnAward)
{
    const DurationCase cases[] = {
        {90.0f, 10.0f, 1.0f, " Alimony Should Not Be Limited By Any Term Of Years.", ""},
        {80.0f, 22.0f, 1.0f, " Permanent Alimony Is Advised.", " A Term, If Chosen, Should Run For 11.0 Years."},
        {80.0f, 21.0f, 1.0f, " Permanent Alimony Should Be Considered.",
         " Long Term Alimony Should Run For 10.1 Years"},  // no closing point
        {75.0f, 20.0f, 1.0f, " Permanent Alimony Could Be Considered.", " Alimony Should Continue For 9.2 Years."},
        {75.0f, 12.0f, 1.0f, " Alimony Should Continue For 6 Years.", ""},   // 5.4, not above 6
        {75.0f, 14.0f, 1.0f, " Alimony Should Continue For 6.3 Years.", ""},
        {70.0f, 12.0f, 1.0f, " Alimony Should Run For A Period Of 4.7 Years.", ""},
        {62.0f, 17.8f, 1.0f, " Alimony Should Run For A period Between 6 And 6.2 Years.", ""},
        {62.0f, 17.0f, 1.0f, " Alimony Should Run For A Period Between 5.6 And 5 Years.", ""},
        {55.0f, 10.0f, 1.0f, " Alimony Should Run For 3.0 To 5 Years.", ""},
        {55.0f, 16.0f, 1.0f, " Alimony Should Run For 4.8 To 5 Years.", ""},
        {55.0f, 20.0f, 1.0f, " Alimony Should Run For 5 To 6.4 Years.", ""},
        {30.0f, 9.0f, 1.0f, " Alimony Should Run For 2.7 Years.",
         " Assuming An Award, The Maximum Duration Is 3 Years."},
        {30.0f, 10.0f, 1.0f, " Three Years Of Alimony Should Be Awarded.", ""},  // 10 x 0.3 is exactly 3
        {30.0f, 14.0f, 1.0f, " Three Years Of Alimony Should Be Awarded.", ""},  // 14 x 0.3 is exactly 4.2
        {30.0f, 15.0f, 1.0f, " Alimony Should Run From 3 To 5 Years.", ""},
        {20.0f, 5.0f, 1.0f, " If Alimony Is Awarded, Alimony Should Run For 1.5 Years.",
         " Assuming An Award, A Period No Longer Than 3 Years is Suggested."},
        {20.0f, 12.0f, 1.0f, " If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested.", ""},
        {20.0f, 20.0f, 1.0f, " If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.", ""},
        {10.0f, 6.0f, 1.0f, " No Alimony Is Recommended.", " But If Awarded, Alimony Should Run For 1.8 Years."},
        {10.0f, 11.0f, 1.0f, " No Alimony Is Recommended.",
         " But If Awarded, A Maximum Duration Of 3 Years Is Suggested."},
        {10.0f, 15.0f, 1.0f, " No Alimony Is Recommended.",
         " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested."},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", " + std::to_string(c.years) + " years");
        const DurationTexts d = DurationRecommendation(c.score, c.years, c.award);
        EXPECT_EQ(d.Text1, c.text1);
        EXPECT_EQ(d.Text2, c.text2);
    }
}

// With an award of 0, the marriage years play no part in these cases. Scores of 45 and 10 give the
// one-line sentence; 55 and 100 give the two-line one.
TEST(DurationRecommendation, WithoutAnAward)
{
    const DurationCase cases[] = {
        {45.0f, 10.0f, 0.0f, " Barring Unusual Circumstances, This Case Does Not Justify An Award", ""},
        {10.0f, 40.0f, 0.0f, " Barring Unusual Circumstances, This Case Does Not Justify An Award", ""},
        {55.0f, 10.0f, 0.0f, " While This Case Has Alimony Aspects, No Award Is Suggested.",
         " A Greater Income Differential Would Justify An Award."},
        {100.0f, 30.0f, 0.0f, " While This Case Has Alimony Aspects, No Award Is Suggested.",
         " A Greater Income Differential Would Justify An Award."},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        const DurationTexts d = DurationRecommendation(c.score, c.years, c.award);
        EXPECT_EQ(d.Text1, c.text1);
        EXPECT_EQ(d.Text2, c.text2);
    }
}

}  // namespace
