// The 72(t) calculator: its entry check (every message, bound and rounding), the withdrawals of
// the three methods and the projected balance table. Expected figures were worked independently
// in double precision: A/L(x); A·i/(1 − (1 + i)^−L(x)); A over the sum of the chances of being
// alive k years on, each discounted k years; the projection month by month as its rule reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "financecalc/Withdrawal72t.h"

using namespace financecalc;

namespace {

Withdrawal72tEntries Entries(const char* age, const char* end, const char* balance, const char* rate,
                             const char* gain, ProjectionMethodKind method = ProjectionMethodKind::Annuity)
{
    Withdrawal72tEntries e;
    e.CurrentAgeYrs = age;
    e.AgeEndYrs = end;
    e.IRAAmount = balance;
    e.InterestRate = rate;
    e.IraInterestRate = gain;
    e.MethodMin = method == ProjectionMethodKind::LE;
    e.MethodAmort = method == ProjectionMethodKind::Amortization;
    e.MethodAnnuity = method == ProjectionMethodKind::Annuity;
    return e;
}

Withdrawal72tValues Checked(const Withdrawal72tEntries& e)
{
    Withdrawal72tValues values;
    const auto rejection = CheckDataEntry4(e, values);
    EXPECT_FALSE(rejection) << rejection->Message;
    return values;
}

TEST(Withdrawal72t, EntryChecks)
{
    const char* kAge = "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
    const char* kEnd =
        "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From Current Age)";
    const char* kBalance = "Please ReEnter The Current IRA Amount";
    const char* kRate = "Please ReEnter The Interest Rate(As A Percentage)";
    const char* kGain = "Please ReEnter Annual Gain of the IRA (As A Percentage)";
    using B = Withdrawal72tBox;
    struct Row {
        const char* what;
        std::function<void(Withdrawal72tEntries&)> change;
        const char* message;  // nullptr: accepted
        B focus;
    };
    const std::vector<Row> rows = {
        {"age 17.9", [](auto& e) { e.CurrentAgeYrs = "17.9"; }, kAge, B::CurrentAgeYrs},
        {"age 60", [](auto& e) { e.CurrentAgeYrs = "60"; }, kAge, B::CurrentAgeYrs},
        {"age 18", [](auto& e) { e.CurrentAgeYrs = "18"; }, nullptr, {}},
        {"age 59.9", [](auto& e) { e.CurrentAgeYrs = "59.9"; e.AgeEndYrs = "65"; }, nullptr, {}},
        {"age in words", [](auto& e) { e.CurrentAgeYrs = "fifty"; }, kAge, B::CurrentAgeYrs},
        {"end 4.9 years on", [](auto& e) { e.AgeEndYrs = "54.9"; }, kEnd, B::AgeEndYrs},
        {"end at 115, the mortality table's last age", [](auto& e) { e.AgeEndYrs = "115"; }, nullptr, {}},
        {"end at 116", [](auto& e) { e.AgeEndYrs = "116"; }, kEnd, B::AgeEndYrs},
        {"end at 115.5 rounds to 116", [](auto& e) { e.AgeEndYrs = "115.5"; }, kEnd, B::AgeEndYrs},
        {"end beyond 16 bits", [](auto& e) { e.AgeEndYrs = "40000"; }, kEnd, B::AgeEndYrs},
        {"a doubled $ and , are no balance", [](auto& e) { e.IRAAmount = "$$1,,000,000"; }, kBalance, B::IRAAmount},
        {"a blank inside the balance", [](auto& e) { e.IRAAmount = "1 000"; }, kBalance, B::IRAAmount},
        {"a negative balance", [](auto& e) { e.IRAAmount = "-5000"; }, nullptr, {}},
        {"a balance beyond single precision", [](auto& e) { e.IRAAmount = "1" + std::string(39, '0'); }, kBalance, B::IRAAmount},
        {"a balance of 310 digits", [](auto& e) { e.IRAAmount = std::string(310, '9'); }, kBalance, B::IRAAmount},
        {"interest 100", [](auto& e) { e.InterestRate = "100"; }, kRate, B::InterestRate},
        {"interest 99.9", [](auto& e) { e.InterestRate = "99.9"; }, nullptr, {}},
        {"interest -250 passes the check", [](auto& e) { e.InterestRate = "-250"; }, nullptr, {}},
        {"interest beyond single precision", [](auto& e) { e.InterestRate = "-1" + std::string(39, '0'); }, kRate, B::InterestRate},
        {"interest empty", [](auto& e) { e.InterestRate = ""; }, kRate, B::InterestRate},
        {"gain 100", [](auto& e) { e.IraInterestRate = "100"; }, kGain, B::IraInterestRate},
        {"gain -100", [](auto& e) { e.IraInterestRate = "-100"; }, kGain, B::IraInterestRate},
        {"gain -3000", [](auto& e) { e.IraInterestRate = "-3000"; }, kGain, B::IraInterestRate},
        {"gain -99.9", [](auto& e) { e.IraInterestRate = "-99.9"; }, nullptr, {}},
        {"the first rejection only", [](auto& e) { e.IRAAmount = "x"; e.IraInterestRate = "x"; }, kBalance,
         B::IRAAmount},
    };
    for (const auto& row : rows) {
        Withdrawal72tEntries e = Entries("50", "60", "$500,000", "5", "6");
        row.change(e);
        Withdrawal72tValues values;
        const auto rejection = CheckDataEntry4(e, values);
        if (!row.message) {
            EXPECT_FALSE(rejection) << row.what << ": " << rejection->Message;
            continue;
        }
        ASSERT_TRUE(rejection) << row.what;
        EXPECT_EQ(rejection->Message, row.message) << row.what;
        EXPECT_EQ(rejection->Focus, row.focus) << row.what;
        EXPECT_EQ(rejection->Title, "Entry Error") << row.what;
    }
}

// Each box is read whole as one figure or refused with its own message: never the number a
// text begins with ("5,5" is not 5, "100e00" not 100). Rates are percents as typed, "5" for 5 %.
TEST(Withdrawal72t, TextsAreReadWholeOrRefused)
{
    const char* kAge = "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
    const char* kBalance = "Please ReEnter The Current IRA Amount";
    const char* kRate = "Please ReEnter The Interest Rate(As A Percentage)";
    const char* kGain = "Please ReEnter Annual Gain of the IRA (As A Percentage)";
    struct Row {
        std::string Withdrawal72tEntries::*box;
        const char* typed;
        const char* message;  // nullptr: read as `value`
        float value;
    };
    using E = Withdrawal72tEntries;
    const std::vector<Row> rows = {
        {&E::InterestRate, "5,5", kRate, 0},
        {&E::InterestRate, "5%", kRate, 0},
        {&E::InterestRate, "5e0", kRate, 0},
        {&E::InterestRate, "(5)", kRate, 0},
        {&E::InterestRate, "5.5", nullptr, 5.5f},
        {&E::InterestRate, "-1.5", nullptr, -1.5f},
        {&E::IraInterestRate, "6,5", kGain, 0},
        {&E::IraInterestRate, "6.5%", kGain, 0},
        {&E::IraInterestRate, "6-", kGain, 0},
        {&E::IraInterestRate, "6.5", nullptr, 6.5f},
        {&E::IraInterestRate, " -2 ", nullptr, -2.0f},
        {&E::IRAAmount, "100e00", kBalance, 0},
        {&E::IRAAmount, "1,00", kBalance, 0},
        {&E::IRAAmount, "(100)", kBalance, 0},
        {&E::IRAAmount, "&H64", kBalance, 0},
        {&E::IRAAmount, "$500,000", nullptr, 500000.0f},
        {&E::IRAAmount, "$ 1,500.50", nullptr, 1500.5f},
        {&E::IRAAmount, "-$5,000", nullptr, -5000.0f},
        {&E::CurrentAgeYrs, "5e1", kAge, 0},
        {&E::CurrentAgeYrs, "50,5", kAge, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("typed \"") + row.typed + "\"");
        Withdrawal72tEntries e = Entries("50", "60", "$500,000", "5", "6");
        e.*row.box = row.typed;
        Withdrawal72tValues v;
        const auto rejection = CheckDataEntry4(e, v);
        if (row.message) {
            ASSERT_TRUE(rejection);
            EXPECT_EQ(rejection->Message, row.message);
            continue;
        }
        ASSERT_FALSE(rejection) << rejection->Message;
        const float read = row.box == &E::InterestRate      ? v.IraDiscountRate
                           : row.box == &E::IraInterestRate ? v.IraGainRate
                                                            : v.IraBalance;
        EXPECT_EQ(read, row.value);
    }
}

TEST(Withdrawal72t, CheckStoresRoundedAgesAndKeepsEarlierValues)
{
    struct Ages {
        const char* age;
        const char* end;
        int16_t holderAge, endAge, years;
    };
    const std::vector<Ages> rows = {
        {"59.5", "65", 60, 65, 5},  // a half goes to the even neighbour
        {"58.5", "63.5", 58, 64, 6},
        {"18", "23", 18, 23, 5},
        {"50.4", "111.2", 50, 111, 61},
    };
    for (const auto& r : rows) {
        const Withdrawal72tValues v = Checked(Entries(r.age, r.end, "1000", "5", "6"));
        EXPECT_EQ(v.HolderAge, r.holderAge) << r.age;
        EXPECT_EQ(v.HolderEndAge, r.endAge) << r.end;
        EXPECT_EQ(v.WithdrawalYears, r.years) << r.age << " to " << r.end;
    }

    Withdrawal72tValues v = Checked(Entries("50", "60", "$1,500.50", "4.5", "-2", ProjectionMethodKind::LE));
    EXPECT_EQ(v.IraBalance, 1500.5f);
    EXPECT_EQ(v.IraDiscountRate, 4.5f);
    EXPECT_EQ(v.IraGainRate, -2.0f);
    EXPECT_EQ(v.ProjectionMethod, ProjectionMethodKind::LE);

    // No method chosen keeps the last; a rejected gain leaves the entries before it set.
    Withdrawal72tEntries e = Entries("40", "50", "2000", "3", "100");
    e.MethodAnnuity = false;
    ASSERT_TRUE(CheckDataEntry4(e, v));
    EXPECT_EQ(v.HolderAge, 40);
    EXPECT_EQ(v.IraBalance, 2000.0f);
    EXPECT_EQ(v.IraDiscountRate, 3.0f);
    EXPECT_EQ(v.IraGainRate, -2.0f);
    EXPECT_EQ(v.ProjectionMethod, ProjectionMethodKind::LE);
}

TEST(Withdrawal72t, WithdrawalsOfTheThreeMethods)
{
    struct Row {
        const char* source;
        const char *age, *end, *balance, *rate;
        const char *leYear, *leMonth, *amYear, *amMonth, *anYear, *anMonth;
    };
    const std::vector<Row> rows = {
        {"age 50 (34.2 years), 5 %: annuity factor 16.4426", "50", "60", "$500,000", "5", "$14,620", "$1,218",
         "$30,807", "$2,567", "$30,409", "$2,534"},
        {"age 59 reads 26.1 years", "59", "115", "1000000", "4", "$38,314", "$3,193", "$62,430", "$5,202", "$62,167",
         "$5,181"},
        {"a rate of 0: amortization is the balance over 65 years", "18", "23", "100000", "0", "$1,538", "$128",
         "$1,538", "$128", "$1,526", "$127"},
        {"59.5 counts as 60 (25.2 years); 1e-14 % gives the rate-0 figures", "59.5", "65", "250000",
         "0.00000000000001", "$9,921", "$827", "$9,921", "$827", "$9,697", "$808"},
        {"a negative balance", "50", "60", "-100000", "5", "-$2,924", "-$244", "-$6,161", "-$513", "-$6,082",
         "-$507"},
    };
    for (const auto& r : rows) {
        const Withdrawal72tResult out = Calculate72tWithdrawals(Checked(Entries(r.age, r.end, r.balance, r.rate, "6")));
        ASSERT_FALSE(out.Rejection) << r.source;
        EXPECT_EQ(out.LEYearly, r.leYear) << r.source;
        EXPECT_EQ(out.LEMonthly, r.leMonth) << r.source;
        EXPECT_EQ(out.AmortYearly, r.amYear) << r.source;
        EXPECT_EQ(out.AmortMonthly, r.amMonth) << r.source;
        EXPECT_EQ(out.AnnuityYearly, r.anYear) << r.source;
        EXPECT_EQ(out.AnnuityMonthly, r.anMonth) << r.source;
    }
}

TEST(Withdrawal72t, RatesWithoutFiniteWithdrawalsAskForTheRateAgain)
{
    // −60 % at 18: the discount factor outgrows single precision; −100 %: 1/(1 + i) is infinite;
    // below −100 %: the amortization power has a negative base.
    for (const char* rate : {"-60", "-100", "-150", "-250"}) {
        const Withdrawal72tResult out = Calculate72tWithdrawals(Checked(Entries("18", "30", "100000", rate, "6")));
        ASSERT_TRUE(out.Rejection) << rate;
        EXPECT_EQ(out.Rejection->Message, "Please ReEnter The Interest Rate(As A Percentage)") << rate;
        EXPECT_EQ(out.Rejection->Focus, Withdrawal72tBox::InterestRate) << rate;
        EXPECT_EQ(out.Rejection->Title, "Entry Error") << rate;
    }
    EXPECT_FALSE(Calculate72tWithdrawals(Checked(Entries("18", "30", "100000", "-20", "6"))).Rejection);
}

TEST(Withdrawal72t, ProjectionOfEachMethod)
{
    struct Expected {
        ProjectionMethodKind method;
        const char* caption;
        double tolerance;  // the annuity figures rest on a single-precision factor
        std::vector<std::array<double, 4>> rows;  // begin, withdrawal, gain, end; ages 50 to 54
    };
    const std::vector<Expected> methods = {
        {ProjectionMethodKind::LE,
         "Projected IRA Account Balance/Yr (Minimum Withdrawal Method)",
         1e-6,
         {{100000.0, 2923.9765429585655, 6070.987771268985, 103147.01122831041},
          {103147.01122831041, 3003.0030718050907, 6262.472495000824, 106406.48065150615},  // A/33.3
          {106406.48065150615, 3095.9753053263685, 6460.431744594286, 109770.93709077407},
          {109770.93709077407, 3184.7134144863617, 6665.006527308558, 113251.23020359626},
          {113251.23020359626, 3278.688524590164, 6876.552500312779, 116849.09417931888}}},
        {ProjectionMethodKind::Amortization,
         "Projected IRA Account Balance/Yr (Amortization Method)",
         1e-6,
         {{100000.0, 6161.477570597115, 5963.815645736142, 99802.33807513904},  // month 1 on B − W/12
          {99802.33807513904, 6161.477570597115, 5951.624290721791, 99592.48479526372},
          {99592.48479526372, 6161.477570597115, 5938.680999606494, 99369.68822427311},
          {99369.68822427311, 6161.477570597115, 5924.93939461688, 99133.15004829288},
          {99133.15004829288, 6161.477570597115, 5910.350237499999, 98882.02271519577}}},
        {ProjectionMethodKind::Annuity,
         "Projected IRA Account Balance/Yr (Annuity Method)",
         0.01,
         {{100000.0, 6081.769233806328, 5966.454258605643, 99884.68502479933},
          {99884.68502479933, 6081.769233806328, 5959.341883260057, 99762.25767425305},
          {99762.25767425305, 6081.769233806328, 5951.790832165995, 99632.27927261272},
          {99632.27927261272, 6081.769233806328, 5943.774048763175, 99494.28408756957},
          {99494.28408756957, 6081.769233806328, 5935.262807701877, 99347.77766146512}}},
    };
    for (const auto& m : methods) {
        const Withdrawal72tResult out = Calculate72tWithdrawals(Checked(Entries("50", "55", "100000", "5", "6", m.method)));
        ASSERT_FALSE(out.Rejection);
        EXPECT_EQ(out.Frame12Caption, m.caption);
        ASSERT_EQ(out.Projection.size(), m.rows.size()) << m.caption;
        for (size_t y = 0; y < m.rows.size(); ++y) {
            const ProjectionRow& row = out.Projection[y];
            EXPECT_EQ(row.Age, 50 + static_cast<int>(y)) << m.caption;
            EXPECT_NEAR(row.BeginBalance, m.rows[y][0], m.tolerance) << m.caption << " year " << y + 1;
            EXPECT_NEAR(row.Withdrawal, m.rows[y][1], m.tolerance) << m.caption << " year " << y + 1;
            EXPECT_NEAR(row.ExpectedGain, m.rows[y][2], m.tolerance) << m.caption << " year " << y + 1;
            EXPECT_NEAR(row.EndBalance, m.rows[y][3], m.tolerance) << m.caption << " year " << y + 1;
        }
        // The six boxes do not depend on the method of the table.
        EXPECT_EQ(out.AnnuityYearly, "$6,082");
        EXPECT_EQ(out.AmortYearly, "$6,161");
        EXPECT_EQ(out.LEYearly, "$2,924");
    }
}

TEST(Withdrawal72t, ProjectionRowsAsPrinted)
{
    const Withdrawal72tResult out =
        Calculate72tWithdrawals(Checked(Entries("50", "55", "100000", "5", "0", ProjectionMethodKind::Annuity)));
    ASSERT_EQ(out.Projection.size(), 5u);
    // Without a gain the gain column stays empty and each year ends a withdrawal lower.
    EXPECT_EQ(ProjectionRowTexts(out.Projection[0]),
              (std::array<std::string, 5>{"50", "100,000", "$6,082", "", "93,918"}));
    EXPECT_EQ(ProjectionRowTexts(out.Projection[4]),
              (std::array<std::string, 5>{"54", "75,673", "$6,082", "", "69,591"}));

    // A balance that runs out goes on below zero.
    const Withdrawal72tResult spent =
        Calculate72tWithdrawals(Checked(Entries("40", "60", "10000", "5", "0", ProjectionMethodKind::Amortization)));
    EXPECT_EQ(ProjectionRowTexts(spent.Projection.back())[4].front(), '-');

    const auto lefts = ProjectionColumnLefts(7095);
    EXPECT_EQ(lefts, (std::array<double, 5>{100, 600, 600 + 1339, 600 + 2 * 1339, 600 + 3 * 1339}));
    // A font twice the design's: the first two places twice as far in, the rest spread after.
    const auto grown = ProjectionColumnLefts(14190, 2.0);
    EXPECT_EQ(grown, (std::array<double, 5>{200, 1200, 1200 + 2678, 1200 + 2 * 2678, 1200 + 3 * 2678}));
}

TEST(Withdrawal72t, LifeExpectancyProjectionToTheLastAges)
{
    // Ages 112 to 115 read the entry for 111 and over (1.0 year): the whole balance entered.
    const Withdrawal72tResult out =
        Calculate72tWithdrawals(Checked(Entries("59", "115", "1000000", "4", "0", ProjectionMethodKind::LE)));
    ASSERT_FALSE(out.Rejection);
    ASSERT_EQ(out.Projection.size(), 56u);
    EXPECT_NEAR(out.Projection[1].Withdrawal, 1000000.0 / static_cast<float>(25.2), 1e-6);  // age 60
    EXPECT_EQ(out.Projection[51].Age, 110);
    EXPECT_NEAR(out.Projection[51].Withdrawal, 1000000.0 / static_cast<float>(1.1), 1e-6);
    for (size_t y = 52; y < 56; ++y)
        EXPECT_EQ(out.Projection[y].Withdrawal, 1000000.0) << "age " << out.Projection[y].Age;
    EXPECT_EQ(out.Projection.back().Age, 114);
    EXPECT_NEAR(out.Projection.back().EndBalance, -14244023.4629, 1e-3);
}

}  // namespace
