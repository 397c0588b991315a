// Sternkarte: an interactive star chart with a German user interface.

#include "app/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sternkarte");
    QApplication::setApplicationDisplayName("Sternkarte");
    QGuiApplication::setDesktopFileName("sternkarte");

    // The program speaks German, Qt's own texts (calendar, message boxes) included.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    std::unique_ptr<TForm31> form;
    try {
        form = std::make_unique<TForm31>();
    } catch (const CatalogueError& error) {
        std::cerr << "sternkarte: " << error.what() << '\n';
        QMessageBox::critical(nullptr, "Sternkarte", StartupFailureText(error));
        return 1;
    }
    form->show();
    return QApplication::exec();
}
