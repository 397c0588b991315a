// The object list of the side panel, its search field and centring on typed coordinates. The
// search field lists what the search finds as one types, best first; Enter centres on the first
// hit, marks it on the chart and gives the keyboard back to the chart. The coordinate fields say
// what they read and refuse what lies out of range. The logic lives in core/object_list,
// core/search and core/search_coordinates.
#include "app/main_window.h"
#include "app/side_panel.h"

#include "app/paint_box.h"
#include "astro/angle_constants.h"
#include "astro/precession.h"
#include "core/angle_text.h"
#include "core/body_place.h"
#include "core/chart_instant.h"
#include "core/object_list.h"
#include "core/search.h"
#include "core/search_coordinates.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace {
// The list shows the best hits only: a query of one letter finds most of the catalogue.
constexpr std::size_t kListedHits = 200;
} // namespace

// Where a body stands at the clock's time on the chart date, whatever the animation shows, on
// the catalogue's frame (the chart's with precession off), by the chart's own models.
void MainWindow::bodyPlaceNow(Body body, double& raHours, double& decDegrees) const
{
    const ClockReading now = chartClockReading();
    const double jd = ClockInstantAt(state_, now.hour, now.minute, now.utcOffsetMinutes);
    BodyOnCatalogueFrame(state_, body, jd, raHours, decDegrees);
}

// A click in the list writes the entry's right ascension and declination into the two fields
// below. The nine bodies (the first nine entries) stand where they are at the clock's time on the
// chart date, whatever the animation shows; a star keeps its catalogue position, read from
// the catalogue text, even while the chart shows the positions of another year.
void MainWindow::showEntryCoordinates()
{
    const QList<QListWidgetItem*> selected = objectList_->selectedItems();
    if (selected.isEmpty())
        return;
    const QListWidgetItem* item = selected.first();
    const QVariant key = item->data(kListEntryRole);
    const std::string entry = (key.isValid() ? key.toString() : item->text()).toStdString();
    double raHours = 0.0, decDegrees = 0.0;
    const ClockReading now = chartClockReading();
    const double jd = ClockInstantAt(state_, now.hour, now.minute, now.utcOffsetMinutes);
    const std::string name = objectList_->row(item) <= 8 && !entry.empty() ? entry.substr(1) : entry;
    if (objectList_->row(item) <= 8) {
        BodyCoordinates(state_, name, jd, raHours, decDegrees);
    } else if (!StarCoordinates(entry, document_.catalogues().starNames, document_.catalogues().starPositionText, raHours, decDegrees)) {
        return;
    }
    decField_->setText(QString::fromStdString(FormatDegrees(decDegrees)));
    raField_->setText(QString::fromStdString(FormatHours(raHours)));
    // The frame of the two fields, and in the exact mode the place of date.
    const QString frame = QString::fromStdString(ObjectListFrameText(state_, name, raHours, decDegrees, jd));
    decField_->setToolTip(frame);
    raField_->setToolTip(frame);
}

// Below the fields: what they read, or why "Zentrieren" would refuse them.
void MainWindow::showCoordinateReading()
{
    if (raField_->text().isEmpty() && decField_->text().isEmpty()) {
        coordinateReading_->clear();
        return;
    }
    const TypedCoordinates read = ReadTypedCoordinates(raField_->text().toStdString(), decField_->text().toStdString());
    coordinateReading_->setText(QString::fromStdString(read.message));
}

// Centres the chart on the coordinates of the two fields, read as an angle each (hours and
// degrees); taken as a catalogue position and carried to the chart year while that is on.
// With either field empty nothing happens; text without a number, or a right ascension outside
// 0h..24h or a declination outside -90°..90°, is refused (the line below the fields says why)
// and the chart stays where it is.
void MainWindow::centreOnCoordinates()
{
    centreOnFields(false);
}

bool MainWindow::centreOnFields(bool markFound)
{
    if (decField_->text().isEmpty() || raField_->text().isEmpty())
        return false;
    const TypedCoordinates read = ReadTypedCoordinates(raField_->text().toStdString(), decField_->text().toStdString());
    coordinateReading_->setText(QString::fromStdString(read.message));
    if (!read.ok)
        return false;
    double dec = read.decDegrees;
    double ra = read.raHours * kDegreesPerHour;
    if (state_.precessionOn) {
        double decRad = dec * kRadiansPerDegree, raRad = ra * kRadiansPerDegree;
        PrecessToChartYear(decRad, raRad, state_.chartYear);
        dec = decRad * kDegreesPerRadian;
        ra = raRad * kDegreesPerRadian;
    }
    state_.centreDec = dec;
    state_.centreRa = ra;
    state_.foundMark = {markFound, ra, dec, ra, dec};
    repaintChart();
    return true;
}

void MainWindow::filterObjectList()
{
    const std::string query = searchField_->text().trimmed().toStdString();
    // A new search ends the mark of the last one.
    if (state_.foundMark.on) {
        const bool shown = state_.foundMark.centreRa == state_.centreRa && state_.foundMark.centreDec == state_.centreDec;
        state_.foundMark.on = false;
        if (shown)
            repaintChart();
    }
    objectList_->setUpdatesEnabled(false);
    // Drop what the last query added.
    for (int row = objectList_->count() - 1; row >= 0; --row)
        if (objectList_->item(row)->data(kSkyObjectRole).toBool())
            delete objectList_->takeItem(row);
    // The list's own entries show without a query; with one, the hits alone, best first.
    const bool searching = !query.empty();
    for (int row = 0; row < objectList_->count(); ++row)
        if (objectList_->item(row)->isHidden() != searching)
            objectList_->item(row)->setHidden(searching);
    if (searching) {
        // Below the hidden entries, so the list's own rows keep their places.
        for (const SearchHit& hit : document_.search().hitsFor(query, kListedHits)) {
            auto* item = new QListWidgetItem(QString::fromStdString(hit.label));
            // The panel is narrow: the whole name and the kind of object show as the tooltip.
            item->setToolTip(QString::fromStdString(hit.label + "\n" + SearchKindText(hit.kind)));
            item->setData(kSkyObjectRole, true);
            item->setData(kRaRole, hit.raHours);
            item->setData(kDecRole, hit.decDegrees);
            item->setData(kBodyRole, hit.kind == SearchKind::Body ? static_cast<int>(hit.body) : -1);
            objectList_->addItem(item);
        }
    }
    objectList_->setUpdatesEnabled(true);
}

void MainWindow::centreOnFirstHit()
{
    for (int row = 0; row < objectList_->count(); ++row) {
        QListWidgetItem* item = objectList_->item(row);
        if (item->isHidden())
            continue;
        objectList_->setCurrentItem(item);
        centreOnListItem(item);
        paintBox_->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// A double click and Enter: the entry's coordinates into the fields, then the centre; a hit of
// the search is marked on the chart.
void MainWindow::centreOnListItem(QListWidgetItem* item)
{
    objectListItemClicked(item);
    centreOnFields(item != nullptr && item->data(kSkyObjectRole).toBool());
}

void MainWindow::objectListItemClicked(QListWidgetItem* item)
{
    if (item != nullptr && item->data(kSkyObjectRole).toBool()) {
        // A body where it stands now; a star, a constellation's middle or a deep-sky object as
        // the catalogue holds it: the centring precesses it like a typed position.
        double raHours = item->data(kRaRole).toDouble();
        double decDegrees = item->data(kDecRole).toDouble();
        if (const int body = item->data(kBodyRole).toInt(); body >= 0)
            bodyPlaceNow(static_cast<Body>(body), raHours, decDegrees);
        raField_->setText(QString::fromStdString(FormatHours(raHours)));
        decField_->setText(QString::fromStdString(FormatDegrees(decDegrees)));
        return;
    }
    showEntryCoordinates();
}
