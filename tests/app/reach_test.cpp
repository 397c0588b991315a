// Every control within reach: the focus shows wherever Tab takes it (the chart too), a time typed
// into the time field is taken, every page of the side panel has a menu item and a key, the
// toolbar keeps every control in sight on a small screen, and the first start says where the
// keys are until the user's first action.
#include "tests/support/window_fixture.h"

#include "app/command_table.h"
#include "app/focus_mark.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimeEdit>
#include <QToolBox>

namespace {

TEST_F(WindowTest, EveryTabPressShowsWhereTheFocusIs)
{
    form->activateWindow();
    QApplication::processEvents();
    auto* mark = form->findChild<FocusMark*>("focusMark");
    ASSERT_NE(mark, nullptr);
    QWidget* chart = child<QWidget>("paintBox");
    chart->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(mark->marked(), nullptr) << "no frame before the keyboard moves the focus";

    // Round the whole window and back to the chart: at every stop the frame surrounds the
    // control that has the focus and the window's pixels change.
    QImage before = form->grab().toImage();
    bool chartMarked = false;
    int stops = 0;
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_NE(mark->marked(), nullptr) << "Tab press " << press;
        const QRect control(mark->marked()->mapTo(form.get(), QPoint(0, 0)), mark->marked()->size());
        const QRect focused(focus->mapTo(form.get(), QPoint(0, 0)), focus->size());
        EXPECT_TRUE(mark->geometry().contains(focused)) << focus->objectName().toStdString();
        EXPECT_TRUE(mark->geometry().intersects(control));
        const QImage after = form->grab().toImage();
        EXPECT_NE(after, before) << "no pixel changed at Tab press " << press << " ("
                                 << focus->objectName().toStdString() << ")";
        before = after;
        ++stops;
        if (focus == chart) {
            chartMarked = true;
            break;
        }
    }
    EXPECT_TRUE(chartMarked) << "Tab comes back to the chart, and the chart shows its focus";
    EXPECT_GE(stops, 10);

    // A click that gives a control the focus takes the frame away.
    QTest::mouseClick(child<QWidget>("yearField"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(mark->marked(), nullptr);
}

TEST_F(WindowTest, ATimeTypedIntoTheTimeFieldIsTaken)
{
    form->setClockSource([] { return QTime(21, 5, 30); });
    form->activateWindow();
    QApplication::processEvents();
    auto* timeField = child<QTimeEdit>("timeField");
    auto* line = timeField->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const struct {
        const char* how;
        std::function<void()> enter;
        const char* typed;
        QTime expected;
    } cases[] = {
        {"clicked into the minutes", [&] { QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() - 4, line->height() / 2)); }, "18:29", QTime(18, 29)},
        {"clicked into the hours", [&] { QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(3, line->height() / 2)); }, "0745", QTime(7, 45)},
        {"Ctrl+A first", [&] {
             timeField->setFocus(Qt::OtherFocusReason);
             QApplication::processEvents();
             QTest::keyClick(timeField, Qt::Key_Right);
             QTest::keyClick(timeField, Qt::Key_A, Qt::ControlModifier);
         }, "23:05", QTime(23, 5)},
        {"reached by Tab", [&] {
             child<QWidget>("hourButtons")->setFocus(Qt::OtherFocusReason);
             timeField->setFocus(Qt::TabFocusReason);
         }, "6:30", QTime(6, 30)},
    };
    for (const auto& c : cases) {
        form->returnToClock();
        child<QWidget>("paintBox")->setFocus();
        QApplication::processEvents();
        c.enter();
        QApplication::processEvents(); // the selection made after the click
        QTest::keyClicks(timeField, c.typed);
        QTest::keyClick(timeField, Qt::Key_Return);
        EXPECT_EQ(timeField->time(), c.expected) << c.how;
        EXPECT_TRUE(form->timeIsSet()) << c.how;
        EXPECT_TRUE(form->statusLineText().contains("Zeit " + c.expected.toString("H:mm"))) << c.how << ": " << form->statusLineText().toStdString();
    }
}

TEST_F(WindowTest, EveryPageHasAMenuItemAndAKey)
{
    form->activateWindow();
    QApplication::processEvents();
    auto* pages = child<QToolBox>("Seiten");
    ASSERT_NE(pages, nullptr);
    const struct {
        const char* command;
        QKeySequence key;
        int page;
        const char* focus; // the control that takes the keyboard, if any
    } cases[] = {
        {"showTonightPage", QKeySequence(Qt::Key_F4), 1, nullptr},
        {"showBodiesPage", QKeySequence(Qt::Key_F3), 0, nullptr},
        {"findObject", QKeySequence(Qt::CTRL | Qt::Key_F), 0, "Suche"},
    };
    for (const auto& c : cases) {
        if (state().sidePanelVisible)
            form->toggleSidePanel();
        child<QWidget>("paintBox")->setFocus();
        ASSERT_NE(action(c.command), nullptr) << c.command;
        EXPECT_TRUE(action(c.command)->shortcuts().contains(c.key)) << c.command;
        QTest::keySequence(form.get(), c.key);
        QApplication::processEvents();
        EXPECT_TRUE(state().sidePanelVisible) << c.command;
        EXPECT_EQ(pages->currentIndex(), c.page) << c.command;
        if (c.focus != nullptr) {
            EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(c.focus)) << c.command;
        }
    }
    // The key list opens with F1.
    EXPECT_TRUE(action("showKeyList")->shortcuts().contains(QKeySequence(Qt::Key_F1)));
}

TEST_F(WindowTest, OnASmallScreenTheToolbarWrapsAndHidesNothing)
{
    QWidget* strip = child<QWidget>("toolbarStrip");
    const struct {
        int width, height;
        bool oneRow;
    } cases[] = {{1131, 781, true}, {1024, 600, false}, {800, 600, false}};
    for (const auto& c : cases) {
        form->resize(c.width, c.height);
        QApplication::processEvents();
        ASSERT_LE(form->width(), c.width) << "the window fits " << c.width << " pixels";
        EXPECT_EQ(strip->height() == 28, c.oneRow) << c.width << ": strip " << strip->height();
        // Every control of the strip lies whole inside the strip and the window, none on another.
        QList<QRect> taken;
        for (QWidget* control : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(form.get()))
                continue;
            const QRect r = control->geometry();
            EXPECT_TRUE(strip->rect().contains(r)) << c.width << ": " << control->objectName().toStdString();
            EXPECT_LE(control->mapTo(form.get(), r.bottomRight() - r.topLeft()).x(), form->width()) << control->objectName().toStdString();
            for (const QRect& other : taken)
                EXPECT_FALSE(other.intersects(r)) << c.width << ": " << control->objectName().toStdString();
            taken << r;
        }
        auto* panelButton = child<QPushButton>("sidePanelButton");
        EXPECT_TRUE(panelButton->isVisibleTo(form.get()));
        EXPECT_TRUE(strip->rect().contains(panelButton->geometry())) << c.width;
    }
}

TEST_F(WindowTest, TheStartHintSaysWhereTheKeysAreUntilTheFirstAction)
{
    EXPECT_FALSE(form->startHintShown()) << "not in a window the program did not start with";
    form->showStartHint();
    const QString hint = form->statusBar()->currentMessage();
    // The keys and the menu path as the menus have them.
    EXPECT_TRUE(hint.startsWith("F1: Tastenkürzel")) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QString::fromUtf8("Ort wählen: Einstellungen → Beobachtungsort …"))) << hint.toStdString();
    EXPECT_EQ(QString(action("chooseObserver")->text()).remove('&'), QString::fromUtf8("Beobachtungsort …"));
    QTest::keyClick(child<QWidget>("paintBox"), Qt::Key_Plus);
    QApplication::processEvents();
    EXPECT_FALSE(form->startHintShown());
    EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(child<QWidget>("Statuszeile")->isVisible()) << "the status line is back";
}

} // namespace
