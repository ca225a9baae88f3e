#pragma once
// The base of the alimony window tests: a fresh settings folder with the child support tables
// named, the 800 x 600 design screen, the bundled Tahoma, a reset model, and a case entered the
// way the case window's checks and the income windows leave it. RunAlimonyCommand then runs
// the case window's alimony command around its checks and returns the results window.

#include "alimony/AlimonyRun.h"
#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "shell/Startup.h"
#include "WindowTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// One case as the checks parse it. Wages are typed into the income windows (yearly), so the
// taxes are real ones.
struct AlimonyFacts {
    std::string Custody = "Cust";
    int Minors = 2;
    int Children = 2;
    float Years = 15.0f;
    float ClaimAge = 45.0f;
    float EdSkill = 5.0f;
    int Caregiver = 1;
    const char* ClaimWages = "$30,000";
    const char* PayerWages = "$120,000";
    bool TaxedToPayer = true;
    float ClaimNights = 0.0f;   // shared custody: the Claimant's overnights a year
    int ClaimSplit = 0;         // split custody: the minors with each party
    int PayerSplit = 0;
    float ClaimDayCareMo = 0.0f;
    float ClaimHealthInsMo = 0.0f;
    const char* CaseName = "Doe v. Doe";
};

class AlimonyWindowTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(settingsDir_->isValid());
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toLocal8Bit());
        platform::SetFakeScreen(platform::ScreenInfo{800, 600, 15, 15});
        platform::RegisterBundledFonts();
        TheModel().Reset();
        TheEngineWindowHooks() = EngineWindowHooks{};
        TheAlimonyBonusFigures() = AlimonyBonusFigures{};
        Put("Kestrum_2024_Md", "Formula", "Proposed");
        ends_ = 0;
        SetEndProgramHandler([this] { ++ends_; });
        ResetProgramEndRequest();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        platform::FlushUnloadedForms();
        platform::Printer().SetOutputPdf(QString());
        SetEndProgramHandler({});
        platform::SetFakeScreen(std::nullopt);
        qunsetenv("MDCALC_SETTINGS_DIR");
        settingsDir_.reset();
    }

    static void Put(const char* app, const char* key, const std::string& value)
    {
        ASSERT_TRUE(platform::SaveSetting(app, "UserPrefs", key, value));
    }

    // The case as the case window's checks and the income windows leave it.
    static void EnterCase(const AlimonyFacts& c)
    {
        CaseModel& m = TheModel();
        m.CustodyType = c.Custody;
        m.MinorChildren = c.Minors;
        m.ChildrenOfMarriage = c.Children;
        m.MarriageYears = c.Years;
        m.ClaimAgeYears = c.ClaimAge;
        m.EdSkillPoints = c.EdSkill;
        m.CaregiverCode = c.Caregiver;
        m.ClaimFilingStatus = c.Minors > 0 && c.Custody != "NonCust" ? "Head" : "Single";
        m.PayerFilingStatus = c.Custody == "NonCust" ? "Head" : "Single";
        m.ClaimStateExemptions = 1 + (c.Custody == "NonCust" ? 0 : c.Minors);
        m.PayerStateExemptions = 1 + (c.Custody == "NonCust" ? c.Minors : 0);
        m.ClaimChildrenUnder17 = m.ClaimStateExemptions - 1;
        m.PayerChildrenUnder17 = m.PayerStateExemptions - 1;
        m.ClaimCountyCode = m.PayerCountyCode = "5R";
        m.ClaimSplitChildren = c.ClaimSplit;
        m.PayerSplitChildren = c.PayerSplit;
        if (c.Custody == "Shared") {
            m.ClaimTimeShare = c.ClaimNights / 365.0f;
            m.ClaimOvernightsYr = c.ClaimNights;
            m.PayerOvernightsYr = 365.0f - c.ClaimNights;
            for (int k = 1; k <= 6; ++k) {
                m.ClaimTierNights[k] = c.ClaimNights;
                m.PayerTierNights[k] = 365.0f - c.ClaimNights;
            }
        }
        m.ClaimDayCareMo = c.ClaimDayCareMo;
        m.ClaimCareChildren = c.ClaimDayCareMo > 0.0f ? 1 : 0;
        m.ClaimHealthInsMo = c.ClaimHealthInsMo;
        m.AlimonyResults.AwardOverrideFlag = "N";

        Form1& f = platform::FormInstance<Form1>();
        f.ClaimantName.SetText(QString::fromUtf8(c.CaseName));
        if (c.TaxedToPayer) {
            f.OptionTaxedToPayer.SetValue(true);
        } else {
            // Choosing it shows the note on the 2019 tax change.
            platform::testing::AnswerNextModal("Box", platform::testing::ClickButtonAnswer("Command1"));
            f.OptionTaxedToPayee.SetValue(true);
        }
        Form12& claim = platform::FormInstance<Form12>();
        Form13& payer = platform::FormInstance<Form13>();
        claim.Yearly_Click();
        payer.Yearly_Click();
        claim.ClaimEarned.SetText(QString::fromUtf8(c.ClaimWages));
        payer.PayerEarned.SetText(QString::fromUtf8(c.PayerWages));
        // As the boxes' key handlers keep them while the user types, then the windows closed.
        claim.AssignPopUpVars();
        payer.AssignPopUpVars();
        claim.Unload();
        payer.Unload();
    }

    // The case window's alimony command, its checks passed: the case window is in front first.
    static Form3& RunAlimonyCommand()
    {
        platform::FormInstance<Form1>().Show();
        BeginAlimonyRun();
        RefreshBothIncomes();
        FinishAlimonyRun();
        return platform::FormInstance<Form3>();
    }

    static Form3& RunAlimonyCommandFor(const AlimonyFacts& c)
    {
        EnterCase(c);
        return RunAlimonyCommand();
    }

    static Form3& Results() { return platform::FormInstance<Form3>(); }
    static Form1& CaseWindow() { return platform::FormInstance<Form1>(); }

    static std::vector<std::string> Lines(const platform::PictureBox& panel)
    {
        return Results().PanelLines(panel);
    }

    int ends_ = 0;

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
};
