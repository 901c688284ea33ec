// The main field as the gradient of a spherical-harmonic potential.
//
// Everything that depends only on degree and order (the recursion of the
// Schmidt semi-normalised Legendre functions and of their derivatives) is a
// compile-time table; everything that depends on the point is computed
// afresh in each call, in automatic storage. The functions are formed a
// degree at a time, all its orders side by side, and each term is added to
// the sums of its order: every loop runs over the orders of one degree,
// element by element, with a length fixed at compile time (one function
// per degree), so that the compiler turns it into vector instructions. No
// term needs a division or a power of ρ: the factor ρ^(n + 2) rides along
// the recursion. The results agree with the built-in model's definition
// (the unnormalised recursion, then the Schmidt factors, term by term) to
// the rounding of doubles.
#include "meridox_field/field_synthesis.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include "constants.h"

namespace meridox::field {
namespace {

// Smallest sine of the colatitude used as a divisor near the poles.
constexpr double kPoleGuard = 1e-8;
// Highest latitude evaluated, radians: 2e-8 rad (13 cm) short of a pole,
// so that the sine of the colatitude stays clear of the pole guard.
constexpr double kHighestLatitude_rad = 1.57079632679489661923 - 2e-8;

constexpr int kSize = kMaxDegree + 1;
using Table = std::array<std::array<double, kSize>, kSize>;
// One degree's values by order m = 0 .. n, with room for m = n + 1 (0).
using Row = std::array<double, kSize + 1>;

// Square root usable in constant expressions (Newton's iteration from above).
constexpr double constexpr_sqrt(double x) {
    double y = x < 1.0 ? 1.0 : x;
    for (int i = 0; i < 200; ++i) {
        const double next = 0.5 * (y + x / y);
        if (next >= y) break;
        y = next;
    }
    return y;
}

// Schmidt semi-normalisation factors S(n, m) of the unnormalised Legendre
// functions P(n, m) (P(n, n) = sinⁿ θ) of the built-in model's definition.
constexpr Table schmidt_factors() {
    Table s{};
    s[0][0] = 1.0;
    for (int n = 1; n < kSize; ++n) {
        s[n][0] = s[n - 1][0] * (2.0 * n - 1.0) / n;
        s[n][1] = s[n][0] * constexpr_sqrt(2.0 * n / (n + 1.0));
        for (int m = 2; m <= n; ++m) s[n][m] = s[n][m - 1] * constexpr_sqrt((n - m + 1.0) / (n + m));
    }
    return s;
}

// The recursion of the Schmidt semi-normalised functions P̃ = S P and of
// their derivatives with respect to the colatitude θ:
//   P̃(n, m) = along(n, m) cos θ P̃(n − 1, m) − back(n, m) P̃(n − 2, m),  m < n,
//   P̃(n, n) = sectoral(n) sin θ P̃(n − 1, n − 1),
//   dP̃(n, m) = lower(n, m) P̃(n, m − 1) − upper(n, m) P̃(n, m + 1),
// the first two the unnormalised recursion
//   P(n, m) = cos θ P(n − 1, m) − K(n, m) P(n − 2, m),
//   K(n, m) = ((n − 1)² − m²) / ((2n − 1)(2n − 3)),
// with the factors S carried in, the last the derivative rule of the
// associated Legendre functions within one degree, which needs no earlier
// degree and no division.
struct Recursion {
    Table along{};
    Table back{};
    std::array<double, kSize> sectoral{};
    Table lower{};
    Table upper{};
};

constexpr Recursion recursion() {
    const Table s = schmidt_factors();
    Recursion r;
    for (int n = 1; n < kSize; ++n) {
        r.sectoral[n] = s[n][n] / s[n - 1][n - 1];
        for (int m = 0; m < n; ++m) {
            r.along[n][m] = s[n][m] / s[n - 1][m];
            if (m <= n - 2) {
                const double k = ((n - 1.0) * (n - 1.0) - 1.0 * m * m) / ((2.0 * n - 1.0) * (2.0 * n - 3.0));
                r.back[n][m] = k * s[n][m] / s[n - 2][m];
            }
        }
        // dP̃(n, 0) = −√(n(n + 1)/2) P̃(n, 1); dP̃(n, 1) = √(n(n + 1)/2) P̃(n, 0)
        // − ½√((n − 1)(n + 2)) P̃(n, 2); and for m ≥ 2
        // dP̃(n, m) = ½√((n + m)(n − m + 1)) P̃(n, m − 1) − ½√((n − m)(n + m + 1)) P̃(n, m + 1).
        const double first = constexpr_sqrt(n * (n + 1.0) / 2.0);
        r.upper[n][0] = first;
        r.lower[n][1] = first;
        for (int m = 1; m <= n; ++m) {
            if (m >= 2) r.lower[n][m] = 0.5 * constexpr_sqrt((n + m) * (n - m + 1.0));
            r.upper[n][m] = 0.5 * constexpr_sqrt((n - m) * (n + m + 1.0));
        }
    }
    return r;
}

constexpr Recursion kRecursion = recursion();

// sin mλ and cos mλ for m = 0 .. degree, by the angle-sum rules.
struct LongitudeTerms {
    Row sin_m;
    Row cos_m;
};

LongitudeTerms longitude_terms(double lon_rad, int degree) {
    // Only the orders up to the degree are read.
    LongitudeTerms t;
    t.sin_m[0] = 0.0;
    t.cos_m[0] = 1.0;
    const double sin_lambda = std::sin(lon_rad);
    const double cos_lambda = std::cos(lon_rad);
    for (int m = 1; m <= degree; ++m) {
        t.sin_m[m] = t.sin_m[m - 1] * cos_lambda + t.cos_m[m - 1] * sin_lambda;
        t.cos_m[m] = t.cos_m[m - 1] * cos_lambda - t.sin_m[m - 1] * sin_lambda;
    }
    return t;
}

// The terms of one coefficient set summed over the degrees, by order m:
// with f = ρ^(n + 2), c = g cos mλ + h sin mλ and e = g sin mλ − h cos mλ,
//   x[m] = Σ f c dP̃(n, m),  y[m] = Σ f e P̃(n, m),  z[m] = Σ (n + 1) f c P̃(n, m);
// then X = Σ x, Y = Σ m y / sin θ, Z = −Σ z (north, east, down).
struct OrderSums {
    Row x{};
    Row y{};
    Row z{};

    // Adds the terms of degree kN, orders 0 .. kN, from f P̃ and f dP̃ of
    // the degree; g(m) and h(m) give the coefficients (kN, m), h(0) is not
    // asked for.
    template <int kN, class G, class H>
    [[gnu::always_inline]] void add_degree(const Row& fp, const Row& fdp, const LongitudeTerms& lon, G g, H h) {
        x[0] += g(0) * fdp[0];
        z[0] += (kN + 1) * g(0) * fp[0];
        for (int m = 1; m <= kN; ++m) {
            const double gm = g(m);
            const double hm = h(m);
            const double c = gm * lon.cos_m[m] + hm * lon.sin_m[m];
            const double e = gm * lon.sin_m[m] - hm * lon.cos_m[m];
            x[m] += c * fdp[m];
            y[m] += e * fp[m];
            z[m] += (kN + 1) * c * fp[m];
        }
    }

    // The field in the geodetic frame; s is the guarded sine of the
    // colatitude.
    FieldVector field(const FieldPoint& point, int degree, double s) const {
        double north = 0.0;
        double east = 0.0;
        double down = 0.0;
        for (int m = 0; m <= degree; ++m) {
            north += x[m];
            east += m * y[m];
            down -= z[m];
        }
        east /= s;
        // Rotation from the geocentric to the geodetic vertical.
        return {north * point.cos_tilt + down * point.sin_tilt, east, down * point.cos_tilt - north * point.sin_tilt};
    }
};

// The state of the synthesis at a point as it goes from degree to degree.
template <bool kWithChange>
struct Synthesis {
    Synthesis(double rho, const FieldPoint& point, const LongitudeTerms& lon_terms, const GaussTerms& main_terms,
              const GaussTerms* change_terms)
        : rho_cos_theta(rho * point.cos_colat),
          rho_sin_theta(rho * point.sin_colat),
          rho2(rho * rho),
          lon(lon_terms),
          main(main_terms),
          change(change_terms) {
        // f P̃(0, 0) = ρ²; the row of degree −1 is 0.
        rows[0][0] = rho2;
        rows[0][1] = 0.0;
        rows[2][0] = 0.0;
    }

    // ρ cos θ, ρ sin θ and ρ², which carry the factor f = ρ^(n + 2) of each
    // degree along the recursion.
    double rho_cos_theta, rho_sin_theta, rho2;
    const LongitudeTerms& lon;
    const GaussTerms& main;
    // With kWithChange: the yearly change of the coefficients.
    const GaussTerms* change;
    // f P̃ of the degrees n − 2, n − 1 and n, in turn.
    // Each degree writes its row up to the order n + 1 before the next two
    // read it; only the rows of the degrees −1 and 0 are set beforehand.
    std::array<Row, 3> rows;
    OrderSums field{};
    // Sums of the yearly change (kWithChange), or nothing.
    [[no_unique_address]] std::conditional_t<kWithChange, OrderSums, std::monostate> field_change{};

    // Degree kN: its functions from the two degrees below, their
    // derivatives, and its terms. With kN fixed at compile time every loop
    // has a known length.
    template <int kN>
    [[gnu::always_inline]] void degree() {
        const Row& before = rows[(kN + 1) % 3];
        const Row& last = rows[(kN + 2) % 3];
        Row& row = rows[kN % 3];
        for (int m = 0; m < kN; ++m)
            row[m] = kRecursion.along[kN][m] * rho_cos_theta * last[m] - kRecursion.back[kN][m] * rho2 * before[m];
        row[kN] = kRecursion.sectoral[kN] * rho_sin_theta * last[kN - 1];
        row[kN + 1] = 0.0;
        Row dp;
        dp[0] = -kRecursion.upper[kN][0] * row[1];
        for (int m = 1; m <= kN; ++m)
            dp[m] = kRecursion.lower[kN][m] * row[m - 1] - kRecursion.upper[kN][m] * row[m + 1];
        constexpr int term = term_count(kN - 1);
        const double* g = main.g + term;
        const double* h = main.h + term;
        field.template add_degree<kN>(
            row, dp, lon, [=](int m) { return g[m]; }, [=](int m) { return h[m]; });
        if constexpr (kWithChange) {
            const double* g_change = change->g + term;
            const double* h_change = change->h + term;
            field_change.template add_degree<kN>(
                row, dp, lon, [=](int m) { return g_change[m]; }, [=](int m) { return h_change[m]; });
        }
    }

    // Degrees 1 .. the model's.
    template <int... kN>
    [[gnu::always_inline]] void degrees(std::integer_sequence<int, kN...>) {
        ((kN < main.degree ? degree<kN + 1>() : void()), ...);
    }
};

// One pass over the degrees of `main` (and of `change` when kWithChange).
template <bool kWithChange>
[[gnu::always_inline]] inline Synthesis<kWithChange> synthesise(const FieldPoint& point, const LongitudeTerms& lon,
                                                                const GaussTerms& main, const GaussTerms* change) {
    Synthesis<kWithChange> s(kReferenceRadius_km / point.radius_km, point, lon, main, change);
    s.degrees(std::make_integer_sequence<int, kMaxDegree>());
    return s;
}

double guarded_sine(double sin_theta) { return std::fabs(sin_theta) < kPoleGuard ? kPoleGuard : sin_theta; }

// The synthesis is built twice on x86-64 Linux, for AVX2 (four doubles to a
// vector instruction) and for the baseline (two), and the loader picks the
// one the processor runs. Both do the same operations in the same order
// (no fused multiply-add), so their results are the same to the last bit.
// (The two are kept inside this file: a function built twice is reached
// through an entry of the dynamic symbol table, which the library must not
// export.)
#if defined(__x86_64__) && defined(__linux__)
[[gnu::target_clones("avx2", "default")]]
#endif
FieldVector
field_of(const FieldPoint& point, const GaussTerms& main) {
    const LongitudeTerms lon = longitude_terms(point.lon_rad, main.degree);
    const auto sums = synthesise<false>(point, lon, main, nullptr);
    return sums.field.field(point, main.degree, guarded_sine(point.sin_colat));
}

#if defined(__x86_64__) && defined(__linux__)
[[gnu::target_clones("avx2", "default")]]
#endif
FieldWithChange
field_with_change_of(const FieldPoint& point, const GaussTerms& at_epoch, const GaussTerms& change, double years) {
    const LongitudeTerms lon = longitude_terms(point.lon_rad, at_epoch.degree);
    const auto sums = synthesise<true>(point, lon, at_epoch, &change);
    const double s = guarded_sine(point.sin_colat);
    // The field is linear in the coefficients: that of g + ġ t is that of g
    // plus t times that of ġ.
    const FieldVector at_start = sums.field.field(point, at_epoch.degree, s);
    const FieldVector per_year = sums.field_change.field(point, at_epoch.degree, s);
    return {{at_start.north_nT + per_year.north_nT * years, at_start.east_nT + per_year.east_nT * years,
             at_start.down_nT + per_year.down_nT * years},
            per_year};
}

}  // namespace

FieldPoint geodetic_point(double lat_rad, double lon_rad, double height_km, double a_km, double b_km) {
    const double phi = lat_rad;
    const double h = height_km;
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double a2 = a_km * a_km;
    const double b2 = b_km * b_km;
    const double t = a2 * cos_phi * cos_phi + b2 * sin_phi * sin_phi;
    const double q = a2 * a2 * cos_phi * cos_phi + b2 * b2 * sin_phi * sin_phi;
    const double root_t = std::sqrt(t);
    const double r = std::sqrt(2.0 * h * root_t + h * h + q / t);
    // The geocentric latitude ψ, tan ψ = (h√T + b²) / (h√T + a²) · tan φ, by
    // its sine and cosine (the latitude lies within ±90°, so cos φ > 0).
    const double along_axis = (h * root_t + b2) * sin_phi;
    const double in_equator = (h * root_t + a2) * cos_phi;
    const double per_length = 1.0 / std::sqrt(along_axis * along_axis + in_equator * in_equator);
    const double sin_psi = along_axis * per_length;
    const double cos_psi = in_equator * per_length;
    // The colatitude θ = π/2 − ψ with the rounded π/2 of the model's
    // definition, which lies 1.03e-13 above the true one: a small turn.
    constexpr double half_pi_excess = kHalfPi - 1.57079632679489661923;
    const double sin_theta = cos_psi + half_pi_excess * sin_psi;
    const double cos_theta = sin_psi - half_pi_excess * cos_psi;
    // The tilt d = φ − ψ between the geodetic and the geocentric vertical.
    const double sin_d = sin_phi * cos_psi - cos_phi * sin_psi;
    const double cos_d = cos_phi * cos_psi + sin_phi * sin_psi;
    return {r, sin_theta, cos_theta, lon_rad, sin_d, cos_d};
}

FieldPoint geocentric_point(double colat_rad, double lon_rad, double radius_km) {
    return {radius_km, std::sin(colat_rad), std::cos(colat_rad), lon_rad, 0.0, 1.0};
}

double clear_of_pole_rad(double lat_rad) {
    if (std::fabs(lat_rad) > kHighestLatitude_rad) return std::copysign(kHighestLatitude_rad, lat_rad);
    return lat_rad;
}

FieldVector main_field(const FieldPoint& point, const GaussTerms& main) { return field_of(point, main); }

FieldWithChange main_field_with_change(const FieldPoint& point, const GaussTerms& at_epoch, const GaussTerms& change,
                                       double years) {
    return field_with_change_of(point, at_epoch, change, years);
}

double declination_rad(double north_nT, double east_nT) {
    const double d0 = std::atan(east_nT / north_nT);
    double d = 0.0;
    if (east_nT >= 0.0)
        d = north_nT < 0.0 ? d0 + kPi : d0;
    else
        d = north_nT < 0.0 ? d0 + kPi : d0 + kTwoPi;
    if (d - kPi >= 0.0) d -= kTwoPi;
    return d;
}

double declination_change_rad(const FieldVector& field, const FieldVector& change_per_year) {
    // D = atan(Y / X), so dD/dt = (X dY/dt − Y dX/dt) / H².
    const double h2 = field.north_nT * field.north_nT + field.east_nT * field.east_nT;
    if (h2 == 0.0) return 0.0;
    return (field.north_nT * change_per_year.east_nT - field.east_nT * change_per_year.north_nT) / h2;
}

}  // namespace meridox::field
