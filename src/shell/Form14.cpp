#include "shell/Form14.h"

#include "platform/Forms.h"
#include "platform/Settings.h"
#include "shell/DesignStyles.h"
#include "shell/OpenedWindows.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"

using namespace platform;

namespace {

namespace ds = design;

constexpr LayoutRow kForm14Layout[] = {
    Row("Label1", ds::PlainLabel, "Name of Preparer", 120, 120, 5760, 210),
    Row("PreparerName", ds::WordsBox, 120, 360, 5760, 285).Tab(0),
    Row("Label2", ds::PlainLabel, "Office of Preparer", 120, 720, 5760, 210),
    Row("PreparerOffice", ds::WordsBox, 120, 960, 5760, 285).Tab(1),
    Row("PrintNameCheck", ds::Check, "Show This Name On Printed  Reports", 120, 1380, 5760, 255).Tab(2),
    Row("PrintOfficeCheck", ds::Check, "Show This Office Name On Printed Reports", 120, 1680, 5760, 255).Tab(3),
    Row("PrintDateCheck", ds::Check, "Show Date On Printed Reports", 120, 1980, 5760, 255).Tab(4),
    Row("PrintShadedCheck", ds::Check,
        "On Shared Worksheet Printouts, Always Shade Out Individual Expenses on Lines 13 a,b,c,d", 120, 2280, 5760,
        435)
        .Tab(5),
    Row("Label4", ds::PlainLabel, "This Name And Office Will Be Saved As The Program Default Until Changed", 120,
        2850, 5760, 420)
        .Wrapped()
        .Bold(),
};

std::string Setting(const char* key)
{
    return prefs::Get(prefs::AppMd, key);
}

const char* YesNo(const CheckBox& box)
{
    // A greyed box counts as ticked.
    return box.Value() == 0 ? "No" : "Yes";
}

} // namespace

Form14::Form14() : Form("Form14")
{
    SetCaption(QStringLiteral("Preparer's Name and Office"));
    SetClientSize(6000, 3390);
    SetFixedDialog(true);
    SetKeyPreview(true);
    ApplyLayout(*this, kForm14Layout);
}

std::span<const LayoutRow> Form14::DesignLayout()
{
    return kForm14Layout;
}

void Form14::FillFromSettings()
{
    PreparerName.SetText(QString::fromStdString(Setting("PreparerName")));
    PreparerOffice.SetText(QString::fromStdString(Setting("PreparerOffice")));
    PrintNameCheck.SetValue(Setting("NameCheck") == "No" ? 0 : 1);
    PrintOfficeCheck.SetValue(Setting("OfficeCheck") == "No" ? 0 : 1);
    PrintDateCheck.SetValue(Setting("DateCheck") == "No" ? 0 : 1);
    PrintShadedCheck.SetValue(Setting("ShadedCheck") == "Yes" ? 1 : 0);
}

void Form14::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 34)
        KeyAscii = 39;
}

void Form14::Form_Unload(int& /*Cancel*/)
{
    // One change set: the six values reach the settings file together.
    SettingsBatch batch;
    prefs::Save(prefs::AppMd, "PreparerName", PreparerName.Text().toStdString());
    prefs::Save(prefs::AppMd, "PreparerOffice", PreparerOffice.Text().toStdString());
    prefs::Save(prefs::AppMd, "NameCheck", YesNo(PrintNameCheck));
    prefs::Save(prefs::AppMd, "OfficeCheck", YesNo(PrintOfficeCheck));
    prefs::Save(prefs::AppMd, "DateCheck", YesNo(PrintDateCheck));
    prefs::Save(prefs::AppMd, "ShadedCheck", YesNo(PrintShadedCheck));
}

Form14& ShowPreparerWindow(const Form* opener)
{
    if (Form14* open = LoadedInstance<Form14>()) {
        ShowOver(*open, opener);
        return *open;
    }
    Form14& f = FormInstance<Form14>();
    ScaleAndThemeForm(f);
    ShowOver(f, opener);
    f.FillFromSettings();
    return f;
}

PreparerChoices ReadPreparerChoices()
{
    PreparerChoices c;
    c.name = QString::fromStdString(Setting("PreparerName"));
    c.office = QString::fromStdString(Setting("PreparerOffice"));
    c.printName = Setting("NameCheck") != "No";
    c.printOffice = Setting("OfficeCheck") != "No";
    c.printDate = Setting("DateCheck") != "No";
    c.shadeIndividualExpenses = Setting("ShadedCheck") == "Yes";
    return c;
}
