// A whole-globe declination chart at 0.5° (IGRF-14 for 15.12.2026, WGS 84,
// isogons every 2°, 721 × 361 nodes) on one and two threads, and its parts
// side by side: the field at the nodes, GDAL's contour generator alone on
// the nodes' declinations (the lines before their vertices are moved onto
// the model's isogons), and GeographicLib's SphericalHarmonic1 evaluating
// the same field at the same nodes, the reference for the first part.
//   build/bench/chart_bench
#include <benchmark/benchmark.h>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalHarmonic1.hpp>

#include <cmath>
#include <vector>

#include "charts/chart_grid.h"
#include "charts/declination_chart.h"
#include "charts/field_grid.h"
#include "charts/gdal_contours.h"
#include "charts/isogon_tracing.h"
#include "fieldmodels/builtin_models.h"

namespace {

using namespace orvanta;
using namespace orvanta::charts;

constexpr TChartArea kGlobe{-90.0, -180.0, 90.0, 180.0};
constexpr double kStepDeg = 0.5;
constexpr double kIntervalDeg = 2.0;
const fieldmodels::TCalendarDate kDate{2026, 12, 15};

TChartField Igrf14Field() {
    return TChartField(fieldmodels::TDatedModel(fieldmodels::Igrf14(), kDate), EllipsoidFor(TEllipsoidChoice::Wgs84));
}

TChartGrid GlobeGrid() {
    TChartError error;
    return *MakeChartGrid(kGlobe, kStepDeg, error);
}

void BM_WholeGlobeChart(benchmark::State& state) {
    const TChartField field = Igrf14Field();
    const TChartRequest request{kGlobe, kStepDeg, kIntervalDeg, 1000.0, static_cast<int>(state.range(0))};
    std::size_t pieces = 0, vertices = 0;
    for (auto _ : state) {
        TDeclinationChart chart;
        TChartError error;
        if (!BuildDeclinationChart(request, field, chart, error)) state.SkipWithError(error.english.c_str());
        pieces = chart.isogons.size();
        vertices = 0;
        for (const TIsogonPiece& piece : chart.isogons) vertices += piece.points.size();
        benchmark::DoNotOptimize(chart);
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["vertices"] = static_cast<double>(vertices);
}

void BM_WholeGlobeFieldOnGrid(benchmark::State& state) {
    const TChartField field = Igrf14Field();
    const TChartGrid grid = GlobeGrid();
    std::vector<double> decl(static_cast<std::size_t>(grid.Nodes()));
    for (auto _ : state) {
        ComputeFieldGrid(grid, field, static_cast<int>(state.range(0)),
                         [&](int firstRow, int rowCount, const TFieldSample* samples) {
                             const std::size_t first = static_cast<std::size_t>(firstRow) * grid.Cols();
                             for (std::size_t k = 0; k < static_cast<std::size_t>(rowCount) * grid.Cols(); ++k)
                                 decl[first + k] = samples[k].decl_deg;
                         });
        benchmark::DoNotOptimize(decl.data());
    }
    state.SetItemsProcessed(state.iterations() * grid.Nodes());
}

void BM_WholeGlobeGdalContoursAlone(benchmark::State& state) {
    const TChartField field = Igrf14Field();
    const TChartGrid grid = GlobeGrid();
    std::vector<double> decl(static_cast<std::size_t>(grid.Nodes()));
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            decl[static_cast<std::size_t>(row) * grid.Cols() + col] =
                field.At(grid.Lats()[static_cast<std::size_t>(row)], grid.Lons()[static_cast<std::size_t>(col)])
                    .decl_deg;
    const std::vector<double> levels = IsogonLevels(kIntervalDeg);
    const TGridView view{decl.data(), grid.Rows(), grid.Cols(), 0, grid.Cols()};
    for (auto _ : state) {
        std::vector<TTracedLine> lines;
        std::string error;
        if (!TraceContourLines(view, levels, lines, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(lines.data());
    }
}

// GeographicLib's SphericalHarmonic1 at the same nodes on one thread, the
// declination from its field: IGRF-14's coefficients at the chart's date
// in GeographicLib's layout (columns of order m, n = m .. N, the n = 0 term
// zero) with their yearly change.
void BM_WholeGlobeFieldGeographicLib(benchmark::State& state) {
    constexpr int kDegree = 13;
    constexpr double kA_m = 6378137.0;
    constexpr double kB_m = 6356752.314245;
    const double year = fieldmodels::DecimalYear(kDate);
    const fieldmodels::TDatedCoefficients at = fieldmodels::Igrf14().At(year);
    std::vector<double> c((kDegree + 1) * (kDegree + 2) / 2, 0.0), s(kDegree * (kDegree + 1) / 2, 0.0);
    std::vector<double> c1 = c, s1 = s;
    for (int n = 1; n <= kDegree; ++n)
        for (int m = 0; m <= n; ++m) {
            const int k = m * kDegree - m * (m - 1) / 2 + n;
            const int term = fieldmodels::TermIndex(n, m);
            c[k] = at.g_nT[term];
            c1[k] = at.gChange_nTPerYear[term];
            if (m > 0) {
                s[k - (kDegree + 1)] = at.h_nT[term];
                s1[k - (kDegree + 1)] = at.hChange_nTPerYear[term];
            }
        }
    const GeographicLib::SphericalHarmonic1 sums(c, s, kDegree, c1, s1, kDegree, 6371200.0,
                                                 GeographicLib::SphericalHarmonic1::SCHMIDT);
    const GeographicLib::Geocentric earth(kA_m, (kA_m - kB_m) / kA_m);
    const TChartGrid grid = GlobeGrid();
    std::vector<double> rotation(9);
    for (auto _ : state) {
        double sum = 0.0;
        for (const double lat : grid.Lats())
            for (const double lon : grid.Lons()) {
                double x, y, z, gx, gy, gz;
                earth.Forward(lat, lon, 5000.0, x, y, z, rotation);
                sums(0.0, x, y, z, gx, gy, gz);
                const double east = -(rotation[0] * gx + rotation[3] * gy + rotation[6] * gz);
                const double north = -(rotation[1] * gx + rotation[4] * gy + rotation[7] * gz);
                sum += std::atan2(east, north);
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * grid.Nodes());
}

// The argument is the number of threads; the processor time is the whole
// process's, all threads together.
BENCHMARK(BM_WholeGlobeChart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_WholeGlobeFieldOnGrid)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_WholeGlobeGdalContoursAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeGlobeFieldGeographicLib)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
