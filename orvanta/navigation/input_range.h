#pragma once

#include <optional>
#include <string_view>

#include "navigation/exact_units.h"
#include "navigation/nav_result.h"

// The inputs of the navigator's computations and the values each accepts.
// A value outside its range (not-a-number and infinities included) is
// refused with «Недопустимое значение <input> (<range>) !».
namespace orvanta::navigation {

struct TNavInput {
    const char* russian;  // the input in the genitive, as the message names it: "воздушной скорости"
    const char* english;  // "true airspeed"
    double low;           // smallest accepted value, in the unit below
    double high;          // largest accepted value
    bool lowOpen;         // low itself refused
    bool highOpen;        // high itself refused
    const char* unitRussian;  // unit after the range in the message, its space included: " км/ч", "°", ""
    const char* unitEnglish;
};

// The failure for a value of `input` outside its range; nothing when the
// value is accepted.
std::optional<TNavFailure> CheckInput(double value, const TNavInput& input);
// The same for a value in other units: `scale` of them make one unit of the
// range, and the message says the range in them, named by the two texts
// (each with its leading space).
std::optional<TNavFailure> CheckInput(double value, const TNavInput& input, double scale, std::string_view unitRussian,
                                      std::string_view unitEnglish);
// The same for a speed input (whose range is in km/h) given in `unit`.
std::optional<TNavFailure> CheckSpeedInput(double value, const TNavInput& input, TSpeedUnit unit);

// The ranges of the inputs, in the units their names give.
namespace inputs {
// Angles, degrees.
inline constexpr TNavInput kTrack{"путевого угла", "track angle", 0.0, 360.0, false, false, "°", " deg"};
inline constexpr TNavInput kHeading{"курса", "heading", 0.0, 360.0, false, false, "°", " deg"};
inline constexpr TNavInput kWindDirection{"направления ветра", "wind direction", 0.0, 360.0, false, false, "°", " deg"};
inline constexpr TNavInput kDeclination{
    "магнитного склонения", "magnetic declination", -180.0, 180.0, false, false, "°", " deg"};
inline constexpr TNavInput kBank{"крена", "bank angle", 0.0, 85.0, true, false, "°", " deg"};
// Coordinates, arcseconds (checked as degrees).
inline constexpr TNavInput kLatitude{"широты точки", "latitude of the point", -90.0, 90.0, false, false, "°", " deg"};
inline constexpr TNavInput kLongitude{"долготы точки", "longitude of the point", -180.0, 180.0, false, false, "°",
                                      " deg"};
// Speeds, km/h.
inline constexpr TNavInput kTrueAirspeed{
    "воздушной скорости", "true airspeed", 0.0, 4000.0, true, false, " км/ч", " km/h"};
inline constexpr TNavInput kWindSpeed{"скорости ветра", "wind speed", 0.0, 600.0, false, false, " км/ч", " km/h"};
inline constexpr TNavInput kGroundSpeed{"путевой скорости", "ground speed", 0.0, 5000.0, true, false, " км/ч", " km/h"};
inline constexpr TNavInput kCalibratedAirspeed{
    "приборной скорости", "calibrated airspeed", 0.0, 2000.0, false, false, " км/ч", " km/h"};
inline constexpr TNavInput kAirspeed{
    "воздушной скорости", "true airspeed", 0.0, 4000.0, false, false, " км/ч", " km/h"};
inline constexpr TNavInput kSpeedCorrection{
    "поправки указателя скорости", "airspeed indicator correction", -100.0, 100.0, false, false, " км/ч", " km/h"};
inline constexpr TNavInput kMach{"числа M", "Mach number", 0.0, 1.0, false, true, "", ""};
// Lengths, metres.
inline constexpr TNavInput kDistance{"дистанции", "distance", 0.0, 40'000'000.0, false, false, " м", " m"};
inline constexpr TNavInput kPressureAltitude{
    "барометрической высоты", "pressure altitude", -2000.0, 32000.0, false, false, " м", " m"};
inline constexpr TNavInput kIndicatedAltitude{
    "высоты по высотомеру", "altimeter reading", -2000.0, 32000.0, false, false, " м", " m"};
inline constexpr TNavInput kElevation{
    "превышения аэродрома", "aerodrome elevation", -500.0, 5000.0, false, false, " м", " m"};
inline constexpr TNavInput kHeightAboveAerodrome{
    "высоты над аэродромом", "height above the aerodrome", 0.0, 20000.0, false, false, " м", " m"};
inline constexpr TNavInput kAltimeterCorrection{
    "поправки высотомера", "altimeter correction", -500.0, 500.0, false, false, " м", " m"};
inline constexpr TNavInput kFlightAltitude{"высоты полёта", "flight altitude", 0.0, 32000.0, false, false, " м", " m"};
// Temperatures, °C.
inline constexpr TNavInput kOutsideAirTemperature{
    "температуры наружного воздуха", "outside air temperature", -100.0, 70.0, false, false, " °C", " C"};
inline constexpr TNavInput kAerodromeTemperature{
    "температуры у земли", "temperature at the aerodrome", -80.0, 60.0, false, false, " °C", " C"};
// Pressure, hPa.
inline constexpr TNavInput kPressureSetting{
    "давления на высотомере", "altimeter setting", 500.0, 1100.0, false, false, " гПа", " hPa"};
// Fuel, in the caller's unit of fuel; times, minutes.
inline constexpr TNavInput kFuelBurnPerHour{
    "часового расхода топлива", "fuel burn per hour", 0.0, 100000.0, true, false, "", ""};
inline constexpr TNavInput kFuelBurnPerKilometre{
    "километрового расхода топлива", "fuel burn per kilometre", 0.0, 1000.0, true, false, "", ""};
inline constexpr TNavInput kFuelOnBoard{"запаса топлива", "fuel on board", 0.0, 1.0e6, false, false, "", ""};
inline constexpr TNavInput kReservePercent{
    "навигационного запаса топлива", "fuel reserve", 0.0, 100.0, false, false, " %", " %"};
inline constexpr TNavInput kReserveFuel{
    "неприкосновенного запаса топлива", "fixed fuel reserve", 0.0, 1.0e6, false, false, "", ""};
inline constexpr TNavInput kReserveTime{
    "времени полёта на запасе", "reserve flight time", 0.0, 1440.0, false, false, " мин", " min"};
inline constexpr TNavInput kFlightTime{"времени полёта", "flight time", 0.0, 6000.0, false, false, " мин", " min"};
inline constexpr TNavInput kFuelDensity{"плотности топлива", "fuel density", 0.5, 1.2, false, false, " кг/л", " kg/l"};
inline constexpr TNavInput kFuelMass{"массы топлива", "fuel mass", 0.0, 1.0e6, false, false, " кг", " kg"};
// Turns, degrees per second.
inline constexpr TNavInput kTurnRate{
    "угловой скорости разворота", "rate of turn", 0.0, 30.0, true, false, " °/с", " deg/s"};
inline constexpr TNavInput kTurnAngle{"угла разворота", "turn angle", 0.0, 360.0, false, false, "°", " deg"};
// The ruler's conversions, in the unit converted from (named by the caller).
inline constexpr TNavInput kAnySpeed{"скорости", "speed", 0.0, 1.0e6, false, false, "", ""};
inline constexpr TNavInput kAnyLength{"расстояния", "length", 0.0, 1.0e9, false, false, "", ""};
inline constexpr TNavInput kAnyVolume{"объёма", "volume", 0.0, 1.0e9, false, false, "", ""};
inline constexpr TNavInput kAnyPressure{"давления", "pressure", 0.0, 1.0e7, true, false, "", ""};
// Temperatures from absolute zero, kelvins.
inline constexpr TNavInput kAnyTemperature{"температуры", "temperature", 0.0, 10000.0, false, false, "", ""};
}  // namespace inputs

}  // namespace orvanta::navigation
