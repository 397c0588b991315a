#include "app/typed_sections.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

bool TypedSections::takeBefore(QDateTimeEdit& edit, const QLineEdit& line, const QKeyEvent& event)
{
    const QString typed = event.text();
    digit_ = !typed.isEmpty() && typed.front().isDigit();
    const bool separator = !typed.isEmpty() && !digit_ && typed.front().isPrint() && !typed.front().isSpace();
    if (separator && movedOnByDigit_) {
        movedOnByDigit_ = false;
        return true;
    }
    if (digit_ && line.hasSelectedText() && line.selectedText() == line.text())
        edit.setSelectedSection(edit.sectionAt(0));
    sectionBefore_ = edit.currentSectionIndex();
    return false;
}

void TypedSections::noteAfter(const QDateTimeEdit& edit)
{
    movedOnByDigit_ = digit_ && edit.currentSectionIndex() != sectionBefore_;
}
