// The time animation on the real window: speed, direction, start and stop with their states,
// the follow box, one tick (advance, follow, frame, stamp), and the date field typed by keys.
#include "tests/support/recording_canvas.h"
#include "tests/support/window_fixture.h"

#include "app/date_field.h"
#include "app/spin_button.h"
#include "core/calendar.h"
#include "core/chart_instant.h"
#include "core/time_model.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

class TimeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->setClockSource([] { return QTime(14, 37, 59); });
    }
    QTimer* timer(const char* name) { return form->findChild<QTimer*>(name); }
    QString stepLabel() { return child<QLabel>("speedLabel")->text(); }
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Yellow pixels of an image inside a box.
int YellowPixels(const QImage& image, QRect box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 60;
        }
    return n;
}

TEST_F(TimeTest, SpeedStepsWithTheirLabelsAtBothEndsWithoutRepainting)
{
    auto* speedButtons = child<SpinButton>("speedButtons");
    const int repaints = form->repaintCount();
    EXPECT_EQ(stepLabel(), "12 Stunden");
    const char* const faster[] = {"1 Tag", "2 Tage", "4 Tage", "1 Woche", "2 Wochen", "1 Monat", "2 Monate", "4 Monate"};
    for (const char* label : faster) {
        speedButtons->upButton()->click();
        EXPECT_EQ(stepLabel(), label);
    }
    EXPECT_EQ(state().timeStep, 64.0);
    action("increaseSpeed")->trigger();
    EXPECT_EQ(state().stepIndex, 7);
    EXPECT_EQ(state().timeStep, 64.0);

    for (int i = 0; i < 17; ++i)
        action("decreaseSpeed")->trigger();
    EXPECT_EQ(stepLabel(), "1 Minute");
    EXPECT_EQ(state().timeStep, 1.0 / 2048.0);
    speedButtons->downButton()->click();
    EXPECT_EQ(state().stepIndex, -10);
    EXPECT_EQ(stepLabel(), "1 Minute");
    EXPECT_EQ(form->repaintCount(), repaints);
}

TEST_F(TimeTest, ReversingTwiceRestoresTheDirection)
{
    action("reverseTime")->trigger();
    EXPECT_EQ(state().timeDirection, -1.0);
    child<QToolButton>("reverseTimeButton")->click();
    EXPECT_EQ(state().timeDirection, 1.0);
    EXPECT_EQ(stepLabel(), "12 Stunden");
}

TEST_F(TimeTest, StartStopAndPauseFollowTheStateList)
{
    QTimer* animationTimer = timer("animationTimer");
    QTimer* yearAnimationTimer = timer("yearAnimationTimer");
    EXPECT_EQ(animationTimer->interval(), 1);
    const int repaints = form->repaintCount();

    // Stopped -> running: the year animation stops, the follow box's choice ("Venus" since the
    // start, never chosen by the user) becomes the target, the offset starts at 0.
    child<QToolButton>("yearAnimationButton")->click(); // a running year animation
    ASSERT_TRUE(yearAnimationTimer->isActive());
    state().timeOffset = 3.0;
    action("toggleTimeAnimation")->trigger();
    EXPECT_TRUE(state().animating);
    EXPECT_TRUE(animationTimer->isActive());
    EXPECT_FALSE(yearAnimationTimer->isActive());
    EXPECT_EQ(state().followTarget, 4);
    EXPECT_EQ(state().timeOffset, 0.0);
    EXPECT_TRUE(action("toggleTimeAnimation")->isChecked());

    form->animationTick();
    EXPECT_EQ(state().timeOffset, 0.25);

    // Running -> stopped, from the toolbar button.
    child<QToolButton>("timeAnimationButton")->click();
    EXPECT_FALSE(state().animating);
    EXPECT_FALSE(animationTimer->isActive());
    EXPECT_EQ(state().timeOffset, 0.0);
    EXPECT_FALSE(action("toggleTimeAnimation")->isChecked());
    form->animationTick(); // a tick that arrives after the stop does nothing
    EXPECT_EQ(state().timeOffset, 0.0);

    // Paused (animating, its timer stopped by the year animation) -> stopped.
    action("toggleTimeAnimation")->trigger();
    form->animationTick();
    child<QToolButton>("yearAnimationButton")->click(); // the year animation starts and pauses the time
    ASSERT_TRUE(yearAnimationTimer->isActive());
    ASSERT_FALSE(animationTimer->isActive());
    ASSERT_TRUE(state().animating);
    EXPECT_TRUE(action("toggleTimeAnimation")->isChecked()) << "paused, not stopped";
    action("toggleTimeAnimation")->trigger();
    EXPECT_FALSE(state().animating);
    EXPECT_EQ(state().timeOffset, 0.0);
    EXPECT_FALSE(action("toggleTimeAnimation")->isChecked());
    action("toggleTimeAnimation")->trigger();
    EXPECT_TRUE(animationTimer->isActive());
    action("toggleTimeAnimation")->trigger();

    // Nothing selected in the follow box: target 0, the centre stays.
    child<QComboBox>("followBox")->setCurrentIndex(-1);
    state().centreRa = 33.0;
    action("toggleTimeAnimation")->trigger();
    EXPECT_EQ(state().followTarget, 0);
    form->animationTick();
    EXPECT_EQ(state().centreRa, 33.0);
    action("toggleTimeAnimation")->trigger();
    EXPECT_EQ(form->repaintCount(), repaints) << "start, stop and ticks never go through repaintChart";
}

TEST_F(TimeTest, OnlyAUsersChoiceInTheFollowBoxSetsTheTarget)
{
    auto* followBox = child<QComboBox>("followBox");
    ASSERT_EQ(followBox->count(), 16);
    EXPECT_EQ(followBox->itemText(1), "\"Gegensonne\"");
    EXPECT_EQ(followBox->itemText(13), "Himmelssüdpol");
    followBox->setCurrentIndex(12); // a program's selection
    EXPECT_EQ(state().followTarget, 0);
    followBox->setFocus();
    QTest::keyClick(followBox, Qt::Key_Down); // the user's: "Himmelssüdpol"
    EXPECT_EQ(state().followTarget, 14);
    const int repaints = form->repaintCount();
    QTest::keyClick(followBox, Qt::Key_Up);
    EXPECT_EQ(state().followTarget, 13);
    EXPECT_EQ(form->repaintCount(), repaints);

    // The next tick follows the new target: the north pole.
    action("toggleTimeAnimation")->trigger();
    form->animationTick();
    EXPECT_EQ(state().centreDec, 90.0);
    action("toggleTimeAnimation")->trigger();
}

TEST_F(TimeTest, ATickPaintsOneStampedFrameInsideItself)
{
    state().dateYear = 1900;
    state().dateMonth = 3;
    state().dateDay = 1;
    state().stepIndex = 0;
    state().timeStep = 0.5;
    action("toggleTimeAnimation")->trigger();
    PaintCounter counter;
    child<QWidget>("paintBox")->installEventFilter(&counter);
    const int repaints = form->repaintCount();

    form->animationTick();
    EXPECT_EQ(counter.paints, 1) << "the frame is shown within the tick";
    EXPECT_EQ(form->repaintCount(), repaints);

    // The instant 14:37 on 1 March 1900 plus half a day: the stamp shows 2 March 1900, and the
    // centre stands on Venus for that instant.
    const double jd = JulianDayFromDate(1900, 3, 1) + 14 / 24.0 + 37 / 1440.0 + 0.5;
    EXPECT_EQ(DateStampText(jd), " 2.3.1900 ");
    double ra = 0, dec = 0;
    FollowCentre(state(), 4, jd, ra, dec); // with the window's own models
    EXPECT_EQ(state().centreRa, ra);
    EXPECT_EQ(state().centreDec, dec);

    const QImage frame = form->animationFrame();
    ASSERT_EQ(frame.size(), child<QWidget>("paintBox")->size() * frame.devicePixelRatio());
    const QRect stamp(10, 10, 70, 14);
    EXPECT_GT(YellowPixels(frame, stamp), 20) << "the yellow stamp at (10, 10)";
    EXPECT_EQ(YellowPixels(frame, QRect(0, 0, 10, 30)), 0);

    // An ordinary paint of the same state shows no stamp.
    const QImage plain = form->paintChart(frame.width(), frame.height(), 1.0);
    EXPECT_EQ(YellowPixels(plain, stamp), 0);
    action("toggleTimeAnimation")->trigger();
}

TEST_F(TimeTest, StoppingAndRepaintingReturnsTheBodiesToTheClockTime)
{
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        state().objectClassShown[static_cast<std::size_t>(i)] = true;
    state().zoom = 0.5;
    auto moonAt = [this] {
        RecordingCanvas canvas(986, 694);
        form->paintChartOn(canvas);
        std::vector<CanvasCall> symbols = canvas.callsOf(CanvasOp::DrawSymbol);
        for (const CanvasCall& c : symbols)
            if (c.symbol >= Symbol::NewMoon && c.symbol <= Symbol::WaningCrescent)
                return QPoint(c.x1, c.y1);
        return QPoint(-1, -1);
    };
    auto* followBox = child<QComboBox>("followBox");
    followBox->setCurrentIndex(15); // "Zentrum unbew."
    state().centreRa = 0.0;
    QPoint before = moonAt();
    if (before.x() < 0) { // the Moon is on the other hemisphere today
        state().centreRa = 180.0;
        before = moonAt();
    }
    ASSERT_GE(before.x(), 0);

    action("toggleTimeAnimation")->trigger();
    for (int i = 0; i < 4; ++i)
        form->animationTick(); // a day on: the Moon has moved about 13 degrees
    EXPECT_NE(moonAt(), before);
    action("toggleTimeAnimation")->trigger();
    EXPECT_EQ(moonAt(), before);
}

TEST_F(TimeTest, FollowingKeepsRunningPastJdZero)
{
    // A backward run at "4 Monate" from 1 January of the year 1 passes JD 0 after 26898 ticks;
    // start just before it.
    state().dateYear = 1;
    state().dateMonth = 1;
    state().dateDay = 1;
    state().stepIndex = 7;
    state().timeStep = 64.0;
    state().timeDirection = -1.0;
    child<QComboBox>("followBox")->setCurrentIndex(9); // "Pluto"
    action("toggleTimeAnimation")->trigger();
    state().timeOffset = -JulianDayFromDate(1, 1, 1) + 40.0;
    for (int i = 0; i < 3; ++i) {
        form->animationTick();
        EXPECT_TRUE(std::isfinite(state().centreRa));
        EXPECT_TRUE(std::isfinite(state().centreDec));
        EXPECT_GE(state().centreRa, 0.0);
        EXPECT_LT(state().centreRa, 360.0);
    }
    EXPECT_LT(ChartInstantAt(state(), 14, 37), 0.0);
    EXPECT_GT(YellowPixels(form->animationFrame(), QRect(10, 10, 90, 14)), 20);
    action("toggleTimeAnimation")->trigger();
}

TEST_F(TimeTest, AchseFestTurnsByAFifthOfADegreePerTickWhateverTheStep)
{
    child<QComboBox>("followBox")->setCurrentIndex(14);
    state().centreRa = 1.0e9;
    state().centreDec = 10.0;
    action("toggleTimeAnimation")->trigger();
    for (int i = 0; i < 3; ++i)
        form->animationTick();
    action("toggleTimeAnimation")->trigger();
    EXPECT_DOUBLE_EQ(state().centreRa, 1.0e9 + 0.6);
    EXPECT_EQ(state().centreDec, 10.0);
}

TEST_F(TimeTest, TheDateFieldTakesAWholeTypedDate)
{
    auto* dateField = child<QDateEdit>("dateField");
    struct Case { const char* typed; QDate date; };
    const Case cases[] = {
        {"01.03.1900", QDate(1900, 3, 1)},
        {"1.3.1900", QDate(1900, 3, 1)},
        {"29.10.2004", QDate(2004, 10, 29)},
        {"31.12.9999", QDate(9999, 12, 31)},
        {"01.01.0001", DayOfCalendarDate({1, 1, 1})}, // Julian: two days before Qt's Gregorian 1.1.1
    };
    for (const Case& c : cases) {
        dateField->setDate(QDate(2026, 12, 16));
        dateField->setFocus();
        const int repaints = form->repaintCount();
        QTest::keyClick(dateField, Qt::Key_A, Qt::ControlModifier); // select all, then type over it
        QTest::keyClicks(dateField, c.typed);
        QTest::keyClick(dateField, Qt::Key_Return);
        EXPECT_EQ(dateField->date(), c.date) << c.typed;
        EXPECT_EQ(state().dateYear, CalendarDateOfDay(c.date).year) << c.typed;
        EXPECT_EQ(state().dateMonth, CalendarDateOfDay(c.date).month) << c.typed;
        EXPECT_EQ(state().dateDay, CalendarDateOfDay(c.date).day) << c.typed;
        EXPECT_GT(form->repaintCount(), repaints) << c.typed;
    }

    // No year 0: a date typed with the year 0000 cannot be read and gives today, like any
    // unreadable date; letters are not taken at all, so the field keeps its date.
    struct Refused { const char* typed; QDate date; };
    const Refused refused[] = {{"01.01.0000", QDate::currentDate()}, {"xx", QDate(1987, 2, 24)}};
    for (const Refused& r : refused) {
        dateField->setDate(QDate(1987, 2, 24));
        QTest::keyClick(dateField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dateField, r.typed);
        QTest::keyClick(dateField, Qt::Key_Return);
        EXPECT_EQ(dateField->date(), r.date) << r.typed;
        EXPECT_EQ(state().dateYear, r.date.year()) << r.typed;
        EXPECT_EQ(state().dateMonth, r.date.month()) << r.typed;
        EXPECT_EQ(state().dateDay, r.date.day()) << r.typed;
    }
    // A date beyond the field's last year is held at its last day, and the chart follows.
    dateField->setDate(QDate(12000, 1, 1));
    EXPECT_EQ(dateField->date(), QDate(9999, 12, 31));
    EXPECT_EQ(state().dateYear, 9999);
    EXPECT_EQ(state().dateMonth, 12);
    EXPECT_EQ(state().dateDay, 31);

    // A date left unreadable (a year half typed) gives today, on Return or when the field is left.
    struct Partial { const char* typed; bool leave; QDate date; };
    const Partial partials[] = {
        {"01.03.19", false, QDate::currentDate()},
        {"01.03.1", true, QDate::currentDate()},
        {"7", false, QDate(1987, 2, 7)}, // a whole date: the day typed over the old one
    };
    for (const Partial& p : partials) {
        dateField->setDate(QDate(1987, 2, 24));
        dateField->setFocus();
        QTest::keyClick(dateField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dateField, p.typed);
        if (p.leave)
            child<QWidget>("yearField")->setFocus();
        else
            QTest::keyClick(dateField, Qt::Key_Return);
        EXPECT_EQ(dateField->date(), p.date) << p.typed;
        EXPECT_EQ(state().dateDay, p.date.day()) << p.typed;
    }
}

} // namespace
