#pragma once
// The chart instant: the one Julian Date for which the Sun, the Moon and the planets of a paint
// are computed. No Qt; the caller reads the clock and passes the hour and minute it read.

#include "core/chart_state.h"

// Julian Date of the chart date at hour:minute of the clock (seconds never count), plus the
// animation's timeOffset in days. The clock's local time is taken as Universal Time, less
// utcOffsetMinutes (the zone's offset from UT at that date and time, east positive) where the
// caller knows the observer's zone; 0 leaves the clock's time as Universal Time.
double ChartInstantAt(const ChartState& state, int hour, int minute, int utcOffsetMinutes = 0);

// The same without the animation offset: the object list computes its bodies for the clock time.
double ClockInstantAt(const ChartState& state, int hour, int minute, int utcOffsetMinutes = 0);
