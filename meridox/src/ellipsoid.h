// Constants of an ellipsoid of revolution given by its semi-axes: the
// eccentricities and what the series of both geodesic problems build from
// them. Every call passes the semi-axes; the two ellipsoids the program
// uses are derived once, when the library is loaded, and any other in the
// call. Either way each constant is the same expression on the same
// numbers, so the results do not depend on which way it came.
#pragma once

namespace meridox {

struct Eccentricities {
    double e2;                 // squared first eccentricity (a² − b²) / a²
    double ep2;                // squared second eccentricity (a² − b²) / b²
    double root_one_minus_e2;  // √(1 − e²), the ratio of the reduced and geodetic tangents
    // Longitude series of the direct problem:
    //   α = alpha0 − alpha2 cos² α0 + alpha4 cos⁴ α0,
    //   β = beta2 cos² α0 − beta4 cos⁴ α0.
    double alpha0;  // e²/2 + e⁴/8 + e⁶/16
    double alpha2;  // e⁴/16 + e⁶/16
    double alpha4;  // 3e⁶/128
    double beta2;   // e⁴/32 + e⁶/32
    double beta4;   // e⁶/64
    // Longitude correction of the inverse problem: β′ = beta_inv0 − beta_inv2 cos² α0.
    double beta_inv0;  // (e⁴ + e⁶)/16
    double beta_inv2;  // e⁶/32
};

// a_m, b_m: semi-major and semi-minor axes, metres.
Eccentricities derive_eccentricities(double a_m, double b_m);

// Those of WGS 84 and Krasovsky, derived when the library is loaded.
extern const Eccentricities kWgs84Eccentricities;
extern const Eccentricities kKrasovskyEccentricities;

// a_m, b_m: semi-major and semi-minor axes, metres.
inline Eccentricities eccentricities(double a_m, double b_m) {
    if (a_m == 6378137.0 && b_m == 6356752.314245) return kWgs84Eccentricities;
    if (a_m == 6378245.0 && b_m == 6356863.0) return kKrasovskyEccentricities;
    return derive_eccentricities(a_m, b_m);
}

}  // namespace meridox
