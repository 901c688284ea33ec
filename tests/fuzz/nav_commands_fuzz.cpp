// Fuzz target of orvanta-calc's navigator subcommands: the first byte picks
// the subcommand (wind, airspeed, altitude, fuel, convert) and the colours,
// the rest of the first line is its arguments (split at blanks), the lines
// after it the standard input a "--batch -" reads; a batch file given by
// name is read from standard input instead. Every run ends with an exit
// code of 0, 1 or 2; a refused single case writes nothing to standard
// output and says why on standard error; no answer prints "nan" or "inf".
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/navigator/nav_commands.h"
#include "tasks/calc_run.h"

namespace {

void Require(bool holds, const char* what, const std::string& args) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s; arguments: %s\n", what, args.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvanta::cli;
    if (size == 0) return 0;
    const std::span<const TNavCommand* const> commands = NavCommands();
    const TNavCommand& command = *commands[data[0] % commands.size()];
    const bool colours = (data[0] & 0x80) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t lineEnd = text.find('\n');
    const std::string_view line = text.substr(0, lineEnd);
    const std::string input(lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1));

    std::vector<std::string> args;
    bool batch = false;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        if (end > start) args.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] != "--batch") continue;
        batch = true;
        if (k + 1 < args.size()) args[k + 1] = "-";
    }

    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunNavCommand(command, args, {in, out, err, colours});
    const std::string joined = std::string(command.name) + " " + std::string(line);
    Require(code == kNavExitDone || code == kNavExitBatchFailed || code == kNavExitRefused, "exit code", joined);
    if (code == kNavExitRefused && !batch) {
        Require(out.str().empty(), "output of a refused case", joined);
        Require(!err.str().empty(), "a refusal without a message", joined);
    }
    if (!batch && code == kNavExitDone && out.str().find("--help") == std::string::npos) {
        Require(out.str().find("nan") == std::string::npos && out.str().find("inf") == std::string::npos,
                "a number that is none", joined);
    }
    return 0;
}
