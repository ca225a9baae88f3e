#include "casefile/CaseFileWindows.h"

#include "caseentry/EntryText.h"
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "runtime/Runtime.h"
#include "shell/Prefs.h"
#include "worksheet/Form9.h"

#include <QHash>
#include <QString>

#include <array>
#include <stdexcept>
#include <string>

using namespace platform;
using casefilecalc::CaseRecord;
using casefilecalc::CaseWindow;
using casefilecalc::Field;
using casefilecalc::FieldKind;
using casefilecalc::FieldValue;

namespace casefile {

namespace {

Form& WindowOf(CaseWindow window)
{
    switch (window) {
    case CaseWindow::Form1: return FormInstance<Form1>();
    case CaseWindow::Form9: return FormInstance<Form9>();
    case CaseWindow::Form12: return FormInstance<Form12>();
    case CaseWindow::Form13: return FormInstance<Form13>();
    case CaseWindow::Form16: return FormInstance<Form16>();
    case CaseWindow::Form26: return FormInstance<Form26>();
    case CaseWindow::Form27: return FormInstance<Form27>();
    case CaseWindow::None: break;
    }
    throw std::logic_error("a case file field of no window");
}

bool HeldByControl(FieldKind kind)
{
    switch (kind) {
    case FieldKind::FontName:
    case FieldKind::FontSize:
    case FieldKind::PrintFontSize:
    case FieldKind::Empty: return false;
    default: return true;
    }
}

QString Key(const QString& name, int index)
{
    return name.toLower() + QLatin1Char('#') + QString::number(index);
}

// The controls of the fields, found by name once per window for a whole record.
class FieldControls {
public:
    Control& Of(const Field& field)
    {
        auto& byName = windows_[static_cast<std::size_t>(field.Window)];
        if (byName.isEmpty())
            for (Control* c : WindowOf(field.Window).Controls())
                byName.insert(Key(c->Name(), c->Index()), c);
        Control* c = byName.value(Key(QString::fromLatin1(field.Control), field.Index));
        if (c == nullptr)
            throw std::logic_error("no control for case file field " + std::to_string(field.Number));
        return *c;
    }

    template <class T>
    T& As(const Field& field)
    {
        auto* c = dynamic_cast<T*>(&Of(field));
        if (c == nullptr)
            throw std::logic_error("case file field " + std::to_string(field.Number) + " names another kind of control");
        return *c;
    }

private:
    std::array<QHash<QString, Control*>, 8> windows_;
};

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

void Take(FieldControls& controls, const Field& f, FieldValue& v)
{
    switch (f.Kind) {
    case FieldKind::Text: v.Text = Utf8(controls.As<TextBox>(f).Text()); break;
    case FieldKind::Combo: v.Text = Utf8(controls.As<ComboBox>(f).Text()); break;
    case FieldKind::Option: v.On = controls.As<OptionButton>(f).Value(); break;
    case FieldKind::Check:
    case FieldKind::WrittenOnly: v.Check = controls.As<CheckBox>(f).Value(); break;
    case FieldKind::Visible: v.On = controls.As<CheckBox>(f).Visible(); break;
    default: break;
    }
}

void Place(FieldControls& controls, const Field& f, const FieldValue& v)
{
    switch (f.Kind) {
    case FieldKind::Text: controls.As<TextBox>(f).SetText(Q(v.Text)); break;
    case FieldKind::Combo: controls.As<ComboBox>(f).SetText(Q(v.Text)); break;
    case FieldKind::Option: controls.As<OptionButton>(f).SetValue(v.On); break;
    case FieldKind::Check: controls.As<CheckBox>(f).SetValue(v.Check); break;
    case FieldKind::Visible: controls.As<CheckBox>(f).SetVisible(v.On); break;
    default: break;  // WrittenOnly: never read back
    }
}

// The worksheet font of the file; a face left empty or a size no screen can use stands for the
// start-up one. A face the system lacks is kept: the worksheet shows the nearest face.
void PlaceWorksheetFont(const CaseRecord& r)
{
    CaseModel& m = TheModel();
    const CaseModel start;
    m.WorksheetFontName = r[91].Text.empty() ? start.WorksheetFontName : r[91].Text;
    m.WorksheetFontSize = r[92].Size > 0 ? static_cast<float>(r[92].Size) : m.WorksheetScreenFontSize;
    m.WorksheetPrintFontSize = r[204].Size > 0 ? static_cast<int16_t>(runtime::RoundHalfEven(r[204].Size))
                                               : start.WorksheetPrintFontSize;
}

void RecomputeBusiness(BusinessWindow& w, bool newVars)
{
    w.AssignBusinessVars(0);
    w.AssignBusinessVars(1);
    w.AddBusinessVars(0);
    w.AddBusinessVars(1);
    if (newVars)
        w.AssignNewVars();
}

const QString kCustodial = QStringLiteral("Custodial Parent");
const QString kNonCustodial = QStringLiteral("Non-Custodial Parent");
const QString kTitleA = QStringLiteral("WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY");

// The worksheet's sheets, family labels, titles and column heads for the case's custody.
void CaptionWorksheet(Form1& f1, Form9& f9)
{
    const bool parent1 = f1.OptionMother.Value();
    if (f1.SplitOption.Value()) {
        f9.Frame3.SetVisible(true);
        f9.ParentLabel1.SetVisible(true);
        f9.ParentLabel3.SetVisible(true);
        f9.ParentLabel1.SetCaption(parent1 ? QStringLiteral("Parent 1's Family  (Split Custody)")
                                           : QStringLiteral("Parent 2's Family  (Split Custody)"));
        f9.ParentLabel3.SetCaption(parent1 ? QStringLiteral("Parent 2's Family  (Split Custody)")
                                           : QStringLiteral("Parent 1's Family  (Split Custody)"));
        f9.t[19].SetCaption(parent1 ? kCustodial : kNonCustodial);
        f9.t[22].SetCaption(parent1 ? kNonCustodial : kCustodial);
        f9.t[11].SetCaption(parent1 ? kNonCustodial : kCustodial);
        f9.t[10].SetCaption(parent1 ? kCustodial : kNonCustodial);
    } else {
        f9.Frame3.SetVisible(false);
        f9.Frame2.SetVisible(false);
        f9.ParentLabel1.SetVisible(false);
        f9.ParentLabel3.SetVisible(false);
    }

    if (f1.SharedOption.Value()) {
        f9.t[13].SetCaption(QStringLiteral("WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY"));
        f9.t[5].SetCaption(QStringLiteral("Md. Rule 9-206(d)"));
        f9.Frame2.SetVisible(true);
    } else if (f1.SplitOption.Value()) {
        f9.t[13].SetCaption(kTitleA);
        f9.t[5].SetCaption(QStringLiteral("Md. Rule 9-206(c)"));
        f9.t[8].SetCaption(kTitleA);
        f9.Frame2.SetVisible(false);
    } else {
        f9.t[13].SetCaption(kTitleA);
        f9.t[5].SetCaption(QStringLiteral("Md. Rule 9-206(c)"));
        f9.Frame2.SetVisible(false);
        // The first row that fits; with the Claimant as Parent 1 and neither party named
        // custodial, the heads stay as they are.
        const bool custodial = f1.CustodialOption.Value();
        const bool nonCustodial = f1.NonCustodialOption.Value();
        int parent1Custodial = -1;
        if (parent1 && custodial)
            parent1Custodial = 1;
        else if (parent1 && nonCustodial)
            parent1Custodial = 0;
        else if (!parent1)
            parent1Custodial = nonCustodial ? 1 : 0;
        if (parent1Custodial >= 0) {
            f9.t[19].SetCaption(parent1Custodial == 1 ? kCustodial : kNonCustodial);
            f9.t[22].SetCaption(parent1Custodial == 1 ? kNonCustodial : kCustodial);
        }
    }
    // Worksheets B and C take the first sheet's place, as the case window's worksheet command
    // lays them out; the page ends below the sheets shown.
    f9.Frame1.SetVisible(!f9.Frame2.Visible());
    f9.FitPageToSheets();
}

// The parenting-time averages are taken over the minors of the case just read.
void CountMinorsRead(const Form1& f1)
{
    const QString& text = f1.MinChild.Text();
    const double value = entry::ValueOf(text);
    TheModel().MinorChildren =
        entry::ReadsAsNumber(text) && value >= 0 && value <= 6 ? entry::CountOf(text).value_or(0) : 0;
}

void Recompute(const CaseRecord& r)
{
    CaseModel& m = TheModel();
    Form1& f1 = FormInstance<Form1>();
    Form12& f12 = FormInstance<Form12>();
    Form13& f13 = FormInstance<Form13>();
    Form26& f26 = FormInstance<Form26>();
    Form27& f27 = FormInstance<Form27>();
    Form9& f9 = FormInstance<Form9>();

    RecomputeBusiness(f26, false);
    RecomputeBusiness(f27, false);
    f12.AssignPopUpVars();
    f13.AssignPopUpVars();
    f12.AddIncomeVars();
    f12.AssignDeductVars();
    f13.AddIncomeVars();
    f13.AssignDeductVars();
    RecomputeBusiness(f26, true);
    RecomputeBusiness(f27, true);

    // The state choices lay out each party's row and may reset its amount: the file's amounts
    // stand afterwards.
    const auto stateTaxes = [&] {
        f1.ClaimStateTax.SetText(Q(r[207].Text));
        f1.PayerStateTax.SetText(Q(r[209].Text));
    };
    stateTaxes();
    f1.ClaimStateTaxCombo_Click();
    f1.PayerStateTaxCombo_Click();
    f1.ClaimLocalTaxCombo_Click();
    f1.PayerLocalTaxCombo_Click();
    stateTaxes();

    if (m.WorksheetZoom == "Small") {
        m.WorksheetZoom = "Large";
        f9.WSZoomOutOK();
    }

    // From here on a step that fails is passed over: the case is in the windows.
    const QString face = Q(m.WorksheetFontName);
    for (Control* c : f9.Controls())
        if (c->HasFont() && c->FontName() != face)
            Try([&] { c->SetFontName(face); });
    Try([&] { CaptionWorksheet(f1, f9); });
    Try([&] {
        if (prefs::Get(prefs::AppMd2024, "Formula") == "Proposed")
            f9.Tablelabel.SetCaption(QStringLiteral("Using The Child Support Tables Effective 7/1/22"));
    });
    Try([&] {
        CountMinorsRead(f1);
        Form16& f16 = FormInstance<Form16>();
        f16.AssignTierVars();
        f16.CalculateAvTime();
        f16.CalculateTierTotal();
    });
    // Each comments box lays its lines out afresh at its own width.
    f9.Comments.ForEach([](TextBox& box) {
        Try([&] {
            const float width = box.Width();
            box.SetWidth(1440);
            box.SetWidth(width);
        });
    });
}

// The entry being typed in each open window, ended as leaving its box ends it. Only the worksheet
// keeps one while another window is used: the case window reads its boxes whole in its checks (its
// shared panel is the parenting-time window's to fill), and the income, business and
// parenting-time windows are modal and end theirs as they close.
void EndEntries()
{
    if (Form9* f9 = LoadedInstance<Form9>())
        f9->EndEntry();
}

} // namespace

Control* FieldControl(int number)
{
    const Field& f = casefilecalc::FieldAt(number);
    if (!HeldByControl(f.Kind))
        return nullptr;
    FieldControls controls;
    return &controls.Of(f);
}

CaseRecord TakeCase()
{
    EndEntries();
    FormInstance<Form12>().Yearly_Click();
    FormInstance<Form13>().Yearly_Click();

    CaseRecord r;
    FieldControls controls;
    const CaseModel& m = TheModel();
    for (const Field& f : casefilecalc::Fields()) {
        FieldValue& v = r[f.Number];
        switch (f.Kind) {
        case FieldKind::FontName: v.Text = m.WorksheetFontName; break;
        case FieldKind::FontSize: v.Size = m.WorksheetFontSize; break;
        case FieldKind::PrintFontSize: v.Size = m.WorksheetPrintFontSize; break;
        case FieldKind::Empty: break;
        default: Take(controls, f, v); break;
        }
    }
    return r;
}

void PlaceCase(const CaseRecord& r)
{
    FormInstance<Form1>().ClearCaseEntries();
    FormInstance<Form12>().Yearly_Click();
    FormInstance<Form13>().Yearly_Click();
    PlaceWorksheetFont(r);

    FieldControls controls;
    for (const Field& f : casefilecalc::Fields())
        if (HeldByControl(f.Kind))
            Place(controls, f, r[f.Number]);
    Recompute(r);
}

} // namespace casefile
