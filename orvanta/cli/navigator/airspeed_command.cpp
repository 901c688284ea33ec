// `orvanta-calc airspeed`: calibrated, equivalent and true airspeed and the
// Mach number at a pressure altitude and outside air temperature, with the
// density altitude of that air.
#include <array>

#include "cli/navigator/nav_commands.h"
#include "cli/navigator/nav_inputs.h"
#include "cli/navigator/nav_log.h"
#include "navigation/airspeeds.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kName = "airspeed";

constexpr std::array<TNavOption, 7> kOptions{{
    {"--cas", "N", 1, "      приборная (калиброванная) скорость Vпр / calibrated airspeed\n"},
    {"--tas", "N", 1, "      истинная скорость Vи, вместо --cas / true airspeed, instead of --cas\n"},
    {"--mach", "M", 1, "      число M (меньше 1), вместо --cas / Mach number (below 1), instead of --cas\n"},
    {"--pressure-altitude", "N", 1, "      барометрическая высота (по давлению 1013.25 гПа) / pressure altitude\n"},
    {"--alt-unit", "m|ft", 1, "      единица высот (обязательна) / unit of the altitudes (required)\n"},
    {"--temperature", "C", 1, "      температура наружного воздуха, °C / outside air temperature, deg C\n"},
    {"--speed-unit", "kmh|kt|ms|mph", 1,
     "      единица скоростей (по умолчанию kmh) / unit of the speeds (default kmh)\n"},
}};

constexpr std::array<std::string_view, 5> kColumns{"cas", "eas", "tas", "mach", "density_altitude"};

TNavResult<TNavAnswer> Compute(const TNavArgs& args) {
    std::string_view given = "--cas";
    int count = 0;
    for (const std::string_view option : {"--cas", "--tas", "--mach"}) {
        if (!args.Has(option)) continue;
        if (count++ > 0) return NotTogether(kName, option, given);
        given = option;
    }
    const TNavResult<double> speed = RequiredNumber(kName, args, given);
    if (!speed.Ok()) return speed.Failure();
    const TNavResult<double> altitude = RequiredNumber(kName, args, "--pressure-altitude");
    if (!altitude.Ok()) return altitude.Failure();
    const TNavResult<navigation::TLengthUnit> altUnit = AltitudeUnitOption(kName, args, "--alt-unit");
    if (!altUnit.Ok()) return altUnit.Failure();
    const TNavResult<double> temperature = RequiredNumber(kName, args, "--temperature");
    if (!temperature.Ok()) return temperature.Failure();
    const TNavResult<navigation::TSpeedUnit> unit = SpeedUnitOption(args, "--speed-unit");
    if (!unit.Ok()) return unit.Failure();

    const navigation::TAirData air{navigation::ToMetres(altitude.Value(), altUnit.Value()), temperature.Value()};
    const TNavResult<navigation::TAirspeeds> found =
        given == "--cas"   ? navigation::AirspeedsFromCalibrated(speed.Value(), unit.Value(), air)
        : given == "--tas" ? navigation::AirspeedsFromTrue(speed.Value(), unit.Value(), air)
                           : navigation::AirspeedsFromMach(speed.Value(), unit.Value(), air);
    if (!found.Ok()) return found.Failure();
    const navigation::TAirspeeds& v = found.Value();
    const std::string altUnitText = " " + NavUnitText(altUnit.Value());
    const double densityAltitude = navigation::FromMetres(v.densityAltitude_m, altUnit.Value());

    TNavLogLines log;
    log.Head("* Скорости :");
    const std::string entered =
        given == "--mach" ? NavNumberText(speed.Value(), 3) : NavSpeedText(speed.Value(), unit.Value());
    log.Line({{given == "--cas"   ? "Vпр"
               : given == "--tas" ? "Vи"
                                  : "M",
               entered},
              {"Нбаро", NavNumberText(altitude.Value(), 0) + altUnitText},
              {"t", NavSignedText(temperature.Value(), 1) + " °C"}});
    log.Head("* Результаты :");
    log.Line({{"Vи", NavSpeedText(v.trueAirspeed, unit.Value())}, {"M", NavNumberText(v.mach, 3)}});
    log.Line({{"Vпр", NavSpeedText(v.calibrated, unit.Value())}, {"Vэ", NavSpeedText(v.equivalent, unit.Value())}});
    log.Line({{"Нплотн", NavNumberText(densityAltitude, 0) + altUnitText}});

    return TNavAnswer{log.Take(),
                      {{"cas", v.calibrated},
                       {"eas", v.equivalent},
                       {"tas", v.trueAirspeed},
                       {"mach", v.mach},
                       {"density_altitude", densityAltitude}}};
}

}  // namespace

const TNavCommand kAirspeedCommand{
    kName,
    "скорости: Vпр, Vэ, Vи и число M по высоте и температуре, плотностная высота",
    "airspeeds: CAS, EAS, TAS, Mach by altitude and temperature; density altitude",
    "  orvanta-calc airspeed --cas N|--tas N|--mach M --pressure-altitude N --alt-unit m|ft\n"
    "      --temperature C [--speed-unit kmh|kt|ms|mph]\n",
    kOptions,
    kColumns,
    "  orvanta-calc airspeed --cas 110 --pressure-altitude 7000 --alt-unit ft --temperature 16 \\\n"
    "      --speed-unit kt --output json\n",
    Compute,
};

}  // namespace orvanta::cli
