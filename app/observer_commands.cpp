// The observer: the location and its dialog, the true time, the horizon, the zenith commands,
// the pointer's altitude and azimuth, and the side panel's page "Heute Nacht". The logic lives
// in core/observer and core/tonight.
#include "app/main_window.h"

#include "app/command_table.h"
#include "app/date_field.h"
#include "app/observer_dialog.h"
#include "app/side_panel.h"
#include "app/tonight_page.h"
#include "astro/angle_constants.h"
#include "core/chart_instant.h"
#include "core/local_night.h"
#include "core/observer.h"
#include "core/places.h"
#include "core/status_line.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBox>
#include <QVBoxLayout>

void MainWindow::setUpObserver()
{
    askObserver_ = [this](ObserverSettings& location) {
        ObserverDialog dialog(location, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        location = dialog.location();
        return true;
    };
    suggestion_ = SuggestedLocation(QTimeZone::systemTimeZoneId().toStdString());
    observerZone_ = ZoneOf(state_.observer);
    syncObserverActions();
    updateTonightPage();
}

void MainWindow::updateTonightPage()
{
    if (tonightText_ == nullptr || sidePages_ == nullptr)
        return;
    const QString suggestedName = QString::fromStdString(PlaceShownName(suggestion_.placeName));
    const bool showsSuggestion = !state_.observer.located && !suggestedName.isEmpty();
    takeSuggestion_->setVisible(showsSuggestion);
    takeSuggestion_->setText(showsSuggestion ? tr("%1 übernehmen").arg(suggestedName) : QString());
    if (!state_.observer.located) {
        tonightShownFor_.clear();
        QString text = tr("<p><b>Heute Nacht</b></p><p>Kein Beobachtungsort gewählt.</p>");
        if (showsSuggestion)
            text += tr("<p>Vorschlag nach der Zeitzone des Rechners: <b>%1</b>.</p>").arg(suggestedName.toHtmlEscaped());
        text += tr("<p>Mit einem Ort zeigt diese Seite Sonnenuntergang, Dämmerung und Sonnenaufgang, den Mond und "
                "die Planeten der Nacht.</p>");
        tonightText_->setText(text);
        return;
    }
    // Tonight is the night the chart instant falls in (the information boxes take the same),
    // written afresh for a new night or place, shown or not; the time animation's instants
    // leave it until the animation stops.
    if (state_.animating && !tonightShownFor_.empty())
        return;
    const LocalNight night = NightOfInstant(chartInstantNow(), ZoneOffsetsOf(observerZone_));
    const std::string shownFor = std::to_string(night.startJdUt) + " " + std::to_string(state_.observer.latitude) + " " +
                                 std::to_string(state_.observer.longitude) + " " + state_.observer.zoneId + " " +
                                 state_.observer.placeName;
    if (shownFor == tonightShownFor_)
        return;
    tonightShownFor_ = shownFor;
    tonightText_->setText(TonightPageText(state_.observer, DayOfCalendarDate(night.evening)));
}

QString MainWindow::tonightText() const
{
    return tonightText_ != nullptr ? tonightText_->text() : QString();
}

void MainWindow::showTonightPage()
{
    if (!state_.sidePanelVisible)
        toggleSidePanel();
    sidePages_->setCurrentIndex(1);
}

void MainWindow::showBodiesPage()
{
    if (!state_.sidePanelVisible)
        toggleSidePanel();
    sidePages_->setCurrentIndex(0);
}

void MainWindow::findObject()
{
    showBodiesPage();
    searchField_->setFocus(Qt::ShortcutFocusReason);
    searchField_->selectAll();
}

void MainWindow::chooseObserver()
{
    // The dialog opens on the location in force, else on the suggestion (the computer's zone
    // when there is none).
    ObserverSettings choice = state_.observer.located ? state_.observer : suggestion_;
    if (!askObserver_(choice))
        return;
    setObserver(choice);
}

void MainWindow::setObserver(const ObserverSettings& location)
{
    SetObserverPlace(state_.observer, location);
    observerZone_ = ZoneOf(state_.observer);
    syncCheckMarks();
    syncObserverActions();
    followPresentDay(); // a chart that shows the present moves to the place's day
    updateTonightPage();
    repaintChart();
}

void MainWindow::syncObserverActions()
{
    const ObserverSettings& o = state_.observer;
    for (const char* name : {"toggleTrueTime", "toggleHorizon", "centreOnZenith", "toggleFollowZenith"})
        if (QAction* action = menuAction(name))
            action->setEnabled(o.located);
    setChecked("toggleTrueTime", o.located && o.trueTime);
    setChecked("toggleHorizon", o.located && o.showHorizon);
    setChecked("toggleFollowZenith", o.located && o.followZenith);
    if (QAction* action = menuAction("chooseObserver"))
        action->setText(WithAccessKey(o.located ? tr("Beobachtungsort: %1 …").arg(QString::fromStdString(LocationLabel(o)))
                                                : tr("Beobachtungsort …"),
                                      action->property("accessKey").value<QChar>()));
}

// Flips one of the observer's switches; they mean something only with a location.
void MainWindow::toggleObserverSwitch(bool ObserverSettings::*flag, bool repaint)
{
    if (!state_.observer.located)
        return;
    state_.observer.*flag = !(state_.observer.*flag);
    syncObserverActions();
    if (repaint)
        repaintChart();
}

void MainWindow::toggleTrueTime()
{
    if (!state_.observer.located)
        return;
    toggleObserverSwitch(&ObserverSettings::trueTime, false);
    followPresentDay(); // the present's day in the zone now read
    repaintChart();
}

void MainWindow::toggleHorizon()
{
    toggleObserverSwitch(&ObserverSettings::showHorizon, true);
}

void MainWindow::centreOnZenith()
{
    if (!state_.observer.located)
        return;
    ZenithInChart(state_, chartInstantNow(), state_.centreRa, state_.centreDec);
    repaintChart();
}

void MainWindow::toggleFollowZenith()
{
    toggleObserverSwitch(&ObserverSettings::followZenith, false);
}

