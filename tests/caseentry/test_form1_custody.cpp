// The case window laid out by custody arrangement and children counts: which groups each
// arrangement shows, the two count boxes, the split-custody rows and counts, and the shared panel
// with the parenting-time window behind its button.
#include "CaseWindowTest.h"
#include "RefusedEntry.h"

#include "parenting/Form16.h"
#include "platform/Controls.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Checks how the case window lays itself out from the custody arrangement and the children counts,
// and how it refuses counts that do not fit. LookOf reduces the arrangement-dependent controls to
// four Look flags, each read from one leading control. It also asserts that every other member of
// the group agrees, so a group shown only in part fails too. The split and shared fixtures enter 9
// children born, so no minors count is refused for exceeding it, and then choose the option as the
// user would. Parenting-time tests answer Form16's modal showing with a callback that reads or
// edits it and closes it. Pink is the back colour expected on the two run buttons whenever the
// expense boxes show.
constexpr OleColor Pink = FromRGB(255, 192, 192);

class CustodyLayoutTest : public CaseWindowTest {};

// What the user sees of the arrangement-dependent groups.
struct Look {
    bool shared;     // shared panel enabled and shown, with its button and boxes
    bool split;      // split panel enabled and shown, with its totals
    bool caregiver;  // caregiver options shown, their frame enabled
    bool expenses;   // expense boxes and labels, ChildSupport, CSLabel; the two run buttons enabled
};

// Takes each group's state from its leader: ShareSplitFrame visible and enabled, Frame10 visible
// and enabled, CharOption2 visible, ClaimDayCare visible. It records a non-fatal failure, named by
// the control, for every member that disagrees, then returns the four flags.
Look LookOf(Form1& f)
{
    const bool shared = f.ShareSplitFrame.Visible() && f.ShareSplitFrame.Enabled();
    EXPECT_EQ(f.SharedCalc.Visible(), shared);
    EXPECT_EQ(f.ClaimDays.Visible(), shared);
    EXPECT_EQ(f.Label19.Visible(), shared);
    const bool split = f.Frame10.Visible() && f.Frame10.Enabled();
    EXPECT_EQ(f.ClaimantPossessionSplit.Visible(), split);
    EXPECT_EQ(f.OtherPossessionSplit.Visible(), split);
    const bool caregiver = f.CharOption2.Visible();
    EXPECT_EQ(f.CharacterizationFrame.Enabled(), caregiver);
    const bool expenses = f.ClaimDayCare.Visible();
    for (Control* c : std::initializer_list<Control*>{&f.OtherNumCare, &f.PayerNumCareLabel, &f.ClaimHealthCare,
                                                      &f.OtherMedLabel, &f.ClaimSpecial, &f.OtherExtraord,
                                                      &f.ChildSupport, &f.CSLabel})
        EXPECT_EQ(c->Visible(), expenses) << c->Name().toStdString();
    EXPECT_EQ(f.RunWaWs.Enabled(), expenses);
    EXPECT_EQ(f.ChildSupportButton.Enabled(), expenses);
    return {shared, split, caregiver, expenses};
}

// Needed so EXPECT_EQ can compare Look values; all four flags must match.
bool operator==(const Look& a, const Look& b)
{
    return a.shared == b.shared && a.split == b.split && a.caregiver == b.caregiver && a.expenses == b.expenses;
}

// Lets a failed Look comparison print all four flags instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Look& l)
{
    return os << "shared " << l.shared << " split " << l.split << " caregiver " << l.caregiver << " expenses "
              << l.expenses;
}

TEST_F(CustodyLayoutTest, EachArrangementShowsItsGroups)
{
    struct Case {
        const char* name;
        const char* children;
        const char* minors;
        OptionButton Form1::*option;  // nullptr: every custody option unchosen
        Look look;
    };
    // With 2 children born and 0 minors the caregiver options show but the expenses do not. With
    // none born, and the minors box left empty, the caregiver options are hidden too.
    const Case cases[] = {
        {"no minors, children born", "2", "0", &Form1::NoMinorOption, {false, false, true, false}},
        {"no minors, no children", "0", "", &Form1::NoMinorOption, {false, false, false, false}},
        {"Claimant custodial", "2", "2", &Form1::CustodialOption, {false, false, true, true}},
        {"Claimant non-custodial", "2", "2", &Form1::NonCustodialOption, {false, false, true, true}},
        {"shared", "2", "2", &Form1::SharedOption, {true, false, true, true}},
        {"split", "3", "3", &Form1::SplitOption, {false, true, true, true}},
        {"nothing chosen", "2", "2", nullptr, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        Form1& f = form();
        f.NumChild.SetText(c.children);
        f.MinChild.SetText(c.minors);
        // With an option, that option's own handler lays the window out first and is checked. The
        // nullptr case instead clears all five options, a state set only from code.
        if (c.option != nullptr) {
            (f.*c.option).SetValue(true);
            EXPECT_EQ(LookOf(f), c.look) << "as the handlers leave it";
        } else {
            for (OptionButton* o : {&f.NoMinorOption, &f.CustodialOption, &f.NonCustodialOption, &f.SharedOption,
                                    &f.SplitOption})
                o->SetValue(false);
        }

        // Every pass clears the caregiver choice; hidden expense boxes are emptied.
        f.ClaimSpecial.SetText("$75");
        f.ChildSupport.SetText("$1,234");
        f.CharOption3.SetValue(true);
        // ApplyCustodyLayout, called directly, must give the same Look the handlers gave. It also
        // clears the caregiver choice and empties the expense boxes it hides.
        f.ApplyCustodyLayout();
        EXPECT_EQ(LookOf(f), c.look);
        EXPECT_FALSE(f.CharOption3.Value());
        EXPECT_EQ(f.ClaimSpecial.Text(), c.look.expenses ? "$75" : "");
        EXPECT_EQ(f.ChildSupport.Text(), c.look.expenses ? "$1,234" : "");
        if (c.look.expenses) {
            EXPECT_EQ(f.RunWaWs.BackColor(), Pink);
            EXPECT_EQ(f.ChildSupportButton.BackColor(), Pink);
        }
    }
}

TEST_F(CustodyLayoutTest, NoChildrenBornSelectsNoMinorsAndLocksTheMinors)
{
    Form1& f = form();
    ht::TypeInto(f.NumChild, "3");
    ht::TypeInto(f.MinChild, "2");
    f.OtherMed.SetText("$10");
    // Replacing the count with 0 after typing 3 and 2 is what makes the window choose no minors.
    // It also empties and locks the minors box and empties the Other party's medical amount.
    ht::ReplaceText(f.NumChild, "0");

    EXPECT_TRUE(f.NoMinorOption.Value());
    EXPECT_TRUE(f.NoMinorOption.Enabled());
    for (OptionButton* o : {&f.CustodialOption, &f.NonCustodialOption, &f.SharedOption, &f.SplitOption})
        EXPECT_FALSE(o->Enabled()) << o->Name().toStdString();
    EXPECT_FALSE(f.MinChild.Enabled());
    EXPECT_FALSE(f.MinChildLabel.Enabled());
    EXPECT_EQ(f.MinChild.Text(), "");
    EXPECT_EQ(f.OtherMed.Text(), "");
    EXPECT_EQ(LookOf(f), (Look{false, false, false, false}));

    // Children again: the minors box and the options come back, none of the options chosen.
    ht::ReplaceText(f.NumChild, "2");
    EXPECT_TRUE(f.MinChild.Enabled());
    EXPECT_FALSE(f.NoMinorOption.Value());
    for (OptionButton* o : {&f.NoMinorOption, &f.CustodialOption, &f.NonCustodialOption, &f.SharedOption,
                            &f.SplitOption}) {
        EXPECT_TRUE(o->Enabled()) << o->Name().toStdString();
        EXPECT_FALSE(o->Value()) << o->Name().toStdString();
    }
    EXPECT_EQ(LookOf(f), (Look{false, false, true, true}));
}

TEST_F(CustodyLayoutTest, MinorsAboveChildrenBornAreRefusedAtOnce)
{
    struct Case {
        const char* children;
        const char* minors;
        bool refused;
    };
    // An empty children box counts as none born, so 1 minor is refused and 0 passes; 0 minors
    // under 4 born passes as well.
    const Case cases[] = {{"2", "3", true}, {"2", "2", false}, {"", "1", true}, {"", "0", false}, {"4", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.children) + " / " + c.minors);
        DiscardAllForms();
        ht::ClearLog();
        Form1& f = form();
        f.NumChild.SetText(c.children);
        // The OK answer is set only where a refusal is expected; the accepted cases instead assert
        // that no box appeared.
        if (c.refused)
            AnswerOk();
        ht::TypeInto(f.MinChild, c.minors);
        if (c.refused) {
            EXPECT_EQ(LastBox().title, "Entry Error");
            EXPECT_EQ(LastBox().text, "Minor Children Can Not Exceed Number Of Children Born");
            EXPECT_EQ(LastBox().buttons, "OK");
            EXPECT_EQ(f.MinChild.Text(), "");
            // The refused minors box is emptied and left with the keyboard, ready for the next
            // entry.
            EXPECT_TRUE(ReadyToRetype(f.MinChild));
        } else {
            EXPECT_EQ(BoxCount(), 0u);
            EXPECT_EQ(f.MinChild.Text(), c.minors);
        }
    }
}

// With 3 born, typing 0 minors chooses no minors and disables the other arrangements. Changing to
// 1 unchooses no minors, disables it and enables the arrangements again.
TEST_F(CustodyLayoutTest, MinorsZeroMeansNoMinorsAndOtherCountsDisableIt)
{
    Form1& f = form();
    f.NumChild.SetText("3");
    ht::TypeInto(f.MinChild, "0");
    EXPECT_TRUE(f.NoMinorOption.Value());
    EXPECT_FALSE(f.CustodialOption.Enabled());
    EXPECT_EQ(LookOf(f), (Look{false, false, true, false}));

    ht::ReplaceText(f.MinChild, "1");
    EXPECT_FALSE(f.NoMinorOption.Value());
    EXPECT_FALSE(f.NoMinorOption.Enabled());
    EXPECT_TRUE(f.SharedOption.Enabled());
}

// ---- split custody --------------------------------------------------------------------------------

class SplitCustodyTest : public CaseWindowTest {
protected:
    // Nine children born keeps every minors count used here under the limit; the split is then
    // chosen by user action so its handler runs.
    Form1& SplitCase(const char* minors)
    {
        Form1& f = form();
        f.NumChild.SetText("9");
        f.MinChild.SetText(minors);
        ht::ChooseOption(f.SplitOption);
        return f;
    }
    // Collects the captions of the visible rows among the six ChildFrame rows, in row order,
    // starting from the youngest.
    static QStringList ShownRows(Form1& f)
    {
        QStringList rows;
        for (int i = 0; i < 6; ++i)
            if (f.ChildFrame[i].Visible())
                rows << f.ChildLabel[i].Caption();
        return rows;
    }
};

TEST_F(SplitCustodyTest, RowsFollowTheNumberOfMinors)
{
    struct Case {
        const char* minors;
        QStringList rows;
    };
    // At most six rows exist, so 7 minors shows the same six as 6, with the last labelled "Oldest
    // Child(ren)".
    const Case cases[] = {
        {"2", {"Youngest Child", "Oldest Child"}},
        {"3", {"Youngest Child", "Middle Child", "Oldest Child"}},
        {"4", {"Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child"}},
        {"5", {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child"}},
        {"6",
         {"Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
          "Oldest Child(ren)"}},
        {"7",
         {"Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
          "Oldest Child(ren)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minors);
        DiscardAllForms();
        Form1& f = SplitCase(c.minors);
        EXPECT_EQ(ShownRows(f), c.rows);
        // Rows past the shown ones keep empty captions.
        for (int i = static_cast<int>(c.rows.size()); i < 6; ++i)
            EXPECT_EQ(f.ChildLabel[i].Caption(), "");
        EXPECT_EQ(LookOf(f), (Look{false, true, true, true}));
        // Both split totals start at "0" until a row's choice is made.
        EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "0");
        EXPECT_EQ(f.OtherPossessionSplit.Text(), "0");
    }
}

TEST_F(SplitCustodyTest, FewerThanTwoMinorsTurnTheCaseBackToSoleCustody)
{
    // Each of these counts is refused for a split case, including the non-whole 2.5.
    for (const char* minors : {"1", "", "2.5"}) {
        SCOPED_TRACE(minors);
        DiscardAllForms();
        ht::ClearLog();
        AnswerOk();
        Form1& f = SplitCase(minors);
        EXPECT_EQ(LastBox().title, "Entry Error");
        EXPECT_EQ(LastBox().text, "There Must Be At Least 2 Minor Children For A Split Case. Please Re-Enter The "
                                  "Number Of Minor Children");
        EXPECT_EQ(f.MinChild.Text(), "");
        // After the refusal the case is back to sole custody with the Claimant custodial, and the
        // single row is captioned "Only Child".
        EXPECT_TRUE(f.CustodialOption.Value());
        EXPECT_FALSE(f.SplitOption.Value());
        EXPECT_EQ(ShownRows(f), QStringList{});
        EXPECT_EQ(f.ChildLabel[0].Caption(), "Only Child");
        EXPECT_EQ(f.ChildLabel[1].Caption(), "");
        EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "");
        EXPECT_EQ(f.OtherPossessionSplit.Text(), "");
        EXPECT_EQ(LookOf(f), (Look{false, false, true, true}));

        // The keyboard is in the minors box for the number the message asks for, not on the
        // option clicked; typed there, the split is chosen again.
        EXPECT_TRUE(ReadyToRetype(f.MinChild));
        ht::TypeInto(f.MinChild, "2");
        EXPECT_EQ(f.MinChild.Text(), "2");
        ht::ChooseOption(f.SplitOption);
        EXPECT_EQ(ShownRows(f), (QStringList{"Youngest Child", "Oldest Child"}));
        // Only the first refusal's box was shown; re-entering 2 and choosing the split again
        // raised nothing.
        EXPECT_EQ(BoxCount(), 1u);
    }
}

TEST_F(SplitCustodyTest, ChoicesAreCountedPerPartyAndByFamilySize)
{
    Form1& f = SplitCase("2");
    ht::ChooseOption(f.ClaimChild[0]);
    ht::ChooseOption(f.OtherChild[1]);
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "1");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "1");
    const CaseModel& m = TheModel();
    EXPECT_EQ(m.ClaimSplitChildren, 1);
    EXPECT_EQ(m.PayerSplitChildren, 1);
    // The Claimant holds the youngest (row 0) and the Other party the oldest (row 1). The six tier
    // counts come out as 1 each for the Claimant, and 0 followed by five 1s for the Other party.
    EXPECT_EQ((std::vector<int>(m.ClaimTierChildren, m.ClaimTierChildren + 6)), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ((std::vector<int>(m.PayerTierChildren, m.PayerTierChildren + 6)), (std::vector<int>{0, 1, 1, 1, 1, 1}));

    // A row with neither choice counts for neither party.
    ht::ReplaceText(f.MinChild, "3");
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "1");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "1");
}

TEST_F(SplitCustodyTest, HiddenRowsKeepTheirChoiceButDoNotCount)
{
    Form1& f = SplitCase("4");
    for (int i = 0; i < 4; ++i)
        ht::ChooseOption(i == 3 ? f.ClaimChild[i] : f.OtherChild[i]);
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "1");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "3");

    // Dropping to 3 minors hides row 3 but keeps its choice. The Claimant's total and tier count
    // fall to 0, and both come back when the fourth minor returns.
    ht::ReplaceText(f.MinChild, "3");
    EXPECT_FALSE(f.ChildFrame[3].Visible());
    EXPECT_TRUE(f.ClaimChild[3].Value());
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "0");
    EXPECT_EQ(f.OtherPossessionSplit.Text(), "3");
    EXPECT_EQ(TheModel().ClaimTierChildren[3], 0);

    ht::ReplaceText(f.MinChild, "4");
    EXPECT_EQ(f.ClaimantPossessionSplit.Text(), "1");
    EXPECT_EQ(TheModel().ClaimTierChildren[3], 1);
}

TEST_F(SplitCustodyTest, TotalsAboveTheMinorsOrNotNumbersAreEmptied)
{
    struct Case {
        TextBox Form1::*box;
        const char* text;
        const char* message;  // nullptr: accepted
    };
    // The two messages differ only in a double space before the dash in the Other party's text;
    // the comparison is exact, so each must keep its own spacing.
    const char* claimMessage = "The Combined Number Of Children In Each Parent's Possession Is Greater Than The "
                               "Number Of Minors, Or The Entry Is Not Numeric - Please ReEnter The Split Custody";
    const char* otherMessage = "The Combined Number Of Children In Each Parent's Possession Is Greater Than The "
                               "Number Of Minors, Or The Entry Is Not Numeric  - Please ReEnter The Split Custody";
    // With 2 minors, a total of 3 in either box is refused, and so is the non-number "x"; 1 and an
    // empty box pass.
    const Case cases[] = {
        {&Form1::ClaimantPossessionSplit, "3", claimMessage},
        {&Form1::OtherPossessionSplit, "3", otherMessage},
        {&Form1::OtherPossessionSplit, "x", otherMessage},
        {&Form1::ClaimantPossessionSplit, "1", nullptr},  // below the minors passes
        {&Form1::OtherPossessionSplit, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DiscardAllForms();
        ht::ClearLog();
        Form1& f = SplitCase("2");
        if (c.message != nullptr)
            AnswerOk();
        (f.*c.box).SetText(c.text);
        if (c.message != nullptr) {
            EXPECT_EQ(LastBox().title, "Entry Error");
            EXPECT_EQ(LastBox().text, c.message);
            // After the refusal the keyboard is back in the refused box, which is now empty.
            EXPECT_EQ(FocusName(), (f.*c.box).Name());
            EXPECT_EQ((f.*c.box).Text(), "");
        } else {
            EXPECT_EQ(BoxCount(), 0u);
            EXPECT_EQ((f.*c.box).Text(), c.text);
        }
    }
}

// ---- shared custody -------------------------------------------------------------------------------

class SharedCustodyTest : public CaseWindowTest {
protected:
    Form1& SharedCase(const char* minors)
    {
        Form1& f = form();
        f.NumChild.SetText("9");
        f.MinChild.SetText(minors);
        ht::ChooseOption(f.SharedOption);
        return f;
    }
};

TEST_F(SharedCustodyTest, ButtonPreparesTheParentingWindowForTheMinors)
{
    struct Case {
        const char* minors;
        QStringList frames;
    };
    const Case cases[] = {
        {"1", {"Only Child"}},
        {"2", {"Youngest Child", "Oldest Child"}},
        {"2.5", {"Youngest Child", "Oldest Child"}},  // rounded half to even
        {"5", {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child"}},
        {"6",
         {"Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
          "Oldest Child(ren)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minors);
        DiscardAllForms();
        Form1& f = SharedCase(c.minors);
        QStringList shown;
        // The callback is registered before the click and runs when Form16 is shown modally. It
        // records which child frames are shown and then closes the window, so the click can
        // return.
        ht::AnswerNextModal("Form16", [&](Form& w) {
            auto& f16 = static_cast<Form16&>(w);
            for (int i = 0; i < 6; ++i) {
                if (f16.ShareFrame[i].Visible())
                    shown << f16.ShareFrame[i].Caption();
                else
                    EXPECT_EQ(f16.ShareFrame[i].Caption(), "") << i;
            }
            // The average frame shows whatever the number of minors.
            EXPECT_TRUE(f16.ShareFrame[Form16::Average].Visible());
            ht::CloseByUser(w);
        });
        ht::Click(f.SharedCalc);
        EXPECT_EQ(shown, c.frames);
        // The model's number of minors equals the number of frames shown, so 2.5 counts as 2.
        EXPECT_EQ(TheModel().MinorChildren, static_cast<int>(c.frames.size()));
    }
}

TEST_F(SharedCustodyTest, ButtonRefusesMinorsThatCountNoneOrMoreThanSix)
{
    // Refused: 7 exceeds six, 0 and empty give none, .3 does not make one child, -1 is negative,
    // and x is not a number.
    for (const char* minors : {"7", "0", "", ".3", "-1", "x"}) {
        SCOPED_TRACE(minors);
        DiscardAllForms();
        ht::ClearLog();
        Form1& f = SharedCase("2");
        f.MinChild.SetText(minors);
        f.SharedOption.SetValue(true);  // "0" and "x" chose no minors; back to shared custody
        const int beeps = ht::BeepCount();
        AnswerOk();
        ht::Click(f.SharedCalc);  // an unanswered parenting window would fail the test
        EXPECT_EQ(LastBox().title, "Entry Error");
        EXPECT_EQ(LastBox().text, "Please Enter Number Of Children To Be Supported (Entry Must Be Between 0 And 6)");
        EXPECT_EQ(ht::BeepCount() - beeps, 2);  // its own beep, then the message box's
        EXPECT_EQ(FocusName(), "MinChild");
        EXPECT_TRUE(ReadyToRetype(f.MinChild));
    }
}

TEST_F(SharedCustodyTest, ParentingWindowFillsTheSharedPanel)
{
    // Nights of 200 and 100 for the two children average to 150.0 for the Claimant, leaving 365 −
    // 150 = 215.0 for the Other party. The shares are 150/365 = .411 and 215/365 = .589. The model
    // keeps each child's nights, 200 and 365 − 100 = 265, along with the tier figures checked
    // below.
    Form1& f = SharedCase("2");
    ht::AnswerNextModal("Form16", [](Form& w) {
        auto& f16 = static_cast<Form16&>(w);
        ht::TypeInto(f16.ClaimDays[0], "200");
        ht::TypeInto(f16.ClaimDays[1], "100");
        ht::CloseByUser(w);
    });
    ht::Click(f.SharedCalc);

    EXPECT_EQ(f.ClaimDays.Text(), "150.0");
    EXPECT_EQ(f.PayerDays.Text(), "215.0");
    EXPECT_EQ(f.PayerPerCent.Text(), ".589");
    EXPECT_EQ(f.PercentOfTimeValue.Text(), ".411");
    const CaseModel& m = TheModel();
    EXPECT_FLOAT_EQ(m.ClaimChildNights[0], 200);
    EXPECT_FLOAT_EQ(m.PayerChildNights[1], 265);
    EXPECT_FLOAT_EQ(m.ClaimTierNights[1], 200);
    EXPECT_FLOAT_EQ(m.ClaimTierNights[2], 150);
    EXPECT_FLOAT_EQ(m.PayerTierNights[2], 215);

    // The window only hid: the nights are there at the next opening.
    ht::AnswerNextModal("Form16", [](Form& w) {
        EXPECT_EQ(static_cast<Form16&>(w).ClaimDays[0].Text(), "200");
        ht::CloseByUser(w);
    });
    ht::Click(f.SharedCalc);
}

// The panel's four texts: the Claimant's nights and share, the Other party's nights and share.
QStringList PanelShown(Form1& f)
{
    return {f.ClaimDays.Text(), f.PercentOfTimeValue.Text(), f.PayerDays.Text(), f.PayerPerCent.Text()};
}

// The averages the parenting-time window gives the panel stand, whatever keys reach its boxes
// without changing a text: the three-decimal share never turns 183 nights into 182.9.
TEST_F(SharedCustodyTest, KeysThatChangeNoTextKeepTheParentingTimeFigures)
{
    // The same nights typed for both children make the average equal them. For example, 183 gives
    // 183.0 and 183/365 = .501 for the Claimant, and 182.0 and .499 for the Other party.
    struct Case {
        const char* nights;  // typed for each of the two children
        QStringList panel;
    };
    const Case cases[] = {
        {"183", {"183.0", ".501", "182.0", ".499"}},
        {"175", {"175.0", ".479", "190.0", ".521"}},
        {"190", {"190.0", ".521", "175.0", ".479"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nights);
        DiscardAllForms();
        TheModel().Reset();
        ht::ClearLog();
        Form1& f = SharedCase("2");
        ht::AnswerNextModal("Form16", [&c](Form& w) {
            auto& f16 = static_cast<Form16&>(w);
            ht::TypeInto(f16.ClaimDays[0], c.nights);
            ht::TypeInto(f16.ClaimDays[1], c.nights);
            ht::CloseByUser(w);
        });
        ht::Click(f.SharedCalc);
        ASSERT_EQ(PanelShown(f), c.panel);
        TheModel().ClaimOvernightsYr = 1;  // no key may write the nights kept
        TheModel().PayerOvernightsYr = 2;
        const int beeps = ht::BeepCount();

        // A click and Tab, the navigation keys, a shift selection, and then a typed character and
        // Backspace, all into the locked panel boxes. The panel, the kept nights and the beep
        // count must all stay as they were.
        ht::Click(f.ClaimDays);
        ht::PressKey(f.ClaimDays, keys::Tab);
        for (TextBox* box : {&f.PercentOfTimeValue, &f.PayerPerCent, &f.PayerDays}) {
            ht::Click(*box);
            for (const int key : {keys::Left, keys::Right, keys::Home, keys::End, keys::Shift})
                ht::PressKey(*box, key);
        }
        ht::PressKey(f.PayerPerCent, keys::Right, keys::ShiftMask);
        ht::TypeInto(f.ClaimDays, "5");  // the boxes are the window's: typing changes none
        ht::PressKey(f.ClaimDays, keys::Back);

        EXPECT_EQ(PanelShown(f), c.panel);
        EXPECT_EQ(TheModel().ClaimOvernightsYr, 1.0f);
        EXPECT_EQ(TheModel().PayerOvernightsYr, 2.0f);
        EXPECT_EQ(BoxCount(), 0u);
        EXPECT_EQ(ht::BeepCount(), beeps);
    }
}

// Should a panel box take typing, it takes a figure of the year as the parenting-time window
// does: the other three follow each change of its text; a character that makes no number is
// refused with a beep, and a figure beyond the year with its message, the panel back as it was.
TEST_F(SharedCustodyTest, ATypedPanelFigureMustBeOneOfTheYear)
{
    // Worked figures: 200 nights gives 200/365 = .548 and 165.0 left. A share of .25 gives 91.25
    // nights, shown as 91.3, and 273.8 for the Claimant. In "2x0" the x is refused with a beep,
    // leaving 20, .055, 345.0 and .945. In "$2e1" both $ and e are refused, leaving 21. In "-.2"
    // the minus is refused, leaving .2 and 73.0 nights. Figures beyond the year (400 and 366
    // nights, or shares of 1.5 and 2) raise their message and put the starting panel back.
    struct Case {
        TextBox Form1::*box;
        const char* typed;
        QStringList panel;      // afterwards
        const char* message;    // nullptr: none
        int beeps;              // refused characters (a message's own beep not counted)
    };
    const char* claimNights = "Please ReEnter The Number Of Overnights That The Children Are In Claimant's Possession "
                              "(Entry Must Be Between 0 And 365)";
    const char* payerNights = "Please ReEnter The Number Of Overnights That The Children Are In Other Party's "
                              "Possession (Entry Must Be Between 0 And 365)";
    const char* claimShare = "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)";
    const char* payerShare =
        "Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A Decimal)";
    const QStringList start{"183.0", ".501", "182.0", ".499"};
    const Case cases[] = {
        {&Form1::ClaimDays, "200", {"200", ".548", "165.0", ".452"}, nullptr, 0},
        {&Form1::PayerDays, "100.5", {"264.5", ".725", "100.5", ".275"}, nullptr, 0},
        {&Form1::PercentOfTimeValue, ".5", {"182.5", ".5", "182.5", ".5"}, nullptr, 0},
        {&Form1::PayerPerCent, ".25", {"273.8", ".75", "91.3", ".25"}, nullptr, 0},
        {&Form1::ClaimDays, "2x0", {"20", ".055", "345.0", ".945"}, nullptr, 1},
        {&Form1::ClaimDays, "$2e1", {"21", ".058", "344.0", ".942"}, nullptr, 2},
        {&Form1::ClaimDays, "400", start, claimNights, 0},
        {&Form1::PayerDays, "366", start, payerNights, 0},
        {&Form1::PercentOfTimeValue, "1.5", start, claimShare, 0},
        {&Form1::PayerPerCent, "-.2", {"292.0", ".8", "73.0", ".2"}, nullptr, 1},
        {&Form1::PayerPerCent, "2", start, payerShare, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string((form().*c.box).Name().toStdString()) + " " + c.typed);
        DiscardAllForms();
        TheModel().Reset();
        ht::ClearLog();
        Form1& f = SharedCase("2");
        f.ClaimDays.SetText("183.0");
        f.PercentOfTimeValue.SetText(".501");
        f.PayerDays.SetText("182.0");
        f.PayerPerCent.SetText(".499");
        // The panel boxes are unlocked here so they take typing, which the previous test shows
        // they otherwise refuse.
        for (TextBox* b : {&f.ClaimDays, &f.PercentOfTimeValue, &f.PayerDays, &f.PayerPerCent})
            b->SetLocked(false);
        TextBox& box = f.*c.box;
        if (c.message != nullptr)
            AnswerOk();
        const int beeps = ht::BeepCount();
        ht::ReplaceText(box, c.typed);
        EXPECT_EQ(PanelShown(f), c.panel);
        if (c.message != nullptr) {
            EXPECT_EQ(LastBox().title, "Entry Error");
            EXPECT_EQ(LastBox().text, c.message);
            EXPECT_TRUE(ReadyToRetype(box));
        } else {
            EXPECT_EQ(BoxCount(), 0u);
            EXPECT_EQ(ht::BeepCount() - beeps, c.beeps);
            // The model's nights may differ from the panel by up to 0.05 because the panel shows
            // tenths; the two parties' nights must still add up to exactly 365.
            EXPECT_NEAR(TheModel().ClaimOvernightsYr, c.panel[0].toFloat(), 0.05f);
            EXPECT_EQ(TheModel().ClaimOvernightsYr + TheModel().PayerOvernightsYr, 365.0f);
        }
        // An OK answer left unused would mean the expected message never appeared.
        ht::ExpectNoPendingAnswers();
    }
}

// Left without a figure after the user's edits, a panel box and the other three are as they were.
TEST_F(SharedCustodyTest, APanelBoxLeftWithoutAFigureGoesBack)
{
    Form1& f = SharedCase("2");
    f.ClaimDays.SetText("183.0");
    f.PercentOfTimeValue.SetText(".501");
    f.PayerDays.SetText("182.0");
    f.PayerPerCent.SetText(".499");
    for (TextBox* b : {&f.ClaimDays, &f.PercentOfTimeValue, &f.PayerDays, &f.PayerPerCent})
        b->SetLocked(false);
    ht::Click(f.PayerDays);
    // 100 nights for the Other party leaves 265.0 for the Claimant, with shares of 265/365 = .726
    // and .274.
    ht::ReplaceText(f.PayerDays, "100");
    EXPECT_EQ(PanelShown(f), (QStringList{"265.0", ".726", "100", ".274"}));
    // A lone "." makes no figure, so the other three go back to their starting values while the
    // box itself keeps the "." until it is left.
    ht::ReplaceText(f.PayerDays, ".");
    EXPECT_EQ(PanelShown(f), (QStringList{"183.0", ".501", ".", ".499"}));
    const int beeps = ht::BeepCount();
    ht::PressKey(f.PayerDays, keys::Tab);
    EXPECT_EQ(PanelShown(f), (QStringList{"183.0", ".501", "182.0", ".499"}));
    EXPECT_EQ(ht::BeepCount() - beeps, 1);
    EXPECT_EQ(BoxCount(), 0u);
    // The keyboard back in the box gone back, its text selected for what is typed next.
    EXPECT_EQ(f.ActiveControl(), &f.PayerDays);
    EXPECT_TRUE(ReadyToRetype(f.PayerDays));
    ht::TypeInto(f.PayerDays, "100");
    EXPECT_EQ(PanelShown(f), (QStringList{"265.0", ".726", "100", ".274"}));

    // Texts the program writes while a box has the keyboard (a case read, the panel cleared)
    // stand when the user leaves the box without an edit.
    ht::Click(f.PercentOfTimeValue);
    // Texts written from code while PercentOfTimeValue has the keyboard are not edits, so leaving
    // it with Tab keeps the empty panel.
    for (TextBox* b : {&f.ClaimDays, &f.PercentOfTimeValue, &f.PayerDays, &f.PayerPerCent})
        b->SetText(QString());
    ht::PressKey(f.PercentOfTimeValue, keys::Tab);
    EXPECT_EQ(PanelShown(f), (QStringList{"", "", "", ""}));
}

TEST_F(SharedCustodyTest, FractionsOutsideTheYearAreEmptied)
{
    struct Case {
        TextBox Form1::*box;
        const char* text;
        const char* message;  // nullptr: accepted
    };
    const char* claim = "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)";
    const char* other = "Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A Decimal)";
    // "5e-1" is refused even though it equals .5, so exponent notation is not accepted. "." and
    // empty raise nothing, and 1 is accepted as the top of the range.
    const Case cases[] = {
        {&Form1::PayerPerCent, "1.2", other}, {&Form1::PercentOfTimeValue, "-.1", claim},
        {&Form1::PercentOfTimeValue, "abc", claim}, {&Form1::PayerPerCent, "5e-1", other},
        {&Form1::PayerPerCent, ".", nullptr}, {&Form1::PayerPerCent, "", nullptr},
        {&Form1::PercentOfTimeValue, "1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DiscardAllForms();
        ht::ClearLog();
        Form1& f = SharedCase("2");
        (f.*c.box).SetText("0.5");
        if (c.message != nullptr)
            AnswerOk();
        (f.*c.box).SetText(c.text);
        if (c.message != nullptr) {
            EXPECT_EQ(LastBox().title, "Entry Error");
            EXPECT_EQ(LastBox().text, c.message);
            EXPECT_EQ(FocusName(), (f.*c.box).Name());
            EXPECT_EQ((f.*c.box).Text(), "");
        } else {
            EXPECT_EQ(BoxCount(), 0u);
        }
    }
}

} // namespace

namespace {

TEST_F(CustodyLayoutTest, SkillsTableButtonOpensTheTableBesideTheCaseWindow)
{
    Form1& f = form();
    // The skills-table button loads Form2 and shows it modelessly, so the case window still takes
    // typing, as the EdSkillScore entry below checks.
    ht::Click(f.EdSkillsCommand);
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form2")));
    EXPECT_TRUE(FindForm(QStringLiteral("Form2"))->Visible());
    EXPECT_FALSE(FindForm(QStringLiteral("Form2"))->IsModalShown());
    // Not modal: the case window takes typing while the table is up.
    ht::TypeInto(f.EdSkillScore, QStringLiteral("7"));
    EXPECT_EQ(f.EdSkillScore.Text(), QStringLiteral("7"));
}

} // namespace
