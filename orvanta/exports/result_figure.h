#pragma once

#include "exports/export_error.h"
#include "exports/map_figure.h"
#include "tasks/run_result.h"

namespace orvanta {

// The map figure of the boundary or crossing a run built, on the datum of
// the ellipsoid the run used: the arcs and points are the run's own, the
// same as its log.
TMapFigure MapFigureOf(const TRunFigure& figure);

// The map figure of a run's result. Fails when the run left no figure: it
// stopped, or its task builds none.
bool FigureOfRun(const TRunResult& result, TMapFigure& figure, TExportError& error);

}  // namespace orvanta
