// The chart instant: the chart date at the clock's hour and minute, plus the animation offset.
#include "core/calendar.h"
#include "core/chart_instant.h"

#include <gtest/gtest.h>

TEST(ChartInstant, AddsTheClocksHourAndMinuteAndTheOffsetToTheChartDate)
{
    ChartState state;
    state.dateYear = 2004;
    state.dateMonth = 10;
    state.dateDay = 29;
    const double day = JulianDayFromDate(2004, 10, 29);
    EXPECT_EQ(ChartInstantAt(state, 14, 37), day + 14 / 24.0 + 37 / 1440.0);
    EXPECT_EQ(ChartInstantAt(state, 0, 0), day);

    state.timeOffset = -3.25;
    EXPECT_EQ(ChartInstantAt(state, 14, 37), day + 14 / 24.0 + 37 / 1440.0 - 3.25);
    EXPECT_EQ(ClockInstantAt(state, 14, 37), day + 14 / 24.0 + 37 / 1440.0);
}
