#include "cli/cli_options.h"

#include <array>
#include <span>
#include <string_view>

#include "cli/option_table/common_rows.h"
#include "cli/task_option_table.h"
#include "tasks/field_items.h"
#include "tasks/task_table.h"
#include "values/hemisphere_letters.h"

namespace orvanta::cli {
namespace {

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

TUsageError NoTaskNumber() { return {"не указан номер задачи (1..10)", "no task number (1..10) given"}; }

bool Given(const TCliOptions& options, std::string_view option) { return options.given.contains(std::string(option)); }

// The fields of the input column: the task gets the entries it reads (with
// --batch none, the lines of the file hold them) and no field it does not read.
bool CheckTaskFields(const TCliOptions& options, TUsageError& error) {
    const std::string task = std::to_string(options.task);
    const TTaskInputs& inputs = TaskFacts(options.task).inputs;
    const bool batch = options.batchFile.has_value();
    for (const TTaskOption& row : TaskOptionTable()) {
        const TTaskUse& use = row.facts;
        if (use.field == TTaskField::None) continue;
        const std::string name(row.name);
        const bool read = use.readBy == nullptr || inputs.*use.readBy;
        const bool entry = use.field == TTaskField::Entry;
        const bool given = Given(options, name);
        if (batch && entry && given) {
            error = {"с " + std::string(kBatchOption) + " значение " + name + " берётся из строк файла",
                     "with " + std::string(kBatchOption) + ", " + name + " comes from the lines of the file"};
            return false;
        }
        if (batch && entry) continue;
        if (read && entry && !given) {
            error = {"задаче " + task + " нужен параметр " + name, "task " + task + " needs " + name};
            return false;
        }
        if (!read && given) {
            error = {"задача " + task + " не использует " + name, "task " + task + " does not use " + name};
            return false;
        }
    }
    return true;
}

// The records of the OpenAir header go with an OpenAir export only.
bool CheckOpenAirRecords(const TCliOptions& options, TUsageError& error) {
    if (options.exportFormat == TExportFormat::OpenAir) return true;
    for (const TTaskOption& row : TaskOptionTable()) {
        if (!row.facts.openAirRecord || !Given(options, row.name)) continue;
        error = {"параметры --openair-* нужны только вместе с --export openair",
                 "the --openair-* options go with --export openair only"};
        return false;
    }
    return true;
}

// The options that go with --batch only, or never.
bool CheckBatchUse(const TCliOptions& options, TUsageError& error) {
    const bool batch = options.batchFile.has_value();
    for (const TTaskOption& row : TaskOptionTable()) {
        if (!Given(options, row.name)) continue;
        if (row.facts.batch == TBatchUse::Only && !batch) {
            error = optiontable::OnlyWithError(row.name, kBatchOption);
            return false;
        }
        if (row.facts.batch == TBatchUse::Never && batch) {
            const std::string name(row.name);
            error = {name + " и " + std::string(kBatchOption) + " вместе не используются",
                     name + " does not go with " + std::string(kBatchOption)};
            return false;
        }
    }
    return true;
}

// The output and export options: --out and --export together, for the
// tasks that draw a boundary or a crossing, one case only; the OpenAir
// header options with an OpenAir export. Of two faults the first in this
// order is named: the rows' relations each in the table's order, between
// the checks of the values.
bool CheckOutputOptions(const TCliOptions& options, TUsageError& error) {
    const std::span<const TTaskOption> table = TaskOptionTable();
    if (!optiontable::CheckOnlyWith(table, options.given, error) || !CheckOpenAirRecords(options, error) ||
        !CheckBatchUse(options, error)) {
        return false;
    }
    if (!options.exportFormat) return true;
    const std::string taskText = std::to_string(options.task);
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
    if (!optiontable::CheckNeeds(table, options.given, error)) return false;
    // "--out -" gives standard output to the exported file alone.
    if (*options.outFile == "-" && Given(options, optiontable::kOutputOption)) {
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
    const std::span<const TTaskOption> table = TaskOptionTable();
    if (!optiontable::ReadOptions(args, table, options, options.given, ReadTaskNumber, error)) return false;
    if (options.help || options.version) return true;
    if (!IsTaskNumber(options.task)) {
        error = NoTaskNumber();
        return false;
    }
    return optiontable::CheckExcludes(table, options.given, error) &&
           optiontable::CheckModelDate(options.given, options.model, error);
}

bool CheckTaskInputs(const TCliOptions& options, TUsageError& error) {
    if (!IsTaskNumber(options.task)) {
        error = NoTaskNumber();
        return false;
    }
    return CheckTaskFields(options, error) && CheckOutputOptions(options, error);
}

}  // namespace orvanta::cli
