#pragma once

#include <string>
#include <vector>

#include "exports/wgs84_figure.h"

namespace orvanta {

// What every exported file says about its coordinates, as lines of plain
// ASCII text: the datum, the ellipsoid the figure was computed on and the
// transformation that brought it to WGS 84, and, for files that hold the
// boundary as polygons, how closely their edges follow the arcs.
std::vector<std::string> ExportNoteLines(const TWgs84Figure& figure, bool withPolygons);

// The transformation in one line, e.g. "EPSG:5044 Pulkovo 1942 to WGS 84
// (20), stated accuracy 3 m"; "none" for a figure computed on WGS 84.
std::string TransformationText(const TWgs84Figure& figure);

}  // namespace orvanta
