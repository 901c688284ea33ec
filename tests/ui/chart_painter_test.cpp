// The chart's picture drawn by a program with Qt's GUI module alone, as
// orvanta-calc draws it: the PNG of the chart of Russia and the chart
// library's SVG of the same picture, each read back by a reader of its own
// (GDAL for the PNG, rsvg-convert and GDAL for the SVG), with the isogons,
// the frame and the white ground where the picture description puts them;
// and the widths it draws and refuses.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gdal.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_picture.h"
#include "charts/chart_svg.h"
#include "charts/declination_chart.h"
#include "fieldmodels/builtin_models.h"
#include "ui/chart/chart_painter.h"

using namespace orvanta;

namespace {

// A picture file's pixels as GDAL reads them: red, green and blue rows.
struct TRaster {
    int width = 0;
    int height = 0;
    int bands = 0;
    std::vector<std::vector<unsigned char>> channels;

    // The pixel as 0xRRGGBB; white outside the picture.
    unsigned At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xffffffu;
        const auto k = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        return (unsigned{channels[0][k]} << 16) | (unsigned{channels[1][k]} << 8) | unsigned{channels[2][k]};
    }
};

std::optional<TRaster> ReadWithGdal(const QString& path) {
    GDALAllRegister();
    GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (dataset == nullptr) return std::nullopt;
    TRaster raster;
    raster.width = GDALGetRasterXSize(dataset);
    raster.height = GDALGetRasterYSize(dataset);
    raster.bands = GDALGetRasterCount(dataset);
    bool read = raster.bands >= 3;
    for (int band = 1; read && band <= 3; ++band) {
        std::vector<unsigned char> channel(static_cast<std::size_t>(raster.width) *
                                           static_cast<std::size_t>(raster.height));
        read = GDALRasterIO(GDALGetRasterBand(dataset, band), GF_Read, 0, 0, raster.width, raster.height,
                            channel.data(), raster.width, raster.height, GDT_Byte, 0, 0) == CE_None;
        raster.channels.push_back(std::move(channel));
    }
    GDALClose(dataset);
    if (!read) return std::nullopt;
    return raster;
}

// Whether a pixel within one of (x, y) is bluish: its blue at least 12
// above its red, as the isogons' and their labels' colours are, also
// antialiased or under a label's white ground.
bool BlueNear(const TRaster& raster, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const unsigned pixel = raster.At(x + dx, y + dy);
            if (static_cast<int>(pixel & 0xffu) - static_cast<int>(pixel >> 16) >= 12) return true;
        }
    return false;
}

// The chart of Russia across the 180th meridian, IGRF-14 for 1 January 2026
// on WGS 84, isogons every 2°.
const charts::TDeclinationChart& RussiaChart() {
    static const charts::TDeclinationChart chart = [] {
        const fieldmodels::TCalendarDate date{2026, 1, 1};
        const charts::TChartField field(fieldmodels::TDatedModel(fieldmodels::Igrf14(), date),
                                        EllipsoidFor(TEllipsoidChoice::Wgs84));
        charts::TChartRequest request;
        request.area = {40.0, 20.0, 80.0, -170.0};
        request.step_deg = 0.5;
        request.interval_deg = 2.0;
        charts::TDeclinationChart built;
        charts::TChartError error;
        if (!charts::BuildDeclinationChart(request, field, built, error)) qFatal("%s", error.english.c_str());
        return built;
    }();
    return chart;
}

}  // namespace

class TChartPainterTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    // The test runs with a QGuiApplication, as orvanta-calc would: the
    // painter needs no widgets.
    void runsWithoutWidgets() {
        QVERIFY(QCoreApplication::instance() != nullptr);
        QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
        QVERIFY(QCoreApplication::instance()->inherits("QGuiApplication"));
    }

    // The picture file read back by another reader: as large as asked,
    // the isogons under their vertices, the frame's corners black and the
    // ground beyond the frame white.
    void pictureFilesReadBack_data() {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<int>("width");
        QTest::newRow("PNG drawn by the painter") << false << 900;
        QTest::newRow("SVG of the chart library rendered by rsvg-convert") << true << 900;
    }
    void pictureFilesReadBack() {
        QFETCH(bool, svg);
        QFETCH(int, width);
        const charts::TDeclinationChart& chart = RussiaChart();
        const charts::TChartPicture picture = charts::DescribeChart(chart);
        const QString png = Dir.filePath(QStringLiteral("%1-%2.png").arg(svg ? "svg" : "png").arg(width));
        if (svg) {
            const QString svgPath = Dir.filePath(QStringLiteral("russia.svg"));
            QFile file(svgPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(charts::WriteChartSvg(picture, width)));
            file.close();
            QProcess rsvg;
            rsvg.start(QStringLiteral("rsvg-convert"),
                       {QStringLiteral("--background-color=white"), QStringLiteral("-o"), png, svgPath});
            QVERIFY(rsvg.waitForFinished(60000));
            QCOMPARE(rsvg.exitCode(), 0);
        } else {
            const QByteArray bytes = ChartPng(chart, width);
            QVERIFY(!bytes.isEmpty());
            QFile file(png);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        const std::optional<TRaster> raster = ReadWithGdal(png);
        QVERIFY(raster.has_value());

        const charts::TPictureFrame frame(picture.area, width, charts::TPictureFrame::HeightFor(picture.area, width));
        QCOMPARE(raster->width, width);
        QCOMPARE(raster->height, static_cast<int>(frame.Height()));

        // Every isogon's vertex has blue within a pixel of it: the
        // isogon's own, or its label's over it; the zones, the graticule, the
        // frame and the ground have none. Elsewhere in the area blue is rarer.
        int vertices = 0, onBlue = 0;
        for (const charts::TPictureLine& line : picture.lines) {
            if (line.stroke != charts::TPictureStroke::Isogon && line.stroke != charts::TPictureStroke::Agonic)
                continue;
            for (std::size_t k = 0; k < line.points.size(); k += 5) {
                const charts::TPicturePoint at = frame.ToPicture(line.points[k]);
                ++vertices;
                onBlue += BlueNear(*raster, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
            }
        }
        QVERIFY(vertices > 200);
        QVERIFY2(onBlue >= vertices * 98 / 100, qPrintable(QStringLiteral("%1 of %2").arg(onBlue).arg(vertices)));
        int samples = 0, sampledBlue = 0;
        for (double y = frame.AreaTop() + 3.0; y < frame.AreaBottom(); y += 7.0)
            for (double x = frame.AreaLeft() + 3.0; x < frame.AreaRight(); x += 7.0) {
                ++samples;
                sampledBlue += BlueNear(*raster, static_cast<int>(x), static_cast<int>(y));
            }
        QVERIFY2(sampledBlue < samples / 2, qPrintable(QStringLiteral("%1 of %2").arg(sampledBlue).arg(samples)));

        // The frame's four corners are dark, the room left of the frame is white.
        for (const double x : {frame.AreaLeft(), frame.AreaRight()})
            for (const double y : {frame.AreaTop(), frame.AreaBottom()}) {
                bool dark = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const unsigned p =
                            raster->At(static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy);
                        dark = dark || (((p >> 16) & 0xffu) < 90 && ((p >> 8) & 0xffu) < 90 && (p & 0xffu) < 90);
                    }
                QVERIFY2(dark, qPrintable(QStringLiteral("corner %1 %2").arg(x).arg(y)));
            }
        QCOMPARE(raster->At(4, static_cast<int>(frame.AreaTop() + frame.AreaBottom()) / 2), 0xffffffu);
    }

    // Wider than the painter draws: no picture, rather than an attempt at a
    // huge one; the least width and the widest are drawn.
    void widthsDrawnAndRefused() {
        const charts::TDeclinationChart& chart = RussiaChart();
        QVERIFY(ChartImage(chart, kMostChartWidth_px + 1).isNull());
        QVERIFY(ChartPng(chart, kMostChartWidth_px + 1).isEmpty());
        QCOMPARE(ChartImage(chart, 0).width(), kLeastChartWidth_px);
        QCOMPARE(ChartImage(chart, kMostChartWidth_px).width(), kMostChartWidth_px);
    }
};

QTEST_MAIN(TChartPainterTest)
#include "chart_painter_test.moc"
