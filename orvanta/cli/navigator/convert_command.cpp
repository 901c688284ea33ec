// `orvanta-calc convert`: the ruler's unit conversions of speed, length,
// fuel volume, temperature and pressure, and fuel between volume and mass at
// a density, with the exact international factors.
#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include "cli/navigator/nav_commands.h"
#include "cli/navigator/nav_inputs.h"
#include "cli/navigator/nav_log.h"
#include "navigation/input_range.h"
#include "navigation/unit_conversion.h"

namespace orvanta::cli {
namespace {

using namespace navigation;

constexpr std::string_view kName = "convert";

constexpr std::array<TNavOption, 4> kOptions{{
    {"--value", "N", 1, "      значение в единице --from / the value in the unit of --from\n"},
    {"--from", "UNIT", 1,
     "      из единицы: скорость kmh kt ms mph; длина m km ft nm mi; объём l usgal impgal;\n"
     "      масса топлива kg; температура c f k; давление hpa mmhg inhg\n"
     "      from the unit: speed kmh kt ms mph; length m km ft nm mi; volume l usgal impgal;\n"
     "      fuel mass kg; temperature c f k; pressure hpa mmhg inhg\n"},
    {"--to", "UNIT", 1, "      в единицу той же величины / to a unit of the same quantity\n"},
    {"--density", "KG/L", 1,
     "      плотность топлива 0.5..1.2 кг/л: между объёмом и массой (kg)\n"
     "      fuel density 0.5..1.2 kg/l: between a volume and a mass (kg)\n"},
}};

constexpr std::array<std::string_view, 1> kColumns{"value"};

// The kilogram of fuel mass, the one unit that is no navigation unit.
struct TFuelMassUnit {};
using TAnyUnit = std::variant<TSpeedUnit, TLengthUnit, TVolumeUnit, TTemperatureUnit, TPressureUnit, TFuelMassUnit>;

std::optional<TAnyUnit> UnitNamed(std::string_view name) {
    if (const auto unit = SpeedUnitNamed(name)) return *unit;
    if (const auto unit = LengthUnitNamed(name)) return *unit;
    if (const auto unit = VolumeUnitNamed(name)) return *unit;
    if (const auto unit = TemperatureUnitNamed(name)) return *unit;
    if (const auto unit = PressureUnitNamed(name)) return *unit;
    if (name == "kg") return TFuelMassUnit{};
    return std::nullopt;
}

std::string RussianName(const TAnyUnit& unit) {
    return std::visit(
        [](auto named) -> std::string {
            if constexpr (std::is_same_v<decltype(named), TFuelMassUnit>) {
                return "кг";
            } else {
                return std::string(NamesOf(named).russian);
            }
        },
        unit);
}

// The value with six significant digits (at least the whole part, at most
// six decimals), trailing zeros dropped: the ruler's precision.
std::string SignificantText(double value) {
    constexpr int kDigits = 6;
    const double magnitude = std::fabs(value);
    int decimals = kDigits;
    if (magnitude > 0.0) {
        const int wholeDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        decimals = std::clamp(kDigits - wholeDigits, 0, kDigits);
    }
    std::string text = NavNumberText(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

TNavResult<double> Converted(double value, const TAnyUnit& from, const TAnyUnit& to, std::optional<double> density) {
    if (std::holds_alternative<TFuelMassUnit>(from) && std::holds_alternative<TFuelMassUnit>(to)) {
        if (const std::optional<TNavFailure> refused = CheckInput(value, inputs::kFuelMass)) return *refused;
        return value;
    }
    if (std::holds_alternative<TFuelMassUnit>(to)) return FuelMass_kg(value, std::get<TVolumeUnit>(from), *density);
    if (std::holds_alternative<TFuelMassUnit>(from)) return FuelVolume(value, std::get<TVolumeUnit>(to), *density);
    if (const auto* unit = std::get_if<TSpeedUnit>(&from)) return ConvertSpeed(value, *unit, std::get<TSpeedUnit>(to));
    if (const auto* unit = std::get_if<TLengthUnit>(&from))
        return ConvertLength(value, *unit, std::get<TLengthUnit>(to));
    if (const auto* unit = std::get_if<TVolumeUnit>(&from))
        return ConvertVolume(value, *unit, std::get<TVolumeUnit>(to));
    if (const auto* unit = std::get_if<TTemperatureUnit>(&from))
        return ConvertTemperature(value, *unit, std::get<TTemperatureUnit>(to));
    return ConvertPressure(value, std::get<TPressureUnit>(from), std::get<TPressureUnit>(to));
}

TNavResult<TNavAnswer> Compute(const TNavArgs& args) {
    const TNavResult<double> value = RequiredNumber(kName, args, "--value");
    if (!value.Ok()) return value.Failure();
    std::array<TAnyUnit, 2> units;
    std::array<std::string_view, 2> options{"--from", "--to"};
    for (std::size_t k = 0; k < units.size(); ++k) {
        if (!args.Has(options[k])) return Needs(kName, options[k]);
        const std::optional<TAnyUnit> unit = UnitNamed(args.Value(options[k]));
        if (!unit) return BadValue(options[k], args.Value(options[k]));
        units[k] = *unit;
    }
    const auto& [from, to] = units;
    const bool massFrom = std::holds_alternative<TFuelMassUnit>(from);
    const bool massTo = std::holds_alternative<TFuelMassUnit>(to);
    // Fuel goes between a volume and its mass; any other pair is of one quantity.
    const bool fuel =
        massFrom != massTo && (std::holds_alternative<TVolumeUnit>(from) || std::holds_alternative<TVolumeUnit>(to));
    if (from.index() != to.index() && !fuel) {
        const std::string fromName = args.Value("--from");
        const std::string toName = args.Value("--to");
        return TNavFailure{"единицы «" + fromName + "» и «" + toName + "» — разных величин",
                           "units '" + fromName + "' and '" + toName + "' measure different quantities"};
    }
    const TNavResult<std::optional<double>> density = OptionalNumber(args, "--density");
    if (!density.Ok()) return density.Failure();
    if (fuel && !density.Value()) return Needs(kName, "--density");
    if (!fuel && density.Value()) return NotUsed(kName, "--density");

    const TNavResult<double> converted = Converted(value.Value(), from, to, density.Value());
    if (!converted.Ok()) return converted.Failure();

    TNavLogLines log;
    if (fuel) {
        log.Head(massTo ? "* Масса топлива :" : "* Объём топлива :");
        log.Line({{massTo ? "объём" : "масса", SignificantText(value.Value()) + " " + RussianName(from)},
                  {"плотность", NavNumberText(*density.Value(), 3) + " кг/л"}});
        log.Head("* Результаты :");
        log.Line({{massTo ? "масса" : "объём", SignificantText(converted.Value()) + " " + RussianName(to)}});
    } else {
        log.Head("* Перевод единиц :");
        log.Line({{"дано", SignificantText(value.Value()) + " " + RussianName(from)}});
        log.Head("* Результаты :");
        log.Line({{"=", SignificantText(converted.Value()) + " " + RussianName(to)}});
    }
    return TNavAnswer{log.Take(), {{"value", converted.Value()}}};
}

}  // namespace

const TNavCommand kConvertCommand{
    kName,
    "перевод единиц линейки: скорость, длина, топливо, температура, давление",
    "the ruler's unit conversions: speed, length, fuel, temperature, pressure",
    "  orvanta-calc convert --value N --from UNIT --to UNIT [--density KG/L]\n",
    kOptions,
    kColumns,
    "  orvanta-calc convert --value 125 --from kt --to kmh\n"
    "  orvanta-calc convert --value 1000 --from l --to kg --density 0.8\n",
    Compute,
};

}  // namespace orvanta::cli
