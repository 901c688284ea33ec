// The astroid of nearly antipodal geodesics: the starting azimuth for the
// inverse problem where point 2 lies near the antipode of point 1.
//
// Near the antipode the ellipsoid's flattening f decides which line is the
// shortest. In the scaled coordinates
//   x = (λ12 − π) / (f π cos β1),   y = (β1 + β2) / (f π cos² β1)
// (β reduced latitudes, point 1 the one farther from the equator, south of
// it, and λ12 in [0, π]) the azimuth α1 of the shortest line satisfies, to
// first order in f,
//   x = −(1 + μ) sin α1,   y = μ cos α1,
// so that μ is the positive root of the quartic
//   μ⁴ + 2μ³ − (x² + y² − 1) μ² − 2y² μ − y² = 0
// (the envelope of these lines is an astroid, hence the name). This is the
// published starting guess for nearly antipodal geodesics (C. F. F. Karney,
// Algorithms for geodesics, J. Geodesy 87, 2013, section 5).
#pragma once

namespace meridox {

// The positive root μ of the quartic above; 0 where y = 0 and x² ≤ 1, the
// limit of the roots there.
double astroid_root(double x, double y);

}  // namespace meridox
