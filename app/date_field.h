#pragma once
// The date field DE1: a date edit with a calendar drop-down that also takes a whole date typed
// as day, separator, month, separator, year, over a selection of all its text too.

#include <QDateEdit>

class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool movedOnByDigit_ = false; // the last key filled a section and the edit moved on
};
