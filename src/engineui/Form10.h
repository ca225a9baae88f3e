#pragma once
// "TAX CREDITS": one party's federal tax credits from the last tax computation. The results
// windows open it through ShowTaxCredits; every press replaces the open window with a fresh
// one. It is modeless and has no owner, so it outlives the window that opened it. Its menu
// prints both parties' credits on one page.

#include "model/PartyIncome.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <string>
#include <vector>

class Form10 : public platform::Form {
public:
    Form10();

    // Clears the picture and lists the party's credits from its top-left corner.
    void ListCredits(IncomeParty party);

    // "Print Tax Credits": the printer dialog, then the page of both parties. Cancel prints
    // nothing and says nothing; a page the printer could not print is reported.
    void PrintCredits_Click();

    // The lines drawn into Picture1 by the last listing.
    const std::vector<std::string>& ListedLines() const { return listed_; }

private:
    // Draws the page on the program's printer; false when it could not be printed.
    bool PrintCreditPage();

    std::vector<std::string> listed_;

public:
    platform::PictureBox Picture1{this, "Picture1"};
    platform::Menu PrintCred{this, "PrintCred", "Print"};
    platform::Menu PrintCredits{&PrintCred, "PrintCredits", "Print Tax Credits"};
    platform::CommonDialog CommonDialog1{this};
};

// What the "Show Tax Credits" buttons of the results windows do (ClaimCreditButton_Click
// lists the Claimant, OtherCreditButton_Click the Other party): closes an open Form10, builds
// it afresh, scales and themes it, shows it modeless centred over `opener` (on the screen
// without one) and lists the party. Returns the window.
Form10& ShowTaxCredits(IncomeParty party, const platform::Form* opener = nullptr);
