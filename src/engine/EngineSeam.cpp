/*
 * Holds the single installed seam pointer; TheEngineSeam falls back to a function-local static
 * headless seam while that pointer is null. The headless seam records what the engine does: each
 * extrapolation choice sets its own marks and clears the others, and business deduction calls
 * store the AGI they get.
 */
#include "engine/EngineSeam.h"

namespace {
EngineSeam* installedSeam = nullptr;
}

void HeadlessEngineSeam::ChooseDont()
{
    Form1Dont = true;
    Form1Curve = Form9Curve = false;
    Form1Linear = Form9Linear = false;
}

void HeadlessEngineSeam::ChooseCurve()
{
    Form1Dont = false;
    Form1Curve = Form9Curve = true;
    Form1Linear = Form9Linear = false;
}

void HeadlessEngineSeam::ChooseLinear()
{
    Form1Dont = false;
    Form1Curve = Form9Curve = false;
    Form1Linear = Form9Linear = true;
}

void HeadlessEngineSeam::SetExText2Visible(int index, bool visible)
{
    // An index outside 0 to 2 is ignored.
    if (index >= 0 && index < 3)
        ExText2Visible[index] = visible;
}

void HeadlessEngineSeam::ClaimGetBusinessDeduction(float AGI)
{
    ClaimBusinessAGI = AGI;
    // Both parties add to the same counter.
    ++BusinessDeductionCalls;
}

void HeadlessEngineSeam::PayerGetBusinessDeduction(float AGI)
{
    PayerBusinessAGI = AGI;
    ++BusinessDeductionCalls;
}

int HeadlessEngineSeam::ShowMessage(const std::string& text, int buttons, const std::string& title)
{
    Messages.push_back({text, buttons, title});
    // Every message is recorded, and the answer is the fixed MessageAnswer whatever the buttons
    // are.
    return MessageAnswer;
}

HeadlessEngineSeam& DefaultEngineSeam()
{
    static HeadlessEngineSeam seam;
    return seam;
}

void SetEngineSeam(EngineSeam* seam)
{
    installedSeam = seam;
}

EngineSeam& TheEngineSeam()
{
    return installedSeam ? *installedSeam : DefaultEngineSeam();
}

// The prior pointer is saved even when it is null, so nested scopes put each seam back in reverse
// order.
ScopedEngineSeam::ScopedEngineSeam(EngineSeam& seam) : previous_(installedSeam)
{
    installedSeam = &seam;
}

ScopedEngineSeam::~ScopedEngineSeam()
{
    installedSeam = previous_;
}
