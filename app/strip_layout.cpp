#include "app/strip_layout.h"

#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

StripLayout::StripLayout(QWidget* parent) : QLayout(parent) {}

StripLayout::~StripLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void StripLayout::addSpacing(int pixels)
{
    items_ << new QSpacerItem(pixels, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    stretches_ << false;
    invalidate();
}

void StripLayout::addStretch()
{
    items_ << new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    stretches_ << true;
    invalidate();
}

void StripLayout::addItem(QLayoutItem* item)
{
    items_ << item;
    stretches_ << false;
}

QLayoutItem* StripLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    stretches_.removeAt(index);
    return items_.takeAt(index);
}

QSize StripLayout::minimumSize() const
{
    // As narrow as the widest control: every other one can go to a row of its own.
    int width = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            width = std::max(width, item->minimumSize().width());
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), heightForWidth(width + m.left() + m.right())};
}

QSize StripLayout::sizeHint() const
{
    // One row.
    int width = 0, height = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + spacing();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {std::max(0, width - spacing()) + m.left() + m.right(), height + m.top() + m.bottom()};
}

void StripLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int StripLayout::rowsAt(int width) const
{
    int rows = 0;
    arrange(QRect(0, 0, width, 0), false, &rows);
    return rows;
}

int StripLayout::arrange(const QRect& rect, bool place, int* rowCount) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int gap = std::max(0, spacing());
    // The rows: the items each holds, broken where the next would pass the right edge.
    struct Row {
        int first = 0, last = 0; // items [first, last)
        int width = 0, height = 0;
    };
    QList<Row> rows;
    Row row;
    for (int i = 0; i < items_.size(); ++i) {
        QLayoutItem* item = items_[i];
        if (item->isEmpty() && !stretches_[i])
            continue;
        const int w = stretches_[i] ? 0 : item->sizeHint().width();
        const int needed = row.width + (row.last > row.first ? gap : 0) + w;
        if (row.last > row.first && needed > area.width()) {
            rows << row;
            row = Row{i, i, 0, 0};
        }
        if (row.last == row.first)
            row.first = i;
        row.width += (row.last > row.first ? gap : 0) + w;
        row.height = std::max(row.height, stretches_[i] ? 0 : item->sizeHint().height());
        row.last = i + 1;
    }
    if (row.last > row.first)
        rows << row;
    if (rowCount != nullptr)
        *rowCount = static_cast<int>(rows.size());

    int y = area.top();
    for (const Row& r : rows) {
        if (place) {
            // What is left of the row goes to its stretches, shared alike.
            int stretchCount = 0;
            for (int i = r.first; i < r.last; ++i)
                stretchCount += stretches_[i] ? 1 : 0;
            const int spare = std::max(0, area.width() - r.width);
            int x = area.left();
            bool firstInRow = true;
            for (int i = r.first; i < r.last; ++i) {
                QLayoutItem* item = items_[i];
                if (item->isEmpty() && !stretches_[i])
                    continue;
                if (!firstInRow)
                    x += gap;
                firstInRow = false;
                if (stretches_[i]) {
                    const int w = stretchCount > 0 ? spare / stretchCount : 0;
                    item->setGeometry(QRect(x, y, w, r.height));
                    x += w;
                    continue;
                }
                const QSize hint = item->sizeHint();
                const int w = std::clamp(hint.width(), item->minimumSize().width(), item->maximumSize().width());
                const int h = std::min(r.height, item->maximumSize().height());
                item->setGeometry(QRect(x, y + (r.height - h) / 2, w, h));
                x += w;
            }
        }
        y += r.height + gap;
    }
    const int used = rows.isEmpty() ? 0 : y - gap - area.top();
    return used + m.top() + m.bottom();
}
