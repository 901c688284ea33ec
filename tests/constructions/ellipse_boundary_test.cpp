#include "constructions/ellipse_boundary.h"

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "constructions/plane_geometry.h"

namespace orvanta {
namespace {

constexpr double kWgsA = 6378137.0;
constexpr double kWgsB = 6356752.314245;

double Distance(TPlanePoint p, TPlanePoint q) { return std::hypot(p.n - q.n, p.e - q.e); }

// Value of n^2/Y^2 + e^2/X^2, 1 on the ellipse.
double EllipseLevel(TPlanePoint p, double X, double Y) { return p.n * p.n / (Y * Y) + p.e * p.e / (X * X); }

// Azimuth (degrees, 0..360) of a plane point seen from the origin.
double PlaneAzimuth(TPlanePoint p) {
    const double deg = std::atan2(p.e, p.n) * 180.0 / std::numbers::pi;
    return deg < 0.0 ? deg + 360.0 : deg;
}

TEST(SolveQuadratic, CountsAndRoots) {
    const struct {
        double qa, qb, qc;
        int count;
        double t1, t2;
    } cases[] = {
        {1.0, -3.0, 2.0, 2, 2.0, 1.0},   // (t - 1)(t - 2)
        {2.0, 4.0, -6.0, 2, 1.0, -3.0},  // 2(t - 1)(t + 3)
        {1.0, -4.0, 4.0, 1, 2.0, 2.0},   // (t - 2)^2
        {1.0, 0.0, 1.0, 0, 0.0, 0.0},    // no real root
    };
    for (const auto& c : cases) {
        const TQuadraticRoots r = SolveQuadratic(c.qa, c.qb, c.qc);
        EXPECT_EQ(r.count, c.count) << c.qa << " " << c.qb << " " << c.qc;
        EXPECT_DOUBLE_EQ(r.t1, c.t1);
        EXPECT_DOUBLE_EQ(r.t2, c.t2);
    }
}

TEST(PlaneGeometry, LinesPassThroughTheirPointsAndMeetAtRightAngles) {
    const TPlanePoint p1{30000.0, 0.0};
    const TPlanePoint p2{0.0, -50000.0};
    const TPlaneLine line = LineThroughPoints(p1, p2);
    for (TPlanePoint p : {p1, p2, PointAlong(p1, p2, 12345.0)}) {
        EXPECT_NEAR(line.alpha * p.n + line.beta * p.e + line.gamma, 0.0, 1e-3);
    }
    EXPECT_NEAR(Distance(p1, PointAlong(p1, p2, 12345.0)), 12345.0, 1e-9);
    EXPECT_NEAR(Distance(p2, PointAlong(p1, p2, -100.0)), Distance(p1, p2) + 100.0, 1e-9);

    const TPlanePoint m{7000.0, -9000.0};
    const TPlaneLine perpendicular = PerpendicularThrough(m, line);
    EXPECT_NEAR(perpendicular.alpha * m.n + perpendicular.beta * m.e + perpendicular.gamma, 0.0, 1e-9);
    EXPECT_NEAR(perpendicular.alpha * line.alpha + perpendicular.beta * line.beta, 0.0, 1e-9);

    const TPlaneCuts cuts = CutLineWithEllipse(perpendicular, 50000.0, 30000.0);
    for (TPlanePoint p : {cuts.p1, cuts.p2}) {
        EXPECT_NEAR(EllipseLevel(p, 50000.0, 30000.0), 1.0, 1e-12);
        EXPECT_NEAR(perpendicular.alpha * p.n + perpendicular.beta * p.e + perpendicular.gamma, 0.0, 1e-6);
    }
    EXPECT_GT(Distance(cuts.p1, cuts.p2), 1.0);
}

TEST(RotatePoint, TurnsCounterClockwiseOnTheMap) {
    const struct {
        TPlanePoint p;
        double angle;
        double azimuth;
    } cases[] = {
        {{1000.0, 0.0}, 30.0, 330.0},  {{0.0, 1000.0}, 30.0, 60.0},  {{1000.0, 0.0}, -30.0, 30.0},
        {{1000.0, 0.0}, 390.0, 330.0}, {{-1000.0, 0.0}, 90.0, 90.0}, {{1000.0, 1000.0}, 0.0, 45.0},
    };
    for (const auto& c : cases) {
        const TPlanePoint turned = RotatePoint(c.p, c.angle);
        EXPECT_NEAR(PlaneAzimuth(turned), c.azimuth, 1e-9) << c.angle;
        EXPECT_NEAR(std::hypot(turned.n, turned.e), std::hypot(c.p.n, c.p.e), 1e-9);
    }
}

struct TFigureCase {
    double X;
    double Y;
};

void PrintTo(const TFigureCase& c, std::ostream* os) { *os << "X " << c.X << " Y " << c.Y; }

class EllipseFigureShape : public ::testing::TestWithParam<TFigureCase> {};

// Whatever the semi-axes: junctions on the ellipse in their own quadrants,
// centres on the axes, the figure symmetric about both axes, and each arc's
// two junctions at the same distance from its centre (so the arcs close).
TEST_P(EllipseFigureShape, IsAClosedSymmetricFourArcFigure) {
    const double X = GetParam().X;
    const double Y = GetParam().Y;
    const TEllipseFigure f = BuildEllipseFigure(X, Y);
    const double tol = 1e-6 * std::max(X, Y);

    for (TPlanePoint j : {f.JNW, f.JNE, f.JSE, f.JSW}) {
        // A very flat ellipse is cut almost tangentially: a few 1e-9 of rounding.
        EXPECT_NEAR(EllipseLevel(j, X, Y), 1.0, 1e-8);
    }
    EXPECT_GT(f.JNW.n, 0.0);
    EXPECT_LT(f.JNW.e, 0.0);
    EXPECT_GT(f.JNE.n, 0.0);
    EXPECT_GT(f.JNE.e, 0.0);
    EXPECT_LT(f.JSE.n, 0.0);
    EXPECT_GT(f.JSE.e, 0.0);
    EXPECT_LT(f.JSW.n, 0.0);
    EXPECT_LT(f.JSW.e, 0.0);

    EXPECT_EQ(f.CN.e, 0.0);
    EXPECT_EQ(f.CS.e, 0.0);
    EXPECT_EQ(f.CW.n, 0.0);
    EXPECT_EQ(f.CE.n, 0.0);
    EXPECT_NEAR(f.CS.n, -f.CN.n, tol);
    EXPECT_NEAR(f.CE.e, -f.CW.e, tol);

    EXPECT_NEAR(f.JNE.n, f.JNW.n, tol);
    EXPECT_NEAR(f.JNE.e, -f.JNW.e, tol);
    EXPECT_NEAR(f.JSE.n, -f.JNW.n, tol);
    EXPECT_NEAR(f.JSE.e, -f.JNW.e, tol);
    EXPECT_NEAR(f.JSW.n, -f.JNW.n, tol);
    EXPECT_NEAR(f.JSW.e, f.JNW.e, tol);

    // Arc JNW -> JSW round CW, JSW -> JSE round CS, JSE -> JNE round CE, JNE -> JNW round CN.
    EXPECT_NEAR(Distance(f.CW, f.JNW), Distance(f.CW, f.JSW), tol);
    EXPECT_NEAR(Distance(f.CS, f.JSW), Distance(f.CS, f.JSE), tol);
    EXPECT_NEAR(Distance(f.CE, f.JSE), Distance(f.CE, f.JNE), tol);
    EXPECT_NEAR(Distance(f.CN, f.JNE), Distance(f.CN, f.JNW), tol);
    // Adjacent arcs meet tangentially: the junction lies on the line of both centres.
    // (For a circle both centres are the centre itself.)
    if (Distance(f.CW, f.CN) > tol) {
        const TPlaneLine centres = LineThroughPoints(f.CW, f.CN);
        EXPECT_NEAR((centres.alpha * f.JNW.n + centres.beta * f.JNW.e + centres.gamma) / Distance(f.CW, f.CN), 0.0,
                    tol);
    }
}

INSTANTIATE_TEST_SUITE_P(SemiAxes, EllipseFigureShape,
                         ::testing::Values(TFigureCase{50000.0, 50000.0}, TFigureCase{50000.0, 30000.0},
                                           TFigureCase{20000.0, 40000.0}, TFigureCase{1000.0, 80000.0},
                                           TFigureCase{80000.0, 1000.0}, TFigureCase{0.5, 0.3}));

TEST(EllipseFigure, CircleHasAllCentresAtTheCentre) {
    const double R = 50000.0;
    const TEllipseFigure f = BuildEllipseFigure(R, R);
    for (TPlanePoint c : {f.CW, f.CN, f.CE, f.CS}) {
        EXPECT_NEAR(c.n, 0.0, 1e-9);
        EXPECT_NEAR(c.e, 0.0, 1e-9);
    }
    const double half = R / std::sqrt(2.0);
    EXPECT_NEAR(f.JNW.n, half, 1e-6);
    EXPECT_NEAR(f.JNW.e, -half, 1e-6);
    EXPECT_NEAR(PlaneAzimuth(f.JNE), 45.0, 1e-9);
    EXPECT_NEAR(PlaneAzimuth(f.JSE), 135.0, 1e-9);
    EXPECT_NEAR(PlaneAzimuth(f.JSW), 225.0, 1e-9);
    EXPECT_NEAR(PlaneAzimuth(f.JNW), 315.0, 1e-9);
}

TEST(EllipseFigure, WideEllipseHasShortWestArcAndLongNorthArc) {
    const double X = 50000.0;
    const double Y = 30000.0;
    const TEllipseFigure f = BuildEllipseFigure(X, Y);
    // West arc: centre on the e axis between the centre and the west end.
    EXPECT_LT(f.CW.e, 0.0);
    EXPECT_GT(f.CW.e, -X);
    // North arc: centre on the n axis south of the centre.
    EXPECT_LT(f.CN.n, 0.0);
    EXPECT_LT(Distance(f.CW, f.JNW), Distance(f.CN, f.JNW));
    const double r = Distance({}, f.JNW);
    for (TPlanePoint j : {f.JNE, f.JSE, f.JSW}) {
        EXPECT_NEAR(Distance({}, j), r, 1e-6);
    }
}

TEST(EllipseFigure, TallEllipseHasCentresInsideOnNAndOutsideOnE) {
    const double X = 20000.0;
    const double Y = 40000.0;
    const TEllipseFigure f = BuildEllipseFigure(X, Y);
    EXPECT_GT(f.CN.n, 0.0);
    EXPECT_LT(f.CN.n, Y);
    EXPECT_NEAR(f.CS.n, -f.CN.n, 1e-6);
    // The long flat sides: the west arc's centre lies east, outside the ellipse.
    EXPECT_GT(f.CW.e, X);
    EXPECT_NEAR(f.CE.e, -f.CW.e, 1e-6);
}

struct TBoundaryCase {
    double latDeg;
    double lonDeg;
    double X;
    double Y;
    double angle;
};

void PrintTo(const TBoundaryCase& c, std::ostream* os) {
    *os << c.latDeg << " " << c.lonDeg << " X " << c.X << " Y " << c.Y << " angle " << c.angle;
}

class EllipseBoundaryOnTheMap : public ::testing::TestWithParam<TBoundaryCase> {};

// Every mapped point lies at the plane distance and the turned plane azimuth
// from the centre, measured on the ellipsoid with GeographicLib.
TEST_P(EllipseBoundaryOnTheMap, PointsLieAtTheirPlaneDistanceAndTurnedAzimuth) {
    const TBoundaryCase& c = GetParam();
    TEllipseBoundary boundary;
    boundary.a = kWgsA;
    boundary.b = kWgsB;
    boundary.angle = c.angle;
    boundary.centreLatDeg = c.latDeg;
    boundary.centreLonDeg = c.lonDeg;
    boundary.X = c.X;
    boundary.Y = c.Y;
    BuildEllipseBoundary(boundary);
    const TEllipseFigure f = BuildEllipseFigure(c.X, c.Y);

    const GeographicLib::Geodesic geodesic(kWgsA, 1.0 - kWgsB / kWgsA);
    const struct {
        TPlanePoint plane;
        TArcsecPoint mapped;
    } points[] = {{f.JSW, boundary.JSW}, {f.JNW, boundary.JNW}, {f.JNE, boundary.JNE}, {f.JSE, boundary.JSE},
                  {f.CW, boundary.CW},   {f.CN, boundary.CN},   {f.CE, boundary.CE},   {f.CS, boundary.CS}};
    for (const auto& p : points) {
        const double rho = Distance({}, p.plane);
        double s12 = 0.0;
        double azi1 = 0.0;
        double azi2 = 0.0;
        geodesic.Inverse(c.latDeg, c.lonDeg, p.mapped.lat / 3600.0, p.mapped.lon / 3600.0, s12, azi1, azi2);
        EXPECT_NEAR(s12, rho, 1.0);
        if (rho > 1.0) {
            EXPECT_NEAR(std::remainder(azi1 - (PlaneAzimuth(p.plane) - c.angle), 360.0), 0.0, 0.01)
                << p.plane.n << " " << p.plane.e;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, EllipseBoundaryOnTheMap,
                         ::testing::Values(TBoundaryCase{55.75, 37.6, 50000.0, 50000.0, 0.0},
                                           TBoundaryCase{55.75, 37.6, 50000.0, 30000.0, 0.0},
                                           TBoundaryCase{55.75, 37.6, 50000.0, 30000.0, 30.0},
                                           TBoundaryCase{-33.9, -18.4, 20000.0, 40000.0, 0.0},
                                           TBoundaryCase{-33.9, -18.4, 20000.0, 40000.0, 400.0},
                                           TBoundaryCase{48.2, -123.1, 30000.0, 10000.0, -75.0}));

// The largest distance of the arcs' ends from their mapped centre, less the
// smallest, over the four arcs, measured with GeographicLib (metres): 0 when
// each arc on the ellipsoid runs from junction to junction round its centre.
double ArcClosure_m(double latDeg, double X, double Y, double angle) {
    TEllipseBoundary b;
    b.a = kWgsA;
    b.b = kWgsB;
    b.angle = angle;
    b.centreLatDeg = latDeg;
    b.centreLonDeg = 37.6;
    b.X = X;
    b.Y = Y;
    BuildEllipseBoundary(b);
    const GeographicLib::Geodesic geodesic(kWgsA, 1.0 - kWgsB / kWgsA);
    const auto distance = [&](TArcsecPoint p, TArcsecPoint q) {
        double s12 = 0.0;
        geodesic.Inverse(p.lat / 3600.0, p.lon / 3600.0, q.lat / 3600.0, q.lon / 3600.0, s12);
        return s12;
    };
    const struct {
        TArcsecPoint centre, end1, end2;
    } arcs[] = {{b.CW, b.JNW, b.JSW}, {b.CS, b.JSW, b.JSE}, {b.CE, b.JSE, b.JNE}, {b.CN, b.JNE, b.JNW}};
    double worst = 0.0;
    for (const auto& arc : arcs) {
        worst = std::max(worst, std::abs(distance(arc.centre, arc.end1) - distance(arc.centre, arc.end2)));
    }
    return worst;
}

// Up to the largest ratio of semi-axes the task takes, the arcs keep to the
// construction within 10 m on the ellipsoid, at any latitude, size and turn;
// the thin ellipse that once put its arc centres in the southern hemisphere
// lies far beyond it.
TEST(EllipseBoundary, ThinEllipsesUpToTheLimitKeepTheirArcs) {
    for (double latDeg : {0.5, 30.0, 55.75, -60.0, 70.0, 80.0, 85.0, 88.0}) {
        const double limit_m = LargestArcCentreDistance_m(latDeg);
        for (double long_m : {1000.0, 5000.0, 50000.0, 200000.0}) {
            const double ratio = LargestSemiAxisRatio(long_m, limit_m);
            EXPECT_GE(ratio, 1.0);
            EXPECT_NEAR(FarthestArcCentre_m(BuildEllipseFigure(long_m, long_m / ratio)), limit_m, 1.0);
            for (double angle : {0.0, 30.0, 100.0}) {
                EXPECT_LE(ArcClosure_m(latDeg, long_m, long_m / ratio, angle), 10.0)
                    << latDeg << " " << long_m << " 1:" << ratio << " " << angle;
                EXPECT_LE(ArcClosure_m(latDeg, long_m / ratio, long_m, angle), 10.0)
                    << latDeg << " " << long_m << " " << ratio << ":1 " << angle;
            }
        }
    }
    EXPECT_EQ(LargestArcCentreDistance_m(55.75), 1.0e6);
    EXPECT_NEAR(LargestArcCentreDistance_m(-85.0), 277500.0, 1.0);
    // 50 km by 25 m: its far centres would lie some 50,000 km away, and its arcs part by kilometres.
    EXPECT_GT(FarthestArcCentre_m(BuildEllipseFigure(50000.0, 25.0)), 40.0 * LargestArcCentreDistance_m(55.75));
    EXPECT_GT(ArcClosure_m(55.75, 50000.0, 25.0, 30.0), 1000.0);
}

// With a turn of 30 the north end of the Y semi-axis goes to azimuth 330 and
// the east end of the X semi-axis to 60.
TEST(EllipseBoundary, TurnOf30MovesTheNorthEndTo330) {
    const TPlaneFrame frame = MakePlaneFrame(kWgsA, kWgsB, 55.75 * 3600.0, 37.6 * 3600.0, 50000.0);
    const GeographicLib::Geodesic geodesic(kWgsA, 1.0 - kWgsB / kWgsA);
    const struct {
        TPlanePoint end;
        double azimuth;
    } ends[] = {{{30000.0, 0.0}, 330.0}, {{0.0, 50000.0}, 60.0}, {{-30000.0, 0.0}, 150.0}};
    for (const auto& end : ends) {
        const TPlanePoint turned = RotatePoint(end.end, 30.0);
        const TArcsecPoint p = PlaneToLatLon(frame, turned.n, turned.e);
        double s12 = 0.0;
        double azi1 = 0.0;
        double azi2 = 0.0;
        geodesic.Inverse(55.75, 37.6, p.lat / 3600.0, p.lon / 3600.0, s12, azi1, azi2);
        EXPECT_NEAR(std::remainder(azi1 - end.azimuth, 360.0), 0.0, 0.01);
    }
}

}  // namespace
}  // namespace orvanta
