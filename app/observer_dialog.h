#pragma once
// The dialog "Beobachtungsort": a place from the list, or latitude and longitude typed in the
// program's angle formats, and the time zone (the computer's by default). "Übernehmen" confirms
// the location, "Ohne Ort" goes back to a chart without one, "Abbrechen" changes nothing.

#include "core/observer.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// An angle typed into a field, read as the coordinate boxes read angles ("52°31'", "52 31",
// "52.52", "-0°30'"); nothing when the text holds no digit or no finite number.
std::optional<double> ReadAngleField(const QString& text);

class ObserverDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with `start` filled in (its place selected when it has a name from the list).
    explicit ObserverDialog(const ObserverSettings& start, QWidget* parent = nullptr);

    // The location the fields describe (place name, zone id, coordinates; the switches are not
    // the dialog's); `located` is false after "Ohne Ort" or while the fields cannot be read.
    ObserverSettings location() const;

private:
    void placeChosen();
    void fieldsEdited();
    void check();

    QListWidget* places_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QComboBox* zone_ = nullptr;
    QLabel* reading_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QString name_;
    bool cleared_ = false;
};
