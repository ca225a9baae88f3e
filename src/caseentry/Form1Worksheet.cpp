// The case window's worksheet command: opens the court worksheet over the case window, laid out
// for the custody arrangement now chosen (title, court rule, which sheets show, the families'
// names and the custodial labels). It copies no figures: the worksheet's own import does.
#include "caseentry/Form1.h"

#include "platform/Forms.h"
#include "shell/Prefs.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

#include <optional>

using namespace platform;

namespace {

const QString kTitleA = QStringLiteral("WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY");
const QString kTitleB = QStringLiteral("WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY");
const QString kCustodial = QStringLiteral("Custodial Parent");
const QString kNonCustodial = QStringLiteral("Non-Custodial Parent");

QString FamilyName(const char* parent)
{
    return QString::fromLatin1(parent) + QStringLiteral("'s") + QStringLiteral(" Family  (Split Custody)");
}

} // namespace

void Form1::RunWaWs_Click()
{
    MDIForm1& frame = FormInstance<MDIForm1>();
    Form9& f9 = FormInstance<Form9>();
    const bool claimantIsParent1 = OptionMother.Value();
    frame.Show();

    if (SplitOption.Value()) {
        f9.Frame3.SetVisible(true);
        f9.ParentLabel1.SetVisible(true);
        f9.ParentLabel3.SetVisible(true);
        // The first sheet is always the family in which the Claimant has custody.
        f9.ParentLabel1.SetCaption(FamilyName(claimantIsParent1 ? "Parent 1" : "Parent 2"));
        f9.ParentLabel3.SetCaption(FamilyName(claimantIsParent1 ? "Parent 2" : "Parent 1"));
        f9.t[19].SetCaption(claimantIsParent1 ? kCustodial : kNonCustodial);
        f9.t[22].SetCaption(claimantIsParent1 ? kNonCustodial : kCustodial);
        f9.t[10].SetCaption(claimantIsParent1 ? kCustodial : kNonCustodial);
        f9.t[11].SetCaption(claimantIsParent1 ? kNonCustodial : kCustodial);
    } else {
        f9.Frame3.SetVisible(false);
        f9.Frame2.SetVisible(false);
        f9.ParentLabel1.SetVisible(false);
        f9.ParentLabel3.SetVisible(false);
    }

    if (SharedOption.Value()) {
        f9.t[13].SetCaption(kTitleB);
        f9.t[5].SetCaption(QStringLiteral("MD. Rule 9-206(d)"));
        f9.Frame2.SetVisible(true);
    } else if (SplitOption.Value()) {
        f9.t[13].SetCaption(kTitleA);
        f9.t[5].SetCaption(QStringLiteral("Md. Rule 9-206(c)"));
        f9.t[8].SetCaption(kTitleA);
        f9.Frame2.SetVisible(false);
    } else {
        f9.t[13].SetCaption(kTitleA);
        f9.t[5].SetCaption(QStringLiteral("Md. Rule 9-206(c)"));
        f9.Frame2.SetVisible(false);
        // Who is custodial, tested in this order; without minors and with the Claimant as
        // Parent 1 the labels stay as they were.
        std::optional<bool> parent1Custodial;
        if (CustodialOption.Value() && claimantIsParent1)
            parent1Custodial = true;
        else if (NonCustodialOption.Value() && claimantIsParent1)
            parent1Custodial = false;
        else if (NonCustodialOption.Value())
            parent1Custodial = true;
        else if (!claimantIsParent1)
            parent1Custodial = false;
        if (parent1Custodial) {
            f9.t[19].SetCaption(*parent1Custodial ? kCustodial : kNonCustodial);
            f9.t[22].SetCaption(*parent1Custodial ? kNonCustodial : kCustodial);
        }
    }
    // Worksheets B and C take the first sheet's place; its covered boxes are out of Tab's way.
    f9.Frame1.SetVisible(!f9.Frame2.Visible());
    f9.FitPageToSheets();

    if (prefs::Get(prefs::AppMd2024, "Formula") == "Proposed")
        f9.Tablelabel.SetCaption(QStringLiteral("Using The Child Support Tables Effective 7/1/22"));

    f9.Show();
    f9.SetTop(0);
    if (Form* synopsis = FindForm(QStringLiteral("Form11")))
        synopsis->Hide();
    frame.Show();
}
