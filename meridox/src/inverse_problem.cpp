// fnDMPU: the inverse geodetic problem by Bessel's method.
#include <meridox/meridox.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "arc_end.h"
#include "auxiliary_arc.h"
#include "azimuth_search.h"
#include "constants.h"
#include "ellipsoid.h"
#include "inverse_series.h"
#include "inverse_solution.h"
#include "small_turn.h"

namespace meridox {
namespace {

// Points closer than this in both coordinates, arcseconds, are one point.
constexpr double kCoincidence_arcsec = 0.005;
// The iteration has settled when the correction changes by no more than
// this, arcseconds.
constexpr double kSettled_arcsec = 1e-10;
// A line that ends farther than this from point 2, metres, is not the line
// between the points. The direct problem's series alone leaves up to 13 mm.
constexpr double kReach_m = 0.05;
// Width of the zone round the antipode of point 1 where the line is found
// by its azimuth at once, in units of the flattening's share of longitude
// there (see inverse_solution).
constexpr double kAntipodalZone = 3.0;

// The spherical triangle of the two points for a longitude difference ω
// on the auxiliary sphere.
struct SphereTriangle {
    double azi1_rad;  // forward azimuth A1 in [0, 2π] (0 when not asked for)
    double sin_a1, cos_a1;
    double sin_sigma, cos_sigma;
    double sigma;  // arc, radians in [0, π]
};

// How far the quadrant rules of the triangle's azimuth, with their rounded
// π and 2π, put A1 beyond the true angle of (p, q), radians.
constexpr double kPiExcess_rad = kPi - std::numbers::pi;
constexpr double kTwoPiExcess_rad = kTwoPi - 2.0 * std::numbers::pi;

// The triangle for ω given by its sine and cosine; a2 = cos u1 sin u2,
// b2 = sin u1 cos u2, a1 = sin u1 sin u2, b1 = cos u1 cos u2.
// The azimuth A1 is the arctangent of p / q by the quadrant rules with the
// rounded π; it is formed only when asked for (the passes of the iteration
// need its sine and cosine alone). Those come from p and q by their length
// √(p² + q²) = sin σ, the rounded π of the rules carried along as the small
// turn it makes, so that they agree with the sine and cosine of A1 to the
// rounding of doubles. A degenerate triangle (p and q both 0) and a line
// along the equator (q = 0) take the sine and cosine of A1 itself.
SphereTriangle sphere_triangle(const SinCos& at_omega, double cos_u2, double a1, double b1, double a2, double b2,
                               bool with_azimuth) {
    SphereTriangle tri{};
    const double p = at_omega.sin * cos_u2;
    const double q = a2 - b2 * at_omega.cos;
    const double h = std::sqrt(p * p + q * q);
    const bool degenerate = q == 0.0 || !(h > 0.0);
    if (with_azimuth || degenerate) {
        const double a_prime = q == 0.0 ? kHalfPi : std::fabs(std::atan(p / q));
        if (p >= 0.0)
            tri.azi1_rad = q >= 0.0 ? a_prime : kPi - a_prime;
        else
            tri.azi1_rad = q < 0.0 ? a_prime + kPi : kTwoPi - a_prime;
    }
    if (degenerate) {
        tri.sin_a1 = std::sin(tri.azi1_rad);
        tri.cos_a1 = std::cos(tri.azi1_rad);
        tri.sin_sigma = tri.sin_a1 * p + tri.cos_a1 * q;
    } else {
        const double per_h = 1.0 / h;
        const double sin_true = p * per_h;
        const double cos_true = q * per_h;
        double excess = 0.0;
        if (q < 0.0)
            excess = kPiExcess_rad;
        else if (p < 0.0)
            excess = kTwoPiExcess_rad;
        tri.sin_a1 = sin_true + excess * cos_true;
        tri.cos_a1 = cos_true - excess * sin_true;
        tri.sin_sigma = h;
    }
    tri.cos_sigma = b1 * at_omega.cos + a1;
    const double sigma_prime = tri.cos_sigma == 0.0 ? kHalfPi : std::fabs(std::atan(tri.sin_sigma / tri.cos_sigma));
    tri.sigma = tri.cos_sigma >= 0.0 ? sigma_prime : kPi - sigma_prime;
    return tri;
}

// A line of the inverse problem with its length and reverse azimuth.
struct FinishedLine {
    double azi1_rad;  // forward azimuth at point 1
    double azi2_rad;  // reverse azimuth at point 2
    double s12_m;     // length
    double miss_m;    // distance from its end to point 2, roughly (0 when not measured)
};

// Where the line may fall short of point 2 (see kReach_m): its arc on the
// auxiliary sphere within about 3° of half a great circle.
bool near_half_great_circle(const SphereLine& line) { return line.cos_sigma < 0.0 && line.sin_sigma < 0.05; }

// Finishes a line from point 1 given by its azimuth and its arc on the
// auxiliary sphere: the length by the distance series, then the reverse
// azimuth through the direct problem from point 1 with that azimuth and
// length, so that the two problems agree with each other. Where the line may
// fall short of point 2 the direct problem's end point is measured too.
FinishedLine finish_line(const StartOnSphere& start, double azi1_rad, const SphereLine& line, double lambda1,
                         double phi2, double lambda2, double a_m, double b_m, const Eccentricities& ecc) {
    const double s12 = geodesic_length_m(line, b_m, ecc);
    const AuxiliaryArc arc = auxiliary_arc(start, s12, b_m, ecc);
    double miss_m = 0.0;
    if (near_half_great_circle(line) || !std::isfinite(s12)) {
        const ArcEnd end = arc_end(arc, ecc, lambda1);
        const double across = std::cos(phi2) * std::remainder(end.lambda2_rad - lambda2, 2.0 * std::numbers::pi);
        miss_m = std::fabs(a_m) * std::hypot(end.phi2_rad - phi2, across);
    }
    return {azi1_rad, reverse_azimuth_rad(arc), s12, miss_m};
}

// An azimuth in degrees with 0 reported as 360.
double azimuth_deg_reported(double azi_rad) {
    const double deg = azi_rad * kDegPerRad;
    return deg == 0.0 ? 360.0 : deg;
}

// An azimuth in radians brought into [0, 2π).
double azimuth_in_turn(double azi_rad) {
    const double turned = std::fmod(azi_rad, 2.0 * std::numbers::pi);
    return turned < 0.0 ? turned + 2.0 * std::numbers::pi : turned;
}

// Azimuths at a pole. A point at a pole lies on the meridian of its
// longitude, as the limit of points approaching the pole along it: its
// north is the way on over the pole. Every line to or from a pole runs along
// a meridian; leaving or reaching the pole along meridian μ, the azimuth
// there is π − (μ − λ) at the north pole and μ − λ at the south pole, for a
// pole point on meridian λ. The meridian of a line between the two poles is
// that of point 2.
struct PoleLine {
    bool north1, south1, north2, south2;
};

double azimuth_at_pole_rad(bool north, double meridian_rad, double lambda_rad) {
    return azimuth_in_turn(north ? kPi - (meridian_rad - lambda_rad) : meridian_rad - lambda_rad);
}

// The azimuths of a line with a pole at one end or both, given the
// forward azimuth that the spherical triangle found (right for a point 1 at
// a pole and point 2 elsewhere) and the reverse azimuth of the direct
// problem.
FinishedLine with_pole_azimuths(const PoleLine& poles, FinishedLine f, double lambda1, double lambda2) {
    const bool pole1 = poles.north1 || poles.south1;
    const bool pole2 = poles.north2 || poles.south2;
    if (pole1 && pole2) {
        f.azi1_rad = azimuth_at_pole_rad(poles.north1, lambda2, lambda1);
        f.azi2_rad = azimuth_at_pole_rad(poles.north2, lambda2, lambda2);
        // Two points of one pole are one point.
        if (poles.north1 == poles.north2) f.s12_m = 0.0;
    } else if (pole1) {
        // Point 2 lies due south of the north pole, due north of the south.
        f.azi2_rad = poles.north1 ? 0.0 : kPi;
    } else if (pole2) {
        f.azi1_rad = poles.north2 ? 0.0 : kPi;
        f.azi2_rad = azimuth_at_pole_rad(poles.north2, lambda1, lambda2);
    }
    return f;
}

InverseSolution reported(const FinishedLine& f, int passes, bool settled, int search_passes) {
    return {
        azimuth_deg_reported(f.azi1_rad), azimuth_deg_reported(f.azi2_rad), f.s12_m, passes, settled, search_passes};
}

// Whether a pass's correction δ′ has settled against the δ it started from
// (a not-a-number correction ends the iteration too).
bool has_settled(double next_delta, double delta) {
    return !(std::fabs(std::fabs(next_delta * kArcsecPerRad) - std::fabs(delta * kArcsecPerRad)) > kSettled_arcsec);
}

}  // namespace

InverseSolution inverse_solution(double lat1_arcsec, double lon1_arcsec, double lat2_arcsec, double lon2_arcsec,
                                 double a_m, double b_m) {
    if (std::fabs(lat1_arcsec - lat2_arcsec) < kCoincidence_arcsec &&
        std::fabs(lon1_arcsec - lon2_arcsec) < kCoincidence_arcsec)
        return {360.0, 360.0, 0.0, 0, true, 0};

    const double phi1 = lat1_arcsec * kRadPerArcsec;
    const double lambda1 = lon1_arcsec * kRadPerArcsec;
    const double phi2 = lat2_arcsec * kRadPerArcsec;
    const double lambda2 = lon2_arcsec * kRadPerArcsec;
    const Eccentricities ecc = eccentricities(a_m, b_m);

    const ReducedLatitude p1 = reduced_latitude(phi1, ecc);
    const ReducedLatitude p2 = reduced_latitude(phi2, ecc);
    const PoleLine poles{at_pole(p1) && p1.sin_u > 0.0, at_pole(p1) && p1.sin_u < 0.0, at_pole(p2) && p2.sin_u > 0.0,
                         at_pole(p2) && p2.sin_u < 0.0};
    const bool any_pole = at_pole(p1) || at_pole(p2);
    const double l = lambda2 - lambda1;
    const double a1 = p1.sin_u * p2.sin_u;
    const double b1 = p1.cos_u * p2.cos_u;
    const double a2 = p1.cos_u * p2.sin_u;
    const double b2 = p1.sin_u * p2.cos_u;
    // ω = l + δ differs from l by a small turn: the sine and cosine of l
    // serve every pass.
    const SinCos at_l{std::sin(l), std::cos(l)};

    // One pass of the iteration: the correction δ′ for a correction δ, with
    // the cos² α0 of its line.
    struct Pass {
        double next_delta;
        double cos2_alpha0;
        double sin_sigma, cos_sigma;
    };
    const auto pass = [&](double delta) {
        const SphereTriangle tri = sphere_triangle(sin_cos_of_sum(l, at_l, delta), p2.cos_u, a1, b1, a2, b2, false);
        SphereLine line{};
        line.sin_alpha0 = tri.sin_a1 * p1.cos_u;
        line.cos2_alpha0 = 1.0 - line.sin_alpha0 * line.sin_alpha0;
        line.sigma = tri.sigma;
        line.sin_sigma = tri.sin_sigma;
        line.cos_sigma = tri.cos_sigma;
        line.x = 2.0 * a1 - line.cos2_alpha0 * tri.cos_sigma;
        return Pass{longitude_correction_rad(line, ecc), line.cos2_alpha0, tri.sin_sigma, tri.cos_sigma};
    };

    // Fixed-point iteration on the longitude correction δ between the
    // ellipsoid and the auxiliary sphere, δ′ = g(δ), from δ = 0. Each pass
    // shrinks the distance to the fixed point by a factor that is about
    // 0.003 on ordinary lines and nears 1 close to the antipode; after the
    // first two passes the secant through the last two values of g(δ) − δ
    // takes the place of δ′, which reaches the same fixed point in fewer
    // passes (four on ordinary lines) and where plain passes would crawl.
    // The result is, as always, g of a correction that g leaves unchanged to
    // within 1e-10″.
    double delta = 0.0;
    Pass last = pass(delta);
    int passes = 1;
    bool settled = has_settled(last.next_delta, delta);
    // Close to the antipode of point 1 the fixed point is lost among others
    // or ill-determined, and the line is found by its azimuth at once: where
    // the arc of the first pass lies nearer half a great circle than a few
    // times the flattening's share of longitude there, f π cos² β (β the
    // reduced latitude farther from the equator). Lines to or from a pole
    // are meridians, which the first pass finds.
    const double cos2_far = std::min(p1.cos_u * p1.cos_u, p2.cos_u * p2.cos_u);
    const double antipodal_zone = kAntipodalZone * std::fabs(1.0 - ecc.root_one_minus_e2) * kPi * cos2_far;
    const bool near_antipode = !settled && !any_pole && last.cos_sigma < 0.0 && last.sin_sigma < antipodal_zone;
    if (!near_antipode) {
        double previous_delta = 0.0;
        double previous_gap = 0.0;  // g(δ) − δ of the pass before
        bool has_previous = false;
        while (!settled && passes < kMaxInversePasses) {
            const double gap = last.next_delta - delta;
            double next = last.next_delta;
            if (has_previous && gap != previous_gap) {
                const double secant = delta - gap * (delta - previous_delta) / (gap - previous_gap);
                // A secant step far beyond the plain one (a factor of
                // shrinking above 0.98) is not trusted.
                if (std::fabs(secant - next) <= 50.0 * std::fabs(gap)) next = secant;
            }
            previous_delta = delta;
            previous_gap = gap;
            has_previous = true;
            delta = next;
            last = pass(delta);
            ++passes;
            settled = has_settled(last.next_delta, delta);
        }
    }

    // The line of the last correction. Its x still takes cos² α0 of the
    // last pass; the distance series then takes it from the final azimuth.
    if (settled) {
        const SphereTriangle tri =
            sphere_triangle(sin_cos_of_sum(l, at_l, last.next_delta), p2.cos_u, a1, b1, a2, b2, true);
        SphereLine line{};
        line.x = 2.0 * a1 - last.cos2_alpha0 * tri.cos_sigma;
        line.sin_alpha0 = tri.sin_a1 * p1.cos_u;
        line.cos2_alpha0 = 1.0 - line.sin_alpha0 * line.sin_alpha0;
        line.sigma = tri.sigma;
        line.sin_sigma = tri.sin_sigma;
        line.cos_sigma = tri.cos_sigma;
        const StartOnSphere start{p1, tri.sin_a1, tri.cos_a1, lat1_arcsec == 0.0};
        const FinishedLine f = finish_line(start, tri.azi1_rad, line, lambda1, phi2, lambda2, a_m, b_m, ecc);
        // Points all but antipodal on the auxiliary sphere leave the
        // triangle's azimuth to rounding: the iteration can settle there on
        // a line that falls short of point 2. Any other line is the answer.
        if (any_pole) return reported(with_pole_azimuths(poles, f, lambda1, lambda2), passes, true, 0);
        // (A not-a-number line, of arguments that are not finite, too.)
        if (!(f.miss_m > kReach_m)) return reported(f, passes, std::isfinite(last.next_delta), 0);
    }

    // Near the antipode the line is found by the azimuth that reaches
    // point 2, as it is where the iteration did not settle within its bound
    // of passes or settled on a line that misses.
    const SearchedLine found = search_shortest_line(p1, p2, l, ecc);
    const StartOnSphere start{p1, std::sin(found.azi1_rad), std::cos(found.azi1_rad), lat1_arcsec == 0.0};
    const FinishedLine f = finish_line(start, found.azi1_rad, found.line, lambda1, phi2, lambda2, a_m, b_m, ecc);
    return reported(f, passes, settled, found.passes);
}

}  // namespace meridox

extern "C" void fnDMPU(double lat1_arcsec, double lon1_arcsec, double lat2_arcsec, double lon2_arcsec, double a_m,
                       double b_m, double* azi1_deg, double* azi2_deg, double* s12_m) {
    const meridox::InverseSolution sol =
        meridox::inverse_solution(lat1_arcsec, lon1_arcsec, lat2_arcsec, lon2_arcsec, a_m, b_m);
    *azi1_deg = sol.azi1_deg;
    *azi2_deg = sol.azi2_deg;
    *s12_m = sol.s12_m;
}
