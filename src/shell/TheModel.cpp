#include "model/TheModel.h"

CaseModel& TheModel()
{
    // Made on first use, so it is ready for whatever runs first, and alive to the end.
    static CaseModel model;
    return model;
}
