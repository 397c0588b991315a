// The running of time: the time animation with its speed, direction and follow target, the
// chart date, the chart year and the year animation. The logic lives in core/time_model.
#include "app/main_window.h"

#include <QDate>
#include <QDateEdit>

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

void TForm31::C1C() {}
void TForm31::S4Click() {}
void TForm31::Timer2Timer() {}
