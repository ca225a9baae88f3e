// The case score: its point counts, the sum with its clamps and rounding, the snapshots it
// keeps, and the strength sentence. Figures are worked by hand from the guideline's formulas.
#include <gtest/gtest.h>

#include <string>

#include "alimonycalc/CaseScore.h"
#include "model/CaseModel.h"

namespace {

// Both the input and the expected points are doubles, so the expected figures can be written as
// the hand formulas.
struct PointsCase {
    double input;
    double points;
};

// Raw points are scaled by 0.35, up to 35. There are none to 5 years, then 4.7 a year to 10
// (8.225). Just past 10 the next piece restarts from 23.3 raw, which scores lower than 10 exactly.
// Twenty years exactly is 70 raw. Past 20 the raw points are (years - 21) x 3 + 73, and from 30
// years on the full 100 raw counts.
TEST(CaseScorePoints, MarriageYearsInPieces)
{
    const PointsCase cases[] = {
        {0.0, 0.0},
        {5.0, 0.0},
        {7.0, 2.0 * 4.7 * 0.35},                // 3.29
        {10.0, 8.225},                          // end of the first piece
        {10.5, (0.5 * 4.7 + 23.3) * 0.35},      // 8.9775: the pieces do not join
        {19.9, (9.9 * 4.7 + 23.3) * 0.35},      // about 24.44
        {20.0, 24.5},                           // twenty years exactly
        {20.5, (-0.5 * 3.0 + 73.0) * 0.35},     // 25.025
        {25.0, 29.75},
        {29.9, (8.9 * 3.0 + 73.0) * 0.35},
        {30.0, 35.0},
        {45.0, 35.0},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE("years " + std::to_string(c.input));
        EXPECT_NEAR(MarriagePoints(static_cast<float>(c.input)), c.points, 1e-5);
    }
}

// There are no points to age 30. After that each year adds 0.2 to 35, 0.3 to 45 and 0.4 to 60, and
// from 60 on the points stay at 10.
TEST(CaseScorePoints, ClaimantsAgeInPieces)
{
    const PointsCase cases[] = {
        {25.0, 0.0}, {30.0, 0.0}, {32.0, 0.4}, {35.0, 1.0}, {40.0, 2.5},
        {45.0, 4.0}, {50.0, 6.0}, {59.0, 9.6}, {60.0, 10.0}, {80.0, 10.0},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.input));
        EXPECT_NEAR(AgePoints(static_cast<float>(c.input)), c.points, 1e-9);
    }
}

// No children costs 5 points; one child gives 5 and each more child adds 2.5, up to 15 from five
// children. Caregiver code 2 costs 1 and code 3 costs 15; codes 1, 0 and 4 give 0.
TEST(CaseScorePoints, ChildrenAndCaregiver)
{
    const PointsCase children[] = {{0, -5.0}, {1, 5.0}, {2, 7.5}, {3, 10.0}, {4, 12.5}, {5, 15.0}, {9, 15.0}};
    for (const PointsCase& c : children)
        EXPECT_EQ(ChildrenPoints(static_cast<int32_t>(c.input)), c.points) << "children " << c.input;

    const PointsCase caregiver[] = {{1, 0.0}, {2, -1.0}, {3, -15.0}, {0, 0.0}, {4, 0.0}};
    for (const PointsCase& c : caregiver)
        EXPECT_EQ(CaregiverPoints(static_cast<int32_t>(c.input)), c.points) << "code " << c.input;
}

// The threshold is (gap - 20,000) x 0.2393939 + 500, with 0 for a gap below 20,000, and stops
// rising at 42,000 once the gap reaches 193,354. The excess x is the Claimant's gross minus the
// threshold. Points are (42,000 - x) / 1,000 x 0.7142857 and run from 0 to 30. At gap 20,000 and
// gross 30,000: x = 29,500, giving 12.5 x 0.714 = 8.93.
TEST(CaseScorePoints, NeedFromTheClaimantsIncomeAboveTheGapThreshold)
{
    struct NeedCase {
        float claimGross;
        float gap;
        double points;
    };
    const NeedCase cases[] = {
        {0.0f, 19999.0f, 30.0},                     // threshold 0, no income: all 30
        {42000.0f, 19999.0f, 0.0},                  // 42,000 or more above the threshold: none
        {41000.0f, 0.0f, 0.71428571428},            // 1,000 below 42,000
        {21000.0f, 10000.0f, 21.0 * 0.71428571428}, // 15
        // Gap 20,000: threshold 500; 29,500 above it, 12,500 below 42,000.
        {30000.0f, 20000.0f, 12.5 * 0.71428571428},
        // Gap 120,000: threshold 100,000 x 0.2393939 + 500 = 24,439.39, above the income.
        {10000.0f, 120000.0f, 30.0},
        // Gap 193,354 or more: threshold 42,000; 8,000 above it.
        {50000.0f, 193354.0f, 34.0 * 0.71428571428},
        {50000.0f, 193353.0f, (42000.0 - (50000.0 - (173353.0 * 0.2393939 + 500.0))) / 1000.0 * 0.71428571428},
    };
    for (const NeedCase& c : cases) {
        SCOPED_TRACE("income " + std::to_string(c.claimGross) + " gap " + std::to_string(c.gap));
        EXPECT_NEAR(NeedPoints(c.claimGross, c.gap), c.points, 1e-4);
    }
}

// In the low bands the gap raises the sentence: below 19, a gap of 70,000 or more gives the very
// weak case sentence, and at 24.99 it gives the weak case one. At 30 a gap of 30,000 or more gives
// the arguable sentence. Each band's bound belongs to the higher band (19, 42, 50, 60, 78), while
// 55 still reads good and 55.01 very good. Line breaks inside a sentence are "\r\n".
TEST(CaseStrength, SentenceByScoreBandAndGap)
{
    const std::string veryWeakClaim = " This Represents A Very Weak Claim For Alimony.";
    const std::string arguable =
        " This Represents An Arguable Case For Alimony,\r\n Due To The Parties' Income Differential.";
    const std::string moderatelyWeak =
        " This Is A Moderately Weak Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance.";
    struct StrengthCase {
        float score;
        float gap;
        std::string text;
    };
    const StrengthCase cases[] = {
        {1.0f, 69999.0f, veryWeakClaim},
        {18.996f, 70000.0f, " This Is A Very Weak Case. Only Income Differential Is Compelling."},
        {19.0f, 0.0f, veryWeakClaim},
        {24.99f, 70000.0f, " This Is A Weak Case. Income Differential May Merit Some Consideration."},
        {30.0f, 30000.0f, arguable},
        {30.0f, 29999.0f, moderatelyWeak},
        {41.99f, -5000.0f, moderatelyWeak},
        {42.0f, 30000.0f, " This Is A Fair Case For Short Term Alimony."},
        {49.99f, 0.0f, " This Is An Arguable/Possible Case For Short Term Alimony."},
        {50.0f, 0.0f, " This Is A Good Case For Short Term Alimony."},
        {55.0f, 100000.0f, " This Is A Good Case For Short Term Alimony."},
        {55.01f, 0.0f, " This Is A Very Good Case For Short Term Alimony."},
        {60.0f, 0.0f, " This Is A Strong Case For Alimony In Some Term Of Years.\r\n Long Term Alimony Is Possible."},
        {66.0f, 0.0f,
         " This Is A Very Good Case For Long Term Alimony.\r\n"
         " Certain Cases Where The Marriage Exceeds 20 Years And Children Were Born,\r\n"
         " Deserve Review For A Permanent Alimony Award."},
        {77.99f, 0.0f,
         " This Represents A Very Strong Case For Long Term Alimony.\r\n A Permanent Award Is Possible."},
        {78.0f, 0.0f, " This Is A Good Case For Permanent Alimony.\r\n At A Minimum, A Long Term Award Is Justified."},
        {83.0f, 0.0f, " Permanent Alimony Is Justified."},
        {100.0f, 0.0f, " Permanent Alimony Is Justified."},
    };
    for (const StrengthCase& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score) + " gap " + std::to_string(c.gap));
        EXPECT_EQ(CaseStrengthSentence(c.score, c.gap), c.text);
    }
}

// SetFacts writes only the fields these cases vary; Reset clears everything else before each case.
class ScoringCase : public ::testing::Test {
protected:
    CaseModel m;

    void SetUp() override { m.Reset(); }

    void SetFacts(float years, float age, int children, int caregiver, float edSkill, float claimGross,
                  float payerGross)
    {
        m.MarriageYears = years;
        m.ClaimAgeYears = age;
        m.ChildrenOfMarriage = children;
        m.CaregiverCode = caregiver;
        m.EdSkillPoints = edSkill;
        m.ClaimIncome.GrossIncYr = claimGross;
        m.PayerIncome.GrossIncYr = payerGross;
    }
};

// The points are summed, then clamped to between 1 and 100, and the score is stored and shown
// rounded to two decimals. The sentence is chosen from the unrounded sum: 18.996 is stored as 19
// and shown as "19.00", yet it gets the below-19 sentence. With no children counted, the caregiver
// points are skipped, so code 3 costs nothing.
TEST_F(ScoringCase, SumsClampsRoundsAndPicksTheSentence)
{
    struct ScoreCase {
        const char* name;
        float years, age;
        int children, caregiver;
        float edSkill, claimGross, payerGross;
        float score;
        const char* shown;
        std::string sentence;
    };
    const ScoreCase cases[] = {
        // 16.38 + 2.5 + 7.5 + 0 + 5 + need: gap 60,000, threshold 40,000 x 0.2393939 + 500
        // = 10,075.756, x = 19,924.244, (22,075.756 / 1,000) x 0.714285714 = 15.768397;
        // total 47.148397.
        {"typical", 15.0f, 40.0f, 2, 1, 5.0f, 30000.0f, 90000.0f, 47.15f, "47.15",
         " This Is A Fair Case For Short Term Alimony."},
        // The Other party as caregiver: 15 points less.
        {"other party cared", 15.0f, 40.0f, 2, 3, 5.0f, 30000.0f, 90000.0f, 32.15f, "32.15",
         " This Represents An Arguable Case For Alimony,\r\n Due To The Parties' Income Differential."},
        // No children: -5, and the caregiver choice is left out.
        {"no children", 15.0f, 40.0f, 0, 3, 5.0f, 30000.0f, 90000.0f, 34.65f, "34.65",
         " This Represents An Arguable Case For Alimony,\r\n Due To The Parties' Income Differential."},
        // 0 + 0 - 5 + 0 + 0 = -5: at least 1.
        {"clamped up", 0.0f, 25.0f, 0, 1, 0.0f, 60000.0f, 60000.0f, 1.0f, "1.00",
         " This Represents A Very Weak Claim For Alimony."},
        // 35 + 10 + 15 + 15 + 30 = 105: at most 100.
        {"clamped down", 40.0f, 70.0f, 6, 1, 15.0f, 0.0f, 100000.0f, 100.0f, "100.00",
         " Permanent Alimony Is Justified."},
        // 0 + 0 + 5 + 13.996 + 0 (gap 70,000: threshold 12,469.70, x above 42,000): shows
        // 19.00 but reads as a score below 19.
        {"rounded across a band", 0.0f, 25.0f, 1, 1, 13.996f, 60000.0f, 130000.0f, 19.0f, "19.00",
         " This Is A Very Weak Case. Only Income Differential Is Compelling."},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        m.Reset();
        SetFacts(c.years, c.age, c.children, c.caregiver, c.edSkill, c.claimGross, c.payerGross);
        const CaseScoreOutcome out = CalculateCaseScore(m);
        EXPECT_EQ(m.AlimonyResults.AlimonyCaseScore, c.score);
        EXPECT_EQ(out.CaseScoreText, c.shown);
        EXPECT_EQ(m.AlimonyResults.CaseStrengthText, c.sentence);
        EXPECT_EQ(out.StrengthText, c.sentence);
    }
}

// Scoring copies both gross incomes, the monthly child support and both EIC figures into the Score
// fields. It also sets AwardOverrideFlag back to "N" whatever it held before.
TEST_F(ScoringCase, KeepsWhatEveryComputationUntilTheNextScoringStartsFrom)
{
    SetFacts(15.0f, 40.0f, 2, 1, 5.0f, 30000.0f, 90000.0f);
    AlimonyResult& a = m.AlimonyResults;
    a.EstChildSupportMo = 812.0f;
    a.AwardOverrideFlag = "Y";
    m.ClaimTax.EICYr = 3100.5f;
    m.PayerTax.EICYr = 12.0f;

    CalculateCaseScore(m);

    EXPECT_EQ(a.ScoreClaimGrossYr, 30000.0f);
    EXPECT_EQ(a.ScorePayerGrossYr, 90000.0f);
    EXPECT_EQ(a.ScoreChildSupportMo, 812.0f);
    EXPECT_EQ(a.ScoreClaimEICYr, 3100.5f);
    EXPECT_EQ(a.ScorePayerEICYr, 12.0f);
    EXPECT_EQ(a.AwardOverrideFlag, "N");
}

}  // namespace
