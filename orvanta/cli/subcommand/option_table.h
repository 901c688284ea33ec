#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "fieldmodels/model_choice.h"
#include "values/ellipsoid.h"

// What the subcommands of orvanta-calc (route, isogons) share: their
// options read by a table, and the readers of the values they have in
// common with the numbered tasks (the model, its date, the ellipsoid).
namespace orvanta::cli::subcommand {

// One option of a subcommand. `TRequest` is what its options are read into.
template <typename TRequest>
struct TOption {
    std::string_view name;  // "--tas"
    int valueCount = 0;     // values that follow the option
    // Reads the values; false with `error` for a value it does not take.
    bool (*read)(const std::vector<std::string>& values, TRequest& request, TUsageError& error) = nullptr;
};

// Reads `args` by `table`: "--help"/"-h" anywhere sets `help` and ends the
// reading; each option at most once (recorded in `given`); a word that is
// no option goes to `positional`. False with `error` at the first fault.
template <typename TRequest>
bool ReadOptions(const std::vector<std::string>& args, const std::vector<TOption<TRequest>>& table, TRequest& request,
                 std::set<std::string>& given, bool& help,
                 bool (*positional)(const std::string& word, TRequest& request, TUsageError& error),
                 TUsageError& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            return true;
        }
        const TOption<TRequest>* option = nullptr;
        for (const TOption<TRequest>& known : table) {
            if (arg == known.name) option = &known;
        }
        if (option == nullptr) {
            if (!arg.starts_with("--")) {
                if (!positional(arg, request, error)) return false;
                continue;
            }
            error = {"неизвестный параметр «" + arg + "»", "unknown option '" + arg + "'"};
            return false;
        }
        if (!given.insert(arg).second) {
            error = {"параметр " + arg + " указан дважды", arg + " given twice"};
            return false;
        }
        const std::size_t count = static_cast<std::size_t>(option->valueCount);
        if (i + count >= args.size()) {
            error = {"после " + arg + " нужно значений: " + std::to_string(count),
                     arg + " needs " + std::to_string(count) + " value(s)"};
            return false;
        }
        const std::vector<std::string> values(args.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                              args.begin() + static_cast<std::ptrdiff_t>(i + 1 + count));
        i += count;
        if (!option->read(values, request, error)) return false;
    }
    return true;
}

// «недопустимое значение …» for the option.
TUsageError BadValue(std::string_view option, const std::string& value);

// A decimal number (a point or a comma before the fraction) within
// low .. high; false for any other text.
bool ReadNumber(const std::string& text, double low, double high, double& value);

// The values of --model, --model-file and --date, as the numbered tasks read them.
bool ReadModelKind(const std::string& value, fieldmodels::TModelChoice& model, TUsageError& error);
bool ReadModelFile(const std::string& value, fieldmodels::TModelChoice& model, TUsageError& error);
bool ReadModelDate(const std::string& value, fieldmodels::TModelChoice& model, TUsageError& error);
// --model and --model-file exclude each other; --date needs a dated model.
bool CheckModelOptions(const std::set<std::string>& given, const fieldmodels::TModelChoice& model, TUsageError& error);

// The value of --ellipsoid: wgs84 or sk42.
bool ReadEllipsoid(const std::string& value, TEllipsoidChoice& ellipsoid, TUsageError& error);

}  // namespace orvanta::cli::subcommand
