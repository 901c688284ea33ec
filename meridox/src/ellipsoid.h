// Eccentricities of an ellipsoid of revolution given by its semi-axes.
#pragma once

namespace meridox {

struct Eccentricities {
    double e2;   // squared first eccentricity (a² − b²) / a²
    double ep2;  // squared second eccentricity (a² − b²) / b²
};

// a_m, b_m: semi-major and semi-minor axes, metres
inline Eccentricities eccentricities(double a_m, double b_m) {
    const double a2 = a_m * a_m;
    const double b2 = b_m * b_m;
    return {(a2 - b2) / a2, (a2 - b2) / b2};
}

}  // namespace meridox
