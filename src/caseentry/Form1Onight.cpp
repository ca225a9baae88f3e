// The case window's Tools item "Overnight Count Estimator": the estimator opens beside the case
// window, which stays on screen; it reads and writes nothing of the case.
#include "caseentry/Form1.h"

#include "parenting/FormOnight.h"

void Form1::OnightE_Click()
{
    OpenOvernightEstimator(this);
}
