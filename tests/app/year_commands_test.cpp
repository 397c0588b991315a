// The chart year on the window: the check box "im Jahr" and the year field apply the year to
// the stars and repaint; bad text reads as year 0; the year animation steps the field by 5,
// turns beyond 20000, and stops the time animation's timer.
#include "tests/support/window_fixture.h"

#include "astro/precession.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class YearTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        yearCheckBox_ = child<QCheckBox>("yearCheckBox");
        yearField_ = child<QLineEdit>("yearField");
        animationTimer_ = child<QTimer>("animationTimer");
        yearAnimationTimer_ = child<QTimer>("yearAnimationTimer");
        ASSERT_TRUE(yearCheckBox_ && yearField_ && animationTimer_ && yearAnimationTimer_);
    }

    // True when every star of the window's table stands where the catalogue puts it carried to
    // `year` (or not carried at all).
    bool StarsAt(bool precessed, int year)
    {
        StarTable expected;
        BuildStarTable(form->catalogueLists().starPositionText, expected);
        const StarTable& stars = form->starTable();
        if (stars.size() != expected.size() || stars.empty())
            return false;
        for (std::size_t k = 0; k < stars.size(); ++k) {
            if (precessed)
                PrecessToChartYear(expected[k].dec, expected[k].ra, year);
            if (!SameBits(stars[k].ra, expected[k].ra) || !SameBits(stars[k].dec, expected[k].dec))
                return false;
        }
        return true;
    }

    QCheckBox* yearCheckBox_ = nullptr;
    QLineEdit* yearField_ = nullptr;
    QTimer* animationTimer_ = nullptr;
    QTimer* yearAnimationTimer_ = nullptr;
};

TEST_F(YearTest, CheckBoxAppliesTheYearOfTheFieldAndRepaints)
{
    EXPECT_EQ(yearField_->text(), "1600");
    EXPECT_FALSE(state().precessionOn);
    int before = form->repaintCount();
    yearCheckBox_->click();
    EXPECT_TRUE(state().precessionOn);
    EXPECT_EQ(state().chartYear, 1600);
    EXPECT_TRUE(StarsAt(true, 1600));
    EXPECT_EQ(form->repaintCount(), before + 1);

    before = form->repaintCount();
    yearField_->setText("-3000");
    EXPECT_EQ(state().chartYear, -3000);
    EXPECT_TRUE(StarsAt(true, -3000));
    EXPECT_EQ(form->repaintCount(), before + 1);

    yearCheckBox_->click(); // off: the catalogue's own places, the year kept
    EXPECT_FALSE(state().precessionOn);
    EXPECT_EQ(state().chartYear, -3000);
    EXPECT_TRUE(StarsAt(false, 0));
}

TEST_F(YearTest, TextThatIsNoWholeNumberIsYearZeroAndNothingBreaks)
{
    yearCheckBox_->click();
    struct Case { const char* text; int year; };
    const Case cases[] = {
        {"abc", 0}, {"", 0}, {"-", 0}, {"  ", 0}, {"12a", 0}, {"+-7", 0},
        {"1234567890123456789012345678901234567890", 0},
        {"-20000", -20000}, {"999999999", 999999999}, {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases) {
        yearField_->setText(c.text);
        EXPECT_EQ(state().chartYear, c.year) << '"' << c.text << '"';
        EXPECT_TRUE(StarsAt(true, c.year)) << c.text;
        for (const StarRecord& s : form->starTable())
            ASSERT_TRUE(std::isfinite(s.ra) && std::isfinite(s.dec)) << c.text;
        const QImage chart = form->paintChart(300, 200, 1.0);
        EXPECT_EQ(chart.size(), QSize(300, 200)) << c.text;
    }
}

TEST_F(YearTest, YearAnimationStepsByFiveTurnsAtTheEndAndStopsTheTimeAnimation)
{
    yearCheckBox_->click();
    yearField_->setText("19990");
    animationTimer_->start(); // a running time animation
    child<QToolButton>("yearAnimationButton")->click();
    EXPECT_TRUE(yearAnimationTimer_->isActive());
    EXPECT_FALSE(animationTimer_->isActive()) << "the two animations never run together";
    yearAnimationTimer_->stop(); // the ticks below are driven by hand

    const char* expected[] = {"19995", "20000", "20005", "20000", "19995"};
    for (const char* year : expected) {
        const int before = form->repaintCount();
        form->yearAnimationTick();
        EXPECT_EQ(yearField_->text(), year);
        EXPECT_EQ(state().chartYear, yearField_->text().toInt());
        EXPECT_EQ(form->repaintCount(), before + 1);
    }
    EXPECT_TRUE(state().yearAnimationDown);
    EXPECT_TRUE(StarsAt(true, 19995));

    yearField_->setText("Jahr"); // letters: the animation goes on from 0
    form->yearAnimationTick();
    EXPECT_EQ(yearField_->text(), "-5");

    form->toggleYearAnimation();
    EXPECT_TRUE(yearAnimationTimer_->isActive());
    form->toggleYearAnimation();
    EXPECT_FALSE(yearAnimationTimer_->isActive());
}

TEST_F(YearTest, RunningYearAnimationMovesTheField)
{
    form->toggleYearAnimation();
    QTRY_VERIFY_WITH_TIMEOUT(yearField_->text() != "1600", 2000);
    form->toggleYearAnimation();
    EXPECT_FALSE(yearAnimationTimer_->isActive());
    EXPECT_EQ((yearField_->text().toInt() - 1600) % 5, 0);
    EXPECT_GT(yearField_->text().toInt(), 1600);
    EXPECT_FALSE(state().precessionOn) << "the year moves; the stars stay unprecessed while the box is off";
    EXPECT_TRUE(StarsAt(false, 0));
}

} // namespace
