#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/chart_area.h"
#include "charts/chart_field.h"
#include "charts/field_zones.h"
#include "exports/datum_shift.h"

// A declination chart: isogonic lines at a chosen interval over an area, for
// the model and date chosen, labelled with the value and the yearly change,
// and the zones near the magnetic poles where a compass cannot be trusted.
namespace orvanta::charts {

struct TChartRequest {
    TChartArea area;
    double step_deg = 0.5;           // grid step, 0.01 .. 10 degrees
    double interval_deg = 2.0;       // between isogons, 0.1 .. 90 degrees
    double pieceLength_km = 1000.0;  // isogons are labelled in pieces of at most this length, 100 .. 20000 km
    int threads = 0;                 // 0: one per processor
};

// A piece of an isogon with its label. The yearly change varies along an
// isogon, so each piece carries the change at its label point, as a chart
// repeats the label along a line.
struct TIsogonPiece {
    double level_deg = 0.0;                   // the declination of the line, (-180, 180], east positive
    std::vector<TLatLonDeg> points;           // longitudes continuous as the area's
    TLatLonDeg labelAt;                       // the vertex nearest the middle of the piece
    TLatLonDeg labelToward;                   // a neighbouring vertex: the direction of the text
    double length_km = 0.0;                   // along the piece, on a sphere of 6371 km
    std::optional<double> change_minPerYear;  // at labelAt, east positive; none with the 2005 model
    std::string label;                        // «12°В (+5′/год)»
};

struct TDeclinationChart {
    TChartArea area;  // longitudes continuous (ContinuousArea)
    double step_deg = 0.0;
    double interval_deg = 0.0;
    int levelDecimals = 0;      // decimals that write every level
    std::string modelName;      // "IGRF-14", "2005", ...
    std::string dateText;       // "15.12.2026"; empty for the 2005 model
    std::string isoDate;        // "2026-12-15"; empty for the 2005 model
    std::string ellipsoidName;  // for the operator: "WGS 84", "Крассовского (СК 42)"
    double a_m = 0.0;           // its semi-axes, metres
    double b_m = 0.0;
    bool hasYearlyChange = false;
    std::string title;  // «Склонение: IGRF-14 на 15.12.2026, изогоны через 2°»
    std::vector<TIsogonPiece> isogons;  // by level, ascending
    std::vector<TZonePolygon> zones;
};

// The ellipsoid as map files name it: "WGS 84", or "Krasovsky 1940" for a
// chart computed in СК-42 coordinates.
std::string MapEllipsoidName(const TDeclinationChart& chart);

// Builds the chart of `request` from `field`: the grid, the isogons traced
// by GDAL's contour generator with their vertices on the model's isogons (to
// 1e-9°), ending where the declination has no meaning, and the zones. False,
// with `error`, for a request out of range or when GDAL fails.
bool BuildDeclinationChart(const TChartRequest& request, const TChartField& field, TDeclinationChart& chart,
                           TChartError& error);

}  // namespace orvanta::charts
