// Saving and opening a whole case, offscreen on a 1920 x 1080 screen, a shared case of three
// minors filled in every window (case window, both income and business windows, parenting time,
// the worksheet imported and computed with its caption and comments):
//
//   BM_SaveCase: the save command's work once the file is chosen - both income windows to
//   yearly, the 498 fields taken from the windows, the record written to a temporary file that
//   replaces the case file.
//   BM_OpenCase: the open command's work once the file is chosen - the file read and every
//   field checked, the case cleared, every field given back with its reactions, the windows'
//   recomputation, the worksheet's font and captions, and the pending paints.
//
// Target for each: under 20 ms.
//
//   build/default/bench/bench_casefile
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

using platform::FormInstance;
using platform::TextBox;

void Texts(std::initializer_list<std::pair<TextBox*, const char*>> boxes)
{
    for (const auto& [box, text] : boxes)
        box->SetText(QString::fromUtf8(text));
}

void EnterIncome(IncomeWindow& w, const char* wages, const char* interest)
{
    w.Yearly_Click();
    for (const auto& [box, text] : {std::pair<TextBox*, const char*>{&w.Earned, wages}, {&w.ST, interest}}) {
        box->SetText(QString::fromLatin1(text));
        int code = 0;
        box->KeyUp(code, 0);
    }
    Texts({{&w.IRADeduct, "2000"}, {&w.OtherCredits, "300"}});
    w.AssignPopUpVars();
}

void EnterBusiness(BusinessWindow& w)
{
    Texts({{&w.AWages[0], "24000"}, {&w.CWages[0], "12000"}, {&w.CPass[0], "5000"}, {&w.REIT[0], "400"},
           {&w.AW2[0], "8000"}, {&w.ACap[0], "60000"}, {&w.AWages[1], "9000"}});
    w.ATrade[0].SetValue(1);
    w.AssignBusinessVars(0);
    w.AssignBusinessVars(1);
    w.ExitOut_Click();
}

void EnterCase()
{
    Form1& f = FormInstance<Form1>();
    f.Show();
    f.ClaimantName.SetText(QStringLiteral("Smith v. Smith"));
    Texts({{&f.NumChild, "3"}, {&f.MinChild, "3"}, {&f.ClaimAge, "41"}, {&f.YrsMarriage, "12"}, {&f.EdSkillScore, "8"}});
    f.SharedOption.SetValue(true);
    f.CharOption1.SetValue(true);
    f.ClaimHeadHouse.SetValue(true);
    f.PayerSingle.SetValue(true);
    Texts({{&f.ClaimDependents, "3"}, {&f.PayerDependents, "1"}, {&f.ClaimDepend17, "2"}, {&f.ClaimDepend6, "1"},
           {&f.ClaimDayCare, "$600"}, {&f.ClaimNumCare, "2"}, {&f.OtherHealthCare, "$250"}, {&f.ClaimSpecial, "$80"},
           {&f.CurrentMaintTransfer, "$300"}});
    f.ClaimLocalTaxCombo.SetText(QStringLiteral("Howard County"));
    f.ClaimLocalTaxCombo_Click();

    TheModel().MinorChildren = 3;
    Form16& f16 = FormInstance<Form16>();
    for (int i = 0; i < 3; ++i) {
        f16.ClaimDays[i].SetText(QStringLiteral("182.5"));
        f16.ClaimDays_KeyUp(i);
    }
    f16.AssignTierVars();
    f16.CalculateAvTime();
    f16.CalculateTierTotal();

    EnterIncome(FormInstance<Form12>(), "48000", "500");
    EnterIncome(FormInstance<Form13>(), "96000", "1500");
    EnterBusiness(FormInstance<Form26>());
    EnterBusiness(FormInstance<Form27>());

    f.RunWaWs_Click();
    MDIForm1& frame = FormInstance<MDIForm1>();
    frame.GetDataFromCommand_Click();
    frame.CalculateWSCommand_Click();
    Form9& f9 = FormInstance<Form9>();
    Texts({{&f9.CaseName[0], "Jane Smith"}, {&f9.CaseName[1], "John Smith"}, {&f9.County[0], "Howard"},
           {&f9.CaseNumber[0], "C-13-FM-24-000001"}, {&f9.Child[1], "Ann"}, {&f9.Birth[1], "01/02/2016"},
           {&f9.Preparedby[4], "J. Counsel"}, {&f9.Dated[2], "06/01/2024"}});
    f9.Comments[2].SetText(QStringLiteral("First line of the comments.\r\nSecond line.\r\n\r\nFourth line."));
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_SaveCase(benchmark::State& state)
{
    const QString path = Folder().filePath(QStringLiteral("bench.QDX"));
    Form1& f = FormInstance<Form1>();
    for (auto _ : state)
        if (!f.SaveData(path))
            state.SkipWithError("the case was not saved");
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_SaveCase)->Unit(benchmark::kMillisecond);

void BM_OpenCase(benchmark::State& state)
{
    const QString path = Folder().filePath(QStringLiteral("bench.QDX"));
    Form1& f = FormInstance<Form1>();
    if (!f.SaveData(path))
        state.SkipWithError("the case was not saved");
    for (auto _ : state) {
        if (!f.OpenData(path))
            state.SkipWithError("the case was not opened");
        QCoreApplication::processEvents();
    }
    if (f.ClaimantName.Text() != QLatin1String("Smith v. Smith") ||
        FormInstance<Form9>().Comments[2].Text().count(QLatin1String("\r\n")) != 3)
        state.SkipWithError("the case read is not the case saved");
}
BENCHMARK(BM_OpenCase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("MDCALC_SETTINGS_DIR", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::RegisterBundledFonts();
    platform::FakeScreenScope screen(platform::ScreenInfo{1920, 1080, 15, 15});
    // Any message box would wait for a user: none is expected, each is reported.
    platform::testing::SetTestMode(true);
    platform::testing::SetFailureHook([](const QString& message) {
        std::fprintf(stderr, "unexpected: %s\n", qPrintable(message));
    });

    EnterCase();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::DiscardAllForms();
    return 0;
}
