#include "app/observer_dialog.h"

#include "app/zone_time.h"
#include "core/angle_text.h"
#include "core/places.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

std::optional<double> ReadAngleField(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const double value = ParseAngle(trimmed.toStdString());
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

ObserverDialog::ObserverDialog(const ObserverSettings& start, QWidget* parent) : QDialog(parent)
{
    setObjectName("Beobachtungsort");
    setWindowTitle(tr("Beobachtungsort"));
    auto* column = new QVBoxLayout(this);

    column->addWidget(new QLabel(tr("Ort aus der Liste:"), this));
    places_ = new QListWidget(this);
    places_->setObjectName("Orte");
    for (const Place& place : Places())
        places_->addItem(QString::fromStdString(PlaceShownName(place.name)));
    places_->setMinimumHeight(220);
    column->addWidget(places_, 1);

    auto* form = new QFormLayout;
    latitude_ = new QLineEdit(this);
    latitude_->setObjectName("Breite");
    latitude_->setPlaceholderText(tr("z. B. 52°31' oder 52.52"));
    longitude_ = new QLineEdit(this);
    longitude_->setObjectName("Laenge");
    longitude_->setPlaceholderText(tr("z. B. 13°24' oder 13.4"));
    zone_ = new QComboBox(this);
    zone_->setObjectName("Zeitzone");
    QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
    std::sort(zones.begin(), zones.end());
    for (const QByteArray& id : zones)
        zone_->addItem(QString::fromLatin1(id));
    form->addRow(tr("Breite (Nord +, Süd −):"), latitude_);
    form->addRow(tr("Länge (Ost +, West −):"), longitude_);
    form->addRow(tr("Zeitzone:"), zone_);
    column->addLayout(form);

    reading_ = new QLabel(this);
    reading_->setObjectName("Lesung");
    reading_->setWordWrap(true);
    column->addWidget(reading_);

    auto* buttons = new QDialogButtonBox(this);
    confirm_ = buttons->addButton(tr("Übernehmen"), QDialogButtonBox::AcceptRole);
    confirm_->setObjectName("Uebernehmen");
    QPushButton* none = buttons->addButton(tr("Ohne Ort"), QDialogButtonBox::ResetRole);
    none->setObjectName("OhneOrt");
    QPushButton* cancel = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("Abbrechen");
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(none, &QPushButton::clicked, this, [this] {
        cleared_ = true;
        accept();
    });

    // Start values: the start location's fields, its place selected, its zone.
    const int placeIndex = start.placeName.empty() ? -1 : PlaceIndexByName(start.placeName);
    if (start.located || placeIndex >= 0) {
        latitude_->setText(QString::fromStdString(FormatDegrees(start.latitude)));
        longitude_->setText(QString::fromStdString(FormatDegrees(start.longitude)));
    }
    if (placeIndex >= 0) {
        places_->setCurrentRow(placeIndex);
        name_ = QString::fromStdString(start.placeName);
    }
    const int zoneIndex = zone_->findText(QString::fromLatin1(ZoneOf(start).id()));
    zone_->setCurrentIndex(zoneIndex >= 0 ? zoneIndex : zone_->findText(QString::fromLatin1(QTimeZone::systemTimeZoneId())));

    connect(places_, &QListWidget::currentRowChanged, this, [this] { placeChosen(); });
    connect(latitude_, &QLineEdit::textEdited, this, [this] { fieldsEdited(); });
    connect(longitude_, &QLineEdit::textEdited, this, [this] { fieldsEdited(); });
    check();
}

void ObserverDialog::placeChosen()
{
    const int row = places_->currentRow();
    if (row < 0 || row >= static_cast<int>(Places().size()))
        return;
    const Place& place = Places()[static_cast<std::size_t>(row)];
    name_ = QString::fromUtf8(place.name);
    latitude_->setText(QString::fromStdString(FormatDegrees(place.latitude)));
    longitude_->setText(QString::fromStdString(FormatDegrees(place.longitude)));
    const int zoneIndex = zone_->findText(QString::fromLatin1(place.zone));
    if (zoneIndex >= 0)
        zone_->setCurrentIndex(zoneIndex);
    check();
}

void ObserverDialog::fieldsEdited()
{
    // Coordinates typed by hand are no longer the place of the list.
    name_.clear();
    const QSignalBlocker quiet(places_);
    places_->clearSelection();
    places_->setCurrentRow(-1);
    check();
}

void ObserverDialog::check()
{
    const std::optional<double> lat = ReadAngleField(latitude_->text());
    const std::optional<double> lon = ReadAngleField(longitude_->text());
    QString problem;
    if (!lat)
        problem = tr("Bitte die geographische Breite eingeben.");
    else if (*lat < -90.0 || *lat > 90.0)
        problem = tr("Die Breite liegt zwischen −90° und 90°.");
    else if (!lon)
        problem = tr("Bitte die geographische Länge eingeben.");
    else if (*lon < -180.0 || *lon > 180.0)
        problem = tr("Die Länge liegt zwischen −180° und 180° (Ost positiv).");
    confirm_->setEnabled(problem.isEmpty());
    if (problem.isEmpty()) {
        ObserverSettings shown;
        shown.latitude = *lat;
        shown.longitude = *lon;
        reading_->setText(tr("Gelesen: ") + QString::fromStdString(LocationLabel(shown)));
    } else {
        reading_->setText(problem);
    }
}

ObserverSettings ObserverDialog::location() const
{
    ObserverSettings location;
    const std::optional<double> lat = ReadAngleField(latitude_->text());
    const std::optional<double> lon = ReadAngleField(longitude_->text());
    location.zoneId = zone_->currentText().toStdString();
    if (cleared_ || !lat || !lon || *lat < -90.0 || *lat > 90.0 || *lon < -180.0 || *lon > 180.0)
        return location;
    location.located = true;
    location.latitude = *lat;
    location.longitude = *lon;
    location.placeName = name_.toStdString();
    // A place of the list keeps the table's coordinates, not their text form read back.
    const int placeIndex = name_.isEmpty() ? -1 : PlaceIndexByName(location.placeName);
    if (placeIndex >= 0) {
        location.latitude = Places()[static_cast<std::size_t>(placeIndex)].latitude;
        location.longitude = Places()[static_cast<std::size_t>(placeIndex)].longitude;
    }
    return location;
}
