#pragma once

#include <functional>

#include "charts/chart_field.h"
#include "charts/chart_grid.h"

// The field at every node of a chart's grid, computed side by side on
// threads over bands of rows and handed on band by band, so that no more
// than one band per thread is held here.
namespace orvanta::charts {

// Receives the samples of rows firstRow .. firstRow + rowCount - 1, row after
// row, grid.Cols() samples each, west to east. Called from several threads
// at once, each band once, in no particular order; the samples are valid
// during the call only.
using TGridBandSink = std::function<void(int firstRow, int rowCount, const TFieldSample* samples)>;

// Evaluates `field` at every node of `grid` on `threads` threads (0: one
// per processor) and hands
// every band of rows to `sink`; returns when all are handed on.
void ComputeFieldGrid(const TChartGrid& grid, const TChartField& field, int threads, const TGridBandSink& sink);

}  // namespace orvanta::charts
