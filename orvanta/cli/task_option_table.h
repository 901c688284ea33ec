#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "cli/option_table/option_table.h"
#include "tasks/task_table.h"

// The one table of the numbered tasks' options: ParseCliArgs reads by it,
// CheckTaskInputs checks its facts, and --help lists its rows.
namespace orvanta::cli {

// What an option is to the task's input column.
enum class TTaskField {
    None,     // no field: a setting of the run (--format, --model, ...)
    Entry,    // an entry the task must be given: on the command line, or with --batch on each line of the file
    Setting,  // a choice that goes with an entry (its unit, its north, landing or take-off), that may be left out
};

// How an option stands to --batch.
enum class TBatchUse {
    Either,  // with --batch or without
    Only,    // with --batch only
    Never,   // never with --batch
};

// What the tasks' table knows of an option besides the common facts.
struct TTaskUse {
    TTaskField field = TTaskField::None;
    // The tasks that read the field: those whose inputs in the task table
    // have this set; null: every task.
    bool TTaskInputs::*readBy = nullptr;
    TBatchUse batch = TBatchUse::Either;
    bool openAirRecord = false;   // a record of the OpenAir header: with --export openair only
    bool datumShiftNote = false;  // --help writes the build's note of the datum shift after its lines
};

using TTaskOption = optiontable::TOption<TCliOptions, TTaskUse>;

// The names other code asks `given` about.
inline constexpr std::string_view kBatchOption = "--batch";
inline constexpr std::string_view kThreadsOption = "--threads";

// Most threads a batch may run on.
inline constexpr int kMaxThreads = 64;

// The rows, in the order --help lists them.
std::span<const TTaskOption> TaskOptionTable();

// The word of the command line that is no option: the task number, once.
bool ReadTaskNumber(const std::string& word, TCliOptions& options, TUsageError& error);

}  // namespace orvanta::cli
