#pragma once

#include "navigation/exact_units.h"
#include "navigation/nav_result.h"

// Calibrated, equivalent and true airspeed and the Mach number in the
// compressible subsonic flow of the ICAO standard atmosphere: the pitot's
// impact pressure is that of the calibrated speed at sea level (St Venant's
// formula), and the true airspeed follows from it at the static pressure of
// the pressure altitude and the outside air temperature.
namespace orvanta::navigation {

// The air the aircraft flies in.
struct TAirData {
    double pressureAltitude_m = 0.0;        // −2000 .. 32 000 m (geopotential)
    double outsideAirTemperature_C = 15.0;  // static air temperature, −100 .. +70 °C
};

struct TAirspeeds {
    TSpeedUnit speedUnit;      // the unit of the three speeds below
    double calibrated;         // CAS
    double equivalent;         // EAS: the true airspeed at sea-level density
    double trueAirspeed;       // TAS
    double mach;               // below 1
    double densityAltitude_m;  // geopotential altitude of the air's density in the standard atmosphere
    double impactPressure_Pa;  // total less static pressure
};

// The airspeeds from a calibrated airspeed (0 .. 2000 km/h), a true airspeed
// (0 .. 4000 km/h) or a Mach number (0 .. below 1), in `unit`. A speed of
// sound or more is refused: the subsonic formulas no longer hold.
TNavResult<TAirspeeds> AirspeedsFromCalibrated(double cas, TSpeedUnit unit, const TAirData& air);
TNavResult<TAirspeeds> AirspeedsFromTrue(double tas, TSpeedUnit unit, const TAirData& air);
TNavResult<TAirspeeds> AirspeedsFromMach(double mach, TSpeedUnit unit, const TAirData& air);

}  // namespace orvanta::navigation
