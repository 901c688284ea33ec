#pragma once

#include <string>
#include <vector>

#include "exports/datum_shift.h"

// The area of a declination chart: a latitude-longitude box, which may run
// across the 180th meridian and may be the whole globe.
namespace orvanta::charts {

// Why a chart was refused, in Russian (the window, the terminal) and in
// English (the terminal, beside the Russian).
struct TChartError {
    std::string russian;
    std::string english;
};

// A box given by its edges in degrees, north and east positive. The box runs
// east from `west_deg` to `east_deg`: an east edge at or west of the west one
// means the box crosses the 180th meridian (20 .. -170 is 20°E to 170°W);
// -180 .. 180 is the whole band of latitudes round the globe.
struct TChartArea {
    double south_deg = 0.0;  // -90 .. 90
    double west_deg = 0.0;   // -180 .. 180
    double north_deg = 0.0;  // -90 .. 90, north of south_deg
    double east_deg = 0.0;   // -180 .. 180
};

// Degrees of longitude from the west edge to the east edge, 0 .. 360.
double AreaWidthDeg(const TChartArea& area);

// The west edge within -180 .. 180 (180 itself written as -180) and the east
// edge as many degrees east of it as the box is wide: longitudes that run on
// continuously across the 180th meridian, up to west + 360.
TChartArea ContinuousArea(const TChartArea& area);

// Whether the area is one a chart can cover: edges finite and in range, the
// south edge below the north one, a width above 0. `error` says what is wrong.
bool CheckArea(const TChartArea& area, TChartError& error);

// A line or ring of a chart, which lies on one side of the 180th meridian
// (or ends on it), with its longitudes within -180 .. 180 as map files want
// them: moved by a whole turn when it lies east of the meridian, so that a
// point on the meridian is 180 on a west part and -180 on an east one.
std::vector<TLatLonDeg> InMapLongitudes(std::vector<TLatLonDeg> points);

}  // namespace orvanta::charts
