#include "app/paint_box.h"

#include "app/main_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PaintBox::PaintBox(MainWindow* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName("paintBox");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the status line follows the pointer
    // The chart takes the keyboard at start and on a click, so the chart's keys steer it rather
    // than go into the date field.
    setFocusPolicy(Qt::StrongFocus);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    // The chart is painted off-screen at the screen's full resolution and shown in one piece;
    // during the time animation the frame of the tick that asked for this paint.
    const QImage chart = form_->frameForPaintBox(width(), height(), devicePixelRatioF());
    QPainter painter(this);
    // Every pixel of the chart is opaque: copy it rather than blend it over what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), chart);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    form_->pressOnChart(event->button(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    form_->trackPointer(p.x(), p.y());
    form_->moveOnChart(p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    form_->releaseOnChart(event->button());
}

void PaintBox::wheelEvent(QWheelEvent* event)
{
    form_->zoomByWheel(event->angleDelta().y());
    event->accept();
}

void PaintBox::leaveEvent(QEvent*)
{
    form_->forgetPointer();
}
