#include "core/angle_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// Whole number (already rounded) as decimal digits without exponent.
std::string WholeDigits(double n)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", n);
    return buffer;
}

std::string FormatSexagesimal(double x, const char* unitSign)
{
    if (!std::isfinite(x)) x = 0.0;
    const bool negative = x < 0.0;
    const double a = std::fabs(x);
    double d = std::trunc(a);
    const double mFull = std::fabs(a - d) * 60.0;
    double m = std::trunc(mFull);
    double s = std::nearbyint(std::fabs(mFull - m) * 60.0);  // halves to even
    if (s == 60.0) {
        s = 0.0;
        m += 1.0;
        if (m == 60.0) {
            m = 0.0;
            d += 1.0;
        }
    }
    std::string text;
    if (negative) text += '-';
    text += WholeDigits(d);
    text += unitSign;
    text += WholeDigits(m);
    text += '\'';
    text += WholeDigits(s);
    text += '"';
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips one UTF-8 character at pos: its first byte and the continuation bytes after it.
std::size_t SkipCharacter(std::string_view text, std::size_t pos)
{
    if (pos >= text.size()) return pos;
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

// The value of a run of decimal digits (as a double, so that no length can overflow).
double DigitsValue(std::string_view digits)
{
    double value = 0.0;
    for (char c : digits) value = value * 10.0 + (c - '0');
    return value;
}

// A plain decimal number with optional leading blanks, sign and exponent; 0 if none.
double ReadDecimal(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Only digits or a point may follow the sign (from_chars would also take "inf" or "nan").
    if (pos >= text.size() || !(IsDigit(text[pos]) || text[pos] == '.')) return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + pos, text.data() + text.size(), value,
                                        std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

}  // namespace

std::string FormatDegrees(double x) { return FormatSexagesimal(x, "\xC2\xB0"); }

std::string FormatHours(double x) { return FormatSexagesimal(x, "h"); }

double ParseAngle(const std::string& text)
{
    const std::string_view s(text);
    if (s.empty()) return 0.0;
    if (s.find('.') != std::string_view::npos) return ReadDecimal(s);

    std::size_t pos = 0;
    double sign = 1.0;
    if (s[0] == '-') {
        sign = -1.0;
        pos = 1;
    }

    // First number: the run of digits, "+" and "-"; its well-formed start is an optional sign
    // and the digits after it.
    const std::size_t runStart = pos;
    while (pos < s.size() && (IsDigit(s[pos]) || s[pos] == '+' || s[pos] == '-')) ++pos;
    const std::string_view run = s.substr(runStart, pos - runStart);
    double first = 0.0;
    {
        std::size_t k = 0;
        double firstSign = 1.0;
        if (k < run.size() && (run[k] == '+' || run[k] == '-')) {
            firstSign = run[k] == '-' ? -1.0 : 1.0;
            ++k;
        }
        const std::size_t digitsStart = k;
        while (k < run.size() && IsDigit(run[k])) ++k;
        first = firstSign * DigitsValue(run.substr(digitsStart, k - digitsStart));
    }
    pos = SkipCharacter(s, pos);

    // Second and third numbers: runs of digits.
    std::size_t start = pos;
    while (pos < s.size() && IsDigit(s[pos])) ++pos;
    const double second = DigitsValue(s.substr(start, pos - start));
    pos = SkipCharacter(s, pos);
    start = pos;
    while (pos < s.size() && IsDigit(s[pos])) ++pos;
    const double third = DigitsValue(s.substr(start, pos - start));

    const double result = sign * (first + second / 60.0 + third / 3600.0);
    return std::isfinite(result) ? result : 0.0;
}
