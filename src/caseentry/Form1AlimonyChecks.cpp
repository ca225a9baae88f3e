// The case window's second and third checks. The second, on the alimony road only, reads the
// facts the alimony score needs (the Claimant's age, the years of marriage, the caregiver, the
// education and skills score), the monthly child expenses and the child support the last run left
// in the ChildSupport box. The third, on both roads, reads the expenses again and the current
// alimony. The expense boxes count only while the ChildSupport box is shown with them: a case
// without minors has none.
#include "caseentry/Form1.h"

#include "caseentry/EntryText.h"
#include "model/TheModel.h"
#include "shell/MessageBox.h"

#include <initializer_list>
#include <optional>

using namespace platform;

namespace {

const QString kEntryError = QStringLiteral("Entry Error");

} // namespace

int Form1::CheckExpenseBox(TextBox& box, float& value)
{
    struct Expense {
        const TextBox* box;
        const char* message;
    };
    const Expense messages[] = {
        {&ClaimSpecial,
         "Please ReEnter Claimant's Monthly Visitation Transportation and Child Education Expenses, Or Enter A $0 If "
         "There Are No Payments"},
        {&OtherSpecial,
         "Please ReEnter Other Parent's Monthly Visitation Transportation and Child Education Expenses, Or Enter A $0 "
         "If There Are No Payments"},
        {&ClaimHealthCare, "Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments"},
        {&OtherHealthCare,
         "Please ReEnter Other Parent's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments"},
        {&ClaimExtraord,
         "Please ReEnter Claimant's Monthly Extraordinary Medical Expenses, Or Enter A $0 If There Are No Payments"},
        {&OtherExtraord,
         "Please ReEnter Other Parent's Monthly Extraordinary Medical Expenses, Or Enter A $0 If There Are No "
         "Payments"},
        {&ClaimMed,
         "Please ReEnter Claimant's Monthly Cash Medical Support Payments (for case under Title IV of the SS Act), Or "
         "Enter A $0 If There Are No Payments"},
        {&OtherMed,
         "Please ReEnter Other Parent's Monthly Cash Medical Support Payments (for case under Title IV of the SS "
         "Act), Or Enter A $0 If There Are No Payments"},
    };
    if (const std::optional<double> amount = entry::Figure(box.Text(), entry::kAmount)) {
        value = static_cast<float>(*amount);
        return 0;
    }
    for (const Expense& e : messages)
        if (e.box == &box)
            return RefuseEntry(box, QString::fromUtf8(e.message));
    return 1;
}

int Form1::CheckDataEntry2()
{
    CaseModel& m = TheModel();
    const auto refuse = [](TextBox& box, const char* text) { return RefuseEntry(box, QString::fromUtf8(text)); };

    if (m.CustodyType == "NoMinors") {
        // The health-insurance boxes are left to the third check.
        for (TextBox* b : {&ClaimDayCare, &OtherDayCare, &ClaimNumCare, &OtherNumCare, &ClaimSpecial, &OtherSpecial,
                           &ClaimExtraord, &OtherExtraord, &ClaimMed, &OtherMed})
            b->SetText(QString());
        for (float* v : {&m.ClaimDayCareMo, &m.PayerDayCareMo, &m.ClaimExtraordMedMo, &m.PayerExtraordMedMo,
                         &m.ClaimAddlExpensesMo, &m.PayerAddlExpensesMo, &m.ClaimCashMedMo, &m.PayerCashMedMo,
                         &m.AlimonyResults.EstChildSupportMo})
            *v = 0;
        m.ClaimCareChildren = 0;
        m.PayerCareChildren = 0;
    }

    const std::optional<double> age = entry::Figure(ClaimAge.Text(), entry::kPlain);
    if (!age || !(*age > 13 && *age < 100))
        return refuse(ClaimAge, "Please ReEnter Claimant's Age");
    m.ClaimAgeYears = static_cast<float>(*age);

    const std::optional<double> years = entry::Figure(YrsMarriage.Text(), entry::kPlain);
    if (!years || !(*years > 0 && *years < 100))
        return refuse(YrsMarriage, "Please ReEnter Years Of Marriage");
    m.MarriageYears = static_cast<float>(*years);

    if (m.MarriageYears + 13 > m.ClaimAgeYears)
        return refuse(YrsMarriage,
                      "Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please Reenter");

    // A case with no children at all asks nothing and keeps the last code.
    if (CharacterizationFrame.Enabled()) {
        if (CharOption1.Value())
            m.CaregiverCode = 1;
        else if (CharOption2.Value())
            m.CaregiverCode = 2;
        else if (CharOption3.Value())
            m.CaregiverCode = 3;
        else {
            ShowMessage(QStringLiteral("Please Enter The Primary Caregiver Characterization"), 0, kEntryError);
            return 1;
        }
    }

    const std::optional<double> score = entry::Figure(EdSkillScore.Text(), entry::kPlain);
    if (!score || *score > 15)
        return refuse(EdSkillScore, "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15");
    m.EdSkillPoints = static_cast<float>(*score);

    if (ChildSupport.Visible()) {
        const std::pair<TextBox*, float*> expenses[] = {
            {&ClaimSpecial, &m.ClaimAddlExpensesMo},  {&OtherSpecial, &m.PayerAddlExpensesMo},
            {&ClaimHealthCare, &m.ClaimHealthInsMo},  {&OtherHealthCare, &m.PayerHealthInsMo},
            {&ClaimExtraord, &m.ClaimExtraordMedMo},  {&OtherExtraord, &m.PayerExtraordMedMo},
            {&ClaimMed, &m.ClaimCashMedMo},           {&OtherMed, &m.PayerCashMedMo},
        };
        for (const auto& [box, value] : expenses)
            if (CheckExpenseBox(*box, *value) == 1)
                return 1;

        // No child support run yet (or a text that is no amount): none is counted.
        if (const std::optional<double> support = entry::Figure(ChildSupport.Text(), entry::kSignedAmount)) {
            m.AlimonyResults.EstChildSupportMo = static_cast<float>(*support);
        } else {
            ChildSupport.SetText(QStringLiteral(" "));
            m.AlimonyResults.EstChildSupportMo = 0;
        }
    }
    if (m.CustodyType == "NonCust")
        m.AlimonyResults.EstChildSupportMo = -m.AlimonyResults.EstChildSupportMo;

    // Each alimony run starts from the suggested award.
    m.AlimonyResults.AwardOverrideFlag = "N";
    m.AlimonyResults.UnallocatedAwardFlag = "N";
    return 0;
}

int Form1::CheckDataEntry3()
{
    CaseModel& m = TheModel();
    const std::pair<TextBox*, float*> expenses[] = {
        {&ClaimHealthCare, &m.ClaimHealthInsMo},  {&ClaimSpecial, &m.ClaimAddlExpensesMo},
        {&OtherSpecial, &m.PayerAddlExpensesMo},  {&OtherHealthCare, &m.PayerHealthInsMo},
        {&ClaimExtraord, &m.ClaimExtraordMedMo},  {&OtherExtraord, &m.PayerExtraordMedMo},
        {&ClaimMed, &m.ClaimCashMedMo},           {&OtherMed, &m.PayerCashMedMo},
    };
    for (const auto& [box, value] : expenses) {
        if (!ChildSupport.Visible())
            *value = 0;
        else if (CheckExpenseBox(*box, *value) == 1)
            return 1;
    }

    // An empty box is no alimony; one that holds only "$" or letters is refused.
    const QString& transfer = CurrentMaintTransfer.Text();
    if (const std::optional<double> amount = entry::Figure(transfer, entry::kSignedAmount)) {
        m.AlimonyResults.AlimonyTransferMo = static_cast<float>(*amount);
    } else if (transfer.isEmpty()) {
        m.AlimonyResults.AlimonyTransferMo = 0;
    } else {
        return RefuseEntry(CurrentMaintTransfer,
                           QStringLiteral("Please ReEnter The Current Alimony Transfer For This Case"));
    }
    return 0;
}
