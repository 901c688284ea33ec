// Fuzz target of the orvanta-calc option reader, in the process: the input
// is the argument list, arguments separated by NUL bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "fuzz_checks.h"

using namespace orvanta;

namespace {

std::vector<std::string> SplitAtNul(const std::string& text) {
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

void RequireMessage(const cli::TUsageError& error, const std::string& text) {
    fuzz::Require(!error.russian.empty() && !error.english.empty(), "an error says why in both languages", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cli::TCliOptions options;
    cli::TUsageError error;
    if (!cli::ParseCliArgs(SplitAtNul(text), options, error)) {
        RequireMessage(error, text);
        return 0;
    }
    // Help and version end the reading; nothing else is asked of them.
    if (options.help || options.version) return 0;
    fuzz::Require(options.task >= 1 && options.task <= 10, "task 1..10", text);
    fuzz::Require(
        options.wgsEllipsoid == TEllipsoidChoice::Krasovsky || options.wgsEllipsoid == TEllipsoidChoice::Wgs84,
        "ellipsoid Krasovsky or WGS 84", text);
    fuzz::Require(options.format.Format >= 0 && options.format.Format <= 3, "format 0..3", text);
    fuzz::Require(options.format.Decimals >= 0 && options.format.Decimals <= 2, "decimals 0..2", text);
    fuzz::Require(options.unit >= 0 && options.unit <= 3 && options.unit2 >= 0 && options.unit2 <= 3, "units 0..3",
                  text);
    fuzz::Require(options.azimuthRef >= 0 && options.azimuthRef <= 1 && options.angleRef >= 0 && options.angleRef <= 1,
                  "directions 0..1", text);
    for (const auto& point : {options.point1, options.point2}) {
        if (point)
            fuzz::Require(point->northSouthIndex >= 0 && point->northSouthIndex <= 1 && point->westEastIndex >= 0 &&
                              point->westEastIndex <= 1,
                          "hemisphere indexes 0..1", text);
    }
    for (const std::string& option : options.given)
        fuzz::Require(option.starts_with("--"), "only options are recorded as given", text);
    if (!cli::CheckTaskInputs(options, error)) RequireMessage(error, text);
    return 0;
}
