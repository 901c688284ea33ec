// orvanta-calc: the calculation run of Orvanta for a terminal.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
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
#include "cli/route/route_command.h"
#include "cli/side_by_side.h"
#include "cli/stop_reason.h"
#include "cli/terminal_window.h"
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

// Runs every case of the batch file (or standard input for "-"). The file
// is named by its UTF-8 path on every system and must be a regular file.
int RunBatchFile(const orvanta::cli::TCliOptions& options) {
    using namespace orvanta;
    files::TInputFile file;
    std::istream* in = &std::cin;
    if (*options.batchFile != "-") {
        const files::TFileStatus opened = file.Open(*options.batchFile);
        if (!opened.Ok()) {
            return UsageError({"не удаётся открыть файл «" + *options.batchFile +
                                   "»: " + std::string(files::RussianReason(opened.problem)),
                               "cannot open the file '" + *options.batchFile +
                                   "': " + std::string(files::EnglishReason(opened.problem))});
        }
        in = &file.Stream();
    }
    if (cli::StartsWithUtf16Mark(*in)) {
        const bool isStdin = *options.batchFile == "-";
        const std::string russianName = isStdin ? "стандартный ввод" : "файл «" + *options.batchFile + "»";
        const std::string englishName = isStdin ? "standard input" : "the file '" + *options.batchFile + "'";
        return UsageError({russianName + " в кодировке UTF-16: сохраните его в UTF-8",
                           englishName + " is UTF-16 text: save it as UTF-8"});
    }
    const cli::TBatchTotals totals = cli::RunBatch(*in, options, std::cout, std::cerr);
    std::cout.flush();
    if (!file.Status().Ok()) {
        std::cerr << "orvanta-calc: файл «" << *options.batchFile
                  << "» прочитан не до конца: " << files::RussianReason(file.Status().problem) << "\n"
                  << "orvanta-calc: the file '" << *options.batchFile
                  << "' was not read to its end: " << files::EnglishReason(file.Status().problem) << "\n";
        return kExitStopped;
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

// Writes the boundary or crossing of the finished run to --out.
int ExportResult(const orvanta::cli::TCliOptions& options, const orvanta::TRunResult& result) {
    using namespace orvanta;
    TMapFigure figure;
    TExportError failure;
    std::string text;
    std::vector<TExportError> warnings;
    if (!FigureOfRun(result, figure, failure) ||
        !ExportFigure(figure, *options.exportFormat, options.openAir, text, warnings, failure)) {
        std::cerr << "orvanta-calc: " << failure.russian << "\n"
                  << "orvanta-calc: " << failure.english << "\n";
        return kExitStopped;
    }
    for (const TExportError& warning : warnings) {
        std::cerr << "orvanta-calc: предупреждение: " << warning.russian << "\n"
                  << "orvanta-calc: warning: " << warning.english << "\n";
    }
    // A failed write keeps the old file, and leaves no new one.
    const files::TFileStatus written = files::WriteFileDurably(*options.outFile, text);
    if (!written.Ok()) {
        std::cerr << "orvanta-calc: не удаётся записать файл «" << *options.outFile
                  << "»: " << files::RussianReason(written.problem) << "\n"
                  << "orvanta-calc: cannot write the file '" << *options.outFile
                  << "': " << files::EnglishReason(written.problem) << "\n";
        return kExitStopped;
    }
    return kExitDone;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvanta;
    std::ios::sync_with_stdio(false);
    const cli::TStandardStreams streams;
    const std::vector<std::string> args = cli::Utf8Arguments(argc, argv);
    for (const TSubcommand& subcommand : kSubcommands) {
        if (!args.empty() && args.front() == subcommand.name) {
            return subcommand.run(std::vector<std::string>(args.begin() + 1, args.end()));
        }
    }
    // A first word naming a navigator's subcommand runs it instead of a task.
    if (!args.empty()) {
        if (const cli::TNavCommand* command = cli::FindNavCommand(args.front())) {
            const int code = cli::RunNavCommand(*command, std::vector<std::string>(args.begin() + 1, args.end()),
                                                {std::cin, std::cout, std::cerr, UseColours(false)});
            std::cout.flush();
            return code;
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
        if (options.given.count("--threads") == 0) {
            options.threads = std::clamp(cli::ProcessorCount(), 1, 64);
        }
        return RunBatchFile(options);
    }

    cli::TTerminalWindow window(options);
    const TRunResult result = RunCalculation(window);
    const TRunOutcome outcome = result.outcome;
    if (options.output == cli::TOutputMode::Log) {
        window.PrintLog(std::cout, UseColours(options.plain));
    } else {
        const std::unique_ptr<cli::TCaseOutput> output = cli::MakeCaseOutput(options);
        output->Begin(std::cout);
        if (outcome == TRunOutcome::Completed) {
            output->Completed(std::cout, 0, window);
        } else {
            output->Failed(std::cout, 0, window, {std::nullopt, {}, cli::StopReason(result)});
        }
    }
    std::cout.flush();
    if (result.failure && result.failure->shownAsMessage) std::cerr << result.failure->message << "\n";
    if (outcome == TRunOutcome::Completed) return options.exportFormat ? ExportResult(options, result) : kExitDone;
    const std::string picture = cli::PictureExplanation(result);
    if (!picture.empty()) std::cerr << picture << "\n";
    return kExitStopped;
}
