#pragma once

#include <vector>

#include "exports/datum_shift.h"

// A closed ring of latitudes and longitudes (degrees) made fit for map
// formats that want rings counter-clockwise and no edge across the 180th
// meridian.
namespace orvanta {

// Whether a ring with continuous longitudes (no jump at the 180th meridian)
// goes once round a pole: its last vertex then lies a whole turn of
// longitude from its first.
bool RingEnclosesPole(const std::vector<TLatLonDeg>& ring);

// Twice the signed area of the ring in the longitude-latitude plane
// (square degrees), positive when it runs counter-clockwise.
double SignedDoubleArea(const std::vector<TLatLonDeg>& ring);

// The ring counter-clockwise and with its longitudes within -180..180: one
// ring, or two when it crosses the 180th meridian, cut there along edges
// that are straight in longitude and latitude. The ring must be closed and
// have continuous longitudes, and must not go round a pole.
std::vector<std::vector<TLatLonDeg>> CutAtAntimeridian(std::vector<TLatLonDeg> ring);

// `lonDeg` moved by whole turns into -180..180 (degrees).
double NormalLongitude(double lonDeg);

}  // namespace orvanta
