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

void TForm31::S16C()
{
    const double old = state_.zoom;
    state_.zoom *= kZoomStep;
    if (state_.zoom > kZoomMax)
        state_.zoom = kZoomMax;
    if (state_.zoom != old)
        PB1P();
}

void TForm31::S17C()
{
    const double old = state_.zoom;
    state_.zoom /= kZoomStep;
    if (state_.zoom < kZoomMin)
        state_.zoom = kZoomMin;
    if (state_.zoom != old)
        PB1P();
}

void TForm31::S23C() { state_.centreRa -= 10.0; PB1P(); }
void TForm31::S24C() { state_.centreRa += 10.0; PB1P(); }
void TForm31::S26C() { state_.centreDec -= 10.0; PB1P(); }
void TForm31::S27C() { state_.centreDec += 10.0; PB1P(); }

void TForm31::StartViewC()
{
    const ChartState before = state_;
    state_.centreRa = 0.0;
    state_.centreDec = 0.0;
    state_.zoom = 1.25;
    if (state_.centreRa != before.centreRa || state_.centreDec != before.centreDec || state_.zoom != before.zoom)
        PB1P();
}

void TForm31::PB1Wheel(int angleDelta)
{
    // A notch of a wheel is 120; finer wheels and touchpads send parts of it, which add up.
    wheelRemainder_ += angleDelta;
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        S16C();
    }
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        S17C();
    }
}

void TForm31::S8C()
{
    state_.magLimit += 1.0;
    PB1P();
}

void TForm31::S9C()
{
    state_.magLimit -= 1.0;
    if (state_.magLimit < 0.0)
        state_.magLimit = 0.0;
    PB1P();
}

void TForm31::S10C()
{
    const double old = state_.starSizeDivisor;
    state_.starSizeDivisor = std::max(1.0, state_.starSizeDivisor - 1.0);
    if (state_.starSizeDivisor != old)
        PB1P();
}

void TForm31::S11C()
{
    const double old = state_.starSizeDivisor;
    state_.starSizeDivisor = std::min(19.0, state_.starSizeDivisor + 1.0);
    if (state_.starSizeDivisor != old)
        PB1P();
}

void TForm31::S7C()
{
    state_.starLabelMode = state_.starLabelMode == 1 ? 0 : 1;
    setChecked("S7C", state_.starLabelMode == 1);
    PB1P();
}

void TForm31::S12C()
{
    state_.starLabelMode = state_.starLabelMode == 2 ? 0 : 2;
    setChecked("S12C", state_.starLabelMode == 2);
    PB1P();
}

void TForm31::S6C()
{
    state_.colouredStars = !state_.colouredStars;
    setChecked("S6C", state_.colouredStars);
    PB1P();
}

void TForm31::S5C()
{
    state_.showConstellationLines = !state_.showConstellationLines;
    setChecked("S5C", state_.showConstellationLines);
    PB1P();
}

void TForm31::S14C()
{
    state_.showBoundaries = !state_.showBoundaries;
    setChecked("S14C", state_.showBoundaries);
    PB1P();
}

void TForm31::S25C()
{
    state_.constellationNameMode = state_.constellationNameMode >= 3 ? 0 : state_.constellationNameMode + 1;
    setChecked("S25C", state_.constellationNameMode != 0);
    PB1P();
}

void TForm31::S13C()
{
    state_.showGrid = !state_.showGrid;
    setChecked("S13C", state_.showGrid);
    PB1P();
}

void TForm31::S15C()
{
    state_.showEcliptic = !state_.showEcliptic;
    setChecked("S15C", state_.showEcliptic);
    PB1P();
}

void TForm31::M38Click()
{
    state_.showZodiac = !state_.showZodiac;
    setChecked("M38Click", state_.showZodiac);
    PB1P();
}

void TForm31::M7Click()
{
    state_.showEquinox = !state_.showEquinox;
    setChecked("M7Click", state_.showEquinox);
    PB1P();
}

void TForm31::S31C()
{
    const QSignalBlocker quiet(CL1); // one repaint at the end, not one per item
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        QListWidgetItem* item = CL1->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        state_.objectClassShown[static_cast<std::size_t>(i)] = item->checkState() == Qt::Checked;
    }
    setChecked("S31C", CL1->item(10)->checkState() == Qt::Checked);
    PB1P();
}

void TForm31::CL1Click()
{
    const int items = std::min(CL1->count(), static_cast<int>(state_.objectClassShown.size()));
    for (int i = 0; i < items; ++i)
        state_.objectClassShown[static_cast<std::size_t>(i)] = CL1->item(i)->checkState() == Qt::Checked;
    PB1P();
}

void TForm31::NightModeC()
{
    nightMode_ = !nightMode_;
    setChecked("NightModeC", nightMode_);
    applyWindowColours();
    PB1P();
}
