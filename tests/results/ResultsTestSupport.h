// The base of the results tests: a fresh settings folder, the 800 x 600 design screen, the
// program's font, a reset model and no stand-in drawing; helpers that set a small case on the
// model (gross incomes only, so no tax moves the figures) and read what a panel shows.
#pragma once

#include "engineui/ChildSupportRun.h"
#include "model/TheModel.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "results/Form5.h"
#include "WindowTest.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ResultsTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        platform::RegisterBundledFonts();
        screen_.emplace(platform::ScreenInfo{800, 600, 15, 15});
        TheEngineWindowHooks() = EngineWindowHooks{};
        TheModel().Reset();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        TheEngineWindowHooks() = EngineWindowHooks{};
        platform::FlushUnloadedForms();
        TheModel().Reset();
        screen_.reset();
        qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
    }

    // Gross incomes only: every tax is 0 and the adjusted incomes are the gross incomes / 12.
    static void SetCase(const std::string& custody, int minors, float claimGrossYr, float payerGrossYr)
    {
        CaseModel& m = TheModel();
        m.CustodyType = custody;
        m.MinorChildren = minors;
        m.ChildrenOfMarriage = minors;
        m.ClaimFilingStatus = "Head";
        m.PayerFilingStatus = "Single";
        m.ClaimIncome.GrossIncYr = claimGrossYr;
        m.PayerIncome.GrossIncYr = payerGrossYr;
        m.AlimonyRunFlag = 0;
        m.CompareSoleFlag = 0;
    }

    // The same average overnights for every family size.
    static void SetNights(float claimNights)
    {
        CaseModel& m = TheModel();
        for (int k = 1; k <= 6; ++k) {
            m.ClaimTierNights[k] = claimNights;
            m.PayerTierNights[k] = 365.0f - claimNights;
        }
        m.ClaimOvernightsYr = claimNights;
        m.PayerOvernightsYr = 365.0f - claimNights;
    }

    // Split custody: withClaimant[i] tells where minor i lives, the youngest first.
    static void SetSplit(const std::vector<bool>& withClaimant)
    {
        CaseModel& m = TheModel();
        int claim = 0;
        int payer = 0;
        for (size_t i = 0; i < withClaimant.size() && i < 6; ++i) {
            (withClaimant[i] ? claim : payer) += 1;
            m.ClaimTierChildren[i] = claim;
            m.PayerTierChildren[i] = payer;
        }
        m.ClaimSplitChildren = claim;
        m.PayerSplitChildren = payer;
    }

    static Form5& Results() { return platform::FormInstance<Form5>(); }

    // What a panel of the results window shows, line by line (a moved position shows as a tab).
    static QStringList Lines(const platform::PictureBox& box) { return Results().Panel(box).Lines(); }

    // The line of a panel that starts with `start`, or an empty text.
    static QString LineStarting(const platform::PictureBox& box, const QString& start)
    {
        for (const QString& line : Lines(box))
            if (line.startsWith(start))
                return line;
        return {};
    }

    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
    std::optional<platform::FakeScreenScope> screen_;
};
