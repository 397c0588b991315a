#pragma once
// The paint box PB1: shows the chart that the main window paints and passes pointer events on.

#include <QWidget>

class TForm31;

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(TForm31* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TForm31* form_;
};
