// A dated main-field evaluation (IGRF-14 between 2025 and 2030, degree 13,
// at 5 km above WGS 84) against GeographicLib on the same inputs: its
// SphericalHarmonic1 sums the main field plus the yearly change times the
// years since 2025.0, with the Geocentric conversion and the rotation into
// the local frame. The second GeographicLib case adds the sum of the
// yearly change alone, giving all that EvaluateModel gives (the field and
// the declination's yearly change).
#include <benchmark/benchmark.h>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>
#include <GeographicLib/SphericalHarmonic1.hpp>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "fieldmodels/builtin_models.h"
#include "fieldmodels/magnetic_elements.h"

namespace {

using namespace orvanta::fieldmodels;

constexpr double kA_m = 6378137.0;
constexpr double kB_m = 6356752.314245;
constexpr double kFlattening = (kA_m - kB_m) / kA_m;
constexpr double kReferenceRadius_m = 6371200.0;
constexpr double kHeight_m = 5000.0;
constexpr double kDegPerRad = 180.0 / std::numbers::pi;
constexpr int kDegree = 13;
constexpr int kInputs = 1024;

struct Input {
    double lat_deg, lon_deg, year;
};

// Random points to ±85° and dates in 2025 .. 2030.
const std::vector<Input>& inputs() {
    static const std::vector<Input> all = [] {
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> latitude(-85.0, 85.0);
        std::uniform_real_distribution<double> longitude(-180.0, 180.0);
        std::uniform_real_distribution<double> year(2025.0, 2030.0);
        std::vector<Input> v(kInputs);
        for (Input& i : v) i = {latitude(random), longitude(random), year(random)};
        return v;
    }();
    return all;
}

// IGRF-14's 2025.0 coefficients and their yearly change in GeographicLib's
// layout (columns of order m, n = m .. N, the n = 0 term zero).
struct GeographicLibTerms {
    std::vector<double> c, s, c1, s1;

    GeographicLibTerms()
        : c((kDegree + 1) * (kDegree + 2) / 2, 0.0), s(kDegree * (kDegree + 1) / 2, 0.0), c1(c), s1(s) {
        const TDatedCoefficients at2025 = Igrf14().At(2025.0);
        for (int n = 1; n <= kDegree; ++n)
            for (int m = 0; m <= n; ++m) {
                const int k = m * kDegree - m * (m - 1) / 2 + n;
                const int term = TermIndex(n, m);
                c[k] = at2025.g_nT[term];
                c1[k] = at2025.gChange_nTPerYear[term];
                if (m > 0) {
                    s[k - (kDegree + 1)] = at2025.h_nT[term];
                    s1[k - (kDegree + 1)] = at2025.hChange_nTPerYear[term];
                }
            }
    }
};

struct Elements {
    double decl, dip, total, declChange;
};

// East, north and up of B = −a ∇V at the point, from the gradient in the
// geocentric Cartesian frame and the rotation of Geocentric::Forward.
void local_field(const std::vector<double>& rotation, double gx, double gy, double gz, double& east, double& north,
                 double& up) {
    east = -kReferenceRadius_m * (rotation[0] * gx + rotation[3] * gy + rotation[6] * gz);
    north = -kReferenceRadius_m * (rotation[1] * gx + rotation[4] * gy + rotation[7] * gz);
    up = -kReferenceRadius_m * (rotation[2] * gx + rotation[5] * gy + rotation[8] * gz);
}

// The field of GeographicLib's sums at an input's point and date, in the
// local frame (nT), with the point's geocentric position and rotation that
// a second sum at the same point needs.
struct LocalField {
    double east = 0.0, north = 0.0, up = 0.0;
    double x = 0.0, y = 0.0, z = 0.0;
    std::vector<double> rotation = std::vector<double>(9);
};

void FieldAt(const GeographicLib::SphericalHarmonic1& field, const GeographicLib::Geocentric& earth, const Input& in,
             LocalField& local) {
    earth.Forward(in.lat_deg, in.lon_deg, kHeight_m, local.x, local.y, local.z, local.rotation);
    double gx = 0.0, gy = 0.0, gz = 0.0;
    field(in.year - 2025.0, local.x, local.y, local.z, gx, gy, gz);
    local_field(local.rotation, gx, gy, gz, local.east, local.north, local.up);
}

// Declination, dip and total intensity of a local field, with the yearly
// change of declination given.
Elements ElementsOf(const LocalField& local, double declChange) {
    const double h = std::hypot(local.east, local.north);
    return Elements{std::atan2(local.east, local.north) * kDegPerRad, std::atan2(-local.up, h) * kDegPerRad,
                    std::hypot(h, local.up), declChange};
}

template <class Call>
void OverInputs(benchmark::State& state, Call call) {
    const std::vector<Input>& v = inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Elements e = call(v[i++ % v.size()]);
        benchmark::DoNotOptimize(e);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EvaluateModel_Igrf14(benchmark::State& state) {
    const TFieldModel& model = Igrf14();
    OverInputs(state, [&model](const Input& in) {
        const TGeodeticPoint point{in.lat_deg, in.lon_deg, kHeight_m / 1000.0, kA_m, kB_m};
        const TMagneticElements e = *EvaluateModel(model, in.year, point);
        return Elements{e.decl_deg, e.dip_deg, e.total_nT, e.declChange_degPerYear};
    });
}

void BM_SphericalHarmonic1_FieldAtDate(benchmark::State& state) {
    const GeographicLibTerms t;
    const GeographicLib::SphericalHarmonic1 field(t.c, t.s, kDegree, t.c1, t.s1, kDegree, kReferenceRadius_m,
                                                  GeographicLib::SphericalHarmonic1::SCHMIDT);
    const GeographicLib::Geocentric earth(kA_m, kFlattening);
    LocalField local;
    OverInputs(state, [&](const Input& in) {
        FieldAt(field, earth, in, local);
        return ElementsOf(local, 0.0);
    });
}

void BM_SphericalHarmonic1_FieldAndYearlyChange(benchmark::State& state) {
    const GeographicLibTerms t;
    const GeographicLib::SphericalHarmonic1 field(t.c, t.s, kDegree, t.c1, t.s1, kDegree, kReferenceRadius_m,
                                                  GeographicLib::SphericalHarmonic1::SCHMIDT);
    const GeographicLib::SphericalHarmonic change(t.c1, t.s1, kDegree, kReferenceRadius_m,
                                                  GeographicLib::SphericalHarmonic::SCHMIDT);
    const GeographicLib::Geocentric earth(kA_m, kFlattening);
    LocalField local;
    OverInputs(state, [&](const Input& in) {
        FieldAt(field, earth, in, local);
        double gx = 0.0, gy = 0.0, gz = 0.0;
        change(local.x, local.y, local.z, gx, gy, gz);
        double east1 = 0.0, north1 = 0.0, up1 = 0.0;
        local_field(local.rotation, gx, gy, gz, east1, north1, up1);
        const double h2 = local.east * local.east + local.north * local.north;
        return ElementsOf(local, (local.north * east1 - local.east * north1) / h2 * kDegPerRad);
    });
}

BENCHMARK(BM_EvaluateModel_Igrf14);
BENCHMARK(BM_SphericalHarmonic1_FieldAtDate);
BENCHMARK(BM_SphericalHarmonic1_FieldAndYearlyChange);

}  // namespace

BENCHMARK_MAIN();
