// The overnight estimator's behaviour: the estimate with its refusals, the option clicks that
// empty the boxes an option does not use, clearing back to the design values, the screen image
// and the opening from a tools menu.
#include "parenting/FormOnight.h"

#include "model/TheModel.h"
#include "parentingcalc/OvernightEstimate.h"
#include "platform/Forms.h"
#include "platform/Wait.h"
#include "shell/DesignStyles.h"
#include "shell/FigureEntry.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/ScaleTheme.h"
#include "shell/ScreenImage.h"
#include "shell/SharedProcs.h"

#include <initializer_list>
#include <string>

using namespace platform;

namespace {

std::string S(const TextBox& box)
{
    return box.Text().toStdString();
}

VacationShare ShareOf(const OptionButton& continuation, const OptionButton* continuationPlus,
                      const OptionButton& halves, const OptionButton& other)
{
    if (continuation.Value())
        return VacationShare::Continuation;
    if (continuationPlus != nullptr && continuationPlus->Value())
        return VacationShare::ContinuationPlus;
    if (halves.Value())
        return VacationShare::Halves;
    if (other.Value())
        return VacationShare::Other;
    return VacationShare::NotChosen;
}

} // namespace

FormOnight::FormOnight() : Form("FormOnight")
{
    SetCaption(QStringLiteral("Overnight Count Organizer/Estimator"));
    SetClientSize(11400, 4740);
    ApplyLayout(*this, DesignLayout());
    WireHandlers();
    // A character, a paste or a drop that would leave an entry no figure is refused as it is made.
    for (TextBox* box : {&SchoolWeeks, &SchoolNights, &XMassWeeks, &XMassNights, &BreakWeeks, &BreakNights,
                         &SummerWeeks, &SummerConWeeks, &SummerNights, &OtherNights})
        figures::KeepToFigure(*box, kOvernightFigureRules);
}

void FormOnight::WireHandlers()
{
    OvernightCalc.Click = [this] { OvernightCalc_Click(); };
    Clear.Click = [this] { Clear_Click(); };
    PrintImage.Click = [this] { PrintImage_Click(); };
    // An option empties the boxes it does not read.
    XMassCon.Click = XMassHalf.Click = [this] { XMassNights.SetText(QString()); };
    BreakCon.Click = BreakHalf.Click = [this] { BreakNights.SetText(QString()); };
    SummerCon.Click = SummerHalf.Click = [this] {
        SummerConWeeks.SetText(QString());
        SummerNights.SetText(QString());
    };
    SummerConPlus.Click = [this] { SummerNights.SetText(QString()); };
    SummerOther.Click = [this] { SummerConWeeks.SetText(QString()); };
}

void FormOnight::OvernightCalc_Click()
{
    OvernightEntries typed;
    typed.SchoolWeeks = S(SchoolWeeks);
    typed.SchoolNights = S(SchoolNights);
    typed.XMassWeeks = S(XMassWeeks);
    typed.XMassNights = S(XMassNights);
    typed.BreakWeeks = S(BreakWeeks);
    typed.BreakNights = S(BreakNights);
    typed.SummerWeeks = S(SummerWeeks);
    typed.SummerConWeeks = S(SummerConWeeks);
    typed.SummerNights = S(SummerNights);
    typed.OtherNights = S(OtherNights);
    typed.XMass = ShareOf(XMassCon, nullptr, XMassHalf, XMassOther);
    typed.Break = ShareOf(BreakCon, nullptr, BreakHalf, BreakOther);
    typed.Summer = ShareOf(SummerCon, &SummerConPlus, SummerHalf, SummerOther);

    const OvernightEstimate e = EstimateOvernights(typed);
    if (e.Total) {
        TotalNights.SetText(QString::fromStdString(TotalNightsText(*e.Total)));
        return;
    }
    // The total shown stays as it was.
    TextBox* focus = nullptr;
    switch (e.Focus) {
    case OvernightBox::SchoolWeeks: focus = &SchoolWeeks; break;
    case OvernightBox::SchoolNights: focus = &SchoolNights; break;
    case OvernightBox::XMassWeeks: focus = &XMassWeeks; break;
    case OvernightBox::XMassNights: focus = &XMassNights; break;
    case OvernightBox::BreakWeeks: focus = &BreakWeeks; break;
    case OvernightBox::BreakNights: focus = &BreakNights; break;
    case OvernightBox::SummerWeeks: focus = &SummerWeeks; break;
    case OvernightBox::SummerConWeeks: focus = &SummerConWeeks; break;
    case OvernightBox::SummerNights: focus = &SummerNights; break;
    case OvernightBox::OtherNights: focus = &OtherNights; break;
    case OvernightBox::None: break;
    }
    const QString message = QString::fromStdString(e.Message);
    if (focus != nullptr) {
        RefuseEntry(*focus, message, QStringLiteral("Entry Error"), e.Beep);
        return;
    }
    // A vacation without an option: the keyboard stays where it is.
    if (e.Beep)
        Beep();
    ShowMessage(message, 0, QStringLiteral("Entry Error"));
}

void FormOnight::Clear_Click()
{
    SchoolWeeks.SetText(QStringLiteral("37"));
    XMassWeeks.SetText(QStringLiteral("2"));
    BreakWeeks.SetText(QStringLiteral("2"));
    SummerWeeks.SetText(QStringLiteral("11"));
    OtherNights.SetText(QStringLiteral("0"));
    for (TextBox* box : {&SchoolNights, &XMassNights, &BreakNights, &SummerConWeeks, &SummerNights, &TotalNights})
        box->SetText(QString());
    for (OptionButton* option : {&XMassCon, &XMassHalf, &XMassOther, &BreakCon, &BreakHalf, &BreakOther, &SummerCon,
                                 &SummerConPlus, &SummerHalf, &SummerOther})
        option->SetValue(false);
}

// ---- screen image -------------------------------------------------------------------------------

void FormOnight::SetBackgrounds(OleColor color)
{
    for (Control* c : std::initializer_list<Control*>{
             &Frame1,    &Frame2,     &Frame3,   &Frame4,    &Frame5,        &Frame6,     &Frame7,
             &Label1,    &Label2,     &Label3,   &Label4,    &Label5,        &Label6,     &Label7,
             &Label8,    &XMassCon,   &XMassHalf, &XMassOther, &BreakCon,    &BreakHalf,  &BreakOther,
             &SummerCon, &SummerConPlus, &SummerHalf, &SummerOther})
        c->SetBackColor(color);
}

void FormOnight::MakeFormOnightWhite()
{
    Clear.SetVisible(false);
    OvernightCalc.SetVisible(false);
    SetBackgrounds(design::White);
}

void FormOnight::MakeFormOnightGrey()
{
    Clear.SetVisible(true);
    OvernightCalc.SetVisible(true);
    SetBackgrounds(TheModel().PaletteBackColor);
}

void FormOnight::PrintImage_Click()
{
    ScreenImageCaller me;
    me.Code = 17;
    me.Window = []() -> Form& { return FormInstance<FormOnight>(); };
    me.IsLoaded = [] { return IsInstanceLoaded<FormOnight>(); };
    me.MakeWhite = [] { FormInstance<FormOnight>().MakeFormOnightWhite(); };
    me.MakeGrey = [] { FormInstance<FormOnight>().MakeFormOnightGrey(); };
    me.Maximise = false;
    me.HideBeforeShowingForm6 = true;
    RunScreenImageProtocol(me);
}

// ---- opening ------------------------------------------------------------------------------------

void OpenOvernightEstimator(const Form* opener)
{
    // Scaling again would stretch an open estimator a second time.
    const bool fresh = !::IsFormLoaded(QStringLiteral("FormOnight"));
    FormOnight& estimator = FormInstance<FormOnight>();
    if (fresh)
        ScaleAndThemeForm(estimator);
    ShowOver(estimator, opener);
}
