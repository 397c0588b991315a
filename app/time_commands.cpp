// The running of time: the time animation with its speed, direction and follow target, the
// chart date, the chart year and the year animation. The logic lives in core/time_model.
#include "app/date_field.h"
#include "app/main_window.h"

#include "app/paint_box.h"
#include "chart/chart_fonts.h"
#include "chart/night_mode.h"
#include "chart/qt_colour.h"
#include "core/time_model.h"
#include "core/time_of_day.h"
#include "core/vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>

// ---------------------------------------------------------------------------------------------
// Time animation and chart date

namespace {
// The date stamp of an animation frame: "Verdana" 8 in yellow with its top-left corner at
// (10, 10), the chart showing through round the letters.
void DrawDateStamp(QImage& frame, const std::string& text, const QFont& font, int ascent, bool night)
{
    if (frame.isNull())
        return;
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    const Rgb yellow = night ? NightColour(colours::yellow) : colours::yellow;
    painter.setPen(ToQColor(yellow));
    painter.drawText(QPoint(10, 10 + ascent), ChartGlyphText("Verdana", text));
}
} // namespace

// Start and stop. Starting stops the year animation and takes the follow target afresh from
// the follow box; both start and stop clear the animation offset. No repaint: after a stop the
// last frame stays until the next paint, which shows the chart date at the clock time again.
void MainWindow::toggleTimeAnimation()
{
    if (!state_.animating) {
        yearAnimationTimer_->stop();
        state_.followTarget = FollowTargetNumber(FollowTargetOfBoxItem(followBox_->currentIndex())); // 0 when nothing is selected
        state_.timeOffset = 0.0;
        state_.animating = true;
        animationTimer_->start();
    } else {
        state_.timeOffset = 0.0;
        state_.animating = false;
        animationTimer_->stop();
        updateTonightPage();
    }
    setChecked("toggleTimeAnimation", state_.animating);
}

void MainWindow::reverseTime()
{
    state_.timeDirection = -state_.timeDirection;
}

void MainWindow::increaseSpeed()
{
    if (StepFaster(state_))
        showSpeedStep();
}

void MainWindow::decreaseSpeed()
{
    if (StepSlower(state_))
        showSpeedStep();
}

void MainWindow::showSpeedStep()
{
    speedLabel_->setText(QString::fromStdString(StepLabel(state_.stepIndex)));
}

// Only a user's choice reaches here (the box's "activated"); it counts from the next tick.
void MainWindow::takeFollowTarget()
{
    state_.followTarget = FollowTargetNumber(FollowTargetOfBoxItem(followBox_->currentIndex()));
}

// One tick of the time animation: step the offset, read the clock once, move the centre to
// what it follows, paint the whole chart into a frame, stamp the frame's date on it and show
// it at once. The paint happens inside the tick, so a tick never waits behind another; the
// frame does not go through repaintChart, and no other paint draws the stamp.
void MainWindow::animationTick()
{
    if (!state_.animating)
        return;
    const ClockReading now = chartClockReading();
    const int offset = now.utcOffsetMinutes;
    const double jd = AdvanceAnimation(state_, now.hour, now.minute, offset);
    if (stampAscent_ == 0) { // the font is looked up once: that costs more than the stamp
        stampFont_ = ChartFont("Verdana", 8);
        stampAscent_ = QFontMetrics(stampFont_).ascent();
    }
    // The stamp shows the date of the clock that made the instant (the zone's, with true time).
    // It is drawn onto the kept surface before the frame is handed out: a painter on a frame
    // that still shares the surface's pixels would copy the whole picture first.
    const std::string stamp = AnimationStampText(offset == 0 ? jd : jd + offset / 1440.0, state_.timeStep);
    animationFrame_ = paintChart(paintBox_->width(), paintBox_->height(), paintBox_->devicePixelRatioF(), [&](QImage& frame) {
        DrawDateStamp(frame, stamp, stampFont_, stampAscent_, nightMode_);
    });
    animationFrameWaiting_ = true;
    paintBox_->repaint();
    animationFrameWaiting_ = false; // a hidden paint box takes no frame; the next paint is fresh
}

void MainWindow::applyChartDate()
{
    QDate date = dateField_->date();
    if (!date.isValid())
        date = presentReading().day;
    const CalendarDate shown = CalendarDateOfDay(date); // the program's calendar, as the field shows it
    state_.dateYear = static_cast<std::uint16_t>(shown.year);
    state_.dateMonth = static_cast<std::uint16_t>(shown.month);
    state_.dateDay = static_cast<std::uint16_t>(shown.day);
    repaintChart();
}

void MainWindow::applyChartTime()
{
    const QTime typed = timeField_->time();
    fixedTime_ = QTime(typed.hour(), typed.minute());
    repaintChart();
}

// "Jetzt": the present instant, its date and time of day as the place's zone shows them.
void MainWindow::returnToClock()
{
    fixedTime_.reset();
    clockDay_ = presentReading().day;
    showTimeInField();
    if (dateField_->date() != clockDay_)
        dateField_->setDate(clockDay_); // applies the date and repaints
    else
        repaintChart();
}

void MainWindow::followPresentDay()
{
    const QDate present = presentReading().day;
    if (present == clockDay_)
        return;
    const bool onPresentDay = dateField_ != nullptr && dateField_->date() == clockDay_;
    clockDay_ = present;
    if (onPresentDay && !fixedTime_)
        dateField_->setDate(present); // applies the date and repaints
}

void MainWindow::stepChartTime(int minutes)
{
    const QTime from = clockTime();
    int dayShift = 0;
    const TimeOfDay to = StepTimeOfDay({from.hour(), from.minute()}, minutes, dayShift);
    if (minutes % 1440 != 0) { // a whole day moves the date only; the time stays as it is
        fixedTime_ = QTime(to.hour, to.minute);
        showTimeInField();
    }
    if (dayShift != 0)
        dateField_->setDate(dateField_->date().addDays(dayShift)); // applies the date and repaints
    else
        repaintChart();
}

void MainWindow::setClockSource(ClockSource clock)
{
    clock_ = std::move(clock);
    timeOfDayClock_ = nullptr;
    showTimeInField();
}

void MainWindow::setClockSource(std::function<QTime()> timeOfDay)
{
    timeOfDayClock_ = std::move(timeOfDay);
    showTimeInField();
}

void MainWindow::showTimeInField()
{
    if (timeField_ == nullptr)
        return;
    const QTime time = clockTime();
    const QSignalBlocker quiet(timeField_);
    timeField_->setTime(QTime(time.hour(), time.minute()));
}

// ---------------------------------------------------------------------------------------------
// Chart year and year animation
//
// The chart year carries every catalogue position to the year of the field while the check
// box "im Jahr" is on; the year animation steps that field.

// The year of the field (0 when it is no whole number), precession as the check box says; the
// document carries its stars to that year for the next paint, the painter everything else.
void MainWindow::applyChartYear()
{
    state_.chartYear = ReadWholeNumber(yearField_->text().toStdString());
    state_.precessionOn = yearCheckBox_->isChecked();
    repaintChart();
}

// The year animation on and off. It stops the time animation's timer first, so the two never
// run together; the time animation's own state is left as it is.
void MainWindow::toggleYearAnimation()
{
    animationTimer_->stop();
    if (yearAnimationTimer_->isActive())
        yearAnimationTimer_->stop();
    else
        yearAnimationTimer_->start();
}

// One year-animation step: the field moves by 5 and its change applies the year (applyChartYear).
void MainWindow::yearAnimationTick()
{
    const int year = NextAnimationYear(yearField_->text().toStdString(), state_.yearAnimationDown);
    yearField_->setText(QString::number(year));
}
