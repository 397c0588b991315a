#include "app/date_field.h"

#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>

DateField::DateField(QWidget* parent) : QDateEdit(parent)
{
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = !typed.isEmpty() && typed.front().isDigit();
    const bool separator = !typed.isEmpty() && !digit && typed.front().isPrint() && !typed.front().isSpace();

    // The edit moves to the next section by itself once a section is full, and a separator
    // typed right after would skip that section too: the separator the user types there only
    // confirms the move.
    if (separator && movedOnByDigit_) {
        movedOnByDigit_ = false;
        event->accept();
        return;
    }
    // A digit typed over the whole text would replace it with that one digit, which is no date,
    // so the edit would refuse it and the day typed first would be lost. Typing over everything
    // starts a new date instead, in the first section.
    const QLineEdit* line = lineEdit();
    if (digit && line->hasSelectedText() && line->selectedText() == line->text())
        setSelectedSection(sectionAt(0));

    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        takeTodayIfUnreadable();

    const int sectionBefore = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    movedOnByDigit_ = digit && currentSectionIndex() != sectionBefore;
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
