// orvanta-calc: the calculation run of Orvanta for a terminal.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/help_text.h"
#include "cli/terminal_window.h"
#include "orvanta_version.h"
#include "tasks/calc_run.h"
#include "tasks/construction_tasks.h"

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
    if (plain || ::isatty(STDOUT_FILENO) == 0) return false;
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return (noColour == nullptr || *noColour == '\0') && !(term != nullptr && std::string(term) == "dumb");
}

// What a failed intersection's picture shows, for the terminal that has none.
// Parallel courses say it in their own log line and need no picture.
void ExplainPicture(const orvanta::cli::TTerminalWindow& window) {
    const auto& log = window.Log();
    if (log.empty() || log.back().text != orvanta::kCrossingBehindLine) return;
    const int picture = window.LastPicture();
    if (picture == 13) std::cerr << "Точка пересечения лежит позади 1-ой точки (рисунок 13)\n";
    if (picture == 14) std::cerr << "Точка пересечения лежит позади 2-ой точки (рисунок 14)\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvanta;
    const std::vector<std::string> args(argv + 1, argv + argc);
    cli::TCliOptions options;
    cli::TUsageError error;
    if (!cli::ParseCliArgs(args, options, error)) return UsageError(error);
    if (options.help) {
        std::cout << cli::HelpText();
        return kExitDone;
    }
    if (options.version) {
        std::cout << "orvanta-calc " << kOrvantaVersion << "\n";
        return kExitDone;
    }
    if (!cli::CheckTaskInputs(options, error)) return UsageError(error);

    cli::TTerminalWindow window(options);
    const TRunOutcome outcome = CalcButClick(window);
    window.PrintLog(std::cout, UseColours(options.plain));
    std::cout.flush();
    for (const std::string& message : window.Messages()) std::cerr << message << "\n";
    if (outcome == TRunOutcome::Completed) return kExitDone;
    ExplainPicture(window);
    return kExitStopped;
}
