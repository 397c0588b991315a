// English on request: with the language switched, every window, dialog and message the program
// shows speaks English, and nothing German is left (GermanLeftIn). German stays the default
// whatever the user's locale. The table walks the places a user meets texts in.
#include "tests/app/english_texts.h"
#include "tests/support/window_fixture.h"

#include "app/chart_export.h"
#include "app/command_table.h"
#include "app/file_writer.h"
#include "app/language.h"
#include "app/observer_dialog.h"
#include "app/start_options.h"
#include "app/tonight_page.h"
#include "core/body_place.h"
#include "core/faint_star_info.h"
#include "core/mount_place.h"
#include "core/observer.h"
#include "core/places.h"
#include "chart/painter.h"
#include "tests/support/recording_canvas.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QProcessEnvironment>
#include <QTimer>
#include <QToolBox>
#include <QTranslator>

#include <cerrno>
#include <functional>

namespace {

// Every text a widget tree shows: captions, tooltips, accessible names, placeholders, list and
// box items, page titles, menu titles and the texts of its actions.
QStringList ShownTexts(const QWidget& root)
{
    QStringList texts{root.windowTitle()};
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        texts << w->toolTip() << w->accessibleName() << w->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* field = qobject_cast<QLineEdit*>(w))
            texts << field->placeholderText();
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        if (auto* pages = qobject_cast<QToolBox*>(w))
            for (int i = 0; i < pages->count(); ++i)
                texts << pages->itemText(i);
        if (auto* menu = qobject_cast<QMenu*>(w))
            texts << menu->title();
    }
    for (QAction* action : root.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

ObserverSettings Berlin() { return PlaceLocation(PlaceIndexByName("Berlin")); }

// The title, text and buttons of the message box `open` shows, which is then closed.
QStringList TextsOfBoxOpenedBy(const std::function<void()>& open)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->windowTitle() << box->text();
            for (QAbstractButton* button : box->buttons())
                texts << button->text();
            box->done(0);
        }
    });
    open();
    return texts;
}

// The texts without the names of the places of the location list: proper names such as
// "Düsseldorf" keep their letters in English (those with an English name of their own show it).
QStringList WithoutPlaceNames(QStringList texts)
{
    for (const Place& place : Places())
        texts.removeAll(QString::fromStdString(PlaceShownName(place.name)));
    return texts;
}

class EnglishWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        UseLanguage(Language::English);
        InstallTranslations(qtTexts_);
        WindowTest::SetUp();
        form->setClockSource([] { return QTime(22, 0, 0); });
        state().dateYear = 2024;
        state().dateMonth = 3;
        state().dateDay = 1;
        state().objectClassShown.fill(true);
        form->setInfoBoxShower([this](const QString& text, const QPoint&) { infoText = text; });
    }
    void TearDown() override
    {
        form.reset();
        UseLanguage(Language::German);
        InstallTranslations(qtTexts_);
    }

    // The information box for a press on the chart centred on a point (degrees).
    QString infoAt(double raDegrees, double decDegrees)
    {
        infoText.clear();
        state().centreRa = raDegrees;
        state().centreDec = decDegrees;
        form->repaintChart();
        const ViewGeometry& g = form->viewGeometry();
        form->pressOnChart(Qt::LeftButton, g.centreX, g.centreY);
        form->releaseOnChart(Qt::LeftButton);
        return infoText;
    }

    QString infoOnBody(Body body)
    {
        double raHours = 0, decDegrees = 0;
        EXPECT_TRUE(BodyOnChart(state(), body, form->chartInstantNow(), raHours, decDegrees));
        return infoAt(raHours * 15.0, decDegrees);
    }

    // The texts the chart draws of the window's scene, in order.
    QStringList ChartTexts()
    {
        RecordingCanvas canvas(986, 694);
        PaintChart(canvas, form->document().scene());
        QStringList texts;
        for (const std::string& text : canvas.texts())
            texts << QString::fromStdString(text);
        return texts;
    }

    QStringList searchHits(const char* query)
    {
        if (!state().sidePanelVisible)
            form->toggleSidePanel();
        auto* field = child<QLineEdit>("Suche");
        field->setText(query);
        QApplication::processEvents();
        QStringList hits;
        for (QListWidget* list : form->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                hits << list->item(i)->text();
        return hits;
    }

    // The tooltips of the hits the search field lists.
    QStringList searchTips(const char* query)
    {
        searchHits(query);
        QStringList tips;
        auto* list = child<QListWidget>("objectList");
        for (int i = 0; i < list->count(); ++i)
            if (!list->item(i)->isHidden())
                tips << list->item(i)->toolTip();
        tips.removeAll(QString());
        return tips;
    }

    QTranslator qtTexts_;
    QString infoText;
};

TEST_F(EnglishWindowTest, EveryWindowDialogAndMessageIsEnglish)
{
    ExportOptions export_;
    const struct {
        const char* where;
        std::function<QStringList()> texts;
        const char* english; // a text that must be among them
    } cases[] = {
        {"menus, toolbar tooltips and side panel", [&] { form->toggleSidePanel(); return ShownTexts(*form); }, "Settings"},
        {"page Tonight without a site", [&] { return QStringList{form->tonightText()}; }, "No observing site chosen"},
        {"menus with an observing site", [&] { form->setObserver(Berlin()); return ShownTexts(*form); }, "Observing site: Berlin …"},
        {"page Tonight in the side panel", [&] { return QStringList{form->tonightText()}; }, "Times in Europe/Berlin"},
        {"status line", [&] { form->trackPointer(100, 100); return QStringList{form->statusLineText()}; }, "Centre: α"},
        {"page Tonight", [&] { return QStringList{TonightPageText(Berlin(), QDate(2024, 3, 1))}; }, "End of twilight"},
        {"observer dialog", [&] { ObserverDialog dialog(Berlin(), form.get()); return WithoutPlaceNames(ShownTexts(dialog)); }, "Time zone:"},
        {"places by their English names", [&] {
             QStringList t;
             for (const char* name : {"München", "Köln", "Nürnberg", "Wien", "Zürich", "Genf", "Brüssel", "Rom", "Moskau"})
                 t << QString::fromStdString(PlaceShownName(name));
             return t;
         }, "Munich"},
        {"site without a name", [&] {
             ObserverSettings site = Berlin();
             site.placeName.clear();
             site.longitude = 13.4;
             return QStringList{QString::fromStdString(LocationLabel(site))};
         }, "13°24'0\" E"},
        {"star information", [&] { form->setObserver(Berlin()); return QStringList{infoAt(279.2347, 38.7837)}; }, "Vega"},
        {"star with a Greek letter in German spelling", [&] { return QStringList{infoAt(74.0925, 13.5145)}; }, "ο² Ori"},
        {"planet information", [&] { form->setObserver(Berlin()); return QStringList{infoOnBody(Body::Mars)}; }, "Mars"},
        {"Moon information", [&] { return QStringList{infoOnBody(Body::Moon)}; }, "Moon"},
        {"deep-sky information", [&] { form->setObserver(Berlin()); return QStringList{infoAt(250.42, 36.46)}; }, "Great Hercules Cluster"},
        {"NGC object information", [&] { state().showNgcIc = true; return QStringList{infoAt(201.4239, -43.0398)}; }, "Active galaxy"},
        {"faint star information", [&] {
             FaintStar tycho;
             tycho.mag = 9.6f;
             tycho.bv = 0.7f;
             return QStringList{QString::fromStdString(FaintStarInfoText(tycho, 2460371.5))};
         }, "Tycho star"},
        {"telescope status and question", [&] {
             return QStringList{QString::fromStdString(MountStatusText(Berlin(), 2460371.5, 5.5, 7.4, "")),
                                QString::fromStdString(BelowHorizonQuestion("Canopus", -37.4))};
         }, "is below the horizon"},
        {"chart labels: stars, constellations, bodies", [&] {
             state().starLabelMode = 1;
             state().constellationNameMode = 2; // German names, Latin in English
             state().centreRa = 88.8;
             state().centreDec = 7.4;
             return ChartTexts();
         }, "Betelgeuse"},
        {"chart labels: zodiac, horizon, zenith", [&] {
             form->setObserver(Berlin());
             state().observer.showHorizon = true;
             state().constellationNameMode = 0;
             state().showZodiac = true;
             state().zoom = 0.5;
             form->centreOnZenith();
             return ChartTexts();
         }, "Zenith"},
        {"search for a German star name", [&] { return searchHits("Wega"); }, "Vega"},
        {"search for a nebula by its German name", [&] { return searchHits("Orionnebel"); }, "M 42 (Orion Nebula)"},
        {"search hits' tooltips: whole name and kind", [&] { return searchTips("Rigil"); }, "Rigil Kentaurus"},
        {"status line numbers", [&] {
             state().zoom = 0.8;
             form->repaintChart();
             form->trackPointer(100, 100);
             return QStringList{form->statusLineText()};
         }, "Zoom 0.80"},
        {"facts of a saved chart", [&] {
             state().zoom = 0.8;
             QStringList t;
             for (const auto& line : ChartFactLines(FactsOfChart(state(), QTime(22, 0))))
                 t << line.first + ": " + line.second;
             return t;
         }, "0.80"},
        {"choice of the objects under one click", [&] {
             offeredObjects.clear();
             infoAt(83.82, -5.39); // M 42 and the Trapezium's stars in front of it
             return offeredObjects;
         }, "M 42"},
        {"telescope target of a star", [&] {
             state().centreRa = 88.7929;
             state().centreDec = 7.4071;
             form->repaintChart();
             const ViewGeometry& g = form->viewGeometry();
             const std::optional<MainWindow::MountTarget> target = form->mountTargetAt(g.centreX, g.centreY);
             return QStringList{target ? target->name : QString()};
         }, "Betelgeuse"},
        {"search for a constellation", [&] { return searchHits("Orion"); }, "Orion (constellation)"},
        {"search for a body", [&] { return searchHits("Mond"); }, "Moon"},
        {"search for a cluster", [&] { return searchHits("M 13"); }, "M 13"},
        {"calendar of the date field", [&] {
             const QCalendarWidget* calendar = child<QDateEdit>("dateField")->calendarWidget();
             return QStringList{calendar->locale().monthName(3), calendar->locale().dayName(2)};
         }, "March"},
        {"key list", [&] { return QStringList{KeyListText()}; }, "Mouse wheel"},
        {"key list box", [&] { return TextsOfBoxOpenedBy([&] { form->showKeyList(); }); }, "Keyboard shortcuts"},
        {"About box", [&] { return TextsOfBoxOpenedBy([&] { form->showAbout(); }); }, "A star chart for the desktop"},
        {"export: unknown format", [&] { return QStringList{ExportProblem("/tmp/chart.gif", export_)}; }, "Unknown format"},
        {"file errors", [&] {
             QStringList t;
             for (int e : {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENAMETOOLONG, ENOENT, ENOTDIR, EISDIR, ELOOP, EIO,
                           ENOMEM, EMFILE, ETXTBSY, EXDEV, EEXIST, EINVAL, 12345})
                 t << FileErrorText(e);
             t << WriteTargetProblem("/tmp") << WriteTargetProblem("") << WriteTargetProblem("/no/such/folder/chart.png");
             return t;
         }, "The disk is full."},
        {"catalogue failure box", [&] { return QStringList{StartupFailureText(CatalogueError("star3", "damaged data"))}; }, "The program ends."},
        {"--help", [&] { return QStringList{StartOptionsHelp()}; }, "Usage: sternkarte [options]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QStringList texts = c.texts();
        ASSERT_FALSE(texts.isEmpty());
        for (const QString& text : texts)
            EXPECT_TRUE(GermanLeftIn(text).isEmpty()) << text.toStdString() << "\n  German: "
                                                      << GermanLeftIn(text).join(", ").toStdString();
        EXPECT_TRUE(texts.join("\n").contains(c.english)) << texts.join("\n").toStdString();
    }
}

// The site suggested by the computer's time zone, on the page Tonight, by its English name.
TEST_F(EnglishWindowTest, TheSuggestedSiteGoesByItsEnglishName)
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Vienna");
    {
        MainWindow window;
        EXPECT_EQ(window.findChild<QPushButton*>("VorschlagUebernehmen")->text(), "Use Vienna");
        EXPECT_TRUE(window.tonightText().contains("Suggested from the computer’s time zone: <b>Vienna</b>"))
            << window.tonightText().toStdString();
    }
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
}

// Every error of the command line, in English with the switch.
TEST_F(EnglishWindowTest, CommandLineErrorsAreEnglish)
{
    const QStringList wrong[] = {
        {"sternkarte", "--cloudy"}, {"sternkarte", "--zoom"}, {"sternkarte", "--paper=1"},
        {"sternkarte", "extra"}, {"sternkarte", "--zoom", "1", "--zoom", "2"}, {"sternkarte", "--render", ""},
        {"sternkarte", "--size", "1x1"}, {"sternkarte", "--scale", "9"}, {"sternkarte", "--date", "2024-02-30"},
        {"sternkarte", "--time", "25:00"}, {"sternkarte", "--ort", "x"}, {"sternkarte", "--zone", "Europe/Berlin"},
        {"sternkarte", "--ort", "Berlin", "--zone", "Nirgends/Nirgendwo"}, {"sternkarte", "--centre", "zenit"},
        {"sternkarte", "--centre", "25,0"}, {"sternkarte", "--zoom", "99"}, {"sternkarte", "--mag", "-1"},
        {"sternkarte", "--year", "x"}, {"sternkarte", "--show", "wolken"}, {"sternkarte", "--show", "horizont"},
        {"sternkarte", "--ephemeride"}, {"sternkarte", "--ephemeride", "Saturn", "--render", "chart.png"},
    };
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        StartOptions options;
        QString message;
        ASSERT_EQ(ParseStartOptions(arguments, options, message), StartCommand::Error);
        EXPECT_TRUE(GermanLeftIn(message).isEmpty()) << message.toStdString();
    }
    Language language = Language::German;
    QString problem;
    EXPECT_FALSE(LanguageAskedFor({"sternkarte", "--sprache", "fr"}, language, problem));
    EXPECT_TRUE(GermanLeftIn(problem).isEmpty()) << problem.toStdString();
}

// How the language is asked for: the option before the variable, German without either, and
// any other value refused.
TEST(LanguageChoice, OptionThenVariableElseGerman)
{
    const struct {
        QStringList arguments;
        const char* variable; // nullptr: unset
        bool accepted;
        Language language;
    } cases[] = {
        {{"sternkarte"}, nullptr, true, Language::German},
        {{"sternkarte", "--sprache", "en"}, nullptr, true, Language::English},
        {{"sternkarte", "--sprache=en"}, nullptr, true, Language::English},
        {{"sternkarte", "-sprache=en"}, nullptr, true, Language::English},
        {{"sternkarte", "--zoom", "2", "--sprache", "en", "--fein"}, nullptr, true, Language::English},
        {{"sternkarte", "--sprache", "de"}, "en", true, Language::German},
        {{"sternkarte"}, "en", true, Language::English},
        {{"sternkarte"}, "EN", true, Language::English},
        {{"sternkarte", "--sprache", "fr"}, nullptr, false, Language::German},
        {{"sternkarte", "--sprache"}, nullptr, false, Language::German},
        {{"sternkarte"}, "fr", false, Language::German},
        {{"sternkarte", "--sprache", "en"}, "fr", true, Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + " / " + (c.variable ? c.variable : "-"));
        if (c.variable)
            qputenv("STERNKARTE_SPRACHE", c.variable);
        else
            qunsetenv("STERNKARTE_SPRACHE");
        Language language = Language::German;
        QString problem;
        EXPECT_EQ(LanguageAskedFor(c.arguments, language, problem), c.accepted) << problem.toStdString();
        if (c.accepted) {
            EXPECT_EQ(language, c.language);
        }
    }
    qunsetenv("STERNKARTE_SPRACHE");
    UseLanguage(Language::German);
}

// The program itself: German under an English locale, English when asked for, by option or
// variable.
TEST(LanguageChoice, TheProgramSpeaksGermanUnlessAskedForEnglish)
{
    const struct {
        QStringList arguments;
        const char* variable;
        const char* expected;
    } cases[] = {
        {{"--zoom", "99"}, nullptr, "eine Zahl von 0.5 bis 11.6375\nHilfe: sternkarte --help"},
        {{"--zoom", "99", "--sprache", "en"}, nullptr, "a number from 0.5 to 11.6375\nHelp: sternkarte --help"},
        {{"--zoom", "99"}, "en", "a number from 0.5 to 11.6375\nHelp: sternkarte --help"},
        {{"--sprache", "fr"}, nullptr, "--sprache fr: erwartet de oder en"},
        {{"--sprache", "fr"}, "en", "--sprache fr: expected de or en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANG", "en_US.UTF-8");
        environment.insert("LC_ALL", "en_US.UTF-8");
        environment.remove("STERNKARTE_SPRACHE");
        if (c.variable)
            environment.insert("STERNKARTE_SPRACHE", c.variable);
        program.setProcessEnvironment(environment);
        program.start(STERNKARTE_PROGRAM, c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(c.expected));
    }
}

} // namespace
