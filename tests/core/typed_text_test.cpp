// What the user types: names looked up whatever the locale, and dates in the program's calendar.
#include "catalogue/catalogues.h"
#include "core/calendar.h"
#include "core/case_fold.h"
#include "core/places.h"
#include "core/search.h"
#include "core/typed_date.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {
// Switches the C library to a Turkish locale for one test, where the machine has one: there
// tolower('I') is not 'i' (it stays 'I' under UTF-8 and becomes the dotless ı under ISO-8859-9).
class TurkishLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current ? current : "C";
        for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR.ISO-8859-9", "tr_TR"})
            if (std::setlocale(LC_ALL, name))
                return;
        GTEST_SKIP() << "no Turkish locale on this machine (locale-gen tr_TR.UTF-8 provides one)";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};
} // namespace

TEST(FoldCase, FoldsAsciiAndLatinCapitalsOnly)
{
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_EQ(FoldAsciiLetter(c), static_cast<char>(c + 32)) << c;
    for (const char c : {'a', 'z', '@', '[', '`', '{', '0', ' '})
        EXPECT_EQ(FoldAsciiLetter(c), c) << c;
    const std::pair<std::string, std::string> cases[] = {
        {"SIRIUS", "sirius"},
        {"MÜNCHEN", "münchen"},
        {"ÄÖÜ äöü ß", "äöü äöü ß"},
        {"ÀÉÎÑÞ", "àéîñþ"},
        {"×", "×"},                                   // U+00D7 is no letter
        {"İSTANBUL", "İstanbul"},                     // U+0130 lies outside Latin-1: kept
        {std::string("AB\xC3"), std::string("ab\xC3")}, // broken UTF-8 at the end: kept, not read past
        {std::string("\xC3\xC3" "A"), std::string("\xC3\xC3" "a")},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldCase(text), folded) << text;
}

TEST_F(TurkishLocale, SearchAndPlacesFoldTheDottedI)
{
    EXPECT_TRUE(MatchesSearch("Sirius", "SIRIUS"));
    EXPECT_TRUE(MatchesSearch("Beteigeuze", "BETEIGEUZE"));
    EXPECT_EQ(FoldForSearch("ISTANBUL"), "istanbul");
    EXPECT_GE(PlaceIndexByName("ISTANBUL"), 0);
    EXPECT_EQ(PlaceIndexByName("INNSBRUCK"), PlaceIndexByName("Innsbruck"));
    EXPECT_EQ(PlaceIndexByName("BIELEFELD"), PlaceIndexByName("Bielefeld"));
    EXPECT_EQ(PlaceIndexByName("GÖRLITZ"), PlaceIndexByName("Görlitz"));
}

TEST_F(TurkishLocale, CatalogueStreamsAreFoundByAnUpperCaseName)
{
    const EmbeddedStream& star4 = EmbeddedStreams().front();
    const std::vector<EmbeddedStream> streams{{"milkyway", star4.data, star4.size, star4.inflatedSize}};
    EXPECT_FALSE(InflateResource("MILKYWAY", streams).empty());
}

TEST(TypedDate, ExistsInTheProgramsCalendar)
{
    struct Case { const char* iso; bool valid; const char* why; };
    const Case cases[] = {
        {"1500-02-29", true, "Julian leap year (every fourth year before the reform)"},
        {"1500-02-30", false, "February never has 30 days"},
        {"1582-10-04", true, "the last Julian day"},
        {"1582-10-05", false, "dropped by the reform"},
        {"1582-10-10", false, "dropped by the reform"},
        {"1582-10-14", false, "dropped by the reform"},
        {"1582-10-15", true, "the first Gregorian day"},
        {"1582-10-31", true, "October 1582 still ends on the 31st"},
        {"1700-02-29", false, "Gregorian: a century year not divisible by 400"},
        {"1600-02-29", true, "Gregorian: divisible by 400"},
        {"1000-02-29", true, "Julian: every century year is a leap year"},
        {"2024-02-29", true, "ordinary leap year"},
        {"2023-02-29", false, "no leap year"},
        {"0001-01-01", true, "the first year"},
        {"1-1-1", true, "short forms"},
        {"9999-12-31", true, "the last year"},
        {"0000-12-31", false, "year 0 lies outside 1 to 9999"},
        {"10000-01-01", false, "five-digit year"},
        {"2024-13-01", false, "month 13"},
        {"2024-00-10", false, "month 0"},
        {"2024-04-31", false, "April has 30 days"},
        {"2024-04-00", false, "day 0"},
        {" 2024-04-30 ", true, "blanks around"},
        {"2024-4-30x", false, "trailing text"},
        {"-2024-04-30", false, "a sign"},
        {"2024/04/30", false, "wrong separator"},
        {"2024-04", false, "no day"},
        {"", false, "empty"},
    };
    for (const Case& c : cases) {
        CalendarDate date;
        EXPECT_EQ(ReadIsoDate(c.iso, date), c.valid) << c.iso << ": " << c.why;
    }
    CalendarDate date;
    ASSERT_TRUE(ReadIsoDate("1500-02-29", date));
    EXPECT_EQ(date.year, 1500);
    EXPECT_EQ(date.month, 2);
    EXPECT_EQ(date.day, 29);
}

TEST(TypedDate, GermanFormReadsDayMonthYear)
{
    struct Case { const char* text; bool valid; int year, month, day; };
    const Case cases[] = {
        {"29.02.1500", true, 1500, 2, 29}, {"4.10.1582", true, 1582, 10, 4}, {"15.10.1582", true, 1582, 10, 15},
        {"5.10.1582", false, 0, 0, 0},    {"29.2.1700", false, 0, 0, 0},   {"1.1.1", true, 1, 1, 1},
        {"31.12.9999", true, 9999, 12, 31}, {"1.1.10000", false, 0, 0, 0}, {"1.1.", false, 0, 0, 0},
        {"2024-02-29", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CalendarDate date;
        ASSERT_EQ(ReadGermanDate(c.text, date), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(date.year, c.year) << c.text;
            EXPECT_EQ(date.month, c.month) << c.text;
            EXPECT_EQ(date.day, c.day) << c.text;
        }
    }
}

TEST(TypedDate, EveryValidDateIsADayOfTheCalendarConversion)
{
    // Each date the reader takes converts to a Julian Date and back to itself, and consecutive
    // dates lie one day apart, across the reform too (4 October 1582 is followed by the 15th).
    double previous = JulianDayFromDate(1, 1, 1) - 1.0;
    for (int year : {1, 4, 100, 1500, 1581, 1582, 1583, 1600, 1700, 1900, 2000, 9999}) {
        previous = JulianDayFromDate(year, 1, 1) - 1.0;
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                if (!IsCalendarDate(year, month, day))
                    continue;
                const double jd = JulianDayFromDate(year, month, day);
                EXPECT_DOUBLE_EQ(jd, previous + 1.0) << year << "-" << month << "-" << day;
                int y = 0, m = 0, d = 0;
                DateFromJulianDay(jd, y, m, d);
                EXPECT_EQ(y * 10000 + m * 100 + d, year * 10000 + month * 100 + day);
                previous = jd;
            }
        int y = 0, m = 0, d = 0;
        DateFromJulianDay(previous + 1.0, y, m, d);
        EXPECT_EQ(y, year + 1) << "the year " << year << " has all its days";
    }
}
