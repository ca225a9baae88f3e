// The defined-benefit pension valuation: its entry check (every message, in order, with the box
// it focuses) and the four printed results for both models, both kinds of payment and the
// holder past the age payable. Expected dollar figures were worked independently: the payment
// stream as the geometric sum G·(1 − v^k)/(1 − v) over the k whole payments, with the 32-bit
// roundings of the ages, M and v = 1 − r/12 applied by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "financecalc/PensionValuation.h"

using namespace financecalc;

namespace {

// All races female, 45 years 6 months, payable at 62, until death, $2,000 a month, 5 %, 25 %.
PensionEntries Baseline()
{
    PensionEntries e;
    e.CurrentAgeYrs = "45";
    e.CurrentAgeMos = "6";
    e.AgePayableYrs = "62";
    e.AgePayableMos = "";
    e.AtAge = false;
    e.ModelDunmerle = true;
    e.SexFemale = true;
    e.PensionAmount = "$2,000";
    e.DiscountRate = "0.05";
    e.TaxRate = "0.25";
    return e;
}

TEST(PensionValuation, CheckStoresTheValuationInputs)
{
    PensionEntries e = Baseline();
    e.AgePayableMos = "4";
    const PensionCheck check = CheckDataEntry4(e);
    ASSERT_FALSE(check.Rejection) << check.Rejection->Message;
    const PensionInputs& in = check.Inputs;
    EXPECT_EQ(in.HolderAgeYrs, 45.0f);
    EXPECT_EQ(in.HolderAgeMos, 6.0f);
    EXPECT_EQ(in.PayableAgeYrs, 62.0f);
    EXPECT_EQ(in.PayableAgeMos, 4.0f);
    EXPECT_EQ(in.PayableAge, static_cast<float>(62.0 + 4.0 / 12.0));
    EXPECT_EQ(in.TerminateAgeYrs, 0.0f);
    EXPECT_EQ(in.TerminateAgeMos, 0.0f);
    EXPECT_EQ(in.HolderSexCode, "f");
    EXPECT_EQ(in.HolderRaceCode, "arace");
    EXPECT_EQ(in.ValuationModel, 1);
    EXPECT_EQ(in.GrossPensionMo, 2000.0);
    EXPECT_EQ(in.PensionDiscountRate, 0.05f);
    EXPECT_EQ(in.PensionTaxRate, 0.25f);
}

TEST(PensionValuation, EntryChecks)
{
    const char* kCurrentYrs = "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)";
    const char* kCurrentMos = "Please ReEnter The Number Of Months In Holder's Current Age";
    const char* kPayableYrs = "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable";
    const char* kPayableMos = "Please ReEnter The Number Of Months In Holder's Age When Pension Is Payable";
    const char* kTermYrs = "Please ReEnter The Number Of Years In Holder's Age When Pension Terminates";
    const char* kTermMos = "Please ReEnter The Number Of Months In Holder's Age When Pension Terminates";
    const char* kSex = "Please Enter The Pension Holder's Sex";
    const char* kRace = "Please Enter The Pension Holder's Race";
    const char* kAmount = "Please ReEnter The Gross Pension Amount Per Month";
    const char* kDiscount = "Please ReEnter The Discount Rate(As A Decimal)";
    const char* kTax = "Please ReEnter The Tax Rate(As A Decimal)";
    using B = PensionBox;
    struct Row {
        const char* what;
        std::function<void(PensionEntries&)> change;
        const char* message;  // nullptr: accepted
        std::optional<PensionBox> focus;
    };
    const std::vector<Row> rows = {
        {"current age 0", [](auto& e) { e.CurrentAgeYrs = "0"; }, kCurrentYrs, B::CurrentAgeYrs},
        {"current age 100", [](auto& e) { e.CurrentAgeYrs = "100"; }, kCurrentYrs, B::CurrentAgeYrs},
        {"current age 99.9 is 99", [](auto& e) { e.CurrentAgeYrs = "99.9"; }, nullptr, {}},
        {"current age empty", [](auto& e) { e.CurrentAgeYrs = ""; }, kCurrentYrs, B::CurrentAgeYrs},
        {"current age in words", [](auto& e) { e.CurrentAgeYrs = "forty"; }, kCurrentYrs, B::CurrentAgeYrs},
        {"12.5 months", [](auto& e) { e.CurrentAgeMos = "12.5"; }, kCurrentMos, B::CurrentAgeMos},
        {"12 months", [](auto& e) { e.CurrentAgeMos = "12"; }, nullptr, {}},
        {"-1 months", [](auto& e) { e.CurrentAgeMos = "-1"; }, kCurrentMos, B::CurrentAgeMos},
        {"a blank is not an empty month box", [](auto& e) { e.CurrentAgeMos = " "; }, kCurrentMos, B::CurrentAgeMos},
        {"payable at 99", [](auto& e) { e.AgePayableYrs = "99"; }, kPayableYrs, B::AgePayableYrs},
        {"payable at 0.5", [](auto& e) { e.AgePayableYrs = "0.5"; }, kPayableYrs, B::AgePayableYrs},
        {"payable months 13", [](auto& e) { e.AgePayableMos = "13"; }, kPayableMos, B::AgePayableMos},
        {"terminate boxes unread at death", [](auto& e) { e.AgeTerminateYrs = "x"; e.AgeTerminateMos = "y"; },
         nullptr, {}},
        {"terminate at 1", [](auto& e) { e.AtAge = true; e.AgeTerminateYrs = "1"; }, kTermYrs, B::AgeTerminateYrs},
        {"terminate at 100", [](auto& e) { e.AtAge = true; e.AgeTerminateYrs = "100"; }, kTermYrs, B::AgeTerminateYrs},
        {"terminate months x", [](auto& e) { e.AtAge = true; e.AgeTerminateYrs = "80"; e.AgeTerminateMos = "x"; },
         kTermMos, B::AgeTerminateMos},
        {"terminate before payable is accepted", [](auto& e) { e.AtAge = true; e.AgeTerminateYrs = "50"; }, nullptr, {}},
        {"no sex", [](auto& e) { e.SexFemale = false; }, kSex, {}},
        {"race model without a race", [](auto& e) { e.ModelDunmerle = false; }, kRace, {}},
        {"race model with a race", [](auto& e) { e.ModelDunmerle = false; e.RaceHispanic = true; }, nullptr, {}},
        {"a doubled $ and , are no amount", [](auto& e) { e.PensionAmount = "$$1,,500"; }, kAmount,
         B::PensionAmount},
        {"a negative amount", [](auto& e) { e.PensionAmount = "-1500"; }, nullptr, {}},
        {"a blank inside the amount", [](auto& e) { e.PensionAmount = "1 500"; }, kAmount, B::PensionAmount},
        {"letters", [](auto& e) { e.PensionAmount = "abc"; }, kAmount, B::PensionAmount},
        {"an amount too long for a double", [](auto& e) { e.PensionAmount = std::string(310, '9'); }, kAmount,
         B::PensionAmount},
        {"discount 1", [](auto& e) { e.DiscountRate = "1"; }, kDiscount, B::DiscountRate},
        {"discount below 0", [](auto& e) { e.DiscountRate = "-0.01"; }, kDiscount, B::DiscountRate},
        {"discount 0", [](auto& e) { e.DiscountRate = "0"; }, nullptr, {}},
        {"tax 1", [](auto& e) { e.TaxRate = "1"; }, kTax, B::TaxRate},
        {"tax written with a decimal comma reads 25", [](auto& e) { e.TaxRate = "0,25"; }, kTax, B::TaxRate},
        {"tax empty", [](auto& e) { e.TaxRate = ""; }, kTax, B::TaxRate},
        {"the first rejection only", [](auto& e) { e.AgePayableYrs = ""; e.TaxRate = ""; }, kPayableYrs,
         B::AgePayableYrs},
    };
    for (const auto& row : rows) {
        PensionEntries e = Baseline();
        row.change(e);
        const PensionCheck check = CheckDataEntry4(e);
        if (!row.message) {
            EXPECT_FALSE(check.Rejection) << row.what << ": " << check.Rejection->Message;
            continue;
        }
        ASSERT_TRUE(check.Rejection) << row.what;
        EXPECT_EQ(check.Rejection->Message, row.message) << row.what;
        EXPECT_EQ(check.Rejection->Focus, row.focus) << row.what;
        EXPECT_EQ(check.Rejection->Title, "Entry Error") << row.what;
    }
}

TEST(PensionValuation, AmountsWhosePaymentsAddUpBeyondAnyNumber)
{
    // White male 50, payable at 65, to 80: 180 payments at 4 %, 12.95 % death possibility.
    const auto whiteMaleTo80 = [](PensionEntries& e) {
        e.CurrentAgeYrs = "50";
        e.CurrentAgeMos = "";
        e.AgePayableYrs = "65";
        e.AtAge = true;
        e.AgeTerminateYrs = "80";
        e.ModelDunmerle = false;
        e.RaceWhite = true;
        e.SexFemale = false;
        e.SexMale = true;
        e.DiscountRate = "0.04";
        e.TaxRate = "0.2";
    };
    // Age 1, payable at once, until death: 12·e(1), over 900 payments.
    const auto fromAgeOne = [](const char* rate) {
        return [rate](PensionEntries& e) {
            e.CurrentAgeYrs = "1";
            e.CurrentAgeMos = "";
            e.AgePayableYrs = "1";
            e.DiscountRate = rate;
        };
    };
    struct Row {
        const char* what;
        std::function<void(PensionEntries&)> setUp;
        std::string amount;
        bool accepted;
        const char* grossValue;  // when accepted: how the gross value begins
    };
    // 1 and `zeros` zeros: amounts typed out in full, an exponent being no figure.
    const auto tenTo = [](int zeros) { return "1" + std::string(static_cast<size_t>(zeros), '0'); };
    const std::vector<Row> rows = {
        {"1E308 a month", whiteMaleTo80, tenTo(308), false, nullptr},
        {"-1E308 a month", whiteMaleTo80, "-" + tenTo(308), false, nullptr},
        {"308 nines a month", whiteMaleTo80, std::string(308, '9'), false, nullptr},
        {"1E306 a month undiscounted from age 1: over 900 times 1e306", fromAgeOne("0"), tenTo(306), false, nullptr},
        // Discounted at 90 % the same payments are worth G/(1 − v) at most, 13.3 times G.
        {"1E306 a month from age 1 at 90 %", fromAgeOne("0.9"), tenTo(306), true, " $13,"},
        {"1E305 a month undiscounted from age 1", fromAgeOne("0"), tenTo(305), true, " $9"},
        {"1E300 a month to 80: 97,017/1,500 of it", whiteMaleTo80, tenTo(300), true, " $64,678,"},
    };
    for (const Row& row : rows) {
        PensionEntries e = Baseline();
        row.setUp(e);
        e.PensionAmount = row.amount;
        const PensionCheck check = CheckDataEntry4(e);
        if (!row.accepted) {
            ASSERT_TRUE(check.Rejection) << row.what;
            EXPECT_EQ(check.Rejection->Message, "Please ReEnter The Gross Pension Amount Per Month") << row.what;
            EXPECT_EQ(check.Rejection->Focus, PensionBox::PensionAmount) << row.what;
            continue;
        }
        ASSERT_FALSE(check.Rejection) << row.what << ": " << check.Rejection->Message;
        const PensionValuation out = CalculatePensionValue(check.Inputs);
        EXPECT_EQ(out.GrossValue.rfind(row.grossValue, 0), 0u) << row.what << ": " << out.GrossValue;
        for (const std::string& text : {out.DeathPossibility, out.PaymentPeriod, out.GrossValue,
                                        out.PostTaxValue.value_or("")})
            EXPECT_EQ(text.find_first_of("IiNn"), std::string::npos) << row.what << ": " << text;
    }

    // A rejected amount is rejected only once every other entry is good: a bad discount rate is
    // reported first.
    PensionEntries e = Baseline();
    whiteMaleTo80(e);
    e.PensionAmount = tenTo(308);
    e.DiscountRate = "2";
    ASSERT_TRUE(CheckDataEntry4(e).Rejection);
    EXPECT_EQ(CheckDataEntry4(e).Rejection->Focus, PensionBox::DiscountRate);

    // Handed such an amount directly, the valuation prints nothing rather than an infinity.
    PensionInputs in = CheckDataEntry4(Baseline()).Inputs;
    in.GrossPensionMo = 1e308;
    const PensionValuation out = CalculatePensionValue(in);
    EXPECT_EQ(out.GrossValue, "");
    EXPECT_FALSE(out.PostTaxValue);
}

// Each box is read whole as one figure or refused with its own message: never the number a
// text begins with ("0,05" is not 0, "(2000)" not 0, "2e00" not 2).
TEST(PensionValuation, TextsAreReadWholeOrRefused)
{
    const char* kAmount = "Please ReEnter The Gross Pension Amount Per Month";
    const char* kDiscount = "Please ReEnter The Discount Rate(As A Decimal)";
    const char* kTax = "Please ReEnter The Tax Rate(As A Decimal)";
    const char* kCurrentYrs = "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)";
    struct Row {
        std::string PensionEntries::*box;
        const char* typed;
        const char* message;  // nullptr: read as `value`
        double value;
    };
    using E = PensionEntries;
    const std::vector<Row> rows = {
        {&E::DiscountRate, "0,05", kDiscount, 0},
        {&E::DiscountRate, "5e-2", kDiscount, 0},
        {&E::DiscountRate, "5%", kDiscount, 0},
        {&E::DiscountRate, "$0.05", kDiscount, 0},
        {&E::DiscountRate, ".05", nullptr, 0.05f},
        {&E::DiscountRate, " 0.05 ", nullptr, 0.05f},
        {&E::TaxRate, "2.5e-1", kTax, 0},
        {&E::TaxRate, "&H0", kTax, 0},
        {&E::TaxRate, "0.3", nullptr, 0.3f},
        {&E::PensionAmount, "(2000)", kAmount, 0},
        {&E::PensionAmount, "2e00", kAmount, 0},
        {&E::PensionAmount, "2000-", kAmount, 0},
        {&E::PensionAmount, "2,00", kAmount, 0},
        {&E::PensionAmount, "2.000.00", kAmount, 0},
        {&E::PensionAmount, "&H7D0", kAmount, 0},
        {&E::PensionAmount, "$2,000", nullptr, 2000},
        {&E::PensionAmount, "$ 2,000.50", nullptr, 2000.5},
        {&E::PensionAmount, "-$1,500", nullptr, -1500},
        {&E::PensionAmount, "2000", nullptr, 2000},
        {&E::CurrentAgeYrs, "4e1", kCurrentYrs, 0},
        {&E::CurrentAgeYrs, "4,5", kCurrentYrs, 0},
        {&E::CurrentAgeYrs, "$45", kCurrentYrs, 0},
        {&E::CurrentAgeYrs, "45.9", nullptr, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("typed \"") + row.typed + "\"");
        PensionEntries e = Baseline();
        e.*row.box = row.typed;
        const PensionCheck check = CheckDataEntry4(e);
        if (row.message) {
            ASSERT_TRUE(check.Rejection);
            EXPECT_EQ(check.Rejection->Message, row.message);
            continue;
        }
        ASSERT_FALSE(check.Rejection) << check.Rejection->Message;
        const PensionInputs& in = check.Inputs;
        if (row.box == &E::PensionAmount)
            EXPECT_EQ(in.GrossPensionMo, row.value);
        else if (row.box == &E::DiscountRate)
            EXPECT_EQ(in.PensionDiscountRate, static_cast<float>(row.value));
        else if (row.box == &E::TaxRate)
            EXPECT_EQ(in.PensionTaxRate, static_cast<float>(row.value));
        else
            EXPECT_EQ(in.HolderAgeYrs, static_cast<float>(row.value));
    }
}

TEST(PensionValuation, ReadsBoxesAsTheWindowShowsThem)
{
    PensionEntries e = Baseline();
    e.CurrentAgeYrs = "65.9";
    e.CurrentAgeMos = "11.5";
    e.PensionAmount = "$1,500";
    e.ModelDunmerle = false;
    e.RaceBlack = true;
    e.SexFemale = false;
    e.SexMale = true;
    const PensionCheck check = CheckDataEntry4(e);
    ASSERT_FALSE(check.Rejection);
    EXPECT_EQ(check.Inputs.HolderAgeYrs, 65.0f);
    EXPECT_EQ(check.Inputs.HolderAgeMos, 11.0f);
    EXPECT_EQ(check.Inputs.GrossPensionMo, 1500.0);
    EXPECT_EQ(check.Inputs.HolderRaceCode, "b");
    EXPECT_EQ(check.Inputs.HolderSexCode, "m");
    EXPECT_EQ(check.Inputs.ValuationModel, 2);
}

struct Valuation {
    const char* source;
    const char* race;
    const char* sex;
    float yc, mc, yp, mp, yt, mt;
    double gross;
    float r, t;
    const char* death;
    const char* period;
    const char* value;
    const char* postTax;  // nullptr: the box stays empty
    int payments;
    float deferral;
};

TEST(PensionValuation, PrintedResults)
{
    const std::vector<Valuation> rows = {
        {"all races female 45y6m, payable 62, until death: S(45,6) halfway, e(62) = 23.0, 276 payments, M = 198",
         "arace", "f", 45, 6, 62, 0, 0, 0, 2000, 0.05f, 0.25f, " 6.97%", " 23.00 Years", " $133,649", " $100,237",
         276, 198},
        {"the same payable at 62y4m: 2/3 e(62) + 1/3 e(63), 272 payments", "arace", "f", 45, 6, 62, 4, 0, 0, 2000,
         0.05f, 0.25f, " 7.21%", " 22.73 Years", " $130,070", " $97,552", 272, 201.99998f},
        {"white male 50, payable 65, to 80: 1 − 80.425/92.391, 180 payments", "w", "m", 50, 0, 65, 0, 80, 0, 1500,
         0.04f, 0.2f, " 12.95%", " 15.00 Years", " $97,017", " $77,613", 180, 180},
        {"all races female 55y3m, payable 65: about 6.5 %; no tax leaves the box empty", "arace", "f", 55, 3, 65, 0,
         0, 0, 1000, 0.05f, 0.0f, " 6.47%", " 20.60 Years", " $88,619", nullptr, 247, 117},
        {"past the age payable, until death: e at 67y3m, no deferral", "w", "m", 67, 3, 65, 0, 0, 0, 1000, 0.05f,
         0.3f, " 0.00%", " 16.43 Years", " $134,565", " $94,195", 197, 0},
        {"past the age payable, to 80: 80 less 67y3m", "w", "m", 67, 3, 65, 0, 80, 0, 1000, 0.05f, 0.3f, " 0.00%",
         " 12.75 Years", " $113,301", " $79,311", 153, 0},
        {"discount rate 0: G·payments·(1 − q)", "w", "m", 60, 0, 65, 0, 0, 0, 1000, 0.0f, 0.1f, " 6.24%",
         " 18.10 Years", " $203,458", " $183,112", 217, 60},
        {"terminating half a year after the age payable", "w", "m", 60, 0, 65, 0, 65, 6, 1000, 0.05f, 0.1f, " 6.24%",
         " .50 Years", " $4,333", " $3,900", 6, 60},
        {"terminating before the age payable: no payment", "w", "m", 60, 0, 65, 0, 64, 6, 1000, 0.05f, 0.1f,
         " 6.24%", "- .50 Years", " $", " $", 0, 60},
        {"current age equal to the age payable", "h", "f", 65, 0, 65, 0, 0, 0, 1000, 0.06f, 0.1f, " 0.00%",
         " 22.70 Years", " $148,842", " $133,958", 272, 0},
        {"64 years 12 months is 65 years", "h", "f", 64, 12, 65, 0, 0, 0, 1000, 0.06f, 0.1f, " 0.00%",
         " 22.70 Years", " $148,842", " $133,958", 272, 0},
    };
    for (const auto& row : rows) {
        PensionInputs in;
        in.HolderRaceCode = row.race;
        in.HolderSexCode = row.sex;
        in.HolderAgeYrs = row.yc;
        in.HolderAgeMos = row.mc;
        in.PayableAgeYrs = row.yp;
        in.PayableAgeMos = row.mp;
        in.PayableAge = static_cast<float>(row.mp / 12.0 + row.yp);
        in.TerminateAgeYrs = row.yt;
        in.TerminateAgeMos = row.mt;
        in.GrossPensionMo = row.gross;
        in.PensionDiscountRate = row.r;
        in.PensionTaxRate = row.t;
        const PensionValuation out = CalculatePensionValue(in);
        EXPECT_EQ(out.DeathPossibility, row.death) << row.source;
        EXPECT_EQ(out.PaymentPeriod, row.period) << row.source;
        EXPECT_EQ(out.GrossValue, row.value) << row.source;
        EXPECT_EQ(out.PostTaxValue.has_value(), row.postTax != nullptr) << row.source;
        if (row.postTax && out.PostTaxValue) {
            EXPECT_EQ(*out.PostTaxValue, row.postTax) << row.source;
        }
        EXPECT_EQ(std::max(0, static_cast<int>(std::floor(out.Payments))), row.payments) << row.source;
        EXPECT_EQ(out.DeferralMonths, row.deferral) << row.source;
    }
}

TEST(PensionValuation, CheckThenValuationFromTheWindowsTexts)
{
    // The first worked example as typed, through both steps.
    const PensionCheck check = CheckDataEntry4(Baseline());
    ASSERT_FALSE(check.Rejection);
    const PensionValuation out = CalculatePensionValue(check.Inputs);
    EXPECT_EQ(out.GrossValue, " $133,649");
    EXPECT_EQ(out.PostTaxValue.value_or(""), " $100,237");
}

}  // namespace
