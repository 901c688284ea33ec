#pragma once

#include "navigation/airspeeds.h"
#include "navigation/nav_result.h"

// The instrument airspeed Vпр and the true airspeed Vи as the Russian
// navigation textbooks relate them, in km/h:
//   Vи = Vпр + ΔVи + ΔVа + ΔVсж + ΔVм
// ΔVи  instrument correction of the airspeed indicator (from its card)
// ΔVа  aerodynamic correction (position error, from the aircraft's card)
// ΔVсж methodical correction for compressibility: the indicator is
//      calibrated for the compressibility of sea-level air, so at altitude
//      it reads high; never positive above sea level. It is applied for the wide needle of
//      the combined indicator (КУС); the single-needle indicator of slower
//      aircraft is read without it.
// ΔVм  methodical correction for the density of the air (its pressure
//      altitude and outside temperature against the sea-level standard),
//      what the НЛ-10М computes from H and tH.
// Here ΔVсж and ΔVм come from the compressible flow of the ICAO standard
// atmosphere (the textbooks read ΔVсж from a chart and ΔVм on the ruler).
namespace orvanta::navigation {

struct TIndicatorCorrections {
    double instrument_kmh = 0.0;   // ΔVи, −100 .. 100 km/h
    double aerodynamic_kmh = 0.0;  // ΔVа, −100 .. 100 km/h
    bool compressibility = true;   // apply ΔVсж (the wide needle of the КУС)
};

struct TInstrumentAirspeed {
    double instrument_kmh;       // Vпр, the indicator's reading
    double corrected_kmh;        // Vпр + ΔVи + ΔVа
    double compressibility_kmh;  // ΔVсж, 0 when not applied
    double density_kmh;          // ΔVм
    double true_kmh;             // Vи
    double mach;
};

// Vи from the reading Vпр (0 .. 2000 km/h); the reading for a wanted Vи
// (0 .. 4000 km/h). The corrected reading must not fall below 0, and the
// speeds must stay below the speed of sound.
TNavResult<TInstrumentAirspeed> TrueFromInstrument(double instrument_kmh, const TIndicatorCorrections& corrections,
                                                   const TAirData& air);
TNavResult<TInstrumentAirspeed> InstrumentFromTrue(double true_kmh, const TIndicatorCorrections& corrections,
                                                   const TAirData& air);

}  // namespace orvanta::navigation
