// The boundary polygons: every vertex and every edge within 10 m of the
// geodesic arcs (GeographicLib), closed, counter-clockwise, the right area,
// cut at the 180th meridian, refused round a pole.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>

#include "exports/arc_densify.h"
#include "exports/ring_cut.h"
#include "reference_tools.h"

namespace orvanta::test {
namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84B = 6356752.314245;
constexpr double kKrasovskyA = 6378245.0;
constexpr double kKrasovskyB = 6356863.0;

struct TFigureCase {
    const char* name;
    bool krasovsky;
    double latDeg;
    double lonDeg;
    double radiusOrX_m;  // circle radius, or the ellipse's X
    double y_m;          // 0 for a circle
    double angleDeg;
    std::size_t polygons;  // 2 when the boundary crosses the 180th meridian
};

TMapFigure MakeFigure(const TFigureCase& c) {
    const double a = c.krasovsky ? kKrasovskyA : kWgs84A;
    const double b = c.krasovsky ? kKrasovskyB : kWgs84B;
    if (c.y_m == 0.0) return CircleFigure(a, b, {c.latDeg * 3600.0, c.lonDeg * 3600.0}, c.radiusOrX_m);
    TEllipseBoundary boundary;
    boundary.a = a;
    boundary.b = b;
    boundary.angle = c.angleDeg;
    boundary.centreLatDeg = c.latDeg;
    boundary.centreLonDeg = c.lonDeg;
    boundary.X = c.radiusOrX_m;
    boundary.Y = c.y_m;
    BuildEllipseBoundary(boundary);
    return EllipseFigure(boundary);
}

class BoundaryPolygonTest : public testing::TestWithParam<TFigureCase> {};

TEST_P(BoundaryPolygonTest, FollowsTheArcsWithinTenMetres) {
    const TFigureCase& c = GetParam();
    TWgs84Figure figure;
    TExportError error;
    ASSERT_TRUE(MakeWgs84Figure(MakeFigure(c), kMaxChordDeviation_m, figure, error)) << error.english;
    ASSERT_EQ(figure.polygons.size(), c.polygons);
    std::size_t vertices = 0;
    for (const auto& ring : figure.polygons) {
        ASSERT_GE(ring.size(), 4u);
        EXPECT_EQ(ring.front().lat, ring.back().lat);
        EXPECT_EQ(ring.front().lon, ring.back().lon);
        EXPECT_GT(SignedDoubleArea(ring), 0.0) << "rings run counter-clockwise";
        for (const TLatLonDeg& p : ring) {
            EXPECT_LE(std::abs(p.lon), 180.0);
            EXPECT_LE(std::abs(p.lat), 90.0);
        }
        vertices += ring.size();
    }
    const double worst = WorstRingDeviation(ReferenceArcs(figure), figure.polygons);
    std::cout << c.name << ": " << vertices << " vertices, worst edge deviation " << worst << " m\n";
    EXPECT_LE(worst, kMaxChordDeviation_m);

    // The polygon encloses the figure's own area: a circle's (a cap of the
    // mean sphere), less the slivers between edges and arcs (at most twice
    // the allowed deviation over the radius), or for the four arcs nearly the
    // ellipse's (their corners cut a few per cent).
    const double area = RingsArea(figure.polygons);
    if (c.y_m == 0.0) {
        constexpr double kMeanRadius_m = 6371008.8;
        const double cap =
            2.0 * std::numbers::pi * kMeanRadius_m * kMeanRadius_m * (1.0 - std::cos(c.radiusOrX_m / kMeanRadius_m));
        const double slivers = 2.0 * kMaxChordDeviation_m / c.radiusOrX_m;
        EXPECT_NEAR(area / cap, 1.0 - slivers / 2.0, slivers / 2.0 + 0.0002);
    } else {
        EXPECT_NEAR(area / (std::numbers::pi * c.radiusOrX_m * c.y_m), 1.0, 0.03);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, BoundaryPolygonTest,
    testing::Values(TFigureCase{"circle_1km_wgs84", false, 55.7583, 37.6167, 1000.0, 0.0, 0.0, 1},
                    TFigureCase{"circle_10km_moscow_sk42", true, 55.7583, 37.6167, 10000.0, 0.0, 0.0, 1},
                    TFigureCase{"circle_300km_70n_wgs84", false, 70.0, 60.0, 300000.0, 0.0, 0.0, 1},
                    TFigureCase{"circle_1000km_80n_wgs84", false, 80.0, 100.0, 1000000.0, 0.0, 0.0, 1},
                    TFigureCase{"circle_southwest_wgs84", false, -33.9, -18.4, 25000.0, 0.0, 0.0, 1},
                    TFigureCase{"circle_across_180_wgs84", false, 65.0, 179.9, 20000.0, 0.0, 0.0, 2},
                    TFigureCase{"circle_across_180_sk42", true, 65.5, -179.95, 30000.0, 0.0, 0.0, 2},
                    TFigureCase{"ellipse_50x30_wgs84", false, 55.7583, 37.6167, 50000.0, 30000.0, 0.0, 1},
                    TFigureCase{"ellipse_20x40_turned_sk42", true, 59.9, 30.3, 20000.0, 40000.0, 30.0, 1},
                    TFigureCase{"ellipse_equal_axes_wgs84", false, 45.0, 40.0, 30000.0, 30000.0, 75.0, 1},
                    TFigureCase{"ellipse_across_180_wgs84", false, 64.7, 179.8, 50000.0, 30000.0, 10.0, 2}),
    [](const testing::TestParamInfo<TFigureCase>& info) { return std::string(info.param.name); });

TEST(BoundaryPolygonTest, ARingRoundThePoleIsRefused) {
    const TMapFigure circle = CircleFigure(kWgs84A, kWgs84B, {89.8 * 3600.0, 10.0 * 3600.0}, 50000.0);
    TWgs84Figure figure;
    TExportError error;
    EXPECT_FALSE(MakeWgs84Figure(circle, kMaxChordDeviation_m, figure, error));
    EXPECT_NE(error.russian.find("полюс"), std::string::npos) << error.russian;
    EXPECT_NE(error.english.find("pole"), std::string::npos) << error.english;
}

TEST(BoundaryPolygonTest, AFigureWithoutFinitePointsIsRefused) {
    const TMapFigure circle = CircleFigure(kWgs84A, kWgs84B, {NAN, 10.0 * 3600.0}, 50000.0);
    TWgs84Figure figure;
    TExportError error;
    EXPECT_FALSE(MakeWgs84Figure(circle, kMaxChordDeviation_m, figure, error));
    EXPECT_FALSE(error.russian.empty());
}

TEST(BoundaryPolygonTest, ACrossingHasPointsAndNoPolygon) {
    const TMapFigure crossing = CrossingFigure(kWgs84A, kWgs84B, {55.0 * 3600.0, 37.0 * 3600.0},
                                               {56.0 * 3600.0, 38.0 * 3600.0}, {55.0 * 3600.0, 38.0 * 3600.0});
    TWgs84Figure figure;
    TExportError error;
    ASSERT_TRUE(MakeWgs84Figure(crossing, kMaxChordDeviation_m, figure, error)) << error.english;
    EXPECT_TRUE(figure.polygons.empty());
    ASSERT_EQ(figure.points.size(), 3u);
    EXPECT_EQ(figure.points[0].code, "crossing");
    EXPECT_DOUBLE_EQ(figure.points[0].at.lat, 55.0);
    EXPECT_DOUBLE_EQ(figure.points[0].at.lon, 38.0);
}

TEST(RingCutTest, ARingAcrossTheMeridianIsCutIntoTwoThatMeetOnIt) {
    // A square from 179 E to 181 E (that is 179 W), given clockwise.
    const std::vector<TLatLonDeg> ring{{10, 179}, {11, 179}, {11, 181}, {10, 181}, {10, 179}};
    const auto parts = CutAtAntimeridian(ring);
    ASSERT_EQ(parts.size(), 2u);
    for (const auto& part : parts) {
        EXPECT_GT(SignedDoubleArea(part), 0.0);
        EXPECT_EQ(part.front().lon, part.back().lon);
        EXPECT_EQ(part.front().lat, part.back().lat);
    }
    // Each half is one degree wide, on its own side.
    for (const TLatLonDeg& p : parts[0]) EXPECT_TRUE(p.lon >= 179.0 && p.lon <= 180.0) << p.lon;
    for (const TLatLonDeg& p : parts[1]) EXPECT_TRUE(p.lon >= -180.0 && p.lon <= -179.0) << p.lon;
    EXPECT_NEAR(SignedDoubleArea(parts[0]) + SignedDoubleArea(parts[1]), 2.0 * 2.0, 1e-9);
}

TEST(RingCutTest, LongitudesAreBroughtIntoRange) {
    EXPECT_DOUBLE_EQ(NormalLongitude(181.0), -179.0);
    EXPECT_DOUBLE_EQ(NormalLongitude(-181.0), 179.0);
    EXPECT_DOUBLE_EQ(NormalLongitude(540.0), 180.0);
    EXPECT_DOUBLE_EQ(NormalLongitude(180.0), 180.0);
    EXPECT_DOUBLE_EQ(NormalLongitude(-180.0), -180.0);
    EXPECT_DOUBLE_EQ(NormalLongitude(37.5), 37.5);
}

}  // namespace
}  // namespace orvanta::test
