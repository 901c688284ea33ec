#pragma once

#include <string>
#include <vector>

// GDAL's contour generator on a grid of values held in memory: the lines of
// given levels, or the areas between them. The one place that talks to GDAL.
namespace orvanta::charts {

// Columns firstCol .. firstCol + cols - 1 of a row-major grid of `stride`
// values a row, `rows` rows: the raster GDAL traces, without a copy.
struct TGridView {
    const double* values = nullptr;
    int rows = 0;
    int stride = 0;
    int firstCol = 0;
    int cols = 0;
};

// A place in the view's node coordinates: u columns east of the view's first
// column, v rows north of its first row (the nodes sit at whole numbers).
struct TNodePoint {
    double u = 0.0;
    double v = 0.0;
};

// A contour line as GDAL traced it. Its vertices lie on the edges between
// neighbouring nodes, except that GDAL carries a line reaching the outer
// nodes on by half a cell to the raster's border (u or v beyond the nodes).
struct TTracedLine {
    double level = 0.0;
    std::vector<TNodePoint> points;
};

// The area where the values lie between two neighbouring levels, as
// polygons (each its outer ring, then its holes), closed along the view's
// outer nodes (carried half a cell beyond them, as the lines are).
struct TTracedArea {
    double lowLevel = 0.0;   // meaningful only where the values cross it inside the view
    double highLevel = 0.0;  // meaningless for the area above the highest level
    std::vector<std::vector<std::vector<TNodePoint>>> polygons;
};

// The lines of the ascending `levels` (each level a line or several). False, with GDAL's
// message in `gdalError`, when GDAL fails.
bool TraceContourLines(const TGridView& view, const std::vector<double>& levels, std::vector<TTracedLine>& lines,
                       std::string& gdalError);

// The areas between the ascending `levels`, below the first and above the
// last. False, with GDAL's message in `gdalError`, when GDAL fails.
bool TraceContourAreas(const TGridView& view, const std::vector<double>& levels, std::vector<TTracedArea>& areas,
                       std::string& gdalError);

}  // namespace orvanta::charts
