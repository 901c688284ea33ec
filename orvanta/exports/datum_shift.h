#pragma once

#include <string>
#include <vector>

#include "exports/export_error.h"

// СК-42 (Pulkovo 1942) coordinates to WGS 84 and back. The one place that
// talks to PROJ: a build without PROJ compiles the other source of this
// interface, which refuses every shift with a clear message.
namespace orvanta {

// A latitude and longitude in signed degrees, north and east positive.
struct TLatLonDeg {
    double lat = 0.0;
    double lon = 0.0;
};

// A bounding box of longitudes and latitudes (degrees); west > east for a
// box across the 180th meridian.
struct TAreaBox {
    double west = 0.0;
    double south = 0.0;
    double east = 0.0;
    double north = 0.0;
};

// The transformation that was used, for the exported file.
struct TDatumShiftNote {
    std::string code;      // authority and code, e.g. "EPSG:5044"
    std::string name;      // e.g. "Pulkovo 1942 to WGS 84 (20)"
    double accuracy_m;     // stated accuracy (metres), negative when not known
    std::string areaName;  // its EPSG area of use, e.g. "Russian Federation - onshore"
    TAreaBox areaBox;      // the bounding box of that area, which the check uses
    // What the check could not settle: the figure in the boxes of the areas
    // of more than one country, or partly outside the chosen box.
    std::vector<TExportError> warnings;
};

// Whether this build can shift СК-42 coordinates at all.
bool DatumShiftAvailable();

// Replaces СК-42 points (degrees) by their WGS 84 coordinates, all by one
// EPSG transformation from Pulkovo 1942 (EPSG:4284) to WGS 84 (EPSG:4326),
// so that a figure is not torn where two areas meet; never a ballpark
// shift. The transformation is chosen from PROJ's database by the bounding
// boxes of the EPSG areas of use (the database keeps no finer outline): of
// those whose box holds the first point (the figure's centre), the one of
// the smallest box, preferring boxes that hold every point; between equal
// boxes the better stated accuracy. The note names it and its area, and
// warns when the boxes of more than one country's area hold the centre
// (a box takes in parts of its neighbours, so the check cannot tell which
// country the figure is in) or when part of the figure lies outside the
// chosen box. Fails with `error` and leaves the points as they were when no
// box holds the first point or PROJ fails.
bool ShiftSk42ToWgs84(std::vector<TLatLonDeg>& points, TDatumShiftNote& used, TExportError& error);

// Replaces WGS 84 points (degrees) by their СК-42 coordinates: the inverse
// of the transformation ShiftSk42ToWgs84 would choose for the first point,
// so that points shifted there and back come home within a millimetre.
// Fails as ShiftSk42ToWgs84 does.
bool ShiftWgs84ToSk42(std::vector<TLatLonDeg>& points, TDatumShiftNote& used, TExportError& error);

}  // namespace orvanta
