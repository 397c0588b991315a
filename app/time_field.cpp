#include "app/time_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

TimeField::TimeField(QWidget* parent) : QTimeEdit(parent) {}

void TimeField::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = !typed.isEmpty() && typed.front().isDigit();
    const bool separator = !typed.isEmpty() && !digit && typed.front().isPrint() && !typed.front().isSpace();
    if (separator && movedOnByDigit_) {
        movedOnByDigit_ = false;
        event->accept();
        return;
    }
    const QLineEdit* line = lineEdit();
    if (digit && line->hasSelectedText() && line->selectedText() == line->text())
        setSelectedSection(sectionAt(0));
    const int sectionBefore = currentSectionIndex();
    QTimeEdit::keyPressEvent(event);
    movedOnByDigit_ = digit && currentSectionIndex() != sectionBefore;
}

void TimeField::focusInEvent(QFocusEvent* event)
{
    QTimeEdit::focusInEvent(event);
    movedOnByDigit_ = false;
    // After the click that gave the focus has placed the cursor: the whole time is selected, so
    // what is typed next replaces it from the hour on.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}
