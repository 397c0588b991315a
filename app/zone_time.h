#pragma once
// The zone time of the observer's location: the Qt time zone its zone id names, the offset that
// turns the clock's time into Universal Time, and Universal Time back into the zone's time.

#include "core/observer.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

// The time zone the record's zone id names; the computer's zone for an empty id. An id the
// zone database does not know gives an invalid zone (offset 0).
QTimeZone ZoneOf(const ObserverSettings& observer);

// Dates here are days: a QDate is one day, named in Qt's proleptic Gregorian calendar, and the
// chart date in the program's calendar (Julian before 15 October 1582) becomes one through
// DayOfCalendarDate (app/date_field.h). Never build a QDate from the chart date's year, month
// and day: before the reform that is another day, or none (29 February 1500).

// Minutes by which the zone's time is ahead of UT for the wall-clock time `time` on that day,
// daylight saving included (before the zone's clocks existed, the offset its data give then).
// A time that occurs twice (the hour the clocks go back) counts as its first occurrence, still
// in summer time; a time the clocks skip counts with the offset before the change. An invalid
// zone gives 0.
int UtcOffsetMinutesAt(const QTimeZone& zone, QDate day, QTime time);

// The instant jd (Julian Date, UT) as date and time of the zone.
QDateTime ZoneDateTime(double jd, const QTimeZone& zone);

// Julian Date (UT) of 12:00 zone time on that day: the start of that day's night.
double LocalNoonJulianDate(QDate day, const QTimeZone& zone);

// Julian Date (UT) of the start of the night the instant jd (UT) falls in, at the zone: noon
// zone time of its zone date, or of the day before when jd lies before that noon.
double NightStartJulianDate(double jd, const QTimeZone& zone);
