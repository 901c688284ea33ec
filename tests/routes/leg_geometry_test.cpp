// The legs' geometry against GeographicLib: great circles (Meridox's
// geodesic) against Geodesic, rhumb lines against Rhumb (exact), on both
// ellipsoids, for legs short and long, across the 180th meridian and the
// equator, along a parallel and a meridian, and to a pole.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "routes/leg_geometry.h"
#include "routes/rhumb_line.h"

namespace orvanta::routes {
namespace {

struct TEllipsoidCase {
    const char* name;
    double a_m;
    double b_m;
};
const TEllipsoidCase kEllipsoids[] = {{"WGS 84", 6378137.0, 6356752.314245}, {"Krasovsky", 6378245.0, 6356863.0}};

struct TLegCase {
    const char* what;
    double lat1, lon1, lat2, lon2;  // degrees
};
const TLegCase kLegs[] = {
    {"a kilometre", 55.75, 37.62, 55.759, 37.62},
    {"Moscow - St Petersburg", 55.7558, 37.6173, 59.9386, 30.3141},
    {"across the 180th meridian", 64.73, 177.5, 66.0, -169.8},
    {"across the equator", -8.0, 115.0, 6.5, 124.0},
    {"along the equator", 0.0, 10.0, 0.0, 40.0},
    {"along a parallel", 60.0, 20.0, 60.0, 70.0},
    {"a hair off a parallel", 60.0, 20.0, 60.0000000001, 70.0},
    {"along a meridian", -30.0, 45.0, 50.0, 45.0},
    {"to the north pole", 80.0, 10.0, 90.0, 10.0},
    {"transcontinental", 55.97, 37.41, 40.64, -73.78},
    {"high latitude, long", 70.0, -150.0, 75.0, 100.0},
    {"9 000 km south", 50.0, 30.0, -30.0, 31.0},
};

double Arcsec(double deg) { return deg * 3600.0; }

// Difference of two courses, degrees, the short way round.
double CourseApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

TWaypoint Point(double lat, double lon) { return TWaypoint{"", Arcsec(lat), Arcsec(lon), {}, {}}; }

TEST(LegGeometryTest, GreatCircleLegsAgreeWithGeographicLib) {
    double worstLength_m = 0.0, worstCourse_deg = 0.0, worstMid_m = 0.0;
    for (const TEllipsoidCase& e : kEllipsoids) {
        const GeographicLib::Geodesic geod(e.a_m, (e.a_m - e.b_m) / e.a_m);
        for (const TLegCase& c : kLegs) {
            SCOPED_TRACE(std::string(e.name) + ", " + c.what);
            const TLegGeometry leg =
                LegGeometry(Point(c.lat1, c.lon1), Point(c.lat2, c.lon2), TLegCourse::GreatCircle, e.a_m, e.b_m);
            double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
            geod.Inverse(c.lat1, c.lon1, c.lat2, c.lon2, s12, azi1, azi2);
            ASSERT_FALSE(leg.zeroLength);
            EXPECT_NEAR(leg.length_m, s12, 0.002);
            // Meridox's azimuths: 0.002" up to 10 000 km.
            EXPECT_LE(CourseApart(leg.courseInitialDeg, azi1), 0.01 / 3600.0);
            EXPECT_LE(CourseApart(leg.courseFinalDeg, azi2), 0.01 / 3600.0);
            EXPECT_GE(leg.courseInitialDeg, 0.0);
            EXPECT_LT(leg.courseInitialDeg, 360.0);
            double midLat = 0.0, midLon = 0.0;
            geod.Direct(c.lat1, c.lon1, azi1, s12 / 2.0, midLat, midLon);
            double apart_m = 0.0;
            geod.Inverse(leg.midLatArcsec / 3600.0, leg.midLonArcsec / 3600.0, midLat, midLon, apart_m);
            EXPECT_LE(apart_m, 0.02);
            EXPECT_LE(std::fabs(leg.midLonArcsec), 648000.0);
            worstLength_m = std::max(worstLength_m, std::fabs(leg.length_m - s12));
            worstCourse_deg = std::max(
                {worstCourse_deg, CourseApart(leg.courseInitialDeg, azi1), CourseApart(leg.courseFinalDeg, azi2)});
            worstMid_m = std::max(worstMid_m, apart_m);
        }
    }
    std::cout << "great circle vs GeographicLib: length " << worstLength_m * 1000.0 << " mm, course "
              << worstCourse_deg * 3600.0 << "\", middle " << worstMid_m * 1000.0 << " mm\n";
}

TEST(LegGeometryTest, RhumbLegsAgreeWithGeographicLib) {
    double worstLength_m = 0.0, worstCourse_deg = 0.0, worstMid_m = 0.0;
    for (const TEllipsoidCase& e : kEllipsoids) {
        const GeographicLib::Rhumb rhumb(e.a_m, (e.a_m - e.b_m) / e.a_m, true);
        const GeographicLib::Geodesic geod(e.a_m, (e.a_m - e.b_m) / e.a_m);
        for (const TLegCase& c : kLegs) {
            SCOPED_TRACE(std::string(e.name) + ", " + c.what);
            const TLegGeometry leg =
                LegGeometry(Point(c.lat1, c.lon1), Point(c.lat2, c.lon2), TLegCourse::Rhumb, e.a_m, e.b_m);
            double s12 = 0.0, azi12 = 0.0;
            rhumb.Inverse(c.lat1, c.lon1, c.lat2, c.lon2, s12, azi12);
            ASSERT_FALSE(leg.zeroLength);
            EXPECT_NEAR(leg.length_m, s12, 1e-6 * std::max(1.0, s12 / 1e6));
            EXPECT_LE(CourseApart(leg.courseInitialDeg, azi12), 1e-9);
            EXPECT_EQ(leg.courseFinalDeg, leg.courseInitialDeg);
            double midLat = 0.0, midLon = 0.0;
            rhumb.Direct(c.lat1, c.lon1, azi12, s12 / 2.0, midLat, midLon);
            double apart_m = 0.0;
            geod.Inverse(leg.midLatArcsec / 3600.0, leg.midLonArcsec / 3600.0, midLat, midLon, apart_m);
            EXPECT_LE(apart_m, 1e-6);
            worstLength_m = std::max(worstLength_m, std::fabs(leg.length_m - s12));
            worstCourse_deg = std::max(worstCourse_deg, CourseApart(leg.courseInitialDeg, azi12));
            worstMid_m = std::max(worstMid_m, apart_m);
        }
    }
    std::cout << "rhumb line vs GeographicLib: length " << worstLength_m * 1e6 << " um, course "
              << worstCourse_deg * 3600.0 * 1e6 << " micro-arcsec, middle " << worstMid_m * 1e6 << " um\n";
}

TEST(LegGeometryTest, ARhumbLineKeepsItsCourseAndTheGreatCircleIsShorter) {
    // Moscow to New York: the orthodrome leaves far north of the loxodrome's
    // course and arrives heading south-west.
    const TWaypoint moscow = Point(55.97, 37.41);
    const TWaypoint newYork = Point(40.64, -73.78);
    const TLegGeometry gc = LegGeometry(moscow, newYork, TLegCourse::GreatCircle, 6378137.0, 6356752.314245);
    const TLegGeometry rl = LegGeometry(moscow, newYork, TLegCourse::Rhumb, 6378137.0, 6356752.314245);
    EXPECT_LT(gc.length_m, rl.length_m - 500e3);
    EXPECT_GT(gc.courseInitialDeg, 300.0);
    EXPECT_GT(gc.courseFinalDeg, 180.0);
    EXPECT_LT(gc.courseFinalDeg, 240.0);
    EXPECT_GT(rl.courseInitialDeg, 250.0);
    EXPECT_LT(rl.courseInitialDeg, 265.0);
}

TEST(LegGeometryTest, PointsWithinAHairHaveNoCourse) {
    const TWaypoint p = Point(55.0, 37.0);
    TWaypoint q = p;
    q.latArcsec += 0.004;
    for (const TLegCourse kind : {TLegCourse::GreatCircle, TLegCourse::Rhumb}) {
        const TLegGeometry leg = LegGeometry(p, q, kind, 6378137.0, 6356752.314245);
        EXPECT_TRUE(leg.zeroLength);
        EXPECT_EQ(leg.length_m, 0.0);
        EXPECT_EQ(leg.midLatArcsec, p.latArcsec);
    }
}

TEST(RhumbLineTest, OnASphereTheLoxodromeIsMercatorsStraightLine) {
    // On a sphere of radius R the course is atan2(dlon, dpsi) with psi the
    // Mercator ordinate ln tan(45° + phi/2), the length R dphi / cos(course).
    const double R = 6371000.0;
    const double phi1 = 10.0, phi2 = 50.0, dlon = 60.0;
    const auto psi = [](double deg) { return std::log(std::tan(M_PI / 4.0 + deg * M_PI / 360.0)); };
    const double course = std::atan2(dlon * M_PI / 180.0, psi(phi2) - psi(phi1));
    const double length = R * (phi2 - phi1) * M_PI / 180.0 / std::cos(course);
    const TRhumbInverse line = RhumbInverse(Arcsec(phi1), 0.0, Arcsec(phi2), Arcsec(dlon), R, R);
    EXPECT_NEAR(line.courseDeg, course * 180.0 / M_PI, 1e-12);
    EXPECT_NEAR(line.length_m, length, 1e-6);
}

}  // namespace
}  // namespace orvanta::routes
