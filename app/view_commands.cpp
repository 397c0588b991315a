// The view: the commands of the table run on the chart's state and show what they changed; the
// wheel zooms, the object-class list switches classes, night mode recolours the window.
#include "app/main_window.h"

#include <QAction>
#include <QListWidget>

#include <algorithm>

void MainWindow::showChange(Change change)
{
    if (change == Change::Nothing)
        return;
    if (change == Change::Controls) {
        syncObjectClassList();
        syncDeepSkyLimitCaption();
    }
    repaintChart();
}

void MainWindow::zoomIn()
{
    showChange(ZoomIn(state_));
}

void MainWindow::zoomOut()
{
    showChange(ZoomOut(state_));
}

void MainWindow::zoomByWheel(int angleDelta)
{
    // A notch of a wheel is 120; finer wheels and touchpads send parts of it, which add up.
    wheelRemainder_ += angleDelta;
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        zoomIn();
    }
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        zoomOut();
    }
}

void MainWindow::applyObjectClasses()
{
    const int items = std::min(objectClassList_->count(), static_cast<int>(state_.objectClassShown.size()));
    for (int i = 0; i < items; ++i)
        state_.objectClassShown[static_cast<std::size_t>(i)] = objectClassList_->item(i)->checkState() == Qt::Checked;
    syncCheckMarks(); // "Planeten" shows whether planets are drawn
    repaintChart();
}

void MainWindow::toggleNightMode()
{
    nightMode_ = !nightMode_;
    setChecked("toggleNightMode", nightMode_);
    applyWindowColours();
    repaintChart();
}
