#include "navigation/turn.h"

#include <cmath>

#include "navigation/input_range.h"
#include "navigation/nav_angles.h"
#include "navigation/standard_atmosphere.h"

namespace orvanta::navigation {
namespace {

TTurn TurnOf(double tas_mps, double bank_deg) {
    const double tanBank = std::tan(bank_deg * kNavRadPerDeg);
    TTurn t{};
    t.bank_deg = bank_deg;
    t.radius_m = tas_mps * tas_mps / (kIsaGravity_mPerS2 * tanBank);
    t.rate_degPerS = kIsaGravity_mPerS2 * tanBank / tas_mps * kNavDegPerRad;
    t.time360_s = 360.0 / t.rate_degPerS;
    t.loadFactor = 1.0 / std::cos(bank_deg * kNavRadPerDeg);
    return t;
}

}  // namespace

TNavResult<TTurn> TurnForBank(double trueAirspeed, TSpeedUnit unit, double bank_deg) {
    if (auto failure = CheckSpeedInput(trueAirspeed, inputs::kTrueAirspeed, unit)) return *failure;
    if (auto failure = CheckInput(bank_deg, inputs::kBank)) return *failure;
    return TurnOf(ToMetresPerSecond(trueAirspeed, unit), bank_deg);
}

TNavResult<TTurn> TurnForRate(double trueAirspeed, TSpeedUnit unit, double rate_degPerS) {
    if (auto failure = CheckSpeedInput(trueAirspeed, inputs::kTrueAirspeed, unit)) return *failure;
    if (auto failure = CheckInput(rate_degPerS, inputs::kTurnRate)) return *failure;
    const double tas_mps = ToMetresPerSecond(trueAirspeed, unit);
    const double bank_deg = std::atan(rate_degPerS * kNavRadPerDeg * tas_mps / kIsaGravity_mPerS2) * kNavDegPerRad;
    if (auto failure = CheckInput(bank_deg, inputs::kBank))
        return TNavFailure{"Для такой угловой скорости нужен крен больше 85° !",
                           "this rate of turn needs a bank of more than 85 deg"};
    return TurnOf(tas_mps, bank_deg);
}

TNavResult<double> TimeToTurn_s(const TTurn& turn, double turnAngle_deg) {
    if (auto failure = CheckInput(turnAngle_deg, inputs::kTurnAngle)) return *failure;
    return turn.time360_s * turnAngle_deg / 360.0;
}

}  // namespace orvanta::navigation
