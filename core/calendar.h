#pragma once
// Conversions between calendar dates and Julian Dates (no Qt).

// Julian Date of 0 h of the calendar date year-month-day (astronomical years, year 0 = 1 BC).
// Dates from 15 October 1582 on are Gregorian, earlier ones Julian (the dates 5 to 14 October
// 1582 are taken as Julian). Correct for every year, also before -4712 (negative Julian Dates).
double JulianDayFromDate(int year, int month, int day);

// The calendar date on which the instant jd falls; the fraction of the day is dropped. Correct
// for negative Julian Dates too (proleptic Julian calendar). Instants beyond +-1e11 days (about
// 270 million years) are taken as +-1e11; a non-finite jd is taken as 0.
void DateFromJulianDay(double jd, int& year, int& month, int& day);
