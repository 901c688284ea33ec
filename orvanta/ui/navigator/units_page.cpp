// The ruler's unit conversions: a value in one unit given in every other
// unit of its kind, and the mass or volume of fuel at a density.
#include "navigation/unit_conversion.h"
#include "ui/navigator/nav_page_parts.h"
#include "ui/navigator/nav_units.h"

namespace orvanta {
namespace {

using navigation::TNavResult;

constexpr const char* kSpeed = "NavConvSpeedEdt";
constexpr const char* kLength = "NavConvLengthEdt";
constexpr const char* kVolume = "NavConvVolumeEdt";
constexpr const char* kPressure = "NavConvPressureEdt";
constexpr const char* kTemperature = "NavConvTempEdt";
constexpr const char* kFuelVolume = "NavConvFuelVolumeEdt";
constexpr const char* kFuelMass = "NavConvFuelMassEdt";
constexpr const char* kDensity = "NavConvDensityEdt";

// Significant digits of the converted values.
constexpr int kDigits = 6;

// The value of `field` in its unit and in every unit of its list.
template <typename Unit, std::size_t N, typename Convert>
TNavResult<TNavLog> ConvertAll(const TNavValues& values, const char* field, const std::array<Unit, N>& units,
                               Convert convert) {
    const Unit from = NavUnitAt(units, values.Choice(field));
    const double value = values.Required(field);
    TNavLogLines log;
    log.Head("* Перевод единиц :");
    log.Line({{"дано", SignificantText(value, kDigits) + " " + NavUnitName(from)}});
    log.Head("* Результаты :");
    for (const Unit to : units) {
        if (to == from) continue;
        const TNavResult<double> converted = convert(value, from, to);
        if (!converted.Ok()) return converted.Failure();
        log.Line({{"=", SignificantText(converted.Value(), kDigits) + " " + NavUnitName(to)}});
    }
    return TNavLog{"Перевод единиц", log.Take()};
}

TNavResult<TNavLog> FuelMass(const TNavValues& values) {
    const navigation::TVolumeUnit unit = NavUnitAt(kNavVolumeUnits, values.Choice(kFuelVolume));
    const double volume = values.Required(kFuelVolume);
    const double density = values.Required(kDensity);
    const TNavResult<double> mass = navigation::FuelMass_kg(volume, unit, density);
    if (!mass.Ok()) return mass.Failure();
    TNavLogLines log;
    log.Head("* Масса топлива :");
    log.Line({{"объём", SignificantText(volume, kDigits) + " " + NavUnitName(unit)},
              {"плотность", NumberText(density, 3) + " кг/л"}});
    log.Head("* Результаты :");
    log.Line({{"масса", SignificantText(mass.Value(), kDigits) + " кг"}});
    return TNavLog{"Масса топлива", log.Take()};
}

TNavResult<TNavLog> FuelVolume(const TNavValues& values) {
    const double mass = values.Required(kFuelMass);
    const double density = values.Required(kDensity);
    TNavLogLines log;
    log.Head("* Объём топлива :");
    log.Line({{"масса", SignificantText(mass, kDigits) + " кг"}, {"плотность", NumberText(density, 3) + " кг/л"}});
    log.Head("* Результаты :");
    for (const navigation::TVolumeUnit unit : kNavVolumeUnits) {
        const TNavResult<double> volume = navigation::FuelVolume(mass, unit, density);
        if (!volume.Ok()) return volume.Failure();
        log.Line({{"объём", SignificantText(volume.Value(), kDigits) + " " + NavUnitName(unit)}});
    }
    return TNavLog{"Объём топлива", log.Take()};
}

}  // namespace

TNavPageDef UnitsPage() {
    using enum TNavList;
    constexpr TNavEntry kNumber = TNavEntry::Number;
    return TNavPageDef{
        "UnitsPage",
        "Единицы",
        {
            {kSpeed, "V", kNumber, Speed, "", "Скорость", ""},
            {kLength, "L", kNumber, Distance, "", "Расстояние или высота", ""},
            {kVolume, "Объём", kNumber, Volume, "", "Объём", ""},
            {kPressure, "Р", kNumber, Pressure, "", "Давление", ""},
            {kTemperature, "t", kNumber, Temperature, "", "Температура", ""},
            {kFuelVolume, "Объём", kNumber, Volume, "", "Объём топлива", ""},
            {kFuelMass, "Масса", kNumber, None, "кг", "Масса топлива, кг", ""},
            {kDensity, "Плотность", kNumber, None, "кг/л", "Плотность топлива, кг/л (керосин около 0.8)", ""},
        },
        {
            {"Speed",
             "Скорость",
             {{kSpeed}},
             [](const TNavValues& v) { return ConvertAll(v, kSpeed, kNavSpeedUnits, navigation::ConvertSpeed); }},
            {"Length",
             "Расстояние и высота",
             {{kLength}},
             [](const TNavValues& v) { return ConvertAll(v, kLength, kNavDistanceUnits, navigation::ConvertLength); }},
            {"Volume",
             "Объём",
             {{kVolume}},
             [](const TNavValues& v) { return ConvertAll(v, kVolume, kNavVolumeUnits, navigation::ConvertVolume); }},
            {"Pressure",
             "Давление",
             {{kPressure}},
             [](const TNavValues& v) {
                 return ConvertAll(v, kPressure, kNavPressureUnits, navigation::ConvertPressure);
             }},
            {"Temperature",
             "Температура",
             {{kTemperature}},
             [](const TNavValues& v) {
                 return ConvertAll(v, kTemperature, kNavTemperatureUnits, navigation::ConvertTemperature);
             }},
            {"FuelMass", "Масса топлива по объёму", {{kFuelVolume}, {kDensity}}, FuelMass},
            {"FuelVolume", "Объём топлива по массе", {{kFuelMass}, {kDensity}}, FuelVolume},
        },
    };
}

}  // namespace orvanta
