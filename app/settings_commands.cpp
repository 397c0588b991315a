// Settings kept between runs: "Einstellungen merken", "Auf Anfangswerte zurücksetzen", and the
// window taken to kept values. The file and its keeping are app/settings_keeper.
#include "app/main_window.h"

#include "app/settings_keeper.h"
#include "core/wording.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

void MainWindow::keepSettingsWith(SettingsKeeper* keeper)
{
    settingsKeeper_ = keeper;
    if (QAction* action = menuAction("toggleKeepSettings")) {
        action->setEnabled(keeper != nullptr);
        action->setChecked(keepsSettings());
    }
}

bool MainWindow::keepsSettings() const
{
    return settingsKeeper_ != nullptr && settingsKeeper_->keeping();
}

void MainWindow::toggleKeepSettings()
{
    if (settingsKeeper_ != nullptr)
        settingsKeeper_->setKeeping(!settingsKeeper_->keeping());
}

void MainWindow::resetToStartValues()
{
    KeptSettings start;
    start.language = ShownLanguage(); // the language stays: the window speaks it until the end
    takeKeptSettings(start);
}

KeptSettings MainWindow::keptSettingsNow() const
{
    KeptSettings kept = KeepSettingsOf(state_, ShownLanguage(), nightMode_, dragFollowsPointer_);
    kept.yearShown = yearCheckBox_->isChecked();
    return kept;
}

void MainWindow::takeKeptSettings(const KeptSettings& kept)
{
    const bool panelShown = state_.sidePanelVisible;
    ApplyKeptSettings(kept, state_);
    {
        // The year field and its check box, then the year taken from them as a user's change.
        const QSignalBlocker quietField(yearField_);
        const QSignalBlocker quietBox(yearCheckBox_);
        yearField_->setText(QString::number(kept.state.chartYear));
        yearCheckBox_->setChecked(kept.yearShown);
    }
    applyChartYear();
    if (state_.sidePanelVisible != panelShown) {
        state_.sidePanelVisible = panelShown;
        toggleSidePanel();
    }
    observerZone_ = ZoneOf(state_.observer);
    syncObserverActions();
    followPresentDay();
    updateTonightPage();
    if (kept.nightMode != nightMode_)
        toggleNightMode();
    dragFollowsPointer_ = kept.followPointer;
    syncControlsWithState();
    repaintChart();
}
