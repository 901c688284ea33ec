#pragma once

#include <string>

#include "charts/declination_chart.h"

// A declination chart as a KML 2.2 map layer.
namespace orvanta::charts {

// A Document named after the chart, its description naming the model, date
// and ellipsoid, with a style and a typed schema for the isogons and the
// zones; a Folder «Изогоны» with a Placemark for every piece of an isogon
// (its label as the name, a LineString, `declination_deg` and
// `yearly_change_min` as typed data; the change is left out with the 2005
// model), and a Folder «Зоны у магнитных полюсов» with a Placemark for every
// zone polygon (`zone`: "blackout" or "caution"). Coordinates are
// longitude, latitude in degrees with seven decimals, within -180 .. 180,
// cut at the 180th meridian as in the GeoJSON layer.
std::string WriteChartKml(const TDeclinationChart& chart);

}  // namespace orvanta::charts
