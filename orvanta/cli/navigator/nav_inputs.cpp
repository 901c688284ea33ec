#include "cli/navigator/nav_inputs.h"

#include <meridox/meridox.h>

#include <charconv>
#include <cmath>

#include "cli/cli_options.h"
#include "cli/option_table/option_table.h"
#include "fieldmodels/calendar_date.h"
#include "fieldmodels/model_choice.h"
#include "tasks/calc_run.h"
#include "values/decimal_text.h"
#include "values/geo_point.h"
#include "values/text_utf8.h"

namespace orvanta::cli {
namespace {

std::string Text(std::string_view view) { return std::string(view); }

}  // namespace

std::optional<double> ParseOptionNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<double> value = UnsignedDecimal(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return negative ? -*value : *value;
}

TNavFailure BadValue(std::string_view option, const std::string& value) {
    const TUsageError refused = optiontable::BadValue(option, value);
    return {refused.russian, refused.english};
}

TNavFailure Needs(std::string_view command, std::string_view option) {
    return {"подкоманде " + Text(command) + " нужен параметр " + Text(option),
            Text(command) + " needs " + Text(option)};
}

TNavFailure NotTogether(std::string_view command, std::string_view option, std::string_view with) {
    return {"подкоманда " + Text(command) + " не использует " + Text(option) + " вместе с " + Text(with),
            Text(command) + " does not take " + Text(option) + " with " + Text(with)};
}

TNavFailure NotUsed(std::string_view command, std::string_view option) {
    return {"подкоманда " + Text(command) + " не использует здесь " + Text(option),
            Text(command) + " does not use " + Text(option) + " here"};
}

TNavResult<double> RequiredNumber(std::string_view command, const TNavArgs& args, std::string_view option,
                                  std::size_t index) {
    if (!args.Has(option)) return Needs(command, option);
    const std::string& text = args.Value(option, index);
    const std::optional<double> value = ParseOptionNumber(text);
    if (!value) return BadValue(option, text);
    return *value;
}

TNavResult<std::optional<double>> OptionalNumber(const TNavArgs& args, std::string_view option) {
    if (!args.Has(option)) return std::optional<double>();
    const std::optional<double> value = ParseOptionNumber(args.Value(option));
    if (!value) return BadValue(option, args.Value(option));
    return value;
}

TNavResult<navigation::TSpeedUnit> SpeedUnitOption(const TNavArgs& args, std::string_view option) {
    if (!args.Has(option)) return navigation::TSpeedUnit::KilometresPerHour;
    const std::optional<navigation::TSpeedUnit> unit = navigation::SpeedUnitNamed(args.Value(option));
    if (!unit) return BadValue(option, args.Value(option));
    return *unit;
}

TNavResult<navigation::TLengthUnit> LengthUnitOption(std::string_view command, const TNavArgs& args,
                                                     std::string_view option) {
    if (!args.Has(option)) return Needs(command, option);
    const std::optional<navigation::TLengthUnit> unit = navigation::LengthUnitNamed(args.Value(option));
    if (!unit) return BadValue(option, args.Value(option));
    return *unit;
}

TNavResult<navigation::TLengthUnit> AltitudeUnitOption(std::string_view command, const TNavArgs& args,
                                                       std::string_view option) {
    if (!args.Has(option)) return Needs(command, option);
    const std::string& word = args.Value(option);
    if (word == "m") return navigation::TLengthUnit::Metres;
    if (word == "ft") return navigation::TLengthUnit::Feet;
    return BadValue(option, word);
}

TNavResult<int> ChoiceOption(const TNavArgs& args, std::string_view option,
                             std::initializer_list<std::string_view> words, int absent) {
    if (!args.Has(option)) return absent;
    int index = 0;
    for (const std::string_view word : words) {
        if (args.Value(option) == word) return index;
        ++index;
    }
    return BadValue(option, args.Value(option));
}

std::optional<TNavFailure> ReadDeclination(std::string_view command, const TNavArgs& args,
                                           TNavDeclinationInput& input) {
    const bool point = args.Has("--point1");
    for (const std::string_view pointOption : {"--ellipsoid", "--model", "--date"}) {
        if (args.Has(pointOption) && !point) return NotUsed(command, pointOption);
    }
    if (args.Has("--declination")) {
        if (point) return NotTogether(command, "--declination", "--point1");
        const TNavResult<double> decl = RequiredNumber(command, args, "--declination");
        if (!decl.Ok()) return decl.Failure();
        input.source = navigation::TGivenDeclination{decl.Value()};
        return std::nullopt;
    }
    if (!point) return std::nullopt;

    // The point as the numbered tasks read it: the digits, then the letter.
    std::string latDigits;
    std::string lonDigits;
    int northSouth = 0;
    int westEast = 1;
    SplitLatitude(args.Value("--point1", 0), latDigits, northSouth);
    SplitLongitude(args.Value("--point1", 1), lonDigits, westEast);
    CPntLat lat;
    if (lat.Parse(latDigits + LetterText(northSouth == 0 ? kLetterNorth : kLetterSouth)) != TParseResult::Valid)
        return TNavFailure{"Ошибка при вводе широты 1-ой точки !", "bad latitude of point 1"};
    CPntLon lon;
    if (lon.Parse(lonDigits + LetterText(westEast == 0 ? kLetterWest : kLetterEast)) != TParseResult::Valid)
        return TNavFailure{"Ошибка при вводе долготы 1-ой точки !", "bad longitude of point 1"};
    input.pointText = lat.FormatText(TCoordFormat{}, true) + " " + lon.FormatText(TCoordFormat{}, true);

    const TNavResult<int> ellipsoid = ChoiceOption(args, "--ellipsoid", {"sk42", "wgs84"}, 0);
    if (!ellipsoid.Ok()) return ellipsoid.Failure();
    const TEllipsoid axes =
        EllipsoidFor(ellipsoid.Value() == 0 ? TEllipsoidChoice::Krasovsky : TEllipsoidChoice::Wgs84);

    fieldmodels::TModelChoice model;
    if (args.Has("--model")) {
        const std::optional<fieldmodels::TModelKind> kind = fieldmodels::ModelKindFromName(args.Value("--model"));
        if (!kind || *kind == fieldmodels::TModelKind::File) return BadValue("--model", args.Value("--model"));
        model.kind = *kind;
    }
    if (args.Has("--date")) {
        if (!model.IsDated()) {
            return TNavFailure{"--date — только с моделью igrf14 или wmm2025",
                               "--date needs --model igrf14 or wmm2025"};
        }
        model.date = fieldmodels::ParseIsoDate(args.Value("--date"));
        if (!model.date) {
            return TNavFailure{"дата «" + args.Value("--date") + "» не в виде ГГГГ-ММ-ДД или такого дня нет",
                               "date '" + args.Value("--date") + "' is not YYYY-MM-DD or no such day"};
        }
    }
    if (model.IsDated()) {
        fieldmodels::TDatedModelPreparation prepared = fieldmodels::PrepareDatedModel(model, fieldmodels::Today());
        if (!prepared.dated) return TNavFailure{prepared.error, prepared.error};
        input.dated = std::move(prepared.dated);
        input.modelNote = input.dated->HeadingText();
    } else {
        input.modelNote = "* коэффициенты " + std::to_string(fnGetYear()) + " года";
    }
    input.source = navigation::TDeclinationAtPoint{lat.ArcSeconds(), lon.ArcSeconds(), axes.a_m, axes.b_m,
                                                   input.dated ? &*input.dated : nullptr};
    return std::nullopt;
}

}  // namespace orvanta::cli
