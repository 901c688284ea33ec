#pragma once

#include "navigation/exact_units.h"
#include "navigation/nav_result.h"

// A level, coordinated turn at a true airspeed: the bank balances the
// centripetal force, so the radius is V²/(g·tan β) and the rate g·tan β/V.
namespace orvanta::navigation {

// Standard rate: 360° in two minutes, degrees per second.
inline constexpr double kStandardRate_degPerS = 3.0;

struct TTurn {
    double bank_deg;  // above 0 up to 85
    double radius_m;
    double rate_degPerS;
    double time360_s;   // a full circle
    double loadFactor;  // lift over weight, 1/cos β
};

// The turn at a true airspeed (above 0 up to 4000 km/h, in `unit`) with a
// bank, or at a rate of turn (above 0 up to 30 °/s; the bank it needs must
// stay within 85°).
TNavResult<TTurn> TurnForBank(double trueAirspeed, TSpeedUnit unit, double bank_deg);
TNavResult<TTurn> TurnForRate(double trueAirspeed, TSpeedUnit unit, double rate_degPerS);

// The time to turn through an angle (0 .. 360°), seconds.
TNavResult<double> TimeToTurn_s(const TTurn& turn, double turnAngle_deg);

}  // namespace orvanta::navigation
