#include "app/settings_keeper.h"

#include "app/main_window.h"
#include "app/telescope_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

SettingsKeeper::SettingsKeeper(MainWindow& window, const SettingsAtStart& found)
    : QObject(&window), window_(window), path_(found.path), mayWrite_(found.mayWrite()),
      startMessage_(found.message())
{
    showMessage_ = [this](const QString& text) { PlainMessageBox(QMessageBox::Warning, text, &window_)->exec(); };
    if (found.found == SettingsAtStart::Found::Read) {
        keeping_ = true;
        window_.takeKeptSettings(found.settings);
    }
    window_.installEventFilter(this);
    if (!startMessage_.isEmpty())
        QTimer::singleShot(0, this, [this] { sayStartMessage(); });
}

void SettingsKeeper::sayStartMessage()
{
    if (startMessage_.isEmpty())
        return;
    const QString text = startMessage_;
    startMessage_.clear();
    say(text);
}

void SettingsKeeper::say(const QString& text)
{
    lastMessage_ = text;
    if (showMessage_)
        showMessage_(text);
}

void SettingsKeeper::setKeeping(bool on)
{
    if (on == keeping_)
        return;
    keeping_ = on;
    if (on) {
        save();
        return;
    }
    // Off: the file goes, so that the next start is the specified one. Only a regular file the
    // program read or wrote is removed; anything else there is left alone.
    const QFileInfo info(path_);
    if (mayWrite_ && info.isFile() && !info.isSymLink() && !QFile::remove(path_))
        say(QCoreApplication::translate("Settings", "Die gemerkten Einstellungen in %1 lassen sich nicht "
                                                    "entfernen; sie gelten beim nächsten Start wieder.")
                .arg(QDir::toNativeSeparators(path_)));
}

bool SettingsKeeper::save()
{
    if (!keeping_)
        return true;
    if (!mayWrite_) {
        say(QCoreApplication::translate("Settings", "Die Einstellungen werden nicht gemerkt: in %1 liegt eine "
                                                    "unlesbare Datei, die Sternkarte nicht überschreibt.")
                .arg(QDir::toNativeSeparators(path_)));
        return false;
    }
    const QString problem = WriteSettingsFile(path_, window_.keptSettingsNow());
    if (problem.isEmpty())
        return true;
    say(QCoreApplication::translate("Settings", "Die Einstellungen lassen sich nicht merken: %1").arg(problem));
    return false;
}

bool SettingsKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Close)
        save();
    return false;
}
