#include "runtime/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace runtime {

namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^point, i.e. `point` digits stand
// before the decimal point (point may be negative or exceed the digit count). Zero has no
// digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(Decimal& d)
{
    size_t last = d.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        d.digits.clear();
        d.point = 0;
    } else {
        d.digits.resize(last + 1);
    }
}

// The value rounded to `significant` digits (to nearest, as the binary value lies). to_chars
// never follows the machine's locale: the digits and the point are the same under every language.
Decimal ToDecimal(double value, int significant)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buf[64];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
    // buf: d.ddddde+XX
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = s.find('e');
    for (size_t k = 0; k < e; ++k)
        if (s[k] != '.') d.digits += s[k];
    int exponent = 0;
    const char* first = s.data() + e + 1;
    const bool negativeExponent = *first == '-';
    if (*first == '-' || *first == '+') ++first;
    std::from_chars(first, s.data() + s.size(), exponent);
    d.point = (negativeExponent ? -exponent : exponent) + 1;
    StripTrailingZeros(d);
    return d;
}

Decimal IntegerToDecimal(long long value)
{
    Decimal d;
    if (value == 0) return d;
    d.negative = value < 0;
    unsigned long long mag = d.negative ? 0ULL - static_cast<unsigned long long>(value)
                                        : static_cast<unsigned long long>(value);
    d.digits = std::to_string(mag);
    d.point = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// Rounds to `decimals` places after the point, halves away from zero.
void RoundTo(Decimal& d, int decimals)
{
    if (d.IsZero()) return;
    long long keep = static_cast<long long>(d.point) + decimals;  // digits that stay
    if (keep >= static_cast<long long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long long k = keep - 1;
        while (k >= 0 && d.digits[static_cast<size_t>(k)] == '9') {
            d.digits[static_cast<size_t>(k)] = '0';
            --k;
        }
        if (k >= 0) {
            ++d.digits[static_cast<size_t>(k)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    StripTrailingZeros(d);
}

std::string WholeDigits(const Decimal& d)
{
    if (d.point <= 0 || d.IsZero()) return {};
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.point)));
    if (static_cast<size_t>(d.point) > d.digits.size()) s.append(static_cast<size_t>(d.point) - d.digits.size(), '0');
    return s;
}

// The first `count` digits after the point.
std::string FractionDigits(const Decimal& d, int count)
{
    std::string s;
    for (int k = 0; k < count; ++k) {
        long long idx = static_cast<long long>(d.point) + k;
        char c = '0';
        if (idx >= 0 && idx < static_cast<long long>(d.digits.size())) c = d.digits[static_cast<size_t>(idx)];
        s += c;
    }
    return s;
}

// ---- the general (pattern-less) form ------------------------------------------------

// Magnitude of d in the shortest decimal form for `significant` digits; exponent form when
// the exponent is below -4 or not below `significant`.
std::string GeneralMagnitude(const Decimal& d, int significant, bool zeroBeforePoint)
{
    if (d.IsZero()) return "0";
    const int exp = d.point - 1;
    const std::string& dg = d.digits;
    if (exp < -4 || exp >= significant) {
        std::string s(1, dg[0]);
        if (dg.size() > 1) {
            s += '.';
            s += dg.substr(1);
        }
        std::string e = std::to_string(std::abs(exp));
        if (e.size() < 2) e.insert(0, 1, '0');
        return s + (exp < 0 ? "E-" : "E+") + e;
    }
    if (d.point <= 0) {
        std::string s = zeroBeforePoint ? "0." : ".";
        s.append(static_cast<size_t>(-d.point), '0');
        return s + dg;
    }
    if (static_cast<size_t>(d.point) >= dg.size()) return dg + std::string(static_cast<size_t>(d.point) - dg.size(), '0');
    return dg.substr(0, static_cast<size_t>(d.point)) + "." + dg.substr(static_cast<size_t>(d.point));
}

std::string CStrOf(const Decimal& d, int significant)
{
    std::string m = GeneralMagnitude(d, significant, true);
    return (d.negative && !d.IsZero()) ? "-" + m : m;
}

std::string StrOf(const Decimal& d, int significant)
{
    std::string m = GeneralMagnitude(d, significant, false);
    return ((d.negative && !d.IsZero()) ? "-" : " ") + m;
}

// ---- patterns ---------------------------------------------------------------------------

enum class TokKind { Literal, Digit, Point, Comma, Percent };

struct Token {
    TokKind kind;
    std::string text;  // the literal, or the placeholder character
};

std::vector<std::string_view> SplitSections(std::string_view pattern)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quoted) {
            if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(pattern.substr(start));
    return out;
}

std::vector<Token> Tokenize(std::string_view section)
{
    std::vector<Token> toks;
    bool point = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) toks.push_back({TokKind::Literal, std::string(1, section[++i])});
        } else if (c == '"') {
            size_t end = section.find('"', i + 1);
            if (end == std::string_view::npos) end = section.size();
            toks.push_back({TokKind::Literal, std::string(section.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '0' || c == '#') {
            toks.push_back({TokKind::Digit, std::string(1, c)});
        } else if (c == '.' && !point) {
            point = true;
            toks.push_back({TokKind::Point, "."});
        } else if (c == ',') {
            toks.push_back({TokKind::Comma, ","});
        } else if (c == '%') {
            toks.push_back({TokKind::Percent, "%"});
        } else {
            toks.push_back({TokKind::Literal, std::string(1, c)});
        }
    }
    return toks;
}

// The magnitude of d laid out by one section's tokens. `isZero` tells whether it rounded
// to zero.
std::string LayOut(Decimal d, std::string_view section, bool& isZero)
{
    std::vector<Token> toks = Tokenize(section);

    size_t pointAt = toks.size();
    for (size_t k = 0; k < toks.size(); ++k)
        if (toks[k].kind == TokKind::Point) pointAt = k;

    // Digit places before and after the point.
    std::vector<size_t> wholePlaces, fracPlaces;
    for (size_t k = 0; k < toks.size(); ++k) {
        if (toks[k].kind != TokKind::Digit) continue;
        (k < pointAt ? wholePlaces : fracPlaces).push_back(k);
    }

    // Commas: between whole digit places they group; right after the last whole digit
    // place (before the point or the end of the digits) they divide by 1000; elsewhere
    // they are literal.
    enum class CommaRole { Literal, Group, Scale };
    std::vector<CommaRole> commaRole(toks.size(), CommaRole::Literal);
    bool grouping = false;
    int scaleBy1000 = 0;
    if (!wholePlaces.empty()) {
        const size_t firstWhole = wholePlaces.front(), lastWhole = wholePlaces.back();
        for (size_t k = firstWhole + 1; k < std::min(pointAt, toks.size()); ++k) {
            if (toks[k].kind != TokKind::Comma) continue;
            if (k < lastWhole) {
                commaRole[k] = CommaRole::Group;
                grouping = true;
            } else {
                // Only a run of commas directly after the last whole place scales.
                bool run = true;
                for (size_t j = lastWhole + 1; j < k; ++j)
                    if (toks[j].kind != TokKind::Comma) run = false;
                if (run) {
                    commaRole[k] = CommaRole::Scale;
                    ++scaleBy1000;
                }
            }
        }
    }

    int percents = 0;
    for (const Token& t : toks)
        if (t.kind == TokKind::Percent) ++percents;
    if (!d.IsZero()) d.point += 2 * percents - 3 * scaleBy1000;

    const int nFrac = static_cast<int>(fracPlaces.size());
    int requiredFrac = 0;
    for (int k = 0; k < nFrac; ++k)
        if (toks[fracPlaces[static_cast<size_t>(k)]].text == "0") requiredFrac = k + 1;
    int requiredWhole = 0;
    for (size_t k = 0; k < wholePlaces.size(); ++k) {
        if (toks[wholePlaces[k]].text == "0") {
            requiredWhole = static_cast<int>(wholePlaces.size() - k);
            break;
        }
    }

    RoundTo(d, nFrac);
    isZero = d.IsZero();

    std::string whole = WholeDigits(d);
    if (static_cast<int>(whole.size()) < requiredWhole) whole.insert(0, static_cast<size_t>(requiredWhole) - whole.size(), '0');
    std::string frac = FractionDigits(d, nFrac);
    while (static_cast<int>(frac.size()) > requiredFrac && frac.back() == '0') frac.pop_back();

    // Whole digits to each place: from the right, one digit each, the leftmost place
    // taking whatever is left. With grouping the digits stand together at the first place.
    std::vector<std::string> placeText(toks.size());
    if (!wholePlaces.empty()) {
        if (grouping) {
            std::string g;
            const size_t n = whole.size();
            for (size_t k = 0; k < n; ++k) {
                if (k > 0 && (n - k) % 3 == 0) g += ',';
                g += whole[k];
            }
            placeText[wholePlaces.front()] = g;
        } else {
            size_t remaining = whole.size();
            for (size_t k = wholePlaces.size(); k-- > 0;) {
                if (remaining == 0) break;
                if (k == 0) {
                    placeText[wholePlaces[k]] = whole.substr(0, remaining);
                    remaining = 0;
                } else {
                    placeText[wholePlaces[k]] = std::string(1, whole[remaining - 1]);
                    --remaining;
                }
            }
        }
    }
    for (size_t k = 0; k < fracPlaces.size() && k < frac.size(); ++k) placeText[fracPlaces[k]] = std::string(1, frac[k]);

    std::string out;
    for (size_t k = 0; k < toks.size(); ++k) {
        const Token& t = toks[k];
        switch (t.kind) {
        case TokKind::Digit:
            out += placeText[k];
            break;
        case TokKind::Point:
            if (wholePlaces.empty()) out += whole;  // no whole places: the digits stand before the point
            out += '.';
            break;
        case TokKind::Comma:
            if (commaRole[k] == CommaRole::Literal) out += ',';
            break;
        case TokKind::Percent:
        case TokKind::Literal:
            out += t.text;
            break;
        }
    }
    return out;
}

std::string FormatDecimal(const Decimal& d, std::string_view pattern, int significant)
{
    if (pattern.empty()) return CStrOf(d, significant);
    std::vector<std::string_view> sections = SplitSections(pattern);
    Decimal magnitude = d;
    magnitude.negative = false;
    bool isZero = false;

    if (d.negative && sections.size() >= 2 && !sections[1].empty()) return LayOut(magnitude, sections[1], isZero);
    if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) return LayOut(magnitude, sections[2], isZero);

    std::string text = LayOut(magnitude, sections[0], isZero);
    if (d.negative && !isZero) text.insert(0, "-");
    return text;
}

// Computations never hand over infinities or NaNs on purpose; show them plainly rather
// than as a misleading 0.
std::string NonFiniteText(double value)
{
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

}  // namespace

std::string Format(double value, std::string_view pattern)
{
    if (!std::isfinite(value)) return NonFiniteText(value);
    return FormatDecimal(ToDecimal(value, 15), pattern, 15);
}

std::string Format(float value, std::string_view pattern)
{
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (pattern.empty()) return CStr(value);
    // From 10,000,000 up every float is a whole number held exactly: all of its whole digits
    // are shown, so that 12,345,678 does not come out as 12,345,680.
    int significant = 7;
    if (std::fabs(value) >= 1e7f) {
        char whole[64];
        const std::to_chars_result r = std::to_chars(whole, whole + sizeof whole, std::fabs(static_cast<double>(value)),
                                                     std::chars_format::fixed, 0);
        significant = static_cast<int>(r.ptr - whole);
    }
    return FormatDecimal(ToDecimal(value, significant), pattern, 7);
}

std::string FormatInteger(long long value, std::string_view pattern)
{
    // Whole numbers are exact; the general form keeps all their digits.
    return FormatDecimal(IntegerToDecimal(value), pattern, 20);
}

std::string Format(std::optional<double> value, std::string_view pattern)
{
    if (value) return Format(*value, pattern);
    std::vector<std::string_view> sections = SplitSections(pattern);
    if (sections.size() >= 4) {
        // The missing-value section holds literals only.
        bool zero = false;
        return LayOut(Decimal{}, sections[3], zero);
    }
    return {};
}

std::string Str(double value)
{
    if (!std::isfinite(value)) return (value < 0 ? "" : " ") + NonFiniteText(value);
    return StrOf(ToDecimal(value, 15), 15);
}
std::string Str(float value)
{
    if (!std::isfinite(value)) return (value < 0 ? "" : " ") + NonFiniteText(value);
    return StrOf(ToDecimal(value, 7), 7);
}
std::string StrInteger(long long value) { return StrOf(IntegerToDecimal(value), 20); }

std::string CStr(double value)
{
    if (!std::isfinite(value)) return NonFiniteText(value);
    return CStrOf(ToDecimal(value, 15), 15);
}
std::string CStr(float value)
{
    if (!std::isfinite(value)) return NonFiniteText(value);
    return CStrOf(ToDecimal(value, 7), 7);
}
std::string CStrInteger(long long value) { return CStrOf(IntegerToDecimal(value), 20); }

}  // namespace runtime
