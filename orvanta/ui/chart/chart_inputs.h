#pragma once

#include <optional>
#include <string>

#include <QString>

#include "charts/chart_area.h"
#include "exports/datum_shift.h"
#include "tasks/run_inputs.h"

// What the chart window reads from its fields and from the main window's
// points: the edges of the area, the area from the points, and the points.
namespace orvanta {

// An edge of the area as typed: degrees with a decimal point or comma and
// an optional sign, or with the hemisphere's letter after them instead of
// the sign ("с", "ю" for a latitude, "в", "з" for a longitude, the Latin
// N, S, E, W too) and an optional degree sign: "40", "-170", "170з", "45,5ю".
// Nothing for any other text.
std::optional<double> ParseEdgeDeg(const QString& text, bool latitude);

// An edge as the window fills it in: up to four decimals, no trailing
// zeros, west and south negative ("-170", "45.5").
QString EdgeText(double deg);

// The area with two points as opposite corners, running between their
// meridians the shorter way round (so across the 180th meridian when that
// is shorter).
charts::TChartArea AreaOfCorners(const TLatLonDeg& p1, const TLatLonDeg& p2);

// Most margin round a point, degrees: a margin of 180 covers the globe.
inline constexpr double kMostMarginDeg = 180.0;

// The area reaching margin_deg (0 .. 180) beyond a point on every side, cut
// at the poles; the whole band of latitudes round the globe at 180.
charts::TChartArea AreaAround(const TLatLonDeg& p, double margin_deg);

// Point 1 or 2 of the main window's inputs, read as the calculation run
// reads it (the field's full text with the letter of the hemisphere chosen
// beside it); the run's message when it does not read.
struct TWindowPoint {
    std::optional<TLatLonDeg> at;
    std::string error;
};
TWindowPoint ReadWindowPoint(const TRunInputs& inputs, int number);

}  // namespace orvanta
