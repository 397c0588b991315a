#include "core/calendar.h"

#include <cmath>

// The classical calendar algorithm with its whole-number parts taken as floor instead of
// truncation: for the positive arguments of the years from -4711 on the two agree, and floor
// keeps the four-year cycle of the Julian calendar intact below, so that negative Julian Dates
// convert correctly as well.

double JulianDayFromDate(int year, int month, int day)
{
    double y = static_cast<double>(year) + 4712.0;
    double m = static_cast<double>(month) + 1.0;
    if (month <= 2) {
        y -= 1.0;
        m += 12.0;
    }
    double b = -63.5;
    const long long dateKey = static_cast<long long>(year) * 10000 + static_cast<long long>(month) * 100 + day;
    if (dateKey >= 15821015) {  // 15 October 1582 or later: Gregorian calendar
        const double a = std::floor((y + 88.0) / 100.0);
        b = b + 38.0 - a + std::floor(a / 4.0);
    }
    return std::floor(365.25 * y) + std::floor(30.6001 * m) + day + b;
}

void DateFromJulianDay(double jd, int& year, int& month, int& day)
{
    constexpr double kLimit = 1e11;
    if (!std::isfinite(jd)) jd = std::isinf(jd) ? std::copysign(kLimit, jd) : 0.0;
    if (jd > kLimit) jd = kLimit;
    if (jd < -kLimit) jd = -kLimit;

    const double z = std::floor(jd + 0.5);
    double a = z;
    if (z >= 2299161.0) {  // from 15 October 1582 on: Gregorian calendar
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1.0 + alpha - std::floor(alpha / 4.0);
    }
    const double b = a + 1524.0;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    day = static_cast<int>(b - d - std::floor(30.6001 * e));
    month = static_cast<int>(e < 14.0 ? e - 1.0 : e - 13.0);
    year = static_cast<int>(month > 2 ? c - 4716.0 : c - 4715.0);
}
