#pragma once

#include <vector>

#include "charts/chart_area.h"
#include "charts/chart_field.h"
#include "charts/chart_grid.h"
#include "exports/datum_shift.h"

// Isogonic lines over a chart's grid: GDAL's contour generator on the
// declinations at the nodes, every vertex then moved along its grid edge
// onto the model's own isogon.
namespace orvanta::charts {

// A vertex of an isogon: where the model's declination equals the level.
struct TIsogonVertex {
    TLatLonDeg at;  // longitude continuous as the grid's
    TFieldSample field;
};

// One line of one level, west to east or as the contour ran; a line that
// reaches the 180th meridian (as a node column) ends there.
struct TIsogonLine {
    double level_deg = 0.0;
    std::vector<TIsogonVertex> vertices;
};

// The declination levels k · interval_deg in (-180, 180], ascending.
std::vector<double> IsogonLevels(double interval_deg);

// The lines of `levels` over `grid`, given the declinations at its nodes
// (`decl_deg`, row after row, which the tracing reuses as its work space).
// The declination runs round a circle: where it jumps from +180 to -180
// (from each magnetic pole to a geographic one) a contour generator fed the
// raw numbers would draw a bundle of every level along the jump. So the
// levels within 90° of 0 are traced on the numbers as they are, and the
// others on the numbers taken 0 .. 360, whose jump lies on the 0° isogon,
// far from those levels; a vertex on an edge across the jump of the numbers
// traced is no isogon's, and the line is broken there. Every vertex is then
// moved along its grid edge to where the model gives the level (to 1e-9°),
// and lines end where the horizontal field falls below
// fieldmodels::kMeaninglessBelow_nT, where the declination has no meaning.
// False, with `error`, when GDAL fails.
bool TraceIsogons(const TChartGrid& grid, std::vector<double> decl_deg, const std::vector<double>& levels,
                  const TChartField& field, int threads, std::vector<TIsogonLine>& lines, TChartError& error);

}  // namespace orvanta::charts
