// The menu "Hilfe": the keys of the program and what the program is.
#include "app/main_window.h"

#include "app/command_table.h"
#include "chart/night_mode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>

#ifndef STERNKARTE_VERSION
#define STERNKARTE_VERSION "unbekannt"
#endif

void MainWindow::showKeyList()
{
    QMessageBox box(QMessageBox::NoIcon, "Tastenkürzel", KeyListText(), QMessageBox::Ok, this);
    box.setObjectName("KeyList");
    box.exec();
}

void MainWindow::showAbout()
{
    QMessageBox::about(
        this, "Über Sternkarte",
        QString::fromUtf8("<p><b>Sternkarte</b> %1</p>"
                          "<p>Eine Sternkarte für den Schreibtisch: Sterne bis zur 6. Größe, Sternbilder, "
                          "Nebel und Haufen, Sonne, Mond und Planeten.</p>"
                          "<p>Lizenz: GNU General Public License, Version 3 oder später "
                          "(GPL-3.0-or-later).</p>"
                          "<p>Daten: d3-celestial 0.7.35 (BSD-3-Clause); Stellarium-Daten 0.22.2 "
                          "(GPL-2.0-or-later) mit dem Hipparcos-Katalog der ESA; die Sternbildgrenzen-Tabelle "
                          "von N. G. Roman (1987) aus astropy 5.2.1 (BSD-3-Clause); eine Tabelle naher Sterne; "
                          "Schrift DejaVu Sans. Einzelheiten in DATA-CREDITS.md.</p>")
            .arg(STERNKARTE_VERSION));
}

void MainWindow::applyWindowColours()
{
    // Night mode: the window in dark reds as well, so nothing on the screen is bright or white.
    QPalette palette = QApplication::style() ? QApplication::style()->standardPalette() : QPalette();
    if (nightMode_) {
        const QColor ink(200, 0, 0), dim(110, 0, 0), ground(24, 0, 0), raised(45, 0, 0);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor text = group == QPalette::Disabled ? dim : ink;
            palette.setColor(group, QPalette::Window, ground);
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Base, QColor(0, 0, 0));
            palette.setColor(group, QPalette::AlternateBase, ground);
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::Button, raised);
            palette.setColor(group, QPalette::ButtonText, text);
            palette.setColor(group, QPalette::Highlight, QColor(90, 0, 0));
            palette.setColor(group, QPalette::HighlightedText, QColor(230, 0, 0));
            palette.setColor(group, QPalette::ToolTipBase, ground);
            palette.setColor(group, QPalette::ToolTipText, text);
            palette.setColor(group, QPalette::PlaceholderText, dim);
            palette.setColor(group, QPalette::BrightText, ink);
            palette.setColor(group, QPalette::Light, raised);
            palette.setColor(group, QPalette::Midlight, raised);
            palette.setColor(group, QPalette::Mid, dim);
            palette.setColor(group, QPalette::Dark, ground);
            palette.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        }
    }
    QApplication::setPalette(palette);
    for (QAbstractButton* button : toolbarStrip_->findChildren<QAbstractButton*>())
        if (button->property("dayIcon").isValid())
            setToolbarIcon(button, button->property("dayIcon").value<QIcon>());
    // The toolbar strip and the side panel keep their own light grey by day.
    const QColor panel = nightMode_ ? QColor(24, 0, 0) : QColor(240, 240, 240);
    for (QWidget* strip : {toolbarStrip_, sidePanel_}) {
        QPalette own = strip->palette();
        own.setColor(QPalette::Window, panel);
        strip->setPalette(own);
    }
}

void MainWindow::setToolbarIcon(QAbstractButton* button, const QIcon& day)
{
    // The picture as drawn is kept, so night mode can map it and day mode restore it.
    button->setProperty("dayIcon", QVariant::fromValue(day));
    if (!nightMode_ || day.isNull()) {
        button->setIcon(day);
        return;
    }
    QIcon night;
    for (const int size : {20, 40}) {
        QImage image = day.pixmap(size, size).toImage();
        ApplyNightColours(image);
        night.addPixmap(QPixmap::fromImage(image));
    }
    button->setIcon(night);
}
