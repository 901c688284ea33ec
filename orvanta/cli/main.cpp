// orvanta-calc: the calculation run of Orvanta for a terminal.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_run.h"
#include "cli/case_output.h"
#include "cli/cli_options.h"
#include "cli/console_output.h"
#include "cli/help_text.h"
#include "cli/isogons/isogons_command.h"
#include "cli/navigator/nav_commands.h"
#include "cli/option_inputs.h"
#include "cli/route/route_command.h"
#include "cli/side_by_side.h"
#include "cli/stop_reason.h"
#include "cli/task_option_table.h"
#include "cli/terminal_output.h"
#include "exports/map_export.h"
#include "exports/result_figure.h"
#include "files/durable_write.h"
#include "files/input_file.h"
#include "orvanta_version.h"
#include "tasks/calc_run.h"

namespace {

constexpr int kExitDone = 0;
constexpr int kExitStopped = 1;
constexpr int kExitUsage = 2;

int UsageError(const orvanta::cli::TUsageError& error) {
    std::cerr << "orvanta-calc: " << error.russian << "\n"
              << "orvanta-calc: " << error.english << "\n"
              << "Справка / help: orvanta-calc --help\n";
    return kExitUsage;
}

// Colours only on a terminal, and not when asked for plain text.
bool UseColours(bool plain) {
    if (plain) return false;
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    if ((noColour != nullptr && *noColour != '\0') || (term != nullptr && std::string(term) == "dumb")) return false;
    return orvanta::cli::StdoutShowsColours();
}

// A stop's reason in the program's two languages.
void SayStop(const orvanta::cli::TUsageError& why) {
    std::cerr << "orvanta-calc: " << why.russian << "\n"
              << "orvanta-calc: " << why.english << "\n";
}

// Runs every case of the batch file (or standard input for "-"). The file
// is named by its UTF-8 path on every system and must be a regular file.
int RunBatchFile(const orvanta::cli::TCliOptions& options) {
    using namespace orvanta;
    const bool isStdin = *options.batchFile == "-";
    const std::string russianName = isStdin ? "стандартный ввод" : "файл «" + *options.batchFile + "»";
    const std::string englishName = isStdin ? "standard input" : "the file '" + *options.batchFile + "'";
    files::TInputFile file;
    std::istream* in = &std::cin;
    if (!isStdin) {
        const files::TFileStatus opened = file.Open(*options.batchFile);
        if (!opened.Ok()) {
            return UsageError({"не удаётся открыть файл «" + *options.batchFile +
                                   "»: " + std::string(files::RussianReason(opened.problem)),
                               "cannot open the file '" + *options.batchFile +
                                   "': " + std::string(files::EnglishReason(opened.problem))});
        }
        in = &file.Stream();
    } else if (const files::TFileProblem problem = cli::StandardInputProblem(); problem != files::TFileProblem::None) {
        return UsageError({"не удаётся прочитать стандартный ввод: " + std::string(files::RussianReason(problem)),
                           "cannot read standard input: " + std::string(files::EnglishReason(problem))});
    }
    if (cli::StartsWithUtf16Mark(*in)) {
        return UsageError({russianName + " в кодировке UTF-16: сохраните его в UTF-8",
                           englishName + " is UTF-16 text: save it as UTF-8"});
    }
    const cli::TBatchTotals totals = cli::RunBatch(*in, options, std::cout, std::cerr);
    if (totals.outputFailed) return kExitStopped;
    if (totals.readFailed) {
        // The cases before the error are answered; the rest of the input is not read.
        const files::TFileProblem problem = isStdin ? files::TFileProblem::Failed : file.Status().problem;
        SayStop({russianName + " прочитан не до конца: " + std::string(files::RussianReason(problem)),
                 englishName + " was not read to its end: " + std::string(files::EnglishReason(problem))});
        return kExitUsage;
    }
    return totals.failed > 0 ? kExitStopped : kExitDone;
}

// `orvanta-calc NAME ARGUMENTS…` runs the subcommand NAME instead of a task.
struct TSubcommand {
    std::string_view name;
    int (*run)(const std::vector<std::string>& args);
};
// Their lines in --help, before the navigator's subcommands.
constexpr std::string_view kSubcommandsHelp = R"(  orvanta-calc route [параметры / options]
      расчёт маршрута из файла планировщика: orvanta-calc route --help
      the plan of a route from a planner's file: orvanta-calc route --help
  orvanta-calc isogons [параметры / options]
      карта склонения (изогоны) над областью: orvanta-calc isogons --help
      a declination chart (isogons) over an area: orvanta-calc isogons --help
)";
constexpr TSubcommand kSubcommands[] = {
    {"route", orvanta::cli::route::RunRouteCommand},
    {"isogons", orvanta::cli::isogons::RunIsogonsCommand},
};

// The text of the boundary or crossing of the finished run in the --export
// format, its warnings said on standard error; false with `problem` when it
// cannot be exported.
bool MakeExportText(const orvanta::cli::TCliOptions& options, const orvanta::TRunResult& result, std::string& text,
                    orvanta::cli::TUsageError& problem) {
    using namespace orvanta;
    TMapFigure figure;
    TExportError failure;
    std::vector<TExportError> warnings;
    if (!FigureOfRun(result, figure, failure) ||
        !ExportFigure(figure, *options.exportFormat, options.openAir, text, warnings, failure)) {
        problem = {failure.russian, failure.english};
        return false;
    }
    for (const TExportError& warning : warnings) {
        std::cerr << "orvanta-calc: предупреждение: " << warning.russian << "\n"
                  << "orvanta-calc: warning: " << warning.english << "\n";
    }
    return true;
}

// Writes the export text to the file of --out; a failed write keeps the old
// file, and leaves no new one.
bool WriteExportFile(const std::string& path, const std::string& text, orvanta::cli::TUsageError& problem) {
    using namespace orvanta;
    const files::TFileStatus written = files::WriteFileDurably(path, text);
    if (written.Ok()) return true;
    problem = {"не удаётся записать файл «" + path + "»: " + std::string(files::RussianReason(written.problem)),
               "cannot write the file '" + path + "': " + std::string(files::EnglishReason(written.problem))};
    return false;
}

// One case from the command line: its answer on standard output (or, with
// --out -, its export only), its messages and why it stopped on standard
// error.
int RunSingleCase(const orvanta::cli::TCliOptions& options) {
    using namespace orvanta;
    cli::TTerminalOutput runOutput(options.output);
    const TRunResult result = RunCalculation(cli::RunInputsOf(options), runOutput);
    const TRunOutcome outcome = result.outcome;
    const bool exportToStdout = options.outFile && *options.outFile == "-";
    std::string exportText;
    std::optional<cli::TUsageError> exportProblem;
    if (outcome == TRunOutcome::Completed && options.exportFormat) {
        cli::TUsageError problem;
        if (!MakeExportText(options, result, exportText, problem) ||
            (!exportToStdout && !WriteExportFile(*options.outFile, exportText, problem))) {
            exportProblem = problem;
        }
    }
    if (options.output == cli::TOutputMode::Log) {
        if (!exportToStdout) runOutput.PrintLog(std::cout, UseColours(options.plain));
    } else {
        const std::unique_ptr<cli::TCaseOutput> output = cli::MakeCaseOutput(options);
        output->Begin(std::cout);
        if (outcome == TRunOutcome::Completed) {
            output->Completed(std::cout, 0, runOutput, exportProblem ? exportProblem->russian : std::string());
        } else {
            output->Failed(std::cout, 0, runOutput, {std::nullopt, {}, cli::StopReason(result)});
        }
    }
    const bool saidInAMessage = result.failure && result.failure->shownAsMessage;
    if (saidInAMessage) std::cerr << result.failure->message << "\n";
    if (outcome != TRunOutcome::Completed) {
        // Every stop names its reason: the message box's text said above, or
        // what the picture shows, or the log's closing line.
        const std::string picture = cli::PictureExplanation(result);
        if (!picture.empty()) {
            std::cerr << picture << "\n";
        } else if (!saidInAMessage) {
            const std::string reason = cli::StopReason(result);
            if (!reason.empty()) std::cerr << reason << "\n";
        }
        return kExitStopped;
    }
    if (exportProblem) {
        SayStop(*exportProblem);
        return kExitStopped;
    }
    if (exportToStdout) std::cout << exportText;
    return kExitDone;
}

// Everything but the final check of standard output.
int Run(const std::vector<std::string>& args) {
    using namespace orvanta;
    for (const TSubcommand& subcommand : kSubcommands) {
        if (!args.empty() && args.front() == subcommand.name) {
            return subcommand.run(std::vector<std::string>(args.begin() + 1, args.end()));
        }
    }
    // A first word naming a navigator's subcommand runs it instead of a task.
    if (!args.empty()) {
        if (const cli::TNavCommand* command = cli::FindNavCommand(args.front())) {
            return cli::RunNavCommand(*command, std::vector<std::string>(args.begin() + 1, args.end()),
                                      {std::cin, std::cout, std::cerr, UseColours(false)});
        }
    }
    cli::TCliOptions options;
    cli::TUsageError error;
    if (!cli::ParseCliArgs(args, options, error)) return UsageError(error);
    if (options.help) {
        std::cout << cli::HelpText(cli::NavCommandsHelp(kSubcommandsHelp));
        return kExitDone;
    }
    if (options.version) {
        std::cout << "orvanta-calc " << kOrvantaVersion << "\n";
        return kExitDone;
    }
    if (!cli::CheckTaskInputs(options, error)) return UsageError(error);
    if (options.batchFile) {
        // A batch runs on every processor unless told otherwise.
        if (!options.given.contains(std::string(cli::kThreadsOption))) {
            options.threads = std::clamp(cli::ProcessorCount(), 1, cli::kMaxThreads);
        }
        return RunBatchFile(options);
    }
    return RunSingleCase(options);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvanta;
    std::ios::sync_with_stdio(false);
    const cli::TStandardStreams streams;
    const int code = Run(cli::Utf8Arguments(argc, argv));
    // What could not be written is a failed run, whatever the rest did.
    const files::TFileProblem problem = cli::FlushStandardOutput();
    if (problem == files::TFileProblem::None) return code;
    SayStop({"не удаётся записать стандартный вывод: " + std::string(files::RussianReason(problem)),
             "cannot write to standard output: " + std::string(files::EnglishReason(problem))});
    return code == kExitDone ? kExitStopped : code;
}
