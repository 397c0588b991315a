#include "astro/julian_date.h"

#include <cmath>

double ModifiedJulianDate(int day, int month, int year, double hour)
{
    // Doubles throughout, so that no integer product can overflow.
    const double dateKey = 10000.0 * year + 100.0 * month + day;
    double m = month;
    double y = year;
    if (month <= 2) {
        m += 12.0;
        y -= 1.0;
    }
    double b;
    if (dateKey <= 15821004.1)  // up to and including 4 October 1582: Julian calendar
        b = std::trunc((y + 4716.0) / 4.0) - 1181.0;
    else                        // Gregorian calendar
        b = std::trunc(y / 400.0) - std::trunc(y / 100.0) + std::trunc(y / 4.0);
    return (365.0 * y - 679004.0) + b + std::trunc(30.6001 * (m + 1.0)) + day + hour / 24.0;
}
