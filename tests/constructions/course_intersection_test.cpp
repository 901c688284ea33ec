#include "constructions/course_intersection.h"

#include <gtest/gtest.h>
#include <GeographicLib/Rhumb.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <numbers>
#include <utility>

namespace orvanta {
namespace {

constexpr double kWgsA = 6378137.0;
constexpr double kWgsB = 6356752.314245;
constexpr double kKrsA = 6378245.0;
constexpr double kKrsB = 6356863.0;

// A course: start point (degrees) and azimuth (degrees).
struct TCourse {
    double latDeg;
    double lonDeg;
    double azimuth;
};

struct TIntersection {
    TCrossing code = TCrossing::Parallel;
    TArcsecPoint crossing{-1.0, -1.0};
};

TIntersection Intersect(const TCourse& c1, const TCourse& c2, double a = kWgsA, double b = kWgsB) {
    TIntersection r;
    r.code = IntersectCourses(c1.latDeg * 3600.0, c1.lonDeg * 3600.0, c1.azimuth, c2.latDeg * 3600.0,
                              c2.lonDeg * 3600.0, c2.azimuth, a, b, r.crossing);
    return r;
}

// Azimuth (degrees) of the rhumb line from a point to another, by GeographicLib.
double RhumbAzimuth(const GeographicLib::Rhumb& rhumb, double lat1, double lon1, double lat2, double lon2) {
    double s12 = 0.0;
    double azi12 = 0.0;
    rhumb.Inverse(lat1, lon1, lat2, lon2, s12, azi12);
    return azi12;
}

TEST(IntersectCourses, EastboundMeetsSouthboundOnPoint1sParallel) {
    const GeographicLib::Rhumb rhumb(kWgsA, 1.0 - kWgsB / kWgsA);
    const TIntersection r = Intersect({55.0, 37.0, 90.0}, {56.0, 38.0, 180.0});
    ASSERT_EQ(r.code, TCrossing::Ahead);
    EXPECT_NEAR(r.crossing.lat, 55.0 * 3600.0, 1e-5);
    EXPECT_NEAR(r.crossing.lon, 38.0 * 3600.0, 1e-5);
    // The crossing is on both rhumb lines.
    const double lat = r.crossing.lat / 3600.0;
    const double lon = r.crossing.lon / 3600.0;
    EXPECT_NEAR(std::remainder(RhumbAzimuth(rhumb, 55.0, 37.0, lat, lon) - 90.0, 360.0), 0.0, 1e-7);
    EXPECT_NEAR(std::remainder(RhumbAzimuth(rhumb, 56.0, 38.0, lat, lon) - 180.0, 360.0), 0.0, 1e-7);
}

TEST(IntersectCourses, OutcomeCodes) {
    const struct {
        const char* what;
        TCourse c1;
        TCourse c2;
        TCrossing code;
    } cases[] = {
        {"northbound from point 2: crossing behind it", {55.0, 37.0, 90.0}, {56.0, 38.0, 0.0}, TCrossing::BehindPoint2},
        {"westbound from point 1: crossing behind it",
         {55.0, 37.0, 270.0},
         {56.0, 38.0, 180.0},
         TCrossing::BehindPoint1},
        {"behind both: point 2 is reported", {55.0, 37.0, 270.0}, {56.0, 38.0, 0.0}, TCrossing::BehindPoint2},
        {"identical points: the crossing is the point, not ahead",
         {55.0, 37.0, 45.0},
         {55.0, 37.0, 100.0},
         TCrossing::BehindPoint2},
        {"identical points, along a parallel", {55.0, 37.0, 90.0}, {55.0, 37.0, 0.0}, TCrossing::BehindPoint2},
        {"-90 is 270: behind point 1", {55.0, 37.0, -90.0}, {56.0, 38.0, 180.0}, TCrossing::BehindPoint1},
        {"450 is 90: ahead", {55.0, 37.0, 450.0}, {56.0, 38.0, 180.0}, TCrossing::Ahead},
        {"-270 is 90: ahead", {55.0, 37.0, -270.0}, {56.0, 38.0, 180.0}, TCrossing::Ahead},
        {"equal azimuths", {55.0, 37.0, 45.0}, {56.0, 38.0, 45.0}, TCrossing::Parallel},
        {"azimuths 180 apart", {55.0, 37.0, 45.0}, {56.0, 38.0, 225.0}, TCrossing::Parallel},
        {"north and south", {55.0, 37.0, 0.0}, {56.0, 38.0, 180.0}, TCrossing::Parallel},
        {"north and north", {55.0, 37.0, 360.0}, {56.0, 38.0, 0.0}, TCrossing::Parallel},
        {"90 and 270", {55.0, 37.0, 90.0}, {56.0, 38.0, 270.0}, TCrossing::Parallel},
        {"90 and 90", {55.0, 37.0, 90.0}, {56.0, 38.0, 90.0}, TCrossing::Parallel},
        {"-90 and 450", {55.0, 37.0, -90.0}, {56.0, 38.0, 450.0}, TCrossing::Parallel},
        {"nearly north, meeting only at the pole", {55.0, 37.0, 0.0}, {55.0, 37.1, 359.9999}, TCrossing::AtPole},
        {"nearly south, meeting only at the pole", {-55.0, 37.0, 180.0}, {-55.0, 37.1, 180.0001}, TCrossing::AtPole},
        {"nearly east, meeting after circling the Earth", {0.0, 0.0, 89.99}, {1.0, 0.0, 90.01}, TCrossing::BeyondTurn},
        {"nearly west, meeting after circling the Earth",
         {0.0, 0.0, 270.01},
         {1.0, 0.0, 269.99},
         TCrossing::BeyondTurn},
        {"nearly west, diverging: the far crossing is behind",
         {0.0, 0.0, 269.99},
         {1.0, 0.0, 270.01},
         TCrossing::BehindPoint2},
        {"same parallel, identical azimuth 90", {55.0, 37.0, 90.0}, {55.0, 38.0, 90.0}, TCrossing::Parallel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Intersect(c.c1, c.c2).code, c.code) << c.what;
        EXPECT_EQ(Intersect(c.c1, c.c2, kKrsA, kKrsB).code, c.code) << c.what << " (Krasovsky)";
    }
}

// The outputs are written only for a crossing ahead.
TEST(IntersectCourses, FailuresLeaveTheOutputAlone) {
    for (double az2 : {0.0, 90.0}) {
        const TIntersection r = Intersect({55.0, 37.0, 90.0}, {56.0, 38.0, az2});
        ASSERT_NE(r.code, TCrossing::Ahead);
        EXPECT_EQ(r.crossing.lat, -1.0);
        EXPECT_EQ(r.crossing.lon, -1.0);
    }
}

// The longitude (degrees, not brought into range) that the rhumb line from
// (lat1, lon1) at `azimuth` reaches at latitude `latDeg`, by GeographicLib:
// the distance is found by bisection on the unrolled latitude.
double UnrolledLongitudeAt(const GeographicLib::Rhumb& rhumb, double lat1, double lon1, double azimuth, double latDeg) {
    double near = 0.0;
    double far = 1e9;
    double lat2 = 0.0;
    double lon2 = 0.0;
    double area = 0.0;
    const unsigned mask =
        GeographicLib::Rhumb::LATITUDE | GeographicLib::Rhumb::LONGITUDE | GeographicLib::Rhumb::LONG_UNROLL;
    const double sense = latDeg > lat1 ? 1.0 : -1.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (near + far);
        rhumb.GenDirect(lat1, lon1, azimuth, mid, mask, lat2, lon2, area);
        (sense * (lat2 - latDeg) < 0.0 ? near : far) = mid;
    }
    rhumb.GenDirect(lat1, lon1, azimuth, near, mask, lat2, lon2, area);
    return lon2;
}

// Courses that are not parallel may still meet only after circling the
// Earth: the crossing is reported as such, with its unrolled longitude,
// where both rhumb lines reach it.
TEST(IntersectCourses, NearlyParallelCoursesMeetAfterCirclingTheEarth) {
    const GeographicLib::Rhumb rhumb(kWgsA, 1.0 - kWgsB / kWgsA);
    const struct {
        TCourse c1;
        TCourse c2;
        double sense;  // +1 the crossing lies east of point 1, -1 west
    } cases[] = {{{0.0, 0.0, 89.99}, {1.0, 0.0, 90.01}, 1.0}, {{0.0, 0.0, 270.01}, {1.0, 0.0, 269.99}, -1.0}};
    for (const auto& c : cases) {
        const TIntersection r = Intersect(c.c1, c.c2);
        ASSERT_EQ(r.code, TCrossing::BeyondTurn);
        const double latDeg = r.crossing.lat / 3600.0;
        const double lonDeg = r.crossing.lon / 3600.0;
        EXPECT_GT(c.sense * lonDeg, 360.0);
        EXPECT_GT(latDeg, 0.0);
        EXPECT_LT(latDeg, 1.0);
        // Both courses reach that latitude at that unrolled longitude. The
        // courses climb 0.00017 degrees of latitude per degree of longitude,
        // so 1e-5 degrees of longitude are about 2e-9 degrees of latitude.
        EXPECT_NEAR(UnrolledLongitudeAt(rhumb, c.c1.latDeg, c.c1.lonDeg, c.c1.azimuth, latDeg), lonDeg, 1e-5);
        EXPECT_NEAR(UnrolledLongitudeAt(rhumb, c.c2.latDeg, c.c2.lonDeg, c.c2.azimuth, latDeg), lonDeg, 1e-5);
    }
}

TEST(IntersectCourses, CoursesWindingIntoAPoleMeetThere) {
    TIntersection north = Intersect({55.0, 37.0, 0.0}, {55.0, 37.1, 359.9999});
    ASSERT_EQ(north.code, TCrossing::AtPole);
    EXPECT_EQ(north.crossing.lat, 324000.0);
    TIntersection south = Intersect({-55.0, 37.0, 180.0}, {-55.0, 37.1, 180.0001});
    ASSERT_EQ(south.code, TCrossing::AtPole);
    EXPECT_EQ(south.crossing.lat, -324000.0);
}

struct TRhumbCase {
    double latDeg;  // the crossing
    double lonDeg;
    double azimuth1;
    double distance1;  // from point 1 to the crossing (metres); negative: the crossing is behind point 1
    double azimuth2;
    double distance2;
    TCrossing code;
};

void PrintTo(const TRhumbCase& c, std::ostream* os) {
    *os << "crossing " << c.latDeg << " " << c.lonDeg << " courses " << c.azimuth1 << " " << c.azimuth2;
}

class IntersectionAgainstRhumb : public ::testing::TestWithParam<TRhumbCase> {};

// Both start points are placed with GeographicLib's rhumb lines so that their
// courses meet at a known point; the intersection must find that point.
TEST_P(IntersectionAgainstRhumb, FindsTheKnownCrossing) {
    const TRhumbCase& c = GetParam();
    for (const auto& [a, b] : {std::pair{kWgsA, kWgsB}, std::pair{kKrsA, kKrsB}}) {
        const GeographicLib::Rhumb rhumb(a, 1.0 - b / a);
        double lat1 = 0.0;
        double lon1 = 0.0;
        double lat2 = 0.0;
        double lon2 = 0.0;
        rhumb.Direct(c.latDeg, c.lonDeg, c.azimuth1 + 180.0, c.distance1, lat1, lon1);
        rhumb.Direct(c.latDeg, c.lonDeg, c.azimuth2 + 180.0, c.distance2, lat2, lon2);
        const TIntersection r = Intersect({lat1, lon1, c.azimuth1}, {lat2, lon2, c.azimuth2}, a, b);
        ASSERT_EQ(r.code, c.code) << lat1 << " " << lon1 << " / " << lat2 << " " << lon2;
        if (r.code == TCrossing::Ahead) {
            // Within a millimetre or so.
            EXPECT_NEAR(r.crossing.lat, c.latDeg * 3600.0, 3e-5);
            const double lonDiff = std::remainder(r.crossing.lon - c.lonDeg * 3600.0, 1296000.0);
            EXPECT_NEAR(lonDiff * std::cos(c.latDeg * std::numbers::pi / 180.0), 0.0, 3e-5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Crossings, IntersectionAgainstRhumb,
    ::testing::Values(TRhumbCase{55.0, 38.0, 30.0, 50000.0, 300.0, 80000.0, TCrossing::Ahead},
                      TRhumbCase{-33.5, -70.2, 135.0, 200000.0, 20.0, 150000.0, TCrossing::Ahead},
                      TRhumbCase{10.0, -5.0, 359.0, 1000000.0, 181.0, 900000.0, TCrossing::Ahead},
                      TRhumbCase{0.0, 0.0, 45.0, 30000.0, 315.0, 30000.0, TCrossing::Ahead},
                      TRhumbCase{75.0, 100.0, 60.0, 10000.0, 100.0, 5000.0, TCrossing::Ahead},
                      TRhumbCase{0.2, -0.1, 270.0, 40000.0, 350.0, 60000.0, TCrossing::Ahead},
                      // Across the 180th meridian from point 1, which lies east of it.
                      TRhumbCase{50.0, -179.5, 90.0, 150000.0, 10.0, 100000.0, TCrossing::Ahead},
                      TRhumbCase{50.0, 179.5, 270.0, 150000.0, 170.0, 100000.0, TCrossing::Ahead},
                      TRhumbCase{55.0, 38.0, 30.0, -50000.0, 300.0, 80000.0, TCrossing::BehindPoint1},
                      TRhumbCase{55.0, 38.0, 30.0, 50000.0, 300.0, -80000.0, TCrossing::BehindPoint2},
                      TRhumbCase{55.0, 38.0, 30.0, -50000.0, 300.0, -80000.0, TCrossing::BehindPoint2}));

// A sweep of latitudes and course pairs: the crossing is found within a
// millimetre of where GeographicLib's rhumb lines meet.
TEST(IntersectCourses, MatchesRhumbCrossingsEverywhere) {
    const GeographicLib::Rhumb rhumb(kWgsA, 1.0 - kWgsB / kWgsA);
    double worst = 0.0;
    for (double lat = -80.0; lat <= 80.0; lat += 10.0) {
        for (double az1 = 5.0; az1 < 360.0; az1 += 37.0) {
            for (double az2 = 3.0; az2 < 360.0; az2 += 41.0) {
                if (std::fabs(std::remainder(az1 - az2, 180.0)) < 5.0) {
                    continue;  // nearly parallel: a tiny change moves the crossing far
                }
                double lat1 = 0.0;
                double lon1 = 0.0;
                double lat2 = 0.0;
                double lon2 = 0.0;
                rhumb.Direct(lat, 20.0, az1 + 180.0, 300000.0, lat1, lon1);
                rhumb.Direct(lat, 20.0, az2 + 180.0, 200000.0, lat2, lon2);
                const TIntersection r = Intersect({lat1, lon1, az1}, {lat2, lon2, az2});
                ASSERT_EQ(r.code, TCrossing::Ahead) << lat << " " << az1 << " " << az2;
                double s12 = 0.0;
                double azi12 = 0.0;
                rhumb.Inverse(lat, 20.0, r.crossing.lat / 3600.0, r.crossing.lon / 3600.0, s12, azi12);
                worst = std::max(worst, s12);
            }
        }
    }
    std::cout << "[ measured ] worst crossing error against rhumb lines: " << worst << " m\n";
    EXPECT_LT(worst, 1e-3);
}

TEST(IntersectCourses, CrossingTheAntimeridianKeepsLongitudeContinuous) {
    // Point 1 at 179 E going east, point 2 at 179 W going south: they meet at
    // 179 W on point 1's parallel, returned as 181 E (not brought into range).
    const TIntersection east = Intersect({50.0, 179.0, 90.0}, {51.0, -179.0, 180.0});
    ASSERT_EQ(east.code, TCrossing::Ahead);
    EXPECT_NEAR(east.crossing.lat, 50.0 * 3600.0, 1e-4);
    EXPECT_NEAR(east.crossing.lon, 181.0 * 3600.0, 1e-4);
    // The mirror case: from 179 W going west to 179 E, returned as -181.
    const TIntersection west = Intersect({50.0, -179.0, 270.0}, {51.0, 179.0, 180.0});
    ASSERT_EQ(west.code, TCrossing::Ahead);
    EXPECT_NEAR(west.crossing.lon, -181.0 * 3600.0, 1e-4);
    // Near the zero meridian nothing is shifted: 0.1 E and 0.5 W.
    const TIntersection zero = Intersect({50.0, 0.1, 270.0}, {51.0, -0.5, 180.0});
    ASSERT_EQ(zero.code, TCrossing::Ahead);
    EXPECT_NEAR(zero.crossing.lon, -0.5 * 3600.0, 1e-4);
}

TEST(MercatorFrame, Point1IsTheOriginAndPointsRoundTrip) {
    const TMercatorFrame frame = MakeMercatorFrame(kWgsA, kWgsB, 55.0 * 3600.0, 37.0 * 3600.0);
    const TMercatorPoint origin = ToMercator(frame, 55.0 * 3600.0, 37.0 * 3600.0);
    EXPECT_EQ(origin.X, 0.0);
    EXPECT_EQ(origin.Y, 0.0);
    for (double lat : {-80.0, -30.0, 0.0, 12.5, 56.0, 84.0}) {
        const TMercatorPoint p = ToMercator(frame, lat * 3600.0, 40.0 * 3600.0);
        const TArcsecPoint back = FromMercator(frame, p.X, p.Y);
        EXPECT_NEAR(back.lat, lat * 3600.0, 1e-5) << lat;
        EXPECT_NEAR(back.lon, 40.0 * 3600.0, 1e-5) << lat;
    }
    // Ten plane units per metre east along point 1's parallel.
    const TMercatorPoint east = ToMercator(frame, 55.0 * 3600.0, 37.01 * 3600.0);
    const GeographicLib::Rhumb rhumb(kWgsA, 1.0 - kWgsB / kWgsA);
    double s12 = 0.0;
    double azi12 = 0.0;
    rhumb.Inverse(55.0, 37.0, 55.0, 37.01, s12, azi12);
    EXPECT_NEAR(east.Y / 10.0, s12, 1e-3);
}

TEST(CrossLines, ReportsParallelAndNonFiniteLinesAsNotFound) {
    EXPECT_FALSE(CrossLines({1.0, 0.0, -5.0}, {1.0, 0.0, 7.0}).found);
    EXPECT_FALSE(CrossLines({2.0, -1.0, 0.0}, {2.0, -1.0, 3.0}).found);
    EXPECT_FALSE(CrossLines({1.0, 1e-14, 0.0}, {1.0, 0.0, 1.0}).found);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(CrossLines({nan, -1.0, 0.0}, {1.0, 0.0, 1.0}).found);
    EXPECT_FALSE(CrossLines({1.0, -1.0, 1e308}, {-1.0, -1.0, -1e308}).found);
    const TLineCrossing c = CrossLines({1.0, 0.0, -5.0}, {0.0, 1.0, -7.0});
    ASSERT_TRUE(c.found);
    EXPECT_EQ(c.point.X, 5.0);
    EXPECT_EQ(c.point.Y, 7.0);
}

TEST(IntersectCourses, NonFiniteInputsGiveNoCrossing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf}) {
        EXPECT_EQ(Intersect({55.0, 37.0, v}, {56.0, 38.0, 180.0}).code, TCrossing::Parallel);
        EXPECT_EQ(Intersect({55.0, 37.0, 90.0}, {56.0, 38.0, v}).code, TCrossing::Parallel);
        EXPECT_EQ(Intersect({v, 37.0, 90.0}, {56.0, 38.0, 180.0}).code, TCrossing::Parallel);
        EXPECT_EQ(Intersect({55.0, 37.0, 90.0}, {56.0, v, 180.0}).code, TCrossing::Parallel);
    }
}

}  // namespace
}  // namespace orvanta
