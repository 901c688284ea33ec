// Ellipsoids and small wrappers around the Meridox exports for the tests.
#pragma once

#include <meridox/meridox.h>

#include <cmath>
#include <string>

namespace orvanta::test {

struct Ellipsoid {
    std::string name;
    double a_m;
    double b_m;
    double flattening() const { return (a_m - b_m) / a_m; }
};

inline const Ellipsoid kWgs84{"WGS 84", 6378137.0, 6356752.314245};
inline const Ellipsoid kKrasovsky{"Krasovsky", 6378245.0, 6356863.0};

inline constexpr double kArcsecPerDeg = 3600.0;

struct DirectResult {
    double lat2_arcsec;
    double lon2_arcsec;
    double azi2_deg;
};

inline DirectResult direct(const Ellipsoid& e, double lat_arcsec, double lon_arcsec, double azi_deg, double s_m) {
    DirectResult r{};
    fnLatLon(lat_arcsec, lon_arcsec, azi_deg, s_m, e.a_m, e.b_m, &r.lat2_arcsec, &r.lon2_arcsec, &r.azi2_deg);
    return r;
}

struct InverseResult {
    double azi1_deg;
    double azi2_deg;
    double s12_m;
};

inline InverseResult inverse(const Ellipsoid& e, double lat1_arcsec, double lon1_arcsec, double lat2_arcsec,
                             double lon2_arcsec) {
    InverseResult r{};
    fnDMPU(lat1_arcsec, lon1_arcsec, lat2_arcsec, lon2_arcsec, e.a_m, e.b_m, &r.azi1_deg, &r.azi2_deg, &r.s12_m);
    return r;
}

// Difference of two azimuths in degrees, folded into [−180, 180].
inline double azimuth_difference_deg(double x_deg, double y_deg) { return std::remainder(x_deg - y_deg, 360.0); }

}  // namespace orvanta::test
