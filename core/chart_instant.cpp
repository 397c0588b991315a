#include "core/chart_instant.h"

#include "core/calendar.h"

double ClockInstantAt(const ChartState& state, int hour, int minute)
{
    return JulianDayFromDate(state.dateYear, state.dateMonth, state.dateDay) + hour / 24.0 + minute / 1440.0;
}

double ChartInstantAt(const ChartState& state, int hour, int minute)
{
    return ClockInstantAt(state, hour, minute) + state.timeOffset;
}
