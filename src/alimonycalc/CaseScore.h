#pragma once
// The alimony case score: how strong the Claimant's claim is, from 1 to 100, and the sentence that
// says so. Plain C++: never Qt, never a window, never TheModel(); it works on the case model it
// is handed.

#include <cstdint>
#include <string>

#include "model/CaseModel.h"

// What the results window shows of a scoring: the score box gets CaseScoreText; the strength
// panel is cleared and StrengthText printed into it, one line per "\r\n"-separated piece.
struct CaseScoreOutcome {
    std::string CaseScoreText;  // the score in "##0.00"
    std::string StrengthText;   // the model's CaseStrengthText
};

// Scores the case and keeps, for every alimony computation until the next scoring, both gross
// incomes, the child support without alimony and both parties' earned income credits as the
// last tax computation left them. Reads the alimony facts, both gross incomes and the child
// support of the run just before (without alimony); writes the model's score figures and sets
// AwardOverrideFlag to "N", so that the next computation starts from the suggested award.
CaseScoreOutcome CalculateCaseScore(CaseModel& m);

// The point counts the score adds up (double precision).
double MarriagePoints(float marriageYears);
double AgePoints(float claimAgeYears);
double ChildrenPoints(int32_t childrenOfMarriage);
// Counted only when there are children of the marriage.
double CaregiverPoints(int32_t caregiverCode);
// From the Claimant's gross income and the gap (the Other party's gross less the Claimant's).
double NeedPoints(float claimGrossYr, float grossGap);

// The strength sentence for a clamped score (before rounding) and the gross gap.
std::string CaseStrengthSentence(float score, float grossGap);
