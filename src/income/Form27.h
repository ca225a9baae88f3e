#pragma once
// "Other Party's Business Income": the Other party's business-income window (see
// BusinessWindow.h). It has no BusDeduction of its own: Form26's serves it.

#include "income/BusinessWindow.h"

class Form27 : public BusinessWindow {
public:
    Form27();

    // "Help With Business Deduction".
    void Bus_Click();

    Menu& Bus = HelpItem;
};
