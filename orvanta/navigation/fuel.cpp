#include "navigation/fuel.h"

#include "navigation/input_range.h"

namespace orvanta::navigation {
namespace {

constexpr double kMinutesPerHour = 60.0;
constexpr double kMetresPerKilometre = 1000.0;

std::optional<TNavFailure> CheckReserve(const TFuelReserve& r) {
    if (auto failure = CheckInput(r.percentOfTrip, inputs::kReservePercent)) return failure;
    if (auto failure = CheckInput(r.flightTime_min, inputs::kReserveTime)) return failure;
    return CheckInput(r.fixed, inputs::kReserveFuel);
}

TFuelPlan PlanOf(double trip, double tripTime_min, double burnPerHour, const TFuelReserve& r) {
    const double reserve = trip * r.percentOfTrip / 100.0 + burnPerHour * r.flightTime_min / kMinutesPerHour + r.fixed;
    return {trip, reserve, trip + reserve, tripTime_min};
}

}  // namespace

TNavResult<TFuelPlan> FuelForTime(double time_min, double burnPerHour, const TFuelReserve& reserve) {
    if (auto failure = CheckInput(time_min, inputs::kFlightTime)) return *failure;
    if (auto failure = CheckInput(burnPerHour, inputs::kFuelBurnPerHour)) return *failure;
    if (auto failure = CheckReserve(reserve)) return *failure;
    return PlanOf(burnPerHour * time_min / kMinutesPerHour, time_min, burnPerHour, reserve);
}

TNavResult<TFuelPlan> FuelForDistance(double distance_m, double burnPerKilometre, const TFuelReserve& reserve,
                                      std::optional<double> groundSpeed, TSpeedUnit unit) {
    if (auto failure = CheckInput(distance_m, inputs::kDistance)) return *failure;
    if (auto failure = CheckInput(burnPerKilometre, inputs::kFuelBurnPerKilometre)) return *failure;
    if (auto failure = CheckReserve(reserve)) return *failure;
    if (groundSpeed) {
        if (auto failure = CheckSpeedInput(*groundSpeed, inputs::kGroundSpeed, unit)) return *failure;
    } else if (reserve.flightTime_min > 0.0) {
        return TNavFailure{"Для запаса топлива на время полёта нужна путевая скорость !",
                           "a reserve of flight time needs the ground speed"};
    }
    const double trip = burnPerKilometre * distance_m / kMetresPerKilometre;
    if (!groundSpeed) return PlanOf(trip, 0.0, 0.0, reserve);
    const double speed_kmh = FromMetresPerSecond(ToMetresPerSecond(*groundSpeed, unit), TSpeedUnit::KilometresPerHour);
    const double time_min = distance_m / kMetresPerKilometre / speed_kmh * kMinutesPerHour;
    return PlanOf(trip, time_min, burnPerKilometre * speed_kmh, reserve);
}

TNavResult<TEndurance> Endurance(double fuelOnBoard, double burnPerHour, double fixedReserve,
                                 std::optional<double> groundSpeed, TSpeedUnit unit) {
    if (auto failure = CheckInput(fuelOnBoard, inputs::kFuelOnBoard)) return *failure;
    if (auto failure = CheckInput(burnPerHour, inputs::kFuelBurnPerHour)) return *failure;
    if (auto failure = CheckInput(fixedReserve, inputs::kReserveFuel)) return *failure;
    if (groundSpeed) {
        if (auto failure = CheckSpeedInput(*groundSpeed, inputs::kGroundSpeed, unit)) return *failure;
    }
    if (fixedReserve > fuelOnBoard)
        return TNavFailure{"Неприкосновенный запас больше топлива на борту !",
                           "the fixed reserve is more than the fuel on board"};
    TEndurance e{};
    e.usable = fuelOnBoard - fixedReserve;
    e.time_min = e.usable / burnPerHour * kMinutesPerHour;
    if (groundSpeed) e.range_m = ToMetresPerSecond(*groundSpeed, unit) * e.time_min * 60.0;
    return e;
}

}  // namespace orvanta::navigation
