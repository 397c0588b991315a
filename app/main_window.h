#pragma once
// The main window of Sternkarte: the toolbar strip, the chart area with its paint box, the
// side panel, the menus, and the handlers that change the ChartState and repaint the chart.

#include "app/chart_state.h"
#include "catalogue/catalogues.h"

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TForm31;
class ChartCanvas;
class DrawnLabelList;
struct ChartScene;

// The paint box PB1: shows the chart that TForm31 paints and passes pointer events on.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(TForm31* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TForm31* form_;
};

// The spin button Rx1: an up and a down arrow, one above the other.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* up_;
    QToolButton* down_;
};

class TForm31 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up sequence (FormCreate). Throws CatalogueError when a built-in catalogue
    // cannot be read; the program cannot start without it.
    explicit TForm31(QWidget* parent = nullptr);
    ~TForm31() override;

    ChartState& chartState() { return state_; }
    const ChartState& chartState() const { return state_; }
    const CatalogueLists& catalogueLists() const { return lists_; }
    const StarTable& starTable() const { return stars_; }
    DrawnLabelList& drawnLabels() { return *labels_; }
    const ViewGeometry& viewGeometry() const { return geometry_; }

    // Counts the repaints requested through PB1P (for tests of the repaint rules).
    int repaintCount() const { return repaintCount_; }

    // Start-up, activation and shutdown.
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void FillObjectList();

    // Paint: PB1P paints the chart off-screen and shows it in one piece; malen draws the chart.
    void PB1P();
    void malen(ChartCanvas& canvas);
    // The chart as the paint box shows it: a fresh off-screen image of that size.
    QImage paintChart(int width, int height, qreal devicePixelRatio);

    // Window and panel
    void S1C();   // "Beenden"
    void S4C();   // side panel on/off

    // View commands
    void S16C();  // zoom in
    void S17C();  // zoom out
    void S23C();  // left
    void S24C();  // right
    void S26C();  // down
    void S27C();  // up
    void S8C();   // fainter stars
    void S9C();   // brighter stars
    void S10C();  // larger dots
    void S11C();  // smaller dots
    void S7C();   // star names
    void S12C();  // star designations
    void S6C();   // coloured stars
    void S5C();   // constellation figures
    void S14C();  // constellation boundaries
    void S25C();  // constellation names
    void S13C();  // grid
    void S15C();  // ecliptic
    void M38Click(); // zodiac
    void M7Click();  // vernal equinox
    void S31C();  // planets
    void CL1Click(); // a click in the object-class list

    // Pointer and star information
    void M35Click();
    void PB1MouseDown(Qt::MouseButton button, int x, int y);
    void PB1MouseMove(int x, int y);
    void PB1MouseUp(Qt::MouseButton button);

    // Shows the star information box; replaceable so tests can see the text instead of a modal box.
    using InfoBoxShower = std::function<void(const QString& text, const QPoint& topLeft)>;
    void setInfoBoxShower(InfoBoxShower shower) { showInfoBox_ = std::move(shower); }

    bool dragActive() const { return dragActive_; }

    // Date field handler: the chart date follows the field.
    void DE1C();

    QAction* menuAction(const QString& objectName) const;

protected:
    bool event(QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar(QWidget* strip);
    void buildSidePanel(QWidget* panel);
    QToolButton* addToolButton(QWidget* strip, const char* name, const QString& hint,
                               void (TForm31::*handler)());
    QAction* addMenuAction(QMenu* menu, const char* name, const QString& caption,
                           void (TForm31::*handler)(), bool checkable = false, bool checked = false);
    void setChecked(const char* actionName, bool checked);
    QSize screenSize() const;
    ChartScene scene();
    void loadToolbarImages();

    ChartState state_;
    ViewGeometry geometry_;
    CatalogueLists lists_;
    StarTable stars_;
    std::unique_ptr<DrawnLabelList> labels_;
    bool activatedOnce_ = false;
    int repaintCount_ = 0;

    bool dragActive_ = false;
    int dragLastX_ = 0;
    int dragLastY_ = 0;
    InfoBoxShower showInfoBox_;

    // Controls named as the chart's code knows them.
    PaintBox* PB1 = nullptr;
    QWidget* P4 = nullptr;
    QWidget* P5 = nullptr;
    QWidget* P6 = nullptr;
    QListWidget* CL1 = nullptr;
    QListWidget* LB1 = nullptr;
    QLineEdit* E1 = nullptr;
    QLineEdit* E2 = nullptr;
    QPushButton* D1 = nullptr;
    QComboBox* CB1 = nullptr;
    SpinButton* Rx1 = nullptr;
    QLabel* P9 = nullptr;
    QDateEdit* DE1 = nullptr;
    QCheckBox* C1 = nullptr;
    QLineEdit* E3 = nullptr;
    QPushButton* S11 = nullptr;
    QToolButton* S16 = nullptr;
    QToolButton* S17 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
};

// Where the star information box opens for a press at `press` (screen coordinates): 20 pixels
// right of it, or 200 pixels left near the right screen edge; near the bottom edge its top goes
// 320 pixels above the bottom of the screen.
QPoint InfoBoxPosition(QPoint press, QSize screen);

// The German text of the message shown when a built-in catalogue cannot be read at start-up.
QString StartupFailureText(const CatalogueError& error);
