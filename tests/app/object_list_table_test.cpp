// The object list as a table: exactly which entries it holds (the nine bodies first, then every
// named star of the catalogue in alphabetical order) and which catalogue lines it leaves out;
// and a click and a double click on every body row.
#include "tests/support/window_fixture.h"

#include "core/angle_text.h"
#include "core/calendar.h"
#include "core/object_list.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTest>

#include <iterator>
#include <string>

namespace {

// The star names of the list, sorted as the list sorts them (letter case ignored): every name
// line of the built-in catalogue with a proper name after its comma.
const char* const kStarEntries[] = {
    "Acamar", "Achernar", "Achird", "Acrab", "Acrux", "Acubens", "Adhafera", "Adhara", "Ain", "Albaldah",
    "Albali", "Albireo", "Alchiba", "Aldebaran", "Alderamin", "Aldhanab", "Aldhibah", "Alfirk", "Algedi",
    "Algenib", "Algieba", "Algol", "Algorab", "Alhena", "Alioth", "Aljanah", "Alkaid", "Alkes", "Alkor",
    "Alkyone", "Almaaz", "Almach", "Alnair", "Alnasl", "Alnilam", "Alnitak", "Alniyat", "Alphard", "Alphecca",
    "Alpheratz", "Alpherg", "Alrakis", "Alrescha", "Alsephina", "Alshain", "Altais", "Aludra",
    "Alula Borealis", "Alzirr", "Ankaa", "Antares", "Arktur", "Arneb", "Ascella", "Ashlesha", "Aspidiske",
    "Asterope", "Atair", "Athebyne", "Atlas", "Atria", "Avior", "Azmidi", "Barnards Pfeilstern", "Bellatrix",
    "Beteigeuze", "Brachium", "Canopus", "Caph", "Cebalrai", "Celaeno", "Chamukuy", "Chara", "Chertan",
    "Cor Caroli", "Cursa", "Dabih", "Dalim", "Deneb", "Deneb Algedi", "Denebola", "Diadem", "Diphda",
    "Dschubba", "Dubhe", "Dziban", "Edasich", "Elektra", "Elnath", "Eltanin", "Enif", "Errai", "Fang",
    "Fawaris", "Fomalhaut", "Furud", "Fuyue", "Gacrux", "Giausar", "Gienah", "Gomeisa", "Granatstern", "Hadar",
    "Haedus", "Hamal", "Hassaleh", "Hatysa", "Heze", "Homam", "Imai", "Izar", "Kaffaljidhma", "Kapella",
    "Kapteyns Stern", "Kastor", "Kaus Australis", "Kaus Borealis", "Kaus Media", "Keid", "Kitalpha", "Kochab",
    "Kornephoros", "Kraz", "Larawag", "Lesath", "Luytens Stern", "Mahasim", "Maia", "Markab", "Markeb",
    "Matar", "Mebsuta", "Megrez", "Meissa", "Menkalinan", "Menkar", "Menkent", "Merak", "Meridiana", "Merope",
    "Mesarthim", "Miaplacidus", "Mimosa", "Minelauva", "Mintaka", "Mira", "Mirach", "Mirfak", "Mirzam",
    "Mizar", "Mothallah", "Muphrid", "Muscida", "Naos", "Nashira", "Nekkar", "Nganurganity", "Nihal", "Nunki",
    "Nusakan", "Okab", "Paikauhale", "Peacock", "Phact", "Phecda", "Pherkad", "Pleione", "Polarstern",
    "Pollux", "Porrima", "Prima Hyadum", "Prokyon", "Propus", "Proxima Centauri", "Ran", "Rasalgethi",
    "Rasalhague", "Rastaban", "Regulus", "Rigel", "Rigil Kentaurus", "Rotanev", "Ruchbah", "Rukbat", "Sabik",
    "Sadachbia", "Sadalmelik", "Sadalsuud", "Sadr", "Saiph", "Sargas", "Sarin", "Scheat", "Schedar",
    "Secunda Hyadum", "Segin", "Seginus", "Sham", "Shaula", "Sheliak", "Sheratan", "Sirius", "Skat", "Spica",
    "Sualocin", "Suhail", "Sulafat", "Syrma", "Tabit", "Talitha", "Tania Australis", "Tania Borealis",
    "Tarazed", "Taygeta", "Teegardens Stern", "Tejat", "Thuban", "Tiaki", "Tianguan", "Toliman", "Tureis",
    "Unukalhai", "Van Maanens Stern", "Vindemiatrix", "Wasat", "Wazn", "Wega", "Wezen", "Xamidimura",
    "Yed Posterior", "Yed Prior", "Zaniah", "Zaurak", "Zosma", "Zubenelgenubi", "Zubeneschamali",
};

TEST_F(WindowTest, TheObjectListHoldsExactlyTheNineBodiesThenTheNamedStars)
{
    auto* list = child<QListWidget>("objectList");
    const QStringList bodies{" Jupiter", " Mars", " Merkur", " Mond", " Neptun", " Saturn", " Sonne", " Uranus", " Venus"};
    const int stars = static_cast<int>(std::size(kStarEntries));
    ASSERT_EQ(stars, 236);
    ASSERT_EQ(list->count(), 9 + stars);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(list->item(i)->text(), bodies[i]) << i;
    for (int i = 0; i < stars; ++i)
        EXPECT_EQ(list->item(9 + i)->text().toStdString(), kStarEntries[i]) << "row " << 9 + i;

    // Left out: catalogue lines without a proper name (no comma, a catalogue number in lower
    // case, a number in brackets), the bodies without their sorting blank, and the bodies the
    // list does not offer.
    const char* const leftOut[] = {"Vel Gamma2", "Cas Gamma", "s237067", "Vel ,s237067", "(HD 126128)", "HD 126128",
                                   "Merkur", "Sonne", "Mond", " Erde", " Pluto", " Ceres", "Pluto", "Ceres", ""};
    for (const char* text : leftOut)
        EXPECT_TRUE(list->findItems(QString::fromUtf8(text), Qt::MatchExactly).isEmpty()) << '"' << text << '"';
}

class BodyRowTest : public ObjectListWindowTest {
protected:
    QListWidget* list() { return child<QListWidget>("objectList"); }
    QLineEdit* raText() { return child<QLineEdit>("raField"); }
    QLineEdit* decText() { return child<QLineEdit>("decField"); }
    QPoint rowCentre(int row)
    {
        list()->scrollToItem(list()->item(row));
        return list()->visualItemRect(list()->item(row)).center();
    }
};

// Every body row writes that body's place at the clock's time on the chart date into the boxes
// and leaves the chart where it is; a double click then centres on it. A body row handled like
// a star would find no catalogue line and leave the boxes as they were.
TEST_F(BodyRowTest, EveryBodyRowWritesItsBodysPlaceAndADoubleClickCentresOnIt)
{
    struct Case { int row; const char* body; };
    const Case cases[] = {{0, "Jupiter"}, {1, "Mars"}, {2, "Merkur"}, {3, "Mond"}, {4, "Neptun"},
                          {5, "Saturn"}, {6, "Sonne"}, {7, "Uranus"}, {8, "Venus"}};
    const double jd = JulianDayFromDate(2004, 10, 29) + 21 / 24.0 + 5 / 1440.0;
    QSet<QString> written;
    for (const Case& c : cases) {
        ASSERT_EQ(list()->item(c.row)->text(), QString(" ") + c.body);
        double ra = 0, dec = 0;
        BodyCoordinates(state(), c.body, jd, ra, dec);

        raText()->setText("unverändert");
        decText()->setText("unverändert");
        state().centreRa = 11.0;
        state().centreDec = 22.0;
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(c.row));
        EXPECT_EQ(raText()->text().toStdString(), FormatHours(ra)) << c.body;
        EXPECT_EQ(decText()->text().toStdString(), FormatDegrees(dec)) << c.body;
        EXPECT_EQ(state().centreRa, 11.0) << c.body << ": a click only fills the boxes";
        EXPECT_EQ(state().centreDec, 22.0) << c.body;
        written.insert(raText()->text() + " " + decText()->text());

        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(c.row));
        EXPECT_DOUBLE_EQ(state().centreRa, ParseAngle(FormatHours(ra)) * 15) << c.body;
        EXPECT_DOUBLE_EQ(state().centreDec, ParseAngle(FormatDegrees(dec))) << c.body;
    }
    EXPECT_EQ(written.size(), 9) << "each row its own body";
}

} // namespace
