#include "engineui/Form10.h"

#include "caseentry/Form1.h"
#include "engineui/TaxCreditPrintout.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"
#include "shell/DesignStyles.h"

using namespace platform;

namespace {

bool Form1OptionMother()
{
    return FormInstance<Form1>().OptionMother.Value();
}

} // namespace

Form10::Form10() : Form(QStringLiteral("Form10"))
{
    SetCaption(QStringLiteral("TAX CREDITS"));
    SetFont(FontSpec{QStringLiteral("Tahoma"), 9.75f});
    SetFixedDialog(true);
    SetMinButton(false);
    SetMaxButton(false);
    SetControlBox(true);
    SetClientSize(6120, 3795);

    Picture1.Move(60, 60, 6000, 3645);
    Picture1.SetFont(FontSpec{QStringLiteral("Tahoma"), 8.25f});
    Picture1.SetForeColor(design::Black);
    Picture1.SetBackColor(design::White);

    PrintCredits.Click = [this] { PrintCredits_Click(); };
}

void Form10::ListCredits(IncomeParty party)
{
    Picture1.Cls();
    listed_ = TaxCreditListing(party, Form1OptionMother());
    for (const std::string& line : listed_)
        Picture1.Print(QString::fromStdString(line));
}

void Form10::PrintCredits_Click()
{
    CommonDialog1.Flags = 524300;  // no selection, no page numbers, no printing to a file
    CommonDialog1.FromPage = 1;
    CommonDialog1.ToPage = 1;
    CommonDialog1.Min = 1;
    CommonDialog1.Max = 1;
    if (!CommonDialog1.ShowPrinter())
        return;
    Printer().UsePrinter(SelectedPrinter());
    if (!PrintCreditPage())
        ShowMessage(QStringLiteral("The Tax Credits Could Not Be Printed. Please Check The Printer And Try Again."),
                    0, QStringLiteral("Printer Error"));
}

bool Form10::PrintCreditPage()
{
    return PrintTaxCreditPage(FormInstance<Form1>().ClaimantName.Text().toStdString(), Form1OptionMother());
}

Form10& ShowTaxCredits(IncomeParty party, const platform::Form* opener)
{
    if (Form10* open = LoadedInstance<Form10>())
        open->Unload();
    Form10& f = FormInstance<Form10>();
    ScaleAndThemeForm(f);
    ShowOver(f, opener);
    f.ListCredits(party);
    return f;
}
