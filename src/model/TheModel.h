#pragma once
// The one case model the running program works on, for the windows and their glue.
//
// Declared here, defined in a window library: plain C++ code (the engines, the income
// arithmetic, their tests) must never call it - it takes the model it works on as an argument -
// and a pure library or pure test that does fails to link.

#include "model/CaseModel.h"

CaseModel& TheModel();
