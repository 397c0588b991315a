// Keyboard and assistive technology: access keys on the menus (Alt+D opens "Datei"), Tab
// reaching the toolbar's buttons, an accessible name on every control, the window icon.
#include "tests/support/window_fixture.h"

#include <algorithm>

#include "app/command_table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {

TEST(AccessKeys, FirstLetterNoCaptionAboveUses)
{
    struct Case {
        QStringList captions, texts;
    };
    const Case cases[] = {
        {{"Datei", "Sternkarte", "Einstellungen", "Teleskop", "Hilfe"}, {"&Datei", "&Sternkarte", "&Einstellungen", "&Teleskop", "&Hilfe"}},
        // Taken letters are skipped, case folded ("s" of "Sterne" after "Speichern").
        {{"Speichern", "Kopieren", "Drucken", "Sterne", "sehen"}, {"&Speichern", "&Kopieren", "&Drucken", "S&terne", "s&ehen"}},
        // A caption whose letters are all taken gets none; "…" and blanks are never keys.
        {{"ab", "ba", "a b …"}, {"&ab", "&ba", "a b …"}},
        // Umlauts are letters like any other.
        {{"Über", "über Sternkarte"}, {"&Über", "ü&ber Sternkarte"}},
        // Where a later caption has no free letter, one above moves to another of its own.
        {{"ab", "cb", "a"}, {"a&b", "&cb", "&a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithAccessKeys(c.captions), c.texts) << c.captions.join("|").toStdString();
    // A caption's own "&" is doubled so that it shows; the key is the letter after a single "&".
    EXPECT_EQ(WithAccessKey("Sonne & Mond", 'm'), "Sonne && &Mond");
    EXPECT_EQ(AccessKeyOf("Sonne && &Mond"), QChar('M'));
    EXPECT_TRUE(AccessKeyOf("Sonne && Mond").isNull());
    EXPECT_EQ(WithAccessKey("Beobachtungsort: Berlin …", 'b'), "&Beobachtungsort: Berlin …");
}

TEST_F(WindowTest, EveryMenuItemHasItsOwnAccessKey)
{
    // Every item has a key of its own, no two alike. Only where a menu has more items than its
    // captions can share out letters ("Einstellungen", 29 items, leaves "Horizont" without one)
    // may an item go without, and then none of its letters is free: every one is another item's key.
    for (QAction* title : form->menuBar()->actions()) {
        EXPECT_FALSE(AccessKeyOf(title->text()).isNull()) << title->text().toStdString();
        QSet<QChar> keys;
        QStringList withoutKey;
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QChar key = AccessKeyOf(item->text()).toCaseFolded();
            if (key.isNull()) {
                withoutKey << item->text();
                continue;
            }
            EXPECT_FALSE(keys.contains(key)) << item->text().toStdString();
            keys.insert(key);
        }
        for (const QString& caption : withoutKey) {
            for (const QChar c : caption) {
                if (c.isLetterOrNumber()) {
                    EXPECT_TRUE(keys.contains(c.toCaseFolded())) << caption.toStdString() << " could have " << QString(c).toStdString();
                }
            }
        }
        EXPECT_LE(withoutKey.size(), 1) << title->text().toStdString() << ": " << withoutKey.join(", ").toStdString();
    }
    // A caption set later keeps its key: the observer's place.
    ObserverSettings berlin;
    berlin.located = true;
    berlin.placeName = "Berlin";
    berlin.zoneId = "Europe/Berlin";
    berlin.latitude = 52.52;
    berlin.longitude = 13.40;
    const QChar key = AccessKeyOf(action("chooseObserver")->text());
    form->setObserver(berlin);
    EXPECT_EQ(AccessKeyOf(action("chooseObserver")->text()), key);
    EXPECT_EQ(QString(action("chooseObserver")->text()).remove('&'), "Beobachtungsort: Berlin …");
}

TEST_F(WindowTest, AltDOpensTheFileMenu)
{
    form->activateWindow();
    QApplication::processEvents();
    QMenu* file = form->menuBar()->actions().at(0)->menu();
    ASSERT_EQ(QString(file->title()).remove('&'), "Datei");
    EXPECT_FALSE(file->isVisible());
    QTest::keyClick(form.get(), Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(file->isVisible());
    // Esc closes the menu and nothing else.
    QTest::keyClick(file, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(file->isVisible());
    EXPECT_TRUE(form->isVisible());
}

// The name assistive technology reads for a widget.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

TEST_F(WindowTest, EveryControlHasAnAccessibleName)
{
    form->toggleSidePanel();
    QApplication::processEvents();
    // The controls: everything on the toolbar strip that takes a click or text, and the side
    // panel's fields, lists and buttons (not the parts Qt builds inside a control).
    QList<QWidget*> controls;
    for (QWidget* ground : {child<QWidget>("toolbarStrip"), child<QWidget>("sidePanel")}) {
        ASSERT_NE(ground, nullptr);
        for (QWidget* w : ground->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w)
                || w->inherits("SpinButton");
            QWidget* owner = w->parentWidget();
            bool inner = false;
            for (; owner != nullptr && owner != ground; owner = owner->parentWidget())
                inner = inner || qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)
                    || qobject_cast<QLineEdit*>(owner) || owner->inherits("SpinButton")
                    || qobject_cast<QAbstractItemView*>(owner);
            if (control && !inner)
                controls << w;
        }
    }
    int iconButtons = 0;
    for (QWidget* w : controls) {
        EXPECT_FALSE(AccessibleName(w).isEmpty()) << w->objectName().toStdString() << " " << w->metaObject()->className();
        if (auto* b = qobject_cast<QToolButton*>(w); b && !b->icon().isNull() && b->text().isEmpty())
            ++iconButtons;
    }
    EXPECT_GE(iconButtons, 16);
    for (const char* name : {"yearField", "dateField", "Suche"})
        EXPECT_TRUE(controls.contains(child<QWidget>(name))) << name;
    EXPECT_EQ(AccessibleName(child<QWidget>("yearField")), "Jahr");
    EXPECT_EQ(AccessibleName(child<QWidget>("dateField")), "Datum");
    EXPECT_EQ(AccessibleName(child<QWidget>("Suche")), "Suchen");
    EXPECT_EQ(AccessibleName(child<QWidget>("zoomInButton")), "Ausschnitt verkleinern");
}

TEST_F(WindowTest, TabReachesEveryToolbarButton)
{
    form->activateWindow();
    QApplication::processEvents();
    QList<QToolButton*> buttons = child<QWidget>("toolbarStrip")->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(buttons.size(), 16);
    QSet<QWidget*> reached;
    ASSERT_NE(child<QWidget>("paintBox"), nullptr);
    child<QWidget>("paintBox")->setFocus();
    for (int i = 0; i < 80 && QApplication::focusWidget() != nullptr; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QToolButton* b : buttons)
        EXPECT_TRUE(reached.contains(b)) << b->objectName().toStdString();
    // A click leaves the focus where it was.
    QWidget* before = QApplication::focusWidget();
    child<QToolButton>("gridButton")->click();
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(WindowTest, HasAWindowIcon)
{
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage picture = icon.pixmap(32, 32).toImage();
    // Transparent corners, a dark disc, a bright star near the middle.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_LT(QColor(picture.pixel(6, 16)).lightness(), 80);
    EXPECT_GT(QColor(picture.pixel(18, 15)).lightness(), 180);
}

} // namespace
