// The overnight-count estimate: totals worked by hand from the schedule, every check in the
// order it speaks, negative entries refused, and texts that are no figure refused in their box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "parentingcalc/OvernightEstimate.h"

namespace {

using Share = VacationShare;

// The window as it opens: 37 + 2 + 2 + 11 weeks, no other overnights, nothing chosen.
OvernightEntries Design()
{
    // 37 + 2 + 2 + 11 weeks make the 52 that the first check asks for; no school nights and no
    // vacation option are set.
    OvernightEntries e;
    e.SchoolWeeks = "37";
    e.XMassWeeks = "2";
    e.BreakWeeks = "2";
    e.SummerWeeks = "11";
    // Other overnights start at 0, since an empty box there is refused.
    e.OtherNights = "0";
    return e;
}

// Gives the window as it opens, with the school nights per fortnight and the three vacation
// options chosen.
OvernightEntries Schedule(const char* schoolNights, Share xmass, Share brk, Share summer)
{
    OvernightEntries e = Design();
    e.SchoolNights = schoolNights;
    e.XMass = xmass;
    e.Break = brk;
    e.Summer = summer;
    return e;
}

TEST(OvernightEstimate, TotalsOfTheSchedules)
{
    struct Case {
        const char* what;
        std::function<OvernightEntries()> entries;
        // The expected total; shown is the text TotalNightsText gives for it, with one decimal.
        double total;
        const char* shown;
    };
    // Under Continuation each vacation follows the school schedule, weeks / 2 × the fortnight's
    // nights: 2 weeks at 4 nights give 4, and 11 weeks give 22. Halves give 3.5 nights a week, so
    // 7 for 2 weeks and 38.5 for 11.
    const Case cases[] = {
        // 37 / 2 x 4 = 74 school nights; the vacations on the schedule: 4 + 4 + 22.
        {"continuation", [] { return Schedule("4", Share::Continuation, Share::Continuation, Share::Continuation); },
         104.0, "104.0"},
        // Halves: 7 a fortnight, 7 + 7 + 38.5.
        {"halves", [] { return Schedule("4", Share::Halves, Share::Halves, Share::Halves); }, 126.5, "126.5"},
        // Two uninterrupted weeks each: 14 own nights and (11 - 4) / 2 x 4 = 14.
        {"uninterrupted weeks",
         [] {
             // ContinuationPlus gives each parent SummerConWeeks uninterrupted weeks. Here 2 weeks
             // of 7 nights make 14, and the other 11 - 2 × 2 = 7 weeks follow the schedule, 7 / 2
             // × 4 = 14.
             OvernightEntries e = Schedule("4", Share::Continuation, Share::Continuation, Share::ContinuationPlus);
             e.SummerConWeeks = "2";
             return e;
         },
         74.0 + 4 + 4 + 28, "110.0"},
        // Typed vacation overnights and other overnights, a "$" in front and blanks around taken.
        {"typed overnights",
         [] {
             OvernightEntries e = Schedule("4", Share::Other, Share::Other, Share::Other);
             e.XMassNights = "10";
             e.BreakNights = "3.5";
             // "$40" and " 12 " are read as 40 and 12, unlike the texts that are no figure in the
             // last test.
             e.SummerNights = "$40";
             e.OtherNights = " 12 ";
             return e;
         },
         74.0 + 10 + 3.5 + 40 + 12, "139.5"},
        // A full year exactly: 259 + 14 + 14 + 77 and 1 other.
        {"365 exactly",
         [] {
             // 14 nights a fortnight is every night, so 37 / 2 × 14 = 259. Adding 14, 14 and 77
             // gives 364, and one other night reaches 365.
             OvernightEntries e = Schedule("14", Share::Continuation, Share::Continuation, Share::Continuation);
             e.OtherNights = "1";
             return e;
         },
         365.0, "365.0"},
        {"no nights", [] { return Schedule("0", Share::Continuation, Share::Continuation, Share::Continuation); },
         0.0, ".0"},
        // An empty weeks box counts 0 weeks: no uninterrupted weeks, the summer on the schedule;
        // two of them give 6 more.
        {"uninterrupted weeks left empty",
         [] { return Schedule("4", Share::Halves, Share::Halves, Share::ContinuationPlus); }, 74.0 + 7 + 7 + 22,
         "110.0"},
        {"two uninterrupted weeks",
         [] {
             OvernightEntries e = Schedule("4", Share::Halves, Share::Halves, Share::ContinuationPlus);
             e.SummerConWeeks = "2";
             return e;
         },
         74.0 + 7 + 7 + 28, "116.0"},
        {"no Christmas weeks",
         [] {
             OvernightEntries e = Schedule("4", Share::Continuation, Share::Continuation, Share::Continuation);
             e.SchoolWeeks = "39";
             // A blank weeks box counts as 0 weeks, so 39 + 0 + 2 + 11 still makes 52, and the
             // school nights become 39 / 2 × 4 = 78.
             e.XMassWeeks = " ";
             return e;
         },
         78.0 + 0 + 4 + 22, "104.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each lambda builds fresh entries, so one case's changes never reach another.
        const OvernightEstimate e = EstimateOvernights(c.entries());
        ASSERT_TRUE(e.Total.has_value()) << e.Message;
        EXPECT_DOUBLE_EQ(*e.Total, c.total);
        // Zero is shown as ".0", with no leading digit.
        EXPECT_EQ(TotalNightsText(*e.Total), c.shown);
        // An accepted estimate carries an empty message.
        EXPECT_EQ(e.Message, "");
    }
}

// Every check, each speaking only once those before it pass: the entries start with a fault
// for each, and each step mends the one just reported.
TEST(OvernightEstimate, ChecksInOrder)
{
    // Each step holds the message expected now, the box given focus, whether it beeps, and the
    // change that mends the fault before the next step. A null message marks a step that is
    // expected to pass.
    struct Step {
        const char* message;
        OvernightBox focus;
        bool beep;
        std::function<void(OvernightEntries&)> mend;
    };
    // The entries start with a fault for each check. The 36 school weeks make 51, the school
    // nights are blank and no option is chosen. The 80 summer nights are over 11 × 7 = 77, the 6
    // uninterrupted weeks are over half of 11, and the other nights are blank.
    OvernightEntries e = Design();
    e.SchoolWeeks = "36";
    e.SummerNights = "80";
    e.SummerConWeeks = "6";
    e.OtherNights = "";
    // 15 school nights exceed 14 a fortnight, 15 Christmas nights exceed 2 × 7, and 14.5 break
    // nights exceed 14. The 5.5 uninterrupted weeks are exactly half of 11 and pass. Option
    // choices focus no box.
    const Step steps[] = {
        {"The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break And "
         "Vacation Period Weeks.",
         OvernightBox::SchoolWeeks, true, [](OvernightEntries& x) { x.SchoolWeeks = "37"; }},
        {"Please Enter The Number Of Overnights Per Two-Week Period During The School Year.",
         OvernightBox::SchoolNights, true, [](OvernightEntries& x) { x.SchoolNights = "15"; }},
        {"Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More Than "
         "14 Days.",
         OvernightBox::SchoolNights, true, [](OvernightEntries& x) { x.SchoolNights = "14"; }},
        {"Please Select Option For XMass Vacation Overnights.", OvernightBox::None, true,
         [](OvernightEntries& x) { x.XMass = Share::Other; }},
        {"Please Enter The Number Of XMass Vacation Overnights.", OvernightBox::XMassNights, true,
         [](OvernightEntries& x) { x.XMassNights = "15"; }},
        {"Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per Week.",
         OvernightBox::XMassNights, true, [](OvernightEntries& x) { x.XMassNights = "14"; }},
        {"Please Select Option For School Break Overnights.", OvernightBox::None, true,
         [](OvernightEntries& x) { x.Break = Share::Other; }},
        {"Please Enter The Number Of School Break Overnights.", OvernightBox::BreakNights, true,
         [](OvernightEntries& x) { x.BreakNights = "14.5"; }},
        {"Please Enter The Number Of Overnights Per School Break Periods. It Can Not Be More Than 7 Days Per Week.",
         OvernightBox::BreakNights, true, [](OvernightEntries& x) { x.BreakNights = "14"; }},
        {"Please Select Option Of Summer Vacation Overnights.", OvernightBox::None, true,
         [](OvernightEntries& x) { x.Summer = Share::Other; }},
        {"Please Enter The Number Of Overnights Per Summer Vacation Period. It Can Not Be More Than 7 Days Per Week.",
         OvernightBox::SummerNights, true, [](OvernightEntries& x) { x.SummerNights = "77"; }},
        // The uninterrupted weeks are checked whatever the summer option, in their own box.
        {"Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be More "
         "Than 1/2 The Number Of Weeks In The Summer Vacation Period.",
         OvernightBox::SummerConWeeks, true, [](OvernightEntries& x) { x.SummerConWeeks = "5.5"; }},
        {"Please Enter The Number Of Other Possible Overnights.", OvernightBox::OtherNights, true,
         [](OvernightEntries& x) { x.OtherNights = "1"; }},
        // 259 + 14 + 14 + 77 + 1 = 365 passes; one more is refused without a beep of its own.
        {nullptr, OvernightBox::None, false, [](OvernightEntries& x) { x.OtherNights = "2"; }},
        {"Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 days.",
         OvernightBox::OtherNights, false, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message != nullptr ? step.message : "accepted");
        // The same entries are checked again after each mend, so each message can only appear once
        // every earlier check passes.
        const OvernightEstimate r = EstimateOvernights(e);
        if (step.message == nullptr) {
            ASSERT_TRUE(r.Total.has_value()) << r.Message;
            EXPECT_DOUBLE_EQ(*r.Total, 365.0);
        } else {
            EXPECT_FALSE(r.Total.has_value());
            EXPECT_EQ(r.Message, step.message);
            EXPECT_EQ(r.Focus, step.focus);
            EXPECT_EQ(r.Beep, step.beep);
        }
        // The last step has no mend, which is why it is tested before the call.
        if (step.mend)
            step.mend(e);
    }
}

TEST(OvernightEstimate, NegativeEntriesAreRefusedByTheirOwnCheck)
{
    struct Case {
        const char* what;
        std::function<void(OvernightEntries&)> set;
        const char* message;
        OvernightBox focus;
    };
    // In the weeks case, 41 - 2 + 2 + 11 = 52, yet the negative Christmas weeks still fail the
    // weeks check. A negative summer figure gets a different message from the one for more than 7
    // nights a week, and "(3)" is refused like a minus sign.
    const Case cases[] = {
        // A negative week count that balances another back to 52.
        {"school weeks", [](OvernightEntries& e) { e.SchoolWeeks = "41"; e.XMassWeeks = "-2"; },
         "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break And "
         "Vacation Period Weeks.",
         OvernightBox::SchoolWeeks},
        {"school nights", [](OvernightEntries& e) { e.SchoolNights = "-4"; },
         "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.",
         OvernightBox::SchoolNights},
        {"xmass nights", [](OvernightEntries& e) { e.XMass = Share::Other; e.XMassNights = "(3)"; },
         "Please Enter The Number Of XMass Vacation Overnights.", OvernightBox::XMassNights},
        {"break nights", [](OvernightEntries& e) { e.Break = Share::Other; e.BreakNights = "-1"; },
         "Please Enter The Number Of School Break Overnights.", OvernightBox::BreakNights},
        {"summer nights", [](OvernightEntries& e) { e.Summer = Share::Other; e.SummerNights = "-10"; },
         "Please Enter The Number Of Summer Vacation Overnights.", OvernightBox::SummerNights},
        {"uninterrupted weeks",
         [](OvernightEntries& e) { e.Summer = Share::ContinuationPlus; e.SummerConWeeks = "-1"; },
         "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be More "
         "Than 1/2 The Number Of Weeks In The Summer Vacation Period.",
         OvernightBox::SummerConWeeks},
        {"other nights", [](OvernightEntries& e) { e.OtherNights = "-20"; },
         "Please Enter The Number Of Other Possible Overnights.", OvernightBox::OtherNights},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a schedule that passes, so only the one change made by set can
        // fail it.
        OvernightEntries e = Schedule("4", Share::Continuation, Share::Continuation, Share::Continuation);
        c.set(e);
        const OvernightEstimate r = EstimateOvernights(e);
        EXPECT_FALSE(r.Total.has_value());
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(r.Focus, c.focus);
    }
}

// A box that holds no figure, or only the start of one, is never taken as 0 or as its usual
// count: the estimate stops with its box's message, the focus in that box.
TEST(OvernightEstimate, TextsThatAreNoFigureAreRefusedInTheirBox)
{
    const char* weeks = "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, "
                        "Break And Vacation Period Weeks.";
    const char* uninterrupted = "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer "
                                "Vacation. It Can Not Be More Than 1/2 The Number Of Weeks In The Summer Vacation "
                                "Period.";
    struct Case {
        const char* what;
        std::function<void(OvernightEntries&)> set;
        const char* message;
        OvernightBox focus;
    };
    // Each weeks box shares the weeks message but takes the focus itself. "2 wks" is refused even
    // with the summer on Continuation, because the uninterrupted weeks are checked whatever the
    // option.
    const Case cases[] = {
        {"school weeks 3o", [](OvernightEntries& e) { e.SchoolWeeks = "3o"; }, weeks, OvernightBox::SchoolWeeks},
        {"Christmas weeks a point", [](OvernightEntries& e) { e.XMassWeeks = "."; }, weeks, OvernightBox::XMassWeeks},
        {"break weeks two", [](OvernightEntries& e) { e.BreakWeeks = "two"; }, weeks, OvernightBox::BreakWeeks},
        {"summer weeks a dollar sign", [](OvernightEntries& e) { e.SummerWeeks = "$"; }, weeks,
         OvernightBox::SummerWeeks},
        {"school nights 4,5", [](OvernightEntries& e) { e.SchoolNights = "4,5"; },
         "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.",
         OvernightBox::SchoolNights},
        {"Christmas nights some", [](OvernightEntries& e) { e.XMassNights = "some"; },
         "Please Enter The Number Of XMass Vacation Overnights.", OvernightBox::XMassNights},
        {"break nights 5e00", [](OvernightEntries& e) { e.BreakNights = "5e00"; },
         "Please Enter The Number Of School Break Overnights.", OvernightBox::BreakNights},
        {"summer nights a minus", [](OvernightEntries& e) { e.SummerNights = "-"; },
         "Please Enter The Number Of Summer Vacation Overnights.", OvernightBox::SummerNights},
        {"uninterrupted weeks 2o",
         [](OvernightEntries& e) {
             e.Summer = Share::ContinuationPlus;
             e.SummerConWeeks = "2o";
         },
         uninterrupted, OvernightBox::SummerConWeeks},
        {"uninterrupted weeks 2 wks", [](OvernightEntries& e) { e.SummerConWeeks = "2 wks"; }, uninterrupted,
         OvernightBox::SummerConWeeks},
        {"other nights 50%", [](OvernightEntries& e) { e.OtherNights = "50%"; },
         "Please Enter The Number Of Other Possible Overnights.", OvernightBox::OtherNights},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OvernightEntries e = Schedule("4", Share::Continuation, Share::Continuation, Share::Continuation);
        c.set(e);
        const OvernightEstimate r = EstimateOvernights(e);
        EXPECT_FALSE(r.Total.has_value());
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(r.Focus, c.focus);
        // Each of these refusals beeps.
        EXPECT_TRUE(r.Beep);
    }
}

} // namespace
