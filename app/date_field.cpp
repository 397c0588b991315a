#include "app/date_field.h"

#include "core/calendar.h"

#include <QCalendar>
#include <QCalendarWidget>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QDate DayOfCalendarDate(const CalendarDate& date)
{
    // JulianDayFromDate gives 0 h of the day; QDate counts the Julian Day Number of its noon.
    return QDate::fromJulianDay(static_cast<qint64>(JulianDayFromDate(date.year, date.month, date.day) + 0.5));
}

CalendarDate CalendarDateOfDay(QDate day)
{
    CalendarDate date;
    DateFromJulianDay(static_cast<double>(day.toJulianDay()), date.year, date.month, date.day);
    return date;
}

namespace {
// The first day of the Gregorian calendar, 15 October 1582, as Julian Day Number.
constexpr qint64 kFirstGregorianDay = 2299161;

bool readShownDate(const QString& text, CalendarDate& date)
{
    return ReadGermanDate(text.toStdString(), date);
}

// "29.02." of a year that has no 29 February, while the year is still to be typed over: the day
// of the next year that has one, so that typing 29.02. and then the year 1500 gives that day
// (Qt's own reading would cut the 29th to the 28th before the year is typed).
bool leapDayOfAnotherYear(const QString& text, CalendarDate& date)
{
    static const QRegularExpression leapDay("^\\s*29\\.0?2\\.(\\d{1,4})\\s*$");
    const QRegularExpressionMatch m = leapDay.match(text);
    if (!m.hasMatch() || readShownDate(text, date))
        return false;
    for (int year = std::max(m.captured(1).toInt(), kFirstTypedYear); year <= kLastTypedYear; ++year)
        if (IsCalendarDate(year, 2, 29)) {
            date = {year, 2, 29};
            return true;
        }
    return false;
}
} // namespace

DateField::DateField(QWidget* parent) : QDateEdit(parent)
{
    setDateRange(DayOfCalendarDate({kFirstTypedYear, 1, 1}), DayOfCalendarDate({kLastTypedYear, 12, 31}));
    connect(this, &QDateEdit::dateChanged, this, [this] { matchPopupCalendar(); });
}

QString DateField::textFromDateTime(const QDateTime& dateTime) const
{
    const QString format = displayFormat();
    if (!dateTime.isValid() || !format.contains("dd") || !format.contains("MM") || !format.contains("yyyy"))
        return QDateEdit::textFromDateTime(dateTime);
    const CalendarDate d = CalendarDateOfDay(dateTime.date());
    QString text = format;
    text.replace("yyyy", QString("%1").arg(d.year, 4, 10, QChar('0')));
    text.replace("MM", QString("%1").arg(d.month, 2, 10, QChar('0')));
    text.replace("dd", QString("%1").arg(d.day, 2, 10, QChar('0')));
    return text;
}

QDateTime DateField::dateTimeFromText(const QString& text) const
{
    CalendarDate d;
    if (!readShownDate(text, d) && !leapDayOfAnotherYear(text, d))
        return QDateTime();
    return QDateTime(DayOfCalendarDate(d), QTime(0, 0));
}

QValidator::State DateField::validate(QString& text, int& position) const
{
    // A day of the program's calendar is taken as typed, before Qt's Gregorian reading could
    // shorten 29.02.1500 to the 28th; what Qt takes must be a day of the program's calendar too
    // (10.10.1582 is none), else it is only on the way to one.
    // Only a text of the whole shown form (every section full) is taken that way: a shorter one
    // is a section still being typed, which Qt's own reading handles.
    CalendarDate d;
    const bool wholeForm = text.size() == textFromDateTime(dateTime()).size();
    if (wholeForm && (readShownDate(text, d) || leapDayOfAnotherYear(text, d)))
        return QValidator::Acceptable;
    const QValidator::State state = QDateEdit::validate(text, position);
    if (state == QValidator::Acceptable && !readShownDate(text, d))
        return QValidator::Intermediate;
    return state;
}

void DateField::matchPopupCalendar()
{
    if (QCalendarWidget* popup = calendarWidget()) {
        const bool julian = date().toJulianDay() < kFirstGregorianDay;
        popup->setCalendar(QCalendar(julian ? QCalendar::System::Julian : QCalendar::System::Gregorian));
    }
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    // Enter takes today for a text that is no date (neither a digit nor a separator).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        takeTodayIfUnreadable();
    if (typing_.takeBefore(*this, *lineEdit(), *event)) {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
    typing_.noteAfter(*this);
}

void DateField::takeTodayIfUnreadable()
{
    QString text = lineEdit()->text();
    int position = 0;
    if (validate(text, position) != QValidator::Acceptable)
        setDate(QDate::currentDate());
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    takeTodayIfUnreadable();
    QDateEdit::focusOutEvent(event);
}
