#pragma once
// The date field DE1: a date edit with a calendar drop-down that also takes a whole date typed
// as day, separator, month, separator, year, over a selection of all its text too, and that
// gives today's date for a text it cannot read.

#include <QDateEdit>

class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A text that is no date when the editing ends (a year left half typed) gives today's date
    // rather than the last date the field held.
    void takeTodayIfUnreadable();

    bool movedOnByDigit_ = false; // the last key filled a section and the edit moved on
};
