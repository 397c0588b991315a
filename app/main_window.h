#pragma once
// The main window of Sternkarte: the toolbar strip, the chart area with its paint box, the
// side panel, the menus, and the handlers that change the ChartState and repaint the chart.
// The member functions live in one file per concern: main_window.cpp (lifecycle and paint),
// window_layout.cpp (menus, toolbar, side panel), view_commands.cpp, pointer_commands.cpp,
// time_commands.cpp (time and year animation) and object_list_commands.cpp.

#include "app/zone_time.h"
#include "catalogue/catalogues.h"
#include "chart/chart_view.h"
#include "chart/painter.h"
#include "core/chart_commands.h"
#include "core/chart_document.h"
#include "core/chart_state.h"
#include "core/kept_settings.h"
#include "core/object_info.h"
#include "core/search.h"
#include "core/telescope_target.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>

#include <QPalette>
#include <vector>

class QAbstractButton;
class QAction;
class QIcon;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QTimeEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTimer;
class QToolBox;
class QToolButton;
class ChartCanvas;
class PaintBox;
class QtChartCanvas;
class SpinButton;
class TelescopeLink;
class SettingsKeeper;
struct Command;
struct StartOptions;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up sequence (startUp) on the catalogues of `streams`. Throws
    // CatalogueError when one of them cannot be read; the program cannot start without it.
    explicit MainWindow(const std::vector<EmbeddedStream>& streams = EmbeddedStreams(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // The chart the window shows: its state, catalogues, stars and kept positions.
    ChartDocument& document() { return document_; }
    ChartState& chartState() { return state_; }
    const ChartState& chartState() const { return state_; }
    const CatalogueLists& catalogueLists() const { return document_.catalogues(); }
    const StarTable& starTable() { return document_.stars(); }
    DrawnLabelList& drawnLabels() { return document_.drawnLabels(); }
    const ViewGeometry& viewGeometry() const { return document_.viewGeometry(); }

    // Counts the repaints requested through repaintChart (for tests of the repaint rules).
    int repaintCount() const { return repaintCount_; }

    // Start-up, activation and shutdown.
    void startUp();
    void prepareOnActivation();
    void fillObjectList();

    // Paint: repaintChart paints the chart off-screen and shows it in one piece; paintChartOn draws it
    // onto a canvas.
    void repaintChart();
    void paintChartOn(ChartCanvas& canvas);
    // The chart as the paint box shows it: the whole chart painted off-screen at that size, into
    // an image kept from paint to paint (let go of the copy before the next paint), night
    // colours applied and then `stamp` drawn on it, both in place.
    QImage paintChart(int width, int height, qreal devicePixelRatio, const std::function<void(QImage&)>& stamp = {});
    // What the paint box shows: the animation frame a tick has just made, once, or else a
    // fresh paint of the chart.
    QImage frameForPaintBox(int width, int height, qreal devicePixelRatio);
    // The last frame of the time animation, with its date stamp, until the next paint.
    const QImage& animationFrame() const { return animationFrame_; }
    // Ends the program (status 0) once the first chart is painted, before anything that follows
    // it: for timing the start as a whole process (the environment variable
    // STERNKARTE_END_AFTER_FIRST_PAINT asks for it).
    void endAfterFirstPaint() { endAfterFirstPaint_ = true; }

    // The present instant, read wherever the chart instant is taken (the seconds never count);
    // replaceable so tests can fix it. The chart reads it in the place's zone (PresentInChartZone).
    using ClockSource = std::function<QDateTime()>;
    void setClockSource(ClockSource clock);
    // A clock that gives only the time of day, as the chart's zone shows it, on the chart date
    // (the date stays as it is, also for "Jetzt"); a clock of instants replaces it again.
    void setClockSource(std::function<QTime()> timeOfDay);

    // Window and panel
    void quit(); // "Beenden"
    void toggleSidePanel(); // side panel on/off ("Planetenliste", "Himmelskörper")
    // The side panel opened on a page: "Himmelskörper" (F3), "Heute Nacht" (F4, showTonightPage);
    // "Objekt suchen …" (Ctrl+F) opens it on the bodies and gives the search field the keyboard.
    void showBodiesPage();
    void findObject();

    // The view: the commands of the chart's state (zoom, pan, stars, labels, layers) run from the
    // command table (runCommand); these are the ones the wheel and the object-class list call.
    void zoomIn();
    void zoomOut();
    void zoomByWheel(int angleDelta); // the mouse wheel zooms by the zoom commands' steps
    void applyObjectClasses(); // a click in the object-class list

    // Runs a command of the table and shows what it changed: the chart repainted when it
    // changed, the object-class list shown anew when the classes changed, the command's own
    // check mark set from what it shows.
    void runCommand(const Command& command);
    void showChange(Change change);

    // Pointer and star information
    void pressOnChart(Qt::MouseButton button, int x, int y);
    void moveOnChart(int x, int y);
    void releaseOnChart(Qt::MouseButton button);
    void trackPointer(int x, int y); // the pointer over the chart: the status line shows where it points
    void forgetPointer();           // the pointer left the chart: the status line forgets it
    void toggleFollowPointer(); // "Karte folgt dem Zeiger": a drag keeps the grabbed sky point under the pointer

    // Shows the star information box; replaceable so tests can see the text instead of a modal box.
    using InfoBoxShower = std::function<void(const QString& text, const QPoint& topLeft)>;
    void setInfoBoxShower(InfoBoxShower shower) { showInfoBox_ = std::move(shower); }
    // Shows the message of a catalogue that cannot be read and ends the program with status 1;
    // replaceable for the same reason.
    using FailureHandler = std::function<void(const QString& text)>;
    void setFailureHandler(FailureHandler handler) { failure_ = std::move(handler); }

    // Offers the objects under one click as a short list, nearest first, at `at` (screen
    // coordinates); gives the index chosen, or -1 for none. Replaceable so tests need no menu.
    using ObjectChooser = std::function<int(const QStringList& objects, const QPoint& at)>;
    void setObjectChooser(ObjectChooser chooser) { chooseObject_ = std::move(chooser); }

    bool dragActive() const { return dragActive_; }
    bool followsPointer() const { return dragFollowsPointer_; }

    // Time and year animation
    void toggleTimeAnimation();  // "Simulation": start and stop of the time animation
    void reverseTime();
    void increaseSpeed();
    void decreaseSpeed();
    void takeFollowTarget(); // a user's choice in the follow box
    void applyChartDate(); // the chart date follows the date field
    // The time of day ("Uhrzeit"): a time typed into the field is set and the chart stays at it;
    // "Jetzt" returns to the running clock, which the field then follows; the steps move the
    // chart by an hour (setting the time) or a day (the date only).
    void applyChartTime();
    void returnToClock();
    void stepChartTime(int minutes);
    bool timeIsSet() const { return fixedTime_.has_value(); }
    void applyChartYear(); // the year field's year, while the check box "im Jahr" is on
    void toggleYearAnimation();
    void animationTick(); // one step of the time animation
    void showSpeedStep(); // the label of the speed step
    void yearAnimationTick();

    // Object list and centring
    void showEntryCoordinates(); // a click in the object list
    void centreOnCoordinates(); // "Zentrieren" and a double click in the object list
    void filterObjectList(); // the search field filters the object list as one types
    void centreOnFirstHit(); // Enter in the search field centres on the first hit and marks it
    void showCoordinateReading(); // below the coordinate fields: what they read, or what is wrong

    // Night mode and help
    void toggleNightMode();
    void showKeyList();
    void showAbout();
    bool nightMode() const { return nightMode_; }
    // The text of the status line under the chart, as shown.
    QString statusLineText() const;
    // The status line's two fields: the chart's (scale, pointer, time) and the telescope's.
    QString chartStatusText() const;
    QLabel* mountStatusField() const { return mountLine_; }

    // Chart, file and printer
    void saveChart(); // "Speichern": PNG, SVG or PDF
    void copyChart();   // "Kopieren": the chart as an image to the clipboard
    void printChart(); // "Drucken": the print preview with the paper-friendly choice
    // Asks where to save, at which scale and whether with the caption line above the chart;
    // replaceable so tests need no dialog. False: cancelled.
    using SaveAsker = std::function<bool(QString& path, double& scale, bool& caption)>;
    void setSaveAsker(SaveAsker asker) { askSave_ = std::move(asker); }
    // The same for an asker that leaves the caption out.
    void setSaveAsker(std::function<bool(QString& path, double& scale)> asker)
    {
        askSave_ = [asker = std::move(asker)](QString& path, double& scale, bool& caption) {
            caption = false;
            return asker(path, scale);
        };
    }
    // Shows a message about a file that could not be written; replaceable for the same reason.
    using MessageShower = std::function<void(const QString& text)>;
    void setMessageShower(MessageShower shower) { showMessage_ = std::move(shower); }
    // The caption line of a printed chart: date, time, centre, and the year while it is on.
    QString printCaption() const;
    // The chart as the window shows it, for the file, the clipboard and the printer.
    ChartScene exportScene();
    QSize chartSize() const;

    // The observer: "Beobachtungsort …" (the dialog), "Weltzeit aus Zeitzone", "Horizont",
    // "Zenit in die Mitte", "Zenit folgen". Without a confirmed location the last four do nothing.
    void chooseObserver();
    void toggleTrueTime();
    void toggleHorizon();
    void centreOnZenith();
    void toggleFollowZenith();
    // Confirms the place of `location` (or, unlocated, goes back to a chart without one) and
    // repaints; the observer's switches stay (SetObserverPlace).
    void setObserver(const ObserverSettings& location);
    // The time zone of the observer's zone id, kept for the zone time of the clock.
    const QTimeZone& observerZone() const { return observerZone_; }
    // The place suggested for the computer's time zone, not used until it is confirmed.
    const ObserverSettings& suggestedObserver() const { return suggestion_; }
    // Asks for a location, starting from the one given; replaceable so tests need no dialog.
    // False: cancelled.
    using ObserverAsker = std::function<bool(ObserverSettings& location)>;
    void setObserverAsker(ObserverAsker asker) { askObserver_ = std::move(asker); }
    // Minutes the location's zone is ahead of UT at the clock time on the chart date, while the
    // true time is on; 0 otherwise (the clock's time is then taken as UT).
    int utcOffsetMinutes(QTime clock) const;
    // The chart instant now, as the next paint takes it.
    double chartInstantNow() const;
    // Opens the side panel on its page "Heute Nacht"; its text, as shown.
    void showTonightPage();
    QString tonightText() const;

    // Start values from the command line, taken before the window is first shown: a date given
    // there survives the first activation; a time given there stands in for the clock.
    void applyStartOptions(const StartOptions& options);

    // The window's first words, in the status line once a start in the window mode: where the
    // keys are and how to choose a place. They go at the first key, click or wheel turn.
    void showStartHint();
    QString startHintText() const;
    bool startHintShown() const { return startHintShown_; }

    QAction* menuAction(const QString& objectName) const;

    // The telescope ("Teleskop", telescope_commands.cpp): an INDI server's mount, its reticle on
    // the chart and its place in the status line; the commands that send it.
    void connectTelescope();    // "Verbinden …": host and port, then one of the server's telescopes
    void disconnectTelescope(); // "Trennen"
    void toggleFollowMount();   // "Teleskop folgen": the chart stays centred on the reticle
    void slewToFoundObject();   // "Zum Suchergebnis schwenken"
    void slewToShownObject();   // "Zum gezeigten Objekt schwenken": the last information box's object
    void haltTelescope();       // "Halt" (Space while a mount is connected)
    bool telescopeReady() const; // a mount chosen on a server that is up
    bool followsMount() const { return followMount_; }
    TelescopeLink* telescopeLink() const { return telescope_; }
    // The mount's last reply ("schwenkt", "folgt dem Himmel", its own message), empty before one.
    const QString& mountReply() const { return mountReply_; }
    // An object as the mount is sent to it: its name and its place of date now (hours, degrees).
    struct MountTarget {
        QString name;
        double raDateHours = 0.0;
        double decDateDegrees = 0.0;
        bool star = false;
    };
    // The object drawn at pixel (x, y) (a body, a star, a deep-sky mark): the nearest the mount can
    // be sent to of those the pointer's hit test finds there.
    std::optional<MountTarget> mountTargetAt(int x, int y);
    // Sends the mount there; a target below a located observer's horizon is asked about first.
    // False when nothing was sent.
    bool slewTo(const MountTarget& target);
    void syncOn(const MountTarget& target); // "Synchronisieren": the mount takes the target as its place
    // Replaceable so tests need no dialog: the server's host and port (false: cancelled), the
    // choice among its telescopes (empty: cancelled), and a yes-or-no question.
    using TelescopeServerAsker = std::function<bool(QString& host, int& port)>;
    void setTelescopeServerAsker(TelescopeServerAsker asker) { askTelescopeServer_ = std::move(asker); }
    using TelescopeChooser = std::function<QString(const QStringList& telescopes)>;
    void setTelescopeChooser(TelescopeChooser chooser) { chooseTelescope_ = std::move(chooser); }
    using QuestionAsker = std::function<bool(const QString& question)>;
    void setQuestionAsker(QuestionAsker asker) { askQuestion_ = std::move(asker); }

    // Settings kept between runs (settings_commands.cpp; the file is kept by a SettingsKeeper,
    // app/settings_keeper.h). Without a keeper "Einstellungen merken" is off and cannot be turned on.
    void toggleKeepSettings();  // "Einstellungen merken"
    void resetToStartValues();  // "Auf Anfangswerte zurücksetzen": the kept values as at the specified start
    bool keepsSettings() const;
    void keepSettingsWith(SettingsKeeper* keeper);
    KeptSettings keptSettingsNow() const;
    void takeKeptSettings(const KeptSettings& kept); // the window as the kept values say

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar(QWidget* strip);
    void buildSidePanel(QWidget* panel);
    void buildStatusLine();
    void buildSidePanelPages(QWidget* panel);
    void setUpObserver();
    void syncObserverActions();
    void toggleObserverSwitch(bool ObserverSettings::*flag, bool repaint);
    void updateTonightPage();
    QString pointerHorizonText() const;
    QToolButton* addToolButton(QWidget* strip, const char* name);
    QAction* addMenuAction(QMenu* menu, const Command& command);
    void setChecked(const char* actionName, bool checked);
    QSize screenSize() const;
    // What is drawn under pixel (x, y) of the chart (bodies, stars, deep-sky objects, those drawn
    // at their size anywhere inside their outline), nearest first, each with the caption the
    // list of choices shows; and the text of its information box.
    struct PickedObject {
        enum class Kind { Body, Star, DeepSky };
        Kind kind = Kind::Body;
        Body body = Body::Sun;
        std::string starNameLine;     // the drawn star's name line (catalogue text)
        int starX = 0, starY = 0;     // the pixel the star is drawn at
        std::size_t deepSkyIndex = 0; // into document_.deepSky()
        std::string caption;
    };
    std::vector<PickedObject> objectsAt(int x, int y);
    // The object chosen on the chart as the mount is sent to it now; none for the Earth and the
    // faint stars.
    std::optional<MountTarget> mountTargetOf(const PickedObject& object);
    // The reticle off (the mount's place no longer known), the actions and the status line anew.
    void forgetMount();
    std::optional<MountTarget> mountTargetNow(const QString& name, const TelescopeTarget& target, bool star) const;
    std::string infoTextOf(const PickedObject& object);
    InfoInstant infoInstant() const;
    void loadToolbarImages();
    void reportCatalogueFailure(const CatalogueError& error);
    void updateStatusLine();
    void applyWindowColours();
    void followApplicationPalette();
    void setToolbarIcon(QAbstractButton* button, const QIcon& day);
    void keepKeysInField(QWidget* field);
    // After the first paint, with the window on the screen: the search is built on a thread of
    // its own meanwhile, before the first key needs it.
    void afterFirstPaint();
    void endStartHint();
    // The edit field (or the follow box) `focus` belongs to, or null; Esc there leaves it: the
    // chart takes the keyboard, and the search field is emptied, which shows the whole list.
    QWidget* editFieldOf(QWidget* focus) const;
    bool leaveField(QWidget* focus);
    void syncControlsWithState(); // every check mark of the table and the object-class list
    void syncCheckMarks();
    // The deep-sky limit in its menu item ("Deep-Sky bis Größe 12"), which keeps its access key.
    void syncDeepSkyLimitCaption();
    void syncObjectClassList();
    QTime clockTime() const; // the chart's time of day: the set time, or the present's in the chart's zone
    // The clock reading the chart instant takes: the set time with the zone's offset at it on the
    // chart date, or the present with its own offset (on the present's day; the offset of the
    // chart date at that time on any other).
    ClockReading chartClockReading() const;
    // The present in the chart's zone (PresentInChartZone), or the chart date at the time of day
    // of a clock that gives only that.
    ZoneReading presentReading() const;
    // While the chart follows the clock on the present's day, the date moves on with the present
    // (at midnight, with a new place or zone time).
    void followPresentDay();
    void showTimeInField(); // the field shows the chart's time of day, set or the clock's
    void objectListItemClicked(QListWidgetItem* item);
    void centreOnListItem(QListWidgetItem* item);
    bool centreOnFields(bool markFound); // false: the fields were empty or refused
    void bodyPlaceNow(Body body, double& raHours, double& decDegrees) const;
    void setUpTelescope();
    void syncTelescopeActions();
    void takeMountPlace(double raDateHours, double decDateDegrees);
    void chooseOfferedTelescope();
    void openMountMenu(int x, int y);
    QString mountStatusText() const;

    ChartDocument document_;
    ChartState& state_; // the document's
    std::unique_ptr<QtChartCanvas> chartSurface_; // the off-screen surface between paints
    bool activatedOnce_ = false;
    bool startHintShown_ = false;
    QObject* startHintWatcher_ = nullptr; // ends the start hint at the first action
    int repaintCount_ = 0;

    bool dragActive_ = false;
    int dragLastX_ = 0;
    int dragLastY_ = 0;
    bool dragFollowsPointer_ = false;
    bool dragHasGrip_ = false;    // the press was on the sky disc: this sky point follows the pointer
    double dragGripRaRad_ = 0.0;
    double dragGripDecRad_ = 0.0;
    int wheelRemainder_ = 0;      // wheel angle not yet turned into whole zoom steps
    bool pointerOnSky_ = false;
    double pointerRaHours_ = 0.0;
    double pointerDecDegrees_ = 0.0;
    bool nightMode_ = false;
    std::optional<QPalette> dayPalette_;  // the application palette night mode has put aside
    SaveAsker askSave_;
    MessageShower showMessage_;
    std::optional<QDate> startDate_;  // the first activation's date, when the command line gave one
    std::optional<QTime> fixedTime_;  // the time of day set in the field or on the command line; none: the clock's
    InfoBoxShower showInfoBox_;
    ObjectChooser chooseObject_;
    FailureHandler failure_;
    ClockSource clock_ = [] { return QDateTime::currentDateTime(); };
    std::function<QTime()> timeOfDayClock_; // set: the clock gives only the time of day
    QDate clockDay_; // the present's day in the chart's zone when the date last followed it
    QImage animationFrame_;
    bool animationFrameWaiting_ = false;
    bool chartPainted_ = false;       // the first chart has been painted
    bool endAfterFirstPaint_ = false;
    QFont stampFont_;
    int stampAscent_ = 0;

    // The controls.
    PaintBox* paintBox_ = nullptr;
    QWidget* toolbarStrip_ = nullptr;
    QWidget* chartArea_ = nullptr;
    QWidget* sidePanel_ = nullptr;
    QListWidget* objectClassList_ = nullptr;
    QListWidget* objectList_ = nullptr;
    QLineEdit* raField_ = nullptr;
    QLineEdit* decField_ = nullptr;
    QPushButton* centreButton_ = nullptr;
    QComboBox* followBox_ = nullptr;
    SpinButton* speedButtons_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QDateEdit* dateField_ = nullptr;
    QTimeEdit* timeField_ = nullptr;
    QTimer* clockTimer_ = nullptr; // the time field follows the clock while no time is set
    QCheckBox* yearCheckBox_ = nullptr;
    QLineEdit* yearField_ = nullptr;
    QPushButton* sidePanelButton_ = nullptr;
    QToolButton* zoomInButton_ = nullptr;
    QToolButton* zoomOutButton_ = nullptr;
    QTimer* animationTimer_ = nullptr;
    QTimer* yearAnimationTimer_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QLabel* coordinateReading_ = nullptr;
    int listPageWidth_ = 0; // the side panel's width on the page of the bodies
    QLabel* statusLine_ = nullptr;
    QLabel* mountLine_ = nullptr; // the telescope's field of the status bar (plain text)
    static constexpr int kMountFieldWidth = 420; // pixels of the telescope's field at most

    QTimeZone observerZone_;      // ZoneOf(state_.observer), refreshed with every new place
    ObserverSettings suggestion_; // the place of the computer's zone
    ObserverAsker askObserver_;
    QToolBox* sidePages_ = nullptr;
    QLabel* tonightText_ = nullptr;
    std::string tonightShownFor_; // the night and place the page was last written for
    QPushButton* takeSuggestion_ = nullptr;

    TelescopeLink* telescope_ = nullptr; // the window's child
    bool followMount_ = false;
    QString mountReply_;
    QString telescopeHost_ = "localhost";
    int telescopePort_ = 7624;
    QTimer* telescopeChoice_ = nullptr;   // gathers the telescopes the server names, then asks
    QTimer* telescopeWait_ = nullptr;     // a server that names no telescope
    QTimer* mountFrame_ = nullptr;        // the paint after the mount's newest place, once a frame
    std::optional<MountTarget> shownTarget_; // the object of the last information box
    TelescopeServerAsker askTelescopeServer_;
    TelescopeChooser chooseTelescope_;
    QuestionAsker askQuestion_;

    SettingsKeeper* settingsKeeper_ = nullptr; // the window's child, or none
};

// Where the star information box opens for a press at `press` (screen coordinates): 20 pixels
// right of it, or 200 pixels left near the right screen edge; near the bottom edge its top goes
// 320 pixels above the bottom of the screen.
QPoint InfoBoxPosition(QPoint press, QSize screen);

// The object list's own entries keep under this role the text they are looked up by: the
// German body name with its leading blank, the star's catalogue name (the item's text is the
// name shown in the language in use).
constexpr int kListEntryRole = Qt::UserRole;

// The text of the message shown when a built-in catalogue cannot be read, in the language in use.
QString StartupFailureText(const CatalogueError& error);
