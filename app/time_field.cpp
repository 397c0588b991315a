#include "app/time_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

TimeField::TimeField(QWidget* parent) : QTimeEdit(parent) {}

void TimeField::keyPressEvent(QKeyEvent* event)
{
    if (typing_.takeBefore(*this, *lineEdit(), *event)) {
        event->accept();
        return;
    }
    QTimeEdit::keyPressEvent(event);
    typing_.noteAfter(*this);
}

void TimeField::focusInEvent(QFocusEvent* event)
{
    QTimeEdit::focusInEvent(event);
    typing_.reset();
    // After the click that gave the focus has placed the cursor: the whole time is selected, so
    // what is typed next replaces it from the hour on.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}
