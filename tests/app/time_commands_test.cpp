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
    QString stepLabel() { return child<QLabel>("P9")->text(); }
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
    auto* rx1 = child<SpinButton>("Rx1");
    const int repaints = form->repaintCount();
    EXPECT_EQ(stepLabel(), "12 Stunden");
    const char* const faster[] = {"1 Tag", "2 Tage", "4 Tage", "1 Woche", "2 Wochen", "1 Monat", "2 Monate", "4 Monate"};
    for (const char* label : faster) {
        rx1->upButton()->click();
        EXPECT_EQ(stepLabel(), label);
    }
    EXPECT_EQ(state().timeStep, 64.0);
    action("S22C")->trigger();
    EXPECT_EQ(state().stepIndex, 7);
    EXPECT_EQ(state().timeStep, 64.0);

    for (int i = 0; i < 17; ++i)
        action("S21C")->trigger();
    EXPECT_EQ(stepLabel(), "1 Minute");
    EXPECT_EQ(state().timeStep, 1.0 / 2048.0);
    rx1->downButton()->click();
    EXPECT_EQ(state().stepIndex, -10);
    EXPECT_EQ(stepLabel(), "1 Minute");
    EXPECT_EQ(form->repaintCount(), repaints);
}

TEST_F(TimeTest, ReversingTwiceRestoresTheDirection)
{
    action("S29C")->trigger();
    EXPECT_EQ(state().timeDirection, -1.0);
    child<QToolButton>("S29")->click();
    EXPECT_EQ(state().timeDirection, 1.0);
    EXPECT_EQ(stepLabel(), "12 Stunden");
}

TEST_F(TimeTest, StartStopAndPauseFollowTheStateList)
{
    QTimer* timer1 = timer("Timer1");
    QTimer* timer2 = timer("Timer2");
    EXPECT_EQ(timer1->interval(), 1);
    const int repaints = form->repaintCount();

    // Stopped -> running: the year animation stops, the follow box's choice ("Venus" since the
    // start, never chosen by the user) becomes the target, the offset starts at 0.
    child<QToolButton>("S4")->click(); // a running year animation
    ASSERT_TRUE(timer2->isActive());
    state().timeOffset = 3.0;
    action("S20C")->trigger();
    EXPECT_TRUE(state().animating);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_FALSE(timer2->isActive());
    EXPECT_EQ(state().followTarget, 4);
    EXPECT_EQ(state().timeOffset, 0.0);
    EXPECT_TRUE(action("S20C")->isChecked());

    form->Timer1Timer();
    EXPECT_EQ(state().timeOffset, 0.25);

    // Running -> stopped, from the toolbar button.
    child<QToolButton>("S20")->click();
    EXPECT_FALSE(state().animating);
    EXPECT_FALSE(timer1->isActive());
    EXPECT_EQ(state().timeOffset, 0.0);
    EXPECT_FALSE(action("S20C")->isChecked());
    form->Timer1Timer(); // a tick that arrives after the stop does nothing
    EXPECT_EQ(state().timeOffset, 0.0);

    // Paused (animating, its timer stopped by the year animation) -> stopped.
    action("S20C")->trigger();
    form->Timer1Timer();
    child<QToolButton>("S4")->click(); // the year animation starts and pauses the time
    ASSERT_TRUE(timer2->isActive());
    ASSERT_FALSE(timer1->isActive());
    ASSERT_TRUE(state().animating);
    EXPECT_TRUE(action("S20C")->isChecked()) << "paused, not stopped";
    action("S20C")->trigger();
    EXPECT_FALSE(state().animating);
    EXPECT_EQ(state().timeOffset, 0.0);
    EXPECT_FALSE(action("S20C")->isChecked());
    action("S20C")->trigger();
    EXPECT_TRUE(timer1->isActive());
    action("S20C")->trigger();

    // Nothing selected in the follow box: target 0, the centre stays.
    child<QComboBox>("CB1")->setCurrentIndex(-1);
    state().centreRa = 33.0;
    action("S20C")->trigger();
    EXPECT_EQ(state().followTarget, 0);
    form->Timer1Timer();
    EXPECT_EQ(state().centreRa, 33.0);
    action("S20C")->trigger();
    EXPECT_EQ(form->repaintCount(), repaints) << "start, stop and ticks never go through PB1P";
}

TEST_F(TimeTest, OnlyAUsersChoiceInTheFollowBoxSetsTheTarget)
{
    auto* cb1 = child<QComboBox>("CB1");
    ASSERT_EQ(cb1->count(), 16);
    EXPECT_EQ(cb1->itemText(1), "\"Gegensonne\"");
    EXPECT_EQ(cb1->itemText(13), "Himmelssüdpol");
    cb1->setCurrentIndex(12); // a program's selection
    EXPECT_EQ(state().followTarget, 0);
    cb1->setFocus();
    QTest::keyClick(cb1, Qt::Key_Down); // the user's: "Himmelssüdpol"
    EXPECT_EQ(state().followTarget, 14);
    const int repaints = form->repaintCount();
    QTest::keyClick(cb1, Qt::Key_Up);
    EXPECT_EQ(state().followTarget, 13);
    EXPECT_EQ(form->repaintCount(), repaints);

    // The next tick follows the new target: the north pole.
    action("S20C")->trigger();
    form->Timer1Timer();
    EXPECT_EQ(state().centreDec, 90.0);
    action("S20C")->trigger();
}

TEST_F(TimeTest, ATickPaintsOneStampedFrameInsideItself)
{
    state().dateYear = 1900;
    state().dateMonth = 3;
    state().dateDay = 1;
    state().stepIndex = 0;
    state().timeStep = 0.5;
    action("S20C")->trigger();
    PaintCounter counter;
    child<QWidget>("PB1")->installEventFilter(&counter);
    const int repaints = form->repaintCount();

    form->Timer1Timer();
    EXPECT_EQ(counter.paints, 1) << "the frame is shown within the tick";
    EXPECT_EQ(form->repaintCount(), repaints);

    // The instant 14:37 on 1 March 1900 plus half a day: the stamp shows 2 March 1900, and the
    // centre stands on Venus for that instant.
    const double jd = JulianDayFromDate(1900, 3, 1) + 14 / 24.0 + 37 / 1440.0 + 0.5;
    EXPECT_EQ(DateStampText(jd), " 2.3.1900 ");
    double ra = 0, dec = 0;
    FollowCentre(4, jd, ra, dec);
    EXPECT_EQ(state().centreRa, ra);
    EXPECT_EQ(state().centreDec, dec);

    const QImage frame = form->animationFrame();
    ASSERT_EQ(frame.size(), child<QWidget>("PB1")->size() * frame.devicePixelRatio());
    const QRect stamp(10, 10, 70, 14);
    EXPECT_GT(YellowPixels(frame, stamp), 20) << "the yellow stamp at (10, 10)";
    EXPECT_EQ(YellowPixels(frame, QRect(0, 0, 10, 30)), 0);

    // An ordinary paint of the same state shows no stamp.
    const QImage plain = form->paintChart(frame.width(), frame.height(), 1.0);
    EXPECT_EQ(YellowPixels(plain, stamp), 0);
    action("S20C")->trigger();
}

TEST_F(TimeTest, StoppingAndRepaintingReturnsTheBodiesToTheClockTime)
{
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        state().objectClassShown[static_cast<std::size_t>(i)] = true;
    state().zoom = 0.5;
    auto moonAt = [this] {
        RecordingCanvas canvas(986, 694);
        form->malen(canvas);
        std::vector<CanvasCall> symbols = canvas.callsOf(CanvasOp::DrawSymbol);
        for (const CanvasCall& c : symbols)
            if (c.resource >= 1460 && c.resource <= 1467)
                return QPoint(c.x1, c.y1);
        return QPoint(-1, -1);
    };
    auto* cb1 = child<QComboBox>("CB1");
    cb1->setCurrentIndex(15); // "Zentrum unbew."
    state().centreRa = 0.0;
    QPoint before = moonAt();
    if (before.x() < 0) { // the Moon is on the other hemisphere today
        state().centreRa = 180.0;
        before = moonAt();
    }
    ASSERT_GE(before.x(), 0);

    action("S20C")->trigger();
    for (int i = 0; i < 4; ++i)
        form->Timer1Timer(); // a day on: the Moon has moved about 13 degrees
    EXPECT_NE(moonAt(), before);
    action("S20C")->trigger();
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
    child<QComboBox>("CB1")->setCurrentIndex(9); // "Pluto"
    action("S20C")->trigger();
    state().timeOffset = -JulianDayFromDate(1, 1, 1) + 40.0;
    for (int i = 0; i < 3; ++i) {
        form->Timer1Timer();
        EXPECT_TRUE(std::isfinite(state().centreRa));
        EXPECT_TRUE(std::isfinite(state().centreDec));
        EXPECT_GE(state().centreRa, 0.0);
        EXPECT_LT(state().centreRa, 360.0);
    }
    EXPECT_LT(ChartInstantAt(state(), 14, 37), 0.0);
    EXPECT_GT(YellowPixels(form->animationFrame(), QRect(10, 10, 90, 14)), 20);
    action("S20C")->trigger();
}

TEST_F(TimeTest, AchseFestTurnsByAFifthOfADegreePerTickWhateverTheStep)
{
    child<QComboBox>("CB1")->setCurrentIndex(14);
    state().centreRa = 1.0e9;
    state().centreDec = 10.0;
    action("S20C")->trigger();
    for (int i = 0; i < 3; ++i)
        form->Timer1Timer();
    action("S20C")->trigger();
    EXPECT_DOUBLE_EQ(state().centreRa, 1.0e9 + 0.6);
    EXPECT_EQ(state().centreDec, 10.0);
}

TEST_F(TimeTest, TheDateFieldTakesAWholeTypedDate)
{
    auto* de1 = child<QDateEdit>("DE1");
    struct Case { const char* typed; QDate date; };
    const Case cases[] = {
        {"01.03.1900", QDate(1900, 3, 1)},
        {"1.3.1900", QDate(1900, 3, 1)},
        {"29.10.2004", QDate(2004, 10, 29)},
        {"31.12.9999", QDate(9999, 12, 31)},
        {"01.01.0001", DayOfCalendarDate({1, 1, 1})}, // Julian: two days before Qt's Gregorian 1.1.1
    };
    for (const Case& c : cases) {
        de1->setDate(QDate(2026, 12, 16));
        de1->setFocus();
        const int repaints = form->repaintCount();
        QTest::keyClick(de1, Qt::Key_A, Qt::ControlModifier); // select all, then type over it
        QTest::keyClicks(de1, c.typed);
        QTest::keyClick(de1, Qt::Key_Return);
        EXPECT_EQ(de1->date(), c.date) << c.typed;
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
        de1->setDate(QDate(1987, 2, 24));
        QTest::keyClick(de1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(de1, r.typed);
        QTest::keyClick(de1, Qt::Key_Return);
        EXPECT_EQ(de1->date(), r.date) << r.typed;
        EXPECT_EQ(state().dateYear, r.date.year()) << r.typed;
        EXPECT_EQ(state().dateMonth, r.date.month()) << r.typed;
        EXPECT_EQ(state().dateDay, r.date.day()) << r.typed;
    }
    // A date beyond the field's last year is held at its last day, and the chart follows.
    de1->setDate(QDate(12000, 1, 1));
    EXPECT_EQ(de1->date(), QDate(9999, 12, 31));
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
        de1->setDate(QDate(1987, 2, 24));
        de1->setFocus();
        QTest::keyClick(de1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(de1, p.typed);
        if (p.leave)
            child<QWidget>("E3")->setFocus();
        else
            QTest::keyClick(de1, Qt::Key_Return);
        EXPECT_EQ(de1->date(), p.date) << p.typed;
        EXPECT_EQ(state().dateDay, p.date.day()) << p.typed;
    }
}

} // namespace
