#include "azimuth_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "astroid.h"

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

// Canonical point 2 at the antipode of canonical point 1, to within what
// the rounded radians per arcsecond make of half a turn of longitude (about
// 3e-12 rad). Between exact antipodes the shortest lines are the two half
// meridians: the search takes the one over the pole of point 1's side.
bool exact_antipodes(const CanonicalPair& c) {
    return c.u2.sin_u == -c.u1.sin_u && c.u2.cos_u == c.u1.cos_u && std::fabs(c.l_rad - kTruePi) <= 1e-11;
}

// The astroid's scale of longitude differences near the antipode, f π cos β1
// (0 on a sphere or a prolate ellipsoid, whose shortest lines near the
// antipode the spherical start serves).
double antipodal_longitude_scale(const CanonicalPair& c, const Eccentricities& ecc) {
    const double flattening = 1.0 - ecc.root_one_minus_e2;
    return flattening > 0.0 ? flattening * kTruePi * c.u1.cos_u : 0.0;
}

// Starting azimuth of the search, radians in [0, π]: the astroid's for
// point 2 near the antipode of point 1, else that of the great circle on the
// auxiliary sphere.
double start_azimuth(const CanonicalPair& c, const Eccentricities& ecc) {
    const double lam_scale = antipodal_longitude_scale(c, ecc);
    if (lam_scale > 0.0) {
        // sin(β1 + β2), not above 0 for the canonical pair.
        const double sin_sum = c.u2.sin_u * c.u1.cos_u + c.u2.cos_u * c.u1.sin_u;
        const double x = (c.l_rad - kTruePi) / lam_scale;
        const double y = sin_sum / (lam_scale * c.u1.cos_u);
        if (std::isfinite(x) && std::isfinite(y) && x > -1.0 - 1e-6 && y > -1e-12) {
            // Point 2 on the latitude of point 1's antipode (or a hair off
            // it) within the astroid: μ tends to 0 and sin α1 to −x.
            const double sin_a1 = std::min(1.0, -x);
            return std::atan2(sin_a1, -std::sqrt(std::max(0.0, 1.0 - sin_a1 * sin_a1)));
        }
        if (std::isfinite(x) && std::isfinite(y) && x > -4.0 && y > -4.0) {
            const double mu = astroid_root(x, y);
            return std::atan2(-x / (1.0 + mu), y / mu);
        }
    }
    // The great circle on the auxiliary sphere with the longitude difference
    // of the ellipsoid.
    const double p = std::sin(c.l_rad) * c.u2.cos_u;
    const double q = c.u1.cos_u * c.u2.sin_u - c.u1.sin_u * c.u2.cos_u * std::cos(c.l_rad);
    return std::atan2(std::max(0.0, p), q);
}

// How fast the longitude gained grows with the azimuth at point 1 in the
// astroid's picture: x = −sin α1 − y tan α1 at a fixed y, times the scale.
// Used for the first step from the start only; later steps take the
// secant through the last two trial lines.
double astroid_slope(const CanonicalPair& c, const Eccentricities& ecc, double azi1_rad) {
    const double lam_scale = antipodal_longitude_scale(c, ecc);
    const double cos_a1 = std::cos(azi1_rad);
    if (!(lam_scale > 0.0) || std::fabs(cos_a1) < 1e-3) return 0.0;
    const double sin_sum = c.u2.sin_u * c.u1.cos_u + c.u2.cos_u * c.u1.sin_u;
    const double y = sin_sum / (lam_scale * c.u1.cos_u);
    return lam_scale * (-cos_a1 - y / (cos_a1 * cos_a1));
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
    // pole: one azimuth in [0, π] gains l. From the starting azimuth, the
    // secant through the last two trial lines closes in on it; a step that
    // would leave the interval known to hold it halves the interval instead.
    const bool antipodes = exact_antipodes(c);
    double azi1_rad = antipodes ? kTruePi : start_azimuth(c, ecc);
    TrialLine found = trial_line(c, azi1_rad, ecc);
    int passes = 1;
    double low = 0.0;
    double high = kTruePi;
    double previous_azi = 0.0;
    double previous_miss = 0.0;
    bool has_previous = false;
    while (!antipodes && passes < kMaxSearchPasses) {
        // Longitude still to gain (negative) or gained too much, radians.
        const double miss = found.lambda_rad - c.l_rad;
        if (!(std::fabs(miss) > kSearchTolerance_rad)) break;
        if (miss < 0.0)
            low = std::max(low, azi1_rad);
        else
            high = std::min(high, azi1_rad);
        double next = 0.0;
        if (has_previous && miss != previous_miss) {
            next = azi1_rad - miss * (azi1_rad - previous_azi) / (miss - previous_miss);
        } else {
            const double slope = astroid_slope(c, ecc, azi1_rad);
            next = slope > 0.0 ? azi1_rad - miss / slope : 0.5 * (low + high);
        }
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        if (!(next > low && next < high) || next == azi1_rad) break;
        previous_azi = azi1_rad;
        previous_miss = miss;
        has_previous = true;
        azi1_rad = next;
        found = trial_line(c, azi1_rad, ecc);
        ++passes;
    }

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
