// Split custody on the case window: one row per minor child, youngest first, saying with which
// party the child lives; the shown rows are counted into each party's children and into the
// counts by family size the engine sizes each household with. A row that is hidden keeps its
// choice but does not count.
#include "caseentry/Form1.h"

#include "caseentry/EntryText.h"
#include "model/TheModel.h"
#include "shell/MessageBox.h"

#include <array>

using namespace platform;

namespace {

const QString kEntryError = QStringLiteral("Entry Error");

// Row captions by the number of minors; more than six share the last row.
struct RowsFor {
    double minors;
    int shown;
    std::array<const char*, 6> labels;
};
constexpr RowsFor kSplitRows[] = {
    {5, 5, {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child", ""}},
    {4, 4, {"Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child", "", ""}},
    {3, 3, {"Youngest Child", "Middle Child", "Oldest Child", "", "", ""}},
    {2, 2, {"Youngest Child", "Oldest Child", "", "", "", ""}},
};
constexpr RowsFor kSixOrMore{
    6, 6, {"Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
           "Oldest Child(ren)"}};

} // namespace

bool Form1::LayOutSplitRows(double minors)
{
    // Six or more, then each smaller count exactly: a fraction below six matches no row.
    const RowsFor* rows = nullptr;
    if (minors >= 6) {
        rows = &kSixOrMore;
    } else {
        for (const RowsFor& r : kSplitRows)
            if (minors == r.minors)
                rows = &r;
    }
    if (rows == nullptr)
        return false;
    for (int i = 0; i < 6; ++i)
        ChildLabel[i].SetCaption(QString::fromUtf8(rows->labels[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 6; ++i)
        ChildFrame[i].SetVisible(i < rows->shown);
    return true;
}

void Form1::SplitOption_Click()
{
    if (LayOutSplitRows(entry::ValueOf(MinChild.Text()))) {
        ApplyCustodyLayout();
        ClaimChild_Click(1);
        ClaimantPossessionSplit_Change();
        return;
    }

    // Fewer than two minors: the case goes back to the Claimant's sole custody, the keyboard in the
    // minors box for the number the message asks for.
    RefuseEntry(MinChild,
                QStringLiteral("There Must Be At Least 2 Minor Children For A Split Case. Please Re-Enter The "
                               "Number Of Minor Children"),
                kEntryError);
    MinChild.SetText(QString());
    CustodialOption.SetValue(true);  // lays the window out for sole custody
    SplitOption.SetValue(false);
    for (int i = 0; i < 6; ++i)
        ChildFrame[i].SetVisible(false);
    ChildLabel[0].SetCaption(QStringLiteral("Only Child"));
    for (int i = 1; i < 6; ++i)
        ChildLabel[i].SetCaption(QString());
    ClaimantPossessionSplit.SetText(QString());
    OtherPossessionSplit.SetText(QString());
}

void Form1::ClaimChild_Click(int /*Index*/)
{
    ClaimantPossessionSplit.SetText(QString());
    OtherPossessionSplit.SetText(QString());

    CaseModel& m = TheModel();
    m.ClaimSplitChildren = 0;
    m.PayerSplitChildren = 0;
    for (int i = 0; i < 6; ++i) {
        if (ChildFrame[i].Visible() && ClaimChild[i].Value())
            ++m.ClaimSplitChildren;
        if (ChildFrame[i].Visible() && OtherChild[i].Value())
            ++m.PayerSplitChildren;
        // Of the i + 1 youngest children, how many live with each party.
        m.ClaimTierChildren[i] = m.ClaimSplitChildren;
        m.PayerTierChildren[i] = m.PayerSplitChildren;
    }

    // Each write runs that total's own check.
    ClaimantPossessionSplit.SetText(runtime::FormatQ(m.ClaimSplitChildren, "#0"));
    OtherPossessionSplit.SetText(runtime::FormatQ(m.PayerSplitChildren, "#0"));
}

void Form1::OtherChild_Click(int Index)
{
    ClaimChild_Click(Index);
}

void Form1::PossessionSplitChanged(TextBox& changed, const TextBox& other, const QString& message)
{
    if (!SplitOption.Value())
        return;
    const QString& text = changed.Text();
    if (text.isEmpty() || text == QString(QChar(27)))
        return;
    // Only totals above the minors are caught here; a party without a child is the case check's.
    if (entry::ValueOf(MinChild.Text()) < entry::ValueOf(text) + entry::ValueOf(other.Text()) ||
        !entry::ReadsAsNumber(text)) {
        RefuseEntry(changed, message, kEntryError);
        changed.SetText(QString());
    }
}

void Form1::ClaimantPossessionSplit_Change()
{
    PossessionSplitChanged(ClaimantPossessionSplit, OtherPossessionSplit,
                           QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is Greater "
                                          "Than The Number Of Minors, Or The Entry Is Not Numeric - Please ReEnter "
                                          "The Split Custody"));
}

void Form1::OtherPossessionSplit_Change()
{
    PossessionSplitChanged(OtherPossessionSplit, ClaimantPossessionSplit,
                           QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is Greater "
                                          "Than The Number Of Minors, Or The Entry Is Not Numeric  - Please ReEnter "
                                          "The Split Custody"));
}
