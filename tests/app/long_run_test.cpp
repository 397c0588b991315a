// Long runs of both animations, their ticks called directly: time at "4 Monate" backwards past
// JD 0 (before 4713 BC) and forwards past the year 9999, the year animation through both of its
// turns. Every position stays finite, nothing throws, and memory does not grow with the run.
#include "tests/support/window_fixture.h"

#include "core/calendar.h"
#include "core/time_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>

#include <cmath>
#include <fstream>

namespace {
// The resident memory of this process in MiB (Linux).
double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096.0 / (1024.0 * 1024.0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false; // the sanitizer holds freed memory back on purpose
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

class LongRunTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->resize(320, 260); // a small window: thousands of whole frames in a few seconds
        QApplication::processEvents();
        form->setClockSource([] { return QTime(21, 0); });
        state().objectClassShown.fill(true);
    }
    void startTimeAt(QDate date, int followItem, bool backwards)
    {
        child<QDateEdit>("dateField")->setDate(date);
        for (int i = 0; i < 8; ++i)
            form->increaseSpeed(); // up to "4 Monate"
        ASSERT_EQ(state().timeStep, 64.0);
        if (backwards)
            form->reverseTime();
        auto* followBox = child<QComboBox>("followBox");
        followBox->setCurrentIndex(followItem);
        form->toggleTimeAnimation();
        ASSERT_TRUE(state().animating);
    }
    double instant() const
    {
        const ChartState& s = form->chartState();
        return JulianDayFromDate(s.dateYear, s.dateMonth, s.dateDay) + 21 / 24.0 + s.timeOffset;
    }
    void requireFinite()
    {
        ASSERT_TRUE(std::isfinite(state().centreRa) && std::isfinite(state().centreDec))
            << "at JD " << instant();
        ASSERT_FALSE(form->animationFrame().isNull());
    }
};
} // namespace

TEST_F(LongRunTest, TimeRunsBackwardsPastJulianDayZeroFollowingPluto)
{
    // From the year 1 the animation would need 27,000 ticks to reach JD 0; it starts 1,500
    // ticks before it instead, by the offset those ticks would have built up, and runs as far
    // past it.
    startTimeAt(QDate(1, 3, 1), 9, true); // 1 March of the year 1, following "Pluto"
    state().timeOffset = std::floor((1500 * 64.0 - instant()) / 64.0) * 64.0;
    double memoryAfterWarmUp = 0;
    int ticks = 0;
    for (; ticks < 3000; ++ticks) {
        ASSERT_NO_THROW(form->animationTick());
        if (ticks % 250 == 0)
            requireFinite();
        if (ticks == 1000)
            memoryAfterWarmUp = residentMiB();
    }
    requireFinite();
    EXPECT_LT(instant(), -90000.0);
    int year = 0, month = 0, day = 0;
    DateFromJulianDay(instant(), year, month, day);
    EXPECT_LT(year, -4712); // 1 January -4712 of the Julian calendar is JD 0.5
    EXPECT_GT(year, -5000);
    EXPECT_NE(DateStampText(instant()).find(std::to_string(year)), std::string::npos);
    if (kMemoryIsMeasurable) {
        EXPECT_LT(residentMiB() - memoryAfterWarmUp, 16.0) << "memory grows with the run";
    }
}

TEST_F(LongRunTest, TimeRunsForwardsPastTheYear9999FollowingTheMoon)
{
    startTimeAt(QDate(9999, 6, 1), 11, false);
    for (int tick = 0; tick < 400; ++tick) {
        ASSERT_NO_THROW(form->animationTick());
        requireFinite();
    }
    int year = 0, month = 0, day = 0;
    DateFromJulianDay(instant(), year, month, day);
    EXPECT_GE(year, 10069);
}

TEST_F(LongRunTest, TheYearAnimationTurnsAtBothEnds)
{
    auto* yearField = child<QLineEdit>("yearField");
    child<QCheckBox>("yearCheckBox")->click();
    ASSERT_TRUE(state().precessionOn);
    yearField->setText("19990");
    form->toggleYearAnimation();
    auto* yearAnimationTimer = form->findChild<QTimer*>("yearAnimationTimer");
    ASSERT_TRUE(yearAnimationTimer->isActive());

    QStringList years;
    for (int tick = 0; tick < 6; ++tick) {
        form->yearAnimationTick();
        years << yearField->text();
    }
    EXPECT_EQ(years, QStringList({"19995", "20000", "20005", "20000", "19995", "19990"}));

    // The other end: the field typed over while the animation runs downwards.
    yearField->setText("-19990");
    years.clear();
    for (int tick = 0; tick < 6; ++tick) {
        form->yearAnimationTick();
        years << yearField->text();
    }
    EXPECT_EQ(years, QStringList({"-19995", "-20000", "-20005", "-20000", "-19995", "-19990"}));
    for (const StarRecord& star : form->starTable())
        ASSERT_TRUE(std::isfinite(star.ra) && std::isfinite(star.dec));
    EXPECT_EQ(state().chartYear, -19990);
}
