#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QTranslator& ProgramTexts()
{
    static QTranslator texts;
    return texts;
}

std::string TranslatedWording(const char* context, const char* german)
{
    return Said(context, german).toStdString();
}

bool ReadLanguage(const QString& value, Language& language)
{
    const QString name = value.trimmed().toLower();
    if (name == "de")
        language = Language::German;
    else if (name == "en")
        language = Language::English;
    else
        return false;
    return true;
}
} // namespace

bool LanguageAskedFor(const QStringList& arguments, Language& language, QString& problem, bool* namedOut)
{
    language = Language::German;
    // The variable's language already speaks the option's error.
    const QString fromEnvironment = qEnvironmentVariable("STERNKARTE_SPRACHE");
    if (!fromEnvironment.trimmed().isEmpty() && ReadLanguage(fromEnvironment, language))
        UseLanguage(language);
    bool named = false;
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--")
            break;
        if (argument == "--sprache" || argument == "-sprache") {
            named = true;
            value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
            ++i;
        } else if (argument.startsWith("--sprache=") || argument.startsWith("-sprache=")) {
            named = true;
            value = argument.mid(argument.indexOf('=') + 1);
        }
    }
    if (namedOut != nullptr)
        *namedOut = named || !fromEnvironment.trimmed().isEmpty();
    if (named) {
        if (!ReadLanguage(value, language)) {
            problem = Said("Language", "--sprache %1: erwartet de oder en").arg(value);
            return false;
        }
        return true;
    }
    if (!fromEnvironment.trimmed().isEmpty() && !ReadLanguage(fromEnvironment, language)) {
        problem = Said("Language", "STERNKARTE_SPRACHE=%1: erwartet de oder en").arg(fromEnvironment);
        return false;
    }
    return true;
}

void UseLanguage(Language language)
{
    if (language == Language::English) {
        Q_INIT_RESOURCE(sternkarte_translations);
        if (!ProgramTexts().load(":/translations/sternkarte_en.qm"))
            qWarning("sternkarte: the English texts are missing from the program");
        SetWording(Language::English, TranslatedWording);
    } else {
        SetWording(Language::German, nullptr);
    }
}

void InstallTranslations(QTranslator& qtTexts)
{
    QCoreApplication::removeTranslator(&ProgramTexts());
    QCoreApplication::removeTranslator(&qtTexts);
    if (ShownLanguage() == Language::English) {
        QCoreApplication::installTranslator(&ProgramTexts());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        return;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

QString Said(const char* context, const char* german)
{
    if (ShownLanguage() == Language::English) {
        const QString text = ProgramTexts().translate(context, german);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(german);
}

QString CatalogueFailureMessage(const CatalogueError& error)
{
    return Said("MainWindow", "Der eingebaute Katalog „%1“ konnte nicht gelesen werden.")
        .arg(QString::fromStdString(error.catalogue()));
}
