// The inverse geodetic problem by Bessel's method, with the number of
// passes its iteration and its azimuth search took (fnDMPU reports only the
// three results).
#pragma once

namespace meridox {

// Passes after which the longitude iteration stops even if it has not
// settled. Ordinary lines settle in 5 to 7 passes, lines ending a few
// degrees from the antipode of their start in tens to hundreds (slower the
// closer they come). Within about 1° of the antipode the correction swings
// and never settles. Mostly it comes back exactly to its value of two passes
// before, within tens of passes, and the loop ends there; otherwise 1000
// passes (some 0.14 ms) are spent. The azimuth search then finds the line.
inline constexpr int kMaxInversePasses = 1000;

struct InverseSolution {
    double azi1_deg;    // forward azimuth at point 1, degrees, (0, 360]
    double azi2_deg;    // reverse azimuth at point 2, degrees, (0, 360]
    double s12_m;       // geodesic distance, metres
    int passes;         // passes of the longitude iteration (0 for coincident points)
    bool settled;       // the iteration met its convergence test
    bool swinging;      // it stopped early, its correction back at the value
                        // of two passes before
    int search_passes;  // halvings of the azimuth search that replaced an
                        // iteration stopped at the bound (0 otherwise)
};

// Points in arcseconds, semi-axes in metres.
InverseSolution inverse_solution(double lat1_arcsec, double lon1_arcsec, double lat2_arcsec, double lon2_arcsec,
                                 double a_m, double b_m);

}  // namespace meridox
