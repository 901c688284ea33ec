#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exports/datum_shift.h"
#include "exports/export_error.h"
#include "exports/map_figure.h"

// A figure ready for the map formats: everything in WGS 84 degrees, the
// boundary both as its arcs and as polygons.
namespace orvanta {

struct TWgs84Arc {
    TLatLonDeg centre;
    TLatLonDeg start;
    TLatLonDeg end;
    bool clockwise = true;
};

struct TWgs84Point {
    std::string name;
    std::string code;
    TLatLonDeg at;
};

struct TWgs84Figure {
    std::string title;
    TDatum sourceDatum = TDatum::Wgs84;
    std::optional<TDatumShiftNote> shift;  // the transformation, when the figure was computed in СК-42
    TLatLonDeg centre;
    std::optional<double> circleRadius_m;  // a whole circle round `centre` (metres)
    std::vector<TWgs84Arc> arcs;           // in the order of the log
    std::vector<TWgs84Point> points;
    double maxChordDeviation_m = 0.0;  // how far a polygon edge may leave its arc (metres)
    // The boundary as closed rings, counter-clockwise, longitudes within
    // -180..180: one ring, or two when the boundary crosses the 180th
    // meridian; none for a boundary round a pole.
    std::vector<std::vector<TLatLonDeg>> polygons;
    bool enclosesPole = false;  // the boundary goes round a pole (made for arcs only)
};

// What a figure is made for: map polygons (GeoJSON, KML), or its circle and
// arcs alone (OpenAir), which may go round a pole.
enum class TFigureUse { Polygons, ArcsOnly };

// Densifies the boundary (edges within maxDeviation_m metres of the arcs) and
// brings every point to WGS 84; longitudes of points and arcs within
// -180..180. Fails with `error` when the figure has no finite points, when
// the boundary goes round a pole and is made for polygons (no polygon of the
// map formats can hold it), or when an СК-42 figure cannot be transformed.
bool MakeWgs84Figure(const TMapFigure& figure, double maxDeviation_m, TWgs84Figure& result, TExportError& error,
                     TFigureUse use = TFigureUse::Polygons);

}  // namespace orvanta
