// Each Meridox export against its GeographicLib counterpart on the same
// inputs: fnLatLon / Geodesic::Direct, fnDMPU / Geodesic::Inverse, fnMV /
// SphericalHarmonic (degree 13, Schmidt) with the Geocentric conversion.
#include <benchmark/benchmark.h>
#include <meridox/meridox.h>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kA_m = 6378137.0;
constexpr double kB_m = 6356752.314245;
constexpr double kFlattening = (kA_m - kB_m) / kA_m;
constexpr int kInputs = 1024;

struct Line {
    double lat1_deg, lon1_deg, azi1_deg, s12_m;
    double lat2_deg, lon2_deg;
};

// Random lines up to 10 000 km with their exact end points.
const std::vector<Line>& lines() {
    static const std::vector<Line> all = [] {
        const GeographicLib::Geodesic geod(kA_m, kFlattening);
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> latitude(-85.0, 85.0);
        std::uniform_real_distribution<double> longitude(-180.0, 180.0);
        std::uniform_real_distribution<double> azimuth(0.0, 360.0);
        std::uniform_real_distribution<double> length(1e3, 1e7);
        std::vector<Line> v(kInputs);
        for (Line& l : v) {
            l = {latitude(random), longitude(random), azimuth(random), length(random), 0.0, 0.0};
            geod.Direct(l.lat1_deg, l.lon1_deg, l.azi1_deg, l.s12_m, l.lat2_deg, l.lon2_deg);
        }
        return v;
    }();
    return all;
}

// Point pairs at most 0.3° from each other's antipode (every fourth exactly
// antipodal), in whole milliarcseconds: where fnDMPU finds the line by its
// azimuth instead of the longitude iteration.
const std::vector<Line>& antipodal_pairs() {
    static const std::vector<Line> all = [] {
        std::mt19937_64 random(8);
        std::uniform_real_distribution<double> latitude(-89.0, 89.0);
        std::uniform_real_distribution<double> longitude(-180.0, 180.0);
        std::uniform_real_distribution<double> offset(-0.3, 0.3);
        const auto whole_mas = [](double deg) { return std::round(deg * 3600e3) / 3600e3; };
        std::vector<Line> v(kInputs);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double lat1 = whole_mas(latitude(random));
            const double lon1 = whole_mas(longitude(random));
            const bool exact = i % 4 == 0;
            v[i] = {lat1,
                    lon1,
                    0.0,
                    0.0,
                    -lat1 + (exact ? 0.0 : whole_mas(offset(random))),
                    lon1 + 180.0 + (exact ? 0.0 : whole_mas(offset(random)))};
        }
        return v;
    }();
    return all;
}

// The pairs of antipodal_pairs() on which fnDMPU takes longest, its worst
// case: each pair is timed as the least of 15 runs of 20 calls (the least is
// the run least disturbed by other work on the machine), and the 1% slowest
// pairs are kept.
const std::vector<Line>& slowest_antipodal_pairs() {
    static const std::vector<Line> slowest = [] {
        const std::vector<Line>& all = antipodal_pairs();
        std::vector<std::pair<double, std::size_t>> timed;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Line& l = all[i];
            double least_ns = 1e300;
            for (int run = 0; run < 15; ++run) {
                const auto start = std::chrono::steady_clock::now();
                for (int call = 0; call < 20; ++call) {
                    double azi1 = 0.0;
                    double azi2 = 0.0;
                    double s12 = 0.0;
                    fnDMPU(l.lat1_deg * 3600.0, l.lon1_deg * 3600.0, l.lat2_deg * 3600.0, l.lon2_deg * 3600.0, kA_m,
                           kB_m, &azi1, &azi2, &s12);
                    benchmark::DoNotOptimize(s12);
                }
                const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
                least_ns = std::min(least_ns, took.count());
            }
            timed.emplace_back(least_ns, i);
        }
        std::sort(timed.begin(), timed.end(), std::greater<>());
        std::vector<Line> v;
        for (std::size_t k = 0; k < all.size() / 100; ++k) v.push_back(all[timed[k].second]);
        return v;
    }();
    return slowest;
}

// Runs `call` on the random lines in turn, one line an iteration; `call`
// returns its three results, which are kept from being optimised away.
template <class Call>
void OverLines(benchmark::State& state, Call call, const std::vector<Line>& v = lines()) {
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [r1, r2, r3] = call(v[i++ % v.size()]);
        benchmark::DoNotOptimize(r1);
        benchmark::DoNotOptimize(r2);
        benchmark::DoNotOptimize(r3);
    }
    state.SetItemsProcessed(state.iterations());
}

struct Results {
    double r1 = 0.0;
    double r2 = 0.0;
    double r3 = 0.0;
};

void BM_fnLatLon(benchmark::State& state) {
    OverLines(state, [](const Line& l) {
        Results r;
        fnLatLon(l.lat1_deg * 3600.0, l.lon1_deg * 3600.0, l.azi1_deg, l.s12_m, kA_m, kB_m, &r.r1, &r.r2, &r.r3);
        return r;
    });
}

void BM_GeodesicDirect(benchmark::State& state) {
    const GeographicLib::Geodesic geod(kA_m, kFlattening);
    OverLines(state, [&geod](const Line& l) {
        Results r;
        geod.Direct(l.lat1_deg, l.lon1_deg, l.azi1_deg, l.s12_m, r.r1, r.r2, r.r3);
        return r;
    });
}

void BM_fnDMPU(benchmark::State& state) {
    OverLines(state, [](const Line& l) {
        Results r;
        fnDMPU(l.lat1_deg * 3600.0, l.lon1_deg * 3600.0, l.lat2_deg * 3600.0, l.lon2_deg * 3600.0, kA_m, kB_m, &r.r1,
               &r.r2, &r.r3);
        return r;
    });
}

void BM_GeodesicInverse(benchmark::State& state) {
    const GeographicLib::Geodesic geod(kA_m, kFlattening);
    OverLines(state, [&geod](const Line& l) {
        Results r;
        geod.Inverse(l.lat1_deg, l.lon1_deg, l.lat2_deg, l.lon2_deg, r.r3, r.r1, r.r2);
        return r;
    });
}

void BM_fnDMPU_Antipodal(benchmark::State& state) {
    OverLines(
        state,
        [](const Line& l) {
            Results r;
            fnDMPU(l.lat1_deg * 3600.0, l.lon1_deg * 3600.0, l.lat2_deg * 3600.0, l.lon2_deg * 3600.0, kA_m, kB_m,
                   &r.r1, &r.r2, &r.r3);
            return r;
        },
        antipodal_pairs());
}

void BM_GeodesicInverse_Antipodal(benchmark::State& state) {
    const GeographicLib::Geodesic geod(kA_m, kFlattening);
    OverLines(
        state,
        [&geod](const Line& l) {
            Results r;
            geod.Inverse(l.lat1_deg, l.lon1_deg, l.lat2_deg, l.lon2_deg, r.r3, r.r1, r.r2);
            return r;
        },
        antipodal_pairs());
}

// fnDMPU's worst case beside GeographicLib on the same pairs.
void BM_fnDMPU_AntipodalSlowest(benchmark::State& state) {
    OverLines(
        state,
        [](const Line& l) {
            Results r;
            fnDMPU(l.lat1_deg * 3600.0, l.lon1_deg * 3600.0, l.lat2_deg * 3600.0, l.lon2_deg * 3600.0, kA_m, kB_m,
                   &r.r1, &r.r2, &r.r3);
            return r;
        },
        slowest_antipodal_pairs());
}

void BM_GeodesicInverse_AntipodalSlowest(benchmark::State& state) {
    const GeographicLib::Geodesic geod(kA_m, kFlattening);
    OverLines(
        state,
        [&geod](const Line& l) {
            Results r;
            geod.Inverse(l.lat1_deg, l.lon1_deg, l.lat2_deg, l.lon2_deg, r.r3, r.r1, r.r2);
            return r;
        },
        slowest_antipodal_pairs());
}

void BM_fnMV(benchmark::State& state) {
    OverLines(state, [](const Line& l) {
        Results r;
        fnMV(l.lat1_deg * 3600.0, l.lon1_deg * 3600.0, kA_m, kB_m, &r.r1, &r.r2, &r.r3);
        return r;
    });
}

// The same field from GeographicLib: Gauss coefficients in its layout, the
// point to geocentric coordinates at 5 km, the gradient of the potential,
// the field into east, north, up and the three elements from it.
void BM_SphericalHarmonicField(benchmark::State& state) {
    constexpr int degree = 13;
    constexpr double reference_radius_m = 6371200.0;
    std::vector<double> c((degree + 1) * (degree + 2) / 2, 0.0);
    std::vector<double> s(degree * (degree + 1) / 2, 0.0);
    std::ifstream in(MERIDOX_COEFFICIENT_FILE);
    std::string row;
    while (std::getline(in, row)) {
        if (row.find('#') != std::string::npos) continue;
        std::istringstream fields(row);
        int entry = 0;
        int n = 0;
        int m = 0;
        double g = 0.0;
        double hc = 0.0;
        if (!(fields >> entry >> n >> m >> g >> hc)) continue;
        const int k = m * degree - m * (m - 1) / 2 + n;
        c[k] = g;
        if (m > 0) s[k - (degree + 1)] = hc;
    }
    const GeographicLib::SphericalHarmonic potential(c, s, degree, reference_radius_m,
                                                     GeographicLib::SphericalHarmonic::SCHMIDT);
    const GeographicLib::Geocentric earth(kA_m, kFlattening);
    std::vector<double> rotation(9);
    OverLines(state, [&](const Line& l) {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        earth.Forward(l.lat1_deg, l.lon1_deg, 5000.0, x, y, z, rotation);
        double gx = 0.0;
        double gy = 0.0;
        double gz = 0.0;
        potential(x, y, z, gx, gy, gz);
        const double east = -reference_radius_m * (rotation[0] * gx + rotation[3] * gy + rotation[6] * gz);
        const double north = -reference_radius_m * (rotation[1] * gx + rotation[4] * gy + rotation[7] * gz);
        const double up = -reference_radius_m * (rotation[2] * gx + rotation[5] * gy + rotation[8] * gz);
        const double h = std::hypot(east, north);
        return Results{std::atan2(-up, h), std::atan2(east, north), h};
    });
}

BENCHMARK(BM_fnLatLon);
BENCHMARK(BM_GeodesicDirect);
BENCHMARK(BM_fnDMPU);
BENCHMARK(BM_GeodesicInverse);
BENCHMARK(BM_fnDMPU_Antipodal);
BENCHMARK(BM_GeodesicInverse_Antipodal);
BENCHMARK(BM_fnDMPU_AntipodalSlowest);
BENCHMARK(BM_GeodesicInverse_AntipodalSlowest);
BENCHMARK(BM_fnMV);
BENCHMARK(BM_SphericalHarmonicField);

}  // namespace

BENCHMARK_MAIN();
