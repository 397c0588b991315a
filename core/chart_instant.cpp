#include "core/chart_instant.h"

#include "core/calendar.h"

double ClockInstantAt(const ChartState& state, int hour, int minute, int utcOffsetMinutes)
{
    const double local = JulianDayFromDate(state.dateYear, state.dateMonth, state.dateDay) + hour / 24.0 + minute / 1440.0;
    return utcOffsetMinutes == 0 ? local : local - utcOffsetMinutes / 1440.0;
}

double ChartInstantAt(const ChartState& state, int hour, int minute, int utcOffsetMinutes)
{
    return ClockInstantAt(state, hour, minute, utcOffsetMinutes) + state.timeOffset;
}
