#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "navigation/nav_result.h"
#include "tasks/results_log.h"

// The navigator's subcommands of orvanta-calc (`orvanta-calc wind …`): each
// is a table of its options, a help text, the names of the values it
// answers with and the function that turns the options it was given into
// the answer. The reading of the command line and of a batch, the three
// outputs (log, CSV, JSON) and the exit codes are shared here.
namespace orvanta::cli {

// One option of a subcommand.
struct TNavOption {
    std::string_view name;        // "--course"
    std::string_view valueWords;  // what --help writes after the name: "DEG", "true|mag"
    int valueCount = 1;           // values that follow it
    std::string_view help;        // its lines in --help, each indented and ended by "\n"
};

// The options one case was given: each option by its name with its values.
class TNavArgs {
public:
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    // The option's value number `index` (from 0); only for an option it Has.
    const std::string& Value(std::string_view name, std::size_t index = 0) const;
    // Records an option; false when it was given already.
    bool Add(std::string_view name, std::vector<std::string> values);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

// A named number of an answer: its name in CSV and JSON and its value.
struct TNavValue {
    std::string_view name;  // "ground_speed"
    double value;
};

// The answer of one case: the log in the looks of the results log and the
// numbers under their names, in the order of the command's columns.
struct TNavAnswer {
    std::vector<TLogEntry> log;
    std::vector<TNavValue> values;
};

struct TNavCommand {
    std::string_view name;     // "wind"
    std::string_view russian;  // one line for the list of subcommands
    std::string_view english;
    std::string_view usage;  // the usage lines of its --help
    std::span<const TNavOption> options;
    // Every name its answers may hold, in their order: the CSV columns.
    std::span<const std::string_view> columns;
    std::string_view example;  // the example lines of its --help
    // The answer for the options of one case, or the reason there is none.
    navigation::TNavResult<TNavAnswer> (*compute)(const TNavArgs& args);
};

// The streams a subcommand reads and writes, and whether standard output
// shows colours (a terminal that takes them; --plain turns them off).
struct TNavStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool colours = false;
};

inline constexpr int kNavExitDone = 0;
inline constexpr int kNavExitBatchFailed = 1;  // with --batch: a case failed
inline constexpr int kNavExitRefused = 2;      // a wrong call or an input refused

// Runs the subcommand with the arguments after its name: one case, or with
// --batch one case a line. A refused single case writes its message to
// standard error only, and nothing to standard output.
int RunNavCommand(const TNavCommand& command, const std::vector<std::string>& args, const TNavStreams& streams);

// The subcommand's --help, in Russian and in English.
std::string NavCommandHelp(const TNavCommand& command);

}  // namespace orvanta::cli
