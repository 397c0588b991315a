#pragma once
// The time field ("Uhrzeit"): a time edit that takes a whole time typed into it ("18:29") the
// way the date field takes a date: entering the field selects its whole text, a digit typed over
// the whole text starts at the hour, and the separator typed after a full hour only confirms the
// move to the minutes.

#include "app/typed_sections.h"

#include <QTimeEdit>

class TimeField : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeField(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TypedSections typing_;
};
