// The menu "Teleskop": a mount of an INDI server on the chart. TelescopeLink speaks to the server
// on threads of its own; here its answers arrive on the window's thread: the reported place
// becomes ChartState::mount (the reticle) and the status line's words, a failure a message.
// The places sent are of date, now: the exact apparent places of the bodies, the stars' and
// deep-sky objects' catalogue places carried by the precession to the equinox of date.
#include "app/main_window.h"

#include "app/paint_box.h"
#include "app/side_panel.h"
#include "app/telescope_dialog.h"
#include "app/telescope_link.h"
#include "app/zone_time.h"
#include "astro/angle_constants.h"
#include "chart/chart_view.h"
#include "core/drawn_label_list.h"
#include "core/mount_place.h"
#include "core/object_info.h"
#include "core/shown_names.h"
#include "core/star_info.h"
#include "core/telescope_target.h"

#include <QAction>
#include <QDateTime>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// The Julian Date (UT) of the computer's clock: the mount points now, whatever the chart shows.
double JulianDateNow()
{
    return 2440587.5 + static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86400000.0;
}

constexpr int kChoiceDelayMs = 300;  // the server names its devices one after the other
constexpr int kMountFrameMs = 16;    // the reticle moves at most once a frame (about 60 a second)
constexpr int kNoTelescopeMs = 3000; // a server that has named none by then has none
} // namespace

void MainWindow::setUpTelescope()
{
    telescope_ = new TelescopeLink(this);
    telescope_->setObjectName("telescopeLink");
    telescopeChoice_ = new QTimer(this);
    telescopeChoice_->setSingleShot(true);
    telescopeChoice_->setInterval(kChoiceDelayMs);
    connect(telescopeChoice_, &QTimer::timeout, this, [this] { chooseOfferedTelescope(); });
    telescopeWait_ = new QTimer(this);
    telescopeWait_->setSingleShot(true);
    telescopeWait_->setInterval(kNoTelescopeMs);
    connect(telescopeWait_, &QTimer::timeout, this, [this] {
        if (telescope_->serverUp() && telescope_->telescopes().isEmpty())
            showMessage_(tr("Der INDI-Server %1 bietet kein Teleskop an.").arg(telescope_->serverName()));
    });

    connect(telescope_, &TelescopeLink::serverConnected, this, [this] {
        mountReply_ = tr("verbunden mit %1").arg(telescope_->serverName());
        telescopeWait_->start();
        updateStatusLine();
    });
    connect(telescope_, &TelescopeLink::telescopesOffered, this, [this] {
        if (telescope_->telescope().isEmpty())
            telescopeChoice_->start();
    });
    // Reports move the reticle at once in the state; the paint follows once a frame at most.
    mountFrame_ = new QTimer(this);
    mountFrame_->setSingleShot(true);
    mountFrame_->setInterval(kMountFrameMs);
    connect(mountFrame_, &QTimer::timeout, this, [this] {
        ++repaintCount_;
        paintBox_->update();
        updateStatusLine();
    });
    connect(telescope_, &TelescopeLink::mountGone, this, [this](const QString& device) {
        mountReply_ = tr("„%1“ ist fort: der Server hat das Teleskop abgemeldet").arg(device);
        forgetMount();
    });
    connect(telescope_, &TelescopeLink::positionReported, this,
            [this](double raHours, double decDegrees) { takeMountPlace(raHours, decDegrees); });
    connect(telescope_, &TelescopeLink::replyReported, this, [this](const QString& reply) {
        mountReply_ = reply;
        updateStatusLine();
    });
    connect(telescope_, &TelescopeLink::failed, this, [this](const QString& message) {
        if (!telescope_->serverUp())
            mountReply_.clear(); // no server: nothing of "verbindet …" stays
        syncTelescopeActions();
        updateStatusLine();
        showMessage_(message);
    });
    connect(telescope_, &TelescopeLink::disconnected, this, [this] {
        telescopeChoice_->stop();
        telescopeWait_->stop();
        mountFrame_->stop();
        mountReply_.clear();
        forgetMount();
    });

    askTelescopeServer_ = [this](QString& host, int& port) { return AskTelescopeServer(this, host, port); };
    chooseTelescope_ = [this](const QStringList& telescopes) { return ChooseTelescope(this, telescopes); };
    askQuestion_ = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, "Sternkarte", question, QMessageBox::Yes | QMessageBox::No, this);
        box.setTextFormat(Qt::PlainText); // a target's name is never markup
        return box.exec() == QMessageBox::Yes;
    };
    syncTelescopeActions();
}

bool MainWindow::telescopeReady() const
{
    return telescope_ != nullptr && telescope_->serverUp() && !telescope_->telescope().isEmpty();
}

void MainWindow::syncTelescopeActions()
{
    const bool ready = telescopeReady();
    for (const char* name : {"toggleFollowMount", "slewToFoundObject", "slewToShownObject", "haltTelescope"})
        if (QAction* action = menuAction(name))
            action->setEnabled(ready);
    if (QAction* action = menuAction("disconnectTelescope"))
        action->setEnabled(telescope_ != nullptr && telescope_->serverUp());
}

void MainWindow::connectTelescope()
{
    QString host = telescopeHost_;
    int port = telescopePort_;
    if (!askTelescopeServer_(host, port))
        return;
    telescopeHost_ = host;
    telescopePort_ = port;
    const bool shown = state_.mount.on;
    state_.mount.on = false;
    mountReply_ = tr("verbindet mit %1:%2 …").arg(host).arg(port);
    telescope_->connectToServer(host, port);
    syncTelescopeActions();
    updateStatusLine();
    if (shown)
        repaintChart();
}

void MainWindow::forgetMount()
{
    const bool shown = state_.mount.on;
    state_.mount.on = false;
    syncTelescopeActions();
    updateStatusLine();
    if (shown)
        repaintChart();
}

void MainWindow::chooseOfferedTelescope()
{
    if (!telescope_->serverUp() || !telescope_->telescope().isEmpty() || telescope_->telescopes().isEmpty())
        return;
    const QString name = chooseTelescope_(telescope_->telescopes());
    if (name.isEmpty()) {
        telescope_->disconnectFromServer();
        return;
    }
    telescope_->chooseTelescope(name);
    mountReply_ = tr("verbindet „%1“ …").arg(name);
    syncTelescopeActions();
    updateStatusLine();
}

void MainWindow::disconnectTelescope()
{
    telescope_->disconnectFromServer();
    syncTelescopeActions();
}

void MainWindow::takeMountPlace(double raDateHours, double decDateDegrees)
{
    state_.mount = {true, raDateHours, decDateDegrees, JulianDateNow()};
    if (followMount_) {
        double ra, dec;
        DateToChart(state_, state_.mount.jdUt, raDateHours, decDateDegrees, ra, dec);
        state_.centreRa = ra * kDegreesPerHour;
        state_.centreDec = dec;
    }
    if (!mountFrame_->isActive())
        mountFrame_->start();
}

QString MainWindow::mountStatusText() const
{
    if (!state_.mount.on)
        return mountReply_.isEmpty() ? QString() : tr("Teleskop: %1").arg(mountReply_);
    return QString::fromStdString(MountStatusText(state_.observer, state_.mount.jdUt, state_.mount.raDateHours,
                                                  state_.mount.decDateDegrees, mountReply_.toStdString()));
}

void MainWindow::toggleFollowMount()
{
    followMount_ = !followMount_;
    setChecked("toggleFollowMount", followMount_);
    if (followMount_ && state_.mount.on)
        takeMountPlace(state_.mount.raDateHours, state_.mount.decDateDegrees);
}

void MainWindow::haltTelescope()
{
    if (telescopeReady())
        telescope_->halt();
}

bool MainWindow::slewTo(const MountTarget& target)
{
    if (!telescopeReady())
        return false;
    const double jd = JulianDateNow();
    if (TargetBelowHorizon(state_.observer, jd, target.raDateHours, target.decDateDegrees)) {
        const double altitude = AltitudeOfDate(state_.observer, jd, target.raDateHours, target.decDateDegrees);
        // The chart may show another moment than the one the mount points at: then say "now".
        const bool chartShowsNow = std::abs(chartInstantNow() - jd) * 1440.0 < 2.0;
        const std::string question =
            chartShowsNow ? BelowHorizonQuestion(target.name.toStdString(), altitude)
                          : BelowHorizonQuestion(target.name.toStdString(), altitude,
                                                 ZoneDateTime(jd, observerZone_).toString("HH:mm").toStdString());
        if (!askQuestion_(QString::fromStdString(question)))
            return false;
    }
    telescope_->slewTo(target.raDateHours, target.decDateDegrees);
    mountReply_ = tr("schwenkt zu %1").arg(target.name);
    updateStatusLine();
    return true;
}

void MainWindow::syncOn(const MountTarget& target)
{
    if (!telescopeReady())
        return;
    telescope_->syncTo(target.raDateHours, target.decDateDegrees);
    mountReply_ = tr("synchronisiert auf %1").arg(target.name);
    updateStatusLine();
}

std::optional<MainWindow::MountTarget> MainWindow::mountTargetNow(const QString& name, const TelescopeTarget& target,
                                                                   bool star) const
{
    const std::optional<PlaceOfDate> place = TelescopePlaceOfDate(state_, target, JulianDateNow());
    if (!place)
        return std::nullopt;
    return MountTarget{name, place->raHours, place->decDegrees, star};
}

void MainWindow::slewToFoundObject()
{
    const QListWidgetItem* item = objectList_->currentItem();
    if (item == nullptr || item->isHidden() || !item->data(kSkyObjectRole).toBool()) {
        showMessage_(tr("Es gibt kein Suchergebnis: erst ein Objekt suchen und in der Liste wählen."));
        return;
    }
    const int body = item->data(kBodyRole).toInt();
    const TelescopeTarget target =
        body >= 0 ? TelescopeTarget::OfBody(static_cast<Body>(body))
                  : TelescopeTarget::OfCataloguePlace(item->data(kRaRole).toDouble(), item->data(kDecRole).toDouble());
    if (const std::optional<MountTarget> mount = mountTargetNow(item->text(), target, false))
        slewTo(*mount);
}

void MainWindow::slewToShownObject()
{
    if (!shownTarget_) {
        showMessage_(tr("Es wurde noch kein Objekt gezeigt: erst auf ein Objekt der Karte klicken."));
        return;
    }
    slewTo(*shownTarget_);
}

std::optional<MainWindow::MountTarget> MainWindow::mountTargetOf(const PickedObject& object)
{
    switch (object.kind) {
    case PickedObject::Kind::Body:
        return mountTargetNow(QString::fromStdString(BodyShownName(object.body)), TelescopeTarget::OfBody(object.body),
                              false);
    case PickedObject::Kind::DeepSky: {
        const std::vector<DeepSkyObject>& deepSky = document_.deepSky();
        if (object.deepSkyIndex >= deepSky.size())
            return std::nullopt;
        const DeepSkyObject& sky = deepSky[object.deepSkyIndex];
        // The kept deep-sky places are in the chart's frame.
        return mountTargetNow(QString::fromStdString(ShownDeepSkyName(Cp1252ToUtf8(sky.name))),
                              TelescopeTarget::OfChartPlace(sky.point.ra * kHoursPerRadian,
                                                            sky.point.dec * kDegreesPerRadian),
                              false);
    }
    case PickedObject::Kind::Star: {
        const std::string& nameLine = object.starNameLine;
        // A star of the built-in catalogue (the faint stars have no place of their own here).
        const std::vector<std::string>& names = document_.catalogues().starNames;
        const auto found = std::find(names.begin(), names.end(), nameLine);
        const StarTable& stars = document_.stars();
        const auto index = static_cast<std::size_t>(found - names.begin());
        if (found == names.end() || index >= stars.size())
            return std::nullopt;
        // The table holds the stars as drawn: in the chart's frame.
        // "Ori Alpha,Beteigeuze": the proper name where the star has one, else its designation.
        return mountTargetNow(QString::fromStdString(ShownStarLabel(Cp1252ToUtf8(nameLine))),
                              TelescopeTarget::OfChartPlace(stars[index].ra * kHoursPerRadian,
                                                            stars[index].dec * kDegreesPerRadian),
                              true); // a star's place is known to the arc second
    }
    }
    return std::nullopt;
}

std::optional<MainWindow::MountTarget> MainWindow::mountTargetAt(int x, int y)
{
    // The pointer's hit test, nearest first: the first object the mount can be sent to.
    for (const PickedObject& object : objectsAt(x, y))
        if (std::optional<MountTarget> target = mountTargetOf(object))
            return target;
    return std::nullopt;
}

void MainWindow::openMountMenu(int x, int y)
{
    const std::optional<MountTarget> target = mountTargetAt(x, y);
    QMenu menu(this);
    menu.setObjectName("mountMenu");
    QAction* slew = menu.addAction(target ? tr("Schwenken zu %1").arg(target->name) : tr("Schwenken"));
    QAction* sync = menu.addAction(tr("Synchronisieren"));
    QAction* halt = menu.addAction(tr("Halt"));
    slew->setEnabled(target.has_value());
    sync->setEnabled(target && target->star); // a star's place is known to the arc second
    QAction* chosen = menu.exec(paintBox_->mapToGlobal(QPoint(x, y)));
    if (chosen == slew && target)
        slewTo(*target);
    else if (chosen == sync && target)
        syncOn(*target);
    else if (chosen == halt)
        haltTelescope();
}
