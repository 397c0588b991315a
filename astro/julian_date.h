#pragma once
// The Modified Julian Date of a calendar date.

// Modified Julian Date (days from 17 November 1858, 0 h) of day.month.year plus hour/24.
// Dates up to 4 October 1582 are Julian calendar dates, later ones Gregorian; the ten missing
// dates 5 to 14 October 1582 are computed with the Gregorian rule. Years are astronomical
// (year 0 = 1 BC). Divisions are real divisions truncated toward zero.
// Accuracy: exact (to the double) at J2000.0, the MJD epoch, JD 0 (-4712), the leap days of 1500
// (Julian), 1900 and 2000, both sides of the calendar reform of October 1582 and 9999 December 31
// (tests/astro/julian_date_test.cpp).
// Source: the classical calendar arithmetic (365.25-day years, the 30.6001 month term, the
// Gregorian century rule); no published constants beyond the calendar rules.
double ModifiedJulianDate(int day, int month, int year, double hour);
