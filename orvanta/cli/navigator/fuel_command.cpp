// `orvanta-calc fuel`: fuel for a flight time or a distance with its
// reserve, and how long and how far the fuel on board lasts.
#include <algorithm>
#include <array>

#include "cli/navigator/nav_commands.h"
#include "cli/navigator/nav_inputs.h"
#include "cli/navigator/nav_log.h"
#include "navigation/fuel.h"

namespace orvanta::cli {
namespace {

using navigation::TLengthUnit;
using navigation::TSpeedUnit;
using TPairs = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kName = "fuel";

constexpr std::array<TNavOption, 12> kOptions{{
    {"--time", "MIN", 1, "      время полёта, мин / flight time, min\n"},
    {"--distance", "N", 1, "      расстояние / distance\n"},
    {"--unit", "m|km|ft|nm|mi", 1,
     "      единица --distance (обязательна с ним) и дальности (по умолчанию — по --speed-unit)\n"
     "      unit of --distance (required with it) and of the range (default: by --speed-unit)\n"},
    {"--on-board", "N", 1, "      топливо на борту: продолжительность и дальность / fuel on board: endurance, range\n"},
    {"--burn-per-hour", "N", 1, "      часовой расход / fuel burn per hour\n"},
    {"--burn-per-km", "N", 1, "      километровый расход / fuel burn per kilometre\n"},
    {"--ground-speed", "N", 1,
     "      путевая скорость: время на расстояние, дальность / ground speed: time over the distance, range\n"},
    {"--speed-unit", "kmh|kt|ms|mph", 1,
     "      единица --ground-speed (по умолчанию kmh) / unit of --ground-speed (default kmh)\n"},
    {"--reserve-percent", "P", 1, "      навигационный запас, % топлива на полёт / reserve, % of the trip fuel\n"},
    {"--reserve-time", "MIN", 1,
     "      запас на время полёта с часовым расходом, мин / reserve of flight time at the hourly burn, min\n"},
    {"--reserve-fixed", "N", 1, "      неприкосновенный запас / fixed reserve\n"},
    {"--fuel-unit", "kg|l|usgal|impgal", 1,
     "      единица топлива в журнале (по умолчанию kg) / the log's unit of fuel (default kg)\n"},
}};

constexpr std::array<std::string_view, 7> kColumns{"trip_fuel",   "reserve_fuel",  "total_fuel", "trip_time_min",
                                                   "usable_fuel", "endurance_min", "range"};

enum class TFuelKind { ForTime, ForDistance, Endurance };

constexpr std::array<std::string_view, 6> kTimeOptions{"--time",         "--burn-per-hour", "--reserve-percent",
                                                       "--reserve-time", "--reserve-fixed", "--fuel-unit"};
constexpr std::array<std::string_view, 9> kDistanceOptions{"--distance",     "--unit",          "--burn-per-km",
                                                           "--ground-speed", "--speed-unit",    "--reserve-percent",
                                                           "--reserve-time", "--reserve-fixed", "--fuel-unit"};
constexpr std::array<std::string_view, 7> kEnduranceOptions{
    "--on-board", "--burn-per-hour", "--reserve-fixed", "--ground-speed", "--speed-unit", "--unit", "--fuel-unit"};

std::span<const std::string_view> OptionsOf(TFuelKind kind) {
    switch (kind) {
        case TFuelKind::ForTime: return kTimeOptions;
        case TFuelKind::ForDistance: return kDistanceOptions;
        case TFuelKind::Endurance: return kEnduranceOptions;
    }
    return {};
}

// The log's name of the fuel unit: "кг", "л".
TNavResult<std::string> FuelUnit(const TNavArgs& args) {
    const TNavResult<int> index = ChoiceOption(args, "--fuel-unit", {"kg", "l", "usgal", "impgal"}, 0);
    if (!index.Ok()) return index.Failure();
    constexpr std::array<const char*, 4> kNames{"кг", "л", "ам.гал", "англ.гал"};
    return std::string(kNames.at(static_cast<std::size_t>(index.Value())));
}

// The length unit a speed unit goes with: km for km/h and m/s, NM for knots, miles for mph.
TLengthUnit DistanceUnitOf(TSpeedUnit unit) {
    switch (unit) {
        case TSpeedUnit::Knots: return TLengthUnit::NauticalMiles;
        case TSpeedUnit::MilesPerHour: return TLengthUnit::StatuteMiles;
        case TSpeedUnit::KilometresPerHour:
        case TSpeedUnit::MetresPerSecond: break;
    }
    return TLengthUnit::Kilometres;
}

std::optional<TNavFailure> ReadReserve(const TNavArgs& args, navigation::TFuelReserve& reserve) {
    const TNavResult<std::optional<double>> percent = OptionalNumber(args, "--reserve-percent");
    if (!percent.Ok()) return percent.Failure();
    const TNavResult<std::optional<double>> time = OptionalNumber(args, "--reserve-time");
    if (!time.Ok()) return time.Failure();
    const TNavResult<std::optional<double>> fixed = OptionalNumber(args, "--reserve-fixed");
    if (!fixed.Ok()) return fixed.Failure();
    reserve.percentOfTrip = percent.Value().value_or(0.0);
    reserve.flightTime_min = time.Value().value_or(0.0);
    reserve.fixed = fixed.Value().value_or(0.0);
    return std::nullopt;
}

std::string Fuel(double value, const std::string& unit) { return NavNumberText(value, 1) + " " + unit; }

void LogReserve(TNavLogLines& log, const navigation::TFuelReserve& reserve, const std::string& unit) {
    log.Line({{"запас", NavNumberText(reserve.percentOfTrip, 1) + " %"},
              {"на", NavMinutesText(reserve.flightTime_min)},
              {"НЗ", Fuel(reserve.fixed, unit)}});
}

TNavAnswer PlanAnswer(TNavLogLines& log, const navigation::TFuelPlan& plan, const std::string& unit, bool timed) {
    log.Head("* Результаты :");
    TPairs trip{{"на полёт", Fuel(plan.trip, unit)}};
    if (timed) trip.push_back({"t", NavMinutesText(plan.tripTime_min)});
    log.Line(trip);
    log.Line({{"запас", Fuel(plan.reserve, unit)}});
    log.Line({{"всего", Fuel(plan.total, unit)}});
    TNavAnswer answer{log.Take(),
                      {{"trip_fuel", plan.trip}, {"reserve_fuel", plan.reserve}, {"total_fuel", plan.total}}};
    if (timed) answer.values.push_back({"trip_time_min", plan.tripTime_min});
    return answer;
}

TNavResult<TNavAnswer> ForTime(const TNavArgs& args, const std::string& unit) {
    const TNavResult<double> time = RequiredNumber(kName, args, "--time");
    if (!time.Ok()) return time.Failure();
    const TNavResult<double> burn = RequiredNumber(kName, args, "--burn-per-hour");
    if (!burn.Ok()) return burn.Failure();
    navigation::TFuelReserve reserve;
    if (const std::optional<TNavFailure> refused = ReadReserve(args, reserve)) return *refused;
    const TNavResult<navigation::TFuelPlan> plan = navigation::FuelForTime(time.Value(), burn.Value(), reserve);
    if (!plan.Ok()) return plan.Failure();

    TNavLogLines log;
    log.Head("* Топливо на время полёта :");
    log.Line({{"t", NavMinutesText(time.Value())}, {"расход", Fuel(burn.Value(), unit) + "/ч"}});
    LogReserve(log, reserve, unit);
    return PlanAnswer(log, plan.Value(), unit, true);
}

TNavResult<TNavAnswer> ForDistance(const TNavArgs& args, const std::string& unit) {
    const TNavResult<double> distance = RequiredNumber(kName, args, "--distance");
    if (!distance.Ok()) return distance.Failure();
    const TNavResult<TLengthUnit> distanceUnit = LengthUnitOption(kName, args, "--unit");
    if (!distanceUnit.Ok()) return distanceUnit.Failure();
    const TNavResult<double> burn = RequiredNumber(kName, args, "--burn-per-km");
    if (!burn.Ok()) return burn.Failure();
    const TNavResult<std::optional<double>> speed = OptionalNumber(args, "--ground-speed");
    if (!speed.Ok()) return speed.Failure();
    if (args.Has("--speed-unit") && !speed.Value()) return NotUsed(kName, "--speed-unit");
    const TNavResult<TSpeedUnit> speedUnit = SpeedUnitOption(args, "--speed-unit");
    if (!speedUnit.Ok()) return speedUnit.Failure();
    navigation::TFuelReserve reserve;
    if (const std::optional<TNavFailure> refused = ReadReserve(args, reserve)) return *refused;
    const TNavResult<navigation::TFuelPlan> plan =
        navigation::FuelForDistance(navigation::ToMetres(distance.Value(), distanceUnit.Value()), burn.Value(), reserve,
                                    speed.Value(), speedUnit.Value());
    if (!plan.Ok()) return plan.Failure();

    TNavLogLines log;
    log.Head("* Топливо на расстояние :");
    TPairs leg{{"S", NavLengthText(distance.Value(), distanceUnit.Value())},
               {"расход", NavNumberText(burn.Value(), 3) + " " + unit + "/км"}};
    if (speed.Value()) leg.push_back({"W", NavSpeedText(*speed.Value(), speedUnit.Value())});
    log.Line(leg);
    LogReserve(log, reserve, unit);
    return PlanAnswer(log, plan.Value(), unit, speed.Value().has_value());
}

TNavResult<TNavAnswer> Endurance(const TNavArgs& args, const std::string& unit) {
    const TNavResult<double> onBoard = RequiredNumber(kName, args, "--on-board");
    if (!onBoard.Ok()) return onBoard.Failure();
    const TNavResult<double> burn = RequiredNumber(kName, args, "--burn-per-hour");
    if (!burn.Ok()) return burn.Failure();
    const TNavResult<std::optional<double>> fixed = OptionalNumber(args, "--reserve-fixed");
    if (!fixed.Ok()) return fixed.Failure();
    const TNavResult<std::optional<double>> speed = OptionalNumber(args, "--ground-speed");
    if (!speed.Ok()) return speed.Failure();
    for (const std::string_view option : {"--speed-unit", "--unit"}) {
        if (args.Has(option) && !speed.Value()) return NotUsed(kName, option);
    }
    const TNavResult<TSpeedUnit> speedUnit = SpeedUnitOption(args, "--speed-unit");
    if (!speedUnit.Ok()) return speedUnit.Failure();
    TLengthUnit rangeUnit = DistanceUnitOf(speedUnit.Value());
    if (args.Has("--unit")) {
        const TNavResult<TLengthUnit> named = LengthUnitOption(kName, args, "--unit");
        if (!named.Ok()) return named.Failure();
        rangeUnit = named.Value();
    }
    const TNavResult<navigation::TEndurance> found = navigation::Endurance(
        onBoard.Value(), burn.Value(), fixed.Value().value_or(0.0), speed.Value(), speedUnit.Value());
    if (!found.Ok()) return found.Failure();
    const navigation::TEndurance& e = found.Value();

    TNavLogLines log;
    log.Head("* Продолжительность и дальность :");
    log.Line({{"топливо", Fuel(onBoard.Value(), unit)},
              {"расход", Fuel(burn.Value(), unit) + "/ч"},
              {"НЗ", Fuel(fixed.Value().value_or(0.0), unit)}});
    if (speed.Value()) log.Line({{"W", NavSpeedText(*speed.Value(), speedUnit.Value())}});
    log.Head("* Результаты :");
    log.Line({{"расходуемое", Fuel(e.usable, unit)}});
    log.Line({{"t", NavMinutesText(e.time_min)}});
    TNavAnswer answer{{}, {{"usable_fuel", e.usable}, {"endurance_min", e.time_min}}};
    if (e.range_m) {
        const double range = navigation::FromMetres(*e.range_m, rangeUnit);
        log.Line({{"дальность", NavLengthText(range, rangeUnit)}});
        answer.values.push_back({"range", range});
    }
    answer.log = log.Take();
    return answer;
}

TNavResult<TNavAnswer> Compute(const TNavArgs& args) {
    TFuelKind kind = TFuelKind::ForTime;
    if (args.Has("--on-board")) {
        kind = TFuelKind::Endurance;
    } else if (args.Has("--distance")) {
        kind = TFuelKind::ForDistance;
    }
    const std::span<const std::string_view> allowed = OptionsOf(kind);
    for (const TNavOption& option : kOptions) {
        if (!args.Has(option.name)) continue;
        if (std::find(allowed.begin(), allowed.end(), option.name) == allowed.end()) return NotUsed(kName, option.name);
    }
    const TNavResult<std::string> unit = FuelUnit(args);
    if (!unit.Ok()) return unit.Failure();
    switch (kind) {
        case TFuelKind::ForDistance: return ForDistance(args, unit.Value());
        case TFuelKind::Endurance: return Endurance(args, unit.Value());
        case TFuelKind::ForTime: break;
    }
    return ForTime(args, unit.Value());
}

}  // namespace

const TNavCommand kFuelCommand{
    kName,
    "топливо: на время или расстояние с запасом, продолжительность и дальность",
    "fuel: for a time or a distance with its reserve, endurance and range",
    "  orvanta-calc fuel --time MIN --burn-per-hour N [запас / reserve]\n"
    "  orvanta-calc fuel --distance N --unit m|km|ft|nm|mi --burn-per-km N\n"
    "      [--ground-speed N [--speed-unit kmh|kt|ms|mph]] [запас / reserve]\n"
    "  orvanta-calc fuel --on-board N --burn-per-hour N [--reserve-fixed N]\n"
    "      [--ground-speed N [--speed-unit kmh|kt|ms|mph] [--unit m|km|ft|nm|mi]]\n"
    "  запас / reserve: [--reserve-percent P] [--reserve-time MIN] [--reserve-fixed N]\n"
    "  единица топлива / fuel unit: [--fuel-unit kg|l|usgal|impgal]\n",
    kOptions,
    kColumns,
    "  orvanta-calc fuel --time 150 --burn-per-hour 600 --reserve-percent 10 --reserve-time 30\n"
    "  orvanta-calc fuel --on-board 120 --burn-per-hour 30 --reserve-fixed 20 --ground-speed 180 \\\n"
    "      --fuel-unit l\n",
    Compute,
};

}  // namespace orvanta::cli
