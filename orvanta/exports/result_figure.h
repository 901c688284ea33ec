#pragma once

#include <vector>

#include "exports/export_error.h"
#include "exports/map_figure.h"
#include "tasks/result_fields.h"
#include "tasks/window_ops.h"

namespace orvanta {

// The figure of a completed run of task 5, 9 or 10, from the results it
// recorded: the circle or ellipse rebuilt from the run's own centre,
// distances and turn (the same construction, so the same arcs as its log),
// or the crossing with its two start points, on the ellipsoid the run
// used. Fails for another task or when a result is missing.
bool FigureFromResults(int task, TEllipsoidChoice ellipsoidChoice, const std::vector<TResultField>& results,
                       TMapFigure& figure, TExportError& error);

}  // namespace orvanta
