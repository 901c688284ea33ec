// The inverse problem solved by a search over the forward azimuth, for the
// point pairs near each other's antipode where the fixed-point iteration on
// the longitude cannot settle.
#pragma once

#include "auxiliary_arc.h"
#include "ellipsoid.h"
#include "inverse_series.h"

namespace meridox {

// Trial lines after which the search stops: even if every step fell back
// to halving the interval of azimuths [0, π], it reaches the spacing of
// doubles sooner.
inline constexpr int kMaxSearchPasses = 64;

// The search is done when its line gains the longitude sought to within
// this, radians (6 nanometres on the earth's equator), a few times the
// rounding of the longitude itself.
inline constexpr double kSearchTolerance_rad = 1e-15;

struct SearchedLine {
    double azi1_rad;  // forward azimuth at point 1, radians in [0, 2π)
    SphereLine line;  // the line on the auxiliary sphere
    int passes;       // trial lines drawn
};

// The shortest line from point 1 to point 2, given by their reduced
// latitudes and the longitude difference l_rad (any value; whole turns do
// not count). Of two equally short lines between points of the equator,
// the one leaving point 1 northwards; of the two half meridians between
// exact antipodes, the one over the pole on point 1's side (the north pole
// from the equator).
SearchedLine search_shortest_line(const ReducedLatitude& u1, const ReducedLatitude& u2, double l_rad,
                                  const Eccentricities& ecc);

}  // namespace meridox
