// Number texts whatever the machine's language: the patterns, the printed form and the plain
// text of numbers, and the reading of typed numbers, are the same bytes under a decimal-comma or
// the Turkish locale as under "C"; and the digits are those the C library's printf gives under
// "C", rounding included.
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

#include "../support/UserLocale.h"

#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace runtime;

namespace {

TEST(UserLocales, TheTestLocalesAreInstalledAndWriteADecimalComma)
{
    for (const char* name : {"de_DE.UTF-8", "tr_TR.UTF-8", "fr_FR.UTF-8"}) {
        const locale_t loc = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        if (loc == static_cast<locale_t>(nullptr)) {
            ADD_FAILURE() << testlocale::MissingLocale(name);
            continue;
        }
        EXPECT_STREQ(nl_langinfo_l(RADIXCHAR, loc), ",") << name;
        freelocale(loc);
    }
}

// Everything the number texts of the program are made of, for one value.
std::vector<std::string> TextsOf(double value)
{
    static const char* const patterns[] = {
        "$###,##0", "$##,###,##0", "-$##,###,##0", "$ ###,###.#0", "$ ###,##0", "##.#0%",  "###.#0%", ".##0",
        "#0.000",   "0.######",    "###.0",        "#,##0,",       "0.00",      "$####0",  "",
    };
    const float single = static_cast<float>(value);
    std::vector<std::string> out;
    for (const char* p : patterns) {
        out.push_back(Format(value, p));
        out.push_back(Format(single, p));
    }
    for (std::string s : {Str(value), Str(single), CStr(value), CStr(single), PrintedNumber(value)})
        out.push_back(s);
    return out;
}

std::vector<double> SampleValues()
{
    std::vector<double> values = {0.0,       0.5,        -0.25,   1.005,       2.675,        640.5,       3250.75,
                                  5400.4,    39009.0,    0.4015,  1234.5,      -1234.5,      12345678.0,  123456789.0,
                                  1e15,      0.00001,    -1.5e-7, 1.0 / 3.0,   9999999.5,    16777217.0,  0.285,
                                  1e-300,    1.7e308,    -0.0,    64804.8,     0.598,        558.0,       1627.0};
    std::mt19937_64 random(20240701);
    std::uniform_int_distribution<long long> cents(-1'000'000'000, 1'000'000'000);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    for (int i = 0; i < 300; ++i) {
        values.push_back(static_cast<double>(cents(random)) / 100.0);
        values.push_back(std::pow(10.0, exponent(random)));
    }
    return values;
}

TEST(UserLocales, NumberTextsAreTheSameUnderEveryLocale)
{
    const std::vector<double> values = SampleValues();
    std::vector<std::vector<std::string>> underC;
    for (double v : values)
        underC.push_back(TextsOf(v));
    for (const char* name : testlocale::kUserLocales) {
        SCOPED_TRACE(name);
        testlocale::CLocaleScope scope(name);
        ASSERT_TRUE(scope.Set());
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(TextsOf(values[i]), underC[i]) << "value " << values[i];
    }
}

TEST(UserLocales, TypedNumbersAreReadTheSameUnderEveryLocale)
{
    const char* const texts[] = {"3250.75", " .598", "1,5", "640.50", "640,50", "1.234568E+07", "-.25", "1e3", "2,5e1"};
    std::vector<double> val;
    std::vector<std::optional<double>> cdbl;
    for (const char* t : texts) {
        val.push_back(Val(t));
        cdbl.push_back(CDbl(t));
    }
    EXPECT_EQ(val[0], 3250.75);
    EXPECT_EQ(cdbl[3], 640.5);
    for (const char* name : testlocale::kUserLocales) {
        SCOPED_TRACE(name);
        testlocale::CLocaleScope scope(name);
        ASSERT_TRUE(scope.Set());
        for (size_t i = 0; i < std::size(texts); ++i) {
            EXPECT_EQ(Val(texts[i]), val[i]) << texts[i];
            EXPECT_EQ(CDbl(texts[i]), cdbl[i]) << texts[i];
        }
    }
}

// The program writes its digits with std::to_chars; under "C" they are exactly those of the C
// library's printf forms they replaced, over values of every kind, ties of decimal rounding
// included.
TEST(UserLocales, TheDigitsAreThoseOfPrintfUnderC)
{
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937_64 random(5437);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<long long> whole(-100'000'000, 100'000'000);
    std::uniform_int_distribution<int> places(0, 6);
    std::vector<double> values = {0.5, 1.5, 2.5, 0.125, 0.375, 1e22, 9.5, 99.5, 999.95, 1.005, 2.675};
    for (int i = 0; i < 40000; ++i) {
        double any;
        const std::uint64_t b = bits(random);
        std::memcpy(&any, &b, sizeof any);
        if (std::isfinite(any))
            values.push_back(any);
        // Amounts typed with cents and decimal halves, where rounding ties are near.
        values.push_back(static_cast<double>(whole(random)) / std::pow(10.0, places(random)));
        values.push_back((static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, places(random)));
        values.push_back(static_cast<double>(static_cast<float>(static_cast<double>(whole(random)) / 100.0)));
        float single;
        const std::uint32_t b32 = static_cast<std::uint32_t>(b >> 32);
        std::memcpy(&single, &b32, sizeof single);
        if (std::isfinite(single))
            values.push_back(static_cast<double>(single));
    }

    const auto newForm = [](double v, std::chars_format form, int precision) {
        char buf[512];
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, form, precision);
        return std::string(buf, r.ptr);
    };
    const auto oldForm = [](double v, const char* format, int precision) {
        char buf[512];
        std::snprintf(buf, sizeof buf, format, precision, v);
        return std::string(buf);
    };
    long long compared = 0;
    for (double v : values) {
        const double m = std::fabs(v);
        for (int significant : {7, 15}) {
            ASSERT_EQ(newForm(m, std::chars_format::scientific, significant - 1), oldForm(m, "%.*e", significant - 1))
                << v;
            ++compared;
        }
        ASSERT_EQ(newForm(v, std::chars_format::general, 9), oldForm(v, "%.*g", 9)) << v;
        if (m < 1e39) {
            ASSERT_EQ(newForm(m, std::chars_format::fixed, 0), oldForm(m, "%.*f", 0)) << v;
            ASSERT_EQ(newForm(v, std::chars_format::fixed, 40), oldForm(v, "%.*f", 40)) << v;
            compared += 2;
        }
        compared += 1;
    }
    for (int significant = 1; significant <= 39; ++significant)
        for (size_t i = 0; i < values.size(); i += 97)
            ASSERT_EQ(newForm(std::fabs(values[i]), std::chars_format::scientific, significant - 1),
                      oldForm(std::fabs(values[i]), "%.*e", significant - 1))
                << values[i] << " at " << significant;
    EXPECT_GT(compared, 500000);
}

}  // namespace
