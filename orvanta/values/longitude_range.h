#pragma once

namespace orvanta {

// A longitude (signed arcseconds, east positive) brought into -180..180
// degrees by whole turns: the same meridian. Values already in range, 180 W
// and 180 E included, come back unchanged; a value that is not finite too.
double LongitudeInRange(double lonArcsec);

}  // namespace orvanta
