#include "charts/field_grid.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "charts/chart_threads.h"

namespace orvanta::charts {

namespace {

// Rows per band: small enough that the threads share the polar rows and the
// rest evenly, large enough that taking the next band costs nothing.
constexpr int kRowsPerBand = 4;

}  // namespace

void ComputeFieldGrid(const TChartGrid& grid, const TChartField& field, int threads, const TGridBandSink& sink) {
    const int bands = (grid.Rows() + kRowsPerBand - 1) / kRowsPerBand;
    std::atomic<int> nextBand{0};
    const auto work = [&] {
        std::vector<TFieldSample> samples(static_cast<std::size_t>(kRowsPerBand) * grid.Cols());
        for (int band = nextBand++; band < bands; band = nextBand++) {
            const int firstRow = band * kRowsPerBand;
            const int rowCount = std::min(kRowsPerBand, grid.Rows() - firstRow);
            TFieldSample* sample = samples.data();
            for (int row = firstRow; row < firstRow + rowCount; ++row)
                for (const double lon : grid.Lons()) *sample++ = field.At(grid.Lats()[row], lon);
            sink(firstRow, rowCount, samples.data());
        }
    };
    RunOnThreads(std::min(ChartThreads(threads), bands), work);
}

}  // namespace orvanta::charts
