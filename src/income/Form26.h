#pragma once
// "Claimant's Business Income": the Claimant's business-income window (see BusinessWindow.h).
// Its BusDeduction serves both parties' windows.

#include <cstdint>
#include <string>

#include "income/BusinessWindow.h"

class Form26 : public BusinessWindow {
public:
    Form26();

    // One business's deduction for the taxable income TaxableGross; writes only Deduction.
    void BusDeduction(float& TaxableGross, float& QBI, float& Wages, float& Property,
                      std::string& StatusQuestion, int16_t& Trade, float& Deduction);

    // "Help With Business Deduction".
    void HelpBus_Click();

    Menu& HelpBus = HelpItem;
};
