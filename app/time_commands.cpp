// The running of time: the time animation with its speed, direction and follow target, the
// chart date, the chart year and the year animation. The logic lives in core/time_model.
#include "app/main_window.h"

#include "core/time_model.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimer>

// ---------------------------------------------------------------------------------------------
// Time animation and chart date

void TForm31::S20C() {}
void TForm31::S29C() {}
void TForm31::S22C() {}
void TForm31::S21C() {}
void TForm31::CB1C() {}
void TForm31::Timer1Timer() {}

void TForm31::DE1C()
{
    QDate date = DE1->date();
    if (!date.isValid())
        date = QDate::currentDate();
    state_.dateYear = static_cast<std::uint16_t>(date.year());
    state_.dateMonth = static_cast<std::uint16_t>(date.month());
    state_.dateDay = static_cast<std::uint16_t>(date.day());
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
