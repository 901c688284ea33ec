// The inverse geodetic problem by Bessel's method, with the number of
// passes its iteration and its azimuth search took (fnDMPU reports only the
// three results).
#pragma once

namespace meridox {

// Passes after which the longitude iteration stops even if it has not
// settled; the azimuth search then finds the line. Ordinary lines settle in
// 3 to 5 passes, lines a degree or two from the antipode of their start in
// about ten; closer to the antipode the search takes over after the first
// pass.
inline constexpr int kMaxInversePasses = 50;

struct InverseSolution {
    double azi1_deg;    // forward azimuth at point 1, degrees, (0, 360]
    double azi2_deg;    // reverse azimuth at point 2, degrees, (0, 360]
    double s12_m;       // geodesic distance, metres
    int passes;         // passes of the longitude iteration (0 for coincident points)
    bool settled;       // the iteration met its convergence test
    int search_passes;  // trial lines of the azimuth search that found the
                        // line instead (0 where the iteration did)
};

// Points in arcseconds, semi-axes in metres.
InverseSolution inverse_solution(double lat1_arcsec, double lon1_arcsec, double lat2_arcsec, double lon2_arcsec,
                                 double a_m, double b_m);

}  // namespace meridox
