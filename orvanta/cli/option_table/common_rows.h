#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "cli/option_table/option_table.h"
#include "fieldmodels/model_choice.h"
#include "values/ellipsoid.h"

// The rows more than one command's table has, each with its reader written
// once: the ellipsoid, the field model and its date, the output, the
// exported file and --help. A row's help lines are the command's own where
// the commands say it differently.
namespace orvanta::cli::optiontable {

// The values of --model, --model-file and --date.
bool ReadModelKind(std::string_view name, const std::string& value, fieldmodels::TModelChoice& model,
                   TUsageError& error);
bool ReadModelFile(std::string_view name, const std::string& value, fieldmodels::TModelChoice& model,
                   TUsageError& error);
bool ReadModelDate(const std::string& value, fieldmodels::TModelChoice& model, TUsageError& error);
// --date needs a dated model.
bool CheckModelDate(const std::set<std::string>& given, const fieldmodels::TModelChoice& model, TUsageError& error);

// The value of --ellipsoid: wgs84 or sk42.
bool ReadEllipsoid(std::string_view name, const std::string& value, TEllipsoidChoice& ellipsoid, TUsageError& error);

// The names of the shared rows that other rows and the checks refer to;
// each command's own --export row takes its name from here too.
inline constexpr std::string_view kModelFileOption = "--model-file";
inline constexpr std::string_view kDateOption = "--date";
inline constexpr std::string_view kOutputOption = "--output";
inline constexpr std::string_view kExportOption = "--export";
inline constexpr std::string_view kOutOption = "--out";

// The subcommands' help of the field model's options: as for the tasks.
inline constexpr std::string_view kModelHelp =
    "      модель поля, как у задач (orvanta-calc --help) / the field model, as for the tasks\n";
inline constexpr std::string_view kModelFileHelp = "      модель из файла COF или SHC / a model file, COF or SHC\n";
inline constexpr std::string_view kDateHelp =
    "      дата модели (по умолчанию сегодня, UTC) / the model's date (default today, UTC)\n";

// --ellipsoid, read into `request.*Field`.
template <typename TRequest, TEllipsoidChoice TRequest::*Field, typename TFacts = TNoFacts>
constexpr TOption<TRequest, TFacts> EllipsoidOption(std::string_view help,
                                                    std::optional<std::string_view> example = std::nullopt) {
    return {.name = "--ellipsoid",
            .valueCount = 1,
            .read = [](std::string_view name, const TValues& v, TRequest& r,
                       TUsageError& e) { return ReadEllipsoid(name, v[0], r.*Field, e); },
            .words = {"wgs84|sk42"},
            .help = help,
            .example = example};
}

// --model, --model-file and --date, read into `request.model`.
template <typename TRequest, typename TFacts = TNoFacts>
constexpr TOption<TRequest, TFacts> ModelOption(std::string_view help = kModelHelp,
                                                std::optional<std::string_view> example = std::nullopt) {
    return {.name = "--model",
            .valueCount = 1,
            .read = [](std::string_view name, const TValues& v, TRequest& r,
                       TUsageError& e) { return ReadModelKind(name, v[0], r.model, e); },
            .words = {"2005|igrf14|wmm2025"},
            .help = help,
            .example = example,
            .excludes = kModelFileOption};
}

template <typename TRequest, typename TFacts = TNoFacts>
constexpr TOption<TRequest, TFacts> ModelFileOption(std::string_view help = kModelFileHelp,
                                                    std::optional<std::string_view> example = std::nullopt) {
    return {.name = kModelFileOption,
            .valueCount = 1,
            .read = [](std::string_view name, const TValues& v, TRequest& r,
                       TUsageError& e) { return ReadModelFile(name, v[0], r.model, e); },
            .words = {"ФАЙЛ", "FILE"},
            .help = help,
            .example = example};
}

template <typename TRequest, typename TFacts = TNoFacts>
constexpr TOption<TRequest, TFacts> DateOption(std::string_view help = kDateHelp,
                                               std::optional<std::string_view> example = std::nullopt) {
    return {.name = kDateOption,
            .valueCount = 1,
            .read = [](std::string_view, const TValues& v, TRequest& r,
                       TUsageError& e) { return ReadModelDate(v[0], r.model, e); },
            .words = {"ГГГГ-ММ-ДД", "YYYY-MM-DD"},
            .help = help,
            .example = example};
}

// --output log|csv|json, read into `request.output`, an enumeration with
// the values Log, Csv and Json.
template <typename TRequest, typename TFacts = TNoFacts>
constexpr TOption<TRequest, TFacts> OutputOption(std::string_view help,
                                                 std::optional<std::string_view> example = std::nullopt) {
    return {.name = kOutputOption,
            .valueCount = 1,
            .read =
                [](std::string_view name, const TValues& v, TRequest& r, TUsageError& e) {
                    using TMode = decltype(r.output);
                    if (v[0] == "log") {
                        r.output = TMode::Log;
                    } else if (v[0] == "csv") {
                        r.output = TMode::Csv;
                    } else if (v[0] == "json") {
                        r.output = TMode::Json;
                    } else {
                        e = BadValue(name, v[0]);
                        return false;
                    }
                    return true;
                },
            .words = {"log|csv|json"},
            .help = help,
            .example = example};
}

// --out FILE, the file --export writes, read into `request.outFile`.
template <typename TRequest, typename TFacts = TNoFacts>
constexpr TOption<TRequest, TFacts> OutFileOption(std::string_view help) {
    return {.name = kOutOption,
            .valueCount = 1,
            .read =
                [](std::string_view name, const TValues& v, TRequest& r, TUsageError& e) {
                    if (v[0].empty()) {
                        e = BadValue(name, v[0]);
                        return false;
                    }
                    r.outFile = v[0];
                    return true;
                },
            .words = {"ФАЙЛ", "FILE"},
            .help = help,
            .onlyWith = kExportOption};
}

// --help and -h: `request.help`, and nothing after it read.
template <typename TRequest, typename TFacts = TNoFacts>
constexpr TOption<TRequest, TFacts> HelpOption() {
    return {.name = "--help",
            .read =
                [](std::string_view, const TValues&, TRequest& r, TUsageError&) {
                    r.help = true;
                    return true;
                },
            .help = "      эта справка / this help\n",
            .alias = "-h",
            .endsReading = true};
}

}  // namespace orvanta::cli::optiontable
