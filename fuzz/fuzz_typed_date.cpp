// Typed dates: any text is a date of the program's calendar or none, in both written forms,
// and every date read converts to a Julian Date and back to itself.
#include "core/calendar.h"
#include "core/typed_date.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void check(bool read, const CalendarDate& date)
{
    if (!read)
        return;
    if (!IsCalendarDate(date.year, date.month, date.day))
        std::abort();
    int year = 0, month = 0, day = 0;
    DateFromJulianDay(JulianDayFromDate(date.year, date.month, date.day), year, month, day);
    if (year != date.year || month != date.month || day != date.day)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CalendarDate date;
    check(ReadIsoDate(text, date), date);
    CalendarDate german;
    check(ReadGermanDate(text, german), german);
    return 0;
}
