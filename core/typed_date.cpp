#include "core/typed_date.h"

#include <vector>

namespace {
bool isLeapYear(int year)
{
    if (year <= 1582)
        return year % 4 == 0; // Julian: the years 1 .. 1582 are positive here
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Splits the text (blanks around it dropped) at the separator into runs of digits of the given
// greatest lengths; false when a part is empty, too long or holds anything but a digit.
bool readParts(const std::string& text, char separator, const std::vector<std::size_t>& maxDigits, std::vector<int>& parts)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    parts.clear();
    std::size_t i = begin;
    for (std::size_t k = 0; k < maxDigits.size(); ++k) {
        if (k > 0) {
            if (i >= end || text[i] != separator)
                return false;
            ++i;
        }
        int value = 0;
        std::size_t digits = 0;
        while (i < end && text[i] >= '0' && text[i] <= '9') {
            if (++digits > maxDigits[k])
                return false;
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        if (digits == 0)
            return false;
        parts.push_back(value);
    }
    return i == end;
}

bool takeDate(int year, int month, int day, CalendarDate& date)
{
    if (!IsCalendarDate(year, month, day))
        return false;
    date.year = year;
    date.month = month;
    date.day = day;
    return true;
}
} // namespace

int DaysInCalendarMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool IsCalendarDate(int year, int month, int day)
{
    if (year < kFirstTypedYear || year > kLastTypedYear || day < 1 || day > DaysInCalendarMonth(year, month))
        return false;
    return !(year == 1582 && month == 10 && day >= 5 && day <= 14);
}

bool ReadIsoDate(const std::string& text, CalendarDate& date)
{
    std::vector<int> parts;
    return readParts(text, '-', {4, 2, 2}, parts) && takeDate(parts[0], parts[1], parts[2], date);
}

bool ReadGermanDate(const std::string& text, CalendarDate& date)
{
    std::vector<int> parts;
    return readParts(text, '.', {2, 2, 4}, parts) && takeDate(parts[2], parts[1], parts[0], date);
}
