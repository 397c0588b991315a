#pragma once
// Dates as the user types them, read in the program's own calendar: Julian up to 4 October
// 1582, Gregorian from 15 October 1582 on (the ten days between do not exist), as the calendar
// conversions of core/calendar do. No Qt.

#include <string>

struct CalendarDate {
    int year = 0;   // 1 .. 9999
    int month = 0;  // 1 .. 12
    int day = 0;    // 1 .. 31
};

constexpr int kFirstTypedYear = 1;
constexpr int kLastTypedYear = 9999;

// The days of that month in the program's calendar (February 29 days in every fourth year up to
// 1582, then the Gregorian rule; October 1582 counts to 31 but lacks the 5th to the 14th).
int DaysInCalendarMonth(int year, int month);

// Whether the date exists in the program's calendar and lies in the years 1 to 9999.
bool IsCalendarDate(int year, int month, int day);

// "JJJJ-MM-TT" (the command line: a year of one to four digits, month and day of one or two,
// blanks around the whole allowed). False for anything else and for a date that does not exist.
bool ReadIsoDate(const std::string& text, CalendarDate& date);

// "T.M.JJJJ" (the date field: day and month of one or two digits, a year of one to four).
bool ReadGermanDate(const std::string& text, CalendarDate& date);
