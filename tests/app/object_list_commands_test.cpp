// The object list on the real window: a click writes the entry's coordinates into the boxes,
// "Zentrieren" and a double click centre on them, and typed coordinates never fail: they are
// taken or refused.
#include "tests/support/window_fixture.h"

#include "astro/precession.h"
#include "core/angle_text.h"
#include "core/calendar.h"
#include "core/chart_instant.h"
#include "core/object_list.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

class ObjectListTest : public ObjectListWindowTest {
protected:
    QListWidget* list() { return child<QListWidget>("objectList"); }
    QString raText() { return child<QLineEdit>("raField")->text(); }
    QString decText() { return child<QLineEdit>("decField")->text(); }
    void setBoxes(const QString& ra, const QString& dec)
    {
        child<QLineEdit>("raField")->setText(ra);
        child<QLineEdit>("decField")->setText(dec);
    }
    // A click on the entry as the user makes it.
    QListWidgetItem* click(const QString& text)
    {
        const QList<QListWidgetItem*> found = list()->findItems(text, Qt::MatchExactly);
        EXPECT_FALSE(found.isEmpty()) << text.toStdString();
        if (found.isEmpty())
            return nullptr;
        list()->scrollToItem(found.first());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(found.first()).center());
        return found.first();
    }
};

TEST_F(ObjectListTest, ABodyStandsWhereItIsAtTheClockTimeEvenDuringTheAnimation)
{
    const double jd = JulianDayFromDate(2004, 10, 29) + 21 / 24.0 + 5 / 1440.0;
    state().timeOffset = 40.0; // as in a running animation: the list ignores it
    for (const char* body : {"Sonne", "Mond", "Jupiter"}) {
        double ra = 0, dec = 0;
        BodyCoordinates(state(), body, jd, ra, dec);
        click(QString(" ") + body);
        EXPECT_EQ(raText().toStdString(), FormatHours(ra)) << body;
        EXPECT_EQ(decText().toStdString(), FormatDegrees(dec)) << body;
    }
    // The June solstice of 2004 fell on 21 June, 0:57 UT (U.S. Naval Observatory, "Earth's
    // Seasons"): that evening the Sun stands at 6 h (a day's motion, 4 minutes of right
    // ascension, past it) and at the obliquity, 23 deg 26'.
    state().dateMonth = 6;
    state().dateDay = 21;
    click(" Sonne");
    EXPECT_TRUE(raText().startsWith("6h")) << raText().toStdString();
    EXPECT_TRUE(decText().startsWith("23°2")) << decText().toStdString();
}

TEST_F(ObjectListTest, MiraIsNotMirachAndStarsKeepTheirCataloguePosition)
{
    click("Mira");
    EXPECT_TRUE(raText().startsWith("2h19'")) << raText().toStdString();
    EXPECT_TRUE(decText().startsWith("-2°5")) << decText().toStdString();
    const QString miraRa = raText(), miraDec = decText();
    click("Mirach");
    EXPECT_TRUE(raText().startsWith("1h9'")) << raText().toStdString();

    // The chart's stars carried to another year change nothing in the boxes.
    state().precessionOn = true;
    state().chartYear = -3000;
    click("Mira");
    EXPECT_EQ(raText(), miraRa);
    EXPECT_EQ(decText(), miraDec);

    // Nothing selected: nothing written.
    list()->clearSelection();
    setBoxes("x", "y");
    form->showEntryCoordinates();
    EXPECT_EQ(raText(), "x");
}

TEST_F(ObjectListTest, CentringOnTheBoxesAndOnADoubleClick)
{
    setBoxes("1h20'0\"", "8°1'13\"");
    int repaints = form->repaintCount();
    child<QPushButton>("centreButton")->click();
    EXPECT_DOUBLE_EQ(state().centreRa, 20.0);
    EXPECT_NEAR(state().centreDec, 8.0203, 1e-4);
    EXPECT_EQ(form->repaintCount(), repaints + 1);

    // Either box empty, or a right ascension beyond a day (refused, never wrapped): nothing,
    // not even a repaint.
    for (const auto& [ra, dec] : {std::pair<QString, QString>{"", "10°"}, {"5h", ""}, {"", ""}, {"25h20'0\"", "8°"}}) {
        setBoxes(ra, dec);
        repaints = form->repaintCount();
        form->centreOnCoordinates();
        EXPECT_DOUBLE_EQ(state().centreRa, 20.0);
        EXPECT_EQ(form->repaintCount(), repaints);
    }

    // A double click centres on the entry: first its coordinates, then the centre.
    const QList<QListWidgetItem*> sirius = list()->findItems("Sirius", Qt::MatchExactly);
    ASSERT_EQ(sirius.size(), 1);
    list()->scrollToItem(sirius.first());
    const QPoint at = list()->visualItemRect(sirius.first()).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(raText().startsWith("6h45'")) << raText().toStdString();
    EXPECT_DOUBLE_EQ(state().centreRa, ParseAngle(raText().toStdString()) * 15); // about 101.33 (the
    EXPECT_DOUBLE_EQ(state().centreDec, ParseAngle(decText().toStdString()));     // catalogue is of 2004.0)
    EXPECT_NEAR(state().centreDec, -16.72, 0.01);
}

TEST_F(ObjectListTest, WithTheChartYearOnTheTypedPositionIsCarriedToIt)
{
    click("Sirius");
    const double ra = ParseAngle(raText().toStdString()) * 15, dec = ParseAngle(decText().toStdString());
    state().precessionOn = true;
    state().chartYear = 1600;
    form->centreOnCoordinates();
    double decRad = dec * M_PI / 180, raRad = ra * M_PI / 180;
    PrecessToChartYear(decRad, raRad, 1600);
    EXPECT_NEAR(state().centreRa, raRad * 180 / M_PI, 1e-9);
    EXPECT_NEAR(state().centreDec, decRad * 180 / M_PI, 1e-9);
    EXPECT_GT(std::fabs(state().centreRa - ra), 4.0); // four centuries of precession: about 5 deg
}

// Whatever is typed, the centre stays a direction: text without a number and angles out of
// range are refused and leave the chart where it was; what is read is taken as it stands.
TEST_F(ObjectListTest, AnyTypedTextGivesADefinedCentreOrLeavesItWhereItWas)
{
    struct Case { QString ra, dec; bool taken; double centreRa, centreDec; };
    const Case cases[] = {
        {"abc", "abc", false, 0, 0},
        {"25h", "-0°30'", false, 0, 0},
        {"23h", "-0°30'", true, 345.0, -0.5},
        {"'", "\"", false, 0, 0},
        {"1e308.", "-1e308.", false, 0, 0},
        {QString(200, '7'), QString(200, '-'), false, 0, 0},
        {QString(200, '9') + ".5", QString(100, '1') + "°" + QString(100, '2'), false, 0, 0},
        {"12:30:45 extra", "+45:30:30", true, 187.6875, 45.508333333333333},
    };
    for (const Case& c : cases) {
        state().centreRa = 11.0;
        state().centreDec = 22.0;
        setBoxes(c.ra, c.dec);
        form->centreOnCoordinates();
        EXPECT_TRUE(std::isfinite(state().centreRa)) << c.ra.toStdString();
        EXPECT_TRUE(std::isfinite(state().centreDec)) << c.dec.toStdString();
        EXPECT_DOUBLE_EQ(state().centreRa, c.taken ? c.centreRa : 11.0) << c.ra.toStdString();
        EXPECT_DOUBLE_EQ(state().centreDec, c.taken ? c.centreDec : 22.0) << c.dec.toStdString();
        // The chart paints round whatever centre came out.
        const QImage image = form->paintChart(300, 200, 1.0);
        EXPECT_FALSE(image.isNull());
    }
}

} // namespace
