#pragma once

#include <string>

#include "exports/wgs84_figure.h"

// KML 2.2.
namespace orvanta {

// A Document named after the figure, its description saying the datum and
// the transformation (repeated in the first Placemark); a Placemark holding the boundary as a Polygon (a
// MultiGeometry of two when it is cut at the 180th meridian), then a
// Placemark with a Point for every named point. Coordinates are longitude,
// latitude in WGS 84 degrees with seven decimals.
std::string WriteKml(const TWgs84Figure& figure);

}  // namespace orvanta
