// The «Маршрут» window driven through its real widgets, headless: routes
// typed into the table planned as GeographicLib plans them, the totals,
// the row commands, pasted lines, route files opened and refused, the
// navlog in a PDF, the question about unsaved changes, its settings, and
// the one-click button on the main window's tool strip.
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <cmath>
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "routes/route_files.h"
#include "ui/main_window/llform.h"
#include "ui/route/route_window.h"
#include "ui/widgets/fonts.h"
#include "window_test_helpers.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// The text colours the cases expect: navy for a value that reads, maroon for one that does not.
const QColor kNavyText(0, 0, 128);
const QColor kMaroonText(128, 0, 0);

// Semi-axes of the two ellipsoids the main window offers; the flattening used below is (a - b) /
// a.
constexpr double kKrasovskyA = 6378245.0;
constexpr double kKrasovskyB = 6356863.0;
constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84B = 6356752.314245;

// A waypoint as typed, and where it is (arcseconds, which the typed texts
// give exactly).
struct TTypedPoint {
    // The name may be empty, and then TypeRoute leaves that cell untouched.
    const char* name;
    const char* lat;
    const char* lon;
    // For "5300.00с", 53° 00.00' gives 53 × 3600 = 190800; for "W178 00.00", -178 × 3600 =
    // -640800. Southern and western values are negative.
    double latArcsec;
    double lonArcsec;
};

// Four legs back and forth across 180°, in the shapes the fields take.
const std::vector<TTypedPoint> kAcross180{
    {"Аэропорт", "5300.00с", "17000.00в", 190800.0, 612000.0}, {"", "55 30.00с", "178 30 00.00в", 199800.0, 642600.0},
    {"ППМ3", "N5700.0", "W178 00.00", 205200.0, -640800.0},    {"ППМ4", "56.25", "179.5", 202500.0, 646200.0},
    {"Конец", "5800.00с", "-172.75", 208800.0, -621900.0},
};

// Four legs from the south across the equator.
const std::vector<TTypedPoint> kAcrossEquator{
    {"Старт", "0402.00ю", "03936.00в", -14520.0, 142560.0},  {"", "-1.5", "41.25", -5400.0, 148500.0},
    {"ППМ3", "00 30.00с", "043 15.00в", 1800.0, 155700.0},   {"ППМ4", "N0202.0", "04521.00в", 7320.0, 163260.0},
    {"Финиш", "11 35 00с", "043 09 00в", 41700.0, 155340.0},
};

// Difference of two courses, degrees, the short way round.
double CourseApart(double a, double b) {
    // fmod of the absolute difference, then the shorter way round: 359.9 and 0.1 give d = 359.8,
    // and 0.2 is returned.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// The number a legs table cell shows.
double CellNumber(const QTableWidget* table, int row, int column) {
    bool ok = false;
    const double value = table->item(row, column)->text().toDouble(&ok);
    // qFatal stops the whole run, so an empty or text cell cannot be read as 0 and pass.
    if (!ok) qFatal("cell %d,%d is no number", row, column);
    return value;
}

// Finds a column by its heading, so the checks do not depend on the order of the columns.
int ColumnHeaded(const QTableWidget* table, const QString& head) {
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->horizontalHeaderItem(c)->text() == head) return c;
    // qFatal does not return; this return only satisfies the compiler.
    qFatal("no column %s", qPrintable(head));
    return -1;
}

// Runs `step`, answering the first modal message box it opens with the
// button captioned `answer` (any button when empty); returns its text.
QString AnswerMessageDuring(const std::function<void()>& step, const QString& answer = QString()) {
    QString shown;
    // Queued before step runs. The modal box's own event loop then fires the timer, and
    // activeModalWidget is that box. When the modal widget is no QMessageBox, the lambda leaves it
    // alone and `shown` stays empty.
    QTimer::singleShot(0, [&shown, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown = box->text();
        for (QAbstractButton* button : box->buttons()) {
            // With an empty answer, the first button in buttons() is clicked.
            if (answer.isEmpty() || button->text() == answer) {
                button->click();
                return;
            }
        }
    });
    // Returns once step has returned, which for a modal box is after it has been answered and
    // closed.
    step();
    return shown;
}

// Types `text` key by key; a letter beyond ASCII (Cyrillic, °) comes as
// a key event that carries it, as a keyboard layout gives it.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // ASCII goes through keyClick as a char. Anything else is sent with Qt::Key_unknown and
        // the character as the event's text, which a line editor inserts as it inserts typed text.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A route as lines «name latitude longitude», in decimal degrees to the
// millionth.
QString RouteLines(const std::vector<std::pair<double, double>>& points) {
    // For k = 0 and (53.167123, 158.453987) this gives "WPT1 53.167123 158.453987\n"; the six
    // decimals are why the round trips allow 1e-6°.
    QString lines;
    for (std::size_t k = 0; k < points.size(); ++k)
        lines +=
            QStringLiteral("WPT%1 %2 %3\n").arg(k + 1).arg(points[k].first, 0, 'f', 6).arg(points[k].second, 0, 'f', 6);
    return lines;
}

// Four legs across 180° and across the equator.
const std::vector<std::pair<double, double>> kAcrossBoth{{53.167123, 158.453987},
                                                         {12.345678, 179.999999},
                                                         {-0.123456, -179.876543},
                                                         {-8.765432, -172.5},
                                                         {1.000001, 170.000001}};

// Gives empty text when the tool does not finish within 30 seconds or ends with a nonzero code, so
// a later contains() check fails and shows that empty output.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// Each case gets a fresh main window from init, while the settings folder and files_ last for the
// whole run.
class TRouteWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir configDir_;
    // Holds the route and PDF files the cases write; each case uses names of its own.
    QTemporaryDir files_;
    // Recreated in init and dropped in cleanup; CloseMainWindow resets it as well.
    std::unique_ptr<TLLFrm> window_;

    // Opens the route window through the main window's own handler on first use, so every helper
    // works whether or not a case has opened it yet.
    TRouteWindow* Route() {
        if (window_->RouteWindow() == nullptr) window_->RouteButClick();
        return window_->RouteWindow();
    }
    // Looks a control up by object name under the route window, opening that window first if
    // needed.
    template <typename T = QWidget>
    T* RouteChild(const char* name) {
        return FindControl<T>(Route(), name);
    }
    QTableWidget* Points() { return RouteChild<QTableWidget>("PointsTbl"); }
    QTableWidget* Legs() { return RouteChild<QTableWidget>("LegsTbl"); }
    // The ellipsoid is chosen in the main window; the route window plans on whatever the main
    // window has.
    void ChooseWgs84() { FindControl<QAction>(window_.get(), "WGS841")->trigger(); }

    // Types `text` into a cell as the navigator does: F2 opens its editor,
    // the keys go in one by one, Return closes it.
    // The editor open in the waypoints table.
    QLineEdit* OpenEditor() {
        // While a cell is being edited, its QLineEdit is a visible child of the viewport; nullptr
        // means no editor is open.
        for (QLineEdit* editor : Points()->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) return editor;
        return nullptr;
    }
    // Types `text` into a cell as the navigator does: F2 opens its editor,
    // the keys go in one by one, Return closes it.
    void TypeCell(int row, int column, const QString& text, bool close = true) {
        QTableWidget* table = Points();
        // F2 opens the editor on the current cell, so the cell is made current first.
        table->setCurrentCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        QLineEdit* editor = OpenEditor();
        QVERIFY(editor != nullptr);
        // Selecting all and deleting clears what the cell held, so the typed text replaces it.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        TypeText(editor, text);
        // With close false the editor stays open, so a case can look at the table while a value is
        // half typed.
        if (close) QTest::keyClick(editor, Qt::Key_Return);
    }
    // Adds one row, then types its name (column 0), latitude (1) and longitude (2) before the next
    // row is added.
    void TypeRoute(const std::vector<TTypedPoint>& points) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            RouteChild<QPushButton>("AddPointBut")->click();
            const int row = static_cast<int>(k);
            if (*points[k].name != '\0') TypeCell(row, 0, QString::fromUtf8(points[k].name));
            TypeCell(row, 1, QString::fromUtf8(points[k].lat));
            TypeCell(row, 2, QString::fromUtf8(points[k].lon));
        }
    }
    QStringList RowNames() {
        QStringList names;
        // The names come from the window's rows, not from the table cells.
        for (const TSheetRow& row : Route()->Rows()) names << QString::fromStdString(row.name);
        return names;
    }
    // The settings file QSettings writes under the temporary XDG_CONFIG_HOME.
    QString StoreFile() const { return configDir_.filePath(QStringLiteral("Telmor 3.0/Orvanta.conf")); }
    // Every key of the store and its value, but the route window's.
    QMap<QString, QVariant> StoredOutsideRoute() const {
        QSettings store(StoreFile(), QSettings::IniFormat);
        QMap<QString, QVariant> values;
        // Keys under "Route/" are left out, so comparing two such maps shows whether the route
        // window wrote anywhere else.
        for (const QString& key : store.allKeys())
            if (!key.startsWith(QStringLiteral("Route/"))) values.insert(key, store.value(key));
        return values;
    }
    void CloseMainWindow() {
        // close() runs the main window's close handling, on which the settings checks depend,
        // before the object is destroyed.
        window_->close();
        window_.reset();
    }

private slots:
    void initTestCase() {
        QVERIFY(configDir_.isValid());
        QVERIFY(files_.isValid());
        // Set before any window is made, so every QSettings in the run uses the temporary folder.
        qputenv("XDG_CONFIG_HOME", configDir_.path().toLocal8Bit());
        InstallFontSubstitutions();
    }
    void init() {
        // Each case starts with no settings file, so every choice starts from its default.
        QFile::remove(StoreFile());
        // An empty clipboard keeps one case's text out of the next.
        QApplication::clipboard()->clear();
        window_ = std::make_unique<TLLFrm>();
        window_->show();
        // Waiting for exposure lets the layout settle before the geometry checks.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void oneClickOpensTheWindowAndTheStripKeepsItsButtons() {
        // The strip's own buttons where they were designed, 31 x 31.
        const std::vector<std::pair<const char*, int>> own{
            {"SaveBut", 1}, {"CopyBut", 32}, {"ToNoteBut", 63}, {"LLTo1But", 98}, {"LLTo2But", 129}};
        // Each button is 31 wide: at 1, 32 and 63, then a 4-pixel gap before 98 and 129.
        for (const auto& [name, x] : own) {
            const auto* button = FindControl<QToolButton>(window_.get(), name);
            QCOMPARE(button->geometry(), QRect(x, 0, 31, 31));
        }
        const auto* maker = FindControl<QToolButton>(window_.get(), "BriselBut");
        // Its last pixel column is the parent's width less 2, leaving one pixel to the edge.
        QCOMPARE(maker->geometry().right(), maker->parentWidget()->width() - 2);
        QCOMPARE(FindControl<QWidget>(window_.get(), "CalcBut")->geometry(), QRect(84, 9, 144, 30));
        QCOMPARE(FindControl<QWidget>(window_.get(), "LLPnl")->width(), 240);
        QCOMPARE(window_->size(), QSize(730, 567));

        // The route's button beside the navigator's, after the strip's own
        // and clear of the maker's.
        auto* navigator = FindControl<QToolButton>(window_.get(), "NavigatorBut");
        auto* route = FindControl<QToolButton>(window_.get(), "RouteBut");
        QVERIFY(route->isVisible());
        QCOMPARE(route->toolTip(), QStringLiteral("Маршрут"));
        // Positions are mapped to the main window, since the two buttons may have different
        // parents.
        const QPoint routeAt = route->mapTo(window_.get(), QPoint(0, 0));
        const QPoint navigatorAt = navigator->mapTo(window_.get(), QPoint(0, 0));
        QCOMPARE(routeAt.y(), navigatorAt.y());
        // Right after the navigator's button, 31 pixels on.
        QCOMPARE(routeAt.x(), navigatorAt.x() + 31);
        QVERIFY(routeAt.x() >
                FindControl<QToolButton>(window_.get(), "LLTo2But")->mapTo(window_.get(), QPoint(31, 0)).x());
        // It ends no further right than the maker's left edge.
        QVERIFY(routeAt.x() + 31 <= maker->mapTo(window_.get(), QPoint(0, 0)).x());

        QVERIFY(window_->RouteWindow() == nullptr);
        // The first click creates the window; RouteWindow() was null until now.
        QTest::mouseClick(route, Qt::LeftButton);
        TRouteWindow* opened = window_->RouteWindow();
        QVERIFY(opened != nullptr);
        QVERIFY(opened->isVisible());
        QVERIFY(opened->windowTitle().startsWith(QStringLiteral("Маршрут")));
        // Not modal: the main window still takes its clicks.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!opened->isModal());
        opened->close();
        QTest::mouseClick(route, Qt::LeftButton);
        // Closing only hides it: the next click shows the same object again.
        QCOMPARE(window_->RouteWindow(), opened);
        QVERIFY(opened->isVisible());

        // At the main window's smallest width the navigator's button keeps
        // its place; in the next place stands the route's button, or "»"
        // offering it when the group has no room for all its buttons; both
        // clear of the maker's.
        window_->resize(window_->minimumWidth(), window_->height());
        // QTRY_ waits until the resize has reached the widget.
        QTRY_COMPARE(window_->width(), window_->minimumWidth());
        QTRY_VERIFY(navigator->isVisibleTo(window_.get()));
        auto* more = FindControl<QToolButton>(window_.get(), "ToolGroupMore");
        // At this width either the route button or the overflow button stands in the route
        // button's place; the checks that follow hold for whichever is shown.
        QToolButton* shown = route->isVisibleTo(window_.get()) ? route : more;
        QVERIFY(shown->isVisibleTo(window_.get()));
        QCOMPARE(shown->mapTo(window_.get(), QPoint(0, 0)).x(), navigatorAt.x() + 31);
        QVERIFY(shown->mapTo(window_.get(), QPoint(31, 0)).x() <= maker->mapTo(window_.get(), QPoint(0, 0)).x());
        // When the overflow button is shown, its menu must offer the route window.
        if (shown == more) {
            QStringList offered;
            for (const QAction* item : more->menu()->actions()) offered << item->text();
            QVERIFY2(offered.contains(QStringLiteral("Маршрут")), qPrintable(offered.join(u',')));
        }
    }

    // Four of the eight pairings: each route is planned once on each ellipsoid and once with each
    // kind of leg.
    void typedRoutesPlanAsGeographicLibPlansThem_data() {
        QTest::addColumn<bool>("across180");
        QTest::addColumn<bool>("wgs84");
        QTest::addColumn<bool>("rhumb");
        QTest::newRow("across 180°, great circles, Krasovsky") << true << false << false;
        QTest::newRow("across 180°, rhumb lines, WGS 84") << true << true << true;
        QTest::newRow("across the equator, great circles, WGS 84") << false << true << false;
        QTest::newRow("across the equator, rhumb lines, Krasovsky") << false << false << true;
    }
    void typedRoutesPlanAsGeographicLibPlansThem() {
        QFETCH(bool, across180);
        QFETCH(bool, wgs84);
        QFETCH(bool, rhumb);
        const std::vector<TTypedPoint>& points = across180 ? kAcross180 : kAcrossEquator;
        // Without this the main window's default ellipsoid is used, Krasovsky as the notes check
        // below shows.
        if (wgs84) ChooseWgs84();
        if (rhumb) RouteChild<QRadioButton>("RhumbBut")->click();
        TypeRoute(points);

        TRouteWindow* route = Route();
        QVERIFY2(route->Sheet().Complete(), qPrintable(route->StatusText()));
        QVERIFY(route->Plan().has_value());
        const routes::TRoutePlan& plan = *route->Plan();
        QCOMPARE(plan.legs.size(), points.size() - 1);
        const double a = wgs84 ? kWgs84A : kKrasovskyA;
        // For WGS 84: (6378137 - 6356752.314245) / 6378137, about 1/298.257.
        const double f = (a - (wgs84 ? kWgs84B : kKrasovskyB)) / a;
        const GeographicLib::Geodesic geodesic(a, f);
        // The final true selects GeographicLib's exact rhumb computation.
        const GeographicLib::Rhumb rhumbLine(a, f, true);

        QTableWidget* legs = Legs();
        const int lengthColumn = ColumnHeaded(legs, QStringLiteral("S, км"));
        const int totalColumn = ColumnHeaded(legs, QStringLiteral("Sсум, км"));
        const int courseColumn = ColumnHeaded(legs, QStringLiteral("ЗИПУ нач."));
        const int finalColumn = ColumnHeaded(legs, QStringLiteral("ЗИПУ кон."));
        double total_m = 0.0;
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            // Arcseconds to degrees: 190800 / 3600 = 53.
            const double lat1 = points[k].latArcsec / 3600.0, lon1 = points[k].lonArcsec / 3600.0;
            const double lat2 = points[k + 1].latArcsec / 3600.0, lon2 = points[k + 1].lonArcsec / 3600.0;
            double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
            if (rhumb) {
                rhumbLine.Inverse(lat1, lon1, lat2, lon2, s12, azi1);
                // A rhumb line keeps one course, so its final course is its initial one.
                azi2 = azi1;
            } else {
                geodesic.Inverse(lat1, lon1, lat2, lon2, s12, azi1, azi2);
            }
            total_m += s12;
            const routes::TLegPlan& leg = plan.legs[k];
            const QString where = QStringLiteral("leg %1").arg(k + 1);
            // On a rhumb line the length must agree to 1e-12 of the leg plus a micrometre, 2e-6 m
            // on a 1000 km leg; on a geodesic, to 5 mm.
            QVERIFY2(std::fabs(leg.geometry.length_m - s12) < (rhumb ? 1e-6 * s12 / 1e6 + 1e-6 : 0.005),
                     qPrintable(where));
            // 0.01 arcsecond, in degrees.
            QVERIFY2(CourseApart(leg.geometry.courseInitialDeg, azi1) < 0.01 / 3600.0, qPrintable(where));
            QVERIFY2(CourseApart(leg.geometry.courseFinalDeg, azi2) < 0.01 / 3600.0, qPrintable(where));
            // The table shows them rounded to a tenth.
            const int row = static_cast<int>(k);
            // The cells are rounded to a tenth, so they may be up to 0.05 off, with a hair more
            // for floating point; the running total allows 1e-6 for its summing.
            QVERIFY2(std::fabs(CellNumber(legs, row, lengthColumn) - s12 / 1000.0) <= 0.05 + 1e-9, qPrintable(where));
            QVERIFY2(std::fabs(CellNumber(legs, row, totalColumn) - total_m / 1000.0) <= 0.05 + 1e-6,
                     qPrintable(where));
            // GeographicLib gives azimuths from -180 to 180, the table from 0 to 360, so -90
            // becomes 270 before the comparison.
            QVERIFY2(CourseApart(CellNumber(legs, row, courseColumn), azi1 < 0 ? azi1 + 360.0 : azi1) <= 0.05 + 1e-9,
                     qPrintable(where));
            QVERIFY2(CourseApart(CellNumber(legs, row, finalColumn), azi2 < 0 ? azi2 + 360.0 : azi2) <= 0.05 + 1e-9,
                     qPrintable(where));
        }
        // The summed lengths agree to 2 cm.
        QVERIFY(std::fabs(plan.totalDistance_m - total_m) < 0.02);
        // The totals row under the legs and the line under the table.
        const int totalsRow = legs->rowCount() - 1;
        // With five waypoints the legs fill rows 0 to 3 and the totals row is row 4.
        QCOMPARE(totalsRow, static_cast<int>(points.size()) - 1);
        QVERIFY(std::fabs(CellNumber(legs, totalsRow, lengthColumn) - total_m / 1000.0) <= 0.05 + 1e-6);
        // The label repeats the totals cell's text exactly as it stands.
        QCOMPARE(RouteChild<QLabel>("TotalsLbl")->text(),
                 QStringLiteral("Итого: ") + legs->item(totalsRow, lengthColumn)->text() + QStringLiteral(" км"));
        // The notes say on what the legs were planned.
        const QString notes = RouteChild<QLabel>("NotesLbl")->text();
        // The notes name the ellipsoid the legs were planned on.
        QVERIFY(notes.contains(wgs84 ? QStringLiteral("WGS 84") : QStringLiteral("Крассовского")));
        QVERIFY(notes.contains(QStringLiteral("в начале участка")));
    }

    void declinationIsTakenWhereChosen() {
        ChooseWgs84();
        TypeRoute(kAcross180);
        QVERIFY(Route()->Plan().has_value());
        // legs[1] starts at the unnamed second waypoint; by default its declination is taken
        // there.
        const routes::TLegPlan startLeg = Route()->Plan()->legs[1];
        QCOMPARE(startLeg.declination.latArcsec, kAcross180[1].latArcsec);
        QCOMPARE(startLeg.declination.lonArcsec, kAcross180[1].lonArcsec);
        // Choosing the middle of the leg replans at once.
        RouteChild<QRadioButton>("DeclMiddleBut")->click();
        QVERIFY(Route()->Plan().has_value());
        const routes::TLegPlan middleLeg = Route()->Plan()->legs[1];
        // Halfway along the geodesic, as GeographicLib finds it.
        const GeographicLib::Geodesic geodesic(kWgs84A, (kWgs84A - kWgs84B) / kWgs84A);
        double s12 = 0.0, azi1 = 0.0, azi2 = 0.0, midLat = 0.0, midLon = 0.0, apart_m = 0.0;
        // Inverse gives the leg's length and initial course, Direct walks half that length to the
        // midpoint, and the last Inverse measures how far the plan's declination point lies from
        // it.
        geodesic.Inverse(kAcross180[1].latArcsec / 3600.0, kAcross180[1].lonArcsec / 3600.0,
                         kAcross180[2].latArcsec / 3600.0, kAcross180[2].lonArcsec / 3600.0, s12, azi1, azi2);
        geodesic.Direct(kAcross180[1].latArcsec / 3600.0, kAcross180[1].lonArcsec / 3600.0, azi1, s12 / 2.0, midLat,
                        midLon);
        geodesic.Inverse(middleLeg.declination.latArcsec / 3600.0, middleLeg.declination.lonArcsec / 3600.0, midLat,
                         midLon, apart_m);
        // Within 5 cm of the true midpoint.
        QVERIFY2(apart_m < 0.05, qPrintable(QString::number(apart_m)));
        // The midpoint gives another declination than the start.
        QVERIFY(middleLeg.declination.deg != startLeg.declination.deg);
        QVERIFY(RouteChild<QLabel>("NotesLbl")->text().contains(QStringLiteral("в середине участка")));
        // ЗМПУ is the true course at the start less that declination.
        QVERIFY(std::fabs(CourseApart(*middleLeg.courseMagDeg,
                                      middleLeg.geometry.courseInitialDeg - *middleLeg.declination.deg)) < 1e-9);
    }

    void totalsWithAirspeedWindAndFuel() {
        ChooseWgs84();
        // Two legs along the meridian 30° E, northwards: the track is 0°.
        const std::vector<TTypedPoint> meridian{
            {"A", "5000.00с", "03000.00в", 180000.0, 108000.0},
            {"B", "5100.00с", "03000.00в", 183600.0, 108000.0},
            {"C", "5230.00с", "03000.00в", 189000.0, 108000.0},
        };
        // Three points along 30° E, at 50°, 51° and 52.5° N.
        TypeRoute(meridian);
        auto* tas = RouteChild<QLineEdit>("TasEdt");
        // The values are typed, not set, so the editors' own handlers run.
        QTest::keyClicks(tas, QStringLiteral("200"));
        QTest::keyClicks(RouteChild<QLineEdit>("FuelFlowEdt"), QStringLiteral("60"));
        // Calm: each leg takes its length at the airspeed.
        const GeographicLib::Geodesic geodesic(kWgs84A, (kWgs84A - kWgs84B) / kWgs84A);
        // s1 and s2 are the two meridian arcs, about 278 km together.
        double s1 = 0.0, s2 = 0.0;
        geodesic.Inverse(50.0, 30.0, 51.0, 30.0, s1);
        geodesic.Inverse(51.0, 30.0, 52.5, 30.0, s2);
        const auto* plan = &*Route()->Plan();
        QVERIFY(plan->totalTime_min.has_value());
        // Minutes are the distance over 200 km/h times 60: about 278122 / 200000 × 60 ≈ 83.4.
        QVERIFY(std::fabs(*plan->totalTime_min - (s1 + s2) / 200000.0 * 60.0) < 1e-6);
        // Fuel is 60 per hour over that time, about 83.4.
        QVERIFY(std::fabs(*plan->totalFuel - 60.0 * (s1 + s2) / 200000.0) < 1e-6);
        const QString calm = RouteChild<QLabel>("TotalsLbl")->text();
        // Rounded to whole minutes and shown as hours:minutes, so 83 minutes reads "1:23".
        const long long minutes = std::llround((s1 + s2) / 200000.0 * 60.0);
        QVERIFY2(calm.contains(QStringLiteral("время %1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'))),
                 qPrintable(calm));
        // One decimal, about "топливо 83.4 кг".
        QVERIFY2(calm.contains(QStringLiteral("топливо %1 кг").arg(60.0 * (s1 + s2) / 200000.0, 0, 'f', 1)),
                 qPrintable(calm));

        // A wind of 50 km/h from the east, across the track: the drift is
        // asin(50/200) to the left and the ground speed 200·cos(drift).
        QTest::keyClicks(RouteChild<QLineEdit>("WindFromEdt"), QStringLiteral("90"));
        QTest::keyClicks(RouteChild<QLineEdit>("WindSpeedEdt"), QStringLiteral("50"));
        // asin(0.25) ≈ 14.48°.
        const double drift = std::asin(50.0 / 200.0) * 180.0 / M_PI;
        // 200 × cos(14.48°) ≈ 193.65 km/h.
        const double ground = 200.0 * std::cos(std::asin(50.0 / 200.0));
        plan = &*Route()->Plan();
        for (const routes::TLegPlan& leg : plan->legs) {
            QVERIFY(leg.flight.has_value());
            // A drift to the left comes out negative, so adding the expected size gives zero.
            QVERIFY(std::fabs(leg.flight->driftDeg + drift) < 1e-6);
            QVERIFY(std::fabs(leg.flight->groundSpeed - ground) < 1e-6);
        }
        // Both legs are now flown at the ground speed, taken here in metres per hour.
        QVERIFY(std::fabs(*plan->totalTime_min - (s1 + s2) / (ground * 1000.0) * 60.0) < 1e-6);

        // The second leg's own wind, from the south: a tailwind, no drift.
        TypeCell(2, 3, QStringLiteral("180"));
        // Row 2 is C, where the second leg ends, so the wind typed there belongs to that leg.
        TypeCell(2, 4, QStringLiteral("40"));
        plan = &*Route()->Plan();
        QVERIFY(std::fabs(plan->legs[0].flight->driftDeg + drift) < 1e-6);
        QVERIFY(std::fabs(plan->legs[1].flight->driftDeg) < 1e-9);
        // A wind from the south on a northward track: 200 + 40 = 240 km/h and no drift.
        QVERIFY(std::fabs(plan->legs[1].flight->groundSpeed - 240.0) < 1e-6);
        // The first leg keeps the route's wind; the second uses its own.
        QVERIFY(std::fabs(*plan->totalTime_min - (s1 / (ground * 1000.0) + s2 / 240000.0) * 60.0) < 1e-6);

        // A bad airspeed is maroon with the navigator's message; the legs stay.
        tas->clear();
        // 0 is not an airspeed it accepts.
        QTest::keyClicks(tas, QStringLiteral("0"));
        QCOMPARE(tas->palette().color(QPalette::Text), kMaroonText);
        QVERIFY(Route()->StatusText().contains(QStringLiteral("воздушной скорости")));
        QVERIFY(Route()->Plan().has_value());
        // The legs are still planned; only the time and fuel totals are dropped.
        QVERIFY(!Route()->Plan()->totalTime_min.has_value());
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{2});
    }

    void legsFollowTheTypingAndBadCellsAreMaroon() {
        // Two waypoints give one leg.
        TypeRoute({kAcross180[0], kAcross180[1]});
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{1});
        RouteChild<QPushButton>("AddPointBut")->click();
        // Row 2 is the third waypoint.
        TypeCell(2, 1, QStringLiteral("5700.00с"));
        // Before the cell is left: the longitude typed so far already plans a leg.
        TypeCell(2, 2, QStringLiteral("17800.00з"), false);
        // The editor is still open, yet the plan already has the second leg.
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{2});
        QLineEdit* editor = OpenEditor();
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->palette().color(QPalette::Text), kNavyText);
        // One more digit makes it no longitude: maroon while typing, and the
        // route ends before that waypoint.
        QTest::keyClicks(editor, QStringLiteral("9"));
        // "17800.00з9" is no longitude; the leg to the third point goes as soon as the key is
        // typed.
        QCOMPARE(editor->palette().color(QPalette::Text), kMaroonText);
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{1});
        QTest::keyClick(editor, Qt::Key_Return);
        QTableWidgetItem* bad = Points()->item(2, 2);
        QCOMPARE(bad->foreground().color(), kMaroonText);
        // The message numbers waypoints from 1, so row 2 is "точки маршрута 3".
        QCOMPARE(bad->toolTip(), QStringLiteral("Ошибка при вводе долготы точки маршрута 3 !"));
        QCOMPARE(Route()->StatusText(), QStringLiteral("Ошибка при вводе долготы точки маршрута 3 !"));
        // Only the bad cell is maroon; the latitude beside it stays navy.
        QCOMPARE(Points()->item(2, 1)->foreground().color(), kNavyText);
        // The totals cover the route up to its last good point.
        QVERIFY(RouteChild<QLabel>("TotalsLbl")->text().startsWith(QStringLiteral("Итого до точки 2: ")));
        // Nothing of it is saved or printed.
        const QString path = files_.filePath(QStringLiteral("bad.gpx"));
        // Saving is refused with a message box, and no file is made.
        const QString said =
            AnswerMessageDuring([this, &path] { Route()->SaveRouteFile(path, routes::TRouteFormat::Gpx); });
        QCOMPARE(said, QStringLiteral("Маршрут не сохранён: Ошибка при вводе долготы точки маршрута 3 !"));
        QVERIFY(!QFile::exists(path));
        // The PDF is refused too; SaveNavlogPdf returns its reason instead of showing it.
        QVERIFY(!Route()->SaveNavlogPdf(files_.filePath(QStringLiteral("bad.pdf"))).isEmpty());
        QVERIFY(!QFile::exists(files_.filePath(QStringLiteral("bad.pdf"))));
        // A name longer than 32 characters cannot be typed.
        TypeCell(0, 0, QStringLiteral("Тридцать три знака ровно: 1234567"));
        // The typed text is 33 characters; the cell keeps the first 32.
        QCOMPARE(Points()->item(0, 0)->text().size(), 32);
    }

    void rowCommands() {
        // PasteText returns an empty string when every line was taken.
        QVERIFY(Route()->PasteText(QStringLiteral("A 50 30\nB 51 31\nC 52 32\n")).isEmpty());
        QCOMPARE(RowNames(), (QStringList{"A", "B", "C"}));
        Points()->setCurrentCell(1, 0);
        // Inserts an empty row before the current one, at row 1.
        RouteChild<QPushButton>("InsertPointBut")->click();
        QCOMPARE(RowNames(), (QStringList{"A", "", "B", "C"}));
        // The empty row ends the route there.
        QCOMPARE(Route()->Sheet().route.points.size(), std::size_t{1});
        // The inserted row is the one deleted.
        RouteChild<QPushButton>("DeletePointBut")->click();
        QCOMPARE(RowNames(), (QStringList{"A", "B", "C"}));
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{2});

        Points()->setCurrentCell(2, 1);
        // The current cell follows its waypoint up and keeps its column: (2,1) becomes (1,1).
        RouteChild<QPushButton>("PointUpBut")->click();
        QCOMPARE(RowNames(), (QStringList{"A", "C", "B"}));
        QCOMPARE(Points()->currentRow(), 1);
        QCOMPARE(Points()->currentColumn(), 1);
        RouteChild<QPushButton>("PointUpBut")->click();
        QCOMPARE(RowNames(), (QStringList{"C", "A", "B"}));
        // The legs follow: C – A first.
        QCOMPARE(Legs()->item(0, ColumnHeaded(Legs(), QStringLiteral("Участок")))->text(), QStringLiteral("C – A"));
        // No leg ends at the first waypoint: its wind takes nothing.
        QVERIFY(!(Points()->item(0, 3)->flags() & Qt::ItemIsEditable));
        // Row 1's waypoint ends the first leg, so its wind can be typed.
        QVERIFY(Points()->item(1, 3)->flags() & Qt::ItemIsEditable);
        // Two moves down bring C from row 0 back to row 2.
        RouteChild<QPushButton>("PointDownBut")->click();
        RouteChild<QPushButton>("PointDownBut")->click();
        QCOMPARE(RowNames(), (QStringList{"A", "B", "C"}));
        QCOMPARE(Points()->currentRow(), 2);
        // At the ends nothing moves.
        RouteChild<QPushButton>("PointDownBut")->click();
        // C is already last, so nothing changes.
        QCOMPARE(RowNames(), (QStringList{"A", "B", "C"}));

        Points()->clearSelection();
        // Rows 0 and 1 of column 0 are selected, and both go at once.
        Points()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
        RouteChild<QPushButton>("DeletePointBut")->click();
        QCOMPARE(RowNames(), (QStringList{"C"}));
        // The new row goes after C and is made current.
        RouteChild<QPushButton>("AddPointBut")->click();
        QCOMPARE(RowNames(), (QStringList{"C", ""}));
        QCOMPARE(Points()->currentRow(), 1);
        // Any edit marks the route modified.
        QVERIFY(Route()->IsModified());
    }

    void pastedLinesBecomeWaypoints() {
        // The lines are a tab-separated header, a tab-separated point, a blank line, spaced
        // degrees-minutes-seconds, nameless semicolon-separated decimal degrees, and hemisphere
        // letters before the numbers.
        QApplication::clipboard()->setText(
            QStringLiteral("Пункт\tШирота\tДолгота\n"
                           "Внуково\t5535.49с\t03715.69в\n"
                           "\n"
                           "Шереметьево 55 58 22с 037 24 53в\n"
                           "59.8003;30.2625\n"
                           "Пулково-2 N5948.0 E03015.8\n"));
        RouteChild<QPushButton>("PastePointsBut")->click();
        // The header and the blank line give no rows; the nameless line gives a row with an empty
        // name and its coordinates.
        QCOMPARE(RowNames(), (QStringList{"Внуково", "Шереметьево", "", "Пулково-2"}));
        const std::vector<TSheetRow> rows = Route()->Rows();
        // The spaced text is kept as it was pasted.
        QCOMPARE(QString::fromStdString(rows[1].latText), QStringLiteral("55 58 22с"));
        QCOMPARE(QString::fromStdString(rows[1].lonText), QStringLiteral("037 24 53в"));
        QVERIFY(Route()->Sheet().Complete());
        // The nameless point is the third waypoint: 59.8003 × 3600.
        QCOMPARE(Route()->Sheet().route.points[2].latArcsec, 59.8003 * 3600.0);
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{3});

        // Lines go in after the current row.
        Points()->setCurrentCell(0, 0);
        // A line pasted after row 0 lands at row 1.
        QVERIFY(Route()->PasteText(QStringLiteral("X 55 37")).isEmpty());
        QCOMPARE(RowNames(), (QStringList{"Внуково", "X", "Шереметьево", "", "Пулково-2"}));

        // A bad line is named, and none of the lines is added.
        QString returned;
        // The message box shows the same text PasteText returns.
        const QString shown = AnswerMessageDuring([this, &returned] {
            returned = Route()->PasteText(QStringLiteral("Y 5545.50с 03737.00в\nZ 95 37\nW 50 30"));
        });
        QCOMPARE(shown, returned);
        // Pasted lines are counted from 1, and the bad line is quoted.
        QVERIFY2(shown.startsWith(QStringLiteral("Строка 2 («Z 95 37») не вставлена: ")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("точки маршрута 4")));
        // Y, a good line before the bad one, is not added either.
        QCOMPARE(RowNames(), (QStringList{"Внуково", "X", "Шереметьево", "", "Пулково-2"}));
    }

    void routeFilesOpenAndADamagedOneChangesNothing() {
        ChooseWgs84();
        routes::TRoute written;
        written.name = "Учебный";
        // Degrees times 3600 give arcseconds; each {} value-initialises the member it stands for.
        written.points = {{"UUWW", 55.591531 * 3600.0, 37.261486 * 3600.0, {}, {}},
                          {"ППМ", 56.123456 * 3600.0, 38.654321 * 3600.0, {}, {}},
                          {"UUEE", 55.972642 * 3600.0, 37.414589 * 3600.0, {}, {}}};
        const QString gpx = files_.filePath(QStringLiteral("маршрут.gpx"));
        // Success shows as a set text value; TRouteFrame::Wgs84 writes the coordinates on WGS 84.
        QVERIFY(routes::WriteRouteFile(written, gpx.toStdString(), routes::TRouteFormat::Gpx,
                                       routes::TRouteFrame::Wgs84, {})
                    .text.has_value());
        TRouteWindow* route = Route();
        // OpenRouteFile returns true when the file was read.
        QVERIFY(route->OpenRouteFile(gpx));
        QCOMPARE(RowNames(), (QStringList{"UUWW", "ППМ", "UUEE"}));
        QCOMPARE(RouteChild<QLineEdit>("RouteNameEdt")->text(), QStringLiteral("Учебный"));
        // A route just opened counts as unmodified.
        QVERIFY(!route->IsModified());
        QVERIFY(route->windowTitle().contains(QStringLiteral("маршрут.gpx")));
        // The table prints the coordinates in the main window's format, but
        // the route keeps them as the file has them.
        QCOMPARE(Points()->item(0, 1)->text(), QStringLiteral("5535.49с"));
        // The table text rounds 0.591531° to 35.49 minutes, yet each kept point agrees with the
        // written one to 1e-6°.
        for (std::size_t k = 0; k < written.points.size(); ++k) {
            QVERIFY(std::fabs(route->Sheet().route.points[k].latArcsec - written.points[k].latArcsec) < 1e-6 * 3600.0);
            QVERIFY(std::fabs(route->Sheet().route.points[k].lonArcsec - written.points[k].lonArcsec) < 1e-6 * 3600.0);
        }

        // Saved as another format, it reads back as it was.
        const QString fpl = files_.filePath(QStringLiteral("маршрут.fpl"));
        // Saving as FPL makes that file the route's file.
        QVERIFY(route->SaveRouteFile(fpl, routes::TRouteFormat::Fpl));
        QCOMPARE(route->FilePath(), fpl);
        // Read straight through the routes library on WGS 84, as written.
        const routes::TRouteReading back =
            routes::ReadRouteFile(fpl.toStdString(), std::nullopt, routes::TRouteFrame::Wgs84);
        QVERIFY(back.route.has_value());
        QCOMPARE(back.route->points.size(), written.points.size());
        for (std::size_t k = 0; k < written.points.size(); ++k)
            QVERIFY(std::fabs(back.route->points[k].latArcsec - written.points[k].latArcsec) < 1e-6 * 3600.0);

        // A damaged file: the module's message with the file and the line,
        // and the route stays as it was.
        QFile damaged(files_.filePath(QStringLiteral("damaged.gpx")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(
            "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<rte>\n<rtept lat=\"55.5\" lon=\"37.5\">\n</rte>\n");
        damaged.close();
        bool opened = true;
        // The message box is answered; OpenRouteFile's result lands in `opened`.
        const QString said = AnswerMessageDuring([&] { opened = route->OpenRouteFile(damaged.fileName()); });
        QVERIFY(!opened);
        QVERIFY2(said.contains(QStringLiteral("damaged.gpx")) && said.contains(QStringLiteral("строка 5")),
                 qPrintable(said));
        // Rows, file path and modified mark are as they were before the failed open.
        QCOMPARE(RowNames(), (QStringList{"UUWW", "ППМ", "UUEE"}));
        QCOMPARE(route->FilePath(), fpl);
        QVERIFY(!route->IsModified());
    }

    void routeFilesOnKrasovskyAreMovedToSk42() {
        routes::TRoute written;
        // No ellipsoid is chosen, so the main window keeps its default.
        written.points = {{"A", 55.5 * 3600.0, 37.5 * 3600.0, {}, {}}, {"B", 56.0 * 3600.0, 38.0 * 3600.0, {}, {}}};
        const QString csv = files_.filePath(QStringLiteral("wgs.csv"));
        QVERIFY(routes::WriteRouteFile(written, csv.toStdString(), routes::TRouteFormat::Csv,
                                       routes::TRouteFrame::Wgs84, {})
                    .text.has_value());
        // The file's points are on WGS 84; the window moves them onto СК-42 as it opens them.
        QVERIFY(Route()->OpenRouteFile(csv));
        const routes::TRouteReading sk42 =
            routes::ReadRouteFile(csv.toStdString(), std::nullopt, routes::TRouteFrame::Sk42);
        // When the library's СК-42 reading gives no route, the shift is not available and the case
        // skips.
        if (!sk42.route) QSKIP("this build cannot shift СК-42 coordinates");
        // The window's points must equal the library's own СК-42 reading exactly.
        QCOMPARE(Route()->Sheet().route.points, sk42.route->points);
        QVERIFY(Route()->StatusText().contains(QStringLiteral("СК-42")));
    }

    void navlogPdfIsA4WithTheRussianHeads() {
        TypeRoute(kAcross180);
        QTest::keyClicks(RouteChild<QLineEdit>("TasEdt"), QStringLiteral("450"));
        QTest::keyClicks(RouteChild<QLineEdit>("FuelFlowEdt"), QStringLiteral("900"));
        const QString path = files_.filePath(QStringLiteral("навигационный расчёт.pdf"));
        // An empty result means the PDF was written.
        QCOMPARE(Route()->SaveNavlogPdf(path), QString());
        QVERIFY(QFile(path).size() > 1000);
        // Tool paths fixed at build time, empty when the tools were not found.
        const QString pdfinfo = QStringLiteral(ORVANTA_PDFINFO);
        const QString pdftotext = QStringLiteral(ORVANTA_PDFTOTEXT);
        if (pdfinfo.isEmpty() || pdftotext.isEmpty()) QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        const QString info = RunTool(pdfinfo, {path});
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // Landscape: 842 x 595 points.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // A4 across is 297 × 210 mm; at 72 points per inch 297 / 25.4 × 72 ≈ 841.89 and 210 / 25.4
        // × 72 ≈ 595.28.
        QVERIFY(std::fabs(size.captured(1).toDouble() - 841.89) < 0.6);
        QVERIFY(std::fabs(size.captured(2).toDouble() - 595.28) < 0.6);
        // -layout keeps the table's columns, and "-" sends the text to standard output.
        const QString text = RunTool(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // Headings, the ellipsoid note, and the first and last legs; the unnamed second waypoint
        // appears as "т.2".
        for (const char* expected : {"Навигационный расчёт полёта",
                                     "Эллипсоид: Крассовского",
                                     "в начале участка",
                                     "Участок",
                                     "ЗИПУ нач.",
                                     "ЗИПУ кон.",
                                     "ΔМ",
                                     "ЗМПУ",
                                     "S, км",
                                     "Sсум, км",
                                     "УС",
                                     "МК",
                                     "W, км/ч",
                                     "tсум",
                                     "Q, кг",
                                     "T факт.",
                                     "Q факт.",
                                     "Итого",
                                     "Аэропорт – т.2",
                                     "ППМ4 – Конец"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
    }

    void routesSavedInEveryWritableFormatOpenAsTheyWere_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("file");
        QTest::newRow("GPX") << static_cast<int>(routes::TRouteFormat::Gpx) << QStringLiteral("saved.gpx");
        QTest::newRow("FPL") << static_cast<int>(routes::TRouteFormat::Fpl) << QStringLiteral("saved.fpl");
        QTest::newRow("FMS") << static_cast<int>(routes::TRouteFormat::Fms) << QStringLiteral("saved.fms");
        QTest::newRow("CSV") << static_cast<int>(routes::TRouteFormat::Csv) << QStringLiteral("saved.csv");
    }
    void routesSavedInEveryWritableFormatOpenAsTheyWere() {
        QFETCH(int, format);
        QFETCH(QString, file);
        // Every format is written on WGS 84.
        ChooseWgs84();
        TRouteWindow* route = Route();
        // Five points, four legs across 180° and the equator.
        QVERIFY(route->PasteText(RouteLines(kAcrossBoth)).isEmpty());
        QVERIFY(route->Plan().has_value());
        // Kept to compare with the plan after reopening.
        const double length_m = route->Plan()->totalDistance_m;
        const QString path = files_.filePath(file);
        QVERIFY(route->SaveRouteFile(path, static_cast<routes::TRouteFormat>(format)));
        QVERIFY(!route->IsModified());

        // NewRoute empties the sheet, so the open below fills it from the file alone.
        route->NewRoute();
        QVERIFY(route->Rows().empty());
        QVERIFY(route->OpenRouteFile(path));
        QCOMPARE(route->FilePath(), path);
        QCOMPARE(RowNames(), (QStringList{"WPT1", "WPT2", "WPT3", "WPT4", "WPT5"}));
        const routes::TRoute& opened = route->Sheet().route;
        QCOMPARE(opened.points.size(), kAcrossBoth.size());
        for (std::size_t k = 0; k < kAcrossBoth.size(); ++k) {
            // Coordinates within 1e-6°, the precision RouteLines printed.
            QVERIFY(std::fabs(opened.points[k].latArcsec / 3600.0 - kAcrossBoth[k].first) <= 1e-6);
            QVERIFY(std::fabs(opened.points[k].lonArcsec / 3600.0 - kAcrossBoth[k].second) <= 1e-6);
        }
        QVERIFY(route->Plan().has_value());
        QCOMPARE(route->Plan()->legs.size(), std::size_t{4});
        // The total length agrees to a metre.
        QVERIFY(std::fabs(route->Plan()->totalDistance_m - length_m) < 1.0);
    }

    void aRouteOfAReadOnlyFormatOpensAndIsSavedElsewhere() {
        ChooseWgs84();
        TRouteWindow* route = Route();
        // A sample file from the route data folder given at build time.
        const QString lnmpln = QStringLiteral(ROUTE_FILES_DATA "/chukotka.lnmpln");
        QVERIFY(route->OpenRouteFile(lnmpln));
        QCOMPARE(RowNames(), (QStringList{"UHMA", "Over the date line", "PVD", "PAOM"}));
        // The coordinates as the file writes them.
        const std::vector<std::pair<double, double>> inFile{
            {64.7349, 177.741}, {66.0, -179.5}, {64.423, -173.233}, {64.512, -165.445}};
        // The points as the file writes them, to 1e-9°.
        const routes::TRoute& opened = route->Sheet().route;
        QCOMPARE(opened.points.size(), inFile.size());
        for (std::size_t k = 0; k < inFile.size(); ++k) {
            QVERIFY(std::fabs(opened.points[k].latArcsec / 3600.0 - inFile[k].first) < 1e-9);
            QVERIFY(std::fabs(opened.points[k].lonArcsec / 3600.0 - inFile[k].second) < 1e-9);
        }
        // The first leg runs east across 180°, as GeographicLib has it.
        QVERIFY(route->Plan().has_value());
        QCOMPARE(route->Plan()->legs.size(), std::size_t{3});
        const GeographicLib::Geodesic geodesic(kWgs84A, (kWgs84A - kWgs84B) / kWgs84A);
        double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
        // From 177.741° to -179.5°: 2.759° of longitude across 180°, not 357.241° the other way.
        geodesic.Inverse(inFile[0].first, inFile[0].second, inFile[1].first, inFile[1].second, s12, azi1, azi2);
        QVERIFY(std::fabs(route->Plan()->legs[0].geometry.length_m - s12) < 0.005);
        QVERIFY(CourseApart(route->Plan()->legs[0].geometry.courseInitialDeg, azi1) < 0.01 / 3600.0);

        // «Сохранить» cannot write that format: it asks for a file in one
        // of those it writes, and the route stays that file's.
        QStringList offered;
        // Reads the file dialog's name filters, then rejects it as if cancelled.
        QTimer::singleShot(0, [&offered] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            offered = dialog->nameFilters();
            dialog->reject();
        });
        // SaveRoute returns false once the dialog is cancelled.
        QVERIFY(!route->SaveRoute());
        // Four filters, as many as the formats in the round-trip rows.
        QCOMPARE(offered.size(), 4);
        QVERIFY2(!offered.join(QLatin1Char(' ')).contains(QStringLiteral("lnmpln")), qPrintable(offered.join('|')));
        // The cancelled save leaves the route on the .lnmpln file.
        QCOMPARE(route->FilePath(), lnmpln);
    }

    void printAndPreviewPlanWithTheMainWindowAsItIsAndTakeA4Across() {
        TRouteWindow* route = Route();
        // Nothing to print: the message, and no print dialog.
        const QString refused = AnswerMessageDuring([this] { RouteChild<QAction>("PrintNavlogAct")->trigger(); });
        // Refused before any print dialog: the text opens with the refusal and the reason follows.
        QVERIFY2(refused.startsWith(QStringLiteral("Навигационный расчёт не напечатан: ")), qPrintable(refused));

        QVERIFY(route->PasteText(RouteLines(kAcrossBoth)).isEmpty());
        // Joins the navlog's notes, one per line, read afresh on each call.
        const auto notes = [route] {
            QString all;
            for (const std::string& note : route->Navlog().notes) all += QString::fromStdString(note) + '\n';
            return all;
        };
        // Planned on the main window's default ellipsoid.
        QVERIFY(notes().contains(QStringLiteral("Крассовского")));
        // The ellipsoid is changed in the main window while the route
        // window stays as it is; the navlog printed is planned on it.
        ChooseWgs84();
        bool asked = false;
        QPageLayout layout;
        // Runs inside the print dialog's event loop; it records the printer's page layout and
        // cancels.
        QTimer::singleShot(0, [&asked, &layout] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            asked = true;
            layout = dialog->printer()->pageLayout();
            dialog->reject();
        });
        RouteChild<QAction>("PrintNavlogAct")->trigger();
        // With a route there, the print dialog was shown.
        QVERIFY(asked);
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        // After the main window's change the navlog reads WGS 84, though the route window was not
        // touched.
        QVERIFY2(notes().contains(QStringLiteral("WGS 84")), qPrintable(notes()));

        // The preview lays the four legs out on one page.
        int pages = -1;
        QTimer::singleShot(0, [&pages] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            auto* view = dialog->findChild<QPrintPreviewWidget*>();
            if (view != nullptr) {
                // updatePreview makes the widget lay out the pages before pageCount is read.
                view->updatePreview();
                pages = view->pageCount();
            }
            dialog->reject();
        });
        RouteChild<QAction>("PreviewNavlogAct")->trigger();
        // -1 would mean the preview dialog never opened.
        QCOMPARE(pages, 1);
    }

    void aLongNavlogRunsOverPagesWithItsHeadsOnEach() {
        // Sixty legs northwards along 30° E.
        std::vector<std::pair<double, double>> points;
        // 61 points from 40° to 55° N, 0.25° apart.
        for (int k = 0; k <= 60; ++k) points.emplace_back(40.0 + 0.25 * k, 30.0);
        QVERIFY(Route()->PasteText(RouteLines(points)).isEmpty());
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{60});
        const QString path = files_.filePath(QStringLiteral("long.pdf"));
        QCOMPARE(Route()->SaveNavlogPdf(path), QString());
        const QString pdfinfo = QStringLiteral(ORVANTA_PDFINFO);
        const QString pdftotext = QStringLiteral(ORVANTA_PDFTOTEXT);
        if (pdfinfo.isEmpty() || pdftotext.isEmpty()) QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        // pdfinfo prints a "Pages:" line with the count.
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral("Pages: +([0-9]+)")).match(RunTool(pdfinfo, {path}));
        QVERIFY(count.hasMatch());
        const int pages = count.captured(1).toInt();
        QVERIFY2(pages >= 2, qPrintable(count.captured(0)));
        QString all;
        // pdftotext reads one page at a time through -f and -l.
        for (int page = 1; page <= pages; ++page) {
            const QString text =
                RunTool(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                    QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
            // Each page must carry the column heads, not only the first.
            for (const char* head : {"Участок", "ЗМПУ", "S, км", "T факт.", "Q факт."})
                QVERIFY2(text.contains(QString::fromUtf8(head)), qPrintable(QStringLiteral("page %1").arg(page)));
            all += text;
        }
        // Every leg once, and the totals at the end.
        for (int k = 1; k <= 60; ++k)
            QVERIFY2(all.contains(QStringLiteral("WPT%1 – WPT%2").arg(k).arg(k + 1)), qPrintable(QString::number(k)));
        // The totals line is somewhere among the pages.
        QVERIFY(all.contains(QStringLiteral("Итого")));
    }

    void ctrlVInTheTablePastesTheClipboardsLines() {
        // Two lines with names and hemisphere letters.
        QApplication::clipboard()->setText(QStringLiteral("A 5000.00с 03000.00в\nB 5100.00с 03000.00в\n"));
        QTableWidget* table = Points();
        // The headless platform leaves the main window active; the keys
        // reach the table as they do when the navigator has clicked it.
        QApplication::setActiveWindow(Route());
        table->setFocus();
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(RowNames(), (QStringList{"A", "B"}));
        // One leg, from A to B.
        QCOMPARE(Route()->Plan()->legs.size(), std::size_t{1});
    }

    void unsavedChangesAreAskedAboutOnClose() {
        TRouteWindow* route = Route();
        QVERIFY(!route->IsModified());
        // Typing one waypoint is a change.
        TypeRoute({kAcross180[0]});
        QVERIFY(route->IsModified());
        // "[*]" is the title's place for Qt's modified mark.
        QVERIFY(route->windowTitle().endsWith(QStringLiteral("[*]")));

        // "Отмена" keeps both the window and the change.
        QString asked = AnswerMessageDuring([route] { route->close(); }, QStringLiteral("Отмена"));
        QCOMPARE(asked, QStringLiteral("Маршрут изменён. Сохранить изменения?"));
        QVERIFY(route->isVisible());
        QVERIFY(route->IsModified());

        // The main window does not close either while the route is kept.
        asked = AnswerMessageDuring([this] { window_->close(); }, QStringLiteral("Отмена"));
        // The main window asks too, and stays open when cancelled.
        QVERIFY(!asked.isEmpty());
        QVERIFY(window_->isVisible());
        // Its close cancelled, the main window wrote no settings.
        QVERIFY(!QFile::exists(StoreFile()));

        // "Сохранить" asks for a file; the one chosen gets the route.
        const QString path = files_.filePath(QStringLiteral("asked.csv"));
        // Runs in the message box's loop. It queues a second timer before clicking "Save", and
        // that timer fires in the loop of the file dialog the click opens.
        QTimer::singleShot(0, [path] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QTimer::singleShot(0, [path] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                QCOMPARE(dialog->objectName(), QStringLiteral("RouteFileDlg"));
                // Picks the path and accepts, as the navigator would with OK.
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            });
            box->button(QMessageBox::Save)->click();
        });
        // After both answers the window is closed, the file is written and the mark is cleared.
        route->close();
        QVERIFY(!route->isVisible());
        QVERIFY(QFile::exists(path));
        QVERIFY(!route->IsModified());

        // "Не сохранять" throws the change away: the route is its file again.
        window_->RouteButClick();
        // The reopened window holds the saved one-point route; one added row makes two.
        RouteChild<QPushButton>("AddPointBut")->click();
        QCOMPARE(Route()->Rows().size(), std::size_t{2});
        // With "Не сохранять" the window closes and the route goes back to the file's one row.
        AnswerMessageDuring([route] { route->close(); }, QStringLiteral("Не сохранять"));
        QVERIFY(!route->isVisible());
        QCOMPARE(Route()->Rows().size(), std::size_t{1});
        QVERIFY(!route->IsModified());
    }

    void theWindowsChoicesAreKeptUnderKeysOfItsOwn() {
        // The store as the main window alone leaves it.
        CloseMainWindow();
        // What the main window alone stores, as the baseline.
        const QMap<QString, QVariant> alone = StoredOutsideRoute();
        QVERIFY(!alone.isEmpty());
        // Removed, so the next run writes the file from nothing.
        QFile::remove(StoreFile());

        window_ = std::make_unique<TLLFrm>();
        window_->show();
        const QString csv = files_.filePath(QStringLiteral("kept.csv"));
        routes::TRoute written;
        written.points = {{"A", 180000.0, 108000.0, {}, {}}, {"B", 183600.0, 108000.0, {}, {}}};
        QVERIFY(routes::WriteRouteFile(written, csv.toStdString(), routes::TRouteFormat::Csv,
                                       routes::TRouteFrame::Wgs84, {})
                    .text.has_value());
        // The route window stores the path of this file.
        QVERIFY(Route()->OpenRouteFile(csv));
        RouteChild<QRadioButton>("RhumbBut")->click();
        RouteChild<QRadioButton>("DeclMiddleBut")->click();
        // Index 1 is stored as "nm" and shown as "нм"; the speed list likewise gives "kt" and
        // "уз".
        RouteChild<QComboBox>("DistUnitLst")->setCurrentIndex(1);
        RouteChild<QComboBox>("SpeedUnitLst")->setCurrentIndex(1);
        // Index 2 of the fuel list shows "л".
        RouteChild<QComboBox>("FuelUnitLst")->setCurrentIndex(2);
        QTest::keyClicks(RouteChild<QLineEdit>("TasEdt"), QStringLiteral("250"));
        // Closing the main window writes the route window's choices as well.
        CloseMainWindow();
        QCOMPARE(StoredOutsideRoute(), alone);
        QSettings store(StoreFile(), QSettings::IniFormat);
        // The values are stored as strings and compared as such.
        QCOMPARE(store.value(QStringLiteral("Route/LegCourse")).toString(), QStringLiteral("1"));
        QCOMPARE(store.value(QStringLiteral("Route/DistanceUnit")).toString(), QStringLiteral("nm"));
        QCOMPARE(store.value(QStringLiteral("Route/SpeedUnit")).toString(), QStringLiteral("kt"));
        QCOMPARE(store.value(QStringLiteral("Route/File")).toString(), csv);

        // Opened again, the window has its choices and its route back.
        window_ = std::make_unique<TLLFrm>();
        window_->show();
        // The new main window reads the choices back, and the route window opened through it gets
        // them with its route.
        QVERIFY(RouteChild<QRadioButton>("RhumbBut")->isChecked());
        QVERIFY(RouteChild<QRadioButton>("DeclMiddleBut")->isChecked());
        QCOMPARE(RouteChild<QComboBox>("DistUnitLst")->currentText(), QStringLiteral("нм"));
        QCOMPARE(RouteChild<QComboBox>("SpeedUnitLst")->currentText(), QStringLiteral("уз"));
        QCOMPARE(RouteChild<QComboBox>("FuelUnitLst")->currentText(), QStringLiteral("л"));
        QCOMPARE(RouteChild<QLineEdit>("TasEdt")->text(), QStringLiteral("250"));
        QCOMPARE(RowNames(), (QStringList{"A", "B"}));
        QCOMPARE(Route()->FilePath(), csv);
        // The legs are planned in the units chosen.
        QVERIFY(ColumnHeaded(Legs(), QStringLiteral("W, уз")) >= 0);
        // The headings carry the units chosen.
        QVERIFY(ColumnHeaded(Legs(), QStringLiteral("S, нм")) >= 0);
    }
};

// QTEST_MAIN runs the private slots in declaration order, with init before each case and cleanup
// after it.
QTEST_MAIN(TRouteWindowTest)
#include "route_window_test.moc"
