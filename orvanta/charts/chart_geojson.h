#pragma once

#include <string>

#include "charts/declination_chart.h"

// A declination chart as a GeoJSON map layer (RFC 7946).
namespace orvanta::charts {

// A FeatureCollection named after the chart, with the model, date,
// ellipsoid and interval as members of its own; then every piece of an
// isogon as a LineString with the properties `declination_deg` (east
// positive), `yearly_change_min` (minutes of arc a year, east positive;
// null with the 2005 model) and `label`, and every zone polygon as a
// Polygon with `zone` ("blackout", "caution") and `label`. Positions are
// longitude, latitude in degrees with seven decimals, within -180 .. 180:
// lines and polygons are cut at the 180th meridian. Outer rings run
// counter-clockwise, holes clockwise.
std::string WriteChartGeoJson(const TDeclinationChart& chart);

}  // namespace orvanta::charts
