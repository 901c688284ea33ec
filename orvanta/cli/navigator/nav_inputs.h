#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/navigator/nav_command.h"
#include "navigation/exact_units.h"
#include "navigation/magnetic_declination.h"
#include "navigation/nav_result.h"

// How the navigator's subcommands read their options' values into typed
// values: numbers, units, choices and the declination's source, each
// refusal said in Russian and in English.
namespace orvanta::cli {

using navigation::TNavFailure;
using navigation::TNavResult;

// A number as an option takes it: an optional sign, digits with at most one
// decimal point ("." or ","); nothing for any other text ("nan", "1e3").
std::optional<double> ParseOptionNumber(std::string_view text);

// "недопустимое значение «x» для --tas" / "invalid value 'x' for --tas".
TNavFailure BadValue(std::string_view option, const std::string& value);
// "подкоманде wind нужен параметр --tas" / "wind needs --tas".
TNavFailure Needs(std::string_view command, std::string_view option);
// "подкоманда wind не использует --heading вместе с --wind-from" / "wind does not take --heading with --wind-from".
TNavFailure NotTogether(std::string_view command, std::string_view option, std::string_view with);
// "подкоманда wind не использует --unit здесь" / "wind does not use --unit here".
TNavFailure NotUsed(std::string_view command, std::string_view option);

// The number of an option that must be given (value `index`).
TNavResult<double> RequiredNumber(std::string_view command, const TNavArgs& args, std::string_view option,
                                  std::size_t index = 0);
// The number of an option that may be left out.
TNavResult<std::optional<double>> OptionalNumber(const TNavArgs& args, std::string_view option);

// A speed unit (kmh kt ms mph), km/h when the option is left out.
TNavResult<navigation::TSpeedUnit> SpeedUnitOption(const TNavArgs& args, std::string_view option);
// A length unit (m km ft nm mi), that must be given with the length it names.
TNavResult<navigation::TLengthUnit> LengthUnitOption(std::string_view command, const TNavArgs& args,
                                                     std::string_view option);
// An altitude unit: m or ft only, that must be given.
TNavResult<navigation::TLengthUnit> AltitudeUnitOption(std::string_view command, const TNavArgs& args,
                                                       std::string_view option);

// The index of the word an option holds among `words` ("true", "mag"), or
// `absent` when it is left out.
TNavResult<int> ChoiceOption(const TNavArgs& args, std::string_view option,
                             std::initializer_list<std::string_view> words, int absent);

// The declination a velocity triangle turns magnetic directions with:
// --declination DEG, or --point1 LAT LON with the field model of --model
// (the built-in 2005 one by default; igrf14 and wmm2025 on --date, today by
// default) on the ellipsoid of --ellipsoid (Krasovsky by default). The
// point's log lines come with it, as the window writes them.
struct TNavDeclinationInput {
    std::optional<navigation::TDeclinationSource> source;  // none: no declination given
    std::optional<fieldmodels::TDatedModel> dated;         // the dated model the source points into
    std::string modelNote;                                 // "* коэффициенты 2005 года"
    std::string pointText;                                 // "5545.50с 03737.00в"
};
// Fills `input`, which must stay where it is while its source is used.
std::optional<TNavFailure> ReadDeclination(std::string_view command, const TNavArgs& args, TNavDeclinationInput& input);

}  // namespace orvanta::cli
