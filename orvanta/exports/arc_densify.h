#pragma once

#include <vector>

#include "exports/export_error.h"
#include "exports/map_figure.h"

// The boundary of a figure as a closed polygon for map formats whose lines
// are straight between vertices.
namespace orvanta {

// Largest distance between a polygon edge and the arc it stands for (metres).
inline constexpr double kMaxChordDeviation_m = 10.0;

// The vertices along the figure's arcs, in the order of the arcs, the first
// vertex repeated at the end. Every vertex lies on its arc (a geodesic
// circle round the arc's centre whose radius runs evenly from the start's
// distance to the end's); every edge, a straight line in latitude and
// longitude, keeps within maxDeviation_m (metres) of the arc. Longitudes
// run on continuously, without a jump at the 180th meridian. Fails with
// `error` when an arc cannot be followed that closely.
bool DensifyBoundary(const TMapFigure& figure, double maxDeviation_m, std::vector<TArcsecPoint>& ring,
                     TExportError& error);

}  // namespace orvanta
