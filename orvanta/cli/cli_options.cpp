#include "cli/cli_options.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "tasks/edit_limits.h"
#include "tasks/field_items.h"
#include "tasks/task_table.h"
#include "values/hemisphere_letters.h"
#include "values/text_utf8.h"

namespace orvanta::cli {
namespace {

// Most threads a batch may run on.
constexpr int kMaxThreads = 64;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Takes a hemisphere letter in any form off either end of the text; the
// index is the letter's place in the hemisphere combo (`hemispheres`).
void SplitLetter(const std::string& text, const std::array<THemisphere, 2>& hemispheres, std::string& digits,
                 int& index) {
    const std::string_view view(text);
    for (std::size_t place = 0; place < hemispheres.size(); ++place) {
        for (const TLetterForm form : kLetterForms) {
            const std::string_view letter = LetterIn(hemispheres[place], form);
            if (view.starts_with(letter)) {
                index = static_cast<int>(place);
                digits = Trimmed(view.substr(letter.size()));
                return;
            }
            if (view.ends_with(letter)) {
                index = static_cast<int>(place);
                digits = Trimmed(view.substr(0, view.size() - letter.size()));
                return;
            }
        }
    }
    digits = Trimmed(view);
}

bool ParseInt(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

bool ParseUnit(const std::string& text, int& index) {
    static constexpr std::array<std::array<std::string_view, 2>, 4> kUnitNames{
        {{"m", "м"}, {"km", "км"}, {"ft", "фт"}, {"nm", "нм"}}};
    for (std::size_t i = 0; i < kUnitNames.size(); ++i) {
        if (text == kUnitNames[i][0] || text == kUnitNames[i][1]) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool ParseRef(const std::string& text, int& index) {
    if (text == "mag" || text == "маг") {
        index = 0;
        return true;
    }
    if (text == "true" || text == "ист") {
        index = 1;
        return true;
    }
    return false;
}

TUsageError BadValue(const std::string& option, const std::string& value) {
    return {"недопустимое значение «" + value + "» для " + option, "invalid value '" + value + "' for " + option};
}

// Why --date takes no date from `text`, in its own words.
TUsageError DateError(const std::string& text) {
    using fieldmodels::TDateProblem;
    const std::string years =
        std::to_string(fieldmodels::kFirstDateYear) + "–" + std::to_string(fieldmodels::kLastDateYear);
    switch (fieldmodels::IsoDateProblem(text)) {
        case TDateProblem::YearOutOfRange:
            return {
                "дата «" + text + "»: год " + text.substr(0, 4) + " вне лет " + years + ", которые понимает программа",
                "date '" + text + "': the year " + text.substr(0, 4) + " is outside the years " + years +
                    " the program takes"};
        case TDateProblem::NoSuchDay:
            return {"дата «" + text + "»: такого дня нет", "date '" + text + "': no such day"};
        case TDateProblem::NotIsoForm:
        case TDateProblem::None: break;
    }
    return {"дата «" + text + "» не в виде ГГГГ-ММ-ДД", "date '" + text + "' is not YYYY-MM-DD"};
}

bool FitsEdit(const std::string& option, const std::string& text, std::size_t maxChars, TUsageError& error) {
    if (CharCount(text) <= maxChars) return true;
    error = {option + ": не более " + std::to_string(maxChars) + " символов (как в поле окна)",
             option + ": at most " + std::to_string(maxChars) + " characters (as the window's field)"};
    return false;
}

// --model and --model-file exclude each other; --date needs a dated model.
bool CheckModelOptions(const TCliOptions& options, TUsageError& error) {
    const bool model = options.given.count("--model") != 0;
    const bool file = options.given.count("--model-file") != 0;
    if (model && file) {
        error = {"укажите либо --model, либо --model-file", "give either --model or --model-file"};
        return false;
    }
    if (options.given.count("--date") != 0 && !options.model.IsDated()) {
        error = {"--date — только с моделью igrf14, wmm2025 или --model-file",
                 "--date needs --model igrf14, wmm2025 or --model-file"};
        return false;
    }
    return true;
}

// The output and export options: --out and --export together, for the
// tasks that draw a boundary or a crossing, one case only; the OpenAir
// header options with an OpenAir export.
bool CheckOutputOptions(const TCliOptions& options, TUsageError& error) {
    const std::string taskText = std::to_string(options.task);
    if (options.outFile && !options.exportFormat) {
        error = {"--out нужен только вместе с --export", "--out goes with --export only"};
        return false;
    }
    const bool openAirOption =
        options.given.count("--openair-class") != 0 || options.given.count("--openair-name") != 0 ||
        options.given.count("--openair-lower") != 0 || options.given.count("--openair-upper") != 0;
    if (openAirOption && options.exportFormat != TExportFormat::OpenAir) {
        error = {"параметры --openair-* нужны только вместе с --export openair",
                 "the --openair-* options go with --export openair only"};
        return false;
    }
    if (options.given.count("--threads") != 0 && !options.batchFile) {
        error = {"--threads нужен только вместе с --batch", "--threads goes with --batch only"};
        return false;
    }
    if (!options.exportFormat) return true;
    if (options.batchFile) {
        error = {"--export и --batch вместе не используются", "--export does not go with --batch"};
        return false;
    }
    if (!IsExportable(options.task)) {
        error = {"--export только для задач 5, 9 и 10, а не для задачи " + taskText,
                 "--export is for tasks 5, 9 and 10, not for task " + taskText};
        return false;
    }
    if (TaskFacts(options.task).figure == TFigureKind::Crossing && options.exportFormat == TExportFormat::OpenAir) {
        error = {"в OpenAir записываются только границы (задачи 5 и 9): для задачи 10 — geojson или kml",
                 "OpenAir holds boundaries only (tasks 5 and 9): use geojson or kml for task 10"};
        return false;
    }
    if (!options.outFile) {
        error = {"для --export нужен --out ФАЙЛ", "--export needs --out FILE"};
        return false;
    }
    // "--out -" gives standard output to the exported file alone.
    if (*options.outFile == "-" && options.given.count("--output") != 0) {
        error = {"--out - пишет в стандартный вывод только экспорт: --output с ним не используется",
                 "--out - writes the export alone to standard output: --output does not go with it"};
        return false;
    }
    return true;
}

}  // namespace

void SplitLatitude(const std::string& text, std::string& digits, int& northSouthIndex) {
    northSouthIndex = 0;
    SplitLetter(text, kNorthSouthHemispheres, digits, northSouthIndex);
}

void SplitLongitude(const std::string& text, std::string& digits, int& westEastIndex) {
    westEastIndex = 1;
    SplitLetter(text, kWestEastHemispheres, digits, westEastIndex);
}

bool ParseCliArgs(const std::vector<std::string>& args, TCliOptions& options, TUsageError& error) {
    bool taskSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The values that follow an option, checked for presence.
        const auto values = [&](std::size_t count, std::vector<std::string>& out) {
            if (i + count >= args.size()) {
                error = {"после " + arg + " нужно значений: " + std::to_string(count),
                         arg + " needs " + std::to_string(count) + " value(s)"};
                return false;
            }
            out.assign(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 1 + count));
            i += count;
            return true;
        };
        std::vector<std::string> v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
        if (arg == "--version") {
            options.version = true;
            return true;
        }
        if (!arg.starts_with("--")) {
            if (taskSeen) {
                error = {"лишний аргумент «" + arg + "»", "unexpected argument '" + arg + "'"};
                return false;
            }
            if (!ParseInt(arg, 1, 10, options.task)) {
                error = {"номер задачи должен быть от 1 до 10, а не «" + arg + "»",
                         "the task number must be 1..10, not '" + arg + "'"};
                return false;
            }
            taskSeen = true;
            continue;
        }
        if (options.given.count(arg) != 0) {
            error = {"параметр " + arg + " указан дважды", arg + " given twice"};
            return false;
        }
        options.given.insert(arg);
        if (arg == "--latin") {
            options.format.Latin = true;
        } else if (arg == "--letter-first") {
            options.format.LetterFirst = true;
        } else if (arg == "--takeoff") {
            options.takeoff = true;
        } else if (arg == "--plain") {
            options.plain = true;
        } else if (arg == "--ellipsoid") {
            if (!values(1, v)) return false;
            if (v[0] == "wgs84") {
                options.wgsEllipsoid = TEllipsoidChoice::Wgs84;
            } else if (v[0] == "sk42") {
                options.wgsEllipsoid = TEllipsoidChoice::Krasovsky;
            } else {
                error = BadValue(arg, v[0]);
                return false;
            }
        } else if (arg == "--format" || arg == "--decimals") {
            if (!values(1, v)) return false;
            const bool isFormat = arg == "--format";
            int value = 0;
            if (!ParseInt(v[0], 0, isFormat ? 3 : 2, value)) {
                error = BadValue(arg, v[0]);
                return false;
            }
            (isFormat ? options.format.Format : options.format.Decimals) = value;
        } else if (arg == "--point1" || arg == "--point2") {
            if (!values(2, v)) return false;
            TPointInput point;
            SplitLatitude(v[0], point.latText, point.northSouthIndex);
            SplitLongitude(v[1], point.lonText, point.westEastIndex);
            (arg == "--point1" ? options.point1 : options.point2) = point;
        } else if (arg == "--azimuth" || arg == "--angle") {
            if (!values(1, v) || !FitsEdit(arg, v[0], kAngleEditMaxChars, error)) return false;
            (arg == "--azimuth" ? options.azimuth : options.angle) = v[0];
        } else if (arg == "--azimuth-ref" || arg == "--angle-ref") {
            if (!values(1, v)) return false;
            if (!ParseRef(v[0], arg == "--azimuth-ref" ? options.azimuthRef : options.angleRef)) {
                error = BadValue(arg, v[0]);
                return false;
            }
        } else if (arg == "--distance" || arg == "--distance2") {
            if (!values(1, v) || !FitsEdit(arg, v[0], kDistanceEditMaxChars, error)) return false;
            (arg == "--distance" ? options.distance : options.distance2) = v[0];
        } else if (arg == "--batch") {
            if (!values(1, v)) return false;
            options.batchFile = v[0];
        } else if (arg == "--threads") {
            if (!values(1, v)) return false;
            if (!ParseInt(v[0], 1, kMaxThreads, options.threads)) {
                error = BadValue(arg, v[0]);
                return false;
            }
        } else if (arg == "--output") {
            if (!values(1, v)) return false;
            if (v[0] == "log") {
                options.output = TOutputMode::Log;
            } else if (v[0] == "csv") {
                options.output = TOutputMode::Csv;
            } else if (v[0] == "json") {
                options.output = TOutputMode::Json;
            } else {
                error = BadValue(arg, v[0]);
                return false;
            }
        } else if (arg == "--export") {
            if (!values(1, v)) return false;
            TExportFormat format = TExportFormat::OpenAir;
            if (!ParseExportFormat(v[0], format)) {
                error = BadValue(arg, v[0]);
                return false;
            }
            options.exportFormat = format;
        } else if (arg == "--out") {
            if (!values(1, v)) return false;
            if (v[0].empty()) {
                error = BadValue(arg, v[0]);
                return false;
            }
            options.outFile = v[0];
        } else if (arg == "--openair-class" || arg == "--openair-name" || arg == "--openair-lower" ||
                   arg == "--openair-upper") {
            if (!values(1, v)) return false;
            if (v[0].empty() || v[0].find_first_of("\r\n") != std::string::npos) {
                error = BadValue(arg, v[0]);
                return false;
            }
            TOpenAirHeader& header = options.openAir;
            (arg == "--openair-class"   ? header.airspaceClass
             : arg == "--openair-name"  ? header.name
             : arg == "--openair-lower" ? header.lowerLimit
                                        : header.upperLimit) = v[0];
        } else if (arg == "--unit" || arg == "--unit2") {
            if (!values(1, v)) return false;
            if (!ParseUnit(v[0], arg == "--unit" ? options.unit : options.unit2)) {
                error = BadValue(arg, v[0]);
                return false;
            }
        } else if (arg == "--model") {
            if (!values(1, v)) return false;
            const std::optional<fieldmodels::TModelKind> kind = fieldmodels::ModelKindFromName(v[0]);
            if (!kind || *kind == fieldmodels::TModelKind::File) {
                error = BadValue(arg, v[0]);
                return false;
            }
            options.model.kind = *kind;
        } else if (arg == "--model-file") {
            if (!values(1, v)) return false;
            if (v[0].empty()) {
                error = BadValue(arg, v[0]);
                return false;
            }
            options.model.kind = fieldmodels::TModelKind::File;
            options.model.filePath = v[0];
        } else if (arg == "--date") {
            if (!values(1, v)) return false;
            options.model.date = fieldmodels::ParseIsoDate(v[0]);
            if (!options.model.date) {
                error = DateError(v[0]);
                return false;
            }
        } else {
            error = {"неизвестный параметр «" + arg + "»", "unknown option '" + arg + "'"};
            return false;
        }
    }
    if (!taskSeen) {
        error = {"не указан номер задачи (1..10)", "no task number (1..10) given"};
        return false;
    }
    return CheckModelOptions(options, error);
}

bool CheckTaskInputs(const TCliOptions& options, TUsageError& error) {
    const int task = options.task;
    if (!IsTaskNumber(task)) {
        error = {"не указан номер задачи (1..10)", "no task number (1..10) given"};
        return false;
    }
    // The options of the fields the task reads, from its row of the task table.
    struct TField {
        const char* option;
        bool read;
        bool required;
    };
    const TTaskInputs& inputs = TaskFacts(task).inputs;
    const TField fields[] = {
        {"--point1", true, true},
        {"--point2", inputs.point2, true},
        {"--azimuth", inputs.azimuth, true},
        {"--azimuth-ref", inputs.azimuth, false},
        {"--angle", inputs.angle, true},
        {"--angle-ref", inputs.angleRef, false},
        {"--distance", inputs.distance, true},
        {"--unit", inputs.distance, false},
        {"--distance2", inputs.distance2, true},
        {"--unit2", inputs.distance2, false},
        {"--takeoff", inputs.takeoff, false},
    };
    const std::string taskText = std::to_string(task);
    const bool batch = options.batchFile.has_value();
    for (const TField& field : fields) {
        const bool given = options.given.count(field.option) != 0;
        if (batch && field.required && given) {
            error = {"с --batch значение " + std::string(field.option) + " берётся из строк файла",
                     "with --batch, " + std::string(field.option) + " comes from the lines of the file"};
            return false;
        }
        if (batch && field.required) continue;
        if (field.read && field.required && !given) {
            error = {"задаче " + taskText + " нужен параметр " + field.option,
                     "task " + taskText + " needs " + field.option};
            return false;
        }
        if (!field.read && given) {
            error = {"задача " + taskText + " не использует " + field.option,
                     "task " + taskText + " does not use " + field.option};
            return false;
        }
    }
    return CheckOutputOptions(options, error);
}

}  // namespace orvanta::cli
