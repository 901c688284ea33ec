// fnLatLon: fixed answers, the special lines, and what GeographicLib says.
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

// Distance in metres between the end point of fnLatLon and GeographicLib's.
double end_point_error_m(const Ellipsoid& e, double lat_deg, double lon_deg, double azi_deg, double s_m) {
    const GeographicLib::Geodesic geod(e.a_m, e.flattening());
    const DirectResult r = direct(e, lat_deg * kArcsecPerDeg, lon_deg * kArcsecPerDeg, azi_deg, s_m);
    double lat2 = 0.0;
    double lon2 = 0.0;
    geod.Direct(lat_deg, lon_deg, azi_deg, s_m, lat2, lon2);
    double error_m = 0.0;
    geod.Inverse(lat2, lon2, r.lat2_arcsec / kArcsecPerDeg, r.lon2_arcsec / kArcsecPerDeg, error_m);
    return error_m;
}

TEST(DirectProblem, LengthsBelowOneMillimetreReturnTheStartPoint) {
    for (const double s_m : {0.0, 0.0009, -5.0, -kInf, kNaN}) {
        const DirectResult r = direct(kWgs84, 200000.0, -10000.0, 33.0, s_m);
        EXPECT_EQ(r.lat2_arcsec, 200000.0) << "s = " << s_m;
        EXPECT_EQ(r.lon2_arcsec, -10000.0) << "s = " << s_m;
        EXPECT_EQ(r.azi2_deg, 0.0) << "s = " << s_m;
    }
}

TEST(DirectProblem, DueEastAlongTheEquatorKeepsLatitudeZero) {
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        for (const double s_m : {1.0, 1000.0, 100000.0, 1000000.0}) {
            const DirectResult r = direct(e, 0.0, 36000.0, 90.0, s_m);
            EXPECT_NEAR(r.lat2_arcsec, 0.0, 1e-8) << e.name << " s = " << s_m;
            const double expected_lon = 36000.0 + s_m / e.a_m * 180.0 / M_PI * 3600.0;
            // The series in e² stops at e⁶ (about 4e-11 of the longitude
            // difference); the two rounded radian factors move 36000″ by 3e-8″.
            EXPECT_NEAR(r.lon2_arcsec, expected_lon, 1e-7 + 1e-10 * (expected_lon - 36000.0))
                << e.name << " s = " << s_m;
            EXPECT_NEAR(r.azi2_deg, 270.0, 1e-10) << e.name << " s = " << s_m;
        }
    }
}

TEST(DirectProblem, DueNorthKeepsTheMeridianAndPointsBackSouth) {
    for (const double lat_deg : {-60.0, 0.0, 45.0}) {
        const DirectResult r = direct(kWgs84, lat_deg * kArcsecPerDeg, 90000.0, 0.0, 500000.0);
        // Unchanged but for the round trip through the two rounded factors.
        EXPECT_NEAR(r.lon2_arcsec, 90000.0, 1e-7) << "lat " << lat_deg;
        EXPECT_NEAR(r.azi2_deg, 180.0, 1e-11) << "lat " << lat_deg;
        EXPECT_LT(end_point_error_m(kWgs84, lat_deg, 25.0, 0.0, 500000.0), 0.012);
    }
}

TEST(DirectProblem, DueSouthPointsBackJustBelow360) {
    // 180 × 0.01745329251994 falls just short of π: the line leans a hair
    // east of south and the reverse azimuth stays just below 360°.
    const DirectResult r = direct(kWgs84, 180000.0, 90000.0, 180.0, 500000.0);
    EXPECT_GT(r.azi2_deg, 359.9999999999);
    EXPECT_LT(r.azi2_deg, 360.0);
    EXPECT_NEAR(r.lon2_arcsec, 90000.0, 1e-6);
    EXPECT_LT(end_point_error_m(kWgs84, 50.0, 25.0, 180.0, 500000.0), 0.012);
}

TEST(DirectProblem, AgreesWithGeographicLibOnSpecialStarts) {
    struct Line {
        double lat_deg, lon_deg, azi_deg, s_m;
    };
    const std::vector<Line> lines = {
        {0.0, 0.0, 30.0, 2000000.0},  // start on the equator: its own branch
        {0.0, 10.0, 200.0, 800000.0},    {0.0, -50.0, 135.0, 9000000.0},
        {-0.0001, 0.0, 30.0, 2000000.0},  // just off the equator: the general branch
        {89.9, 0.0, 120.0, 50000.0},      // over the pole region
        {-89.0, 0.0, 10.0, 300000.0},     // across the south pole
        {45.0, 179.9, 90.0, 50000.0},     // across the ±180° meridian
    };
    for (const Ellipsoid& e : {kWgs84, kKrasovsky})
        for (const Line& l : lines)
            EXPECT_LT(end_point_error_m(e, l.lat_deg, l.lon_deg, l.azi_deg, l.s_m), 0.012)
                << e.name << " from " << l.lat_deg << ", " << l.lon_deg << " az " << l.azi_deg;
}

TEST(DirectProblem, CrossingThe180MeridianGivesUnwrappedLongitudes) {
    const DirectResult east = direct(kWgs84, 0.0, 648000.0 - 10.0, 90.0, 1000.0);
    EXPECT_GT(east.lon2_arcsec, 648000.0);
    const DirectResult west = direct(kWgs84, 0.0, -648000.0 + 10.0, 270.0, 1000.0);
    EXPECT_LT(west.lon2_arcsec, -648000.0);
}

TEST(DirectProblem, CentimetreLengthsStayBesideTheStart) {
    // The series leaves a residual of up to about 11 mm; below it the arc
    // would come out negative and the end point land on the far side.
    const GeographicLib::Geodesic geod(kWgs84.a_m, kWgs84.flattening());
    for (const double s_m : {0.001, 0.002, 0.005, 0.0113, 0.02}) {
        double farthest_m = 0.0;
        for (double lat_deg = -89.5; lat_deg <= 89.5; lat_deg += 2.5) {
            for (double azi_deg = 0.0; azi_deg < 360.0; azi_deg += 5.0) {
                const DirectResult r = direct(kWgs84, lat_deg * kArcsecPerDeg, 0.0, azi_deg, s_m);
                double moved_m = 0.0;
                geod.Inverse(lat_deg, 0.0, r.lat2_arcsec / kArcsecPerDeg, r.lon2_arcsec / kArcsecPerDeg, moved_m);
                farthest_m = std::max(farthest_m, moved_m);
            }
        }
        EXPECT_LT(farthest_m, s_m + 0.0115) << "s = " << s_m;
    }
}

TEST(DirectProblem, StartOnAPoleGivesFiniteAnswers) {
    const GeographicLib::Geodesic geod(kWgs84.a_m, kWgs84.flattening());
    double lat2_deg = 0.0;
    double lon2_deg = 0.0;
    geod.Direct(90.0, 0.0, 0.0, 100000.0, lat2_deg, lon2_deg);
    for (const double lat_arcsec : {324000.0, -324000.0}) {
        const DirectResult r = direct(kWgs84, lat_arcsec, 0.0, 0.0, 100000.0);
        EXPECT_TRUE(std::isfinite(r.lat2_arcsec) && std::isfinite(r.lon2_arcsec));
        EXPECT_NEAR(std::fabs(r.lat2_arcsec), lat2_deg * kArcsecPerDeg, 0.001);
    }
}

// A start at a pole lies on the meridian of its longitude (GeographicLib's
// convention): the line leaves down the meridian its azimuth gives, and
// its reverse azimuth points back at the pole.
TEST(DirectProblem, StartOnAPoleFollowsTheMeridianOfItsLongitude) {
    struct Start {
        double lat_deg, lon_deg, azi_deg, s_m;
    };
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        const GeographicLib::Geodesic geod(e.a_m, e.flattening());
        for (const Start& st :
             {Start{90.0, 0.0, 170.0, 1e6}, Start{-90.0, 0.0, 170.0, 1e6}, Start{90.0, 30.0, 45.0, 5e6},
              Start{-90.0, -60.0, 300.0, 12e6}, Start{90.0, 100.0, 90.0, 3e6}, Start{-90.0, 10.0, 270.0, 7e6}}) {
            double lat2 = 0.0;
            double lon2 = 0.0;
            double azi2 = 0.0;
            geod.Direct(st.lat_deg, st.lon_deg, st.azi_deg, st.s_m, lat2, lon2, azi2);
            const DirectResult r =
                direct(e, st.lat_deg * kArcsecPerDeg, st.lon_deg * kArcsecPerDeg, st.azi_deg, st.s_m);
            double miss_m = 0.0;
            geod.Inverse(lat2, lon2, r.lat2_arcsec / kArcsecPerDeg, r.lon2_arcsec / kArcsecPerDeg, miss_m);
            const auto where = e.name + " from " + std::to_string(st.lat_deg) + " " + std::to_string(st.lon_deg);
            EXPECT_LT(miss_m, 0.013) << where;
            EXPECT_NEAR(azimuth_difference_deg(r.azi2_deg, azi2 + 180.0), 0.0, 1e-6) << where;
        }
    }
}

TEST(DirectProblem, AnyFiniteLineGivesAFinitePoint) {
    // Poles, every azimuth and lengths up to twice round the globe.
    std::mt19937_64 random(303);
    std::uniform_real_distribution<double> latitude(-324000.0, 324000.0);
    std::uniform_real_distribution<double> azimuth(-720.0, 720.0);
    std::uniform_real_distribution<double> length(0.0, 80e6);
    for (int i = 0; i < 20000; ++i) {
        const double lat = i % 10 == 0 ? (i % 20 == 0 ? 324000.0 : -324000.0) : latitude(random);
        const double s_m = i % 3 == 0 ? length(random) * 1e-6 : length(random);
        const DirectResult r = direct(i % 2 ? kWgs84 : kKrasovsky, lat, 36000.0, azimuth(random), s_m);
        ASSERT_TRUE(std::isfinite(r.lat2_arcsec) && std::isfinite(r.lon2_arcsec) && std::isfinite(r.azi2_deg))
            << lat << " " << s_m;
        ASSERT_LE(std::fabs(r.lat2_arcsec), 324000.0 + 1e-6);
        // The rounded 2π times the rounded degree factor is 360.0000000000091.
        ASSERT_GE(r.azi2_deg, 0.0);
        ASSERT_LE(r.azi2_deg, 360.0 + 1e-10);
    }
}

TEST(DirectProblem, LinesLongerThanHalfAGreatCircleEndWhereTheGeodesicDoes) {
    struct Line {
        const char* what;
        double lat_deg, lon_deg, azi_deg, s_m;
    };
    const std::vector<Line> lines = {
        {"due east three quarters round", 0.0, 0.0, 90.0, 30000e3},
        {"due north over the pole", 0.0, 0.0, 0.0, 12000e3},
        {"due north over both poles", 10.0, 0.0, 0.0, 30000e3},
        {"due south over the pole", -30.0, 100.0, 180.0, 15000e3},
        {"north-east twice round", 40.0, -75.0, 45.0, 80000e3},
        {"west just past half round", -20.0, 170.0, 265.0, 20100e3},
        {"from the equator, five turns", 0.0, 179.0, 123.0, 200000e3},
    };
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        const GeographicLib::Geodesic geod(e.a_m, e.flattening());
        for (const Line& l : lines) {
            const DirectResult r = direct(e, l.lat_deg * kArcsecPerDeg, l.lon_deg * kArcsecPerDeg, l.azi_deg, l.s_m);
            double lat2 = 0.0;
            double lon2 = 0.0;
            double azi2 = 0.0;
            geod.Direct(l.lat_deg, l.lon_deg, l.azi_deg, l.s_m, lat2, lon2, azi2);
            EXPECT_LT(end_point_error_m(e, l.lat_deg, l.lon_deg, l.azi_deg, l.s_m), 0.016) << e.name << ": " << l.what;
            // The reverse azimuth, where it is defined (not on a pole).
            EXPECT_NEAR(azimuth_difference_deg(r.azi2_deg, azi2 + 180.0) * 3600.0, 0.0, 0.01)
                << e.name << ": " << l.what;
            // Kept within half a turn of the start longitude.
            EXPECT_LE(std::fabs(r.lon2_arcsec - l.lon_deg * kArcsecPerDeg), 648000.0 + 1e-6)
                << e.name << ": " << l.what;
        }
    }
    const DirectResult east = direct(kWgs84, 0.0, 0.0, 90.0, 30000e3);
    EXPECT_NEAR(east.lon2_arcsec / kArcsecPerDeg, -90.505415, 1e-6);
    const DirectResult north = direct(kWgs84, 0.0, 0.0, 0.0, 12000e3);
    EXPECT_NEAR(north.lat2_arcsec / kArcsecPerDeg, 72.105766, 1e-6);
    EXPECT_NEAR(north.lon2_arcsec, 648000.0, 1e-6);
    EXPECT_NEAR(north.azi2_deg, 0.0, 1e-11);  // the start lies due north, over the pole
}

// Random lines up to five times round the earth: the end point stays within
// the series' centimetre and the reverse azimuth within hundredths of an
// arcsecond; the error of the series grows by about a millimetre a turn.
TEST(DirectProblem, AgreesWithGeographicLibSeveralTimesRound) {
    std::mt19937_64 random(4004);
    std::uniform_real_distribution<double> latitude(-89.99, 89.99);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    std::uniform_real_distribution<double> azimuth(0.0, 360.0);
    std::uniform_real_distribution<double> length(20000e3, 200000e3);
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        const GeographicLib::Geodesic geod(e.a_m, e.flattening());
        double worst_end_m = 0.0;
        double worst_reverse_arcsec = 0.0;
        for (int i = 0; i < 20000; ++i) {
            const double lat = i % 7 == 0 ? 0.0 : latitude(random);
            const double lon = longitude(random);
            const double azi = i % 11 == 0 ? 90.0 * std::floor(azimuth(random) / 90.0) : azimuth(random);
            const double s_m = length(random);
            const DirectResult r = direct(e, lat * kArcsecPerDeg, lon * kArcsecPerDeg, azi, s_m);
            double lat2 = 0.0;
            double lon2 = 0.0;
            double azi2 = 0.0;
            geod.Direct(lat, lon, azi, s_m, lat2, lon2, azi2);
            double miss_m = 0.0;
            geod.Inverse(lat2, lon2, r.lat2_arcsec / kArcsecPerDeg, r.lon2_arcsec / kArcsecPerDeg, miss_m);
            worst_end_m = std::max(worst_end_m, miss_m);
            worst_reverse_arcsec =
                std::max(worst_reverse_arcsec, std::fabs(azimuth_difference_deg(r.azi2_deg, azi2 + 180.0)) * 3600.0);
            ASSERT_LE(std::fabs(r.lon2_arcsec - lon * kArcsecPerDeg), 648000.0 + 1e-6);
        }
        std::printf("%s, 20000 to 200000 km: end point %.1f mm, reverse azimuth %.4f arcsec\n", e.name.c_str(),
                    worst_end_m * 1000.0, worst_reverse_arcsec);
        EXPECT_LT(worst_end_m, 0.018) << e.name;
        EXPECT_LT(worst_reverse_arcsec, 0.015) << e.name;
    }
}

TEST(DirectProblem, AnyLengthGivesAPointWithinHalfATurn) {
    // 999 999 999 km is some 25 000 turns: the series' residual has grown
    // to tens of metres, but the point is a point near the true one.
    const GeographicLib::Geodesic geod(kWgs84.a_m, kWgs84.flattening());
    const DirectResult r = direct(kWgs84, 0.0, 0.0, 45.0, 999999999e3);
    double lat2 = 0.0;
    double lon2 = 0.0;
    geod.Direct(0.0, 0.0, 45.0, 999999999e3, lat2, lon2);
    double miss_m = 0.0;
    geod.Inverse(lat2, lon2, r.lat2_arcsec / kArcsecPerDeg, r.lon2_arcsec / kArcsecPerDeg, miss_m);
    EXPECT_LT(miss_m, 100.0);
    EXPECT_LE(std::fabs(r.lon2_arcsec), 648000.0);
    for (const double s_m : {1e15, 1e20, 1e300}) {
        const DirectResult far = direct(kKrasovsky, 100000.0, -600000.0, 10.0, s_m);
        EXPECT_LE(std::fabs(far.lat2_arcsec), 324000.0 + 1e-6) << s_m;
        EXPECT_LE(std::fabs(far.lon2_arcsec + 600000.0), 648000.0 + 1e-6) << s_m;
        EXPECT_TRUE(std::isfinite(far.azi2_deg)) << s_m;
    }
}

// A non-finite argument comes back as a non-finite result (or, as a
// distance, as the start point): never as a plausible-looking point.
TEST(DirectProblem, NotANumberOrInfiniteArgumentsGiveNoPlausiblePoint) {
    for (int slot = 0; slot < 6; ++slot) {
        for (const double value : {kNaN, kInf, -kInf}) {
            double args[6] = {200000.0, 10000.0, 45.0, 100000.0, kWgs84.a_m, kWgs84.b_m};
            args[slot] = value;
            DirectResult r{};
            fnLatLon(args[0], args[1], args[2], args[3], args[4], args[5], &r.lat2_arcsec, &r.lon2_arcsec, &r.azi2_deg);
            const bool start_point = r.lat2_arcsec == args[0] && r.lon2_arcsec == args[1] && r.azi2_deg == 0.0;
            const bool flagged =
                !std::isfinite(r.lat2_arcsec) || !std::isfinite(r.lon2_arcsec) || !std::isfinite(r.azi2_deg);
            EXPECT_TRUE(flagged || (slot == 3 && start_point)) << "argument " << slot << " = " << value;
        }
    }
}

}  // namespace
}  // namespace orvanta::test
