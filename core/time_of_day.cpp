#include "core/time_of_day.h"

#include "core/time_model.h"
#include "core/wording.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int kMinutesPerDay = 24 * 60;

std::string clockText(int minutesOfDay)
{
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", minutesOfDay / 60, minutesOfDay % 60);
    return text;
}

int floorDiv(int a, int b)
{
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}
} // namespace

TimeOfDay ChartTimeOfDay(const std::optional<TimeOfDay>& set, TimeOfDay clock)
{
    return set ? *set : clock;
}

ClockReading ChartClockReading(const std::optional<TimeOfDay>& set, TimeOfDay clock, bool zoneTime,
                               const std::function<int(TimeOfDay)>& zoneOffsetAt)
{
    const TimeOfDay time = ChartTimeOfDay(set, clock);
    return ClockReading{time.hour, time.minute, zoneTime && zoneOffsetAt ? zoneOffsetAt(time) : 0};
}

TimeOfDay StepTimeOfDay(TimeOfDay from, int minutes, int& dayShift)
{
    const int total = from.hour * 60 + from.minute + minutes;
    dayShift = floorDiv(total, kMinutesPerDay);
    const int ofDay = total - dayShift * kMinutesPerDay;
    return TimeOfDay{ofDay / 60, ofDay % 60};
}

std::string ChartTimeText(TimeOfDay time, bool zoneTime, int utcOffsetMinutes)
{
    const int shown = time.hour * 60 + time.minute;
    if (!zoneTime)
        return Filled(Wording("TimeOfDay", "Zeit %1 UT"), {clockText(shown)});
    const int ut = ((shown - utcOffsetMinutes) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return Filled(Wording("TimeOfDay", "Zeit %1 (%2 UT)"), {clockText(shown), clockText(ut)});
}

std::string AnimationStampText(double jd, double stepDays)
{
    if (stepDays >= 1.0)
        return DateStampText(jd);
    // The instant to the nearest whole minute (20:59:59.9 is 21:00, 23:59:40 the next day's 0:00);
    // Julian Dates begin at noon, so the day of the minute count begins half a day later.
    const long long minutesSinceDayStart = std::llround((jd + 0.5) * kMinutesPerDay);
    const long long day = minutesSinceDayStart / kMinutesPerDay - (minutesSinceDayStart % kMinutesPerDay < 0 ? 1 : 0);
    const int minutes = static_cast<int>(minutesSinceDayStart - day * kMinutesPerDay);
    return DateStampText(static_cast<double>(day)) + clockText(minutes) + " ";
}
