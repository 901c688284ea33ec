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

// The transformation that was used, for the exported file.
struct TDatumShiftNote {
    std::string code;   // authority and code, e.g. "EPSG:5044"
    std::string name;   // e.g. "Pulkovo 1942 to WGS 84 (20)"
    double accuracy_m;  // stated accuracy (metres), negative when not known
};

// Whether this build can shift СК-42 coordinates at all.
bool DatumShiftAvailable();

// Replaces СК-42 points (degrees) by their WGS 84 coordinates. PROJ chooses
// the transformation from Pulkovo 1942 (EPSG:4284) to WGS 84 (EPSG:4326)
// that fits the first point best among the EPSG ones whose area holds it
// (in Russia EPSG:5044, the GOST parameters), never a ballpark shift; that
// one transformation then moves every point, so that a figure is not torn
// where two areas meet. Fails with `error` and leaves the points as they
// were when no such transformation exists for the first point or PROJ fails.
bool ShiftSk42ToWgs84(std::vector<TLatLonDeg>& points, TDatumShiftNote& used, TExportError& error);

// Replaces WGS 84 points (degrees) by their СК-42 coordinates: the inverse
// of the transformation ShiftSk42ToWgs84 would choose for the first point,
// so that points shifted there and back come home within a millimetre.
// Fails as ShiftSk42ToWgs84 does.
bool ShiftWgs84ToSk42(std::vector<TLatLonDeg>& points, TDatumShiftNote& used, TExportError& error);

}  // namespace orvanta
