#pragma once

#include <string>
#include <vector>

#include "charts/chart_area.h"
#include "charts/chart_grid.h"
#include "exports/datum_shift.h"

// The areas near the magnetic poles where a compass cannot be trusted, from
// the horizontal intensity of the field at a chart's nodes.
namespace orvanta::charts {

enum class TZoneKind {
    Blackout,  // horizontal intensity below fieldmodels::kMeaninglessBelow_nT: the declination has no meaning
    Caution,   // from there up to fieldmodels::kCautionBelow_nT: the declination is unreliable
};

// "blackout", "caution": the names map files give the zones.
const char* ZoneName(TZoneKind kind);

// What a zone means, for the operator: «У магнитного полюса склонение не
// имеет смысла (H < 2000 нТл)», «Склонение ненадёжно (H < 6000 нТл)».
std::string ZoneLabel(TZoneKind kind);

// One polygon of a zone: its outer ring counter-clockwise, then its holes
// clockwise (in the longitude-latitude plane), each ring closed. Longitudes
// continuous as the grid's; a polygon lies within one part of the grid (west
// or east of the 180th meridian), cut along the meridian where it crosses it.
struct TZonePolygon {
    TZoneKind kind = TZoneKind::Blackout;
    std::vector<std::vector<TLatLonDeg>> rings;
};

// The blackout and caution zones over `grid` from the horizontal intensity
// at its nodes (`horizontal_nT`, row after row), traced by GDAL's contour
// generator as areas between the two thresholds; the caution zone holds
// the blackout zone as a hole, so no place lies in both. Edges are straight
// between points where the intensity, taken linear between neighbouring
// nodes, is at the threshold. False, with `error`, when GDAL fails.
bool TraceZones(const TChartGrid& grid, const std::vector<double>& horizontal_nT, std::vector<TZonePolygon>& zones,
                TChartError& error);

}  // namespace orvanta::charts
