#include "navigation/time_speed_distance.h"

#include "navigation/input_range.h"

namespace orvanta::navigation {
namespace {

constexpr double kSecondsPerMinute = 60.0;

}  // namespace

TNavResult<TTimeSpeedDistance> TimeFor(double distance_m, double groundSpeed, TSpeedUnit unit) {
    if (auto failure = CheckInput(distance_m, inputs::kDistance)) return *failure;
    if (auto failure = CheckSpeedInput(groundSpeed, inputs::kGroundSpeed, unit)) return *failure;
    const double time_min = distance_m / ToMetresPerSecond(groundSpeed, unit) / kSecondsPerMinute;
    return TTimeSpeedDistance{distance_m, groundSpeed, unit, time_min};
}

TNavResult<TTimeSpeedDistance> DistanceFor(double groundSpeed, TSpeedUnit unit, double time_min) {
    if (auto failure = CheckSpeedInput(groundSpeed, inputs::kGroundSpeed, unit)) return *failure;
    if (auto failure = CheckInput(time_min, inputs::kFlightTime)) return *failure;
    const double distance_m = ToMetresPerSecond(groundSpeed, unit) * time_min * kSecondsPerMinute;
    return TTimeSpeedDistance{distance_m, groundSpeed, unit, time_min};
}

TNavResult<TTimeSpeedDistance> GroundSpeedFor(double distance_m, double time_min, TSpeedUnit unit) {
    if (auto failure = CheckInput(distance_m, inputs::kDistance)) return *failure;
    if (auto failure = CheckInput(time_min, inputs::kFlightTime)) return *failure;
    if (time_min <= 0.0)
        return TNavFailure{"Для путевой скорости нужно время полёта больше нуля !",
                           "the ground speed needs a flight time above 0"};
    const double speed = FromMetresPerSecond(distance_m / (time_min * kSecondsPerMinute), unit);
    if (auto failure = CheckSpeedInput(speed, inputs::kGroundSpeed, unit)) return *failure;
    return TTimeSpeedDistance{distance_m, speed, unit, time_min};
}

}  // namespace orvanta::navigation
