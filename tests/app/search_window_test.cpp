// The search on the real window: Enter centres on the best hit, marks it on the chart and gives
// the keyboard back to the chart, so that + zooms at once; the mark lasts until the view moves
// or the next search. The coordinate fields say what they read. The side panel holds its object
// classes whole; the key help is a table; each animation button has its own tooltip.
#include "app/program_style.h"
#include "tests/support/window_fixture.h"

#include "app/chart_export.h"
#include "app/command_table.h"
#include "chart/found_mark_layer.h"
#include "chart/qt_chart_canvas.h"
#include "tests/support/scene_fixture.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace {

class SearchWindowTest : public ObjectListWindowTest {
protected:
    QLineEdit* search() { return child<QLineEdit>("Suche"); }
    QListWidget* list() { return child<QListWidget>("objectList"); }
    QString firstShown()
    {
        for (int row = 0; row < list()->count(); ++row)
            if (!list()->item(row)->isHidden())
                return list()->item(row)->text();
        return {};
    }
};

TEST_F(SearchWindowTest, EnterCentresOnTheBestHitMarksItAndGivesTheKeysBackToTheChart)
{
    QWidget* chart = child<QWidget>("paintBox");
    search()->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(search(), "m42");
    EXPECT_EQ(firstShown(), "M 42");
    QTest::keyClick(search(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NEAR(state().centreRa / 15.0, 5.59, 0.01);
    EXPECT_NEAR(state().centreDec, -5.4, 0.1);
    EXPECT_TRUE(FoundMarkShown(state()));
    EXPECT_EQ(QApplication::focusWidget(), chart);

    // + now zooms the chart, and the mark stays with the centre.
    const double zoom = state().zoom;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    EXPECT_GT(state().zoom, zoom);
    EXPECT_TRUE(FoundMarkShown(state()));

    // A pan ends it.
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_FALSE(FoundMarkShown(state()));

    // So does the next search, even before it is sent.
    search()->setText("Plejaden");
    QTest::keyClick(search(), Qt::Key_Return);
    EXPECT_TRUE(FoundMarkShown(state()));
    search()->setText("Plejade");
    EXPECT_FALSE(FoundMarkShown(state()));
}

// The search is built after the first paint, on a thread of its own, without the search field
// ever taking the keyboard: the first key finds it made.
TEST_F(WindowTest, TheSearchIsBuiltAfterTheFirstPaintBeforeAnyKey)
{
    auto* field = child<QLineEdit>("Suche");
    QTRY_VERIFY_WITH_TIMEOUT(form->document().searchReady(), 10000);
    EXPECT_FALSE(field->hasFocus());
    field->setText("Beteigeuze");
    EXPECT_FALSE(child<QListWidget>("objectList")->findItems("Beteigeuze", Qt::MatchExactly).isEmpty());
}

TEST_F(SearchWindowTest, ABodyIsCentredWhereItStandsAndAConstellationOnItsFiguresMiddle)
{
    search()->setText("Moon");
    EXPECT_EQ(firstShown(), "Mond");
    QTest::keyClick(search(), Qt::Key_Return);
    // The same place a click on the list's own entry " Mond" writes into the fields.
    const QString raMoon = child<QLineEdit>("raField")->text(), decMoon = child<QLineEdit>("decField")->text();
    search()->clear();
    const QList<QListWidgetItem*> moon = list()->findItems(" Mond", Qt::MatchExactly);
    ASSERT_EQ(moon.size(), 1);
    list()->setCurrentItem(moon.first());
    form->showEntryCoordinates();
    EXPECT_EQ(child<QLineEdit>("raField")->text(), raMoon);
    EXPECT_EQ(child<QLineEdit>("decField")->text(), decMoon);

    // The Southern Cross: the middle of its cross (12.52 h, -60.1°), not its label point
    // (12.90 h, -62.0°).
    search()->setText("Kreuz des Südens");
    QTest::keyClick(search(), Qt::Key_Return);
    EXPECT_NEAR(state().centreRa / 15.0, 12.52, 0.03);
    EXPECT_NEAR(state().centreDec, -60.1, 0.2);
}

TEST_F(SearchWindowTest, TheCoordinateFieldsSayWhatTheyReadAndRefuseWhatIsOutOfRange)
{
    auto* reading = child<QLabel>("coordinateReading");
    ASSERT_NE(reading, nullptr);
    child<QLineEdit>("raField")->setText("5h35'");
    child<QLineEdit>("decField")->setText("-5°23'");
    EXPECT_EQ(reading->text(), QString::fromUtf8("Gelesen: α 5h35'0\"  δ -5°23'0\""));
    child<QPushButton>("centreButton")->click();
    EXPECT_DOUBLE_EQ(state().centreRa, 5 * 15 + 35 / 4.0);

    child<QLineEdit>("decField")->setText(QString::fromUtf8("95°"));
    EXPECT_EQ(reading->text(), QString::fromUtf8("Die Deklination liegt zwischen −90° und 90°."));
    const int repaints = form->repaintCount();
    child<QPushButton>("centreButton")->click();
    EXPECT_DOUBLE_EQ(state().centreRa, 5 * 15 + 35 / 4.0);
    EXPECT_DOUBLE_EQ(state().centreDec, -(5 + 23 / 60.0));
    EXPECT_EQ(form->repaintCount(), repaints);
}

// "Nebel, Haufen" was cut to "Nebel, Haufer" by a panel of fixed width under a larger desktop
// font: the panel widens to hold the list's column and its tabs' titles, and keeps its width
// where that fits.
TEST(SidePanel, HoldsEveryObjectClassWholeInALargerFont)
{
    // The program's style, as at start (the tabs' titles take their whole width with it).
    if (ProgramStyle::installed() == nullptr)
        QApplication::setStyle(new ProgramStyle);
    const QFont kept = QApplication::font();
    for (const int points : {0, 13}) {
        QFont font = kept;
        if (points > 0)
            font.setPointSize(points);
        QApplication::setFont(font);
        MainWindow form;
        form.show();
        form.prepareOnActivation();
        form.toggleSidePanel();
        QApplication::processEvents();
        auto* classes = form.findChild<QListWidget*>("objectClassList");
        ASSERT_NE(classes, nullptr);
        EXPECT_LE(classes->sizeHintForColumn(0), classes->viewport()->width()) << points << " points";
        // And the tabs' titles ("Himmelskö…" under the X server's font).
        for (QAbstractButton* tab : form.findChild<QWidget*>("Seiten")->findChildren<QAbstractButton*>("qt_toolbox_toolboxbutton")) {
            QFont bold = tab->font(); // the open page's title is drawn bold
            bold.setBold(true);
            EXPECT_EQ(QFontMetrics(bold).elidedText(tab->text(), Qt::ElideRight, tab->width() - 4 - 8 - 2 * 2), tab->text())
                << points << " points, " << tab->text().toStdString();
        }
        if (points == 0) {
            EXPECT_EQ(form.findChild<QWidget*>("sidePanel")->width(), 129);
        }
    }
    QApplication::setFont(kept);
}

// The ring is the window's: a saved, copied or printed chart leaves it out.
TEST(FoundMarkInExports, TheWindowShowsTheRingAndTheFileNot)
{
    SceneFixture f;
    f.state.centreRa = 83.8;
    f.state.centreDec = -5.4;
    f.state.foundMark = {true, 83.8, -5.4, 83.8, -5.4};
    const auto limePixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == 0xFF00FF00u;
        return count;
    };
    EXPECT_GT(limePixels(PaintChartImage(f.scene(), 400, 300)), 40);
    ExportOptions options;
    options.width = 400;
    options.height = 300;
    const QImage saved = RenderChartImage(f.scene(), options);
    ASSERT_EQ(saved.size(), QSize(400, 300));
    EXPECT_EQ(limePixels(saved), 0);
}

TEST_F(WindowTest, TheKeyHelpIsATableOfTwoColumns)
{
    const QString text = KeyListText();
    const QRegularExpression row("<tr><td[^>]*>([^<]+)</td><td>([^<]+)</td></tr>");
    int rows = 0;
    QStringList keys;
    for (auto match = row.globalMatch(text); match.hasNext(); ++rows)
        keys << match.next().captured(1);
    EXPECT_EQ(text.count("<tr>"), rows) << "every row has exactly its key and its meaning";
    EXPECT_TRUE(keys.contains("Mausrad"));
    EXPECT_TRUE(keys.contains("F2"));
    EXPECT_FALSE(text.contains('\t'));
}

TEST_F(WindowTest, EachAnimationButtonHasItsOwnTooltip)
{
    EXPECT_EQ(child<QToolButton>("timeAnimationButton")->toolTip(), "Start und Stop der Animation");
    EXPECT_EQ(child<QToolButton>("yearAnimationButton")->toolTip(), "Start und Stop der Jahresanimation");
}
} // namespace
