// Time, ground speed and distance (any two give the third), the fuel for a
// flight with its reserve, and how long and how far the fuel on board lasts.
#include "navigation/fuel.h"
#include "navigation/time_speed_distance.h"
#include "ui/navigator/nav_page_parts.h"
#include "ui/navigator/nav_units.h"

namespace orvanta {
namespace {

using navigation::TLengthUnit;
using navigation::TNavResult;
using navigation::TSpeedUnit;

constexpr const char* kDistance = "NavTsdDistEdt";
constexpr const char* kSpeed = "NavTsdSpeedEdt";
constexpr const char* kTime = "NavTsdTimeEdt";
constexpr const char* kFuelUnit = "NavFuelUnitLst";
constexpr const char* kBurnPerHour = "NavBurnHourEdt";
constexpr const char* kBurnPerKm = "NavBurnKmEdt";
constexpr const char* kOnBoard = "NavFuelOnBoardEdt";
constexpr const char* kReservePercent = "NavReservePctEdt";
constexpr const char* kReserveTime = "NavReserveTimeEdt";
constexpr const char* kReserveFixed = "NavReserveFixedEdt";

std::string SpeedText(double value, TSpeedUnit unit) { return NumberText(value, 1) + " " + NavUnitName(unit); }
std::string DistanceText(double metres, TLengthUnit unit) {
    return NumberText(navigation::FromMetres(metres, unit), 1) + " " + NavUnitName(unit);
}

// The distance unit that goes with a speed unit, and back.
TLengthUnit DistanceUnitOf(TSpeedUnit unit) {
    switch (unit) {
        case TSpeedUnit::Knots: return TLengthUnit::NauticalMiles;
        case TSpeedUnit::MilesPerHour: return TLengthUnit::StatuteMiles;
        case TSpeedUnit::KilometresPerHour:
        case TSpeedUnit::MetresPerSecond: return TLengthUnit::Kilometres;
    }
    return TLengthUnit::Kilometres;
}
TSpeedUnit SpeedUnitOf(TLengthUnit unit) {
    switch (unit) {
        case TLengthUnit::NauticalMiles:
        case TLengthUnit::Feet: return TSpeedUnit::Knots;
        case TLengthUnit::StatuteMiles: return TSpeedUnit::MilesPerHour;
        case TLengthUnit::Kilometres:
        case TLengthUnit::Metres: return TSpeedUnit::KilometresPerHour;
    }
    return TSpeedUnit::KilometresPerHour;
}

struct TDistanceEntry {
    double value;
    TLengthUnit unit;
    double Metres() const { return navigation::ToMetres(value, unit); }
    std::string Text() const { return NumberText(value, 1) + " " + NavUnitName(unit); }
};
TDistanceEntry DistanceEntry(const TNavValues& values) {
    return {values.Required(kDistance), NavUnitAt(kNavDistanceUnits, values.Choice(kDistance))};
}

// Which of the three is sought from the other two.
enum class TSought { Time, Distance, GroundSpeed };

TNavResult<TNavLog> TimeSpeedDistance(const TNavValues& values, TSought sought) {
    TNavResult<navigation::TTimeSpeedDistance> found = navigation::TTimeSpeedDistance{};
    TNavLogLines log;
    if (sought == TSought::Time) {
        const TDistanceEntry distance = DistanceEntry(values);
        const TSpeedUnit unit = NavUnitAt(kNavSpeedUnits, values.Choice(kSpeed));
        found = navigation::TimeFor(distance.Metres(), values.Required(kSpeed), unit);
        if (!found.Ok()) return found.Failure();
        log.Head("* Время полёта :").Line({{"S", distance.Text()}, {"W", SpeedText(values.Required(kSpeed), unit)}});
        log.Head("* Результаты :").Line({{"t", MinutesText(found.Value().time_min)}});
        return TNavLog{"Время полёта", log.Take()};
    }
    if (sought == TSought::Distance) {
        const TSpeedUnit unit = NavUnitAt(kNavSpeedUnits, values.Choice(kSpeed));
        found = navigation::DistanceFor(values.Required(kSpeed), unit, values.Required(kTime));
        if (!found.Ok()) return found.Failure();
        log.Head("* Пройденное расстояние :")
            .Line({{"W", SpeedText(values.Required(kSpeed), unit)}, {"t", MinutesText(values.Required(kTime))}});
        log.Head("* Результаты :").Line({{"S", DistanceText(found.Value().distance_m, DistanceUnitOf(unit))}});
        return TNavLog{"Пройденное расстояние", log.Take()};
    }
    const TDistanceEntry distance = DistanceEntry(values);
    const TSpeedUnit unit = SpeedUnitOf(distance.unit);
    found = navigation::GroundSpeedFor(distance.Metres(), values.Required(kTime), unit);
    if (!found.Ok()) return found.Failure();
    log.Head("* Путевая скорость :").Line({{"S", distance.Text()}, {"t", MinutesText(values.Required(kTime))}});
    log.Head("* Результаты :").Line({{"W", SpeedText(found.Value().groundSpeed, unit)}});
    return TNavLog{"Путевая скорость", log.Take()};
}

// The chosen unit of fuel: "кг".
std::string FuelUnit(const TNavValues& values) {
    const std::vector<std::string> names = NavListItems(TNavList::FuelUnit);
    const int index = values.Choice(kFuelUnit);
    return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                                        : names.front();
}

navigation::TFuelReserve Reserve(const TNavValues& values) {
    navigation::TFuelReserve reserve;
    reserve.percentOfTrip = values.Number(kReservePercent).value_or(0.0);
    reserve.flightTime_min = values.Number(kReserveTime).value_or(0.0);
    reserve.fixed = values.Number(kReserveFixed).value_or(0.0);
    return reserve;
}

void LogReserve(TNavLogLines& log, const navigation::TFuelReserve& reserve, const std::string& unit) {
    log.Line({{"запас", NumberText(reserve.percentOfTrip, 1) + " %"},
              {"на", MinutesText(reserve.flightTime_min)},
              {"НЗ", NumberText(reserve.fixed, 1) + " " + unit}});
}

void LogPlan(TNavLogLines& log, const navigation::TFuelPlan& plan, const std::string& unit) {
    log.Head("* Результаты :");
    log.Line({{"на полёт", NumberText(plan.trip, 1) + " " + unit}, {"t", MinutesText(plan.tripTime_min)}});
    log.Line({{"запас", NumberText(plan.reserve, 1) + " " + unit}});
    log.Line({{"всего", NumberText(plan.total, 1) + " " + unit}});
}

TNavResult<TNavLog> FuelForTime(const TNavValues& values) {
    const std::string unit = FuelUnit(values);
    const navigation::TFuelReserve reserve = Reserve(values);
    const double time = values.Required(kTime);
    const double burn = values.Required(kBurnPerHour);
    const TNavResult<navigation::TFuelPlan> plan = navigation::FuelForTime(time, burn, reserve);
    if (!plan.Ok()) return plan.Failure();
    TNavLogLines log;
    log.Head("* Топливо на время полёта :");
    log.Line({{"t", MinutesText(time)}, {"расход", NumberText(burn, 1) + " " + unit + "/ч"}});
    LogReserve(log, reserve, unit);
    LogPlan(log, plan.Value(), unit);
    return TNavLog{"Топливо на полёт", log.Take()};
}

TNavResult<TNavLog> FuelForDistance(const TNavValues& values) {
    const std::string unit = FuelUnit(values);
    const navigation::TFuelReserve reserve = Reserve(values);
    const TDistanceEntry distance = DistanceEntry(values);
    const double burn = values.Required(kBurnPerKm);
    const std::optional<double> speed = values.Number(kSpeed);
    const TSpeedUnit speedUnit = NavUnitAt(kNavSpeedUnits, values.Choice(kSpeed));
    const TNavResult<navigation::TFuelPlan> plan =
        navigation::FuelForDistance(distance.Metres(), burn, reserve, speed, speedUnit);
    if (!plan.Ok()) return plan.Failure();
    TNavLogLines log;
    log.Head("* Топливо на расстояние :");
    std::vector<std::pair<std::string, std::string>> leg{{"S", distance.Text()},
                                                         {"расход", NumberText(burn, 3) + " " + unit + "/км"}};
    if (speed) leg.push_back({"W", SpeedText(*speed, speedUnit)});
    log.Line(leg);
    LogReserve(log, reserve, unit);
    const navigation::TFuelPlan& result = plan.Value();
    log.Head("* Результаты :");
    std::vector<std::pair<std::string, std::string>> trip{{"на полёт", NumberText(result.trip, 1) + " " + unit}};
    if (speed) trip.push_back({"t", MinutesText(result.tripTime_min)});
    log.Line(trip);
    log.Line({{"запас", NumberText(result.reserve, 1) + " " + unit}});
    log.Line({{"всего", NumberText(result.total, 1) + " " + unit}});
    return TNavLog{"Топливо на полёт", log.Take()};
}

TNavResult<TNavLog> Endurance(const TNavValues& values) {
    const std::string unit = FuelUnit(values);
    const double onBoard = values.Required(kOnBoard);
    const double burn = values.Required(kBurnPerHour);
    const double fixed = values.Number(kReserveFixed).value_or(0.0);
    const std::optional<double> speed = values.Number(kSpeed);
    const TSpeedUnit speedUnit = NavUnitAt(kNavSpeedUnits, values.Choice(kSpeed));
    const TNavResult<navigation::TEndurance> endurance = navigation::Endurance(onBoard, burn, fixed, speed, speedUnit);
    if (!endurance.Ok()) return endurance.Failure();
    const navigation::TEndurance& e = endurance.Value();
    TNavLogLines log;
    log.Head("* Продолжительность и дальность :");
    log.Line({{"топливо", NumberText(onBoard, 1) + " " + unit},
              {"расход", NumberText(burn, 1) + " " + unit + "/ч"},
              {"НЗ", NumberText(fixed, 1) + " " + unit}});
    if (speed) log.Line({{"W", SpeedText(*speed, speedUnit)}});
    log.Head("* Результаты :");
    log.Line({{"расходуемое", NumberText(e.usable, 1) + " " + unit}});
    log.Line({{"t", MinutesText(e.time_min)}});
    if (e.range_m) log.Line({{"дальность", DistanceText(*e.range_m, DistanceUnitOf(speedUnit))}});
    return TNavLog{"Продолжительность и дальность", log.Take()};
}

}  // namespace

TNavPageDef TimeFuelPage() {
    using enum TNavList;
    constexpr TNavEntry kNumber = TNavEntry::Number;
    constexpr TNavEntry kMinutes = TNavEntry::Minutes;
    return TNavPageDef{
        "TimeFuelPage",
        "Время и топливо",
        {
            {kDistance, "S", kNumber, Distance, "", "Расстояние", ""},
            {kSpeed, "W", kNumber, Speed, "", "Путевая скорость", ""},
            {kTime, "t", kMinutes, None, "мин", "Время полёта: минуты или ч:мм", ""},
            {kOnBoard, "Топливо", kNumber, None, "", "Топливо на борту", ""},
            {kFuelUnit, "Единицы", TNavEntry::None, FuelUnit, "", "Единицы топлива", ""},
            {kBurnPerHour, "Расход", kNumber, None, "в час", "Часовой расход топлива", ""},
            {kBurnPerKm, "Расход", kNumber, None, "на км", "Километровый расход топлива", ""},
            {kReservePercent, "Запас", kNumber, None, "%",
             "Навигационный запас, % от топлива на полёт (можно оставить пустым)", ""},
            {kReserveTime, "Запас", kMinutes, None, "мин",
             "Запас на время полёта при том же расходе: минуты или ч:мм (можно оставить пустым)", ""},
            {kReserveFixed, "НЗ", kNumber, None, "", "Неприкосновенный запас топлива (можно оставить пустым)", ""},
        },
        {
            {"Time",
             "Время по расстоянию и W",
             {{kDistance}, {kSpeed}},
             [](const TNavValues& v) { return TimeSpeedDistance(v, TSought::Time); }},
            {"Distance",
             "Расстояние по W и времени",
             {{kSpeed}, {kTime}},
             [](const TNavValues& v) { return TimeSpeedDistance(v, TSought::Distance); }},
            {"GroundSpeed",
             "W по расстоянию и времени",
             {{kDistance}, {kTime}},
             [](const TNavValues& v) { return TimeSpeedDistance(v, TSought::GroundSpeed); }},
            {"FuelForTime",
             "Топливо на время полёта",
             {{kTime},
              {kFuelUnit},
              {kBurnPerHour},
              {kReservePercent, true},
              {kReserveTime, true},
              {kReserveFixed, true}},
             FuelForTime},
            {"FuelForDistance",
             "Топливо на расстояние",
             {{kDistance},
              {kSpeed, true},
              {kFuelUnit},
              {kBurnPerKm},
              {kReservePercent, true},
              {kReserveTime, true},
              {kReserveFixed, true}},
             FuelForDistance},
            {"Endurance",
             "Продолжительность и дальность на запасе топлива",
             {{kOnBoard}, {kFuelUnit}, {kBurnPerHour}, {kReserveFixed, true}, {kSpeed, true}},
             Endurance},
        },
    };
}

}  // namespace orvanta
