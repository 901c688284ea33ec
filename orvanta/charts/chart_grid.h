#pragma once

#include <optional>
#include <vector>

#include "charts/chart_area.h"

// The latitude-longitude grid a chart is computed on.
namespace orvanta::charts {

// Nodes on every edge of the area and, when the area runs across it, on the
// 180th meridian, so that a line or zone can be cut there at a node column.
// Between those meridians (and between the south and north edges) the nodes
// are evenly spaced, no farther apart than the step asked for.
class TChartGrid {
public:
    // Latitudes of the node rows, south to north, degrees.
    const std::vector<double>& Lats() const { return lats_; }
    // Longitudes of the node columns, west to east, degrees, continuous
    // across the 180th meridian (up to the area's west edge + 360).
    const std::vector<double>& Lons() const { return lons_; }
    int Rows() const { return static_cast<int>(lats_.size()); }
    int Cols() const { return static_cast<int>(lons_.size()); }
    long long Nodes() const { return static_cast<long long>(Rows()) * Cols(); }

    // Column ranges [first, last] of the parts west and east of the 180th
    // meridian (one part when the area does not run across it); neighbouring
    // parts share the column on that meridian.
    struct TPart {
        int firstCol;
        int lastCol;
    };
    const std::vector<TPart>& Parts() const { return parts_; }

    // The area, its longitudes continuous (ContinuousArea).
    const TChartArea& Area() const { return area_; }

private:
    friend std::optional<TChartGrid> MakeChartGrid(const TChartArea&, double, TChartError&);
    TChartArea area_;
    std::vector<double> lats_;
    std::vector<double> lons_;
    std::vector<TPart> parts_;
};

// Most nodes a chart's grid may have: the whole globe at 0.1°.
inline constexpr long long kMaxGridNodes = 3601LL * 1801LL;

// The grid over `area` with nodes at most step_deg apart (0.01 .. 10
// degrees); nothing, with `error` set, for an area CheckArea refuses, a step
// out of range or a grid of more than kMaxGridNodes nodes.
std::optional<TChartGrid> MakeChartGrid(const TChartArea& area, double step_deg, TChartError& error);

}  // namespace orvanta::charts
