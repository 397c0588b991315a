// Numbers in the boxes and the status line follow the language in use; right ascension keeps
// its short form in both.
#include "core/number_text.h"
#include "core/status_line.h"
#include "core/wording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::string AsWritten(const char*, const char* german) { return german; }

TEST(NumberText, DecimalSignFollowsTheLanguage)
{
    const struct {
        double value;
        int decimals;
        const char* german;
        const char* english;
    } cases[] = {
        {9.16894, 4, "9,1689", "9.1689"},   // a planet's distance in AU
        {-2.6, 1, "-2,6", "-2.6"},          // a magnitude below zero
        {0.8, 2, "0,80", "0.80"},           // the zoom
        {384400.4, 0, "384400", "384400"},  // no decimals, no sign
        {std::numeric_limits<double>::quiet_NaN(), 1, "0,0", "0.0"},
        {std::numeric_limits<double>::infinity(), 2, "0,00", "0.00"},
    };
    for (const auto& c : cases) {
        SetWording(Language::German, nullptr);
        EXPECT_EQ(DecimalText(c.value, c.decimals), c.german) << c.value;
        SetWording(Language::English, AsWritten);
        EXPECT_EQ(DecimalText(c.value, c.decimals), c.english) << c.value;
    }
    SetWording(Language::German, nullptr);
}

TEST(NumberText, RightAscensionInHoursMinutesAndSecondsWithTwoDigits)
{
    const struct {
        double hours;
        const char* text;
    } cases[] = {
        {0.5347222, "0h32m05s"},          // 0h 32m 05s exactly (0.5347222 h = 1925 s)
        {5.5880556, "5h35m17s"},          // M 42
        {23.9999, "0h00m00s"},            // rounds up past 24h into the next day
        {-0.5, "23h30m00s"},              // taken into the day
        {24.0, "0h00m00s"},
        {std::nan(""), "0h00m00s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RightAscensionText(c.hours), c.text) << c.hours;
}

TEST(NumberText, StatusLineSpeaksTheNumbersOfItsLanguage)
{
    ChartState state;
    state.zoom = 0.8;
    state.magLimit = 6.0;
    SetWording(Language::English, AsWritten);
    const std::string english = StatusLineText(state, false, 0.0, 0.0);
    SetWording(Language::German, nullptr);
    const std::string german = StatusLineText(state, false, 0.0, 0.0);
    EXPECT_NE(english.find("Zoom 0.80"), std::string::npos) << english;
    EXPECT_NE(english.find(" 6.0 mag"), std::string::npos) << english;
    EXPECT_NE(german.find("Zoom 0,80"), std::string::npos) << german;
    EXPECT_NE(german.find(" 6,0 mag"), std::string::npos) << german;
}

} // namespace
