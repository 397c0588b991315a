#pragma once
// The date field: a date edit with a calendar drop-down that also takes a whole date typed
// as day, separator, month, separator, year, over a selection of all its text too, and that
// gives today's date for a text it cannot read. It shows and reads dates in the program's
// calendar (Julian up to 4 October 1582, Gregorian from the 15th), its drop-down too: 29.02.1500
// is a day, 10.10.1582 none. Its value, date(), is the day as a QDate.

#include "app/typed_sections.h"
#include "core/typed_date.h"

#include <QDateEdit>

// A QDate is a day (Qt counts it in the proleptic Gregorian calendar); the program names days in
// its own calendar, Julian up to 4 October 1582 and Gregorian from the 15th. These two convert
// between the two; CalendarDateOfDay gives the date's parts for every valid QDate.
QDate DayOfCalendarDate(const CalendarDate& date);
CalendarDate CalendarDateOfDay(QDate day);

class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent);

    // The text of a day in the program's calendar, and the day of a text (an invalid QDateTime
    // for a text that names no day there); validate() takes only such days as Acceptable.
    QString textFromDateTime(const QDateTime& dateTime) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A text that is no date when the editing ends (a year left half typed) gives today's date
    // rather than the last date the field held.
    void takeTodayIfUnreadable();
    // The drop-down's calendar follows the shown date: Julian before the reform.
    void matchPopupCalendar();

    TypedSections typing_; // a whole date typed in
};
