// GeoJSON and KML files read back by GDAL's ogrinfo: the features, their
// names and coordinates, and the boundary polygons checked against the
// geodesic arcs with GeographicLib from the points ogrinfo read.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "exports/map_export.h"
#include "ogr_reader.h"

namespace orvanta::test {
namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84B = 6356752.314245;
constexpr double kKrasovskyA = 6378245.0;
constexpr double kKrasovskyB = 6356863.0;

TMapFigure MoscowCircleSk42() {
    return CircleFigure(kKrasovskyA, kKrasovskyB, {55.7583 * 3600.0, 37.6167 * 3600.0}, 10000.0);
}

TMapFigure TurnedEllipseWgs84() {
    TEllipseBoundary boundary;
    boundary.a = kWgs84A;
    boundary.b = kWgs84B;
    boundary.angle = 30.0;
    boundary.centreLatDeg = 55.7583;
    boundary.centreLonDeg = 37.6167;
    boundary.X = 50000.0;
    boundary.Y = 30000.0;
    BuildEllipseBoundary(boundary);
    return EllipseFigure(boundary);
}

TMapFigure CircleAcross180Wgs84() { return CircleFigure(kWgs84A, kWgs84B, {65.0 * 3600.0, 179.95 * 3600.0}, 20000.0); }

TMapFigure CrossingSk42() {
    return CrossingFigure(kKrasovskyA, kKrasovskyB, {55.0 * 3600.0, 37.0 * 3600.0}, {56.0 * 3600.0, 38.0 * 3600.0},
                          {55.0 * 3600.0, 38.0 * 3600.0});
}

struct TFileCase {
    const char* name;
    TExportFormat format;
    std::function<TMapFigure()> figure;
    std::size_t polygons;  // rings of the boundary; 0 for a crossing
};

// The arcs as the file's own points give them: a circle round "Центр" of
// the figure's radius, or each ellipse arc round its centre through its two junctions.
std::vector<TReferenceArc> ArcsFromFilePoints(const TMapFigure& figure, const std::map<std::string, TLatLonDeg>& at) {
    if (figure.circleRadius_m) return {{at.at("Центр"), *figure.circleRadius_m}};
    const auto arc = [&](const char* centre, const char* from, const char* to) {
        const TLatLonDeg c = at.at(centre);
        return TReferenceArc{c, (DistanceWgs84(c, at.at(from)) + DistanceWgs84(c, at.at(to))) / 2.0};
    };
    return {
        arc("Центр дуги З", "Сопряжение СЗ", "Сопряжение ЮЗ"), arc("Центр дуги Ю", "Сопряжение ЮЗ", "Сопряжение ЮВ"),
        arc("Центр дуги В", "Сопряжение ЮВ", "Сопряжение СВ"), arc("Центр дуги С", "Сопряжение СВ", "Сопряжение СЗ")};
}

class MapFileTest : public testing::TestWithParam<TFileCase> {};

TEST_P(MapFileTest, OgrinfoReadsTheBoundaryAndThePoints) {
    const TFileCase& c = GetParam();
    const TMapFigure figure = c.figure();
    std::string text;
    TExportError error;
    ASSERT_TRUE(ExportFigure(figure, c.format, TOpenAirHeader{}, text, error)) << error.english;
    TScratchFolder folder;
    ASSERT_TRUE(folder.Ok());
    const auto file = folder.File(std::string("figure") + ExportFileExtension(c.format));
    WriteFile(file, text);

    int status = 0;
    const std::vector<TOgrFeature> features = ReadWithOgrinfo(file, status);
    ASSERT_EQ(status, 0) << "ogrinfo (gdal-bin) is needed";
    ASSERT_EQ(features.size(), figure.points.size() + (c.polygons > 0 ? 1 : 0));

    // What the exporter itself says the points are in WGS 84.
    TWgs84Figure wgs84;
    ASSERT_TRUE(MakeWgs84Figure(figure, kMaxChordDeviation_m, wgs84, error)) << error.english;
    const std::string nameField = c.format == TExportFormat::Kml ? "Name" : "name";
    std::map<std::string, TLatLonDeg> pointsRead;
    const TOgrFeature* boundary = nullptr;
    for (const TOgrFeature& feature : features) {
        if (feature.geometryType == "POINT") {
            ASSERT_EQ(feature.rings.size(), 1u);
            ASSERT_EQ(feature.rings[0].size(), 1u);
            pointsRead[feature.fields.at(nameField)] = feature.rings[0][0];
        } else {
            EXPECT_EQ(feature.geometryType, c.polygons == 1 ? "POLYGON" : "MULTIPOLYGON");
            boundary = &feature;
        }
    }
    for (const TWgs84Point& p : wgs84.points) {
        ASSERT_EQ(pointsRead.count(p.name), 1u) << p.name;
        EXPECT_NEAR(pointsRead[p.name].lat, p.at.lat, 1e-7) << p.name;
        EXPECT_NEAR(pointsRead[p.name].lon, p.at.lon, 1e-7) << p.name;
    }
    if (c.format == TExportFormat::GeoJson) {
        const std::string transformation = features.front().fields.at("transformation");
        if (figure.datum == TDatum::Sk42) {
            EXPECT_NE(transformation.find("EPSG:5044"), std::string::npos) << transformation;
        } else {
            EXPECT_EQ(transformation, "none");
        }
    }
    if (c.polygons == 0) {
        EXPECT_EQ(boundary, nullptr);
        return;
    }
    ASSERT_NE(boundary, nullptr);
    ASSERT_EQ(boundary->rings.size(), c.polygons);
    const double worst = WorstRingDeviation(ArcsFromFilePoints(figure, pointsRead), boundary->rings);
    std::cout << c.name << ": worst edge deviation as read by ogrinfo " << worst << " m\n";
    EXPECT_LE(worst, kMaxChordDeviation_m);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MapFileTest,
    testing::Values(TFileCase{"geojson_circle_sk42", TExportFormat::GeoJson, MoscowCircleSk42, 1},
                    TFileCase{"kml_circle_sk42", TExportFormat::Kml, MoscowCircleSk42, 1},
                    TFileCase{"geojson_ellipse_wgs84", TExportFormat::GeoJson, TurnedEllipseWgs84, 1},
                    TFileCase{"kml_ellipse_wgs84", TExportFormat::Kml, TurnedEllipseWgs84, 1},
                    TFileCase{"geojson_circle_across_180", TExportFormat::GeoJson, CircleAcross180Wgs84, 2},
                    TFileCase{"kml_circle_across_180", TExportFormat::Kml, CircleAcross180Wgs84, 2},
                    TFileCase{"geojson_crossing_sk42", TExportFormat::GeoJson, CrossingSk42, 0},
                    TFileCase{"kml_crossing_sk42", TExportFormat::Kml, CrossingSk42, 0}),
    [](const testing::TestParamInfo<TFileCase>& info) { return std::string(info.param.name); });

TEST(MapFileTest, NamesWithMarkupCharactersStayText) {
    TMapFigure figure = CrossingSk42();
    figure.title = "A & B <\"quoted\">";
    figure.points[0].name = "x\\y\n<z>";
    for (const TExportFormat format : {TExportFormat::GeoJson, TExportFormat::Kml}) {
        std::string text;
        TExportError error;
        ASSERT_TRUE(ExportFigure(figure, format, TOpenAirHeader{}, text, error)) << error.english;
        TScratchFolder folder;
        const auto file = folder.File(std::string("names") + ExportFileExtension(format));
        WriteFile(file, text);
        int status = 0;
        const std::vector<TOgrFeature> features = ReadWithOgrinfo(file, status);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(features.size(), 3u) << text;
    }
}

TEST(MapExportTest, FormatNames) {
    TExportFormat format = TExportFormat::Kml;
    EXPECT_TRUE(ParseExportFormat("openair", format));
    EXPECT_EQ(format, TExportFormat::OpenAir);
    EXPECT_TRUE(ParseExportFormat("geojson", format));
    EXPECT_EQ(format, TExportFormat::GeoJson);
    EXPECT_TRUE(ParseExportFormat("kml", format));
    EXPECT_EQ(format, TExportFormat::Kml);
    EXPECT_FALSE(ParseExportFormat("KML", format));
    EXPECT_FALSE(ParseExportFormat("", format));
    EXPECT_EQ(format, TExportFormat::Kml);
}

}  // namespace
}  // namespace orvanta::test
