#include "charts/chart_grid.h"

#include <algorithm>
#include <cmath>

namespace orvanta::charts {

namespace {

constexpr double kMinStepDeg = 0.01;
constexpr double kMaxStepDeg = 10.0;
constexpr double kAntimeridianDeg = 180.0;

// Cells of at most step_deg over span_deg: a cell's share of the span left
// over by rounding (a millionth of a step) does not make a cell of its own.
long long CellsOver(double span_deg, double step_deg) {
    return std::max(1LL, static_cast<long long>(std::ceil(span_deg / step_deg - 1e-6)));
}

// Appends the nodes from `from` (when `withFirst`) to `to`, evenly spaced.
void AppendNodes(std::vector<double>& nodes, double from, double to, long long cells, bool withFirst) {
    for (long long k = withFirst ? 0 : 1; k < cells; ++k)
        nodes.push_back(from + (to - from) * static_cast<double>(k) / static_cast<double>(cells));
    nodes.push_back(to);
}

}  // namespace

std::optional<TChartGrid> MakeChartGrid(const TChartArea& area, double step_deg, TChartError& error) {
    if (!CheckArea(area, error)) return std::nullopt;
    if (!std::isfinite(step_deg) || step_deg < kMinStepDeg || step_deg > kMaxStepDeg) {
        error = {"Шаг сетки карты должен быть от 0.01 до 10 градусов !",
                 "the chart's grid step must lie between 0.01 and 10 degrees"};
        return std::nullopt;
    }
    const TChartArea continuous = ContinuousArea(area);
    const bool across180 = continuous.west_deg < kAntimeridianDeg && continuous.east_deg > kAntimeridianDeg;
    const long long latCells = CellsOver(continuous.north_deg - continuous.south_deg, step_deg);
    const long long westCells =
        CellsOver((across180 ? kAntimeridianDeg : continuous.east_deg) - continuous.west_deg, step_deg);
    const long long eastCells = across180 ? CellsOver(continuous.east_deg - kAntimeridianDeg, step_deg) : 0;
    if ((latCells + 1) * (westCells + eastCells + 1) > kMaxGridNodes) {
        error = {"Слишком частая сетка для такой области карты: увеличьте шаг !",
                 "too many grid nodes for this chart area: choose a larger step"};
        return std::nullopt;
    }

    TChartGrid grid;
    grid.area_ = continuous;
    AppendNodes(grid.lats_, continuous.south_deg, continuous.north_deg, latCells, true);
    if (across180) {
        AppendNodes(grid.lons_, continuous.west_deg, kAntimeridianDeg, westCells, true);
        const int seam = grid.Cols() - 1;
        AppendNodes(grid.lons_, kAntimeridianDeg, continuous.east_deg, eastCells, false);
        grid.parts_ = {{0, seam}, {seam, grid.Cols() - 1}};
    } else {
        AppendNodes(grid.lons_, continuous.west_deg, continuous.east_deg, westCells, true);
        grid.parts_ = {{0, grid.Cols() - 1}};
    }
    return grid;
}

}  // namespace orvanta::charts
