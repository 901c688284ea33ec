#include "constructions/plane_mapping.h"

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <iostream>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "constructions/ellipsoid_helpers.h"
#include "values/angle_constants.h"

namespace orvanta {
namespace {

struct TEllipsoid {
    const char* name;
    double a;
    double b;
};

constexpr TEllipsoid kWgs84{"WGS84", 6378137.0, 6356752.314245};
constexpr TEllipsoid kKrasovsky{"Krasovsky", 6378245.0, 6356863.0};

// Signed arcseconds from degrees, minutes and seconds.
double Sec(double deg, double min = 0.0, double sec = 0.0) {
    const double sign = deg < 0.0 ? -1.0 : 1.0;
    return sign * (std::fabs(deg) * 3600.0 + min * 60.0 + sec);
}

// Difference of two azimuths (degrees) brought into [-180, 180].
double AzimuthDifference(double a, double b) {
    double d = std::remainder(a - b, 360.0);
    return d;
}

struct TCentreCase {
    const char* name;
    TEllipsoid ellipsoid;
    double latSec;
    double lonSec;
};

void PrintTo(const TCentreCase& c, std::ostream* os) { *os << c.name << " " << c.ellipsoid.name; }

class PlaneMappingAccuracy : public ::testing::TestWithParam<TCentreCase> {};

// Every plane point within 80 km of the origin lands at geodesic distance rho
// and azimuth theta from the centre, measured with GeographicLib. The
// distance is kept within a metre out to 60 km; beyond, the stereographic
// cubic term (-rho^3 / 12 N^2, about -1 m at 80 km) and the first-order
// ellipsoid terms add up to about 1.5 m at 80 km north or south of the centre.
TEST_P(PlaneMappingAccuracy, MatchesGeodesicDistanceAndAzimuth) {
    const TCentreCase& c = GetParam();
    const TPlaneFrame frame = MakePlaneFrame(c.ellipsoid.a, c.ellipsoid.b, c.latSec, c.lonSec, 50000.0);
    const GeographicLib::Geodesic geodesic(c.ellipsoid.a, 1.0 - c.ellipsoid.b / c.ellipsoid.a);
    const double lat0 = c.latSec / 3600.0;
    const double lon0 = c.lonSec / 3600.0;

    double worstDistance = 0.0;
    double worstDistanceWithin60km = 0.0;
    double worstAzimuth = 0.0;
    for (int ring = 0; ring <= 32; ++ring) {
        const double rho = std::min(500.0 + 2500.0 * ring, 80000.0);
        const double distanceTolerance = rho <= 60000.0 ? 1.0 : 2.0;
        for (double thetaDeg = 0.0; thetaDeg < 360.0; thetaDeg += 7.5) {
            const double theta = thetaDeg * std::numbers::pi / 180.0;
            const TArcsecPoint p = PlaneToLatLon(frame, rho * std::cos(theta), rho * std::sin(theta));
            double s12 = 0.0;
            double azi1 = 0.0;
            double azi2 = 0.0;
            geodesic.Inverse(lat0, lon0, p.lat / 3600.0, p.lon / 3600.0, s12, azi1, azi2);
            const double distanceError = std::fabs(s12 - rho);
            const double azimuthError = std::fabs(AzimuthDifference(azi1, thetaDeg));
            EXPECT_LT(distanceError, distanceTolerance) << "rho " << rho << " theta " << thetaDeg;
            EXPECT_LT(azimuthError, 0.01) << "rho " << rho << " theta " << thetaDeg;
            worstDistance = std::max(worstDistance, distanceError);
            if (rho <= 60000.0) {
                worstDistanceWithin60km = std::max(worstDistanceWithin60km, distanceError);
            }
            worstAzimuth = std::max(worstAzimuth, azimuthError);
        }
    }
    RecordProperty("worst_distance_error_m", std::to_string(worstDistance));
    RecordProperty("worst_azimuth_error_deg", std::to_string(worstAzimuth));
    std::cout << "[ measured ] " << c.name << " " << c.ellipsoid.name << ": worst distance error " << worstDistance
              << " m (" << worstDistanceWithin60km << " m within 60 km), worst azimuth error " << worstAzimuth
              << " deg\n";
}

INSTANTIATE_TEST_SUITE_P(MidLatitudeCentres, PlaneMappingAccuracy,
                         ::testing::Values(TCentreCase{"55d45N_37d37E", kWgs84, Sec(55, 45), Sec(37, 37)},
                                           TCentreCase{"55d45N_37d37E", kKrasovsky, Sec(55, 45), Sec(37, 37)},
                                           TCentreCase{"34d36S_58d22W", kWgs84, Sec(-34, 36), Sec(-58, 22)},
                                           TCentreCase{"47d30N_122d20W", kKrasovsky, Sec(47, 30), Sec(-122, 20)},
                                           TCentreCase{"41d17S_174d46E", kWgs84, Sec(-41, 17), Sec(174, 46)},
                                           TCentreCase{"62d0N_0d10E", kWgs84, Sec(62), Sec(0, 10)},
                                           TCentreCase{"20d0N_100d0E", kWgs84, Sec(20), Sec(100)}));

// Centres exactly on the equator or the zero meridian are held to the same
// accuracy.
INSTANTIATE_TEST_SUITE_P(EquatorAndZeroMeridianCentres, PlaneMappingAccuracy,
                         ::testing::Values(TCentreCase{"0d_37dE", kWgs84, 0.0, Sec(37)},
                                           TCentreCase{"0d_120dW", kKrasovsky, 0.0, Sec(-120)},
                                           TCentreCase{"55dN_0d", kWgs84, Sec(55), 0.0},
                                           TCentreCase{"40dS_0d", kKrasovsky, Sec(-40), 0.0},
                                           TCentreCase{"0d_0d", kWgs84, 0.0, 0.0}));

// The Newton refinement settles in a handful of steps over the whole figure.
TEST(RefineLatLon, SettlesInAHandfulOfSteps) {
    const TPlaneFrame frame = MakePlaneFrame(kWgs84.a, kWgs84.b, Sec(55, 45), Sec(37, 37), 50000.0);
    int most = 0;
    for (double rho = 0.0; rho <= 80000.0; rho += 10000.0) {
        for (double thetaDeg = 0.0; thetaDeg < 360.0; thetaDeg += 45.0) {
            const double c = 2.0 * std::atan(rho / (2.0 * frame.N0 * frame.k));
            const double theta = thetaDeg * std::numbers::pi / 180.0;
            const TRefinement r =
                RefineLatLon(frame, std::sin(c) * std::cos(theta), std::cos(c), std::sin(c) * std::sin(theta));
            ASSERT_TRUE(r.converged);
            most = std::max(most, r.steps);
        }
    }
    std::cout << "[ measured ] most Newton steps: " << most << "\n";
    EXPECT_LE(most, 8);
}

// Even for figures as large as the globe the iteration settles well within its bound.
TEST(RefineLatLon, SettlesWithinTheBoundForAnyFigure) {
    for (double lat0 : {55.75, 0.001, 89.9, -45.0}) {
        const TPlaneFrame frame = MakePlaneFrame(kWgs84.a, kWgs84.b, lat0 * 3600.0, 37.6 * 3600.0, 50000.0);
        int most = 0;
        for (double rho = 0.0; rho < 4e7; rho += 5e5) {
            for (double thetaDeg = 0.0; thetaDeg < 360.0; thetaDeg += 10.0) {
                const double c = 2.0 * std::atan(rho / (2.0 * frame.N0 * frame.k));
                const double theta = thetaDeg * std::numbers::pi / 180.0;
                const TRefinement r =
                    RefineLatLon(frame, std::sin(c) * std::cos(theta), std::cos(c), std::sin(c) * std::sin(theta));
                ASSERT_TRUE(r.converged) << lat0 << " " << rho << " " << thetaDeg;
                most = std::max(most, r.steps);
            }
        }
        std::cout << "[ measured ] centre " << lat0 << ", figures up to the globe: most Newton steps " << most << "\n";
        EXPECT_LT(most, kMaxNewtonSteps / 2);
    }
}

// A direction no point has (off the unit sphere) never settles: the bound
// ends the iteration; a NaN direction ends it at once. Neither claims a result.
TEST(RefineLatLon, GivesUpAtTheBoundOrOnADegenerateStep) {
    const TPlaneFrame frame = MakePlaneFrame(kWgs84.a, kWgs84.b, Sec(55, 45), Sec(37, 37), 50000.0);
    const struct {
        double P, Q, R;
        int steps;
    } cases[] = {
        {5.0, 5.0, 0.3, kMaxNewtonSteps},
        {0.0, -3.0, 0.3, kMaxNewtonSteps},
        {1e300, 1e300, 0.3, kMaxNewtonSteps},
        {std::numeric_limits<double>::quiet_NaN(), 1.0, 0.3, 0},
    };
    for (const auto& c : cases) {
        const TRefinement r = RefineLatLon(frame, c.P, c.Q, c.R);
        EXPECT_FALSE(r.converged) << c.P << " " << c.Q;
        EXPECT_EQ(r.steps, c.steps) << c.P << " " << c.Q;
    }
}

TEST(PlaneToLatLon, OriginMapsToTheCentre) {
    // The refined latitude is the mean of the last two Newton iterates, so a
    // centre within the Newton tolerance (1e-9 rad, 0.0002") of the equator
    // comes back within that tolerance; elsewhere only the arcsecond
    // constants' rounding (about 1e-12 relative) remains.
    const struct {
        double lat;
        double lon;
        double tolerance;
    } centres[] = {{Sec(55, 45), Sec(37, 37), 1e-6}, {Sec(-34, 36), Sec(-58, 22), 1e-6},
                   {0.0001, Sec(10), 2.1e-4},        {Sec(0), Sec(37), 1e-6},
                   {Sec(55), Sec(0), 1e-6},          {Sec(-89, 59), Sec(179, 59), 2.1e-4}};
    for (const auto& centre : centres) {
        const TPlaneFrame frame = MakePlaneFrame(kWgs84.a, kWgs84.b, centre.lat, centre.lon, 50000.0);
        const TArcsecPoint p = PlaneToLatLon(frame, 0.0, 0.0);
        EXPECT_NEAR(p.lat, centre.lat, centre.tolerance) << centre.lat << " " << centre.lon;
        EXPECT_NEAR(p.lon, centre.lon, 1e-6) << centre.lat << " " << centre.lon;
    }
}

// A centre exactly on the equator or the zero meridian is refined on the
// ellipsoid like any other: its figure matches that of a centre a
// ten-thousandth of an arcsecond away within millimetres (the spherical first
// approximation alone puts a point 50 km north of an equator centre 330 m short).
TEST(PlaneToLatLon, EquatorAndZeroMeridianCentresAreRefinedLikeTheirNeighbours) {
    const struct {
        double lat, lon;
        double nearLat, nearLon;
    } cases[] = {
        {0.0, Sec(37), 0.0001, Sec(37)},
        {Sec(55), 0.0, Sec(55), 0.0001},
        {Sec(-20), 0.0, Sec(-20), -0.0001},
        {0.0, 0.0, 0.0001, 0.0001},
    };
    for (const auto& c : cases) {
        const TPlaneFrame frame = MakePlaneFrame(kWgs84.a, kWgs84.b, c.lat, c.lon, 50000.0);
        const TPlaneFrame near = MakePlaneFrame(kWgs84.a, kWgs84.b, c.nearLat, c.nearLon, 50000.0);
        for (double thetaDeg = 0.0; thetaDeg < 360.0; thetaDeg += 30.0) {
            const double theta = thetaDeg * std::numbers::pi / 180.0;
            const double n = 50000.0 * std::cos(theta);
            const double e = 50000.0 * std::sin(theta);
            const TArcsecPoint p = PlaneToLatLon(frame, n, e);
            const TArcsecPoint q = PlaneToLatLon(near, n, e);
            // 0.0001" of arc is 3 mm; the centres differ by that much too.
            EXPECT_NEAR(p.lat - c.lat, q.lat - c.nearLat, 1e-4) << c.lat << " " << c.lon << " theta " << thetaDeg;
            EXPECT_NEAR(p.lon - c.lon, q.lon - c.nearLon, 1e-4) << c.lat << " " << c.lon << " theta " << thetaDeg;
        }
    }
}

// Points within centimetres of the equator (centre just north of it) or of
// the zero meridian stay there: the quadrant corrections do not fling them
// to a pole or to the 180th meridian.
TEST(PlaneToLatLon, PointsAtTheEquatorAndZeroMeridianStayThere) {
    const TPlaneFrame nearEquator = MakePlaneFrame(kWgs84.a, kWgs84.b, 1.0, Sec(30), 50000.0);
    for (double n = -40.0; n <= -20.0; n += 0.001) {
        const TArcsecPoint p = PlaneToLatLon(nearEquator, n, 100.0);
        ASSERT_LT(std::fabs(p.lat), 1.0) << n;
    }
    const TPlaneFrame nearZero = MakePlaneFrame(kWgs84.a, kWgs84.b, Sec(55), 0.5, 50000.0);
    for (double n = -60000.0; n <= 60000.0; n += 20000.0) {
        for (double e = -40.0; e <= 20.0; e += 0.001) {
            const TArcsecPoint p = PlaneToLatLon(nearZero, n, e);
            ASSERT_LT(std::fabs(p.lon), 10.0) << n << " " << e;
        }
    }
}

TEST(PlaneToLatLon, PolarCentresUseThePolarPlane) {
    for (const TEllipsoid& ell : {kWgs84, kKrasovsky}) {
        const GeographicLib::Geodesic geodesic(ell.a, 1.0 - ell.b / ell.a);
        const TPlaneFrame north = MakePlaneFrame(ell.a, ell.b, 324000.0, Sec(37), 50000.0);
        const TPlaneFrame south = MakePlaneFrame(ell.a, ell.b, -324000.0, Sec(37), 50000.0);
        ASSERT_TRUE(north.polar);
        ASSERT_TRUE(south.polar);
        EXPECT_FALSE(MakePlaneFrame(ell.a, ell.b, 323999.999, Sec(37), 50000.0).polar);
        EXPECT_LT(north.rho0, 1e-3);

        // Plane north runs along the 180th meridian, plane east along 90 E,
        // whatever the centre longitude.
        const TArcsecPoint up = PlaneToLatLon(north, 20000.0, 0.0);
        EXPECT_NEAR(up.lon, 648000.0, 1e-6);
        EXPECT_GT(up.lat, 0.0);
        const TArcsecPoint right = PlaneToLatLon(north, 0.0, 20000.0);
        EXPECT_NEAR(right.lon, 324000.0, 1e-5);

        // The plane is true to scale at 89 degrees, a little short of it nearer the pole.
        double s12 = 0.0;
        double azi1 = 0.0;
        double azi2 = 0.0;
        geodesic.Inverse(90.0, 0.0, up.lat / 3600.0, up.lon / 3600.0, s12, azi1, azi2);
        EXPECT_GT(s12, 20000.0);
        EXPECT_LT(s12, 20000.0 * 1.0002);

        const TArcsecPoint down = PlaneToLatLon(south, 20000.0, 5000.0);
        const TArcsecPoint mirror = PlaneToLatLon(north, 20000.0, 5000.0);
        EXPECT_LT(down.lat, 0.0);
        EXPECT_DOUBLE_EQ(down.lat, -mirror.lat);
        EXPECT_DOUBLE_EQ(down.lon, mirror.lon);
        geodesic.Inverse(-90.0, 0.0, down.lat / 3600.0, down.lon / 3600.0, s12, azi1, azi2);
        EXPECT_NEAR(s12, std::hypot(20000.0, 5000.0), 10.0);
    }
}

TEST(EllipsoidHelpers, AgreeWithTheirClosedForms) {
    const double e2 = 1.0 - (kWgs84.b / kWgs84.a) * (kWgs84.b / kWgs84.a);
    const double ecc = std::sqrt(e2);
    for (double latDeg = -85.0; latDeg <= 85.0; latDeg += 5.0) {
        const double lat = latDeg * std::numbers::pi / 180.0;
        const double s = std::sin(lat);
        const double u = std::tan(std::numbers::pi / 4 + lat / 2) * std::pow((1 - ecc * s) / (1 + ecc * s), ecc / 2);
        EXPECT_NEAR(IsometricFactor(e2, lat) / u, 1.0, 1e-11) << latDeg;
        // Conformal latitude from U, and back through the series.
        const double chi = 2.0 * std::atan(u) - std::numbers::pi / 2;
        EXPECT_NEAR(ConformalToGeodetic(e2, chi), lat, 1e-10) << latDeg;
    }
    EXPECT_DOUBLE_EQ(PrimeVerticalRadius(kWgs84.a, e2, 0.0), kWgs84.a);
    EXPECT_NEAR(PrimeVerticalRadius(kWgs84.a, e2, std::numbers::pi / 2), kWgs84.a * kWgs84.a / kWgs84.b, 1e-6);
}

TEST(PlaneToLatLon, NonFiniteInputsEndWithoutHanging) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TPlaneFrame frame = MakePlaneFrame(kWgs84.a, kWgs84.b, Sec(55), Sec(37), 50000.0);
    for (double v : {nan, inf, -inf, 1e300}) {
        PlaneToLatLon(frame, v, 0.0);
        PlaneToLatLon(frame, 0.0, v);
        PlaneToLatLon(MakePlaneFrame(kWgs84.a, kWgs84.b, Sec(55), Sec(37), v), 1000.0, 1000.0);
        PlaneToLatLon(MakePlaneFrame(kWgs84.a, kWgs84.b, v, Sec(37), 50000.0), 1000.0, 1000.0);
        PlaneToLatLon(MakePlaneFrame(kWgs84.a, kWgs84.b, 324000.0, Sec(37), 50000.0), v, v);
    }
    // A figure half the globe across: the result stays finite.
    for (double rho : {5e6, 1e7, 2e7, 4e7}) {
        for (double thetaDeg = 0.0; thetaDeg < 360.0; thetaDeg += 30.0) {
            const double t = thetaDeg * std::numbers::pi / 180.0;
            const TArcsecPoint p = PlaneToLatLon(frame, rho * std::cos(t), rho * std::sin(t));
            EXPECT_TRUE(std::isfinite(p.lat) && std::isfinite(p.lon)) << rho << " " << thetaDeg;
        }
    }
}

}  // namespace
}  // namespace orvanta
