// A case saved and opened again: every window of a case filled in every window comes back as it
// was, in a program that has nothing of it left, and saving it again writes the same bytes.
#include "CaseFileTest.h"

#include "casefilecalc/CaseFileItems.h"

#include <algorithm>
#include <set>

#include <string_view>

using namespace platform;
using namespace platform::testing;

namespace {

class CaseFileRoundTripTest : public CaseFileTest {};

// The items of two saved files that differ, by field number.
std::set<int> DifferingFields(const QByteArray& a, const QByteArray& b)
{
    const auto items = [](const QByteArray& bytes) {
        return casefilecalc::ReadItems(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                       casefilecalc::kFieldCount)
            .items;
    };
    const auto x = items(a);
    const auto y = items(b);
    std::set<int> out;
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i)
        if (i >= x.size() || i >= y.size() || !(x[i] == y[i]))
            out.insert(static_cast<int>(i) + 1);
    return out;
}

TEST_F(CaseFileRoundTripTest, EveryWindowComesBackAsSaved)
{
    const struct {
        const char* name;
        Custody custody;
    } cases[] = {
        {"shared", Custody::Shared},
        {"split, the Claimant Parent 2", Custody::Split},
        {"the Claimant custodial", Custody::Custodial},
        {"the Other party custodial", Custody::NonCustodial},
        {"no minors", Custody::NoMinors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewProgram();
        FillCase(c.custody);
        const QString first = File(QStringLiteral("first.QDX"));
        SaveAs(first);
        const std::map<int, QString> saved = FieldStates();
        ASSERT_FALSE(Bytes(first).isEmpty());

        NewProgram();
        OpenFile(first);
        ExpectSameStates(saved, FieldStates(), RewrittenByReading());
        EXPECT_EQ(ShownOfKind(QStringLiteral("Box")).size(), 0u) << "a case the program wrote opens without a word";

        // Saved again, only the averages the reading derived afresh may differ.
        const QString second = File(QStringLiteral("second.QDX"));
        SaveAs(second);
        const std::set<int> differ = DifferingFields(Bytes(first), Bytes(second));
        EXPECT_TRUE(std::includes(kAverages.begin(), kAverages.end(), differ.begin(), differ.end()))
            << ::testing::PrintToString(differ);
        if (c.custody == Custody::Shared) {
            EXPECT_EQ(Bytes(second).toStdString(), Bytes(first).toStdString());
        }
    }
}

TEST_F(CaseFileRoundTripTest, TheWindowsDerivedStateFollowsTheCaseRead)
{
    FillCase(Custody::Split);
    const QString path = File(QStringLiteral("split.QDX"));
    SaveAs(path);
    const CaseModel before = TheModel();

    NewProgram();
    OpenFile(path);
    const CaseModel& m = TheModel();
    // The income and business figures, the county codes, the split counts by family size and
    // the parenting time are recomputed from the windows, as the program had them.
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, before.ClaimIncome.EarnedAmt);
    EXPECT_NEAR(m.PayerIncome.SelfAmt, before.PayerIncome.SelfAmt, 0.01);  // the file holds cents
    EXPECT_EQ(m.PayerBusiness[0].GrandTotal, before.PayerBusiness[0].GrandTotal);
    EXPECT_EQ(m.ClaimBusiness[1].GrandTotal, before.ClaimBusiness[1].GrandTotal);
    EXPECT_EQ(m.ClaimCountyCode, "1R");
    EXPECT_EQ(m.ClaimSplitChildren, 2);
    EXPECT_EQ(m.PayerSplitChildren, 1);
    EXPECT_EQ(std::vector<int>(std::begin(m.ClaimTierChildren), std::end(m.ClaimTierChildren)),
              std::vector<int>(std::begin(before.ClaimTierChildren), std::end(before.ClaimTierChildren)));

    // The worksheet laid out for split custody with the Claimant as Parent 2.
    Form9& f9 = Worksheet();
    EXPECT_TRUE(f9.Frame3.Visible());
    EXPECT_EQ(f9.ParentLabel1.Caption(), "Parent 2's Family  (Split Custody)");
    EXPECT_EQ(f9.t[22].Caption(), "Custodial Parent");
    EXPECT_EQ(f9.Tablelabel.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_EQ(f9.Comments[0].Text(), "Line one of the comments,\r\nwith a comma.\r\n\r\nAfter a blank line.");
}

TEST_F(CaseFileRoundTripTest, SavingWritesYearlyAmountsWhateverTheEntryPeriod)
{
    FillCase(Custody::Custodial);
    Form12& claimant = FormInstance<Form12>();
    claimant.Monthly_Click();  // as the worksheet's export leaves both windows
    FormInstance<Form13>().Monthly_Click();
    ASSERT_EQ(claimant.ClaimEarned.Text(), "$ 4,333.33");
    const QString path = File(QStringLiteral("monthly.QDX"));
    SaveAs(path);
    EXPECT_EQ(claimant.CheckedPeriod(), IncomePeriod::Yearly);
    EXPECT_EQ(FormInstance<Form13>().CheckedPeriod(), IncomePeriod::Yearly);
    const QByteArray bytes = Bytes(path);
    EXPECT_TRUE(bytes.contains("\"$ 52,000.00\"")) << "the Claimant's wages per year";

    NewProgram();
    OpenFile(path);
    EXPECT_EQ(FormInstance<Form12>().ClaimEarned.Text(), "$ 52,000.00");
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, 52000.0f);
}

} // namespace
