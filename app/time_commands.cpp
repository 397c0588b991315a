// The running of time: the time animation with its speed, direction and follow target, the
// chart date, the chart year and the year animation. The logic lives in core/time_model.
#include "app/date_field.h"
#include "app/main_window.h"

#include "app/paint_box.h"
#include "chart/chart_fonts.h"
#include "chart/night_mode.h"
#include "chart/qt_colour.h"
#include "core/time_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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
void TForm31::S20C()
{
    if (!state_.animating) {
        Timer2->stop();
        state_.followTarget = CB1->currentIndex() + 1; // 0 when nothing is selected
        state_.timeOffset = 0.0;
        state_.animating = true;
        Timer1->start();
    } else {
        state_.timeOffset = 0.0;
        state_.animating = false;
        Timer1->stop();
    }
    setChecked("S20C", state_.animating);
}

void TForm31::S29C()
{
    state_.timeDirection = -state_.timeDirection;
}

void TForm31::S22C()
{
    if (StepFaster(state_))
        speedanzeige();
}

void TForm31::S21C()
{
    if (StepSlower(state_))
        speedanzeige();
}

void TForm31::speedanzeige()
{
    P9->setText(QString::fromStdString(StepLabel(state_.stepIndex)));
}

// Only a user's choice reaches here (the box's "activated"); it counts from the next tick.
void TForm31::CB1C()
{
    state_.followTarget = CB1->currentIndex() + 1;
}

// One tick of the time animation: step the offset, read the clock once, move the centre to
// what it follows, paint the whole chart into a frame, stamp the frame's date on it and show
// it at once. The paint happens inside the tick, so a tick never waits behind another; the
// frame does not go through PB1P, and no other paint draws the stamp.
void TForm31::Timer1Timer()
{
    if (!state_.animating)
        return;
    const QTime now = clockTime();
    const int offset = utcOffsetMinutes(now);
    const double jd = AdvanceAnimation(state_, now.hour(), now.minute(), offset);
    if (stampAscent_ == 0) { // the font is looked up once: that costs more than the stamp
        stampFont_ = ChartFont("Verdana", 8);
        stampAscent_ = QFontMetrics(stampFont_).ascent();
    }
    // The stamp shows the date of the clock that made the instant (the zone's, with true time).
    // It is drawn onto the kept surface before the frame is handed out: a painter on a frame
    // that still shares the surface's pixels would copy the whole picture first.
    const std::string stamp = DateStampText(offset == 0 ? jd : jd + offset / 1440.0);
    animationFrame_ = paintChart(PB1->width(), PB1->height(), PB1->devicePixelRatioF(), [&](QImage& frame) {
        DrawDateStamp(frame, stamp, stampFont_, stampAscent_, nightMode_);
    });
    animationFrameWaiting_ = true;
    PB1->repaint();
    animationFrameWaiting_ = false; // a hidden paint box takes no frame; the next paint is fresh
}

void TForm31::DE1C()
{
    QDate date = DE1->date();
    if (!date.isValid())
        date = QDate::currentDate();
    const CalendarDate shown = CalendarDateOfDay(date); // the program's calendar, as the field shows it
    state_.dateYear = static_cast<std::uint16_t>(shown.year);
    state_.dateMonth = static_cast<std::uint16_t>(shown.month);
    state_.dateDay = static_cast<std::uint16_t>(shown.day);
    PB1P();
}

// ---------------------------------------------------------------------------------------------
// Chart year and year animation
//
// The chart year carries every catalogue position to the year of the field E3 while the check
// box C1 is on; the year animation steps that field.

// ApplyChartYear: the year of the field (0 when it is no whole number), precession as the check
// box says; the stars read again and precessed here, the painter precesses everything else.
void TForm31::C1C()
{
    state_.chartYear = ReadWholeNumber(E3->text().toStdString());
    state_.precessionOn = C1->isChecked();
    starTableBuilder_.rebuild(lists_.starPositionText, state_.precessionOn, state_.chartYear, stars_);
    PB1P();
}

// The year animation on and off. It stops the time animation's timer first, so the two never
// run together; the time animation's own state is left as it is.
void TForm31::S4Click()
{
    Timer1->stop();
    if (Timer2->isActive())
        Timer2->stop();
    else
        Timer2->start();
}

// One year-animation step: the field moves by 5 and its change applies the year (C1C).
void TForm31::Timer2Timer()
{
    const int year = NextAnimationYear(E3->text().toStdString(), state_.yearAnimationDown);
    E3->setText(QString::number(year));
}
