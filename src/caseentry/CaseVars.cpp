/*
 * Assigns a fresh CaseVars over TheCase in place, so the program-wide reference names keep
 * pointing at the reset values.
 */
#include "caseentry/CaseVars.h"

void ResetCaseVars()
{
    TheCase = CaseVars{};
}
