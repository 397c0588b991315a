#include "app/settings_store.h"

#include "app/file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

QString SettingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + "/.config";
    return base + "/sternkarte/einstellungen.ini";
}

QString SettingsAtStart::message() const
{
    switch (found) {
    case Found::Nothing:
        return {};
    case Found::Read:
        if (fellBack.isEmpty())
            return {};
        return QCoreApplication::translate("Settings", "Einige gemerkte Einstellungen waren unbrauchbar und stehen "
                                                       "wieder auf ihrem Anfangswert: %1")
            .arg(fellBack.join(", "));
    case Found::PutAside:
        return QCoreApplication::translate("Settings", "Die gemerkten Einstellungen in %1 sind nicht lesbar (%2). "
                                                       "Sternkarte beginnt mit den Anfangswerten; die Datei ist "
                                                       "als %3 aufbewahrt.")
            .arg(QDir::toNativeSeparators(path), problem, QFileInfo(asideAs).fileName());
    case Found::LeftThere:
        return QCoreApplication::translate("Settings", "Die gemerkten Einstellungen in %1 sind nicht lesbar (%2) und "
                                                       "lassen sich nicht beiseitelegen. Sternkarte beginnt mit den "
                                                       "Anfangswerten und schreibt nichts darüber.")
            .arg(QDir::toNativeSeparators(path), problem);
    }
    return {};
}

namespace {
// Renames what is at `path` to a free name "<path>.unlesbar-JJJJ-MM-TT[-N]"; empty when it
// could not be renamed.
QString PutAside(const QString& path, const QDate& today)
{
    const QString stem = path + ".unlesbar-" + today.toString("yyyy-MM-dd");
    for (int n = 1; n <= 99; ++n) {
        const QString name = n == 1 ? stem : stem + "-" + QString::number(n);
        if (QFileInfo(name).exists() || QFileInfo(name).isSymLink())
            continue;
        // QDir's rename moves files and folders alike (and never replaces a file).
        return QDir().rename(path, name) ? name : QString();
    }
    return {};
}
} // namespace

SettingsAtStart ReadSettingsAtStart(const QString& path, const QDate& today, bool putAside)
{
    SettingsAtStart result;
    result.path = path;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return result;

    QString problem;
    if (!info.isFile()) {
        problem = QCoreApplication::translate("Settings", "keine gewöhnliche Datei");
    } else if (info.size() > static_cast<qint64>(kSettingsTextLimit)) {
        problem = QString::fromStdString(Wording("Settings", "Die Datei ist zu groß."));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // Not readable for this user: left where it is, and never written over.
            result.found = SettingsAtStart::Found::LeftThere;
            result.problem = info.isReadable() ? QCoreApplication::translate("Settings", "lässt sich nicht öffnen")
                                               : QCoreApplication::translate("Settings", "keine Leseberechtigung");
            return result;
        }
        const QByteArray bytes = file.read(static_cast<qint64>(kSettingsTextLimit) + 1);
        const SettingsReading reading = ReadSettingsText(std::string_view(bytes.constData(), bytes.size()));
        if (reading.usable) {
            result.found = SettingsAtStart::Found::Read;
            result.settings = reading.settings;
            for (const std::string& key : reading.fellBack)
                result.fellBack << QString::fromStdString(key);
            return result;
        }
        problem = QString::fromStdString(reading.problem);
    }
    result.problem = problem;
    if (putAside)
        result.asideAs = PutAside(path, today);
    result.found = result.asideAs.isEmpty() ? SettingsAtStart::Found::LeftThere : SettingsAtStart::Found::PutAside;
    return result;
}

QString WriteSettingsFile(const QString& path, const KeptSettings& kept)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Settings", "Der Ordner %1 lässt sich nicht anlegen.")
            .arg(QDir::toNativeSeparators(folder));
    return WriteFileAtomically(path, QByteArray::fromStdString(SettingsText(kept)));
}
