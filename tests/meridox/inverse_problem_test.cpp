// fnDMPU: coincident points, the special lines, the ±180° meridian, the
// round trip through fnLatLon, and near-antipodal points.
#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "meridox_calls.h"

namespace orvanta::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(InverseProblem, PointsWithinFiveMilliarcsecondsAreOnePoint) {
    struct Pair {
        double lat1, lon1, lat2, lon2;
    };
    for (const Pair& p : std::vector<Pair>{{0.0, 0.0, 0.0, 0.0},
                                           {200000.0, 30000.0, 200000.004, 30000.004},
                                           {-100000.0, 648000.0, -100000.0049, 647999.9951}}) {
        const InverseResult r = inverse(kWgs84, p.lat1, p.lon1, p.lat2, p.lon2);
        EXPECT_EQ(r.azi1_deg, 360.0);
        EXPECT_EQ(r.azi2_deg, 360.0);
        EXPECT_EQ(r.s12_m, 0.0);
    }
}

TEST(InverseProblem, SixMilliarcsecondsApartIsALine) {
    const InverseResult north = inverse(kWgs84, 200000.0, 30000.0, 200000.006, 30000.0);
    EXPECT_NEAR(north.s12_m, 0.185, 0.012);
    EXPECT_NEAR(north.azi1_deg, 360.0, 1e-9);
    const InverseResult east = inverse(kWgs84, 0.0, 30000.0, 0.0, 30000.006);
    EXPECT_NEAR(east.s12_m, 0.186, 0.012);
    EXPECT_NEAR(east.azi1_deg, 90.0, 1e-9);
    EXPECT_NEAR(east.azi2_deg, 270.0, 1e-9);
}

struct SpecialLine {
    const char* what;
    double lat1, lon1, lat2, lon2;  // arcseconds
    double azi1_deg, azi2_deg;      // expected
    double tolerance_deg;
};

TEST(InverseProblem, MeridianAndEquatorLines) {
    const std::vector<SpecialLine> lines = {
        {"north along a meridian", 0.0, 0.0, 36000.0, 0.0, 360.0, 180.0, 1e-11},
        {"north at 50 E", 100000.0, 180000.0, 200000.0, 180000.0, 360.0, 180.0, 1e-11},
        {"south along a meridian", 36000.0, 0.0, 0.0, 0.0, 180.0, 0.0, 1e-10},
        {"east along the equator", 0.0, 0.0, 0.0, 36000.0, 90.0, 270.0, 1e-10},
        {"west along the equator", 0.0, 36000.0, 0.0, 0.0, 270.0, 90.0, 1e-10},
        {"east across 180", 0.0, 648000.0 - 10.0, 0.0, -648000.0 + 10.0, 90.0, 270.0, 1e-10},
        {"west across 180", 0.0, -648000.0 + 10.0, 0.0, 648000.0 - 10.0, 270.0, 90.0, 1e-10},
    };
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        for (const SpecialLine& l : lines) {
            const InverseResult r = inverse(e, l.lat1, l.lon1, l.lat2, l.lon2);
            EXPECT_NEAR(azimuth_difference_deg(r.azi1_deg, l.azi1_deg), 0.0, l.tolerance_deg)
                << e.name << ": " << l.what;
            EXPECT_NEAR(azimuth_difference_deg(r.azi2_deg, l.azi2_deg), 0.0, l.tolerance_deg)
                << e.name << ": " << l.what;
            EXPECT_GT(r.azi1_deg, 0.0);
            EXPECT_LE(r.azi1_deg, 360.0);
            EXPECT_GT(r.azi2_deg, 0.0);
            EXPECT_LE(r.azi2_deg, 360.0);
        }
    }
}

TEST(InverseProblem, LinesAcross180AreTheShortOnes) {
    const InverseResult r = inverse(kWgs84, 0.0, 648000.0 - 10.0, 0.0, -648000.0 + 10.0);
    const double twenty_arcsec_of_equator_m = kWgs84.a_m * 20.0 / 206264.806247;
    EXPECT_NEAR(r.s12_m, twenty_arcsec_of_equator_m, 0.012);

    const GeographicLib::Geodesic geod(kWgs84.a_m, kWgs84.flattening());
    double s12 = 0.0;
    geod.Inverse(60.0, 179.99, 60.01, -179.99, s12);
    const InverseResult high = inverse(kWgs84, 216000.0, 179.99 * 3600.0, 216036.0, -179.99 * 3600.0);
    EXPECT_NEAR(high.s12_m, s12, 0.012);
}

TEST(InverseProblem, RoundTripThroughTheDirectProblem) {
    struct Line {
        double lat_deg, lon_deg, azi_deg, s_m;
    };
    const std::vector<Line> lines = {
        {55.75, 37.6, 45.0, 1000000.0}, {-33.9, 18.4, 290.0, 7000000.0}, {0.0, 0.0, 10.0, 5000000.0},
        {10.0, 179.5, 100.0, 300000.0}, {-70.0, -60.0, 170.0, 2500.0},   {80.0, 20.0, 359.0, 9000000.0},
        {30.0, 100.0, 200.0, 15.0},     {-5.0, -40.0, 95.0, 12000000.0},
    };
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        for (const Line& l : lines) {
            const double lat1 = l.lat_deg * kArcsecPerDeg;
            const double lon1 = l.lon_deg * kArcsecPerDeg;
            const DirectResult d = direct(e, lat1, lon1, l.azi_deg, l.s_m);
            const InverseResult r = inverse(e, lat1, lon1, d.lat2_arcsec, d.lon2_arcsec);
            // The direct series misses the end point by up to 13 mm (along
            // and across the line); the inverse problem measures the line
            // to that point. Both show in the round trip.
            EXPECT_NEAR(r.s12_m, l.s_m, 0.015) << e.name << " az " << l.azi_deg << " s " << l.s_m;
            const double azi_tolerance_arcsec = std::max(0.001, 0.015 / l.s_m * 206265.0);
            EXPECT_NEAR(azimuth_difference_deg(r.azi1_deg, l.azi_deg) * 3600.0, 0.0, azi_tolerance_arcsec)
                << e.name << " az " << l.azi_deg << " s " << l.s_m;
            EXPECT_NEAR(azimuth_difference_deg(r.azi2_deg, d.azi2_deg) * 3600.0, 0.0, azi_tolerance_arcsec)
                << e.name << " az " << l.azi_deg << " s " << l.s_m;
        }
    }
}

// How far, metres, the line that fnLatLon draws from (lat1, lon1) with the
// given azimuth and length ends from (lat2, lon2).
double line_miss_m(const Ellipsoid& e, double lat1_arcsec, double lon1_arcsec, double azi_deg, double s_m,
                   double lat2_arcsec, double lon2_arcsec) {
    const GeographicLib::Geodesic geod(e.a_m, e.flattening());
    const DirectResult d = direct(e, lat1_arcsec, lon1_arcsec, azi_deg, s_m);
    double miss_m = 0.0;
    geod.Inverse(lat2_arcsec / kArcsecPerDeg, lon2_arcsec / kArcsecPerDeg, d.lat2_arcsec / kArcsecPerDeg,
                 d.lon2_arcsec / kArcsecPerDeg, miss_m);
    return miss_m;
}

// Where the iteration cannot settle (or settles on a line that misses) the
// line is searched for: its length is GeographicLib's to the millimetre and
// the lines drawn with its two azimuths reach the other point.
TEST(InverseProblem, NearlyAntipodalPointsGetTheShortestLine) {
    struct Pair {
        const char* what;
        double lat1, lon1, lat2, lon2;
    };
    const std::vector<Pair> pairs = {
        {"antipodal on the equator", 0.0, 0.0, 0.0, 648000.0},
        {"179.5 degrees apart on the equator", 0.0, 0.0, 0.0, 646200.0},
        {"antipodal off the equator", 162000.0, 36000.0, -162000.0, -612000.0},
        {"antipodal near a pole", -320000.0, 10000.0, 320000.0, 658000.0},
        {"pole to pole", 324000.0, 0.0, -324000.0, 0.0},
        {"nearly antipodal", 36000.0, 0.0, -36720.0, 647000.0},
        {"a metre from the antipode", 100000.0, 0.0, -100000.03, 648000.0},
        {"across the equator, 0.2 degrees short", 1800.0, 20000.0, -3600.0, -628720.0},
    };
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        const GeographicLib::Geodesic geod(e.a_m, e.flattening());
        for (const Pair& p : pairs) {
            const InverseResult r = inverse(e, p.lat1, p.lon1, p.lat2, p.lon2);
            double s12 = 0.0;
            geod.Inverse(p.lat1 / kArcsecPerDeg, p.lon1 / kArcsecPerDeg, p.lat2 / kArcsecPerDeg, p.lon2 / kArcsecPerDeg,
                         s12);
            EXPECT_NEAR(r.s12_m, s12, 0.002) << e.name << ": " << p.what;
            EXPECT_LT(line_miss_m(e, p.lat1, p.lon1, r.azi1_deg, r.s12_m, p.lat2, p.lon2), 0.015)
                << e.name << ": " << p.what;
            EXPECT_LT(line_miss_m(e, p.lat2, p.lon2, r.azi2_deg, r.s12_m, p.lat1, p.lon1), 0.015)
                << e.name << ": " << p.what;
            EXPECT_GT(r.azi1_deg, 0.0) << p.what;
            EXPECT_LE(r.azi1_deg, 360.0 + 1e-10) << p.what;
            EXPECT_GT(r.azi2_deg, 0.0) << p.what;
            EXPECT_LE(r.azi2_deg, 360.0 + 1e-10) << p.what;
        }
    }
}

TEST(InverseProblem, OfEquallyShortLinesTheNorthernOne) {
    // Exact antipodes on the equator: the half meridians over either pole
    // are equally short; the one over the north pole is reported.
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        const InverseResult r = inverse(e, 0.0, 0.0, 0.0, 648000.0);
        EXPECT_NEAR(azimuth_difference_deg(r.azi1_deg, 0.0), 0.0, 1e-6) << e.name;
        EXPECT_NEAR(azimuth_difference_deg(r.azi2_deg, 0.0), 0.0, 1e-6) << e.name;
        // Two points on the equator in the antipodal zone: of the two
        // mirror-image lines, the one leaving northwards.
        const InverseResult west = inverse(e, 0.0, 100000.0, 0.0, 100000.0 - 646920.0);
        EXPECT_GT(west.azi1_deg, 270.0) << e.name;
        const InverseResult east = inverse(e, 0.0, 100000.0, 0.0, 100000.0 + 646920.0);
        EXPECT_LT(east.azi1_deg, 90.0) << e.name;
    }
    // Exact antipodes off the equator: the half meridian over the pole on
    // point 1's side.
    const InverseResult north = inverse(kWgs84, 200000.0, 0.0, -200000.0, 648000.0);
    EXPECT_NEAR(azimuth_difference_deg(north.azi1_deg, 0.0), 0.0, 1e-6);
    const InverseResult south = inverse(kWgs84, -200000.0, 0.0, 200000.0, 648000.0);
    EXPECT_NEAR(azimuth_difference_deg(south.azi1_deg, 180.0), 0.0, 1e-6);
}

// A point at a pole lies on the meridian of its longitude, as the limit of
// points approaching the pole along it (GeographicLib's convention): the
// azimuths at a pole are measured from that meridian, a line from a pole
// leaves it with the reverse azimuth pointing back at the pole, and lines
// drawn with the azimuths reach the other point. Exact antipodes near a pole
// are joined along the meridian.
TEST(InverseProblem, PolePointsFollowTheMeridianOfTheirLongitude) {
    struct Pair {
        double lat1, lon1, lat2, lon2;  // degrees
    };
    const std::vector<Pair> pairs = {
        {90.0, 0.0, 0.0, 10.0},       {-90.0, 0.0, 0.0, 10.0},     {0.0, 10.0, 90.0, 0.0},
        {0.0, 10.0, -90.0, 0.0},      {90.0, 20.0, 0.0, 50.0},     {-90.0, 20.0, 0.0, 50.0},
        {0.0, 50.0, 90.0, 20.0},      {0.0, 50.0, -90.0, 20.0},    {90.0, 30.0, 45.0, -100.0},
        {-90.0, -60.0, -30.0, 170.0}, {60.0, 120.0, 90.0, -45.0},  {-75.0, 5.0, -90.0, 95.0},
        {90.0, 0.0, -90.0, 180.0},    {90.0, 0.0, -90.0, 0.0},     {90.0, 30.0, -90.0, 100.0},
        {-90.0, 30.0, 90.0, 100.0},   {90.0, 0.0, 89.5, 100.0},    {-89.5, 10.0, -90.0, 200.0},
        {89.99, 10.0, -89.99, 190.0}, {-89.5, -30.0, 89.5, 150.0}, {85.0, 0.0, -85.0, 180.0},
        {-60.0, 40.0, 60.0, -140.0},
    };
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        const GeographicLib::Geodesic geod(e.a_m, e.flattening());
        for (const Pair& p : pairs) {
            const double lat1 = p.lat1 * kArcsecPerDeg;
            const double lon1 = p.lon1 * kArcsecPerDeg;
            const double lat2 = p.lat2 * kArcsecPerDeg;
            const double lon2 = p.lon2 * kArcsecPerDeg;
            const InverseResult r = inverse(e, lat1, lon1, lat2, lon2);
            double s12 = 0.0;
            double azi1 = 0.0;
            double azi2 = 0.0;
            geod.Inverse(p.lat1, p.lon1, p.lat2, p.lon2, s12, azi1, azi2);
            const auto where = e.name + ": " + std::to_string(p.lat1) + " " + std::to_string(p.lon1) + " to " +
                               std::to_string(p.lat2) + " " + std::to_string(p.lon2);
            EXPECT_NEAR(r.s12_m, s12, 0.0017) << where;
            EXPECT_NEAR(azimuth_difference_deg(r.azi1_deg, azi1), 0.0, 1e-8) << where;
            EXPECT_NEAR(azimuth_difference_deg(r.azi2_deg, azi2 + 180.0), 0.0, 1e-8) << where;
            EXPECT_GT(r.azi1_deg, 0.0) << where;
            EXPECT_GT(r.azi2_deg, 0.0) << where;
            if (s12 > 0.0) {
                EXPECT_LT(line_miss_m(e, lat1, lon1, r.azi1_deg, r.s12_m, lat2, lon2), 0.012) << where;
                EXPECT_LT(line_miss_m(e, lat2, lon2, r.azi2_deg, r.s12_m, lat1, lon1), 0.012) << where;
            }
        }
    }
}

// Random pairs within a degree or two of each other's antipode, exact
// antipodes among them: the distance meets the accuracy of ordinary lines.
TEST(InverseProblem, AgreesWithGeographicLibNearTheAntipode) {
    std::mt19937_64 random(1993);
    std::uniform_real_distribution<double> latitude(-90.0, 90.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        const GeographicLib::Geodesic geod(e.a_m, e.flattening());
        double worst_distance_m = 0.0;
        double worst_miss_m = 0.0;
        int pairs = 0;
        for (int i = 0; i < 6000; ++i) {
            const double spread_deg = i % 3 == 0 ? 0.01 : (i % 3 == 1 ? 0.3 : 2.0);
            // Whole milliarcseconds, so that exact antipodes stay exact.
            const auto arcsec = [](double deg) { return std::round(deg * 3600e3) / 1e3; };
            const double lat1 = arcsec(latitude(random));
            const double lon1 = arcsec(longitude(random));
            double lat2 = -lat1 + arcsec(spread_deg * unit(random));
            double lon2 = lon1 + 648000.0 + arcsec(spread_deg * unit(random));
            if (i % 10 == 0) {
                lat2 = -lat1;
                lon2 = lon1 + 648000.0;
            }
            if (std::fabs(lat2) > 324000.0) continue;
            ++pairs;
            const InverseResult r = inverse(e, lat1, lon1, lat2, lon2);
            double s12 = 0.0;
            geod.Inverse(lat1 / kArcsecPerDeg, lon1 / kArcsecPerDeg, lat2 / kArcsecPerDeg, lon2 / kArcsecPerDeg, s12);
            worst_distance_m = std::max(worst_distance_m, std::fabs(r.s12_m - s12));
            worst_miss_m = std::max({worst_miss_m, line_miss_m(e, lat1, lon1, r.azi1_deg, r.s12_m, lat2, lon2),
                                     line_miss_m(e, lat2, lon2, r.azi2_deg, r.s12_m, lat1, lon1)});
        }
        std::printf("%s, %d pairs near the antipode: distance %.2f mm, lines miss by %.1f mm\n", e.name.c_str(), pairs,
                    worst_distance_m * 1000.0, worst_miss_m * 1000.0);
        EXPECT_LT(worst_distance_m, 0.002) << e.name;
        EXPECT_LT(worst_miss_m, 0.015) << e.name;
    }
}

TEST(InverseProblem, SlowLinesNearTheAntipodeStillSettle) {
    // A degree or two from the antipode the iteration needs tens to
    // hundreds of passes, but it settles and the line is exact.
    struct Pair {
        double lat1_deg, lon1_deg, lat2_deg, lon2_deg;
    };
    const GeographicLib::Geodesic geod(kWgs84.a_m, kWgs84.flattening());
    for (const Pair& p :
         {Pair{30.0, 0.0, -30.5, 179.6}, Pair{60.0, 0.0, -59.7, 179.9}, Pair{10.0, 0.0, -12.0, 178.0}}) {
        double s12 = 0.0;
        double azi1 = 0.0;
        double azi2 = 0.0;
        geod.Inverse(p.lat1_deg, p.lon1_deg, p.lat2_deg, p.lon2_deg, s12, azi1, azi2);
        const InverseResult r = inverse(kWgs84, p.lat1_deg * kArcsecPerDeg, p.lon1_deg * kArcsecPerDeg,
                                        p.lat2_deg * kArcsecPerDeg, p.lon2_deg * kArcsecPerDeg);
        EXPECT_NEAR(r.s12_m, s12, 0.003) << p.lat1_deg << " to " << p.lat2_deg;
        EXPECT_NEAR(azimuth_difference_deg(r.azi1_deg, azi1) * 3600.0, 0.0, 0.002) << p.lat1_deg;
    }
}

TEST(InverseProblem, AnyTwoPointsGiveAFiniteLine) {
    // Over the whole globe, antipodes and poles included, the answer is
    // always finite, with azimuths in (0, 360] and at most half a meridian.
    std::mt19937_64 random(404);
    std::uniform_real_distribution<double> latitude(-324000.0, 324000.0);
    std::uniform_real_distribution<double> longitude(-648000.0, 648000.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        double lat1 = latitude(random);
        double lon1 = longitude(random);
        double lat2 = latitude(random);
        double lon2 = longitude(random);
        if (i % 4 == 1) {  // near the antipode of point 1
            lat2 = -lat1 + 7200.0 * (unit(random) - 0.5);
            lon2 = lon1 + 648000.0 + 7200.0 * (unit(random) - 0.5);
        } else if (i % 4 == 2) {  // a pole
            lat1 = unit(random) < 0.5 ? 324000.0 : -324000.0;
        }
        const InverseResult r = inverse(i % 2 ? kWgs84 : kKrasovsky, lat1, lon1, lat2, lon2);
        ASSERT_TRUE(std::isfinite(r.azi1_deg) && std::isfinite(r.azi2_deg) && std::isfinite(r.s12_m))
            << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
        // The rounded 2π times the rounded degree factor is 360.0000000000091.
        ASSERT_GT(r.azi1_deg, 0.0);
        ASSERT_LE(r.azi1_deg, 360.0 + 1e-10);
        ASSERT_GT(r.azi2_deg, 0.0);
        ASSERT_LE(r.azi2_deg, 360.0 + 1e-10);
        ASSERT_GE(r.s12_m, 0.0);
        ASSERT_LT(r.s12_m, 20.01e6);
    }
}

// A non-finite argument ends the iteration at once (the convergence test
// fails on not-a-number) and comes back as a non-finite line.
TEST(InverseProblem, NotANumberOrInfiniteArgumentsGiveNoPlausibleLine) {
    for (int slot = 0; slot < 6; ++slot) {
        for (const double value : {kNaN, kInf, -kInf}) {
            double args[6] = {200000.0, 10000.0, 100000.0, 50000.0, kWgs84.a_m, kWgs84.b_m};
            args[slot] = value;
            InverseResult r{};
            fnDMPU(args[0], args[1], args[2], args[3], args[4], args[5], &r.azi1_deg, &r.azi2_deg, &r.s12_m);
            EXPECT_FALSE(std::isfinite(r.s12_m) && std::isfinite(r.azi1_deg) && std::isfinite(r.azi2_deg))
                << "argument " << slot << " = " << value;
        }
    }
}

}  // namespace
}  // namespace orvanta::test
