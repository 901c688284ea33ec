// The declination chart's window driven through the real main window,
// headless: the tool-strip button that opens it, charts built for typed
// areas (across the 180th meridian and the whole globe) and for areas from
// the main window's points, the status line under the mouse against the
// field model evaluated here, zoom and pan, the PNG and SVG files (the SVG
// against the chart library's own writer and xmllint), refused requests,
// and the window's settings under keys of their own.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "charts/chart_field.h"
#include "charts/chart_picture.h"
#include "charts/chart_svg.h"
#include "exports/ring_cut.h"
#include "fieldmodels/dated_model.h"
#include "tasks/calc_run.h"
#include "ui/chart/chart_inputs.h"
#include "ui/chart/chart_painter.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui/main_window/llform.h"
#include "ui/main_window/tool_group.h"
#include "ui/settings/settings_store.h"
#include "ui/widgets/fonts.h"
#include "window_test_helpers.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// The model the tests choose in the main window: IGRF-14 for a fixed date,
// on WGS 84.
const fieldmodels::TCalendarDate kModelDate{2026, 1, 1};

charts::TChartField ReferenceField() {
    fieldmodels::TModelChoice choice;
    choice.kind = fieldmodels::TModelKind::Igrf14;
    choice.date = kModelDate;
    fieldmodels::TDatedModelPreparation prepared = fieldmodels::PrepareDatedModel(choice, kModelDate);
    if (!prepared.dated) qFatal("IGRF-14 is not ready: %s", prepared.error.c_str());
    return charts::TChartField(std::move(*prepared.dated), EllipsoidFor(TEllipsoidChoice::Wgs84));
}

// Accepts every message box that opens while it lives and keeps their texts.
class TMessageWatch {
public:
    TMessageWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                box->accept();
            }
        });
        timer_.start(10);
    }
    const QStringList& Texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

// The typed request of a chart: edges, interval and step as texts.
struct TTypedChart {
    QString south, west, north, east, interval, step;
};

// The number a pattern's first group catches in `text`; NaN when none.
double Caught(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The number after `label ` in a log line ("  скл 12.1  изм/год +0.09").
double NumberAfter(const QString& line, const QString& label) {
    return Caught(line, QStringLiteral("  ") + label + QStringLiteral(" ([+-]?\\d+\\.\\d+)"));
}

// The declination the status line gives, degrees east positive, and its
// yearly change, minutes a year.
double StatusDeclination(const QString& status) {
    const double sign = status.contains(QRegularExpression(QStringLiteral("\\d°З"))) ? -1.0 : 1.0;
    return sign * Caught(status, QStringLiteral("склонение (\\d+\\.\\d+)°"));
}
double StatusChange_minPerYear(const QString& status) {
    return Caught(status, QStringLiteral("\\(([+-]?\\d+\\.\\d)′/год\\)"));
}

// A pixel's colour within `tolerance` of `hex` in every channel.
bool Near(QRgb pixel, const char* hex, int tolerance) {
    const QColor colour = QColor::fromString(QLatin1String(hex));
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

}  // namespace

Q_DECLARE_METATYPE(TTypedChart)

class TChartWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir ConfigDir;
    std::unique_ptr<TLLFrm> Window;
    charts::TChartField Field = ReferenceField();

    QString StoreFile() const { return ConfigDir.filePath("Telmor 3.0/Orvanta.conf"); }
    template <typename T = QWidget>
    T* Child(const char* name) const {
        return FindControl<T>(Window.get(), name);
    }
    TChartWindow* Chart() const { return Window->ChartWindow(); }
    template <typename T = QWidget>
    T* ChartChild(const char* name) const {
        return FindControl<T>(Chart(), name);
    }
    QString Status() const { return ChartChild<QLabel>("ChartStatusLbl")->text(); }

    // A first start that has chosen IGRF-14 for the tests' date on WGS 84.
    void WriteStartStore() {
        QFile::remove(StoreFile());
        const std::unique_ptr<QSettings> store = OpenSettingsStore();
        WriteText(*store, QStringLiteral("Controls/Model"), QStringLiteral("igrf14"));
        WriteText(*store, QStringLiteral("Controls/ModelDate"), QStringLiteral("2026-01-01"));
        WriteInteger(*store, QStringLiteral("Controls/Elps"), 1);
        store->sync();
    }
    void StartWindow() {
        Window = std::make_unique<TLLFrm>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }
    void OpenChart() {
        QTest::mouseClick(Child<QToolButton>("ChartBut"), Qt::LeftButton);
        QVERIFY(Chart() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Chart()));
    }
    void TypeChart(const TTypedChart& typed) {
        ChartChild<QComboBox>("AreaSourceBox")->setCurrentIndex(static_cast<int>(TChartAreaSource::Typed));
        ChartChild<QLineEdit>("SouthEdt")->setText(typed.south);
        ChartChild<QLineEdit>("WestEdt")->setText(typed.west);
        ChartChild<QLineEdit>("NorthEdt")->setText(typed.north);
        ChartChild<QLineEdit>("EastEdt")->setText(typed.east);
        ChartChild<QComboBox>("IntervalBox")->setCurrentText(typed.interval);
        ChartChild<QComboBox>("StepBox")->setCurrentText(typed.step);
    }
    // Clicks «Построить» and waits for the build to end; whether it built.
    bool Build() {
        QSignalSpy ended(Chart(), &TChartWindow::BuildEnded);
        QTest::mouseClick(ChartChild<QToolButton>("BuildBut"), Qt::LeftButton);
        if (!Chart()->IsComputing()) return false;
        if (!ended.wait(120000)) return false;
        return ended.first().first().toBool();
    }
    // Types point 1 (and point 2) into the main window: degrees, minutes,
    // seconds as the default format takes them, and the hemispheres.
    void TypePoint(int number, const QString& lat, bool south, const QString& lon, bool east) {
        const bool first = number == 1;
        TypeCoordinate(Window.get(), first ? "LatEdt" : "Lat2Edt", lat);
        TypeCoordinate(Window.get(), first ? "LonEdt" : "Lon2Edt", lon);
        Child<QComboBox>(first ? "NSLst" : "NS2Lst")->setCurrentIndex(south ? 1 : 0);
        Child<QComboBox>(first ? "WELst" : "WE2Lst")->setCurrentIndex(east ? 1 : 0);
    }
    // The frame the view shows at its first, fitted zoom.
    charts::TPictureFrame FittedFrame() const {
        const TChartView* view = Chart()->View();
        return charts::TPictureFrame(Chart()->ShownChart()->Picture().area, view->width(), view->height());
    }
    // Types over the margin's field key by key.
    void TypeMargin(const QString& text) {
        auto* margin = ChartChild<QLineEdit>("MarginEdt");
        margin->setFocus();
        margin->selectAll();
        QTest::keyClick(margin, Qt::Key_Delete);
        QTest::keyClicks(margin, text);
    }
    // Moves the mouse to a view pixel; the status line then.
    QString HoverAt(const QPoint& pixel) {
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), Chart()->View()->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Chart()->View(), &move);
        return Status();
    }
    // Every setting of the store but the chart window's.
    std::map<QString, QVariant> StoredOutsideChart() const {
        QSettings plain(StoreFile(), QSettings::IniFormat);
        std::map<QString, QVariant> values;
        for (const QString& key : plain.allKeys())
            if (!key.startsWith(QStringLiteral("Chart/"))) values[key] = plain.value(key);
        return values;
    }

private slots:
    void initTestCase() {
        QVERIFY(ConfigDir.isValid());
        qputenv("XDG_CONFIG_HOME", ConfigDir.path().toLocal8Bit());
        InstallFontSubstitutions();
    }
    void init() {
        WriteStartStore();
        StartWindow();
    }
    void cleanup() { Window.reset(); }

    // The strip's described buttons stay where they were, the chart's
    // button sits in the group after the navigator's, and one click opens
    // the window without blocking the main one.
    void oneClickOpensTheWindowAndTheStripStaysAsDesigned() {
        const std::map<const char*, QRect> designed{
            {"SaveBut", QRect(1, 0, 31, 31)},    {"CopyBut", QRect(32, 0, 31, 31)},
            {"ToNoteBut", QRect(63, 0, 31, 31)}, {"LLTo1But", QRect(98, 0, 31, 31)},
            {"LLTo2But", QRect(129, 0, 31, 31)},
        };
        auto* strip = Child("ToolPnl");
        auto* maker = Child<QToolButton>("BriselBut");
        auto* button = Child<QToolButton>("ChartBut");
        auto checkStrip = [&] {
            for (const auto& [name, rect] : designed) QCOMPARE(Child(name)->geometry(), rect);
            QCOMPARE(maker->geometry().right(), strip->width() - 2);
            QVERIFY(button->isVisibleTo(Window.get()));
            const QRect placed(button->mapTo(strip, QPoint(0, 0)), button->size());
            QCOMPARE(placed.size(), QSize(31, 31));
            const QRect navigator(Child("NavigatorBut")->mapTo(strip, QPoint(0, 0)), QSize(31, 31));
            // A place of the group after the navigator's (another further
            // window's button may stand between them).
            QVERIFY(placed.left() > navigator.right());
            QCOMPARE((placed.left() - navigator.left()) % TToolGroup::kButtonWidth, 0);
            QVERIFY(placed.right() < maker->geometry().left());
        };
        checkStrip();
        QCOMPARE(button->toolTip(), QStringLiteral("Карта склонения"));
        QVERIFY(!button->icon().isNull());
        const QRect column = Child("LLPnl")->geometry();
        const QRect calc = Child("CalcBut")->geometry();
        const QRect pages = Child("EditPage")->geometry();
        const QRect selector = Child("ZadBox")->geometry();

        QVERIFY(Chart() == nullptr);
        OpenChart();
        QCOMPARE(Chart()->windowTitle(), QStringLiteral("Карта склонения"));
        QVERIFY(Chart()->isWindow());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        checkStrip();
        QCOMPARE(Child("LLPnl")->geometry(), column);
        QCOMPARE(Child("CalcBut")->geometry(), calc);
        QCOMPARE(Child("EditPage")->geometry(), pages);
        QCOMPARE(Child("ZadBox")->geometry(), selector);
        // The model chosen in the main window is named.
        QCOMPARE(ChartChild<QLabel>("ChartModelLbl")->text(),
                 QStringLiteral("Модель: IGRF-14 на 01.01.2026\nЭллипсоид: WGS 84"));

        // A second click brings the same window back.
        TChartWindow* first = Chart();
        Chart()->hide();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(Chart(), first);
        QVERIFY(Chart()->isVisible());
        // On the notebook page the button stays; on the help page the strip goes.
        Child<QTabWidget>("EditPage")->setCurrentIndex(1);
        QVERIFY(button->isVisibleTo(Window.get()));
        Child<QTabWidget>("EditPage")->setCurrentIndex(2);
        QVERIFY(!button->isVisibleTo(Window.get()));
    }

    // Charts of typed areas, across the 180th meridian and round the whole
    // globe too: built off the window's thread, their isogons on the
    // model's levels, labelled, and the task's point marked.
    void buildsChartsOfTypedAreas_data() {
        QTest::addColumn<TTypedChart>("typed");
        QTest::addColumn<double>("westContinuous");
        QTest::addColumn<double>("eastContinuous");
        QTest::addColumn<bool>("pointInside");
        QTest::newRow("Europe") << TTypedChart{"45", "0", "60", "30", "1", "0.5"} << 0.0 << 30.0 << false;
        QTest::newRow("Russia, across 180") << TTypedChart{"40", "20", "80", "-170", "2", "1"} << 20.0 << 190.0 << true;
        QTest::newRow("Bering Sea by letters")
            << TTypedChart{"50с", "160в", "66,5с", "160з", "2", "0.5"} << 160.0 << 200.0 << false;
        QTest::newRow("whole globe") << TTypedChart{"-90", "-180", "90", "180", "10", "2"} << -180.0 << 180.0 << true;
    }
    void buildsChartsOfTypedAreas() {
        QFETCH(TTypedChart, typed);
        QFETCH(double, westContinuous);
        QFETCH(double, eastContinuous);
        QFETCH(bool, pointInside);
        TypePoint(1, QStringLiteral("554500"), false, QStringLiteral("0373700"), true);
        OpenChart();
        TypeChart(typed);

        QSignalSpy ended(Chart(), &TChartWindow::BuildEnded);
        QTest::mouseClick(ChartChild<QToolButton>("BuildBut"), Qt::LeftButton);
        // The build runs elsewhere: the window says so and takes no second one.
        QVERIFY(Chart()->IsComputing());
        QCOMPARE(Status(), QStringLiteral("Вычисляется…"));
        QVERIFY(!ChartChild<QToolButton>("BuildBut")->isEnabled());
        QVERIFY(ended.wait(120000));
        QCOMPARE(ended.first().first().toBool(), true);
        QVERIFY(!Chart()->IsComputing());
        QVERIFY(ChartChild<QToolButton>("BuildBut")->isEnabled());
        QVERIFY2(Status().startsWith(QStringLiteral("Построено за ")), qPrintable(Status()));

        const charts::TChartPicture& picture = Chart()->ShownChart()->Picture();
        QCOMPARE(picture.area.west_deg, westContinuous);
        QCOMPARE(picture.area.east_deg, eastContinuous);
        QCOMPARE(picture.area.south_deg, *ParseEdgeDeg(typed.south, true));
        QCOMPARE(picture.area.north_deg, *ParseEdgeDeg(typed.north, true));
        QVERIFY2(picture.title.find("IGRF-14 на 01.01.2026, изогоны через " + typed.interval.toStdString() + "°") !=
                     std::string::npos,
                 picture.title.c_str());

        // Every isogon's vertices lie on a level of the interval by the model.
        const double interval = typed.interval.toDouble();
        std::size_t isogons = 0;
        for (const charts::TPictureLine& line : picture.lines) {
            if (line.stroke != charts::TPictureStroke::Isogon && line.stroke != charts::TPictureStroke::Agonic)
                continue;
            ++isogons;
            const double level = Field.At(line.points.front().lat, line.points.front().lon).decl_deg;
            const double nearest = std::round(level / interval) * interval;
            for (std::size_t k = 0; k < line.points.size(); k += 7) {
                const TLatLonDeg& p = line.points[k];
                QVERIFY(p.lon >= westContinuous - 1e-9 && p.lon <= eastContinuous + 1e-9);
                double off = std::fmod(Field.At(p.lat, p.lon).decl_deg - nearest + 540.0, 360.0) - 180.0;
                QVERIFY2(std::abs(off) < 0.05,
                         qPrintable(QStringLiteral("%1 at %2 %3").arg(off).arg(p.lat).arg(p.lon)));
            }
        }
        QVERIFY(isogons > 0);
        const auto labels =
            std::count_if(picture.texts.begin(), picture.texts.end(), [](const charts::TPictureText& t) {
                return t.kind == charts::TPictureTextKind::IsogonLabel && t.text.find("′/год)") != std::string::npos;
            });
        QVERIFY(labels > 0);
        // Task 1 has point 1 only: marked when it is inside the area.
        QCOMPARE(picture.marks.size(), std::size_t{pointInside ? 1u : 0u});
        if (pointInside) QCOMPARE(picture.marks[0].at.lat, 55.75);
    }

    // The status line under the mouse says what the model gives at the
    // place the frame maps that pixel to, fitted, zoomed and moved.
    void hoverShowsTheModelsDeclination() {
        OpenChart();
        TypeChart({"40", "20", "80", "-170", "2", "1"});
        QVERIFY(Build());
        const charts::TPictureFrame frame = FittedFrame();
        const auto checkPixel = [&](const QPoint& pixel, const charts::TPictureFrame& shown, const QPointF& offset) {
            const QString status = HoverAt(pixel);
            const TLatLonDeg place = shown.FromPicture({pixel.x() - offset.x(), pixel.y() - offset.y()});
            const charts::TFieldSample sample = Field.At(place.lat, place.lon);
            QVERIFY2(std::abs(Caught(status, QStringLiteral("^(\\d+\\.\\d+)°с ")) - place.lat) < 6e-4,
                     qPrintable(status));
            const double lon = NormalLongitude(place.lon);
            const double lonSign = status.contains(QRegularExpression(QStringLiteral("°з:"))) ? -1.0 : 1.0;
            QVERIFY2(std::abs(lonSign * Caught(status, QStringLiteral(" (\\d+\\.\\d+)°[вз]:")) - lon) < 6e-4,
                     qPrintable(status));
            const double declSign = status.contains(QRegularExpression(QStringLiteral("\\d°З"))) ? -1.0 : 1.0;
            const double decl = declSign * Caught(status, QStringLiteral("склонение (\\d+\\.\\d+)°"));
            QVERIFY2(std::abs(decl - sample.decl_deg) <= 0.005 + 1e-9, qPrintable(status));
            const double change = Caught(status, QStringLiteral("\\(([+-]?\\d+\\.\\d)′/год\\)"));
            QVERIFY2(std::abs(change - sample.change_degPerYear * 60.0) <= 0.05 + 1e-9, qPrintable(status));
            const double h = Caught(status, QStringLiteral("H (\\d+) нТл"));
            QVERIFY2(std::abs(h - sample.horizontal_nT) <= 0.5 + 1e-9, qPrintable(status));
        };
        // Pixels over the west, the middle and the part beyond 180°.
        for (const double share : {0.1, 0.5, 0.93}) {
            const QPoint pixel(
                static_cast<int>(std::lround(frame.AreaLeft() + share * (frame.AreaRight() - frame.AreaLeft()))),
                static_cast<int>(std::lround(frame.AreaTop() + share * (frame.AreaBottom() - frame.AreaTop()))));
            checkPixel(pixel, frame, QPointF());
        }
        QVERIFY(HoverAt(QPoint(static_cast<int>(frame.AreaRight()) + 3, static_cast<int>(frame.AreaTop()) + 20))
                    .startsWith(QStringLiteral("Построено")));

        // Zoomed four times about a pixel, that pixel shows the same place.
        TChartView* view = Chart()->View();
        const QPoint anchor(static_cast<int>(frame.AreaLeft() + 200), static_cast<int>(frame.AreaTop() + 100));
        const std::optional<TLatLonDeg> before = view->PlaceAt(anchor);
        view->ZoomBy(4.0, anchor);
        QCOMPARE(view->Zoom(), 4.0);
        const charts::TPictureFrame zoomed = view->Frame();
        const std::optional<TLatLonDeg> after = view->PlaceAt(anchor);
        QVERIFY(before && after);
        QVERIFY(std::abs(before->lat - after->lat) < 1e-9 && std::abs(before->lon - after->lon) < 1e-9);
        checkPixel(anchor, zoomed, view->Offset());
        // Dragged by (40, 25): what was under a pixel is under the pixel moved so.
        const QPointF offset = view->Offset();
        const QPoint from(300, 200);
        const std::optional<TLatLonDeg> under = view->PlaceAt(from);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent drag(QEvent::MouseMove, QPointF(from + QPoint(40, 25)), view->mapToGlobal(QPointF(from)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drag);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 25));
        QCOMPARE(view->Offset(), offset + QPointF(40, 25));
        const std::optional<TLatLonDeg> moved = view->PlaceAt(from + QPoint(40, 25));
        QVERIFY(under && moved);
        QVERIFY(std::abs(under->lat - moved->lat) < 1e-9 && std::abs(under->lon - moved->lon) < 1e-9);
        checkPixel(from + QPoint(40, 25), zoomed, view->Offset());
        // «Вписать» shows the whole chart again.
        QTest::mouseClick(ChartChild<QToolButton>("ChartFitBut"), Qt::LeftButton);
        QCOMPARE(view->Zoom(), 1.0);
        const std::optional<TLatLonDeg> fitted = view->PlaceAt(anchor);
        const TLatLonDeg expected = frame.FromPicture({double(anchor.x()), double(anchor.y())});
        QVERIFY(fitted && std::abs(fitted->lat - expected.lat) < 1e-9 && std::abs(fitted->lon - expected.lon) < 1e-9);
    }

    // The mouse over point 1's mark shows the declination and yearly change
    // task 1 finds for that point.
    void hoverOverPoint1ShowsTask1sDeclination() {
        ChooseTask(*Window, 1);
        TypePoint(1, QStringLiteral("554530"), false, QStringLiteral("0373700"), true);
        Window->CalcButClick();
        const QString run =
            Child<QTextEdit>("ResMem")->toPlainText().split(QLatin1Char('\n')).filter(QStringLiteral("  шд ")).value(0);
        const double runDecl = NumberAfter(run, QStringLiteral("скл"));
        const double runChange_degPerYear = NumberAfter(run, QStringLiteral("изм/год"));
        QVERIFY2(std::isfinite(runDecl) && std::isfinite(runChange_degPerYear), qPrintable(run));

        OpenChart();
        ChartChild<QComboBox>("AreaSourceBox")->setCurrentIndex(static_cast<int>(TChartAreaSource::Around));
        ChartChild<QLineEdit>("MarginEdt")->setText(QStringLiteral("10"));
        QVERIFY(Build());
        const charts::TChartPicture& picture = Chart()->ShownChart()->Picture();
        QCOMPARE(picture.marks.size(), std::size_t{1});
        const charts::TPicturePoint mark = FittedFrame().ToPicture(picture.marks[0].at);
        const QString status =
            HoverAt(QPoint(static_cast<int>(std::lround(mark.x)), static_cast<int>(std::lround(mark.y))));
        // The run prints a tenth of a degree and a hundredth a year; a pixel
        // is some 0.04° here, where the declination changes by less than
        // 0.01° in it.
        QVERIFY2(std::abs(StatusDeclination(status) - runDecl) <= 0.05 + 0.01, qPrintable(status + u'|' + run));
        QVERIFY2(std::abs(StatusChange_minPerYear(status) / 60.0 - runChange_degPerYear) <= 0.005 + 0.002,
                 qPrintable(status + u'|' + run));
    }

    // The edges from the points follow a margin as it is typed, and point 1
    // changed in the main window when the chart window comes back to the front.
    void edgesFollowTheMarginAndThePoints() {
        TypePoint(1, QStringLiteral("550000"), false, QStringLiteral("0370000"), true);
        OpenChart();
        ChartChild<QComboBox>("AreaSourceBox")->setCurrentIndex(static_cast<int>(TChartAreaSource::Around));
        TypeMargin(QStringLiteral("5"));
        const auto edges = [this] {
            return QStringList{ChartChild<QLineEdit>("SouthEdt")->text(), ChartChild<QLineEdit>("WestEdt")->text(),
                               ChartChild<QLineEdit>("NorthEdt")->text(), ChartChild<QLineEdit>("EastEdt")->text()};
        };
        QCOMPARE(edges(), (QStringList{"50", "32", "60", "42"}));
        // A margin that does not read (yet) leaves the edges as they were.
        TypeMargin(QStringLiteral("-"));
        QCOMPARE(edges(), (QStringList{"50", "32", "60", "42"}));
        TypeMargin(QStringLiteral("12,5"));
        QCOMPARE(edges(), (QStringList{"42.5", "24.5", "67.5", "49.5"}));

        Window->activateWindow();
        QTRY_VERIFY(Window->isActiveWindow());
        TypePoint(1, QStringLiteral("600000"), true, QStringLiteral("1750000"), false);
        QCOMPARE(edges(), (QStringList{"42.5", "24.5", "67.5", "49.5"}));
        Chart()->activateWindow();
        QTRY_VERIFY(Chart()->isActiveWindow());
        QCOMPARE(edges(), (QStringList{"-72.5", "172.5", "-47.5", "-162.5"}));
    }

    // The PNG is as large as asked and holds the isogons; the SVG is the
    // chart library's own for the same picture, and a well-formed document.
    void savesPngAndSvg() {
        OpenChart();
        TypeChart({"40", "20", "80", "-170", "2", "0.5"});
        QVERIFY(Build());
        ChartChild<QSpinBox>("ChartWidthBox")->setValue(900);
        const charts::TChartPicture& picture = Chart()->ShownChart()->Picture();

        const QString png = ConfigDir.filePath("russia.png");
        QCOMPARE(Chart()->SaveChartFile(png, TChartFileKind::Png), QString());
        QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(900, static_cast<int>(charts::TPictureFrame::HeightFor(picture.area, 900))));
        const char* isogon = charts::StrokeLook(charts::TPictureStroke::Isogon).colour;
        int isogonPixels = 0, whitePixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                isogonPixels += Near(image.pixel(x, y), isogon, 24);
                whitePixels += image.pixel(x, y) == qRgb(255, 255, 255);
            }
        QVERIFY2(isogonPixels > 1000, qPrintable(QString::number(isogonPixels)));
        QVERIFY(whitePixels > image.width() * image.height() / 2);

        // Through the dialog, choosing SVG and giving no extension.
        const QString svgBase = ConfigDir.filePath("russia");
        QTimer::singleShot(0, [svgBase] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->selectNameFilter(QStringLiteral("Рисунок SVG (*.svg)"));
            dialog->selectFile(svgBase);
            static_cast<QDialog*>(dialog)->accept();
        });
        Chart()->SaveButClick();
        QFile svg(svgBase + QStringLiteral(".svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QCOMPARE(svg.readAll().toStdString(), charts::WriteChartSvg(picture, 900));
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg.fileName()});
        QVERIFY(xmllint.waitForFinished());
        QCOMPARE(xmllint.exitCode(), 0);
        QCOMPARE(xmllint.readAllStandardError(), QByteArray());
    }

    // A request that is refused gets its message and leaves the chart
    // shown and the settings kept as they were.
    void refusedRequestsChangeNothing_data() {
        QTest::addColumn<TTypedChart>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("south beyond north")
            << TTypedChart{"70", "20", "60", "40", "2", "1"}
            << QStringLiteral("Южная граница области карты должна лежать южнее северной !");
        QTest::newRow("step 0") << TTypedChart{"40", "20", "60", "40", "2", "0"}
                                << QStringLiteral("Шаг сетки карты должен быть от 0.01 до 10 градусов !");
        QTest::newRow("too dense") << TTypedChart{"-90", "-180", "90", "180", "2", "0.01"}
                                   << QStringLiteral("Слишком частая сетка для такой области карты: увеличьте шаг !");
        QTest::newRow("latitude 95") << TTypedChart{"40", "20", "95", "40", "2", "1"}
                                     << QStringLiteral(
                                            "Широты границ области карты должны лежать от -90 до 90 градусов !");
        QTest::newRow("no west") << TTypedChart{"40", "", "60", "40", "2", "1"}
                                 << QStringLiteral("Ошибка при вводе западной границы области !");
        QTest::newRow("letter and sign") << TTypedChart{"40", "20", "60", "-40з", "2", "1"}
                                         << QStringLiteral("Ошибка при вводе восточной границы области !");
        QTest::newRow("interval 0") << TTypedChart{"40", "20", "60", "40", "0", "1"}
                                    << QStringLiteral("Интервал между изогонами должен быть от 0.1 до 90 градусов !");
    }
    void refusedRequestsChangeNothing() {
        QFETCH(TTypedChart, typed);
        QFETCH(QString, message);
        OpenChart();
        TypeChart({"45", "0", "60", "30", "1", "0.5"});
        QVERIFY(Build());
        const TChartPainter* shown = Chart()->ShownChart();

        TypeChart(typed);
        TMessageWatch watch;
        QSignalSpy ended(Chart(), &TChartWindow::BuildEnded);
        QTest::mouseClick(ChartChild<QToolButton>("BuildBut"), Qt::LeftButton);
        // The interval is checked with the chart; the area and the grid at once.
        if (Chart()->IsComputing()) QVERIFY(ended.wait(60000));
        QTRY_COMPARE(watch.Texts(), QStringList{message});
        QCOMPARE(Status(), message);
        QCOMPARE(Chart()->ShownChart(), shown);

        Window->close();
        QSettings stored(StoreFile(), QSettings::IniFormat);
        QCOMPARE(stored.value("Chart/South").toString(), QStringLiteral("45"));
        QCOMPARE(stored.value("Chart/West").toString(), QStringLiteral("0"));
        QCOMPARE(stored.value("Chart/North").toString(), QStringLiteral("60"));
        QCOMPARE(stored.value("Chart/East").toString(), QStringLiteral("30"));
        QCOMPARE(stored.value("Chart/Interval").toString(), QStringLiteral("1"));
        QCOMPARE(stored.value("Chart/Step").toString(), QStringLiteral("0.5"));
    }

    // The area from the main window's points: two corners the shorter way
    // round, or point 1 with a margin; task 2's two points are marked.
    void areaFromThePoints() {
        ChooseTask(*Window, 2);
        TypePoint(1, QStringLiteral("554500"), false, QStringLiteral("1700000"), true);
        TypePoint(2, QStringLiteral("641500"), false, QStringLiteral("1753000"), false);
        OpenChart();
        auto* source = ChartChild<QComboBox>("AreaSourceBox");
        source->setCurrentIndex(static_cast<int>(TChartAreaSource::Corners));
        QCOMPARE(ChartChild<QLineEdit>("SouthEdt")->text(), QStringLiteral("55.75"));
        QCOMPARE(ChartChild<QLineEdit>("NorthEdt")->text(), QStringLiteral("64.25"));
        QCOMPARE(ChartChild<QLineEdit>("WestEdt")->text(), QStringLiteral("170"));
        QCOMPARE(ChartChild<QLineEdit>("EastEdt")->text(), QStringLiteral("-175.5"));
        QVERIFY(ChartChild<QLineEdit>("SouthEdt")->isReadOnly());
        QVERIFY(!ChartChild<QLineEdit>("MarginEdt")->isEnabled());
        QVERIFY(Build());
        const charts::TChartPicture& corners = Chart()->ShownChart()->Picture();
        QCOMPARE(corners.area.west_deg, 170.0);
        QCOMPARE(corners.area.east_deg, 184.5);
        QCOMPARE(corners.marks.size(), std::size_t{2});
        QCOMPARE(corners.marks[1].at.lon, 184.5);

        source->setCurrentIndex(static_cast<int>(TChartAreaSource::Around));
        QVERIFY(ChartChild<QLineEdit>("MarginEdt")->isEnabled());
        ChartChild<QLineEdit>("MarginEdt")->setText(QStringLiteral("15"));
        QVERIFY(Build());
        const charts::TChartArea& around = Chart()->ShownChart()->Picture().area;
        QCOMPARE(around.south_deg, 40.75);
        QCOMPARE(around.north_deg, 70.75);
        QCOMPARE(around.west_deg, 155.0);
        QCOMPARE(around.east_deg, 185.0);
        QCOMPARE(ChartChild<QLineEdit>("EastEdt")->text(), QStringLiteral("-175"));

        // A point that does not read gets the run's message.
        TypeCoordinate(Window.get(), "LatEdt", QStringLiteral("95"));
        TMessageWatch watch;
        QTest::mouseClick(ChartChild<QToolButton>("BuildBut"), Qt::LeftButton);
        QTRY_COMPARE(watch.Texts(), QStringList{QStringLiteral("Ошибка при вводе широты 1-ой точки !")});
        QVERIFY(!Chart()->IsComputing());
    }

    // The window's fields are kept under keys of their own: a session that
    // never opens it writes none of them, and one that does changes no
    // other value; the next session's window starts with them.
    void settingsUnderKeysOfTheirOwn() {
        Window->close();
        const std::map<QString, QVariant> without = StoredOutsideChart();
        QVERIFY(!without.empty());
        QVERIFY(!QSettings(StoreFile(), QSettings::IniFormat).childGroups().contains(QStringLiteral("Chart")));

        WriteStartStore();
        StartWindow();
        OpenChart();
        TypeChart({"10", "-30", "50", "40", "5", "1"});
        ChartChild<QSpinBox>("ChartWidthBox")->setValue(1000);
        QVERIFY(Build());
        Window->close();
        QCOMPARE(StoredOutsideChart(), without);
        {
            QSettings stored(StoreFile(), QSettings::IniFormat);
            QCOMPARE(stored.value("Chart/Area").toString(), QStringLiteral("0"));
            QCOMPARE(stored.value("Chart/Width").toString(), QStringLiteral("1000"));
        }

        StartWindow();
        OpenChart();
        QCOMPARE(ChartChild<QLineEdit>("SouthEdt")->text(), QStringLiteral("10"));
        QCOMPARE(ChartChild<QLineEdit>("WestEdt")->text(), QStringLiteral("-30"));
        QCOMPARE(ChartChild<QLineEdit>("NorthEdt")->text(), QStringLiteral("50"));
        QCOMPARE(ChartChild<QLineEdit>("EastEdt")->text(), QStringLiteral("40"));
        QCOMPARE(ChartChild<QComboBox>("IntervalBox")->currentText(), QStringLiteral("5"));
        QCOMPARE(ChartChild<QComboBox>("StepBox")->currentText(), QStringLiteral("1"));
        QCOMPARE(ChartChild<QSpinBox>("ChartWidthBox")->value(), 1000);
    }

    // The painter draws what the SVG writer writes: the same colours at the
    // same places (a zone's fill, an isogon, the frame), on a picture of a
    // given width.
    void painterDrawsTheDescribedPicture() {
        OpenChart();
        TypeChart({"60", "-120", "88", "-40", "5", "1"});
        QVERIFY(Build());
        const TChartPainter& painter = *Chart()->ShownChart();
        const QImage image = painter.Image(700);
        const charts::TPictureFrame frame(painter.Picture().area, 700,
                                          charts::TPictureFrame::HeightFor(painter.Picture().area, 700));
        QCOMPARE(image.size(), QSize(700, static_cast<int>(frame.Height())));
        // The frame's corners are black; outside them the ground is white.
        const QPoint corner(static_cast<int>(std::lround(frame.AreaLeft())),
                            static_cast<int>(std::lround(frame.AreaTop())));
        QVERIFY(qGray(image.pixel(corner)) < 100);
        QCOMPARE(image.pixel(corner - QPoint(20, 10)), qRgb(255, 255, 255));
        // The north magnetic pole's blackout zone is filled near its middle.
        const charts::TPictureArea* blackout = nullptr;
        for (const charts::TPictureArea& area : painter.Picture().areas)
            if (area.zone == charts::TZoneKind::Blackout) blackout = &area;
        QVERIFY(blackout != nullptr);
        double lat = 0.0, lon = 0.0;
        for (const TLatLonDeg& p : blackout->rings.front()) lat += p.lat, lon += p.lon;
        lat /= static_cast<double>(blackout->rings.front().size());
        lon /= static_cast<double>(blackout->rings.front().size());
        QVERIFY(Field.At(lat, lon).horizontal_nT < 2000.0);
        const charts::TPicturePoint middle = frame.ToPicture({lat, lon});
        const QRgb filled = image.pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
        QVERIFY2(qRed(filled) > qGreen(filled) + 40 && qRed(filled) > qBlue(filled) + 40,
                 qPrintable(QString::number(filled, 16)));
    }
};

QTEST_MAIN(TChartWindowTest)
#include "chart_window_test.moc"
