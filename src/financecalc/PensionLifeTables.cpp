#include "financecalc/PensionLifeTables.h"

namespace financecalc {

const LifeTableGroup* SelectLifeTableGroup(std::string_view raceCode, std::string_view sexCode)
{
    for (const LifeTableGroup& group : kPensionLifeTables)
        if (group.RaceCode == raceCode && group.SexCode == sexCode)
            return &group;
    return nullptr;
}

namespace {

double Between(const double (&column)[kLifeTableLastAge + 1], int years, double months)
{
    // At 100 years only the whole-age entry is read; its neighbour's weight would be 0 anyway.
    const double next = years < kLifeTableLastAge ? column[years + 1] : 0.0;
    return column[years] * (12.0 - months) / 12.0 + next * months / 12.0;
}

}  // namespace

double SurvivorsAt(const LifeTableGroup& group, int years, double months)
{
    return Between(group.SurvivorTable, years, months);
}

double LifeExpectancyAt(const LifeTableGroup& group, int years, double months)
{
    return Between(group.LifeExpectancyTable, years, months);
}

}  // namespace financecalc
