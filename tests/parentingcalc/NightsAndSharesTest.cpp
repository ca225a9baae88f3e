// The what-if tool's rest of the year, worked out from the nights typed for one party: it makes up
// the year with them for every text with up to three decimals (as the case window's SplitFrom
// does), and a rest shown to two decimals reads back as the rest itself whenever the typed nights
// have no more than two, so that such nights are computed with exactly the figures shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "parentingcalc/NightsAndShares.h"

namespace {

using parentingcalc::TimeFigure;

// The figure a box holding `text` reads as.
double Read(const std::string& text)
{
    const std::optional<double> value = parentingcalc::TimeFigureValue(TimeFigure::ClaimNights, text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(-1.0);
}

std::string WithDecimals(int thousandths, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, thousandths / 1000.0);
    return text;
}

TEST(NightsAndShares, EveryNightsTextWithThreeDecimalsAndItsRestMakeUpTheYear)
{
    int refused = 0;
    for (int thousandths = 0; thousandths <= 365000; ++thousandths) {
        const std::string text = WithDecimals(thousandths, 3);
        const double nights = Read(text);
        const float rest = parentingcalc::RestOfYear(nights);
        const bool whole = parentingcalc::MakeUpTheYear(static_cast<float>(nights), rest) &&
                           parentingcalc::MakeUpTheYear(rest, static_cast<float>(nights));
        if (!whole || !parentingcalc::InRange(TimeFigure::PayerNights, rest)) {
            if (++refused <= 5)
                ADD_FAILURE() << text << " leaves " << rest;
        }
        // The case window's split from the same nights makes up the year too.
        for (const TimeFigure given : {TimeFigure::ClaimNights, TimeFigure::PayerNights}) {
            const parentingcalc::TimeSplit s = parentingcalc::SplitFrom(given, static_cast<float>(nights));
            if (!parentingcalc::MakeUpTheYear(s.ClaimNights, s.PayerNights) && ++refused <= 5)
                ADD_FAILURE() << text << " split as the case window splits it";
        }
    }
    EXPECT_EQ(refused, 0);
}

// The rest shown to two decimals reads back as the rest, to the last bit, for every text with at
// most two decimals: the figures those nights are computed with are the ones shown, a rest on a
// band edge stays on it.
TEST(NightsAndShares, ARestShownToTwoDecimalsReadsBackAsTheRestItself)
{
    int differing = 0;
    for (int hundredths = 0; hundredths <= 36500; ++hundredths) {
        const std::string text = WithDecimals(hundredths * 10, 2);
        const double nights = Read(text);
        const float rest = parentingcalc::RestOfYear(nights);
        const std::string shown = parentingcalc::RestOfYearText(static_cast<float>(nights));
        if (static_cast<float>(Read(shown)) != rest && ++differing <= 5)
            ADD_FAILURE() << text << " shows " << shown << " for a rest of " << rest;
    }
    EXPECT_EQ(differing, 0);

    struct Case {
        const char* typed;
        const char* shown;
        double rest;
    };
    const Case cases[] = {
        {"256", "109.00", 109},  // the last night of a band
        {"271", "94.00", 94},
        {"243.333", "121.67", 121.667},
        {"100.123", "264.88", 264.877},
        {"0.004", "365.00", 364.996},
        {"182.5", "182.50", 182.5},
        {"365", "0.00", 0},
        {"0", "365.00", 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const double nights = Read(c.typed);
        EXPECT_EQ(parentingcalc::RestOfYearText(static_cast<float>(nights)), c.shown);
        EXPECT_EQ(parentingcalc::RestOfYear(nights), static_cast<float>(c.rest));
    }
}

} // namespace
