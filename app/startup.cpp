#include "app/startup.h"

#include "app/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iostream>
#include <memory>

void ConfigureApplication(QTranslator& qtTexts)
{
    QApplication::setApplicationName("Sternkarte");
    QGuiApplication::setDesktopFileName("sternkarte");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}

int RunSternkarte(const std::vector<EmbeddedStream>& streams, const std::function<void(const QString&)>& showFailure,
                  const std::function<int()>& exec)
{
    std::unique_ptr<TForm31> form;
    try {
        form = std::make_unique<TForm31>(streams);
    } catch (const CatalogueError& error) {
        std::cerr << "sternkarte: " << error.what() << '\n';
        showFailure(StartupFailureText(error));
        return 1;
    }
    form->show();
    return exec();
}
