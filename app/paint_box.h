#pragma once
// The paint box: shows the chart that the main window paints and passes pointer events on.

#include <QWidget>

class MainWindow;

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(MainWindow* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    MainWindow* form_;
};
