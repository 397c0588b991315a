// The main window at start-up: its controls, menus, start values and activation.
#include "core/vocabulary.h"
#include "tests/support/window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

namespace {
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : QString(a->text()).remove('&') + (a->isChecked() ? " [x]" : ""));
    return texts;
}
} // namespace

TEST_F(WindowTest, StartsWithTheStartValuesOfTheChart)
{
    const ChartState& s = state();
    EXPECT_EQ(s.centreRa, 0.0);
    EXPECT_EQ(s.centreDec, 0.0);
    EXPECT_EQ(s.zoom, 1.25);
    EXPECT_EQ(s.magLimit, 6.0);
    EXPECT_EQ(s.starSizeDivisor, 5.0);
    EXPECT_TRUE(s.colouredStars);
    EXPECT_EQ(s.starLabelMode, 0);
    EXPECT_TRUE(s.showStarInfo);
    EXPECT_FALSE(s.showConstellationLines || s.showBoundaries || s.showGrid || s.showEcliptic
                 || s.showZodiac || s.showEquinox || s.showMilkyWay || s.showNgcIc);
    EXPECT_EQ(s.deepSkyMagLimit, 10.0);
    EXPECT_EQ(s.constellationNameMode, 0);
    for (bool shown : s.objectClassShown)
        EXPECT_FALSE(shown);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(QDate(s.dateYear, s.dateMonth, s.dateDay), today);
    EXPECT_EQ(s.timeOffset, 0.0);
    EXPECT_EQ(s.timeStep, 0.25);
    EXPECT_EQ(s.stepIndex, -1);
    EXPECT_EQ(s.timeDirection, 1.0);
    EXPECT_FALSE(s.animating);
    EXPECT_EQ(s.followTarget, 0);
    EXPECT_EQ(s.chartYear, 1600);
    EXPECT_FALSE(s.precessionOn || s.yearAnimationDown || s.sidePanelVisible);

    // The star table is sized to the star catalogue and parallel to the name lines.
    EXPECT_EQ(form->starTable().size(), form->catalogueLists().starNames.size());
    EXPECT_EQ(form->catalogueLists().constellationList.size(), 445u);
}

TEST_F(WindowTest, HasItsMenusInOrderWithCaptionsShortcutsAndCheckMarks)
{
    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), "&Datei");
    EXPECT_EQ(menus[1]->text(), "&Sternkarte");
    EXPECT_EQ(menus[2]->text(), "&Einstellungen");
    EXPECT_EQ(menus[3]->text(), "&Teleskop");
    EXPECT_EQ(menus[4]->text(), "&Hilfe");
    EXPECT_EQ(menuTexts(menus[0]->menu()),
              QStringList({"Simulation", "Zeitlauf umkehren", "Geschwindigkeit erhöhen",
                           "Geschwindigkeit verringern", "-", "Einstellungen merken", "Auf Anfangswerte zurücksetzen", "-",
                           "Beenden"}));
    EXPECT_EQ(menuTexts(menus[1]->menu()),
              QStringList({"Speichern", "Kopieren", "Drucken", "-", "Ausschnitt verkleinern", "Ausschnitt vergrößern", "nach links", "nach rechts",
                           "nach unten", "nach oben", "-", "Startansicht", "Zenit in die Mitte", "Zenit folgen", "-",
                           "Seite Himmelskörper", "Objekt suchen …", "Seite Heute Nacht"}));
    EXPECT_EQ(menuTexts(menus[2]->menu()),
              QStringList({"Planetenliste", "Planeten", "Ekliptik", "-", "farbige Sterne [x]", "Sternnamen",
                           "Sternbezeichnung", "Sterninformationen anzeigen [x]", "Schwache Sterne", "-", "Sternbildnamen",
                           "Sternbildlinien", "Sternbildgrenzen", "Frühlingspunkt", "Tierkreiszeichen",
                           "Milchstraße", "NGC- und IC-Objekte", "Koordinatennetz", "-", "schwächere Sterne", "hellere Sterne",
                           "Deep-Sky bis Größe 10", "Kleinplaneten bis Größe 8", "Kometen",
                           "Sterne größer zeichnen", "Sterne kleiner zeichnen", "-", "Karte folgt dem Zeiger",
                           "Feine Darstellung", "Vereinfachte Bahnen", "Nachtmodus", "-", "Beobachtungsort …", "Weltzeit aus Zeitzone", "Horizont"}));
    EXPECT_EQ(menuTexts(menus[3]->menu()),
              QStringList({"Verbinden …", "Trennen", "-", "Teleskop folgen", "Zum Suchergebnis schwenken",
                           "Zum gezeigten Objekt schwenken", "Halt"}));
    EXPECT_EQ(menuTexts(menus[4]->menu()), QStringList({"Tastenkürzel", "Über Sternkarte"}));
    // Without a mount only "Verbinden …" does something; Space stops a connected mount.
    for (QAction* item : menus[3]->menu()->actions()) {
        if (!item->isSeparator()) {
            EXPECT_EQ(item->isEnabled(), item->objectName() == "connectTelescope") << item->objectName().toStdString();
        }
    }
    EXPECT_EQ(action("haltTelescope")->shortcut(), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(action("toggleTimeAnimation")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(action("quit")->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST_F(WindowTest, HasItsToolbarAndSidePanel)
{
    EXPECT_EQ(form->windowTitle(), "Sternkarte");
    EXPECT_EQ(form->size(), QSize(1131, 781));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);

    const std::pair<const char*, const char*> hints[] = {
        {"zoomInButton", "Ausschnitt verkleinern"}, {"zoomOutButton", "Ausschnitt vergrößern"}, {"panLeftButton", "Karte nach links bewegen"},
        {"panRightButton", "Karte nach rechts bewegen"}, {"panDownButton", "Karte nach unten bewegen"},
        {"panUpButton", "Karte nach oben bewegen"}, {"gridButton", "Koordinatennetz"}, {"starNamesButton", "Sternnamen"},
        {"constellationNamesButton", "Sternbildnamen"}, {"constellationLinesButton", "Sternbildlinien"}, {"boundariesButton", "Sternbildgrenzen"}, {"eclipticButton", "Ekliptik"},
        {"planetsButton", "Planeten"}, {"timeAnimationButton", "Start und Stop der Animation"}, {"reverseTimeButton", "Zeitlauf umkehren"},
        {"yearAnimationButton", "Start und Stop der Jahresanimation"}};
    int lastX = -1;
    for (const auto& [name, hint] : hints) {
        auto* button = child<QToolButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint)) << name;
        EXPECT_GT(button->x(), lastX) << name << " is out of order";
        lastX = button->x();
    }
    EXPECT_EQ(child<QToolButton>("starNamesButton")->text(), "S");
    EXPECT_TRUE(child<QToolButton>("starNamesButton")->font().bold() && child<QToolButton>("starNamesButton")->font().italic());
    EXPECT_EQ(child<QToolButton>("constellationNamesButton")->text(), "SB");
    EXPECT_EQ(child<QWidget>("speedButtons")->toolTip(), "Geschwindigkeit ändern");
    EXPECT_EQ(child<QLabel>("speedLabel")->text(), "12 Stunden");
    EXPECT_EQ(child<QCheckBox>("yearCheckBox")->text(), "im Jahr");
    EXPECT_FALSE(child<QCheckBox>("yearCheckBox")->isChecked());
    EXPECT_EQ(child<QLineEdit>("yearField")->text(), "1600");
    EXPECT_EQ(child<QPushButton>("sidePanelButton")->text(), "Himmelskörper");
    EXPECT_TRUE(child<QDateEdit>("dateField")->calendarPopup());

    auto* followBox = child<QComboBox>("followBox");
    ASSERT_EQ(followBox->count(), 16);
    EXPECT_EQ(followBox->itemText(1), "\"Gegensonne\"");
    EXPECT_EQ(followBox->itemText(13), "Himmelssüdpol");
    EXPECT_EQ(followBox->toolTip(), "Auswahl der zentrierten Körper");

    EXPECT_FALSE(child<QWidget>("sidePanel")->isVisible());
    EXPECT_EQ(child<QWidget>("sidePanel")->width(), 129);
    auto* objectClassList = child<QListWidget>("objectClassList");
    ASSERT_EQ(objectClassList->count(), 13);
    EXPECT_EQ(objectClassList->item(11)->text(), "Nebel, Haufen");
    EXPECT_EQ(objectClassList->item(12)->text(), "...Bezeichnung");
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(objectClassList->item(i)->checkState(), Qt::Unchecked);
    EXPECT_EQ(child<QPushButton>("centreButton")->text(), "Zentrieren");
}

TEST_F(WindowTest, ObjectClassListAndFollowBoxShowTheSharedNamesInTheirOrder)
{
    // Row i of the object-class list is the ObjectClass indexed i (the index of objectClassShown);
    // item i of the follow box is the target FollowTargetOfBoxItem(i).
    auto* objectClassList = child<QListWidget>("objectClassList");
    ASSERT_EQ(objectClassList->count(), static_cast<int>(kObjectClassCount));
    for (std::size_t row = 0; row < kObjectClassCount; ++row)
        EXPECT_EQ(objectClassList->item(static_cast<int>(row))->text(),
                  QString::fromUtf8(ObjectClassCaption(static_cast<ObjectClass>(row))))
            << row;
    auto* followBox = child<QComboBox>("followBox");
    ASSERT_EQ(followBox->count(), kFollowBoxItems);
    for (int item = 0; item < kFollowBoxItems; ++item)
        EXPECT_EQ(followBox->itemText(item), QString::fromUtf8(FollowTargetCaption(FollowTargetOfBoxItem(item)))) << item;
}

TEST_F(WindowTest, ObjectListStartsWithTheBodiesThenSortedStarNames)
{
    auto* objectList = child<QListWidget>("objectList");
    const QStringList bodies{" Jupiter", " Mars", " Merkur", " Mond", " Neptun", " Saturn", " Sonne", " Uranus", " Venus"};
    ASSERT_EQ(objectList->count(), 9 + 236) << "the nine bodies and the catalogue's 236 named stars";
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(objectList->item(i)->text(), bodies[i]);
    QStringList names;
    for (int i = 9; i < objectList->count(); ++i) {
        const QString name = objectList->item(i)->text();
        ASSERT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name.toStdString();
        names << name;
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }));
    EXPECT_TRUE(names.contains("Sirius"));
    EXPECT_TRUE(names.contains("Beteigeuze"));
}

TEST_F(WindowTest, FirstActivationSetsTodayAndVenusLaterOnesKeepTheUsersChoice)
{
    auto* dateField = child<QDateEdit>("dateField");
    auto* followBox = child<QComboBox>("followBox");
    EXPECT_EQ(dateField->date(), QDate::currentDate());
    EXPECT_EQ(followBox->currentText(), "Venus");
    EXPECT_EQ(state().followTarget, 0);  // only a user's change or the animation start copies it

    dateField->setDate(QDate(1987, 2, 24));
    followBox->setCurrentIndex(12);
    EXPECT_EQ(state().dateYear, 1987);
    EXPECT_EQ(state().dateMonth, 2);
    EXPECT_EQ(state().dateDay, 24);

    // A message box of the program closes: the window is activated again.
    form->prepareOnActivation();
    EXPECT_EQ(dateField->date(), QDate(1987, 2, 24));
    EXPECT_EQ(state().dateYear, 1987);
    EXPECT_EQ(followBox->currentIndex(), 12);
}

TEST_F(WindowTest, SidePanelNarrowsThePaintBox)
{
    auto* paintBox = child<QWidget>("paintBox");
    const int wide = paintBox->width();
    form->toggleSidePanel();
    QApplication::processEvents();
    EXPECT_TRUE(state().sidePanelVisible);
    EXPECT_TRUE(child<QWidget>("sidePanel")->isVisible());
    EXPECT_TRUE(action("toggleSidePanel")->isChecked());
    EXPECT_EQ(paintBox->width(), wide - 129);
    form->toggleSidePanel();
    QApplication::processEvents();
    EXPECT_FALSE(child<QWidget>("sidePanel")->isVisible());
    EXPECT_FALSE(action("toggleSidePanel")->isChecked());
    EXPECT_EQ(paintBox->width(), wide);
}

TEST_F(WindowTest, EscapeClosesAnOpenListFirstAndTheWindowOnlyFromTheChart)
{
    // Real key events, delivered as the platform would: through the shortcut map first.
    auto* followBox = child<QComboBox>("followBox");
    followBox->showPopup();
    QApplication::processEvents();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(form->isVisible());

    auto* dateField = child<QDateEdit>("dateField");
    QTest::mouseClick(dateField, Qt::LeftButton, {}, QPoint(dateField->width() - 6, dateField->height() / 2)); // the calendar
    QApplication::processEvents();
    QWidget* calendar = QApplication::activePopupWidget();
    ASSERT_NE(calendar, nullptr);
    QTest::keyClick(calendar, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(form->isVisible());

    QTest::keyClick(child<QWidget>("paintBox"), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, ClicksInALongerObjectClassListStayWithinTheSwitches)
{
    auto* objectClassList = child<QListWidget>("objectClassList");
    auto* extra = new QListWidgetItem("Komet", objectClassList);
    extra->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    extra->setCheckState(Qt::Checked); // reports a click: applyObjectClasses reads every row it has a switch for
    objectClassList->item(11)->setCheckState(Qt::Checked);
    EXPECT_TRUE(state().objectClassShown[IndexOf(ObjectClass::DeepSky)]);
    EXPECT_FALSE(state().objectClassShown[IndexOf(ObjectClass::DeepSkyNames)]);
}

TEST(StartupFailure, NamesTheCatalogueInGerman)
{
    const QString text = StartupFailureText(CatalogueError("star3", "damaged data"));
    EXPECT_TRUE(text.contains("„star3“"));
    EXPECT_TRUE(text.contains("Katalog"));
    EXPECT_TRUE(text.contains("beendet"));
    EXPECT_FALSE(text.contains("damaged")); // the technical reason stays out of the user's text
    EXPECT_EQ(CatalogueFailureText(CatalogueError("star3", "damaged data")),
              "Der eingebaute Katalog „star3“ konnte nicht gelesen werden.");
}
