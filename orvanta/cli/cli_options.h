#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/option_table/usage_error.h"
#include "exports/export_format.h"
#include "exports/openair_writer.h"
#include "fieldmodels/model_choice.h"
#include "tasks/run_inputs.h"
#include "values/coord_format.h"

namespace orvanta::cli {

// A point as --point1 or --point2 gives it: the digits and the hemispheres' indexes.
using TPointInput = TPointEntry;

// How each case's answer is written (--output).
enum class TOutputMode {
    Log,   // the log text, as the window shows it
    Csv,   // a header line, then a line of numbers a case
    Json,  // one JSON object a case
};

// Everything orvanta-calc was asked for.
struct TCliOptions {
    int task = 0;
    TEllipsoidChoice wgsEllipsoid = TEllipsoidChoice::Krasovsky;  // as at the window's first start
    TCoordFormat format;
    std::optional<TPointInput> point1;
    std::optional<TPointInput> point2;
    std::optional<std::string> azimuth;    // AzEdt
    int azimuthRef = 0;                    // AzBox: 0 маг, 1 ист
    std::optional<std::string> angle;      // AzEdt1
    int angleRef = 0;                      // AzBox1
    std::optional<std::string> distance;   // DistEdt
    int unit = 0;                          // UnitBox
    std::optional<std::string> distance2;  // DistEdt1
    int unit2 = 0;                         // UnitBox1
    bool takeoff = false;                  // appGrp index 1
    fieldmodels::TModelChoice model;       // --model, --model-file, --date
    bool plain = false;
    bool help = false;
    std::optional<std::string> batchFile;  // --batch: the file of cases, "-" for standard input
    TOutputMode output = TOutputMode::Log;
    int threads = 1;                            // --threads: cases run side by side in a batch
    std::optional<TExportFormat> exportFormat;  // --export
    std::optional<std::string> outFile;         // --out: the exported file
    TOpenAirHeader openAir;                     // --openair-class, -name, -lower, -upper
    bool version = false;
    std::set<std::string> given;  // the options that appeared, e.g. "--unit"
};

// Splits the hemisphere letter off a latitude text (N S с ю, before or after
// the digits, either case); without a letter the point is north.
void SplitLatitude(const std::string& text, std::string& digits, int& northSouthIndex);
// The same for a longitude (E W в з); without a letter the point is east.
void SplitLongitude(const std::string& text, std::string& digits, int& westEastIndex);

// Reads the arguments after the program name by the table of the tasks'
// options (cli/task_option_table.h). On failure fills `error`.
bool ParseCliArgs(const std::vector<std::string>& args, TCliOptions& options, TUsageError& error);

// Checks that the task gets the fields it reads and no others (with
// --batch: that none of the fields a batch line holds is given), and that
// the output and export options fit together and fit the task: the facts of
// the options' rows, with the fields each task reads from the task table.
bool CheckTaskInputs(const TCliOptions& options, TUsageError& error);

}  // namespace orvanta::cli
