// Accuracy of fnLatLon and fnDMPU against GeographicLib's geodesics on the
// same ellipsoid, on random lines in distance bands. The measured table is
// printed; the assertions hold the library to slightly above what it does.
#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "meridox_calls.h"

namespace orvanta::test {
namespace {

constexpr int kLinesPerBand = 20000;

struct Band {
    double shortest_m;
    double longest_m;
    // Bounds: a little above the largest errors measured on both ellipsoids.
    double end_point_bound_m;     // fnLatLon end point
    double reverse_bound_arcsec;  // fnLatLon reverse azimuth
    double distance_bound_m;      // fnDMPU distance
    double azimuth_bound_arcsec;  // fnDMPU forward and reverse azimuths
};

const std::vector<Band> kBands = {
    {0.0, 100e3, 0.012, 0.003, 0.0002, 0.002},
    {100e3, 1000e3, 0.012, 0.006, 0.0008, 0.001},
    {1000e3, 5000e3, 0.0135, 0.006, 0.0016, 0.001},
    {5000e3, 10000e3, 0.014, 0.003, 0.002, 0.001},
};

struct Errors {
    double end_point_m = 0.0;
    double reverse_arcsec = 0.0;
    double distance_m = 0.0;
    double azimuth_arcsec = 0.0;
};

Errors measure_band(const Ellipsoid& e, const Band& band, std::mt19937_64& random) {
    const GeographicLib::Geodesic geod(e.a_m, e.flattening());
    std::uniform_real_distribution<double> latitude(-89.99, 89.99);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    std::uniform_real_distribution<double> azimuth(0.0, 360.0);
    std::uniform_real_distribution<double> length(band.shortest_m, band.longest_m);
    Errors worst;
    for (int i = 0; i < kLinesPerBand; ++i) {
        const double lat1 = latitude(random);
        const double lon1 = longitude(random);
        const double azi1 = azimuth(random);
        const double s12 = length(random);
        double lat2 = 0.0;
        double lon2 = 0.0;
        double azi2 = 0.0;
        geod.Direct(lat1, lon1, azi1, s12, lat2, lon2, azi2);
        const double back2 = azi2 + 180.0;  // azimuth at point 2 towards point 1

        const DirectResult d = direct(e, lat1 * kArcsecPerDeg, lon1 * kArcsecPerDeg, azi1, s12);
        double miss_m = 0.0;
        geod.Inverse(lat2, lon2, d.lat2_arcsec / kArcsecPerDeg, d.lon2_arcsec / kArcsecPerDeg, miss_m);
        worst.end_point_m = std::max(worst.end_point_m, miss_m);
        worst.reverse_arcsec =
            std::max(worst.reverse_arcsec, std::fabs(azimuth_difference_deg(d.azi2_deg, back2)) * 3600.0);

        const InverseResult r =
            inverse(e, lat1 * kArcsecPerDeg, lon1 * kArcsecPerDeg, lat2 * kArcsecPerDeg, lon2 * kArcsecPerDeg);
        worst.distance_m = std::max(worst.distance_m, std::fabs(r.s12_m - s12));
        worst.azimuth_arcsec =
            std::max({worst.azimuth_arcsec, std::fabs(azimuth_difference_deg(r.azi1_deg, azi1)) * 3600.0,
                      std::fabs(azimuth_difference_deg(r.azi2_deg, back2)) * 3600.0});
    }
    return worst;
}

TEST(GeodesicAccuracy, AgreesWithGeographicLibByDistanceBand) {
    std::mt19937_64 random(1841);
    std::printf("\nLargest errors against GeographicLib, %d random lines per band and ellipsoid\n", kLinesPerBand);
    std::printf(
        "| band | ellipsoid | fnLatLon end point | fnLatLon reverse azimuth "
        "| fnDMPU distance | fnDMPU azimuths |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Band& band : kBands) {
        for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
            const Errors worst = measure_band(e, band, random);
            std::printf("| %.0f–%.0f km | %s | %.1f mm | %.5f″ | %.1f mm | %.5f″ |\n", band.shortest_m / 1000.0,
                        band.longest_m / 1000.0, e.name.c_str(), worst.end_point_m * 1000.0, worst.reverse_arcsec,
                        worst.distance_m * 1000.0, worst.azimuth_arcsec);
            const auto where = e.name + ", band up to " + std::to_string(band.longest_m / 1000.0) + " km";
            EXPECT_LT(worst.end_point_m, band.end_point_bound_m) << where;
            EXPECT_LT(worst.reverse_arcsec, band.reverse_bound_arcsec) << where;
            EXPECT_LT(worst.distance_m, band.distance_bound_m) << where;
            EXPECT_LT(worst.azimuth_arcsec, band.azimuth_bound_arcsec) << where;
        }
    }
}

}  // namespace
}  // namespace orvanta::test
