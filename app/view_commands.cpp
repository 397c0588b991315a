// The view commands: zoom, pan, star limit and size, labels, layer switches, object classes.
#include "app/main_window.h"

#include <QAction>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace {
constexpr double kZoomStep = 1.25;
constexpr double kZoomMax = 11.6375;
constexpr double kZoomMin = 0.5;
} // namespace

void MainWindow::zoomIn()
{
    const double old = state_.zoom;
    state_.zoom *= kZoomStep;
    if (state_.zoom > kZoomMax)
        state_.zoom = kZoomMax;
    if (state_.zoom != old)
        repaintChart();
}

void MainWindow::zoomOut()
{
    const double old = state_.zoom;
    state_.zoom /= kZoomStep;
    if (state_.zoom < kZoomMin)
        state_.zoom = kZoomMin;
    if (state_.zoom != old)
        repaintChart();
}

void MainWindow::panLeft() { state_.centreRa -= 10.0; repaintChart(); }
void MainWindow::panRight() { state_.centreRa += 10.0; repaintChart(); }
void MainWindow::panDown() { state_.centreDec -= 10.0; repaintChart(); }
void MainWindow::panUp() { state_.centreDec += 10.0; repaintChart(); }

void MainWindow::showStartView()
{
    const ChartState before = state_;
    state_.centreRa = 0.0;
    state_.centreDec = 0.0;
    state_.zoom = 1.25;
    if (state_.centreRa != before.centreRa || state_.centreDec != before.centreDec || state_.zoom != before.zoom)
        repaintChart();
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

void MainWindow::showFainterStars()
{
    state_.magLimit += 1.0;
    repaintChart();
}

void MainWindow::showOnlyBrighterStars()
{
    state_.magLimit -= 1.0;
    if (state_.magLimit < 0.0)
        state_.magLimit = 0.0;
    repaintChart();
}

void MainWindow::enlargeStars()
{
    const double old = state_.starSizeDivisor;
    state_.starSizeDivisor = std::max(1.0, state_.starSizeDivisor - 1.0);
    if (state_.starSizeDivisor != old)
        repaintChart();
}

void MainWindow::shrinkStars()
{
    const double old = state_.starSizeDivisor;
    state_.starSizeDivisor = std::min(19.0, state_.starSizeDivisor + 1.0);
    if (state_.starSizeDivisor != old)
        repaintChart();
}

void MainWindow::toggleStarNames()
{
    state_.starLabelMode = state_.starLabelMode == 1 ? 0 : 1;
    setChecked("toggleStarNames", state_.starLabelMode == 1);
    repaintChart();
}

void MainWindow::toggleStarDesignations()
{
    state_.starLabelMode = state_.starLabelMode == 2 ? 0 : 2;
    setChecked("toggleStarDesignations", state_.starLabelMode == 2);
    repaintChart();
}

void MainWindow::toggleColouredStars()
{
    state_.colouredStars = !state_.colouredStars;
    setChecked("toggleColouredStars", state_.colouredStars);
    repaintChart();
}

void MainWindow::toggleConstellationLines()
{
    state_.showConstellationLines = !state_.showConstellationLines;
    setChecked("toggleConstellationLines", state_.showConstellationLines);
    repaintChart();
}

void MainWindow::toggleBoundaries()
{
    state_.showBoundaries = !state_.showBoundaries;
    setChecked("toggleBoundaries", state_.showBoundaries);
    repaintChart();
}

void MainWindow::cycleConstellationNames()
{
    state_.constellationNameMode = state_.constellationNameMode >= 3 ? 0 : state_.constellationNameMode + 1;
    setChecked("cycleConstellationNames", state_.constellationNameMode != 0);
    repaintChart();
}

void MainWindow::toggleGrid()
{
    state_.showGrid = !state_.showGrid;
    setChecked("toggleGrid", state_.showGrid);
    repaintChart();
}

void MainWindow::toggleEcliptic()
{
    state_.showEcliptic = !state_.showEcliptic;
    setChecked("toggleEcliptic", state_.showEcliptic);
    repaintChart();
}

void MainWindow::toggleZodiac()
{
    state_.showZodiac = !state_.showZodiac;
    setChecked("toggleZodiac", state_.showZodiac);
    repaintChart();
}

void MainWindow::toggleEquinox()
{
    state_.showEquinox = !state_.showEquinox;
    setChecked("toggleEquinox", state_.showEquinox);
    repaintChart();
}

void MainWindow::togglePlanets()
{
    const QSignalBlocker quiet(objectClassList_); // one repaint at the end, not one per item
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        QListWidgetItem* item = objectClassList_->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        state_.objectClassShown[static_cast<std::size_t>(i)] = item->checkState() == Qt::Checked;
    }
    setChecked("togglePlanets", objectClassList_->item(10)->checkState() == Qt::Checked);
    repaintChart();
}

void MainWindow::applyObjectClasses()
{
    const int items = std::min(objectClassList_->count(), static_cast<int>(state_.objectClassShown.size()));
    for (int i = 0; i < items; ++i)
        state_.objectClassShown[static_cast<std::size_t>(i)] = objectClassList_->item(i)->checkState() == Qt::Checked;
    repaintChart();
}

void MainWindow::toggleNightMode()
{
    nightMode_ = !nightMode_;
    setChecked("toggleNightMode", nightMode_);
    applyWindowColours();
    repaintChart();
}
