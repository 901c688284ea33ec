#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_table/usage_error.h"

// The options of an orvanta-calc command as one table, a row an option: the
// command line is read by it, the options that go together or must be given
// are checked by its facts, and the options part of --help is written from
// it, so that each option's name is written once. The numbered tasks, route
// and isogons each have a table.
namespace orvanta::cli::optiontable {

// What --help writes after an option's name.
struct TValueWords {
    std::string_view russian = {};  // "ФАЙЛ"; alone when both languages write the same ("wgs84|sk42")
    std::string_view english = {};  // "FILE"
    // The name again before the English words: "--point1 ШИРОТА ДОЛГОТА / --point1 LAT LON".
    bool nameAgain = false;
};

// The facts of a command that knows nothing of its options beyond a row's own.
struct TNoFacts {};

using TValues = std::vector<std::string>;

// One option. `TRequest` is what the options are read into, `TFacts` what
// the command knows of each option besides the facts every command has.
template <typename TRequest, typename TFacts = TNoFacts>
struct TOption {
    // Reads the values that followed the option `name`; false with `error`
    // for a value it does not take.
    using TReader = bool (*)(std::string_view name, const TValues& values, TRequest& request, TUsageError& error);

    std::string_view name = {};  // "--tas"
    int valueCount = 0;          // values that follow the option
    TReader read = nullptr;
    TValueWords words = {};      // --help: the values' words after the name
    std::string_view help = {};  // --help: the lines under the name, each indented by six blanks and ended by "\n"
    // --help: the values of the examples, written after the name on lines of
    // their own ("пример / example: --format 2"); "\n" between two lines,
    // "\t" between two examples on one line; "" for the name alone.
    std::optional<std::string_view> example = std::nullopt;
    std::string_view alias = {};  // a second name: "-h"
    bool endsReading = false;     // --help, --version: the rest of the command line is not read
    bool required = false;        // «не указан параметр --area»
    std::string_view onlyWith = {};  // means nothing without it: «--out нужен только вместе с --export»
    std::string_view needs = {};     // cannot do without it: «для --export нужен --out ФАЙЛ»
    std::string_view excludes = {};  // not together with it: «укажите либо --model, либо --model-file»
    TFacts facts = {};
};

// `row` with `required` set.
template <typename TRow>
constexpr TRow Required(TRow row) {
    row.required = true;
    return row;
}

// Reads a word that is no option; false with `error` for a word it does not take.
template <typename TRequest>
using TPositionalReader = bool (*)(const std::string& word, TRequest& request, TUsageError& error);

// «неизвестный параметр …», «лишний аргумент …», «параметр … указан
// дважды», «после … нужно значений: N».
TUsageError UnknownOption(const std::string& word);
TUsageError ExtraArgument(const std::string& word);
TUsageError GivenTwice(std::string_view option);
TUsageError NeedsValues(std::string_view option, std::size_t count);
// «недопустимое значение …» for the option.
TUsageError BadValue(std::string_view option, const std::string& value);
// The relations of the rows' facts, said as each one's message above.
TUsageError OnlyWithError(std::string_view option, std::string_view partner);
TUsageError NeedsError(std::string_view option, std::string_view partner, const TValueWords& partnerWords);
TUsageError EitherError(std::string_view option, std::string_view other);
TUsageError NotGivenError(std::string_view option);

// The row named `word` (by its name or its alias), or null.
template <typename TRow>
const TRow* FindOption(std::span<const TRow> table, std::string_view word) {
    for (const TRow& row : table) {
        if (word == row.name || (!row.alias.empty() && word == row.alias)) return &row;
    }
    return nullptr;
}

// Reads `args` by `table`: a row that ends the reading ends it there (its
// reader run, nothing recorded); every other option at most once, recorded
// by its name in `given`, followed by its values; a word that is no option
// goes to `positional`. False with `error` at the first fault.
template <typename TRequest, typename TFacts>
bool ReadOptions(const std::vector<std::string>& args, std::span<const TOption<TRequest, TFacts>> table,
                 TRequest& request, std::set<std::string>& given, TPositionalReader<TRequest> positional,
                 TUsageError& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const TOption<TRequest, TFacts>* option = FindOption(table, arg);
        if (option == nullptr) {
            if (!arg.starts_with("--")) {
                if (!positional(arg, request, error)) return false;
                continue;
            }
            error = UnknownOption(arg);
            return false;
        }
        if (option->endsReading) return option->read(option->name, {}, request, error);
        if (!given.insert(std::string(option->name)).second) {
            error = GivenTwice(option->name);
            return false;
        }
        const auto count = static_cast<std::size_t>(option->valueCount);
        if (i + count >= args.size()) {
            error = NeedsValues(option->name, count);
            return false;
        }
        const TValues values(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                             args.begin() + static_cast<std::ptrdiff_t>(i + 1 + count));
        i += count;
        if (!option->read(option->name, values, request, error)) return false;
    }
    return true;
}

// The checks of the rows' relations, each over the rows in the table's
// order; false with the message of the first row whose relation fails.
template <typename TRow>
bool CheckOnlyWith(std::span<const TRow> table, const std::set<std::string>& given, TUsageError& error) {
    for (const TRow& row : table) {
        if (row.onlyWith.empty() || !given.contains(std::string(row.name))) continue;
        if (given.contains(std::string(row.onlyWith))) continue;
        error = OnlyWithError(row.name, row.onlyWith);
        return false;
    }
    return true;
}

template <typename TRow>
bool CheckNeeds(std::span<const TRow> table, const std::set<std::string>& given, TUsageError& error) {
    for (const TRow& row : table) {
        if (row.needs.empty() || !given.contains(std::string(row.name))) continue;
        if (given.contains(std::string(row.needs))) continue;
        const TRow* partner = FindOption(table, row.needs);
        error = NeedsError(row.name, row.needs, partner != nullptr ? partner->words : TValueWords{});
        return false;
    }
    return true;
}

template <typename TRow>
bool CheckExcludes(std::span<const TRow> table, const std::set<std::string>& given, TUsageError& error) {
    for (const TRow& row : table) {
        if (row.excludes.empty() || !given.contains(std::string(row.name))) continue;
        if (!given.contains(std::string(row.excludes))) continue;
        error = EitherError(row.name, row.excludes);
        return false;
    }
    return true;
}

template <typename TRow>
bool CheckRequired(std::span<const TRow> table, const std::set<std::string>& given, TUsageError& error) {
    for (const TRow& row : table) {
        if (!row.required || given.contains(std::string(row.name))) continue;
        error = NotGivenError(row.name);
        return false;
    }
    return true;
}

// Appends an option's entry of --help: "  NAME[, ALIAS][ WORDS]", its help
// lines, `note` and its examples.
void AppendOptionHelp(std::string& text, std::string_view name, std::string_view alias, const TValueWords& words,
                      std::string_view help, std::string_view note, const std::optional<std::string_view>& example);

// The options part of --help: every row's entry, in the table's order, with
// the lines `note` gives a row between its help and its examples.
template <typename TRow>
std::string OptionsHelp(std::span<const TRow> table, std::string_view (*note)(const TRow& row) = nullptr) {
    std::string text;
    for (const TRow& row : table) {
        AppendOptionHelp(text, row.name, row.alias, row.words, row.help, note != nullptr ? note(row) : "", row.example);
    }
    return text;
}

// A decimal number (a point or a comma before the fraction) within
// low .. high; false for any other text.
bool ReadNumber(const std::string& text, double low, double high, double& value);

}  // namespace orvanta::cli::optiontable
