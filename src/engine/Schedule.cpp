#include "engine/Schedule.h"

#include "runtime/Helpers.h"

double ScheduleBasicSupport(int32_t children, double combinedIncome, bool extrapolate,
                            ScheduleExtensionMarks marks)
{
    const int column = ScheduleColumn(children);
    if (column < 0)
        return 0.0;
    const double income = ScheduleIncomeInCents(combinedIncome);
    double support = SupportSchedule[ScheduleRow(income) - 1][column];
    if (extrapolate && income > kScheduleTopIncome) {
        const ScheduleExtension& e = kScheduleExtension[column];
        // Slopes in double: in single precision 1363 + 0.06 * 35000 falls just short of 3,463.
        if (marks.Linear)
            support = std::floor(e.LinearIntercept + e.LinearSlope * income);
        if (marks.Curve)
            support = runtime::RoundToWhole(std::sqrt((income - kScheduleFirstIncome) * e.CurveK));
    }
    return support;
}

namespace {

template <typename Result>
void Lookup(int32_t Children, Result& BasicSupport, double CombinedIncome, int32_t ExtrapolateFlag,
            ScheduleExtensionMarks Marks)
{
    if (Children >= 1)
        BasicSupport = static_cast<Result>(ScheduleBasicSupport(Children, CombinedIncome, ExtrapolateFlag == 1, Marks));
}

}  // namespace

void LookupSchedule2022(int32_t Children, float& BasicSupport, double CombinedIncome, int32_t ExtrapolateFlag,
                        ScheduleExtensionMarks Marks)
{
    Lookup(Children, BasicSupport, CombinedIncome, ExtrapolateFlag, Marks);
}

void LookupSchedule2022(int32_t Children, double& BasicSupport, double CombinedIncome, int32_t ExtrapolateFlag,
                        ScheduleExtensionMarks Marks)
{
    Lookup(Children, BasicSupport, CombinedIncome, ExtrapolateFlag, Marks);
}
