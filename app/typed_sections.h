#pragma once
// What the date field and the time field share when a whole date or time is typed into them
// ("29.02.2024", "18:29"): a digit typed over the whole text starts at the first section (Qt
// would take the one digit for the whole text, refuse it and lose it), and the separator typed
// right after the edit moved on by itself from a full section only confirms the move (else it
// would skip the next section too).

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

class TypedSections {
public:
    // Before the edit's own handling of `event`: true when the key is used up here.
    bool takeBefore(QDateTimeEdit& edit, const QLineEdit& line, const QKeyEvent& event);
    // After the edit's own handling: whether the key moved the edit on to the next section.
    void noteAfter(const QDateTimeEdit& edit);
    // A new start (the field entered anew).
    void reset() { movedOnByDigit_ = false; }

private:
    bool movedOnByDigit_ = false; // the last key filled a section and the edit moved on
    bool digit_ = false;          // the key being handled is a digit
    int sectionBefore_ = 0;       // the section before it
};
