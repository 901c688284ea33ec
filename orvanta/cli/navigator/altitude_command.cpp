// `orvanta-calc altitude`: the barometric altimeter. The pressure altitude
// of a reading and its setting, the density altitude, and the altimeter's
// error in air colder or warmer than the standard: the ICAO correction and
// the two ways of the Russian practice (the rule of 1 % of the height for
// each 3 °C, and the mean temperature of the column as the НЛ-10М takes it).
#include <algorithm>
#include <array>

#include "cli/navigator/nav_commands.h"
#include "cli/navigator/nav_inputs.h"
#include "cli/navigator/nav_log.h"
#include "navigation/altimetry.h"

namespace orvanta::cli {
namespace {

using navigation::TLengthUnit;

constexpr std::string_view kName = "altitude";

constexpr std::array<TNavOption, 12> kOptions{{
    {"--reading", "N", 1, "      высота по высотомеру Нпр / the altimeter's reading\n"},
    {"--setting", "P", 1, "      давление на шкале высотомера (QNH, QFE) / the altimeter setting\n"},
    {"--setting-unit", "hpa|mmhg|inhg", 1,
     "      единица --setting (по умолчанию hpa) / unit of --setting (default hpa)\n"},
    {"--pressure-altitude", "N", 1, "      барометрическая высота / pressure altitude\n"},
    {"--temperature", "C", 1,
     "      температура воздуха на высоте, °C: даёт плотностную высоту\n"
     "      outside air temperature, deg C: gives the density altitude\n"},
    {"--altimeter-height", "N", 1,
     "      высота по высотомеру над аэродромом: найти истинную / the altimeter's height: find the true one\n"},
    {"--true-height", "N", 1,
     "      истинная высота над аэродромом (безопасная): найти высоту по высотомеру\n"
     "      true height above the aerodrome (a safe height): find the altimeter's height\n"},
    {"--aerodrome-temperature", "C", 1, "      температура у земли t0, °C / temperature at the aerodrome, deg C\n"},
    {"--method", "icao|rule|mean", 1,
     "      поправка на температуру: icao — формула ИКАО (по умолчанию); rule — правило\n"
     "      1 % высоты на каждые 3 °C от +15 °C; mean — по средней температуре столба (НЛ-10М)\n"
     "      the temperature correction: icao the ICAO formula (default); rule 1 % of the\n"
     "      height for each 3 deg C from +15; mean by the column's mean temperature\n"},
    {"--elevation", "N", 1,
     "      превышение аэродрома (icao, по умолчанию 0) / aerodrome elevation (icao, default 0)\n"},
    {"--level-temperature", "C", 1,
     "      температура на высоте полёта tН, °C (mean) / temperature at the flight level (mean)\n"},
    {"--alt-unit", "m|ft", 1, "      единица высот (обязательна) / unit of the altitudes (required)\n"},
}};

constexpr std::array<std::string_view, 6> kColumns{"pressure_altitude", "density_altitude", "altimeter_height",
                                                   "true_height",       "icao_correction",  "temperature_correction"};

// What an altitude command computes, by the options it was given.
enum class TAltitudeKind { PressureAltitude, DensityAltitude, TemperatureCorrection };

// The options each kind takes besides --alt-unit.
constexpr std::array<std::string_view, 4> kPressureOptions{"--reading", "--setting", "--setting-unit", "--temperature"};
constexpr std::array<std::string_view, 2> kDensityOptions{"--pressure-altitude", "--temperature"};
constexpr std::array<std::string_view, 6> kCorrectionOptions{
    "--altimeter-height", "--true-height", "--aerodrome-temperature", "--method", "--elevation", "--level-temperature"};

std::span<const std::string_view> OptionsOf(TAltitudeKind kind) {
    switch (kind) {
        case TAltitudeKind::PressureAltitude: return kPressureOptions;
        case TAltitudeKind::DensityAltitude: return kDensityOptions;
        case TAltitudeKind::TemperatureCorrection: return kCorrectionOptions;
    }
    return {};
}

// An altitude in the chosen unit for the log: "1694 м".
struct TAltitudeText {
    TLengthUnit unit;
    std::string Of(double value) const { return NavNumberText(value, 0) + " " + NavUnitText(unit); }
    std::string OfMetres(double value_m) const { return Of(navigation::FromMetres(value_m, unit)); }
    std::string Signed(double value_m) const {
        return NavSignedText(navigation::FromMetres(value_m, unit), 0) + " " + NavUnitText(unit);
    }
};

std::string Celsius(double value) { return NavSignedText(value, 1) + " °C"; }

TNavResult<TNavAnswer> PressureAltitude(const TNavArgs& args, TLengthUnit unit) {
    const TAltitudeText text{unit};
    const TNavResult<double> reading = RequiredNumber(kName, args, "--reading");
    if (!reading.Ok()) return reading.Failure();
    const TNavResult<double> setting = RequiredNumber(kName, args, "--setting");
    if (!setting.Ok()) return setting.Failure();
    navigation::TPressureUnit settingUnit = navigation::TPressureUnit::Hectopascals;
    if (args.Has("--setting-unit")) {
        const std::optional<navigation::TPressureUnit> named =
            navigation::PressureUnitNamed(args.Value("--setting-unit"));
        if (!named) return BadValue("--setting-unit", args.Value("--setting-unit"));
        settingUnit = *named;
    }
    const TNavResult<std::optional<double>> temperature = OptionalNumber(args, "--temperature");
    if (!temperature.Ok()) return temperature.Failure();
    const double setting_hPa = navigation::ToPascals(setting.Value(), settingUnit) / 100.0;
    const TNavResult<double> altitude =
        navigation::PressureAltitudeFromReading(navigation::ToMetres(reading.Value(), unit), setting_hPa);
    if (!altitude.Ok()) return altitude.Failure();
    std::optional<double> density_m;
    if (temperature.Value()) {
        const TNavResult<double> density = navigation::DensityAltitude(altitude.Value(), *temperature.Value());
        if (!density.Ok()) return density.Failure();
        density_m = density.Value();
    }

    TNavLogLines log;
    log.Head("* Барометрическая высота :");
    std::vector<std::pair<std::string, std::string>> given{
        {"Нпр", text.Of(reading.Value())},
        {"Р", NavNumberText(setting.Value(), settingUnit == navigation::TPressureUnit::InchesOfMercury ? 2 : 1) + " " +
                  std::string(navigation::NamesOf(settingUnit).russian)}};
    if (temperature.Value()) given.push_back({"t", Celsius(*temperature.Value())});
    log.Line(given);
    log.Head("* Результаты :");
    log.Line({{"Нбаро", text.OfMetres(altitude.Value())}});
    TNavAnswer answer{{}, {{"pressure_altitude", navigation::FromMetres(altitude.Value(), unit)}}};
    if (density_m) {
        log.Line({{"Нплотн", text.OfMetres(*density_m)}});
        answer.values.push_back({"density_altitude", navigation::FromMetres(*density_m, unit)});
    }
    answer.log = log.Take();
    return answer;
}

TNavResult<TNavAnswer> DensityAltitude(const TNavArgs& args, TLengthUnit unit) {
    const TAltitudeText text{unit};
    const TNavResult<double> altitude = RequiredNumber(kName, args, "--pressure-altitude");
    if (!altitude.Ok()) return altitude.Failure();
    const TNavResult<double> temperature = RequiredNumber(kName, args, "--temperature");
    if (!temperature.Ok()) return temperature.Failure();
    const TNavResult<double> density =
        navigation::DensityAltitude(navigation::ToMetres(altitude.Value(), unit), temperature.Value());
    if (!density.Ok()) return density.Failure();

    TNavLogLines log;
    log.Head("* Плотностная высота :");
    log.Line({{"Нбаро", text.Of(altitude.Value())}, {"t", Celsius(temperature.Value())}});
    log.Head("* Результаты :");
    log.Line({{"Нплотн", text.OfMetres(density.Value())}});
    return TNavAnswer{log.Take(), {{"density_altitude", navigation::FromMetres(density.Value(), unit)}}};
}

TNavResult<TNavAnswer> IcaoCorrection(const TNavArgs& args, TLengthUnit unit, bool trueGiven, double height_m,
                                      double aerodromeTemperature) {
    const TAltitudeText text{unit};
    if (args.Has("--level-temperature")) return NotUsed(kName, "--level-temperature");
    const TNavResult<std::optional<double>> elevation = OptionalNumber(args, "--elevation");
    if (!elevation.Ok()) return elevation.Failure();
    const double elevation_m = navigation::ToMetres(elevation.Value().value_or(0.0), unit);
    const TNavResult<navigation::TTemperatureCorrection> found =
        trueGiven ? navigation::TemperatureCorrectionForTrueHeight(height_m, elevation_m, aerodromeTemperature)
                  : navigation::TemperatureCorrectionForAltimeterHeight(height_m, elevation_m, aerodromeTemperature);
    if (!found.Ok()) return found.Failure();
    const navigation::TTemperatureCorrection& c = found.Value();

    TNavLogLines log;
    log.Head("* Поправка высотомера на температуру (ИКАО) :");
    log.Line({{trueGiven ? "Нист" : "Нприб", text.OfMetres(height_m)},
              {"Наэр", text.OfMetres(elevation_m)},
              {"t0", Celsius(aerodromeTemperature)}});
    log.Head("* Результаты :");
    log.Line({{"попр", text.Signed(c.correction_m)}});
    log.Line({{"Нприб", text.OfMetres(c.altimeterHeight_m)}, {"Нист", text.OfMetres(c.trueHeight_m)}});
    return TNavAnswer{log.Take(),
                      {{"altimeter_height", navigation::FromMetres(c.altimeterHeight_m, unit)},
                       {"true_height", navigation::FromMetres(c.trueHeight_m, unit)},
                       {"icao_correction", navigation::FromMetres(c.correction_m, unit)}}};
}

TNavResult<TNavAnswer> RussianCorrection(const TNavArgs& args, TLengthUnit unit, bool byMeanTemperature, bool trueGiven,
                                         double height_m, double aerodromeTemperature) {
    const TAltitudeText text{unit};
    if (args.Has("--elevation")) return NotUsed(kName, "--elevation");
    std::optional<double> levelTemperature;
    if (byMeanTemperature) {
        const TNavResult<double> level = RequiredNumber(kName, args, "--level-temperature");
        if (!level.Ok()) return level.Failure();
        levelTemperature = level.Value();
    } else if (args.Has("--level-temperature")) {
        return NotUsed(kName, "--level-temperature");
    }
    const navigation::TAltimeterCorrections none;
    const TNavResult<navigation::TAltimeterHeight> found =
        byMeanTemperature
            ? (trueGiven
                   ? navigation::ReadingForTrueHeightByMeanTemperature(height_m, none, aerodromeTemperature,
                                                                       *levelTemperature)
                   : navigation::TrueHeightByMeanTemperature(height_m, none, aerodromeTemperature, *levelTemperature))
            : (trueGiven ? navigation::ReadingForTrueHeightByRule(height_m, none, aerodromeTemperature)
                         : navigation::TrueHeightByRule(height_m, none, aerodromeTemperature));
    if (!found.Ok()) return found.Failure();
    const navigation::TAltimeterHeight& h = found.Value();

    TNavLogLines log;
    log.Head(byMeanTemperature ? "* Истинная высота по средней температуре :"
                               : "* Истинная высота по правилу 1 % на 3 °C :");
    std::vector<std::pair<std::string, std::string>> given{{trueGiven ? "Ни" : "Нпр", text.OfMetres(height_m)},
                                                           {"t0", Celsius(aerodromeTemperature)}};
    if (levelTemperature) given.push_back({"tН", Celsius(*levelTemperature)});
    log.Line(given);
    log.Head("* Результаты :");
    log.Line({{"попр.темп", text.Signed(h.temperatureCorrection_m)}});
    log.Line({{"Нпр", text.OfMetres(h.reading_m)}, {"Ни", text.OfMetres(h.true_m)}});
    return TNavAnswer{log.Take(),
                      {{"altimeter_height", navigation::FromMetres(h.reading_m, unit)},
                       {"true_height", navigation::FromMetres(h.true_m, unit)},
                       {"temperature_correction", navigation::FromMetres(h.temperatureCorrection_m, unit)}}};
}

TNavResult<TNavAnswer> TemperatureCorrection(const TNavArgs& args, TLengthUnit unit) {
    if (args.Has("--altimeter-height") && args.Has("--true-height"))
        return NotTogether(kName, "--true-height", "--altimeter-height");
    const bool trueGiven = args.Has("--true-height");
    const TNavResult<double> height = RequiredNumber(kName, args, trueGiven ? "--true-height" : "--altimeter-height");
    if (!height.Ok()) return height.Failure();
    const TNavResult<double> aerodromeTemperature = RequiredNumber(kName, args, "--aerodrome-temperature");
    if (!aerodromeTemperature.Ok()) return aerodromeTemperature.Failure();
    const TNavResult<int> method = ChoiceOption(args, "--method", {"icao", "rule", "mean"}, 0);
    if (!method.Ok()) return method.Failure();
    const double height_m = navigation::ToMetres(height.Value(), unit);
    if (method.Value() == 0) return IcaoCorrection(args, unit, trueGiven, height_m, aerodromeTemperature.Value());
    return RussianCorrection(args, unit, method.Value() == 2, trueGiven, height_m, aerodromeTemperature.Value());
}

TNavResult<TNavAnswer> Compute(const TNavArgs& args) {
    TAltitudeKind kind = TAltitudeKind::DensityAltitude;
    if (args.Has("--altimeter-height") || args.Has("--true-height")) {
        kind = TAltitudeKind::TemperatureCorrection;
    } else if (args.Has("--reading")) {
        kind = TAltitudeKind::PressureAltitude;
    }
    const std::span<const std::string_view> allowed = OptionsOf(kind);
    for (const TNavOption& option : kOptions) {
        if (option.name == "--alt-unit" || !args.Has(option.name)) continue;
        if (std::find(allowed.begin(), allowed.end(), option.name) == allowed.end()) return NotUsed(kName, option.name);
    }
    const TNavResult<TLengthUnit> unit = AltitudeUnitOption(kName, args, "--alt-unit");
    if (!unit.Ok()) return unit.Failure();
    switch (kind) {
        case TAltitudeKind::PressureAltitude: return PressureAltitude(args, unit.Value());
        case TAltitudeKind::TemperatureCorrection: return TemperatureCorrection(args, unit.Value());
        case TAltitudeKind::DensityAltitude: break;
    }
    return DensityAltitude(args, unit.Value());
}

}  // namespace

const TNavCommand kAltitudeCommand{
    kName,
    "высоты: барометрическая, плотностная, поправка высотомера на температуру",
    "altitudes: pressure and density altitude, the altimeter's temperature correction",
    "  orvanta-calc altitude --reading N --setting P [--setting-unit hpa|mmhg|inhg] [--temperature C]\n"
    "      --alt-unit m|ft\n"
    "  orvanta-calc altitude --pressure-altitude N --temperature C --alt-unit m|ft\n"
    "  orvanta-calc altitude --altimeter-height N|--true-height N --aerodrome-temperature C\n"
    "      [--method icao|rule|mean] [--elevation N] [--level-temperature C] --alt-unit m|ft\n",
    kOptions,
    kColumns,
    "  orvanta-calc altitude --pressure-altitude 8000 --temperature 18 --alt-unit ft\n"
    "  orvanta-calc altitude --true-height 600 --aerodrome-temperature -15 --method rule --alt-unit m\n",
    Compute,
};

}  // namespace orvanta::cli
