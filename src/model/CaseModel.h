#pragma once
// The case model: every program-wide value in one object. The case as the case window's checks
// parse it, the run flags, the parenting-time figures by family size, both parties' income and
// business records and the figures the engines leave; beneath them the run settings, which
// outlive a case. Member names are the program's own names for these values.
//
// Plain C++: never Qt, never a window. The windows reach the one instance the program runs on
// through TheModel() (model/TheModel.h); the arithmetic is handed a CaseModel& and never calls
// TheModel().
//
// Counts are held in 32 bits: the checks accept any count of 0 or more for several boxes, and
// products such as 2,000 x children must not overflow. Amounts are single precision.

#include <array>
#include <cstdint>
#include <string>

#include "model/BusinessIncome.h"
#include "model/EngineResults.h"
#include "model/PartyIncome.h"

// What stays from one case to the next: the computation options the user chose, the state of
// the windows that outlive a case (the results window's what-if state, the income windows'
// periods, the worksheet's zoom and font) and the shell's display values. A new case
// (CaseModel::ClearCase) keeps these; only the start of the program sets them.
struct RunSettings {
    // Computation options and the results window's state.
    int16_t ExtrapolateFlag = 0;   // 1 extends the schedule above $30,000
    int16_t IncomeChangeState = 0; // the results window's income what-if state, 0 to 4

    // ---- the income windows' periods ------------------------------------------------------------
    // Multiplier of the last period change in either income window (set just before use).
    float IncomePeriodFactor = 1.0f;
    // The business windows' own multiplier, used the same way.
    float BusinessPeriodFactor = 1.0f;

    // ---- the shell's display values -------------------------------------------------------------
    // Screen the last window was scaled for (ScaleAndThemeForm / ScaleAndThemeTabForm).
    float ScreenTwipsPerPixelX = 15.0f;
    float ScreenTwipsPerPixelY = 15.0f;
    float ScreenWidthPx = 800.0f;   // also read by the worksheet's zoom
    float ScreenHeightPx = 600.0f;

    // Scale factors of the last window scaled: positions and widths, positions and heights, fonts.
    double DisplayScaleX = 1.0;
    double DisplayScaleY = 1.0;
    double DisplayScaleMin = 1.0;

    // Background colour of the current palette (colour number, see platform/Colors.h):
    // RGB(237, 233, 216) under the program's own palette, system colour 15 under the system one.
    int32_t PaletteBackColor = 14215661;

    // Answer of the message box being shown: 6 Yes, 7 No, 0 otherwise; 0 between messages.
    int16_t BoxResult = 0;

    // Set once the user has confirmed quitting; unload handlers then stop asking.
    int16_t QuitFlag = 0;

    // Who opened the print-preview window: "Manual" (the case window), "Form3", "Form5", "Form9".
    std::string PreviewCaller;

    // The default folder for saved files ("DataLoc") as the save commands last read it.
    std::string DataFolderPath;

    // Who opened a side calculator: 1 Form1, 3 Form3, 5 Form5.
    int16_t FinCalcCaller = 0;

    // Who opened the screen-image printout: 1 Form1, 3 Form3, 5 Form5, 7 Form7, 9 FormFin,
    // 17 FormOnight, 22 FormDepends, 72 Form72t.
    int16_t PrintScreenCaller = 0;

    // The worksheet window's zoom state, "Large" or "Small"; not saved, every run starts "Large".
    std::string WorksheetZoom = "Large";
    // While the worksheet is reduced, the factor that reduced it; after a return to full size
    // its reciprocal.
    double WorksheetZoomFactor = 1.0;

    // The worksheet's font: the face of the on-screen and printed worksheet, its on-screen base
    // size (points) and the size of the printed forms; the face and the printed size are saved
    // with the case.
    std::string WorksheetFontName = "Tahoma";
    float WorksheetFontSize = 9.75f;
    float WorksheetScreenFontSize = 9.75f;
    int16_t WorksheetPrintFontSize = 10;

    // The preparer's name and office as the last direct printout read them from the settings.
    std::string ReportPreparerName;
    std::string ReportPreparerOffice;

    bool operator==(const RunSettings&) const = default;
};

struct CaseModel : RunSettings {
    // ---- the case -------------------------------------------------------------------------------
    // Values live for the whole run and start at 0 / empty; a check that does not run keeps the
    // value an earlier run left.

    // Children and custody (CheckDataEntry1).
    int32_t ChildrenOfMarriage = 0;
    int32_t MinorChildren = 0;        // 0 to 6
    std::string CustodyType;          // "NoMinors", "Cust", "NonCust", "Shared", "Split"
    float ClaimTimeShare = 0.0f;      // shared: fraction of the year with the Claimant
    float ClaimOvernightsYr = 0.0f;   // shared
    float PayerOvernightsYr = 0.0f;   // shared: 365 - ClaimOvernightsYr
    int32_t ClaimSplitChildren = 0;   // split: minors with the Claimant
    int32_t PayerSplitChildren = 0;   // split: minors with the Other party

    // Tax status per party (CheckDataEntry1; county codes from the local-tax combos).
    int32_t ClaimStateExemptions = 0;
    int32_t PayerStateExemptions = 0;
    int32_t ClaimChildrenUnder17 = 0;
    int32_t PayerChildrenUnder17 = 0;
    int32_t ClaimChildrenUnder6 = 0;
    int32_t PayerChildrenUnder6 = 0;
    float ClaimStateTaxEntered = 0.0f;  // yearly, a party not living in Maryland
    float PayerStateTaxEntered = 0.0f;
    std::string ClaimFilingStatus;      // "Head", "Single", "MarriedSep"
    std::string PayerFilingStatus;
    std::string ClaimCountyCode;        // "1R" .. "21R"; empty until a county is chosen
    std::string PayerCountyCode;

    // Day care and the care credit (CheckDataEntry1, second half).
    float ClaimDayCareMo = 0.0f;
    float PayerDayCareMo = 0.0f;
    int32_t ClaimCareChildren = 0;
    int32_t PayerCareChildren = 0;

    // Other child expenses, monthly (CheckDataEntry2 / CheckDataEntry3).
    float ClaimHealthInsMo = 0.0f;
    float PayerHealthInsMo = 0.0f;
    float ClaimExtraordMedMo = 0.0f;
    float PayerExtraordMedMo = 0.0f;
    float ClaimCashMedMo = 0.0f;
    float PayerCashMedMo = 0.0f;
    float ClaimAddlExpensesMo = 0.0f;
    float PayerAddlExpensesMo = 0.0f;

    // Alimony facts (CheckDataEntry2).
    float ClaimAgeYears = 0.0f;
    float MarriageYears = 0.0f;
    int32_t CaregiverCode = 0;  // 1 to 3
    float EdSkillPoints = 0.0f; // 0 to 15

    // Parenting time per minor child as the parenting-time window keeps it (Form16): index 0 the
    // youngest to 5 the oldest, 6 the average over the minors; nights per year and shares of it.
    float ClaimChildNights[7] = {};
    float PayerChildNights[7] = {};
    float ClaimChildShare[7] = {};
    float PayerChildShare[7] = {};

    // Parenting time by family size k: average overnights per year over the k youngest minors,
    // index k = 1..6 (index 0 unused); the two parties add up to 365 (Form16).
    float ClaimTierNights[7] = {};
    float PayerTierNights[7] = {};
    // Split custody: of the k youngest minors, how many live with each party, index k - 1.
    int32_t ClaimTierChildren[6] = {};
    int32_t PayerTierChildren[6] = {};

    // Run flags.
    int16_t AlimonyRunFlag = 0;    // 1 during the alimony road's engine runs
    int16_t CompareSoleFlag = 0;   // 1: a shared case is compared with sole custody

    // ---- each party's income, business columns and taxes ----------------------------------------
    PartyIncome ClaimIncome;   // the Claimant
    PartyIncome PayerIncome;   // the Other party
    std::array<BusinessIncome, 2> ClaimBusiness;  // column 0 the party, 1 "New Spouse"
    std::array<BusinessIncome, 2> PayerBusiness;
    PartyTaxResult ClaimTax;
    PartyTaxResult PayerTax;

    // ---- what the engines leave -----------------------------------------------------------------
    ChildSupportResult CSResult;
    AlimonyResult AlimonyResults;

    // ---- access ---------------------------------------------------------------------------------
    // Back to the start-of-program state: every value above as the program starts.
    void Reset();
    // A new case: every value of the case back to where a fresh start has it; the run settings
    // stay.
    void ClearCase();

    bool operator==(const CaseModel&) const = default;

    // A party's records.
    PartyIncome& IncomeOf(IncomeParty party);
    const PartyIncome& IncomeOf(IncomeParty party) const;
    std::array<BusinessIncome, 2>& BusinessOf(IncomeParty party);
    PartyTaxResult& TaxOf(IncomeParty party);
    const PartyTaxResult& TaxOf(IncomeParty party) const;
};
