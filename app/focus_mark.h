#pragma once
// Where the keyboard is: a frame in the palette's highlight colour drawn over the window around
// the control that has the focus, the chart included, as soon as the focus moved by the keyboard
// (Tab, Shift+Tab, a shortcut). A click that gives a control the focus hides it again: the
// pointer shows where one is working. It lets every click through.

#include <QPointer>
#include <QWidget>

class FocusMark : public QWidget {
    Q_OBJECT
public:
    // Watches the focus among the widgets of `window`, over which it draws.
    explicit FocusMark(QWidget* window);
    ~FocusMark() override;

    // The control the frame is drawn around, or null while it is hidden.
    QWidget* marked() const { return isVisible() ? target_.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focus);
    void place();

    QWidget* window_;
    QPointer<QWidget> target_;
};
