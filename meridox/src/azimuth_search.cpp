#include "azimuth_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace meridox {
namespace {

constexpr double kTruePi = std::numbers::pi;

// The problem turned by the ellipsoid's symmetries so that point 1 lies
// south of the equator or on it, at least as far from it as point 2, and
// point 2 lies east of point 1 by 0 .. π. Lines then leave point 1 with
// azimuths in [0, π] and meet the latitude of point 2 heading north.
struct CanonicalPair {
    ReducedLatitude u1, u2;
    double l_rad;    // longitude difference, 0 .. π
    bool swapped;    // the points were exchanged
    bool mirrored;   // east and west were exchanged
    bool reflected;  // north and south were exchanged
};

CanonicalPair canonical_pair(ReducedLatitude u1, ReducedLatitude u2, double l_rad) {
    CanonicalPair c{u1, u2, std::remainder(l_rad, 2.0 * kTruePi), false, false, false};
    if (std::fabs(c.u1.sin_u) < std::fabs(c.u2.sin_u)) {
        std::swap(c.u1, c.u2);
        c.l_rad = -c.l_rad;
        c.swapped = true;
    }
    if (c.l_rad < 0.0) {
        c.l_rad = -c.l_rad;
        c.mirrored = true;
    }
    // A point 1 on the equator is turned too, so that of two equally short
    // lines the search finds the southern one, which is the northern one
    // when turned back.
    if (!(c.u1.sin_u < 0.0)) {
        c.u1.sin_u = -c.u1.sin_u;
        c.u2.sin_u = -c.u2.sin_u;
        c.reflected = true;
    }
    return c;
}

// The line that leaves canonical point 1 with azimuth azi1_rad, up to where
// it meets the latitude of point 2 heading north; with the longitude it
// gains on the ellipsoid and the azimuth it has there.
struct TrialLine {
    SphereLine line;
    double lambda_rad;      // longitude difference on the ellipsoid
    double sin_a2, cos_a2;  // forward azimuth at the end
};

TrialLine trial_line(const CanonicalPair& c, double azi1_rad, const Eccentricities& ecc) {
    const double sin_a1 = std::sin(azi1_rad);
    const double cos_a1 = std::cos(azi1_rad);
    const double sin_u1 = c.u1.sin_u;
    const double cos_u1 = c.u1.cos_u;
    const double sin_u2 = c.u2.sin_u;
    const double cos_u2 = c.u2.cos_u;

    TrialLine t{};
    SphereLine& line = t.line;
    line.sin_alpha0 = sin_a1 * cos_u1;
    line.cos2_alpha0 = 1.0 - line.sin_alpha0 * line.sin_alpha0;

    // Azimuth where the line meets the latitude of point 2 (Clairaut's
    // relation); point 2 is no farther from the equator, so it is met.
    t.sin_a2 = line.sin_alpha0 / cos_u2;
    if (cos_u2 == cos_u1 && sin_u2 == -sin_u1) {
        t.cos_a2 = std::fabs(cos_a1);
    } else {
        const double widening = sin_u1 * sin_u1 - sin_u2 * sin_u2;  // cos² u2 − cos² u1
        t.cos_a2 = std::sqrt(std::max(0.0, cos_a1 * cos_a1 * cos_u1 * cos_u1 + widening)) / cos_u2;
    }

    // Arcs and longitudes on the sphere counted from the equator crossing,
    // each as an unnormalised sine and cosine.
    const double sin_s1 = sin_u1;
    const double cos_s1 = cos_a1 * cos_u1;
    const double sin_s2 = sin_u2;
    const double cos_s2 = t.cos_a2 * cos_u2;
    const double sin_w1 = line.sin_alpha0 * sin_u1;
    const double sin_w2 = line.sin_alpha0 * sin_u2;
    line.sigma = std::atan2(std::max(0.0, cos_s1 * sin_s2 - sin_s1 * cos_s2), cos_s1 * cos_s2 + sin_s1 * sin_s2);
    const double omega =
        std::atan2(std::max(0.0, cos_s1 * sin_w2 - sin_w1 * cos_s2), cos_s1 * cos_s2 + sin_w1 * sin_w2);
    line.sin_sigma = std::sin(line.sigma);
    line.cos_sigma = std::cos(line.sigma);
    line.x = 2.0 * sin_u1 * sin_u2 - line.cos2_alpha0 * line.cos_sigma;
    t.lambda_rad = omega - longitude_correction_rad(line, ecc);
    return t;
}

// An azimuth turned back from the canonical pair to the given one, radians.
double turned_back(const CanonicalPair& c, double azi_rad) {
    if (c.reflected) azi_rad = kTruePi - azi_rad;
    if (c.mirrored) azi_rad = -azi_rad;
    return azi_rad;
}

}  // namespace

SearchedLine search_shortest_line(const ReducedLatitude& u1, const ReducedLatitude& u2, double l_rad,
                                  const Eccentricities& ecc) {
    const CanonicalPair c = canonical_pair(u1, u2, l_rad);

    // The longitude a line gains before it meets the latitude of point 2
    // grows with its azimuth, from 0 due north to π due south over the
    // pole: one azimuth in [0, π] gains l. Halve the interval round it.
    double low = 0.0;
    double high = kTruePi;
    int passes = 0;
    while (passes < kMaxSearchPasses) {
        const double middle = 0.5 * (low + high);
        if (!(middle > low && middle < high)) break;
        ++passes;
        if (trial_line(c, middle, ecc).lambda_rad < c.l_rad)
            low = middle;
        else
            high = middle;
    }
    // Of the two ends, the one whose line ends nearer the longitude sought.
    const TrialLine at_low = trial_line(c, low, ecc);
    const TrialLine at_high = trial_line(c, high, ecc);
    const bool take_low = std::fabs(at_low.lambda_rad - c.l_rad) < std::fabs(at_high.lambda_rad - c.l_rad);
    const double azi1_rad = take_low ? low : high;
    const TrialLine& found = take_low ? at_low : at_high;

    double azi_rad = 0.0;
    if (c.swapped) {
        // The search ran from point 2: the line reversed leaves point 1
        // opposite to the azimuth it arrives with.
        const double arrival = std::atan2(found.sin_a2, found.cos_a2);
        azi_rad = turned_back(c, arrival) + kTruePi;
    } else {
        azi_rad = turned_back(c, azi1_rad);
    }
    azi_rad = std::fmod(azi_rad, 2.0 * kTruePi);
    if (azi_rad < 0.0) azi_rad += 2.0 * kTruePi;
    return {azi_rad, found.line, passes};
}

}  // namespace meridox
