#include "app/focus_mark.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPainter>

namespace {
constexpr int kFrameWidth = 2;

// The control a focused widget belongs to: the edit inside a date field or a drop-down list is
// the field's.
QWidget* ControlOf(QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))
            return w;
    return widget;
}
} // namespace

FocusMark::FocusMark(QWidget* window) : QWidget(window), window_(window)
{
    setObjectName("focusMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
}

FocusMark::~FocusMark()
{
    qApp->removeEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget == this)
        return false;
    if (event->type() == QEvent::FocusIn && widget->window() == window_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            follow(ControlOf(widget));
        else if (reason == Qt::MouseFocusReason)
            hide();
        else if (isVisible())
            follow(ControlOf(widget));
    } else if (target_ != nullptr && watched == target_.data()
               && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Hide
                   || event->type() == QEvent::Show)) {
        place();
    }
    return false;
}

void FocusMark::follow(QWidget* focus)
{
    target_ = focus;
    place();
}

void FocusMark::place()
{
    if (target_ == nullptr || !target_->isVisible() || target_->window() != window_) {
        hide();
        return;
    }
    // Round the control, one pixel outside it where there is room; over the chart, inside it.
    const QRect inWindow(target_->mapTo(window_, QPoint(0, 0)), target_->size());
    const QRect frame = inWindow.adjusted(-1, -1, 1, 1).intersected(window_->rect());
    setGeometry(frame);
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0, -kFrameWidth / 2.0));
}
