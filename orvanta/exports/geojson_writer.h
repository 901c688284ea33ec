#pragma once

#include <string>

#include "exports/wgs84_figure.h"

// GeoJSON (RFC 7946).
namespace orvanta {

// A FeatureCollection: the boundary as a Polygon (a MultiPolygon when it is
// cut at the 180th meridian) with the figure's title, datum and
// transformation among its properties, then every named point as a Point
// with its name and code. Positions are longitude, latitude in WGS 84
// degrees with seven decimals (about a centimetre).
std::string WriteGeoJson(const TWgs84Figure& figure);

}  // namespace orvanta
