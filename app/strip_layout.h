#pragma once
// The toolbar strip's layout: its controls in a row from the left, as a horizontal box lays
// them out (a stretch takes what is left of the row, pushing what follows it to the right), and
// on a window too narrow for one row, the controls that do not fit wrap into a second row (and
// more) instead of being cut off or scrolled away. Each row is as high as its tallest control;
// a control that cannot grow is centred in it.

#include <QLayout>
#include <QList>

class StripLayout : public QLayout {
public:
    explicit StripLayout(QWidget* parent);
    ~StripLayout() override;

    // A fixed gap, and a stretch that takes the rest of its row.
    void addSpacing(int pixels);
    void addStretch();

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // How many rows the controls take at that width.
    int rowsAt(int width) const;

private:
    // Lays the items out in `rect` (or only measures); gives the height used.
    int arrange(const QRect& rect, bool place, int* rows = nullptr) const;

    QList<QLayoutItem*> items_;
    QList<bool> stretches_; // per item: a stretch
};
