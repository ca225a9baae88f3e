#pragma once
// "Preparer's Name and Office": the name and office of the person preparing the reports and
// four printing choices, kept as per-user settings that every report and court-form printer
// reads when it prints. The window has no buttons; closing it stores exactly what it shows.
//
// Every window that offers to change the preparer opens it through ShowPreparerWindow, so the
// window is filled by one rule wherever it is opened from; the printers read the choices
// through ReadPreparerChoices, never the raw settings. Never touches the case.

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <span>

class Form14 : public platform::Form {
public:
    Form14();

    // Fills the window from the stored settings.
    void FillFromSettings();

    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    // A typed double quote becomes an apostrophe, as everywhere a name is typed.
    void Form_KeyPress(int& KeyAscii) override;
    // Closing stores the six settings, whatever the window shows.
    void Form_Unload(int& Cancel) override;

public:
    platform::Label Label1{this, "Label1"};
    platform::TextBox PreparerName{this, "PreparerName"};
    platform::Label Label2{this, "Label2"};
    platform::TextBox PreparerOffice{this, "PreparerOffice"};
    platform::CheckBox PrintNameCheck{this, "PrintNameCheck"};
    platform::CheckBox PrintOfficeCheck{this, "PrintOfficeCheck"};
    platform::CheckBox PrintDateCheck{this, "PrintDateCheck"};
    platform::CheckBox PrintShadedCheck{this, "PrintShadedCheck"};
    platform::Label Label4{this, "Label4"};
};

// Opens the preparer window from `opener`: scaled and themed, centred over it (on the screen
// without one), shown modeless, filled from the settings. A window already open is brought
// forward as it is (scaling it again would stretch it twice, and refilling it would drop what
// the user has typed).
Form14& ShowPreparerWindow(const platform::Form* opener);

// The preparer settings as the printers use them.
struct PreparerChoices {
    QString name;             // printed as the preparer's name; empty prints nothing
    QString office;           // likewise the office
    bool printName = true;    // on unless "NameCheck" is "No" (empty counts as on)
    bool printOffice = true;  // "OfficeCheck", likewise
    bool printDate = true;    // "DateCheck", likewise
    // Shared-custody worksheet printouts shade the individual expenses of lines 13 a to d only
    // when "ShadedCheck" is "Yes" (empty counts as off).
    bool shadeIndividualExpenses = false;
};
PreparerChoices ReadPreparerChoices();
